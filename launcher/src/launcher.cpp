// The launcher's start, its hidden window and the messages of its icon.
#include "ptlaunch/launcher.h"
#include "launcher_state.h"
#include "ptlaunch/resources.h"

#include "platform/message_sink.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/icon.h"
#include "platform/ui/message_loop.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/resources.h"
#include "platform/ui/screen.h"
#include "platform/ui/window_messages.h"

namespace ptlaunch {

namespace ui = platform::ui;

namespace {

// The longest title the launcher keeps.
constexpr std::size_t kMaxTitleChars = 260;

// The hidden dialog: every message goes to LauncherDialogProc first.
class LauncherDialog : public ui::CDialog {
public:
    LauncherDialog() : CDialog(LauncherDialogTemplate()) {}

    ui::LResult WindowProc(unsigned message, ui::WParam wParam, ui::LParam lParam) override {
        if (LauncherDialogProc(this, message, wParam, lParam)) {
            return 1;
        }
        return CDialog::WindowProc(message, wParam, lParam);
    }

    void OnDestroy() override { LauncherDialogProc(this, ui::kWmDestroy, 0, 0); }
};

void ShowHoldMenu(ui::CWnd *window) {
    ui::CMenu menu = ui::CMenu::CreatePopupMenu(LauncherMenu());
    EnableLauncherMenu(menu);
    const int x = ui::GetDeviceCaps(ui::kHorzRes) - kMenuInset;
    const int y = ui::GetDeviceCaps(ui::kVertRes) - kMenuInset;
    menu.TrackPopupMenu(ui::kTpmRightAlign | ui::kTpmBottomAlign, x, y, window);
    // Lets the menu close cleanly before the chosen command arrives.
    window->PostMessage(ui::kWmNull);
}

void OnIconMessage(ui::CWnd *window, ui::LParam mouseMessage) {
    LauncherState &state = State();
    if (mouseMessage == static_cast<ui::LParam>(ui::kWmLButtonDown)) {
        state.held = window->SetTimer(kHoldTimer, kHoldMs) != 0;
        return;
    }
    // Only the release of a press whose hold timer still runs is a tap; a release after the
    // menu opened, one without a press, and any other mouse message do nothing.
    if (mouseMessage != static_cast<ui::LParam>(ui::kWmLButtonUp) || !state.held) {
        return;
    }
    window->KillTimer(kHoldTimer);
    state.held = false;
    if (ReadLauncherSetting(u"Launcher Mode", 0) == 1) {
        window->PostMessage(ui::kWmCommand, ui::MakeWParam(kCmdRunTranslator, 0), 0);
    } else if (ui::HasClipboardText()) {
        window->PostMessage(ui::kWmCommand, ui::MakeWParam(kCmdTranslateClipboard, 0), 0);
    } else {
        platform::MessageBeep(platform::MB_ICONEXCLAMATION);
    }
}

void OnCommand(ui::CWnd *window, unsigned command) {
    switch (command) {
    case kCmdCustomize:
        ShowLauncherHelp(u"howto6.htp");
        break;
    case kCmdTranslateClipboard:
        ActivateOrStartMain(window, true);
        break;
    case kCmdRunTranslator:
        ActivateOrStartMain(window, false);
        break;
    case kCmdHelp:
        ShowLauncherHelp(u"ptlaunch.htc");
        break;
    case kCmdExit:
        window->DestroyWindow();
        break;
    default:
        break;
    }
}

} // namespace

LauncherState &State() {
    static LauncherState state;
    return state;
}

bool AddNotifyIcon(ui::CWnd *window) {
    return State().icon.Add(window, kIconId, ui::kMsgLauncherIcon, State().title,
                            ui::LoadIcon(kIdIcon, kIconSize, kIconSize));
}

void RemoveNotifyIcon(ui::CWnd *) {
    State().icon.Delete();
}

ui::CMenu &EnableLauncherMenu(ui::CMenu &menu) {
    ui::EnableMenuItem(menu, kCmdTranslateClipboard,
                       ui::HasClipboardText() ? ui::kMfEnabled : ui::kMfGrayed);
    ui::EnableMenuItem(menu, kCmdRunTranslator,
                       FindMainProgram(false) ? ui::kMfEnabled : ui::kMfGrayed);
    return menu;
}

bool LauncherDialogProc(ui::CWnd *window, unsigned message, ui::WParam wParam, ui::LParam lParam) {
    switch (message) {
    case ui::kMsgLauncherQuit:
        window->DestroyWindow();
        return true;
    case ui::kWmTimer:
        if (wParam != kHoldTimer) {
            return false;
        }
        window->KillTimer(kHoldTimer);
        State().held = false;
        ShowHoldMenu(window);
        return true;
    case ui::kMsgLauncherIcon:
        OnIconMessage(window, lParam);
        return true;
    case ui::kWmDestroy:
        RemoveNotifyIcon(window);
        ui::PostQuitMessage(0);
        return true;
    case ui::kWmHelp:
        window->SendMessage(ui::kWmCommand, ui::MakeWParam(kCmdHelp, 0), 0);
        return true;
    case ui::kWmCommand:
        OnCommand(window, ui::LowWord(wParam));
        return true;
    default:
        return false;
    }
}

int LauncherMain() {
    RegisterLauncherResources();
    LauncherState &state = State();
    state.title = ui::LoadResourceString(kIdsTitle).substr(0, kMaxTitleChars);
    state.held = false;
    // A second launcher finds the first one's hidden window by its caption and ends.
    if (!ShouldRunLauncher() || ui::FindWindow(state.title)) {
        return 0;
    }
    auto window = std::make_unique<LauncherDialog>();
    if (!window->Create(nullptr)) {
        return 0;
    }
    window->ShowWindow(ui::kSwHide);
    state.window = std::move(window);
    int code = 0;
    if (!AddNotifyIcon(state.window.get())) {
        // Without a notification area the launcher could never be reached: say so rather than
        // end unseen, and end with a failure.
        if (!ui::CNotifyIcon::IsAvailable()) {
            ShowLauncherMessage(kIdsNoNotifyArea, platform::MB_ICONERROR);
        }
        code = 1;
        state.window->DestroyWindow();
        // The destroyed window posted its quit; no loop is left to take it.
        ui::PeekQuitMessage(nullptr);
    } else {
        code = ui::RunMessageLoop();
    }
    state.window.reset();
    state.mainProgramPath.clear();
    return code;
}

} // namespace ptlaunch
