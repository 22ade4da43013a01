/*
 * Reads dictionary data from bytes held in memory or copies a named file into memory. The memory
 * stream keeps one position, which Seek sets and Read advances. The whole-file reader collects
 * chunks through CDataFile and gives up when the caller's size limit would be passed.
 */
#include "vocab32/data_file.h"

#include <cstring>

namespace vocab32 {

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
        // Offsets from the end are usually negative: with 1000 bytes, -516 gives position 484.
        position = static_cast<long long>(bytes_.size()) + offset;
        if (position < 0) {
            return -1;
        }
        break;
    default:
        return -1;
    }
    // The position may lie past the end; Read then returns 0.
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
        // Tested before the append, so bytes cannot grow beyond maxSize; a file of exactly maxSize
        // bytes is still accepted.
        if (bytes.size() + static_cast<std::size_t>(got) > maxSize) {
            bytes.clear();
            return false;
        }
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + got);
    }
    return true;
}

} // namespace vocab32
