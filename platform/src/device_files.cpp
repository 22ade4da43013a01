// Folder and file operations of the device's file system over the host's.
#include "platform/device_files.h"

#include "platform/device_root.h"
#include "platform/last_error.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;

namespace {

// Several errno values share one device error, and those not listed become ERROR_WRITE_FAULT.
LONG ErrorOfErrno(int error) noexcept {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return ERROR_PATH_NOT_FOUND;
    case EEXIST:
        return ERROR_ALREADY_EXISTS;
    case ENOTEMPTY:
        return ERROR_DIR_NOT_EMPTY;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EBUSY:
        return ERROR_ACCESS_DENIED;
    default:
        return ERROR_WRITE_FAULT;
    }
}

BOOL Fail(LONG error) noexcept {
    SetLastError(static_cast<DWORD>(error));
    return FALSE;
}

// Clears the last error, so that a code from an earlier call is not taken for this one's.
BOOL Succeed() noexcept {
    SetLastError(ERROR_SUCCESS);
    return TRUE;
}

// The host path of a device or host path; false with the last error set when it is refused.
bool Map(std::u16string_view path, fs::path &host) {
    const MappedPath mapped = ResolvePath(path);
    if (!mapped.ok()) {
        SetLastError(static_cast<DWORD>(
            mapped.status == PathStatus::OutsideRoot ? ERROR_ACCESS_DENIED : ERROR_INVALID_NAME));
        return false;
    }
    host = mapped.hostPath;
    return true;
}

std::u16string NameOf(const fs::path &path) {
    std::u16string name;
    // A host name that is not valid UTF-8 is widened byte by byte, so its entry still appears in a
    // listing: byte 0xE9 becomes U+00E9.
    if (!Utf8ToUtf16(path.filename().string(), name)) {
        name.clear();
        for (const unsigned char c : path.filename().string()) {
            name.push_back(c);
        }
    }
    return name;
}

} // namespace

// Gives the entries sorted by name; after a failure the list is empty.
BOOL ListFolder(std::u16string_view folder, std::vector<DeviceFileEntry> &entries) {
    entries.clear();
    fs::path host;
    if (!Map(folder, host)) {
        return FALSE;
    }
    std::error_code error;
    if (!fs::is_directory(host, error)) {
        return Fail(ERROR_PATH_NOT_FOUND);
    }
    // The error_code overloads keep the iteration from throwing; a failed step ends the loop and
    // is picked up after it.
    for (fs::directory_iterator it(host, error), end; !error && it != end; it.increment(error)) {
        DeviceFileEntry entry;
        entry.name = NameOf(it->path());
        std::error_code kindError;
        // Links are not followed, so a link to a folder is listed with the archive attribute and
        // without a size being read.
        const fs::file_status status = it->symlink_status(kindError);
        if (fs::is_directory(status)) {
            entry.attributes = FILE_ATTRIBUTE_DIRECTORY;
        } else {
            entry.attributes = FILE_ATTRIBUTE_ARCHIVE;
            if (fs::is_regular_file(status)) {
                entry.size = it->file_size(kindError);
            }
        }
        entries.push_back(std::move(entry));
    }
    // A listing cut short by an error is dropped rather than returned in part.
    if (error) {
        entries.clear();
        return Fail(ERROR_PATH_NOT_FOUND);
    }
    // The host gives entries in no set order. The comparison is by UTF-16 unit, so "B" comes
    // before "a".
    std::sort(entries.begin(), entries.end(),
              [](const DeviceFileEntry &a, const DeviceFileEntry &b) { return a.name < b.name; });
    return Succeed();
}

DWORD GetFileAttributes(std::u16string_view path) {
    fs::path host;
    if (!Map(path, host)) {
        return INVALID_FILE_ATTRIBUTES;
    }
    struct stat info {};
    // Looks at a link itself, so one whose target is gone still has attributes.
    if (::lstat(host.c_str(), &info) != 0) {
        SetLastError(static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
        return INVALID_FILE_ATTRIBUTES;
    }
    SetLastError(ERROR_SUCCESS);
    return S_ISDIR(info.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_ARCHIVE;
}

BOOL CreateDirectory(std::u16string_view path) {
    fs::path host;
    if (!Map(path, host)) {
        return FALSE;
    }
    // Makes one level only: a missing parent gives ERROR_PATH_NOT_FOUND, an existing name
    // ERROR_ALREADY_EXISTS.
    if (::mkdir(host.c_str(), 0777) != 0) {
        return Fail(ErrorOfErrno(errno));
    }
    return Succeed();
}

BOOL DeleteFile(std::u16string_view path) {
    fs::path host;
    if (!Map(path, host)) {
        return FALSE;
    }
    struct stat info {};
    if (::lstat(host.c_str(), &info) != 0) {
        return Fail(ERROR_FILE_NOT_FOUND);
    }
    // Folders are refused before unlink, whose own answer for them differs between hosts.
    if (S_ISDIR(info.st_mode)) {
        return Fail(ERROR_ACCESS_DENIED);
    }
    if (::unlink(host.c_str()) != 0) {
        return Fail(ErrorOfErrno(errno));
    }
    return Succeed();
}

BOOL RemoveDirectory(std::u16string_view path) {
    fs::path host;
    if (!Map(path, host)) {
        return FALSE;
    }
    // The device root itself must stay. It is compared both as configured and with links resolved,
    // since a mapped path may have either form.
    if (host == DeviceRoot() || host == fs::weakly_canonical(DeviceRoot())) {
        return Fail(ERROR_ACCESS_DENIED);
    }
    if (::rmdir(host.c_str()) != 0) {
        const int error = errno;
        // POSIX lets rmdir report a folder with contents as EEXIST or ENOTEMPTY; ErrorOfErrno
        // alone would turn the first into ERROR_ALREADY_EXISTS.
        return Fail(error == EEXIST ? ERROR_DIR_NOT_EMPTY : ErrorOfErrno(error));
    }
    return Succeed();
}

BOOL MoveFileReplacing(std::u16string_view from, std::u16string_view to) {
    fs::path hostFrom;
    fs::path hostTo;
    if (!Map(from, hostFrom) || !Map(to, hostTo)) {
        return FALSE;
    }
    // rename replaces an existing target file in one step. It cannot cross file systems; that
    // failure comes out as ERROR_WRITE_FAULT.
    if (std::rename(hostFrom.c_str(), hostTo.c_str()) != 0) {
        return Fail(errno == ENOENT ? ERROR_FILE_NOT_FOUND : ErrorOfErrno(errno));
    }
    return Succeed();
}

} // namespace platform
