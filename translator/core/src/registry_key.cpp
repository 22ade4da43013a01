/*
 * Wraps one open registry key and converts values between registry bytes and program types.
 * RegistryKey opens a path below a given root, or below the profile key when the root is null,
 * then reads, writes or enumerates through that handle until Close or the destructor ends it. The
 * result of the last registry call stays in lastError_, while readers fall back to the caller's
 * default on failure. The profile location is one shared setting, and TextFromBytes and
 * TextToBytes define how text is laid out in a value.
 */
#include "translator/registry_key.h"

#include <array>
#include <vector>

namespace translator {

namespace {

using platform::BYTE;
using platform::DWORD;
using platform::HKEY;
using platform::LONG;

// Starts with the built-in names, which apply until SetProfileLocation replaces them.
struct ProfileLocation {
    std::u16string registryKey{kRegistryKeyName};
    std::u16string applicationName{kApplicationName};
};

ProfileLocation &Location() {
    static ProfileLocation location;
    return location;
}

// A zero-terminated copy for the registry calls; an empty name stays empty (the unnamed
// value).
std::u16string Terminated(std::u16string_view text) {
    return std::u16string(text);
}

} // namespace

// Affects paths built afterwards; a key that is already open keeps its handle and path. It should
// therefore run before settings are first read or written.
void SetProfileLocation(std::u16string_view registryKey, std::u16string_view applicationName) {
    Location().registryKey = registryKey;
    Location().applicationName = applicationName;
}

std::u16string ProfileKeyPath() {
    std::u16string path = u"Software\\";
    path += Location().registryKey;
    AppendPath(path, Location().applicationName);
    return path;
}

RegistryKey::~RegistryKey() {
    Close();
}

bool RegistryKey::Open(HKEY root, std::u16string_view path, bool create) {
    // An object can be opened again: the previous key is closed first, which also switches the
    // subkey enumeration off.
    Close();
    HKEY openRoot = root;
    path_.clear();
    // A null root selects the profile key below HKEY_CURRENT_USER, and path is then appended to
    // that. Passing the handle of a key that did not open would therefore land there as well, so
    // callers must check it first.
    if (root == nullptr) {
        path_ = ProfileKeyPath();
        openRoot = platform::HKEY_CURRENT_USER;
    }
    // With a real root the path is relative to it, and an empty path opens the root key itself.
    if (!path.empty())
        AppendPath(path_, path);
    if (root_ == nullptr)
        root_ = openRoot;

    const std::u16string subKey = Terminated(path_);
    if (create) {
        lastError_ = platform::RegCreateKeyEx(openRoot, subKey.c_str(), 0, nullptr,
                                              platform::REG_OPTION_NON_VOLATILE,
                                              platform::KEY_ALL_ACCESS, nullptr, &key_, nullptr);
    } else {
        lastError_ =
            platform::RegOpenKeyEx(openRoot, subKey.c_str(), 0, platform::KEY_ALL_ACCESS, &key_);
    }
    if (lastError_ != platform::ERROR_SUCCESS)
        key_ = nullptr;
    return lastError_ == platform::ERROR_SUCCESS;
}

bool RegistryKey::Close() {
    // At -1 NextSubkey returns false, so an index from one key cannot carry over to the next key
    // opened.
    subkeyIndex_ = -1;
    path_.clear();
    if (key_ != nullptr) {
        lastError_ = platform::RegCloseKey(key_);
        key_ = nullptr;
    }
    return lastError_ == platform::ERROR_SUCCESS;
}

std::u16string RegistryKey::GetStringValue(std::u16string_view name,
                                           std::u16string_view defaultText) {
    if (key_ == nullptr)
        return std::u16string(defaultText);
    const std::u16string valueName = Terminated(name);
    // The first call asks for the size, the second reads the data. A value of size 0 gives the
    // default, while one holding just a closing zero gives empty text.
    DWORD size = 0;
    lastError_ =
        platform::RegQueryValueEx(key_, valueName.c_str(), nullptr, nullptr, nullptr, &size);
    if (lastError_ != platform::ERROR_SUCCESS || size == 0)
        return std::u16string(defaultText);
    std::vector<BYTE> data(size);
    lastError_ =
        platform::RegQueryValueEx(key_, valueName.c_str(), nullptr, nullptr, data.data(), &size);
    // The value can change between the calls, so the size is compared with the buffer again before
    // the bytes are used.
    if (lastError_ != platform::ERROR_SUCCESS || size > data.size())
        return std::u16string(defaultText);
    return TextFromBytes(data.data(), size);
}

std::uint32_t RegistryKey::GetDwordValue(std::u16string_view name, std::uint32_t defaultNumber) {
    if (key_ == nullptr)
        return defaultNumber;
    const std::u16string valueName = Terminated(name);
    std::array<BYTE, 4> data{};
    DWORD size = static_cast<DWORD>(data.size());
    lastError_ =
        platform::RegQueryValueEx(key_, valueName.c_str(), nullptr, nullptr, data.data(), &size);
    if (lastError_ != platform::ERROR_SUCCESS)
        return defaultNumber;
    // Lowest byte first: 10 27 00 00 gives 0x2710, which is 10000.
    return static_cast<std::uint32_t>(data[0]) | static_cast<std::uint32_t>(data[1]) << 8 |
           static_cast<std::uint32_t>(data[2]) << 16 | static_cast<std::uint32_t>(data[3]) << 24;
}

// The text is set on each path: the stored value with true, or defaultText with false. The buffer
// has a fixed size, so a value longer than kDefaultValueBytes also ends in the default.
bool RegistryKey::GetDefaultValue(std::u16string_view defaultText, std::u16string &result) {
    std::array<BYTE, kDefaultValueBytes> data{};
    DWORD size = static_cast<DWORD>(data.size());
    if (key_ == nullptr) {
        result = defaultText;
        return false;
    }
    // A null name addresses the key's unnamed default value.
    lastError_ = platform::RegQueryValueEx(key_, nullptr, nullptr, nullptr, data.data(), &size);
    if (lastError_ != platform::ERROR_SUCCESS || size > data.size()) {
        result = defaultText;
        return false;
    }
    result = TextFromBytes(data.data(), size);
    return true;
}

bool RegistryKey::SetDwordValue(std::u16string_view name, std::uint32_t number) {
    if (key_ == nullptr)
        return false;
    const std::u16string valueName = Terminated(name);
    // Split lowest byte first, matching GetDwordValue: 300 is stored as 2C 01 00 00.
    const std::array<BYTE, 4> data{static_cast<BYTE>(number), static_cast<BYTE>(number >> 8),
                                   static_cast<BYTE>(number >> 16),
                                   static_cast<BYTE>(number >> 24)};
    lastError_ = platform::RegSetValueEx(key_, valueName.c_str(), 0, platform::REG_DWORD,
                                         data.data(), static_cast<DWORD>(data.size()));
    return lastError_ == platform::ERROR_SUCCESS;
}

bool RegistryKey::SetStringValue(std::u16string_view name, std::u16string_view text) {
    if (key_ == nullptr)
        return false;
    const std::u16string valueName = Terminated(name);
    // The closing zero is part of the data, so the stored size for "ER" is 6 bytes.
    const std::vector<BYTE> data = TextToBytes(text);
    lastError_ = platform::RegSetValueEx(key_, valueName.c_str(), 0, platform::REG_SZ, data.data(),
                                         static_cast<DWORD>(data.size()));
    return lastError_ == platform::ERROR_SUCCESS;
}

// Steps through the subkeys one call at a time. The enumeration must have been reset after Open.
// False means the end of the list or an error; lastError_ holds the registry's answer.
bool RegistryKey::NextSubkey(std::u16string &name) {
    if (key_ == nullptr || subkeyIndex_ < 0)
        return false;
    // One unit more than the longest accepted name, to leave room for the closing zero.
    std::array<char16_t, kSubkeyNameChars + 1> buffer{};
    // Goes in as the capacity of the buffer and comes back as the length of the name without its
    // zero.
    DWORD chars = static_cast<DWORD>(buffer.size());
    lastError_ = platform::RegEnumKeyEx(key_, static_cast<DWORD>(subkeyIndex_), buffer.data(),
                                        &chars, nullptr, nullptr, nullptr, nullptr);
    if (lastError_ != platform::ERROR_SUCCESS || chars > kSubkeyNameChars)
        return false;
    // Advanced after a successful read, so a failed call leaves the position where it was.
    ++subkeyIndex_;
    name.assign(buffer.data(), chars);
    return true;
}

std::u16string TextFromBytes(const BYTE *data, std::size_t size) {
    std::u16string text;
    text.reserve(size / 2);
    // Takes two bytes per unit, low byte first, and ignores an odd last byte. The bytes 45 00 52
    // 00 00 00 give "ER". With size 0 the data pointer is not touched, so it may be null.
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        const char16_t unit = static_cast<char16_t>(data[i] | (data[i + 1] << 8));
        // Text ends at the first zero unit, so the terminator and anything stored after it are
        // dropped.
        if (unit == u'\0')
            break;
        text.push_back(unit);
    }
    return text;
}

// The reverse of TextFromBytes, with a closing zero unit added. Text that contains a zero unit is
// stored in full but is cut there when read back.
std::vector<BYTE> TextToBytes(std::u16string_view text) {
    std::vector<BYTE> data;
    data.reserve((text.size() + 1) * 2);
    for (const char16_t unit : text) {
        data.push_back(static_cast<BYTE>(unit));
        data.push_back(static_cast<BYTE>(unit >> 8));
    }
    data.push_back(0);
    data.push_back(0);
    return data;
}

} // namespace translator
