// The one class through which the libraries touch files.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace tvcommon {

// Access rights of OpenExisting and OpenAlways, as the system's open call takes them.
inline constexpr std::uint32_t kAccessRead = 0x80000000u;
inline constexpr std::uint32_t kAccessWrite = 0x40000000u;

// Origins of Seek.
inline constexpr int kSeekBegin = 0;
inline constexpr int kSeekCurrent = 1;
inline constexpr int kSeekEnd = 2;

// One open file, or none. Operations without an open file do nothing and report 0 (Read,
// Write, Flush, Close) or -1 (Seek, Truncate). A name that starts with a backslash is a
// device path and maps into the device root; any other name is the host's own path. How the
// 8-bit name becomes that path is HostPathOf, which a library with its own file-name code
// page overrides.
class CDataFile {
public:
    CDataFile() = default;
    CDataFile(const CDataFile &) = delete;
    CDataFile &operator=(const CDataFile &) = delete;
    virtual ~CDataFile();

    // 1 when the file exists and was opened, else 0. A file already open on the object is
    // closed first.
    virtual int OpenExisting(const char *name, std::uint32_t access);
    // The same, creating the file when it does not exist.
    virtual int OpenAlways(const char *name, std::uint32_t access);
    // 0, or -1 when no file is open or the position is refused. A negative offset is
    // accepted only from the end, and counts back from the file's size.
    virtual int Seek(std::int32_t offset, int origin);
    // Bytes read (up to count).
    virtual std::int32_t Read(void *buffer, std::int32_t count);
    // Bytes written.
    virtual std::int32_t Write(const void *buffer, std::int32_t count);
    // Ends the file at offset: 1 done, 0 refused, -1 no file or a bad position.
    virtual int Truncate(std::int32_t offset);
    // 1 when the buffered data reached the file, 0 otherwise or without a file.
    virtual int Flush();
    // 1 when an open file was closed cleanly, 0 otherwise.
    virtual int Close();

    bool IsOpen() const { return handle_ != nullptr; }

protected:
    // The host path that an 8-bit file name opens; false refuses the name. The name is not
    // empty. The base takes the bytes as they are.
    virtual bool HostPathOf(const char *name, std::string &hostPath) const;
    // The position in the open file, -1 without one.
    std::int32_t Position() const;

private:
    int Open(const char *name, std::uint32_t access, bool create);

    std::FILE *handle_ = nullptr;
};

} // namespace tvcommon
