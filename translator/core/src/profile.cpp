/*
 * Reads and writes the program's settings as values in the registry below HKEY_CURRENT_USER. The
 * functions ending in At take a full key path and report a missing or unsuitable value as an empty
 * optional; the section functions build the path from the profile location and put the default in
 * its place. The overloads taking a ProfileEntry forward its section, entry and default to these.
 * Each call opens its own key and closes it again, so nothing is cached between calls.
 */
#include "translator/profile.h"

#include "translator/registry_key.h"

#include <vector>

namespace translator {

namespace {

using platform::BYTE;
using platform::DWORD;

// An open key below HKEY_CURRENT_USER, closed with the object.
class ProfileKey {
public:
    // With create set, a missing key is made and opened for writing; without it the key is opened
    // for reading, so looking up a setting does not leave new keys behind.
    ProfileKey(std::u16string_view keyPath, bool create) {
        const std::u16string path(keyPath);
        const platform::LONG status =
            create ? platform::RegCreateKeyEx(platform::HKEY_CURRENT_USER, path.c_str(), 0, nullptr,
                                              platform::REG_OPTION_NON_VOLATILE,
                                              platform::KEY_ALL_ACCESS, nullptr, &key_, nullptr)
                   : platform::RegOpenKeyEx(platform::HKEY_CURRENT_USER, path.c_str(), 0,
                                            platform::KEY_READ, &key_);
        // A null key marks the failure for callers, who test get(), and keeps the destructor from
        // closing a handle that was not opened.
        if (status != platform::ERROR_SUCCESS)
            key_ = nullptr;
    }
    ~ProfileKey() {
        if (key_ != nullptr)
            platform::RegCloseKey(key_);
    }
    // A copy would close the same handle a second time.
    ProfileKey(const ProfileKey &) = delete;
    ProfileKey &operator=(const ProfileKey &) = delete;
    platform::HKEY get() const { return key_; }

private:
    platform::HKEY key_ = nullptr;
};

// The section becomes a subkey of the profile key, giving "Software\", the registry key name, the
// application name and the section, joined by backslashes.
std::u16string SectionPath(std::u16string_view section) {
    std::u16string path = ProfileKeyPath();
    AppendPath(path, section);
    return path;
}

} // namespace

std::optional<std::uint32_t> ReadProfileNumberAt(std::u16string_view keyPath,
                                                 std::u16string_view entry) {
    const ProfileKey key(keyPath, false);
    if (key.get() == nullptr)
        return std::nullopt;
    const std::u16string name(entry);
    DWORD type = 0;
    BYTE data[4] = {};
    DWORD size = sizeof data;
    // Type and size must both match, so text or a number of another width counts as no value
    // instead of being misread.
    if (platform::RegQueryValueEx(key.get(), name.c_str(), nullptr, &type, data, &size) !=
            platform::ERROR_SUCCESS ||
        type != platform::REG_DWORD || size != sizeof data)
        return std::nullopt;
    // The bytes are stored lowest first and joined by shifts, so the result does not depend on the
    // byte order of the machine: 2C 01 00 00 gives 0x012C, which is 300.
    return static_cast<std::uint32_t>(data[0]) | static_cast<std::uint32_t>(data[1]) << 8 |
           static_cast<std::uint32_t>(data[2]) << 16 | static_cast<std::uint32_t>(data[3]) << 24;
}

std::optional<std::u16string> ReadProfileTextAt(std::u16string_view keyPath,
                                                std::u16string_view entry) {
    const ProfileKey key(keyPath, false);
    if (key.get() == nullptr)
        return std::nullopt;
    const std::u16string name(entry);
    DWORD type = 0;
    DWORD size = 0;
    // The first query passes no buffer and asks just for type and size; the second fetches the
    // data.
    if (platform::RegQueryValueEx(key.get(), name.c_str(), nullptr, &type, nullptr, &size) !=
            platform::ERROR_SUCCESS ||
        type != platform::REG_SZ)
        return std::nullopt;
    std::vector<BYTE> data(size);
    // The value may change between the two queries, so type and size are tested again. A stored
    // size of 0 skips the second query and gives empty text, not a missing value.
    if (size > 0 && (platform::RegQueryValueEx(key.get(), name.c_str(), nullptr, &type, data.data(),
                                               &size) != platform::ERROR_SUCCESS ||
                     type != platform::REG_SZ || size > data.size()))
        return std::nullopt;
    return TextFromBytes(data.data(), size);
}

bool WriteProfileNumberAt(std::u16string_view keyPath, std::u16string_view entry,
                          std::uint32_t number) {
    // Opened with create set, so the first write to a section makes its key. If that fails, the
    // test of get() below turns it into a false result.
    const ProfileKey key(keyPath, true);
    const std::u16string name(entry);
    // Lowest byte first, the order ReadProfileNumberAt expects.
    const BYTE data[4] = {static_cast<BYTE>(number), static_cast<BYTE>(number >> 8),
                          static_cast<BYTE>(number >> 16), static_cast<BYTE>(number >> 24)};
    return key.get() != nullptr &&
           platform::RegSetValueEx(key.get(), name.c_str(), 0, platform::REG_DWORD, data,
                                   sizeof data) == platform::ERROR_SUCCESS;
}

bool WriteProfileTextAt(std::u16string_view keyPath, std::u16string_view entry,
                        std::u16string_view text) {
    const ProfileKey key(keyPath, true);
    const std::u16string name(entry);
    // The bytes include the closing zero unit, and their full count is what is stored.
    const std::vector<BYTE> data = TextToBytes(text);
    return key.get() != nullptr &&
           platform::RegSetValueEx(key.get(), name.c_str(), 0, platform::REG_SZ, data.data(),
                                   static_cast<DWORD>(data.size())) == platform::ERROR_SUCCESS;
}

// The default covers a missing key, a missing value and one of the wrong type or size alike. A
// stored 0 is returned as 0.
std::uint32_t GetProfileInt(std::u16string_view section, std::u16string_view entry,
                            std::uint32_t defaultNumber) {
    return ReadProfileNumberAt(SectionPath(section), entry).value_or(defaultNumber);
}

// Text that was stored empty is returned empty; the default applies when the read found no valid
// text value.
std::u16string GetProfileString(std::u16string_view section, std::u16string_view entry,
                                std::u16string_view defaultText) {
    return ReadProfileTextAt(SectionPath(section), entry).value_or(std::u16string(defaultText));
}

bool WriteProfileInt(std::u16string_view section, std::u16string_view entry, std::uint32_t number) {
    return WriteProfileNumberAt(SectionPath(section), entry, number);
}

bool WriteProfileString(std::u16string_view section, std::u16string_view entry,
                        std::u16string_view text) {
    return WriteProfileTextAt(SectionPath(section), entry, text);
}

// The default comes from the entry itself, so places that read the same entry agree on it.
std::uint32_t ReadProfileInt(const ProfileEntry &entry) {
    return GetProfileInt(entry.section, entry.entry, entry.defaultNumber);
}

std::u16string ReadProfileString(const ProfileEntry &entry) {
    return GetProfileString(entry.section, entry.entry, entry.defaultText);
}

bool WriteProfileInt(const ProfileEntry &entry, std::uint32_t number) {
    return WriteProfileInt(entry.section, entry.entry, number);
}

bool WriteProfileString(const ProfileEntry &entry, std::u16string_view text) {
    return WriteProfileString(entry.section, entry.entry, text);
}

} // namespace translator
