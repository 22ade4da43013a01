// CMainFrame: the translator's window: the menu bar, the two panes in a static splitter and
// the tool bar with the template box at the bottom; it makes the first direction current,
// lists the directions in the Translate menu, applies the pane fonts and turns the launcher's
// request into the Clipboard command.
#pragma once

#include "platform/ui/command_bar.h"
#include "platform/ui/frame.h"
#include "platform/ui/splitter.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ptralvex {

class CTralvexDoc;
class CTralvexView;

// Character set of a pane whose language is language while the other pane's is other.
std::uint8_t PaneCharSet(std::uint16_t language, std::uint16_t other) noexcept;

class CMainFrame : public platform::ui::CFrameWnd {
public:
    CMainFrame();
    ~CMainFrame() override;

    bool OnCreateClient(platform::ui::CCreateContext *context) override;
    int OnCreate(platform::ui::CCreateContext *context) override;
    bool OnCommand(platform::ui::WParam wParam, platform::ui::LParam lParam) override;
    bool PreTranslateMessage(platform::ui::Msg &msg) override;

    void ApplyFonts();
    // The help message (F1): opens the application's help file.
    bool OnHelpInfo();
    // Options (the fonts and the launcher) and System Information.
    void OnOptions();
    void OnSystemInfo();

    void ClearTemplateBox();
    void AddTemplateName(const std::u16string &text);
    void SetTemplateSelection(std::int16_t index);
    std::int16_t GetTemplateSelection() const;

    platform::ui::CComboBox *m_hTemplateBox = nullptr;
    platform::ui::CSplitterWnd m_wndSplitter;
    CTralvexView *m_pSourceView = nullptr;
    CTralvexView *m_pTargetView = nullptr;
    CTralvexDoc *m_pDocument = nullptr;
    std::optional<platform::ui::LogFont> m_hSourceFont;
    std::optional<platform::ui::LogFont> m_hTargetFont;
    platform::ui::CCommandBar m_wndMenuBar;
    platform::ui::CCommandBar m_wndToolBar;
    platform::ui::CReBar m_wndReBar;
};

} // namespace ptralvex
