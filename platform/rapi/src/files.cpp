// Files, folders and shortcuts of the device, through the link.
#include "rapi_internal.h"

#include "platform/device_files.h"
#include "platform/device_root.h"
#include "platform/file.h"
#include "platform/last_error.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::rapi {

namespace fs = std::filesystem;

namespace {

// Kept per thread, so a failure on one thread does not overwrite what another is about to read
// with CeGetLastError.
thread_local DWORD t_lastError = 0;

// What stands behind a file handle. Temporary, target, failed and head matter for writing only; a
// reader uses just the descriptor.
struct OpenFile {
    int fd = -1;
    bool writing = false;
    fs::path temporary; // the file being written
    fs::path target;    // where it goes when closed
    // Set once a write has gone wrong; CeCloseHandle then discards the temporary file instead of
    // renaming it.
    bool failed = false;
    // The first four bytes written, kept so that closing can recognize an executable image without
    // reading the file again.
    unsigned char head[4] = {};
    std::size_t headLength = 0;
};

// Handles are numbers from next, not pointers. Counting starts at 1, so no handle is null, and a
// number is not handed out again after closing, so a stale handle is not found instead of reaching
// another file.
struct FileTable {
    std::mutex mutex;
    std::map<std::uintptr_t, std::unique_ptr<OpenFile>> files;
    std::uintptr_t next = 1;
};

FileTable &Files() {
    static FileTable table;
    return table;
}

// A device path below the connected root, as a host path; false with the error set.
bool MapOnDevice(const char16_t *path, fs::path &host) {
    fs::path root;
    if (!ConnectedRoot(root)) {
        return false;
    }
    // The connection is checked before the path, so a bad path on a link that is down reports the
    // missing connection.
    if (path == nullptr || !IsDevicePath(std::u16string_view(path))) {
        SetRapiError(static_cast<DWORD>(ERROR_INVALID_NAME));
        return false;
    }
    const MappedPath mapped = MapDevicePath(std::u16string_view(path));
    if (!mapped.ok()) {
        SetRapiError(static_cast<DWORD>(
            mapped.status == PathStatus::OutsideRoot ? ERROR_ACCESS_DENIED : ERROR_INVALID_NAME));
        return false;
    }
    host = mapped.hostPath;
    return true;
}

// Runs one of the platform's device-file calls and keeps its error as the link's.
BOOL Forward(const char16_t *path, BOOL (*call)(std::u16string_view)) {
    // The host path is not used further: mapping serves to check the link and the path, and the
    // call gets the device path again.
    fs::path host;
    if (!MapOnDevice(path, host)) {
        return FALSE;
    }
    const BOOL result = call(std::u16string_view(path));
    // Success stores 0, so an older failure does not linger in CeGetLastError.
    SetRapiError(result ? 0 : GetLastError());
    return result;
}

// Process id and counter keep names apart between and within running processes; the random part
// helps against a leftover file from an earlier process with the same id.
std::string TemporarySuffix() {
    static std::atomic<unsigned> counter{0};
    std::random_device random;
    return ".tvnew-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
           std::to_string(random() & 0xFFFFu);
}

// The caller must hold the table's mutex, and for as long as it uses the result: CeCloseHandle
// takes the entry out under that lock and then destroys it.
OpenFile *Find(HANDLE handle) {
    FileTable &table = Files();
    const auto it = table.files.find(reinterpret_cast<std::uintptr_t>(handle));
    return it == table.files.end() ? nullptr : it->second.get();
}

} // namespace

void SetRapiError(DWORD error) noexcept {
    t_lastError = error;
}

DWORD CeGetLastError() {
    return t_lastError;
}

BOOL CeCreateDirectory(const char16_t *path, void * /*security*/) {
    return Forward(path, &platform::CreateDirectory);
}

BOOL CeRemoveDirectory(const char16_t *path) {
    return Forward(path, &platform::RemoveDirectory);
}

BOOL CeDeleteFile(const char16_t *path) {
    return Forward(path, &platform::DeleteFile);
}

DWORD CeGetFileAttributes(const char16_t *path) {
    fs::path host;
    if (!MapOnDevice(path, host)) {
        return INVALID_FILE_ATTRIBUTES;
    }
    const DWORD attributes = platform::GetFileAttributes(std::u16string_view(path));
    SetRapiError(attributes == INVALID_FILE_ATTRIBUTES ? GetLastError() : 0);
    return attributes;
}

HANDLE CeCreateFile(const char16_t *path, DWORD access, DWORD /*share*/, void * /*security*/,
                    DWORD creation, DWORD /*flags*/, HANDLE /*templateFile*/) {
    fs::path host;
    if (!MapOnDevice(path, host)) {
        return INVALID_HANDLE_VALUE;
    }
    auto file = std::make_unique<OpenFile>();
    // Write access decides alone: a handle opened with both rights is a writing one, and
    // CeReadFile refuses it.
    if ((access & GENERIC_WRITE) != 0) {
        if (creation != CREATE_ALWAYS) {
            SetRapiError(static_cast<DWORD>(ERROR_INVALID_PARAMETER));
            return INVALID_HANDLE_VALUE;
        }
        // A folder in the target's place is refused now; otherwise the rename would fail only at
        // closing, after all the data had been written.
        struct stat info {};
        if (::stat(host.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
            SetRapiError(static_cast<DWORD>(ERROR_ACCESS_DENIED));
            return INVALID_HANDLE_VALUE;
        }
        file->writing = true;
        file->target = host;
        file->temporary = host;
        file->temporary += TemporarySuffix();
        // The temporary file lies beside its target, hence normally on the same file system, which
        // rename needs. O_EXCL makes the open fail rather than reuse an existing file.
        file->fd = ::open(file->temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    } else {
        if (creation != OPEN_EXISTING) {
            SetRapiError(static_cast<DWORD>(ERROR_INVALID_PARAMETER));
            return INVALID_HANDLE_VALUE;
        }
        file->fd = ::open(host.c_str(), O_RDONLY | O_CLOEXEC);
    }
    if (file->fd < 0) {
        // A missing folder and, when reading, a missing file both come out as
        // ERROR_PATH_NOT_FOUND.
        SetRapiError(static_cast<DWORD>(errno == ENOENT || errno == ENOTDIR ? ERROR_PATH_NOT_FOUND
                                                                            : ERROR_ACCESS_DENIED));
        return INVALID_HANDLE_VALUE;
    }
    FileTable &table = Files();
    std::lock_guard lock(table.mutex);
    const std::uintptr_t id = table.next++;
    table.files.emplace(id, std::move(file));
    SetRapiError(0);
    return reinterpret_cast<HANDLE>(id);
}

// Writes all of count or fails; after a failure, written tells how many bytes got through. The
// table stays locked meanwhile, so the file cannot be closed under the write.
BOOL CeWriteFile(HANDLE handle, const void *data, DWORD count, DWORD *written,
                 void * /*overlapped*/) {
    FileTable &table = Files();
    std::lock_guard lock(table.mutex);
    OpenFile *file = Find(handle);
    if (written != nullptr) {
        *written = 0;
    }
    if (file == nullptr || !file->writing || (data == nullptr && count > 0)) {
        SetRapiError(static_cast<DWORD>(ERROR_INVALID_HANDLE));
        return FALSE;
    }
    const auto *bytes = static_cast<const unsigned char *>(data);
    // The head may fill over several calls: writes of 2 and 5 bytes contribute 2 and 2.
    for (DWORD i = 0; i < count && file->headLength < sizeof file->head; ++i) {
        file->head[file->headLength++] = bytes[i];
    }
    DWORD done = 0;
    // The system may take less than it was offered: of 10 bytes perhaps 6, and the next round then
    // offers the other 4. An interrupted call is repeated.
    while (done < count) {
        const ssize_t n = ::write(file->fd, bytes + done, count - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            file->failed = true;
            SetRapiError(static_cast<DWORD>(ERROR_WRITE_FAULT));
            if (written != nullptr) {
                *written = done;
            }
            return FALSE;
        }
        done += static_cast<DWORD>(n);
    }
    if (written != nullptr) {
        *written = done;
    }
    SetRapiError(0);
    return TRUE;
}

// Makes one successful read, which may bring fewer bytes than asked for. TRUE with a read count of
// 0 means the end of the file, when count was not 0.
BOOL CeReadFile(HANDLE handle, void *buffer, DWORD count, DWORD *read, void * /*overlapped*/) {
    FileTable &table = Files();
    std::lock_guard lock(table.mutex);
    OpenFile *file = Find(handle);
    if (read != nullptr) {
        *read = 0;
    }
    if (file == nullptr || file->writing || (buffer == nullptr && count > 0)) {
        SetRapiError(static_cast<DWORD>(ERROR_INVALID_HANDLE));
        return FALSE;
    }
    ssize_t n = 0;
    do {
        n = ::read(file->fd, buffer, count);
    } while (n < 0 && errno == EINTR);
    if (n < 0) {
        SetRapiError(static_cast<DWORD>(ERROR_READ_FAULT));
        return FALSE;
    }
    if (read != nullptr) {
        *read = static_cast<DWORD>(n);
    }
    SetRapiError(0);
    return TRUE;
}

BOOL CeCloseHandle(HANDLE handle) {
    std::unique_ptr<OpenFile> file;
    {
        FileTable &table = Files();
        std::lock_guard lock(table.mutex);
        const auto it = table.files.find(reinterpret_cast<std::uintptr_t>(handle));
        if (it == table.files.end()) {
            SetRapiError(static_cast<DWORD>(ERROR_INVALID_HANDLE));
            return FALSE;
        }
        // Taking the entry out under the lock makes the handle invalid at once, so a second close
        // fails, and the slow sync and rename below run without blocking other files.
        file = std::move(it->second);
        table.files.erase(it);
    }
    if (!file->writing) {
        ::close(file->fd);
        SetRapiError(0);
        return TRUE;
    }
    // Programs and libraries stay runnable once on the device: a file that starts as an
    // executable image gets the execute permission.
    const bool image = file->headLength == 4 && file->head[0] == 0x7F && file->head[1] == 'E' &&
                       file->head[2] == 'L' && file->head[3] == 'F';
    // The mask can be read only by setting it, so it is put back straight away. With a mask of 022
    // an image ends up as 0755 and other files as 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    bool ok = !file->failed && ::fchmod(file->fd, (image ? 0777 : 0666) & ~mask) == 0;
    // The call stands before "&& ok" here and in the next line, so that the file is synced and
    // closed even after an earlier failure. Syncing comes before the rename, so that the new name
    // does not appear ahead of the contents.
    ok = ::fsync(file->fd) == 0 && ok;
    ok = ::close(file->fd) == 0 && ok;
    // The rename replaces the old target in one step; a program that has the old file open keeps
    // reading that one.
    if (ok && ::rename(file->temporary.c_str(), file->target.c_str()) == 0) {
        SetRapiError(0);
        return TRUE;
    }
    ::unlink(file->temporary.c_str());
    SetRapiError(static_cast<DWORD>(ERROR_WRITE_FAULT));
    return FALSE;
}

// Built from the link's own open, read, write and close, so the target changes only when the
// closing rename succeeds.
BOOL CeCopyFile(const char16_t *existing, const char16_t *target, BOOL failIfExists) {
    if (failIfExists && target != nullptr &&
        CeGetFileAttributes(target) != INVALID_FILE_ATTRIBUTES) {
        SetRapiError(static_cast<DWORD>(ERROR_ALREADY_EXISTS));
        return FALSE;
    }
    HANDLE from = CeCreateFile(existing, GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (from == INVALID_HANDLE_VALUE) {
        return FALSE;
    }
    HANDLE to = CeCreateFile(target, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
    if (to == INVALID_HANDLE_VALUE) {
        // Closing the source stores 0 as the error, so the reason for the failure is saved and put
        // back.
        const DWORD error = CeGetLastError();
        CeCloseHandle(from);
        SetRapiError(error);
        return FALSE;
    }
    std::vector<unsigned char> buffer(64 * 1024);
    bool ok = true;
    for (;;) {
        DWORD read = 0;
        if (!CeReadFile(from, buffer.data(), static_cast<DWORD>(buffer.size()), &read, nullptr)) {
            ok = false;
            break;
        }
        // An empty read is the end of the source; an empty source therefore gives an empty target.
        if (read == 0) {
            break;
        }
        DWORD written = 0;
        if (!CeWriteFile(to, buffer.data(), read, &written, nullptr) || written != read) {
            ok = false;
            break;
        }
    }
    CeCloseHandle(from);
    if (!ok) {
        // Closing a failed write discards the temporary file and keeps any old target.
        FileTable &table = Files();
        std::lock_guard lock(table.mutex);
        // A failed read leaves the target's handle in good order, so it is marked here; otherwise
        // closing would put a partial copy in place. The lock must end with this block, because
        // CeCloseHandle takes the same mutex.
        if (OpenFile *file = Find(to)) {
            file->failed = true;
        }
    }
    const BOOL closed = CeCloseHandle(to);
    return ok && closed;
}

// Both paths are mapped only to check them and the link; the move itself works on the device
// paths.
BOOL CeMoveFile(const char16_t *existing, const char16_t *target) {
    fs::path from;
    fs::path to;
    if (!MapOnDevice(existing, from) || !MapOnDevice(target, to)) {
        return FALSE;
    }
    const BOOL result =
        platform::MoveFileReplacing(std::u16string_view(existing), std::u16string_view(target));
    SetRapiError(result ? 0 : GetLastError());
    return result;
}

BOOL CeSHCreateShortcut(const char16_t *shortcut, const char16_t *target) {
    if (target == nullptr) {
        SetRapiError(static_cast<DWORD>(ERROR_INVALID_PARAMETER));
        return FALSE;
    }
    std::string text;
    if (!Utf16ToUtf8(std::u16string_view(target), text)) {
        SetRapiError(static_cast<DWORD>(ERROR_INVALID_PARAMETER));
        return FALSE;
    }
    const std::u16string_view targetView(target);
    // The length counts UTF-16 units of the target, not the UTF-8 bytes that follow: a target of
    // one "é" is stored with 1 and takes two bytes.
    text = std::to_string(targetView.size()) + "#" + text;
    HANDLE file = CeCreateFile(shortcut, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return FALSE;
    }
    DWORD written = 0;
    const BOOL wrote =
        CeWriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    // Closing stores an error of its own, so the one from the write is kept for the caller.
    const DWORD error = CeGetLastError();
    const BOOL closed = CeCloseHandle(file);
    if (!wrote) {
        SetRapiError(error);
    }
    return wrote && closed;
}

// Resolves the path without asking for the connection and leaves the link's error alone. Target is
// emptied first, so after any failure it is empty.
bool ReadShortcutTarget(std::u16string_view shortcut, std::u16string &target) {
    target.clear();
    const MappedPath mapped = ResolvePath(shortcut);
    if (!mapped.ok()) {
        return false;
    }
    std::vector<unsigned char> bytes;
    constexpr std::size_t kMaxShortcutBytes = 4096;
    if (ReadWholeFile(mapped.hostPath.string(), bytes, kMaxShortcutBytes) != FileStatus::Ok) {
        return false;
    }
    const std::string text(bytes.begin(), bytes.end());
    // The first # ends the length, so further ones belong to the target. At least one digit must
    // come before it.
    const std::size_t hash = text.find('#');
    if (hash == std::string::npos || hash == 0) {
        return false;
    }
    // The digits only serve to recognize a shortcut; the number is not compared with the length of
    // the text.
    for (std::size_t i = 0; i < hash; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
    }
    std::u16string decoded;
    if (!Utf8ToUtf16(std::string_view(text).substr(hash + 1), decoded)) {
        return false;
    }
    // Line ends after the target, as a text editor may add them, are not part of it.
    while (!decoded.empty() && (decoded.back() == u'\n' || decoded.back() == u'\r')) {
        decoded.pop_back();
    }
    target = std::move(decoded);
    return true;
}

} // namespace platform::rapi
