/*
 * Stores program settings in the registry under the current user and keeps the list of recently
 * used files on top of that. Each read or write opens its key through OpenKey and closes it on
 * return, so no handle outlives a call. Reads give no value when the key or value is absent or has
 * the wrong type; writes create the key if needed. CRecentFileList works in memory, newest first,
 * and touches a store only in ReadList and WriteList.
 */
#include "platform/ui/profile.h"

#include "platform/registry.h"

#include <algorithm>

namespace platform::ui {

namespace {

// Folds only A to Z; accented and other letters keep their case, so paths that differ there count
// as different.
std::u16string FoldAscii(std::u16string text) {
    for (char16_t &c : text) {
        if (c >= u'A' && c <= u'Z') {
            c = static_cast<char16_t>(c - u'A' + u'a');
        }
    }
    return text;
}

std::u16string Decimal(int n) {
    std::u16string text;
    for (char c : std::to_string(n)) {
        text.push_back(static_cast<char16_t>(c));
    }
    return text;
}

} // namespace

namespace {

// An open registry key, closed with the object.
class OpenKey {
public:
    // Reading opens an existing key and leaves the registry unchanged, while writing creates a
    // missing one. After a failure get() returns null, which callers must test before use.
    OpenKey(const std::u16string &keyPath, bool create) {
        const platform::LONG status =
            create ? platform::RegCreateKeyEx(platform::HKEY_CURRENT_USER, keyPath.c_str(), 0,
                                              nullptr, platform::REG_OPTION_NON_VOLATILE,
                                              platform::KEY_ALL_ACCESS, nullptr, &key_, nullptr)
                   : platform::RegOpenKeyEx(platform::HKEY_CURRENT_USER, keyPath.c_str(), 0,
                                            platform::KEY_READ, &key_);
        if (status != platform::ERROR_SUCCESS) {
            key_ = nullptr;
        }
    }
    ~OpenKey() {
        if (key_ != nullptr) {
            platform::RegCloseKey(key_);
        }
    }
    // A copy would close the same handle a second time.
    OpenKey(const OpenKey &) = delete;
    OpenKey &operator=(const OpenKey &) = delete;
    platform::HKEY get() const { return key_; }

private:
    platform::HKEY key_ = nullptr;
};

} // namespace

std::optional<std::int32_t> RegistryProfileStore::ReadInt(const std::u16string &keyPath,
                                                          const std::u16string &name) {
    const OpenKey key(keyPath, false);
    if (key.get() == nullptr) {
        return std::nullopt;
    }
    platform::DWORD type = 0;
    platform::DWORD value = 0;
    platform::DWORD size = sizeof value;
    // The type and size are checked as well, so a text or a value of another length is not taken
    // for a number.
    if (platform::RegQueryValueEx(key.get(), name.c_str(), nullptr, &type,
                                  reinterpret_cast<platform::BYTE *>(&value),
                                  &size) != platform::ERROR_SUCCESS ||
        type != platform::REG_DWORD || size != sizeof value) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

std::optional<std::u16string> RegistryProfileStore::ReadString(const std::u16string &keyPath,
                                                               const std::u16string &name) {
    const OpenKey key(keyPath, false);
    if (key.get() == nullptr) {
        return std::nullopt;
    }
    platform::DWORD type = 0;
    platform::DWORD size = 0;
    // The first query passes no buffer and only learns the type and the size in bytes.
    if (platform::RegQueryValueEx(key.get(), name.c_str(), nullptr, &type, nullptr, &size) !=
            platform::ERROR_SUCCESS ||
        type != platform::REG_SZ) {
        return std::nullopt;
    }
    // One spare character leaves room for a terminator. For "ab" stored with its zero, size is 6,
    // so the buffer holds 4 characters; the second query reports 6 bytes, the text shrinks to 3
    // characters, and the cut at the zero leaves "ab".
    std::u16string text(size / sizeof(char16_t) + 1, u'\0');
    platform::DWORD got = static_cast<platform::DWORD>(text.size() * sizeof(char16_t));
    if (platform::RegQueryValueEx(key.get(), name.c_str(), nullptr, &type,
                                  reinterpret_cast<platform::BYTE *>(text.data()),
                                  &got) != platform::ERROR_SUCCESS) {
        return std::nullopt;
    }
    // The minimum keeps a reported size from growing the text beyond what was read.
    text.resize(std::min<std::size_t>(got / sizeof(char16_t), text.size()));
    // The stored text ends at its first zero character.
    const std::size_t zero = text.find(u'\0');
    if (zero != std::u16string::npos) {
        text.resize(zero);
    }
    return text;
}

bool RegistryProfileStore::WriteInt(const std::u16string &keyPath, const std::u16string &name,
                                    std::int32_t value) {
    const OpenKey key(keyPath, true);
    // The bits are stored unchanged, so -1 goes out as 0xFFFFFFFF and ReadInt's cast turns it back
    // into -1.
    const platform::DWORD bits = static_cast<platform::DWORD>(value);
    return key.get() != nullptr &&
           platform::RegSetValueEx(key.get(), name.c_str(), 0, platform::REG_DWORD,
                                   reinterpret_cast<const platform::BYTE *>(&bits),
                                   sizeof bits) == platform::ERROR_SUCCESS;
}

bool RegistryProfileStore::WriteString(const std::u16string &keyPath, const std::u16string &name,
                                       const std::u16string &value) {
    const OpenKey key(keyPath, true);
    // The size is in bytes and includes the closing zero: "ab" takes 6.
    const auto size = static_cast<platform::DWORD>((value.size() + 1) * sizeof(char16_t));
    return key.get() != nullptr &&
           platform::RegSetValueEx(key.get(), name.c_str(), 0, platform::REG_SZ,
                                   reinterpret_cast<const platform::BYTE *>(value.c_str()),
                                   size) == platform::ERROR_SUCCESS;
}

// A negative capacity becomes 0, which makes Add do nothing and leaves ReadList with an empty
// list.
CRecentFileList::CRecentFileList(int capacity) : capacity_(std::clamp(capacity, 0, kMaxCapacity)) {}

void CRecentFileList::Add(const std::u16string &path) {
    if (capacity_ == 0 || path.empty()) {
        return;
    }
    const std::u16string folded = FoldAscii(path);
    // Dropping the old entry first moves a known path to the front instead of listing it twice.
    // With A, B, C and capacity 3, adding b gives b, A, C, in the new spelling.
    std::erase_if(files_, [&](const std::u16string &f) { return FoldAscii(f) == folded; });
    files_.insert(files_.begin(), path);
    if (files_.size() > static_cast<std::size_t>(capacity_)) {
        files_.resize(static_cast<std::size_t>(capacity_));
    }
}

void CRecentFileList::Remove(int index) {
    if (index >= 0 && index < GetSize()) {
        files_.erase(files_.begin() + index);
    }
}

std::u16string CRecentFileList::operator[](int index) const {
    // An index past the end gives an empty text, which WriteList relies on.
    if (index < 0 || index >= GetSize()) {
        return {};
    }
    return files_[static_cast<std::size_t>(index)];
}

void CRecentFileList::ReadList(ProfileStore &store, const std::u16string &appKeyPath) {
    files_.clear();
    const std::u16string key = appKeyPath + u"\\Recent File List";
    for (int i = 0; i < capacity_; ++i) {
        const auto name = store.ReadString(key, u"File" + Decimal(i + 1));
        // Empty slots are skipped and the rest close up: if only File1 and File3 hold text, they
        // become entries 0 and 1.
        if (name && !name->empty()) {
            files_.push_back(*name);
        }
    }
}

void CRecentFileList::WriteList(ProfileStore &store, const std::u16string &appKeyPath) const {
    const std::u16string key = appKeyPath + u"\\Recent File List";
    // Writes each slot up to the capacity, not just the used ones, so that empty texts replace
    // entries left from a longer list. With capacity 4 and two files, File3 and File4 are blanked,
    // and ReadList passes over them.
    for (int i = 0; i < capacity_; ++i) {
        store.WriteString(key, u"File" + Decimal(i + 1), (*this)[i]);
    }
}

} // namespace platform::ui
