// The file object through which the Russian pair reads its data files.
#pragma once

#include <cstdint>
#include <cstdio>

namespace ersupport {

// Access rights of OpenExisting and OpenAlways, as the system's open call takes them.
inline constexpr std::uint32_t kAccessRead = 0x80000000u;
inline constexpr std::uint32_t kAccessWrite = 0x40000000u;

// Origins of Seek.
inline constexpr int kSeekFromStart = 0;
inline constexpr int kSeekFromCurrent = 1;
inline constexpr int kSeekFromEnd = 2;

// UTF-16 buffer of a widened file name: at most 259 characters and a terminator.
inline constexpr int kFileNameBufferLength = 260;

// One open file, or none. The 8-bit file name is widened from code page 1251
// (bytes 0xC0 to 0xFF become U+0410 to U+044F) before it is opened; a name of
// more than 259 characters is refused. Operations without an open file do
// nothing and report 0 (Read, Write, Flush) or -1 (Seek, Truncate).
class CDataFile {
public:
    CDataFile() = default;
    CDataFile(const CDataFile &) = delete;
    CDataFile &operator=(const CDataFile &) = delete;

    // Open a file that exists; a file already open on the object is closed
    // first. 1 when a file was opened, else 0.
    virtual int OpenExisting(const char *name, std::uint32_t access);
    // The same, creating the file when it does not exist.
    virtual int OpenAlways(const char *name, std::uint32_t access);
    // 0, or -1 when no file is open, for a negative offset from the start or
    // the current position, or when the position is refused. A negative offset
    // from the end counts back from the file's size.
    virtual int Seek(std::int32_t offset, int origin);
    // Bytes read (up to n).
    virtual std::int32_t Read(void *buffer, std::int32_t n);
    // Bytes written.
    virtual std::int32_t Write(const void *buffer, std::int32_t n);
    // Ends the file at offset: 1 done, 0 refused, -1 no file or a bad position.
    virtual int Truncate(std::int32_t offset);
    // 1 when the buffered data reached the file, 0 otherwise or without a file.
    virtual int Flush();
    virtual void Close();
    virtual ~CDataFile();

    bool IsOpen() const { return handle != nullptr; }

private:
    int Open(const char *name, std::uint32_t access, bool create);

    std::FILE *handle = nullptr;
};

} // namespace ersupport
