// The registry's tree, its text form and its stores, shared by the registry's sources.
#pragma once

#include "platform/registry.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace platform::registry {

struct Value {
    std::u16string name; // empty: the unnamed value
    DWORD type = REG_NONE;
    std::vector<BYTE> data;
};

// A line of the file that could not be read, kept as it was so that a person can repair it.
struct KeptLine {
    std::size_t afterValues = 0; // written after this many of its key's values
    std::string text;
};

struct Key {
    std::u16string name;
    std::vector<Value> values; // in creation order
    std::vector<Key> subkeys;  // in creation order
    // Unreadable lines inside the key's section, at their place among its values.
    std::vector<KeptLine> keptLines;
    // The lines that followed the key's section from a damaged section header on: written
    // after all of its values, so that no value written later falls under that header.
    std::vector<std::string> trailingLines;

    Key *FindSubkey(std::u16string_view subkeyName) noexcept;
    const Key *FindSubkey(std::u16string_view subkeyName) const noexcept;
    Value *FindValue(std::u16string_view valueName) noexcept;
    const Value *FindValue(std::u16string_view valueName) const noexcept;
};

// The keys that hold data: HKEY_CURRENT_USER and HKEY_LOCAL_MACHINE.
inline constexpr std::size_t kRootCount = 2;
inline constexpr std::array<std::u16string_view, kRootCount> kRootNames = {u"HKEY_CURRENT_USER",
                                                                           u"HKEY_LOCAL_MACHINE"};

struct Tree {
    std::array<Key, kRootCount> roots;
    std::vector<std::string> leadingLines; // unreadable lines before the first readable section
};

// Every kept line of a tree, sorted: two readings with the same damage give the same list.
std::vector<std::string> KeptLinesOf(const Tree &tree);
// Moves the kept lines of key and everything below it to the end of parent's section, for a
// key that is about to be deleted.
void AdoptKeptLines(Key &parent, const Key &key);

using KeyPath = std::vector<std::u16string>;

// Whether a key or value name can be stored (length, no control characters).
bool IsValidKeyName(std::u16string_view name) noexcept;
bool IsValidValueName(std::u16string_view name) noexcept;

// Reads the text of a store file into tree; each problem goes to diagnostics.
void ParseStore(std::string_view text, Tree &tree, std::vector<RegistryDiagnostic> &diagnostics);
// The text of a store file.
std::string FormatStore(const Tree &tree);

// The file's identity and version as last seen: a change by anyone gives another stamp.
struct FileStamp {
    bool exists = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t mtimeNs = 0;
    std::int64_t ctimeNs = 0;

    bool operator==(const FileStamp &) const = default;
};

// The registry of one device root, as this process last read it.
class Store {
public:
    explicit Store(std::filesystem::path root);

    const std::filesystem::path &Root() const noexcept { return root_; }

    // Runs read on the current tree (re-read first when the file changed).
    template <typename Fn> LONG Read(Fn &&read) {
        std::lock_guard lock(mutex_);
        Refresh();
        return read(static_cast<const Tree &>(tree_));
    }

    // Runs change on a copy of the current tree under the file lock; when it reports a
    // change (modified set), saves the copy and makes it current. Nothing changes when the
    // change fails or the save does.
    template <typename Fn> LONG Change(Fn &&change) {
        std::lock_guard lock(mutex_);
        FileLock fileLock;
        if (!fileLock.Acquire(root_)) {
            return ERROR_CANTWRITE;
        }
        Refresh();
        if (unreadable_) {
            return ERROR_CANTREAD;
        }
        Tree copy = tree_;
        bool modified = false;
        const LONG result = change(copy, modified);
        if (result != ERROR_SUCCESS || !modified) {
            return result;
        }
        return Save(std::move(copy));
    }

    std::vector<RegistryDiagnostic> Diagnostics();

private:
    class FileLock {
    public:
        FileLock() = default;
        FileLock(const FileLock &) = delete;
        FileLock &operator=(const FileLock &) = delete;
        ~FileLock();
        bool Acquire(const std::filesystem::path &root);

    private:
        int fd_ = -1;
    };

    void Refresh();
    LONG Save(Tree &&tree);

    std::mutex mutex_;
    std::filesystem::path root_;
    std::filesystem::path file_;
    Tree tree_;
    FileStamp stamp_;
    bool loaded_ = false;
    bool unreadable_ = false;
    bool toldWithoutCopy_ = false; // a damage told while no copy could be kept
    std::vector<RegistryDiagnostic> diagnostics_;
};

// A file read with errors is copied beside it under a name no copy has yet (once for each
// damage: a copy with the same unreadable lines counts as made), and the user is told.
// Returns the copy's path, empty when none could be made; madeNew says whether this reading
// made it.
std::filesystem::path KeepDamagedCopy(const std::filesystem::path &root, std::string_view text,
                                      const Tree &tree, bool &madeNew);

// The notice for a damaged file: which file, its unreadable lines, and where the copy is.
std::u16string DamageNotice(const std::filesystem::path &file,
                            const std::vector<RegistryDiagnostic> &problems,
                            const std::filesystem::path &copy);

// Notices for the user (a damaged registry file); queued while a store is locked and shown
// by the next registry call that returns on the main thread.
void QueueNotice(std::u16string text);
void ShowQueuedNotices();

// The store of a device root, one per root for the whole process.
std::shared_ptr<Store> StoreFor(const std::filesystem::path &root);

} // namespace platform::registry
