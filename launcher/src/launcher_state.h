// The launcher's program state, shared by its sources.
#pragma once

#include "platform/ui/dialog.h"
#include "platform/ui/menu.h"
#include "platform/ui/notify_icon.h"

#include <memory>
#include <string>

namespace ptlaunch {

struct LauncherState {
    std::u16string title;           // string 1026
    std::u16string mainProgramPath; // empty until read
    std::unique_ptr<platform::ui::CDialog> window;
    platform::ui::CNotifyIcon icon;
    bool held = false; // the hold timer runs
};

LauncherState &State();

} // namespace ptlaunch
