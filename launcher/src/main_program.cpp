// Reaching the translator: bring its window forward or start it, and ask it to translate the
// clipboard.
#include "launcher_state.h"
#include "ptlaunch/launcher.h"
#include "ptlaunch/resources.h"

#include "platform/clock.h"
#include "platform/message_sink.h"
#include "platform/process.h"
#include "platform/ui/help_pages.h"
#include "platform/ui/help_viewer.h"
#include "platform/ui/resources.h"
#include "platform/ui/window_messages.h"

namespace ptlaunch {

namespace {

using platform::ui::FindWindow;
using platform::ui::WindowHandle;

} // namespace

bool StartProgram(std::u16string_view file, std::u16string_view commandLine) {
    if (platform::ui::IsHelpViewer(file)) {
        return platform::ui::RunHelpViewer(commandLine);
    }
    return platform::CreateProcess(file, commandLine) != platform::FALSE;
}

int ShowLauncherMessage(unsigned stringId, platform::UINT flags) {
    return platform::MessageBox(platform::ui::LoadResourceString(stringId), State().title, flags);
}

void ShowLauncherHelp(std::u16string_view file) {
    std::u16string helpFile = u"Vidizi TRALVEX Help\\";
    helpFile += file;
    platform::ui::OpenHelpPage(helpFile, State().title);
}

void ActivateOrStartMain(platform::ui::CWnd *, bool translate) {
    std::optional<WindowHandle> main = FindWindow(kMainWindowTitle);
    if (main) {
        platform::ui::ShowWindow(*main, platform::ui::kSwShowNormal);
        platform::ui::SetForegroundWindow(*main);
    } else if (!StartProgram(State().mainProgramPath, u"")) {
        ShowLauncherMessage(kIdsCannotRun, platform::MB_ICONERROR);
    }
    if (!translate) {
        return;
    }
    // A translator just started needs a moment for its window: look again every 50 ms for
    // ten seconds of the steady clock, which the time of day never moves.
    const std::int64_t deadline = platform::SteadyMilliseconds() + kWaitForMainMs;
    while (!main) {
        if (platform::SteadyMilliseconds() >= deadline) {
            return;
        }
        platform::SleepMilliseconds(kWaitStepMs);
        main = FindWindow(kMainWindowTitle);
    }
    platform::ui::PostMessage(*main, platform::ui::kMsgTranslateClipboard, 0, 0);
}

} // namespace ptlaunch
