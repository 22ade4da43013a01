/*
 * Wraps one C stdio stream behind calls that answer with small integers instead of throwing.
 * Opening first turns the caller's name into a host path, then opens it in a mode that keeps
 * existing contents, and finally rejects folders. The other calls all work on the same handle_,
 * which is null when no file is open, and each checks for that before touching the stream.
 */
#include "tvcommon/data_file.h"

#include <cstdint>

#include "platform/device_root.h"

#include <cerrno>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace tvcommon {

namespace {

// Read-only access never changes a file; any write access opens for update, so that the
// existing contents are kept.
const char *ModeFor(std::uint32_t access) {
    // Neither mode creates a missing file, which is why Open has a separate creation step.
    return (access & kAccessWrite) != 0 ? "r+b" : "rb";
}

} // namespace

CDataFile::~CDataFile() {
    Close();
}

// Leaves hostPath untouched when the name cannot be mapped, and Open then fails without touching
// the disk.
bool CDataFile::HostPathOf(const char *name, std::string &hostPath) const {
    const platform::MappedPath mapped = platform::ResolvePath(std::string_view(name));
    if (!mapped.ok()) {
        return false;
    }
    hostPath = mapped.hostPath.string();
    return true;
}

// The previous file is closed before the name is even checked, so a failed open leaves no file
// open.
int CDataFile::Open(const char *name, std::uint32_t access, bool create) {
    Close();
    if (name == nullptr || name[0] == '\0') {
        return 0;
    }
    std::string path;
    if (!HostPathOf(name, path)) {
        return 0;
    }
    handle_ = std::fopen(path.c_str(), ModeFor(access));
    if (handle_ == nullptr && create && errno == ENOENT) {
        // Create the file without truncating one that appeared meanwhile.
        if (std::FILE *created = std::fopen(path.c_str(), "ab")) {
            std::fclose(created);
            handle_ = std::fopen(path.c_str(), ModeFor(access));
        }
    }
    // A folder opens for reading on the host but is no file.
    struct stat info {};
    if (handle_ != nullptr && (fstat(fileno(handle_), &info) != 0 || S_ISDIR(info.st_mode))) {
        Close();
    }
    return handle_ != nullptr ? 1 : 0;
}

int CDataFile::OpenExisting(const char *name, std::uint32_t access) {
    return Open(name, access, false);
}

int CDataFile::OpenAlways(const char *name, std::uint32_t access) {
    return Open(name, access, true);
}

// A negative offset is accepted only from the end: with 100 bytes, -10 from the end reaches 90,
// while -1 from the current position is refused even when a byte precedes it. Success answers 0,
// not the position.
int CDataFile::Seek(std::int32_t offset, int origin) {
    if (handle_ == nullptr) {
        return -1;
    }
    int whence = SEEK_SET;
    if (origin == kSeekCurrent) {
        whence = SEEK_CUR;
    } else if (origin == kSeekEnd) {
        whence = SEEK_END;
    } else if (origin != kSeekBegin) {
        return -1;
    }
    if (offset < 0 && origin != kSeekEnd) {
        return -1;
    }
    // The system refuses a position before the start of the file.
    return std::fseek(handle_, offset, whence) == 0 ? 0 : -1;
}

std::int32_t CDataFile::Position() const {
    if (handle_ == nullptr) {
        return -1;
    }
    const long position = std::ftell(handle_);
    // long may be wider than 32 bits, so a position beyond INT32_MAX answers -1 instead of being
    // cut.
    return position < 0 || position > INT32_MAX ? -1 : static_cast<std::int32_t>(position);
}

std::int32_t CDataFile::Read(void *buffer, std::int32_t count) {
    if (handle_ == nullptr || buffer == nullptr || count <= 0) {
        return 0;
    }
    return static_cast<std::int32_t>(
        std::fread(buffer, 1, static_cast<std::size_t>(count), handle_));
}

std::int32_t CDataFile::Write(const void *buffer, std::int32_t count) {
    if (handle_ == nullptr || buffer == nullptr || count <= 0) {
        return 0;
    }
    // A read may have come before this write on the same stream.
    std::fseek(handle_, 0, SEEK_CUR);
    // C stdio requires a positioning call between a read and a write on an update stream; the seek
    // by 0 meets that without moving.
    return static_cast<std::int32_t>(
        std::fwrite(buffer, 1, static_cast<std::size_t>(count), handle_));
}

// Buffered bytes go out first, because ftruncate works on the descriptor and knows nothing of the
// stream's buffer. The position ends at offset. A refused call answers -1, a failed cut 0.
int CDataFile::Truncate(std::int32_t offset) {
    if (handle_ == nullptr || offset < 0 || std::fflush(handle_) != 0 ||
        std::fseek(handle_, offset, SEEK_SET) != 0) {
        return -1;
    }
    return ftruncate(fileno(handle_), offset) == 0 ? 1 : 0;
}

int CDataFile::Flush() {
    if (handle_ == nullptr) {
        return 0;
    }
    return std::fflush(handle_) == 0 ? 1 : 0;
}

int CDataFile::Close() {
    if (handle_ == nullptr) {
        return 0;
    }
    const int closed = std::fclose(handle_) == 0 ? 1 : 0;
    // fclose ends the stream even when it reports failure, so the handle is dropped either way and
    // cannot be closed twice.
    handle_ = nullptr;
    return closed;
}

} // namespace tvcommon
