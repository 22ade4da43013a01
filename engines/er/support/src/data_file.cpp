/*
 * Wraps one C stream in an object that holds either an open file or a null handle, which the
 * operations check before touching the stream. Both ways of opening meet in Open, which closes the
 * old file, widens and maps the name, opens it and turns away folders. Reads, writes and seeks
 * share a single position, so a caller switching between Read and Write must Seek in between, as C
 * update streams require.
 */
#include "ersupport/data_file.h"

#include "ersupport/codepage.h"

#include "platform/device_root.h"

#include <array>
#include <cerrno>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace ersupport {

namespace {

// Neither mode creates or empties a file, so a missing one fails with ENOENT, which Open relies
// on. Without the write bit the file is opened read-only.
const char *ModeFor(std::uint32_t access) {
    return (access & kAccessWrite) != 0 ? "r+b" : "rb";
}

} // namespace

int CDataFile::Open(const char *name, std::uint32_t access, bool create) {
    // Comes before the name is checked, so even a refused name leaves the object without a file.
    Close();
    if (name == nullptr || name[0] == '\0') {
        return 0;
    }
    std::array<char16_t, kFileNameBufferLength> wide{};
    if (!WidenCp1251Path(name, wide)) {
        return 0;
    }
    // A device path maps into the device root; any other path is the host's own.
    const platform::MappedPath mapped = platform::ResolvePath(std::u16string_view(wide.data()));
    if (!mapped.ok()) {
        return 0;
    }
    const std::string path = mapped.hostPath.string();
    handle = std::fopen(path.c_str(), ModeFor(access));
    if (handle == nullptr && create && errno == ENOENT) {
        // Create the file without truncating one that appeared meanwhile.
        if (std::FILE *created = std::fopen(path.c_str(), "ab")) {
            // The append stream serves only to create the file. Keeping it would force each write
            // to the end, whatever Seek had set.
            std::fclose(created);
            handle = std::fopen(path.c_str(), ModeFor(access));
        }
    }
    // A folder opens for reading on the host but is no file.
    struct stat info {};
    if (handle != nullptr && (fstat(fileno(handle), &info) != 0 || S_ISDIR(info.st_mode))) {
        Close();
    }
    return handle != nullptr ? 1 : 0;
}

int CDataFile::OpenExisting(const char *name, std::uint32_t access) {
    return Open(name, access, false);
}

int CDataFile::OpenAlways(const char *name, std::uint32_t access) {
    return Open(name, access, true);
}

int CDataFile::Seek(std::int32_t offset, int origin) {
    if (handle == nullptr) {
        return -1;
    }
    int whence = SEEK_SET;
    if (origin == kSeekFromCurrent) {
        whence = SEEK_CUR;
    } else if (origin == kSeekFromEnd) {
        whence = SEEK_END;
    } else if (origin != kSeekFromStart) {
        return -1;
    }
    // Only an offset from the end may be negative: -4 there means four bytes before the end.
    if (offset < 0 && origin != kSeekFromEnd) {
        return -1;
    }
    return std::fseek(handle, offset, whence) == 0 ? 0 : -1;
}

std::int32_t CDataFile::Read(void *buffer, std::int32_t n) {
    if (handle == nullptr || buffer == nullptr || n <= 0) {
        return 0;
    }
    return static_cast<std::int32_t>(std::fread(buffer, 1, static_cast<std::size_t>(n), handle));
}

std::int32_t CDataFile::Write(const void *buffer, std::int32_t n) {
    if (handle == nullptr || buffer == nullptr || n <= 0) {
        return 0;
    }
    return static_cast<std::int32_t>(std::fwrite(buffer, 1, static_cast<std::size_t>(n), handle));
}

int CDataFile::Truncate(std::int32_t offset) {
    // Buffered bytes must go out first, or a later flush could write them past the cut. The
    // position is left at offset, the new end.
    if (handle == nullptr || offset < 0 || std::fflush(handle) != 0 ||
        std::fseek(handle, offset, SEEK_SET) != 0) {
        return -1;
    }
    return ftruncate(fileno(handle), offset) == 0 ? 1 : 0;
}

int CDataFile::Flush() {
    if (handle == nullptr) {
        return 0;
    }
    return std::fflush(handle) == 0 ? 1 : 0;
}

void CDataFile::Close() {
    if (handle != nullptr) {
        std::fclose(handle);
        handle = nullptr;
    }
}

CDataFile::~CDataFile() {
    Close();
}

} // namespace ersupport
