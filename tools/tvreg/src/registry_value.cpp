/*
 * Converts registry values between their text form and the bytes the registry stores, and sets or
 * reads them through the platform's registry calls. SetValue and GetValue begin alike: SplitKey
 * and ValueName turn the UTF-8 arguments into a root handle, a sub-key and a UTF-16 name, and if
 * either fails the call ends with ERROR_INVALID_PARAMETER before the registry is touched. An
 * OpenKey then holds the key until the function returns. ParseValue and FormatValue work on memory
 * alone; they share the two prefixes and the low-byte-first layout of a dword, so they must change
 * together.
 */
#include "tvreg/registry_value.h"

#include "platform/device_root.h"

#include <array>
#include <charconv>
#include <cstring>

namespace tvreg {

namespace {

using platform::DWORD;
using platform::HKEY;
using platform::LONG;

struct Root {
    std::string_view name;
    HKEY key;
};

const std::array<Root, 2> &Roots() {
    static const std::array<Root, 2> roots = {{
        {"HKEY_CURRENT_USER", platform::HKEY_CURRENT_USER},
        {"HKEY_LOCAL_MACHINE", platform::HKEY_LOCAL_MACHINE},
    }};
    return roots;
}

// The predefined root and the sub-key path below it.
bool SplitKey(std::string_view path, HKEY &root, std::u16string &subKey) {
    for (const Root &candidate : Roots()) {
        // The comparison is exact, so a root name in another case or in a short form matches no
        // candidate.
        if (path.substr(0, candidate.name.size()) != candidate.name) {
            continue;
        }
        std::string_view rest = path.substr(candidate.name.size());
        // The root name must end at a separator or at the end of the path; otherwise
        // "HKEY_CURRENT_USERS\Software" would pass as HKEY_CURRENT_USER with a sub-key starting
        // with "S".
        if (!rest.empty() && rest.front() != '\\') {
            continue;
        }
        if (!rest.empty()) {
            rest.remove_prefix(1);
        }
        // A path that is just the root name gives an empty sub-key, which stands for the root
        // itself.
        root = candidate.key;
        return platform::Utf8ToUtf16(rest, subKey);
    }
    return false;
}

// The value name as the registry calls take it: "@" is the unnamed value.
bool ValueName(std::string_view name, std::u16string &wide) {
    if (name == "@") {
        wide.clear();
        return true;
    }
    return platform::Utf8ToUtf16(name, wide);
}

// A key opened for the call, closed when it goes.
class OpenKey {
public:
    OpenKey() = default;
    // A copy would hold the same handle and close it a second time.
    OpenKey(const OpenKey &) = delete;
    OpenKey &operator=(const OpenKey &) = delete;
    ~OpenKey() {
        if (key != nullptr) {
            platform::RegCloseKey(key);
        }
    }
    HKEY key = nullptr;
};

constexpr std::string_view kSzPrefix = "sz:";
constexpr std::string_view kDwordPrefix = "dword:";

} // namespace

bool ParseValue(std::string_view text, RegistryValue &value, std::string &error) {
    if (text.substr(0, kSzPrefix.size()) == kSzPrefix) {
        std::u16string wide;
        if (!platform::Utf8ToUtf16(text.substr(kSzPrefix.size()), wide)) {
            error = "the text is not UTF-8";
            return false;
        }
        value.type = platform::REG_SZ;
        // One extra unit leaves room for the terminating zero, which REG_SZ data includes: "sz:ER"
        // is (2 + 1) * 2 = 6 bytes, and "sz:" is 2 zero bytes.
        value.bytes.assign((wide.size() + 1) * sizeof(char16_t), 0);
        std::memcpy(value.bytes.data(), wide.data(), wide.size() * sizeof(char16_t));
        return true;
    }
    if (text.substr(0, kDwordPrefix.size()) == kDwordPrefix) {
        const std::string_view digits = text.substr(kDwordPrefix.size());
        std::uint32_t number = 0;
        const auto [end, result] =
            std::from_chars(digits.data(), digits.data() + digits.size(), number, 16);
        // from_chars stops quietly at the first character it can't use, so "12g4" is caught only
        // by comparing end. The length test also turns away nine digits with leading zeros, which
        // would still fit the number.
        if (digits.empty() || digits.size() > 8 || result != std::errc() ||
            end != digits.data() + digits.size()) {
            error = "a dword is one to eight hexadecimal digits";
            return false;
        }
        value.type = platform::REG_DWORD;
        value.bytes.resize(sizeof(number));
        for (std::size_t i = 0; i < sizeof(number); ++i) {
            // Lowest byte first whatever the host's byte order: 0x00020001 becomes 01 00 02 00.
            value.bytes[i] = static_cast<platform::BYTE>(number >> (8 * i));
        }
        return true;
    }
    error = "a value is sz:TEXT or dword:XXXXXXXX";
    return false;
}

std::string FormatValue(const RegistryValue &value) {
    if (value.type == platform::REG_DWORD && value.bytes.size() == 4) {
        std::uint32_t number = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            number |= static_cast<std::uint32_t>(value.bytes[i]) << (8 * i);
        }
        // Eight digits are the most 32 bits need; to_chars writes no terminator, so the ninth,
        // zeroed char ends the string. 0x20001 gives "20001" and is padded with three zeros to
        // "00020001".
        char digits[9] = {};
        std::to_chars(digits, digits + 8, number, 16);
        const std::string hex(digits);
        return std::string(kDwordPrefix) + std::string(8 - hex.size(), '0') + hex;
    }
    if (value.type == platform::REG_SZ && value.bytes.size() % 2 == 0) {
        std::u16string wide(value.bytes.size() / 2, u'\0');
        std::memcpy(wide.data(), value.bytes.data(), value.bytes.size());
        // Stored text may end in one zero, several or none; all trailing ones go.
        while (!wide.empty() && wide.back() == u'\0') {
            wide.pop_back();
        }
        std::string text;
        if (platform::Utf16ToUtf8(wide, text)) {
            return std::string(kSzPrefix) + text;
        }
    }
    // Other types, a dword that isn't 4 bytes, and text of odd size or that won't convert are only
    // described; ParseValue doesn't accept this form.
    return "type " + std::to_string(value.type) + ", " + std::to_string(value.bytes.size()) +
           " bytes";
}

LONG SetValue(std::string_view keyPath, std::string_view name, const RegistryValue &value,
              bool onlyIfMissing, bool &written) {
    // Cleared first so that each early return reports that nothing was set.
    written = false;
    HKEY root = nullptr;
    std::u16string subKey;
    std::u16string wideName;
    if (!SplitKey(keyPath, root, subKey) || !ValueName(name, wideName)) {
        return platform::ERROR_INVALID_PARAMETER;
    }
    OpenKey key;
    DWORD disposition = 0;
    LONG status = platform::RegCreateKeyEx(
        root, subKey.c_str(), 0, nullptr, platform::REG_OPTION_NON_VOLATILE,
        platform::KEY_ALL_ACCESS, nullptr, &key.key, &disposition);
    if (status != platform::ERROR_SUCCESS) {
        return status;
    }
    if (onlyIfMissing) {
        DWORD size = 0;
        // Without a data buffer the query only tells whether the value exists.
        status =
            platform::RegQueryValueEx(key.key, wideName.c_str(), nullptr, nullptr, nullptr, &size);
        if (status == platform::ERROR_SUCCESS) {
            return status;
        }
        // Only a value known to be absent may be written; after any other error it could exist, so
        // the error is returned instead.
        if (status != platform::ERROR_FILE_NOT_FOUND) {
            return status;
        }
    }
    status = platform::RegSetValueEx(key.key, wideName.c_str(), 0, value.type, value.bytes.data(),
                                     static_cast<DWORD>(value.bytes.size()));
    written = status == platform::ERROR_SUCCESS;
    return status;
}

LONG GetValue(std::string_view keyPath, std::string_view name, RegistryValue &value) {
    HKEY root = nullptr;
    std::u16string subKey;
    std::u16string wideName;
    if (!SplitKey(keyPath, root, subKey) || !ValueName(name, wideName)) {
        return platform::ERROR_INVALID_PARAMETER;
    }
    OpenKey key;
    // Opens without creating, so reading a missing key leaves no empty key behind.
    LONG status =
        platform::RegOpenKeyEx(root, subKey.c_str(), 0, platform::KEY_QUERY_VALUE, &key.key);
    if (status != platform::ERROR_SUCCESS) {
        return status;
    }
    DWORD size = 0;
    DWORD type = 0;
    // The first query fetches type and size, so that the buffer can be sized before the second one
    // fills it.
    status = platform::RegQueryValueEx(key.key, wideName.c_str(), nullptr, &type, nullptr, &size);
    if (status != platform::ERROR_SUCCESS) {
        return status;
    }
    value.type = type;
    value.bytes.assign(size, 0);
    return platform::RegQueryValueEx(key.key, wideName.c_str(), nullptr, &type, value.bytes.data(),
                                     &size);
}

} // namespace tvreg
