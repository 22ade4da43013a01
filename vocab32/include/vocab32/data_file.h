// The one class through which the libraries touch files, and an in-memory
// stand-in that reads a file loaded whole.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

namespace vocab32 {

// Access rights for OpenExisting and OpenAlways.
inline constexpr std::uint32_t kAccessRead = 0x80000000u;
inline constexpr std::uint32_t kAccessWrite = 0x40000000u;

// Origins for Seek.
inline constexpr int kSeekBegin = 0;
inline constexpr int kSeekCurrent = 1;
inline constexpr int kSeekEnd = 2;

class CDataFile {
public:
    CDataFile() = default;
    CDataFile(const CDataFile &) = delete;
    CDataFile &operator=(const CDataFile &) = delete;

    // 1 when the file exists and was opened, else 0. An open file is closed first.
    virtual int OpenExisting(const char *name, std::uint32_t access);
    // The same, creating the file when it does not exist.
    virtual int OpenAlways(const char *name, std::uint32_t access);
    // 0, or -1 when no file is open or the position is refused. A negative
    // offset is accepted only from the end.
    virtual int Seek(std::int32_t offset, int origin);
    virtual std::int32_t Read(void *buffer, std::int32_t count);
    virtual std::int32_t Write(const void *buffer, std::int32_t count);
    virtual int Truncate(std::int32_t offset);
    virtual int Flush();
    virtual int Close();
    virtual ~CDataFile();

    bool IsOpen() const { return handle_ != nullptr; }

private:
    int Open(const char *name, std::uint32_t access, bool create);

    std::FILE *handle_ = nullptr;
};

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
