// The Options sheet: the Fonts page chooses the face and size of both pane fonts, the
// Launcher page switches the taskbar launcher on or off and chooses what its icon does.
#pragma once

#include "platform/ui/property_sheet.h"

#include <string>

namespace ptralvex {

inline constexpr unsigned kStrOptionsCaption = 1034;
inline constexpr unsigned kIdFontName = 1003;
inline constexpr unsigned kIdFontSize = 1004;
inline constexpr unsigned kIdShowLauncher = 1000;
inline constexpr unsigned kIdLauncherTranslates = 1001;
inline constexpr unsigned kIdLauncherOpens = 1002;

// The launcher program in the install folder.
inline constexpr std::u16string_view kLauncherProgram = u"ptlaunch.exe";

class COptionsFontsDlg : public platform::ui::CPropertyPage {
public:
    COptionsFontsDlg();

    bool OnInitDialog() override;
    void OnOK() override;
    bool OnCommand(platform::ui::WParam wParam, platform::ui::LParam lParam) override;
    void OnSelChangeFontName();

    platform::ui::CComboBox *m_cbFontSize = nullptr;
    platform::ui::CComboBox *m_cbFontName = nullptr;

private:
    void DoDataExchange();
};

class COptionsIconDlg : public platform::ui::CPropertyPage {
public:
    COptionsIconDlg();

    bool OnInitDialog() override;
    void OnOK() override;
};

class COptionsDlg : public platform::ui::CPropertySheet {
public:
    COptionsDlg();

    COptionsFontsDlg m_pageFonts;
    COptionsIconDlg m_pageIcon;
};

// Puts the sheet's caption into the string table.
void InstallOptionsStrings();

// The launcher's file: the folder, one '\' and "ptlaunch.exe".
std::u16string LauncherPath(std::u16string_view folder);

} // namespace ptralvex
