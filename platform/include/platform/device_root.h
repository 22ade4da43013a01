// The handheld's file system, seen from the host: one folder, the device root.
//
// The root is $TRALVEX_DEVICE_ROOT when set and not empty, else $XDG_DATA_HOME/tralvex/device,
// else ~/.local/share/tralvex/device. It is read anew at every call, so a test can give each
// case a root of its own.
//
// A device path starts with a backslash: "\Program Files\TRALVEX\ERXLAT32.DLL" maps to
// "<root>/Program Files/TRALVEX/ERXLAT32.DLL". The device's file system ignores case, so each
// component that exists is matched case-insensitively against the folder it lies in; a
// component that does not exist (a file about to be created) is kept as given. "/" is taken
// as a separator too, empty and "." components are skipped, ".." goes up one component. A
// path that would leave the root (".." past it, or through a symbolic link that points
// outside it) is refused.
//
// 8-bit paths are UTF-8 when they are valid UTF-8, else each byte is one character (the
// translator narrows its UTF-16 paths to their low bytes).
#pragma once

#include "platform/export.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

enum class PathStatus {
    Ok,
    NotDevicePath, // MapDevicePath of a path that does not start with a backslash
    InvalidName,   // empty path, a zero character, or UTF-16 that is not well formed
    OutsideRoot,   // the path leaves the device root
};

struct MappedPath {
    std::filesystem::path hostPath; // empty unless status is Ok
    PathStatus status = PathStatus::InvalidName;

    bool ok() const noexcept { return status == PathStatus::Ok; }
};

// The host folder that holds the device's file system (need not exist yet).
TV_EXPORT std::filesystem::path DeviceRoot();

// True when the path is a device path (starts with '\').
TV_EXPORT bool IsDevicePath(std::string_view path) noexcept;
TV_EXPORT bool IsDevicePath(std::u16string_view path) noexcept;

// A device path to its host path, matched case-insensitively inside the device root.
TV_EXPORT MappedPath MapDevicePath(std::string_view devicePath);
TV_EXPORT MappedPath MapDevicePath(std::u16string_view devicePath);

// A path in either form: a device path maps through the device root; any other path is a
// host path (absolute in practice: tests and the build tree), used as it is when it exists and
// else matched component by component without regard to case, as a device path is.
TV_EXPORT MappedPath ResolvePath(std::string_view path);
TV_EXPORT MappedPath ResolvePath(std::u16string_view path);

// Text conversions the platform layer uses at its edges. Ill-formed input yields false.
TV_EXPORT bool Utf16ToUtf8(std::u16string_view text, std::string &out);
TV_EXPORT bool Utf8ToUtf16(std::string_view text, std::u16string &out);
// UTF-8 when the bytes are valid UTF-8, else one character per byte (Latin-1).
TV_EXPORT std::string EightBitPathToUtf8(std::string_view path);

// Case-insensitive equality of two UTF-8 names, folding the letters of Latin, Greek and
// Cyrillic scripts as the device's file system does.
TV_EXPORT bool NamesEqualNoCase(std::string_view a, std::string_view b) noexcept;

} // namespace platform
