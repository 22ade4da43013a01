// Files: open, read, seek, write and close, with results instead of exceptions.
//
// Every path argument is either a device path ("\My Documents\a.txt", mapped through the
// device root) or a host path, exactly as ResolvePath in device_root.h takes it.
#pragma once

#include "platform/device_root.h"
#include "platform/export.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace platform {

enum class FileStatus {
    Ok,
    NotOpen,      // the File holds no open file
    NotFound,     // the file or a folder on its path does not exist
    AccessDenied, // permissions, or a read-only file opened for writing
    IsDirectory,  // the path names a folder
    InvalidPath,  // a device path that is not well formed
    OutsideRoot,  // a device path that leaves the device root
    InvalidSeek,  // a seek before the start of the file
    IoError,      // any other failure of the host
};

enum class SeekOrigin { Begin, Current, End };

// One open file. Move-only; the destructor closes it.
class TV_EXPORT File {
public:
    File() noexcept = default;
    File(const File &) = delete;
    File &operator=(const File &) = delete;
    File(File &&other) noexcept;
    File &operator=(File &&other) noexcept;
    ~File();

    // Opens an existing file for reading. Closes any file held before.
    FileStatus OpenRead(std::string_view path);
    FileStatus OpenRead(std::u16string_view path);
    // Creates the file, or truncates it when it exists, for writing.
    FileStatus Create(std::string_view path);
    FileStatus Create(std::u16string_view path);

    bool IsOpen() const noexcept { return fd_ >= 0; }

    // Reads up to count bytes into buffer; returns how many were read (0 at the end of the
    // file or on an error; status, when given, tells which).
    std::size_t Read(void *buffer, std::size_t count, FileStatus *status = nullptr);
    // Writes all count bytes, or reports why it could not.
    FileStatus Write(const void *data, std::size_t count);
    // Moves the position; a position before the start is refused and leaves it unchanged.
    FileStatus Seek(std::int64_t offset, SeekOrigin origin);
    // The position, or -1 when no file is open.
    std::int64_t Tell() const noexcept;
    // The size in bytes, or -1 when no file is open.
    std::int64_t Size() const noexcept;
    // Closes the file; Ok also when none was open.
    FileStatus Close() noexcept;

private:
    FileStatus Open(const MappedPath &mapped, int flags);

    int fd_ = -1;
};

// The entry of folder dir whose name equals name ignoring case (the exact name first, then
// the first case-insensitive match in name order); nullopt when there is none.
TV_EXPORT std::optional<std::filesystem::path> FindFileNoCase(const std::filesystem::path &dir,
                                                              std::string_view name);

// Reads a whole file (at most maxBytes; a larger file is refused with IoError).
inline constexpr std::size_t kMaxWholeFileBytes = std::size_t{1} << 30;
TV_EXPORT FileStatus ReadWholeFile(std::string_view path, std::vector<unsigned char> &bytes,
                                   std::size_t maxBytes = kMaxWholeFileBytes);

// Saves bytes as the file path: writes a temporary file in the same folder, flushes it to
// the disk, and renames it over the old file. A failed save leaves the old file as it was
// and removes the temporary file. A new file gets the default permissions, a replaced file
// keeps its own.
TV_EXPORT FileStatus SaveFileAtomically(std::string_view path,
                                        std::span<const unsigned char> bytes);
TV_EXPORT FileStatus SaveFileAtomically(std::string_view path, std::string_view bytes);

} // namespace platform
