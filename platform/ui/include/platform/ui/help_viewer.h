// The system's help viewer, "PegHelp.exe". Its command line "file:<name>" names a help file
// below the device's "\Windows" folder ("file:Vidizi TRALVEX Help\ptlaunch.htc" shows
// "\Windows\Vidizi TRALVEX Help\ptlaunch.htc"); the file is shown with the desktop's viewer,
// as the framework's Help command shows the translator's help.
#pragma once

#include "platform/export.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace platform::ui {

inline constexpr char16_t kHelpViewerProgram[] = u"PegHelp.exe";

// Whether a program name (a bare name or a device path) names the help viewer.
TV_EXPORT bool IsHelpViewer(std::u16string_view program);

// Shows the help file the command line names; false when it names none or a file that would
// lie outside the device root.
TV_EXPORT bool RunHelpViewer(std::u16string_view commandLine);

// Shows a help file in place of the desktop's viewer (tests record the request); an empty
// opener restores the viewer.
using HelpFileOpener =
    std::function<bool(const std::u16string &devicePath, const std::filesystem::path &hostPath)>;
TV_EXPORT void SetHelpFileOpener(HelpFileOpener opener);

} // namespace platform::ui
