#include "vocab32/data_file.h"

#ifdef VOCAB32_WITH_PLATFORM
#include "platform/device_root.h"
#endif

#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace vocab32 {

CDataFile::~CDataFile() {
    Close();
}

int CDataFile::Open(const char *name, std::uint32_t access, bool create) {
    Close();
    if (name == nullptr || name[0] == '\0') {
        return 0;
    }
    // A device path (one that starts with a backslash) maps into the device root; a host
    // path is used as it is.
#ifdef VOCAB32_WITH_PLATFORM
    const platform::MappedPath mapped = platform::ResolvePath(name);
    if (!mapped.ok()) {
        return 0;
    }
    const std::string host = mapped.hostPath.string();
#else
    const std::string host = name;
#endif
    std::error_code error;
    if (std::filesystem::is_directory(host, error)) {
        return 0;
    }
    const bool writing = (access & kAccessWrite) != 0;
    // Read-only access never creates or changes a file; any write access opens
    // for update so that existing contents are kept.
    std::FILE *file = std::fopen(host.c_str(), writing ? "r+b" : "rb");
    if (file == nullptr && create && errno == ENOENT) {
        file = std::fopen(host.c_str(), "w+b");
    }
    handle_ = file;
    return handle_ != nullptr ? 1 : 0;
}

int CDataFile::OpenExisting(const char *name, std::uint32_t access) {
    return Open(name, access, false);
}

int CDataFile::OpenAlways(const char *name, std::uint32_t access) {
    return Open(name, access, true);
}

int CDataFile::Seek(std::int32_t offset, int origin) {
    if (handle_ == nullptr) {
        return -1;
    }
    long position = 0;
    switch (origin) {
    case kSeekBegin:
        if (offset < 0) {
            return -1;
        }
        position = offset;
        break;
    case kSeekCurrent: {
        if (offset < 0) {
            return -1;
        }
        const long here = std::ftell(handle_);
        if (here < 0) {
            return -1;
        }
        position = here + offset;
        break;
    }
    case kSeekEnd: {
        if (std::fseek(handle_, 0, SEEK_END) != 0) {
            return -1;
        }
        const long size = std::ftell(handle_);
        if (size < 0 || (offset < 0 && -static_cast<long>(offset) > size)) {
            return -1;
        }
        position = size + offset;
        break;
    }
    default:
        return -1;
    }
    return std::fseek(handle_, position, SEEK_SET) == 0 ? 0 : -1;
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
    return static_cast<std::int32_t>(
        std::fwrite(buffer, 1, static_cast<std::size_t>(count), handle_));
}

int CDataFile::Truncate(std::int32_t offset) {
    if (handle_ == nullptr || Seek(offset, kSeekBegin) != 0) {
        return -1;
    }
    std::fflush(handle_);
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
    handle_ = nullptr;
    return closed;
}

int CMemoryFile::Seek(std::int32_t offset, int origin) {
    long long position = 0;
    switch (origin) {
    case kSeekBegin:
        if (offset < 0) {
            return -1;
        }
        position = offset;
        break;
    case kSeekCurrent:
        if (offset < 0) {
            return -1;
        }
        position = static_cast<long long>(position_) + offset;
        break;
    case kSeekEnd:
        position = static_cast<long long>(bytes_.size()) + offset;
        if (position < 0) {
            return -1;
        }
        break;
    default:
        return -1;
    }
    position_ = static_cast<std::size_t>(position);
    return 0;
}

std::int32_t CMemoryFile::Read(void *buffer, std::int32_t count) {
    if (buffer == nullptr || count <= 0 || position_ >= bytes_.size()) {
        return 0;
    }
    const std::size_t available = bytes_.size() - position_;
    const std::size_t n =
        static_cast<std::size_t>(count) < available ? static_cast<std::size_t>(count) : available;
    std::memcpy(buffer, bytes_.data() + position_, n);
    position_ += n;
    return static_cast<std::int32_t>(n);
}

bool ReadWholeFile(const char *name, std::size_t maxSize, std::vector<std::uint8_t> &bytes) {
    bytes.clear();
    CDataFile file;
    if (!file.OpenExisting(name, kAccessRead)) {
        return false;
    }
    constexpr std::int32_t kChunk = 65536;
    std::vector<std::uint8_t> chunk(kChunk);
    for (;;) {
        const std::int32_t got = file.Read(chunk.data(), kChunk);
        if (got <= 0) {
            break;
        }
        if (bytes.size() + static_cast<std::size_t>(got) > maxSize) {
            bytes.clear();
            return false;
        }
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + got);
    }
    return true;
}

} // namespace vocab32
