/*
 * Builds the Options property sheet from two pages, one for the editor font and one for the
 * taskbar launcher. Each page fills its controls in OnInitDialog and stores the choices in OnOK.
 * The font page works on the shared globals g_strFontName and g_nFontSize. The launcher page works
 * on profile values and also starts the launcher program or tells it to quit.
 * InstallOptionsStrings has to run before a COptionsDlg is constructed, because that constructor
 * loads its caption by resource id.
 */
#include "ptralvex/options_dlg.h"

#include "ptralvex/globals.h"

#include "platform/process.h"
#include "platform/registry.h"
#include "platform/ui/fonts.h"
#include "platform/ui/resources.h"
#include "platform/ui/window_messages.h"
#include "translator/profile.h"
#include "translator/registry_key.h"

#include <QString>

#include <cstdio>
#include <vector>

namespace ptralvex {

using namespace platform::ui;

namespace {

// The size box offers 8, 10, 12 and so on up to 28, eleven entries with both ends included. The
// default of 12 is one of them and is stored when no size is selected.
constexpr int kFirstSize = 8;
constexpr int kLastSize = 28;
constexpr int kSizeStep = 2;
constexpr int kDefaultSize = 12;

DialogTemplate FontsTemplate() {
    return {u"Fonts",
            132,
            85,
            u"MS Sans Serif",
            8,
            {
                {ControlKind::Static, 0, u"Choose the font for the editor:", {8, 8, 130, 18}},
                {ControlKind::Static, 0, u"Font &name:", {4, 30, 51, 40}},
                {ControlKind::SortedComboBox, kIdFontName, u"", {52, 28, 124, 40}},
                {ControlKind::Static, 0, u"Font &size:", {4, 58, 51, 68}},
                {ControlKind::SortedComboBox, kIdFontSize, u"", {52, 56, 96, 68}},
            }};
}

DialogTemplate LauncherTemplate() {
    return {u"Launcher",
            155,
            85,
            u"MS Sans Serif",
            8,
            {
                {ControlKind::CheckBox,
                 kIdShowLauncher,
                 u"&Show Vidizi TRALVEX Launcher icon in taskbar",
                 {8, 4, 152, 26},
                 kBsMultiLine},
                {ControlKind::GroupBox, 0, u"The Launcher icon", {7, 31, 148, 66}},
                {ControlKind::RadioButton,
                 kIdLauncherTranslates,
                 u"&Translates Clipboard",
                 {20, 39, 145, 51}},
                {ControlKind::RadioButton,
                 kIdLauncherOpens,
                 u"&Opens Vidizi TRALVEX",
                 {20, 52, 145, 64}},
            }};
}

// The string value "Path" of the suite's key, of any length; nothing when the key or the
// value cannot be read.
std::optional<std::u16string> InstallFolder() {
    const std::u16string keyPath(translator::kSuiteKeyPath);
    platform::HKEY key = nullptr;
    if (platform::RegOpenKeyEx(platform::HKEY_CURRENT_USER, keyPath.c_str(), 0, platform::KEY_READ,
                               &key) != platform::ERROR_SUCCESS)
        return std::nullopt;
    platform::DWORD type = 0;
    platform::DWORD size = 0;
    std::optional<std::u16string> folder;
    // The first query passes no buffer and only learns the type and the size in bytes; the second
    // one fetches the text. A value that is not a string leaves the result empty.
    if (platform::RegQueryValueEx(key, u"Path", nullptr, &type, nullptr, &size) ==
            platform::ERROR_SUCCESS &&
        (type == platform::REG_SZ || type == platform::REG_EXPAND_SZ)) {
        // The size is in bytes, so 16 bytes give 8 characters plus one extra, 9 in all. The extra
        // zero ends the text even if the value was stored without a terminator, which the
        // conversion from text.data() below relies on.
        std::vector<char16_t> text(size / sizeof(char16_t) + 1, u'\0');
        platform::DWORD bytes = static_cast<platform::DWORD>(text.size() * sizeof(char16_t));
        if (platform::RegQueryValueEx(key, u"Path", nullptr, &type,
                                      reinterpret_cast<platform::BYTE *>(text.data()),
                                      &bytes) == platform::ERROR_SUCCESS)
            folder = std::u16string(text.data());
    }
    // Reached whether or not the value could be read, so a key that was opened is closed on each
    // path.
    platform::RegCloseKey(key);
    return folder;
}

} // namespace

// Joins folder and program name with exactly one added backslash where none is there: "C:\Suite"
// and "C:\Suite\" give the same path.
std::u16string LauncherPath(std::u16string_view folder) {
    std::u16string path(folder);
    if (path.empty() || path.back() != u'\\')
        path += u'\\';
    path += kLauncherProgram;
    return path;
}

COptionsFontsDlg::COptionsFontsDlg() : CPropertyPage(FontsTemplate()) {}

void COptionsFontsDlg::DoDataExchange() {
    m_cbFontSize = GetComboBox(kIdFontSize);
    m_cbFontName = GetComboBox(kIdFontName);
}

bool COptionsFontsDlg::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    // The box pointers must be fetched before anything below uses them; OnSelChangeFontName and
    // OnOK rely on the same two members.
    DoDataExchange();
    if (m_cbFontName == nullptr || m_cbFontSize == nullptr)
        return true;
    for (const std::u16string &face : EnumFontFamilies())
        m_cbFontName->AddString(face);
    // A stored face that is not installed is shown as the face the panes are really drawn
    // with, so that the box names what the user sees.
    int selected = -1;
    // The stored name is tried first and the resolved one only if it found nothing, because the
    // inner loop stops as soon as selected is set. The comparison ignores case. If neither name is
    // listed, selected stays -1 and no face is chosen.
    for (const std::u16string &face : {g_strFontName, ResolvedFontFamily(g_strFontName)}) {
        const QString wanted = ToQString(face);
        for (int i = 0; i < m_cbFontName->GetCount() && selected < 0; ++i) {
            if (QString::compare(ToQString(m_cbFontName->GetLBText(i)), wanted,
                                 Qt::CaseInsensitive) == 0)
                selected = i;
        }
    }
    m_cbFontName->SetCurSel(selected);
    // Setting the selection from code sends no change notification, so the size list is filled by
    // a direct call.
    OnSelChangeFontName();
    return true;
}

// Rebuilds the size list for the chosen face. It runs once from OnInitDialog and again from
// OnCommand whenever the user picks another face.
void COptionsFontsDlg::OnSelChangeFontName() {
    if (m_cbFontName == nullptr || m_cbFontSize == nullptr)
        return;
    const std::u16string name = m_cbFontName->GetWindowText();
    m_cbFontSize->ResetContent();
    // Every face that has a font at all offers the same sizes, whatever it really has.
    if (!name.empty() && EnumFontsOfFamily(name) > 0) {
        for (int size = kFirstSize; size <= kLastSize; size += kSizeStep) {
            char text[8];
            // The width of 2 pads one-digit sizes with a space. The box sorts its entries as text,
            // and " 8" comes before "10" where "8" would come after "28".
            std::snprintf(text, sizeof text, "%2i", size);
            const int index = m_cbFontSize->AddString(FromQString(QString::fromLatin1(text)));
            // The number is kept as item data at the index AddString returned, since sorting may
            // place the entry anywhere. Reading it back needs no parsing of the padded text.
            if (index >= 0)
                m_cbFontSize->SetItemData(index, size);
        }
    }
    // A stored size that is not offered, such as 11, falls back to the first entry, 8. The match
    // is against the stored size, so a size picked but not yet confirmed is not carried over to
    // another face.
    int selected = 0;
    for (int i = 0; i < m_cbFontSize->GetCount(); ++i) {
        if (m_cbFontSize->GetItemData(i) == g_nFontSize) {
            selected = i;
            break;
        }
    }
    m_cbFontSize->SetCurSel(selected);
}

void COptionsFontsDlg::OnOK() {
    // Without a chosen face the stored one stays: an empty name would leave the panes to
    // whatever the system picks.
    if (m_cbFontName != nullptr && m_cbFontName->GetCurSel() >= 0)
        g_strFontName = m_cbFontName->GetWindowText();
    // The default is set first and then replaced by the selected size, so an empty size list
    // stores 12.
    g_nFontSize = kDefaultSize;
    if (m_cbFontSize != nullptr && m_cbFontSize->GetCurSel() >= 0)
        g_nFontSize = static_cast<int>(m_cbFontSize->GetItemData(m_cbFontSize->GetCurSel()));
    CPropertyPage::OnOK();
}

bool COptionsFontsDlg::OnCommand(WParam wParam, LParam lParam) {
    // The low word of wParam holds the control id and the high word the notification code; other
    // commands go on to the base class.
    if (LowWord(wParam) == kIdFontName && HighWord(wParam) == kCbnSelChange) {
        OnSelChangeFontName();
        return true;
    }
    return CPropertyPage::OnCommand(wParam, lParam);
}

COptionsIconDlg::COptionsIconDlg() : CPropertyPage(LauncherTemplate()) {}

bool COptionsIconDlg::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    CheckDlgButton(kIdShowLauncher, translator::ReadProfileInt(translator::kShowLauncher) ? 1 : 0);
    // The mode is 0 for translating the clipboard and anything else for opening the program; OnOK
    // writes 0 or 1.
    const bool opens = translator::ReadProfileInt(translator::kLauncherMode) != 0;
    CheckRadioButton(kIdLauncherTranslates, kIdLauncherOpens,
                     opens ? kIdLauncherOpens : kIdLauncherTranslates);
    return true;
}

void COptionsIconDlg::OnOK() {
    const std::uint32_t show = IsDlgButtonChecked(kIdShowLauncher) ? 1 : 0;
    translator::WriteProfileInt(translator::kShowLauncher, show);
    if (show == 1) {
        const std::optional<std::u16string> folder = InstallFolder();
        if (!folder)
            return;
        // Started directly, never through a shell; a program outside the device root is
        // refused by CreateProcess. Its result is not reported.
        platform::CreateProcess(LauncherPath(*folder), std::u16string_view());
    } else {
        // The quit message is broadcast, so this page needs no window handle of the launcher.
        SendMessageToAll(kMsgLauncherQuit, 0, 0);
    }
    const bool translates =
        GetCheckedRadioButton(kIdLauncherTranslates, kIdLauncherOpens) == kIdLauncherTranslates;
    translator::WriteProfileInt(translator::kLauncherMode, translates ? 0 : 1);
    CPropertyPage::OnOK();
}

void InstallOptionsStrings() {
    SetResourceString(kStrOptionsCaption, u"Options");
}

COptionsDlg::COptionsDlg() : CPropertySheet(LoadResourceString(kStrOptionsCaption), nullptr, 0) {
    // The pages are members, fully constructed before this body runs, and the sheet is given their
    // addresses.
    AddPage(&m_pageFonts);
    AddPage(&m_pageIcon);
}

} // namespace ptralvex
