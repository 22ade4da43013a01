// The stores: one per device root, read from and saved to its file.
#include "file_internal.h"
#include "platform/device_root.h"
#include "registry_internal.h"

#include <cerrno>
#include <fcntl.h>
#include <map>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace platform::registry {

namespace fs = std::filesystem;

namespace {

// Both files lie directly in the device root. The lock has a file of its own because a save
// replaces registry.txt by rename: a lock held on the replaced file would not stop a process that
// opens the new one.
constexpr const char *kStoreFileName = "registry.txt";
constexpr const char *kLockFileName = "registry.lock";

// Device and inode tell a file renamed into place from the one before it. The change time also
// catches an edit that kept the size and had its modification time set back.
FileStamp StampOf(const struct stat &info) {
    FileStamp stamp;
    stamp.exists = true;
    stamp.device = info.st_dev;
    stamp.inode = info.st_ino;
    stamp.size = info.st_size;
    // Seconds and nanoseconds become one number, so 5 s and 7 ns give 5000000007. The cast widens
    // before the multiplication.
    stamp.mtimeNs =
        static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    stamp.ctimeNs =
        static_cast<std::int64_t>(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec;
    return stamp;
}

FileStamp StampOfPath(const fs::path &file) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) {
        return FileStamp{};
    }
    return StampOf(info);
}

// Only a view: text must outlive the span.
std::span<const unsigned char> BytesOf(std::string_view text) {
    return {reinterpret_cast<const unsigned char *>(text.data()), text.size()};
}

} // namespace

// root_ is declared before file_ and so is set first; the path must be built from the member,
// since the parameter has been moved from.
Store::Store(fs::path root) : root_(std::move(root)), file_(RegistryFilePath(root_)) {
    ParseStore({}, tree_, diagnostics_);
}

// A descriptor is also held when Acquire opened the file but could not lock it, so closing depends
// on fd_ alone.
Store::FileLock::~FileLock() {
    if (fd_ >= 0) {
        ::flock(fd_, LOCK_UN);
        ::close(fd_);
    }
}

// A failure to create the folder is not reported here; it shows when the lock file cannot be
// opened. Waits as long as another holder keeps the lock.
bool Store::FileLock::Acquire(const fs::path &root) {
    std::error_code ec;
    fs::create_directories(root, ec);
    const fs::path lockFile = root / kLockFileName;
    // O_CLOEXEC keeps a started program from inheriting the descriptor, and with it the lock.
    fd_ = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd_ < 0) {
        return false;
    }
    // A signal can interrupt the wait, which is then taken up again; other errors give up.
    while (::flock(fd_, LOCK_EX) != 0) {
        if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

// Called with mutex_ held. Read calls it without the file lock, Change with it.
void Store::Refresh() {
    const FileStamp now = StampOfPath(file_);
    // The stamp of a missing file equals the default one, so loaded_ is needed to make the first
    // call read at all.
    if (loaded_ && now == stamp_) {
        return;
    }
    loaded_ = true;
    unreadable_ = false;
    diagnostics_.clear();
    // A missing file is an empty registry, not an error: unreadable_ stays false, and the first
    // change creates the file.
    if (!now.exists) {
        stamp_ = now;
        ParseStore({}, tree_, diagnostics_);
        return;
    }
    // Writers rename a whole new file into place, so whatever is opened is complete; the
    // stamp is taken from the very file read.
    const int fd = ::open(file_.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    std::string text;
    bool ok = fd >= 0 && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (ok) {
        char buffer[65536];
        while (true) {
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got < 0) {
                ok = false;
            }
            if (got <= 0) {
                break;
            }
            text.append(buffer, static_cast<std::size_t>(got));
        }
    }
    if (fd >= 0) {
        ::close(fd);
    }
    if (!ok) {
        // Never overwrite what could not be read: changes are refused until it can be.
        stamp_ = FileStamp{};
        // Makes the next call try again even if the file's stamp has not changed.
        loaded_ = false;
        unreadable_ = true;
        ParseStore({}, tree_, diagnostics_);
        diagnostics_.push_back(RegistryDiagnostic{0, {}, "the registry file cannot be read"});
        return;
    }
    stamp_ = StampOf(info);
    ParseStore(text, tree_, diagnostics_);
    if (!diagnostics_.empty()) {
        // The damaged text is kept aside before anything rewrites the file, and the user
        // hears of it once for each damage.
        bool madeNew = false;
        const fs::path copy = KeepDamagedCopy(root_, text, tree_, madeNew);
        // A copy that already existed means this damage was told before. Without a copy there is
        // nothing to recognise the damage by, so toldWithoutCopy_ limits that notice to one for
        // the life of the store.
        if (madeNew || (copy.empty() && !toldWithoutCopy_)) {
            toldWithoutCopy_ = toldWithoutCopy_ || copy.empty();
            QueueNotice(DamageNotice(file_, diagnostics_, copy));
        }
    }
}

// Called by Change under both locks. The tree is replaced only after the file is written, so a
// failed save leaves memory and file in agreement.
LONG Store::Save(Tree &&tree) {
    const std::string text = FormatStore(tree);
    if (SaveHostFileAtomically(file_, BytesOf(text)) != FileStatus::Ok) {
        return ERROR_CANTWRITE;
    }
    tree_ = std::move(tree);
    // Takes over the stamp of the file just written, so that the next Refresh does not read it
    // back.
    stamp_ = StampOfPath(file_);
    return ERROR_SUCCESS;
}

std::vector<RegistryDiagnostic> Store::Diagnostics() {
    std::lock_guard lock(mutex_);
    Refresh();
    return diagnostics_;
}

std::shared_ptr<Store> StoreFor(const fs::path &root) {
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<Store>> stores;
    std::error_code ec;
    // Different spellings of one folder, through links or dots, must reach the same Store, or each
    // would hold its own tree and mutex.
    fs::path key = fs::weakly_canonical(root, ec);
    if (ec) {
        key = root.lexically_normal();
    }
    std::lock_guard lock(mutex);
    auto &store = stores[key.string()];
    if (!store) {
        store = std::make_shared<Store>(key);
    }
    return store;
}

} // namespace platform::registry

namespace platform {

std::filesystem::path RegistryFilePath(const std::filesystem::path &deviceRoot) {
    return deviceRoot / registry::kStoreFileName;
}

std::vector<RegistryDiagnostic> RegistryDiagnostics(const std::filesystem::path &deviceRoot) {
    return registry::StoreFor(deviceRoot)->Diagnostics();
}

std::vector<RegistryDiagnostic> RegistryDiagnostics() {
    return RegistryDiagnostics(DeviceRoot());
}

} // namespace platform
