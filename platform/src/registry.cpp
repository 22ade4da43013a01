// The registry calls of the system library over the stores.
#include "platform/registry.h"
#include "platform/device_root.h"
#include "registry_internal.h"
#include "text_internal.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>

namespace platform {

namespace {

using registry::Key;
using registry::KeyPath;
using registry::Store;
using registry::Tree;
using registry::Value;

// What a handle stands for: a key, by its path, in the store of one device root.
struct OpenKey {
    // Shared ownership keeps the store alive for as long as a handle refers to it.
    std::shared_ptr<Store> store;
    // Index into the tree's roots, as PredefinedRoot gives it: 0 for the current user, 1 for the
    // local machine.
    std::size_t root = 0;
    // The names from the root down to the key; empty for the root itself. A path is kept instead
    // of a pointer because keys can be moved or erased between calls. It is looked up anew each
    // time, so a handle whose key was deleted works again once a key of that path is created.
    KeyPath path;
};

// Maps handle values to the keys they stand for. The mutex guards only the table; the stores are
// reached after it has been released.
class HandleTable {
public:
    HKEY Add(OpenKey key) {
        std::lock_guard lock(mutex_);
        const std::uintptr_t id = nextId_;
        nextId_ += kIdStep;
        // The step from 0x7FFFFFF0 would give 0x80000000, inside the predefined range, so the next
        // id becomes 0x800000FF + 16 = 0x8000010F. Without the jump a new handle could equal a
        // root's value and be resolved as that root.
        if (nextId_ >= kPredefinedFirst && nextId_ <= kPredefinedLast) {
            nextId_ = kPredefinedLast + kIdStep;
        }
        keys_.emplace(id, std::move(key));
        return reinterpret_cast<HKEY>(id);
    }

    std::optional<OpenKey> Find(HKEY handle) {
        std::lock_guard lock(mutex_);
        const auto it = keys_.find(reinterpret_cast<std::uintptr_t>(handle));
        if (it == keys_.end()) {
            return std::nullopt;
        }
        // Hands out a copy, so another thread may close the handle while the caller is still
        // working with the key.
        return it->second;
    }

    bool Remove(HKEY handle) {
        std::lock_guard lock(mutex_);
        return keys_.erase(reinterpret_cast<std::uintptr_t>(handle)) != 0;
    }

private:
    // Ids are never reused, so a closed handle stays invalid; they pass over the values of
    // the predefined roots.
    static constexpr std::uintptr_t kIdStep = 16;
    static constexpr std::uintptr_t kPredefinedFirst = 0x80000000;
    static constexpr std::uintptr_t kPredefinedLast = 0x800000FF;
    std::mutex mutex_;
    std::map<std::uintptr_t, OpenKey> keys_;
    std::uintptr_t nextId_ = 0x10000;
};

HandleTable &Handles() {
    static HandleTable table;
    return table;
}

// Every call ends here, with no store locked: the place to tell the user of a damaged file.
LONG Result(LONG code) {
    // The notices come before the error code is set, so whatever showing them does to the last
    // error, the caller reads this call's code.
    registry::ShowQueuedNotices();
    SetLastError(static_cast<DWORD>(code));
    return code;
}

// Gives the index of the roots that have a tree. Callers use IsPredefined to tell a known root
// without one, such as HKEY_USERS, from a value that is no root at all.
std::optional<std::size_t> PredefinedRoot(HKEY key) {
    if (key == HKEY_CURRENT_USER) {
        return 0;
    }
    if (key == HKEY_LOCAL_MACHINE) {
        return 1;
    }
    return std::nullopt;
}

bool IsPredefined(HKEY key) {
    return key == HKEY_CLASSES_ROOT || key == HKEY_CURRENT_USER || key == HKEY_LOCAL_MACHINE ||
           key == HKEY_USERS;
}

// The key a handle stands for; ERROR_FILE_NOT_FOUND for the roots that hold nothing.
LONG Resolve(HKEY handle, OpenKey &out) {
    if (handle == nullptr) {
        return ERROR_INVALID_HANDLE;
    }
    if (IsPredefined(handle)) {
        const std::optional<std::size_t> root = PredefinedRoot(handle);
        if (!root) {
            return ERROR_FILE_NOT_FOUND;
        }
        // A predefined root is not in the handle table: the current device root is asked for on
        // each call. A handle from the table keeps the store it was opened in.
        out = OpenKey{registry::StoreFor(DeviceRoot()), *root, {}};
        return ERROR_SUCCESS;
    }
    std::optional<OpenKey> key = Handles().Find(handle);
    if (!key) {
        return ERROR_INVALID_HANDLE;
    }
    out = std::move(*key);
    return ERROR_SUCCESS;
}

// Splits a sub-key path into names; empty components are skipped.
LONG SplitSubKey(const char16_t *subKey, KeyPath &names) {
    names.clear();
    // No sub-key means the handle's own key: opening it yields a second handle to the same key,
    // while RegDeleteKey refuses the empty list.
    if (subKey == nullptr) {
        return ERROR_SUCCESS;
    }
    const std::u16string_view path(subKey);
    std::size_t pos = 0;
    // The bound includes the size so that the end of the text is handled like a separator. For
    // "A\B\" the names start at 0 and 2; position 4 gives an empty name, which is skipped, and
    // position 5 ends the loop.
    while (pos <= path.size()) {
        std::size_t end = path.find(u'\\', pos);
        if (end == std::u16string_view::npos) {
            end = path.size();
        }
        const std::u16string_view name = path.substr(pos, end - pos);
        if (!name.empty()) {
            if (!registry::IsValidKeyName(name)) {
                // The names split so far stay in the list, so callers must use it only after
                // success.
                return ERROR_INVALID_PARAMETER;
            }
            names.emplace_back(name);
        }
        pos = end + 1;
    }
    return ERROR_SUCCESS;
}

// One body serves both read-only and changeable trees. An empty path gives the starting key
// itself, and the first missing name gives null.
template <typename KeyType> KeyType *Walk(KeyType &root, const KeyPath &path) {
    KeyType *key = &root;
    for (const std::u16string &name : path) {
        key = key->FindSubkey(name);
        if (key == nullptr) {
            return nullptr;
        }
    }
    return key;
}

// The pointer leads into the tree passed to a store callback. It must not be kept beyond that
// callback, since a later change may move or erase the key.
const Key *FindKey(const Tree &tree, const OpenKey &open) {
    return Walk(tree.roots[open.root], open.path);
}

Key *FindKey(Tree &tree, const OpenKey &open) {
    return Walk(tree.roots[open.root], open.path);
}

// The key of a handle that must still exist: ERROR_KEY_DELETED when it was deleted.
LONG HandleKeyStatus(const Key *key) {
    return key != nullptr ? ERROR_SUCCESS : ERROR_KEY_DELETED;
}

// A null name and an empty one mean the same value, the key's default one.
std::u16string_view NameOf(const char16_t *name) {
    return name != nullptr ? std::u16string_view(name) : std::u16string_view();
}

// Copies a name with its terminator into a caller's buffer of *chars characters.
LONG CopyName(std::u16string_view name, char16_t *buffer, DWORD *chars) {
    if (buffer == nullptr || chars == nullptr) {
        return ERROR_INVALID_PARAMETER;
    }
    // "Soft" needs room for 5 characters with its terminator, but 4 is reported back. When the
    // buffer is too small, neither it nor the count is changed.
    if (name.size() + 1 > *chars) {
        return ERROR_MORE_DATA;
    }
    std::copy(name.begin(), name.end(), buffer);
    buffer[name.size()] = 0;
    *chars = static_cast<DWORD>(name.size());
    return ERROR_SUCCESS;
}

// Fills type, data and size as RegQueryValueEx does.
LONG CopyData(const Value &value, DWORD *type, BYTE *data, DWORD *size) {
    if (data != nullptr && size == nullptr) {
        return ERROR_INVALID_PARAMETER;
    }
    // Written before the size is checked, so a caller whose buffer is too small still learns the
    // type.
    if (type != nullptr) {
        *type = value.type;
    }
    const auto needed = static_cast<DWORD>(value.data.size());
    // Without a buffer this is a query for the size. With one of 4 bytes for a value of 8, no data
    // is copied, the size becomes 8 and ERROR_MORE_DATA tells the caller to try again.
    if (data != nullptr) {
        if (*size < needed) {
            *size = needed;
            return ERROR_MORE_DATA;
        }
        std::copy(value.data.begin(), value.data.end(), data);
    }
    if (size != nullptr) {
        *size = needed;
    }
    return ERROR_SUCCESS;
}

// Common body of opening and creating. The sub-key is resolved from the handle's path inside one
// store callback, and a handle is added only after that succeeded, so a failed call leaves null in
// the result and no entry in the table.
LONG OpenOrCreate(HKEY key, const char16_t *subKey, bool create, HKEY *result, DWORD *disposition) {
    if (result == nullptr) {
        return ERROR_INVALID_PARAMETER;
    }
    *result = nullptr;
    OpenKey open;
    if (const LONG status = Resolve(key, open); status != ERROR_SUCCESS) {
        return status;
    }
    KeyPath names;
    if (const LONG status = SplitSubKey(subKey, names); status != ERROR_SUCCESS) {
        return status;
    }
    // The limit counts from the root: the handle's own depth and the new names together. Checking
    // it first means that no part of a path that is too deep gets created.
    if (open.path.size() + names.size() > kMaxKeyDepth) {
        return ERROR_INVALID_PARAMETER;
    }
    bool created = false;
    LONG status = ERROR_SUCCESS;
    if (create) {
        status = open.store->Change([&](Tree &tree, bool &modified) {
            Key *parent = FindKey(tree, open);
            if (parent == nullptr) {
                return ERROR_KEY_DELETED;
            }
            // Adds each missing level on the way down. If only "Software" exists,
            // "Software\App\Setup" adds App and then Setup; when nothing is missing, the modified
            // flag stays false.
            for (const std::u16string &name : names) {
                Key *next = parent->FindSubkey(name);
                if (next == nullptr) {
                    parent->subkeys.push_back(Key{name, {}, {}, {}, {}});
                    // Taken after the push, which may move the sibling keys. The parent is not
                    // among them and stays where it is.
                    next = &parent->subkeys.back();
                    created = modified = true;
                }
                parent = next;
            }
            return ERROR_SUCCESS;
        });
    } else {
        status = open.store->Read([&](const Tree &tree) {
            const Key *parent = FindKey(tree, open);
            if (parent == nullptr) {
                return open.path.empty() ? ERROR_FILE_NOT_FOUND : ERROR_KEY_DELETED;
            }
            return Walk(*parent, names) != nullptr ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
        });
    }
    if (status != ERROR_SUCCESS) {
        return status;
    }
    // The stored names keep the case they were created with; the handle's path may use any.
    open.path.insert(open.path.end(), names.begin(), names.end());
    *result = Handles().Add(std::move(open));
    // One new level is enough to report a created key, even if the levels above it existed.
    if (disposition != nullptr) {
        *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    }
    return ERROR_SUCCESS;
}

} // namespace

// The options and the access mask are ignored: a handle opened for reading can also be used to
// write.
LONG RegOpenKeyEx(HKEY key, const char16_t *subKey, DWORD, REGSAM, HKEY *result) {
    return Result(OpenOrCreate(key, subKey, false, result, nullptr));
}

// The class, options, access mask and security attributes are ignored; only the path decides what
// is created.
LONG RegCreateKeyEx(HKEY key, const char16_t *subKey, DWORD, const char16_t *, DWORD, REGSAM,
                    void *, HKEY *result, DWORD *disposition) {
    return Result(OpenOrCreate(key, subKey, true, result, disposition));
}

LONG RegQueryValueEx(HKEY key, const char16_t *valueName, DWORD *, DWORD *type, BYTE *data,
                     DWORD *size) {
    OpenKey open;
    if (const LONG status = Resolve(key, open); status != ERROR_SUCCESS) {
        return Result(status);
    }
    // The data is copied to the caller inside the callback, because the value found belongs to the
    // store's tree.
    return Result(open.store->Read([&](const Tree &tree) {
        const Key *found = FindKey(tree, open);
        if (found == nullptr) {
            return HandleKeyStatus(found);
        }
        const Value *value = found->FindValue(NameOf(valueName));
        if (value == nullptr) {
            return ERROR_FILE_NOT_FOUND;
        }
        return CopyData(*value, type, data, size);
    }));
}

LONG RegSetValueEx(HKEY key, const char16_t *valueName, DWORD, DWORD type, const BYTE *data,
                   DWORD size) {
    const std::u16string_view name = NameOf(valueName);
    // The arguments are checked before the handle, so a bad size or name is reported even when the
    // handle is bad too. Null data is accepted with a size of 0 and stores an empty value.
    if ((data == nullptr && size != 0) || size > kMaxValueBytes ||
        !registry::IsValidValueName(name)) {
        return Result(ERROR_INVALID_PARAMETER);
    }
    OpenKey open;
    if (const LONG status = Resolve(key, open); status != ERROR_SUCCESS) {
        return Result(status);
    }
    std::vector<BYTE> bytes(data, data + size);
    return Result(open.store->Change([&](Tree &tree, bool &modified) {
        Key *found = FindKey(tree, open);
        if (found == nullptr) {
            return HandleKeyStatus(found);
        }
        if (Value *value = found->FindValue(name)) {
            // Writing what is already there counts as success but leaves the modified flag unset.
            if (value->type == type && value->data == bytes) {
                return ERROR_SUCCESS;
            }
            value->type = type;
            value->data = std::move(bytes);
        } else {
            // New values go to the end, so the enumeration indexes of the existing ones do not
            // change.
            found->values.push_back(Value{std::u16string(name), type, std::move(bytes)});
        }
        modified = true;
        return ERROR_SUCCESS;
    }));
}

LONG RegDeleteValue(HKEY key, const char16_t *valueName) {
    OpenKey open;
    if (const LONG status = Resolve(key, open); status != ERROR_SUCCESS) {
        return Result(status);
    }
    const std::u16string_view name = NameOf(valueName);
    return Result(open.store->Change([&](Tree &tree, bool &modified) {
        Key *found = FindKey(tree, open);
        if (found == nullptr) {
            return HandleKeyStatus(found);
        }
        const auto it = std::find_if(found->values.begin(), found->values.end(), [&](auto &v) {
            return NamesEqualNoCase(std::u16string_view(v.name), name);
        });
        if (it == found->values.end()) {
            return ERROR_FILE_NOT_FOUND;
        }
        // The values behind it move down by one: after index 0 is deleted, the former index 1
        // answers to 0. A caller that deletes while it enumerates must ask for the same index
        // again.
        found->values.erase(it);
        modified = true;
        return ERROR_SUCCESS;
    }));
}

LONG RegDeleteKey(HKEY key, const char16_t *subKey) {
    OpenKey open;
    if (const LONG status = Resolve(key, open); status != ERROR_SUCCESS) {
        return Result(status);
    }
    KeyPath names;
    if (const LONG status = SplitSubKey(subKey, names); status != ERROR_SUCCESS) {
        return Result(status);
    }
    // A null or empty sub-key, or one of separators only, would name the handle's own key, which
    // cannot be deleted this way.
    if (names.empty()) {
        return Result(ERROR_INVALID_PARAMETER);
    }
    // The last name is split off because the erase happens in the parent's list: for
    // "Software\Vendor\App" the walk ends at Vendor and App is searched for there.
    const std::u16string last = names.back();
    names.pop_back();
    return Result(open.store->Change([&](Tree &tree, bool &modified) {
        Key *base = FindKey(tree, open);
        if (base == nullptr) {
            return open.path.empty() ? ERROR_FILE_NOT_FOUND : ERROR_KEY_DELETED;
        }
        Key *parent = Walk(*base, names);
        if (parent == nullptr) {
            return ERROR_FILE_NOT_FOUND;
        }
        const auto it =
            std::find_if(parent->subkeys.begin(), parent->subkeys.end(), [&](const Key &k) {
                return NamesEqualNoCase(std::u16string_view(k.name), last);
            });
        if (it == parent->subkeys.end()) {
            return ERROR_FILE_NOT_FOUND;
        }
        // Lines of the file that could not be read stay in it, whatever key held them.
        registry::AdoptKeptLines(*parent, *it);
        // The sub-keys and values go with the key, and handles to any of them report
        // ERROR_KEY_DELETED from then on. The kept lines have to be taken over before this, as the
        // erase destroys the key that holds them.
        parent->subkeys.erase(it);
        modified = true;
        return ERROR_SUCCESS;
    }));
}

LONG RegEnumKeyEx(HKEY key, DWORD index, char16_t *name, DWORD *nameChars, DWORD *,
                  char16_t *keyClass, DWORD *keyClassChars, void *) {
    OpenKey open;
    if (const LONG status = Resolve(key, open); status != ERROR_SUCCESS) {
        return Result(status);
    }
    return Result(open.store->Read([&](const Tree &tree) {
        const Key *found = FindKey(tree, open);
        if (found == nullptr) {
            return HandleKeyStatus(found);
        }
        // Callers count up from 0 until they get this code. Deleting a key in between shifts the
        // later ones down.
        if (index >= found->subkeys.size()) {
            return ERROR_NO_MORE_ITEMS;
        }
        const LONG status = CopyName(found->subkeys[index].name, name, nameChars);
        // The class is reported as empty, and only if the name was copied and the class buffer has
        // room for the terminator.
        if (status == ERROR_SUCCESS && keyClass != nullptr && keyClassChars != nullptr &&
            *keyClassChars > 0) {
            keyClass[0] = 0;
            *keyClassChars = 0;
        }
        return status;
    }));
}

LONG RegEnumValue(HKEY key, DWORD index, char16_t *name, DWORD *nameChars, DWORD *, DWORD *type,
                  BYTE *data, DWORD *dataSize) {
    OpenKey open;
    if (const LONG status = Resolve(key, open); status != ERROR_SUCCESS) {
        return Result(status);
    }
    return Result(open.store->Read([&](const Tree &tree) {
        const Key *found = FindKey(tree, open);
        if (found == nullptr) {
            return HandleKeyStatus(found);
        }
        if (index >= found->values.size()) {
            return ERROR_NO_MORE_ITEMS;
        }
        const Value &value = found->values[index];
        // This test and the next repeat those of CopyName, because CopyData already writes to the
        // caller's buffers and must not run for a name that would then be refused. A name of 4
        // characters with room for 4 fails here, as it needs 5.
        if (name == nullptr || nameChars == nullptr) {
            return ERROR_INVALID_PARAMETER;
        }
        if (value.name.size() + 1 > *nameChars) {
            return ERROR_MORE_DATA;
        }
        // The data first: when its buffer is too small, the name is not written either.
        if (const LONG status = CopyData(value, type, data, dataSize); status != ERROR_SUCCESS) {
            return status;
        }
        return CopyName(value.name, name, nameChars);
    }));
}

LONG RegCloseKey(HKEY key) {
    // The predefined roots are not in the table, so closing one succeeds and changes nothing.
    if (IsPredefined(key)) {
        return Result(ERROR_SUCCESS);
    }
    // Only the handle goes; the key stays in the store. Closing the same handle twice gives
    // ERROR_INVALID_HANDLE the second time.
    return Result(key != nullptr && Handles().Remove(key) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE);
}

LONG RegFlushKey(HKEY key) {
    OpenKey open;
    if (const LONG status = Resolve(key, open); status != ERROR_SUCCESS) {
        return Result(status);
    }
    // Every change is on the disk when its call returns.
    return Result(open.store->Read([&](const Tree &tree) {
        // All that is left to do is to report whether the key still exists; a root is not looked
        // up.
        return open.path.empty() ? ERROR_SUCCESS : HandleKeyStatus(FindKey(tree, open));
    }));
}

// Opens a root in the store of the given device root instead of the current one. The result is an
// ordinary table handle with an empty path, so keys opened through it stay in that store, and it
// has to be closed with RegCloseKey.
LONG RegConnectDeviceRoot(const std::filesystem::path &deviceRoot, HKEY predefinedKey,
                          HKEY *result) {
    if (result == nullptr || deviceRoot.empty()) {
        return Result(ERROR_INVALID_PARAMETER);
    }
    *result = nullptr;
    const std::optional<std::size_t> root = PredefinedRoot(predefinedKey);
    if (!root) {
        // Tells a real root that holds nothing from a value that is no predefined root, such as a
        // handle from the table.
        return Result(IsPredefined(predefinedKey) ? ERROR_FILE_NOT_FOUND : ERROR_INVALID_HANDLE);
    }
    *result = Handles().Add(OpenKey{registry::StoreFor(deviceRoot), *root, {}});
    return Result(ERROR_SUCCESS);
}

} // namespace platform
