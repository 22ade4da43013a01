// Folders and files of the device's file system by path: list a folder, create a folder one
// level at a time, delete a file, remove an empty folder, rename a file into place.
//
// Paths are device paths ("\Program Files\TRALVEX") or host paths, as ResolvePath takes them.
// A path that leaves the device root is refused with ERROR_ACCESS_DENIED. Each call stores
// its failure as the thread's last error (last_error.h).
#pragma once

#include "platform/export.h"
#include "platform/win_types.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

inline constexpr DWORD FILE_ATTRIBUTE_READONLY = 0x01;
inline constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x10;
inline constexpr DWORD FILE_ATTRIBUTE_ARCHIVE = 0x20;
inline constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80;
inline constexpr DWORD INVALID_FILE_ATTRIBUTES = 0xFFFFFFFF;

struct DeviceFileEntry {
    std::u16string name;
    DWORD attributes = FILE_ATTRIBUTE_NORMAL; // FILE_ATTRIBUTE_DIRECTORY for a folder
    std::uint64_t size = 0;
};

// The entries of a folder, in name order. A symbolic link is listed as a file (deleting it
// removes the link, never what it points to). FALSE with ERROR_PATH_NOT_FOUND when the
// folder does not exist.
TV_EXPORT BOOL ListFolder(std::u16string_view folder, std::vector<DeviceFileEntry> &entries);

// The attributes of a file or folder, INVALID_FILE_ATTRIBUTES when it does not exist.
TV_EXPORT DWORD GetFileAttributes(std::u16string_view path);

// Creates one folder. ERROR_ALREADY_EXISTS when the path exists; ERROR_PATH_NOT_FOUND when
// its parent does not exist (the levels above are not created).
TV_EXPORT BOOL CreateDirectory(std::u16string_view path);

// Deletes one file (or symbolic link); ERROR_FILE_NOT_FOUND when there is none,
// ERROR_ACCESS_DENIED for a folder.
TV_EXPORT BOOL DeleteFile(std::u16string_view path);

// Removes an empty folder; ERROR_DIR_NOT_EMPTY when it still holds something.
inline constexpr LONG ERROR_DIR_NOT_EMPTY = 145;
TV_EXPORT BOOL RemoveDirectory(std::u16string_view path);

// Renames a file, replacing the target when it exists (the replaced file stays readable by
// whoever has it open).
TV_EXPORT BOOL MoveFileReplacing(std::u16string_view from, std::u16string_view to);

} // namespace platform
