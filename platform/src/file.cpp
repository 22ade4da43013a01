// Files over POSIX descriptors, and the atomic save.
#include "platform/file.h"
#include "file_internal.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {

namespace fs = std::filesystem;

namespace {

FileStatus StatusOfErrno(int error) noexcept {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return FileStatus::NotFound;
    case EACCES:
    case EPERM:
    case EROFS:
        return FileStatus::AccessDenied;
    case EISDIR:
        return FileStatus::IsDirectory;
    case ENAMETOOLONG:
        return FileStatus::InvalidPath;
    default:
        return FileStatus::IoError;
    }
}

// Both InvalidName and NotDevicePath end up as InvalidPath here.
FileStatus StatusOfPath(PathStatus status) noexcept {
    switch (status) {
    case PathStatus::Ok:
        return FileStatus::Ok;
    case PathStatus::OutsideRoot:
        return FileStatus::OutsideRoot;
    default:
        return FileStatus::InvalidPath;
    }
}

// write may take less than it was given, so the loop goes on from where it stopped: if 4 of 10
// bytes go out, the next call gets the remaining 6. A call interrupted by a signal is repeated.
FileStatus WriteAll(int fd, const unsigned char *data, std::size_t count) noexcept {
    while (count > 0) {
        const ssize_t written = ::write(fd, data, count);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return StatusOfErrno(errno);
        }
        data += written;
        count -= static_cast<std::size_t>(written);
    }
    return FileStatus::Ok;
}

} // namespace

// Writes a temporary file and renames it over the target, so a reader opening the target finds the
// old contents or the complete new ones. The order is write, set mode, sync, close, rename; each
// step runs only if the earlier ones succeeded, except close, which always runs.
FileStatus SaveHostFileAtomically(const fs::path &target, std::span<const unsigned char> bytes) {
    // The temporary file lies in the target's own folder because rename works only within one file
    // system. A bare file name means the current folder.
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::string pattern = (folder / ("." + target.filename().string() + ".tmp.XXXXXX")).string();
    // mkstemp replaces the X's in place, so from here on pattern holds the real name of the
    // temporary file.
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
        return StatusOfErrno(errno);
    }
    // A replaced file keeps its permissions; a new one gets the usual 0666 less the umask.
    struct stat old {};
    mode_t mode = 0;
    if (::stat(target.c_str(), &old) == 0) {
        if (S_ISDIR(old.st_mode)) {
            ::close(fd);
            ::unlink(pattern.c_str());
            return FileStatus::IsDirectory;
        }
        // Keeps the permission, set-id and sticky bits and drops the file type bits.
        mode = old.st_mode & 07777;
    } else {
        // The umask can be read only by setting it, so it is put back at once. With a mask of 022
        // a new file gets 0644.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    FileStatus status = WriteAll(fd, bytes.data(), bytes.size());
    // mkstemp creates the file with mode 0600, so the wanted mode has to be set explicitly.
    if (status == FileStatus::Ok && ::fchmod(fd, mode) != 0) {
        status = StatusOfErrno(errno);
    }
    // The data must reach the disk before the rename; otherwise a crash could leave the target's
    // name on an incomplete file.
    if (status == FileStatus::Ok && ::fsync(fd) != 0) {
        status = StatusOfErrno(errno);
    }
    // An error from close counts only when nothing failed before it, so the first cause is the one
    // reported.
    if (::close(fd) != 0 && status == FileStatus::Ok) {
        status = StatusOfErrno(errno);
    }
    if (status == FileStatus::Ok && ::rename(pattern.c_str(), target.c_str()) != 0) {
        status = StatusOfErrno(errno);
    }
    // On failure the target is left as it was and the temporary file is removed.
    if (status != FileStatus::Ok) {
        ::unlink(pattern.c_str());
        return status;
    }
    // Make the rename itself durable.
    const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The new file is already in place, so a folder that cannot be opened or synced does not turn
    // the save into a failure.
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return FileStatus::Ok;
}

// The source is left with -1, which keeps its destructor from closing the descriptor now held
// here.
File::File(File &&other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

File &File::operator=(File &&other) noexcept {
    // Without this test a self-move would close the very descriptor it should keep.
    if (this != &other) {
        Close();
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

File::~File() {
    Close();
}

// Closes the file held so far before looking at the path, so after a failed open the object holds
// no file.
FileStatus File::Open(const MappedPath &mapped, int flags) {
    Close();
    if (!mapped.ok()) {
        return StatusOfPath(mapped.status);
    }
    int fd = -1;
    do {
        fd = ::open(mapped.hostPath.c_str(), flags | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        return StatusOfErrno(errno);
    }
    struct stat info {};
    // Opening a folder for reading succeeds on POSIX, so folders have to be turned away after the
    // open.
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        ::close(fd);
        return FileStatus::IsDirectory;
    }
    fd_ = fd;
    return FileStatus::Ok;
}

FileStatus File::OpenRead(std::string_view path) {
    return Open(ResolvePath(path), O_RDONLY);
}

FileStatus File::OpenRead(std::u16string_view path) {
    return Open(ResolvePath(path), O_RDONLY);
}

// An existing file is emptied as soon as it is opened, and the descriptor is for writing only.
FileStatus File::Create(std::string_view path) {
    return Open(ResolvePath(path), O_WRONLY | O_CREAT | O_TRUNC);
}

FileStatus File::Create(std::u16string_view path) {
    return Open(ResolvePath(path), O_WRONLY | O_CREAT | O_TRUNC);
}

// Returns the number of bytes read. Fewer than count with status Ok means the end of the file;
// after an error the bytes already read still count. status may be null.
std::size_t File::Read(void *buffer, std::size_t count, FileStatus *status) {
    auto set = [status](FileStatus value) {
        if (status != nullptr) {
            *status = value;
        }
    };
    if (fd_ < 0) {
        set(FileStatus::NotOpen);
        return 0;
    }
    auto *out = static_cast<unsigned char *>(buffer);
    std::size_t total = 0;
    while (total < count) {
        const ssize_t got = ::read(fd_, out + total, count - total);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            set(StatusOfErrno(errno));
            return total;
        }
        if (got == 0) {
            break;
        }
        total += static_cast<std::size_t>(got);
    }
    set(FileStatus::Ok);
    return total;
}

FileStatus File::Write(const void *data, std::size_t count) {
    if (fd_ < 0) {
        return FileStatus::NotOpen;
    }
    return WriteAll(fd_, static_cast<const unsigned char *>(data), count);
}

// Turns each origin into an absolute position first. Moving past the end is allowed, moving before
// the start is not.
FileStatus File::Seek(std::int64_t offset, SeekOrigin origin) {
    if (fd_ < 0) {
        return FileStatus::NotOpen;
    }
    std::int64_t base = 0;
    if (origin == SeekOrigin::Current) {
        base = Tell();
    } else if (origin == SeekOrigin::End) {
        base = Size();
    }
    // Tell and Size give -1 on failure, for instance Tell on a pipe.
    if (base < 0) {
        return FileStatus::IoError;
    }
    // With base 10, an offset of -10 goes to the start and -11 is refused.
    if (offset < -base) {
        return FileStatus::InvalidSeek;
    }
    if (::lseek(fd_, static_cast<off_t>(base + offset), SEEK_SET) < 0) {
        return errno == EINVAL ? FileStatus::InvalidSeek : StatusOfErrno(errno);
    }
    return FileStatus::Ok;
}

std::int64_t File::Tell() const noexcept {
    if (fd_ < 0) {
        return -1;
    }
    return ::lseek(fd_, 0, SEEK_CUR);
}

std::int64_t File::Size() const noexcept {
    if (fd_ < 0) {
        return -1;
    }
    struct stat info {};
    if (::fstat(fd_, &info) != 0) {
        return -1;
    }
    return info.st_size;
}

FileStatus File::Close() noexcept {
    if (fd_ < 0) {
        return FileStatus::Ok;
    }
    // fd_ is cleared before the close, so a failed close is not tried again on a number the system
    // may have given to another file.
    const int fd = std::exchange(fd_, -1);
    return ::close(fd) == 0 ? FileStatus::Ok : StatusOfErrno(errno);
}

// A file of exactly maxBytes is accepted; a larger one gives IoError and leaves bytes empty.
FileStatus ReadWholeFile(std::string_view path, std::vector<unsigned char> &bytes,
                         std::size_t maxBytes) {
    bytes.clear();
    File file;
    if (const FileStatus status = file.OpenRead(path); status != FileStatus::Ok) {
        return status;
    }
    const std::int64_t size = file.Size();
    if (size < 0 || static_cast<std::uint64_t>(size) > maxBytes) {
        return FileStatus::IoError;
    }
    bytes.resize(static_cast<std::size_t>(size));
    FileStatus status = FileStatus::Ok;
    // Reads no further than the size taken above, so data appended meanwhile is left out. After a
    // read error bytes keeps what arrived before it.
    const std::size_t got = file.Read(bytes.data(), bytes.size(), &status);
    bytes.resize(got); // a file that shrank meanwhile gives what it still has
    return status;
}

FileStatus SaveFileAtomically(std::string_view path, std::span<const unsigned char> bytes) {
    const MappedPath mapped = ResolvePath(path);
    if (!mapped.ok()) {
        return StatusOfPath(mapped.status);
    }
    return SaveHostFileAtomically(mapped.hostPath, bytes);
}

// Views the same characters as unsigned bytes, without copying them.
FileStatus SaveFileAtomically(std::string_view path, std::string_view bytes) {
    return SaveFileAtomically(
        path, std::span<const unsigned char>(reinterpret_cast<const unsigned char *>(bytes.data()),
                                             bytes.size()));
}

} // namespace platform
