// The launcher's resources: its strings, the hidden dialog, the menu of a hold and the
// taskbar icon.
#pragma once

#include "platform/ui/dialog.h"
#include "platform/ui/menu.h"

namespace ptlaunch {

inline constexpr unsigned kIdsCannotRun = 1024;    // "Cannot run Vidizi TRALVEX."
inline constexpr unsigned kIdsCannotFind = 1025;   // "Cannot find Vidizi TRALVEX."
inline constexpr unsigned kIdsTitle = 1026;        // "Vidizi TRALVEX Launcher"
inline constexpr unsigned kIdsNoNotifyArea = 1027; // the desktop has no notification area

inline constexpr unsigned kIdDialog = 100;
inline constexpr unsigned kIdMenu = 100;
inline constexpr unsigned kIdIcon = 102;
inline constexpr int kIconSize = 16;

// Commands of the menu.
inline constexpr unsigned kCmdCustomize = 106;
inline constexpr unsigned kCmdTranslateClipboard = 110;
inline constexpr unsigned kCmdRunTranslator = 111;
inline constexpr unsigned kCmdHelp = 112;
inline constexpr unsigned kCmdExit = 113;

// Puts the strings and the icon into the program's resource tables.
void RegisterLauncherResources();
// Dialog 100: empty, hidden, captioned with the launcher's title.
platform::ui::DialogTemplate LauncherDialogTemplate();
// Menu 100: the one pop-up of a hold.
platform::ui::MenuEntry LauncherMenu();

} // namespace ptlaunch
