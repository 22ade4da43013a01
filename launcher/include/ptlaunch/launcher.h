// PTLAUNCH, the taskbar launcher: an icon in the notification area whose tap translates the
// clipboard in PTRALVEX or brings PTRALVEX to the front, and whose hold opens a menu with both
// commands, help and Exit. One hidden dialog receives every message.
#pragma once

#include "platform/ui/menu.h"
#include "platform/ui/types.h"
#include "platform/win_types.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace platform::ui {
class CWnd;
}

namespace ptlaunch {

// The translator's main window, which the launcher looks for and starts.
inline constexpr char16_t kMainWindowTitle[] = u"Vidizi TRALVEX";
inline constexpr char16_t kMainProgramFile[] = u"ptralvex.exe";

inline constexpr unsigned kHoldTimer = 2048;
inline constexpr unsigned kHoldMs = 650;
inline constexpr unsigned kIconId = 1;
// The wait for the translator's window after it has been started.
inline constexpr std::int64_t kWaitForMainMs = 10000;
inline constexpr std::int64_t kWaitStepMs = 50;
// The menu opens this far from the bottom right corner of the screen.
inline constexpr int kMenuInset = 30;

// The program: returns the exit code of the message loop, 0 when the launcher does not start
// (switched off, or another one runs), and 1 when its icon cannot be shown (a desktop without
// a notification area, which a message box reports).
int LauncherMain();

// The whole program: makes the Qt application (or takes the one there is), runs LauncherMain
// with message boxes shown on the desktop, and ends the application before it returns
// LauncherMain's code.
int PtlaunchMain(int argc, char **argv);

// "Show Launcher" is not 0 and the translator's path can be read.
bool ShouldRunLauncher();
// A 32-bit value of the translator's profile section "Launcher", or the default.
std::uint32_t ReadLauncherSetting(std::u16string_view name, std::uint32_t defaultValue);
// With read set: reads the translator's path ("Path" + "\" + "ptralvex.exe") and returns
// true; when "Path" is missing, not text, or names no folder inside the device root, shows
// message 1025 and returns false. With read clear: whether the path has been read.
bool FindMainProgram(bool read);
// The translator's path as read, empty before.
const std::u16string &MainProgramPath();

// Brings the translator forward, or starts it; with translate, asks it to translate the
// clipboard (message 1191, once).
void ActivateOrStartMain(platform::ui::CWnd *window, bool translate);
// Starts the program (the system's help viewer, or a device program) with the command line.
bool StartProgram(std::u16string_view file, std::u16string_view commandLine);
// A message box with the string and the launcher's title.
int ShowLauncherMessage(unsigned stringId, platform::UINT flags);
// Opens a page of the launcher's help.
void ShowLauncherHelp(std::u16string_view file);

bool AddNotifyIcon(platform::ui::CWnd *window);
void RemoveNotifyIcon(platform::ui::CWnd *window);

// Grays 110 without Unicode text on the clipboard and 111 without the translator's path.
platform::ui::CMenu &EnableLauncherMenu(platform::ui::CMenu &menu);

// The hidden window's messages; true when the launcher handled the message.
bool LauncherDialogProc(platform::ui::CWnd *window, unsigned message, platform::ui::WParam wParam,
                        platform::ui::LParam lParam);

} // namespace ptlaunch
