// The one class through which the libraries touch files, and an in-memory
// stand-in that reads a file loaded whole.
#pragma once

#include "tvcommon/data_file.h"

#include <cstdint>
#include <cstdio>
#include <vector>

namespace vocab32 {

using tvcommon::kAccessRead;
using tvcommon::kAccessWrite;
using tvcommon::kSeekBegin;
using tvcommon::kSeekCurrent;
using tvcommon::kSeekEnd;

// The shared file object; VOCAB32 opens 8-bit names as they are.
using CDataFile = tvcommon::CDataFile;

// Reads a byte image through the same slots; writing is refused.
class CMemoryFile : public CDataFile {
public:
    explicit CMemoryFile(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

    int OpenExisting(const char *, std::uint32_t) override { return 0; }
    int OpenAlways(const char *, std::uint32_t) override { return 0; }
    int Seek(std::int32_t offset, int origin) override;
    std::int32_t Read(void *buffer, std::int32_t count) override;
    std::int32_t Write(const void *, std::int32_t) override { return 0; }
    int Truncate(std::int32_t) override { return -1; }
    int Flush() override { return 0; }
    int Close() override { return 0; }

    std::size_t Size() const { return bytes_.size(); }
    std::size_t Position() const { return position_; }

private:
    std::vector<std::uint8_t> bytes_;
    std::size_t position_ = 0;
};

// Reads a whole file of at most maxSize bytes; false when it cannot be opened
// or read, or is larger.
bool ReadWholeFile(const char *name, std::size_t maxSize, std::vector<std::uint8_t> &bytes);

} // namespace vocab32
