// Starting programs, as the system library does.
//
// CreateProcess takes the program's file as a device path ("\Program Files\TRALVEX\ptralvex.exe",
// mapped through the device root) or a bare file name ("ptlaunch.exe", looked for in the folder
// of the running program, then in the device's "\Windows"). The file name matches
// case-insensitively inside its folder, and a name ending in ".exe" stands for the program built
// for that deliverable: the name itself, then the name without ".exe" (so "ptralvex.exe" finds
// the built program PTRALVEX). A name without an extension gets ".exe". A host path, or a device
// path whose file lies outside the device root (through ".." or a symbolic link), is refused.
//
// No shell sees the program or its command line: the command line is split into arguments by
// the device's rules (SplitCommandLine) and the program is executed directly, with the caller's
// environment. The new program runs on its own: it is never the caller's child process, so it
// leaves no zombie behind, and it does not inherit the caller's open files.
#pragma once

#include "platform/export.h"
#include "platform/win_types.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct ProcessInformation {
    long processId = 0; // the started program's process id
};

// TRUE when the program has been started (its file was executed); FALSE with GetLastError():
// ERROR_FILE_NOT_FOUND (no such program), ERROR_PATH_NOT_FOUND (a host path, a folder that
// does not exist, or a file outside the device root), ERROR_ACCESS_DENIED (the file may not be
// executed), ERROR_BAD_FORMAT (the file is not a program), ERROR_INVALID_PARAMETER (a name or
// command line with a zero character, or text that is not well formed), ERROR_NOT_ENOUGH_MEMORY
// (no process could be made). information, when given, receives the new process's id.
TV_EXPORT BOOL CreateProcess(std::u16string_view imageName, std::u16string_view commandLine,
                             ProcessInformation *information = nullptr);
TV_EXPORT BOOL CreateProcess(std::string_view imageName, std::string_view commandLine,
                             ProcessInformation *information = nullptr);

// The host file CreateProcess would execute for the name, or nothing (with GetLastError() as
// CreateProcess reports it).
TV_EXPORT std::optional<std::filesystem::path> FindProgramFile(std::string_view imageName);

// A command line split into arguments: blanks and tabs separate them; a double quote starts or
// ends a quoted part, in which blanks are kept; 2n backslashes before a quote stand for n
// backslashes and the quote acts, 2n + 1 for n backslashes and a literal quote; other
// backslashes are kept as they are.
TV_EXPORT std::vector<std::string> SplitCommandLine(std::string_view commandLine);

} // namespace platform
