// Small helpers over the registry calls for the registry's tests.
#pragma once

#include "platform/registry.h"

#include <optional>
#include <string>
#include <vector>

namespace platform::testing {

// Wraps the registry calls so that a test can create or open keys, write text and numbers, read
// them back and list names. A failed create or open gives a null key and a failed read an empty
// optional, while writes return the registry's own status. GetText and GetNumber decode the raw
// bytes that Query fetches. The caller must close the keys it gets, which KeyCloser does at scope
// end.
inline HKEY CreateKey(HKEY parent, const char16_t *path) {
    HKEY key = nullptr;
    if (RegCreateKeyEx(parent, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) !=
        ERROR_SUCCESS) {
        return nullptr;
    }
    return key;
}

inline HKEY OpenKey(HKEY parent, const char16_t *path) {
    HKEY key = nullptr;
    if (RegOpenKeyEx(parent, path, 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS) {
        return nullptr;
    }
    return key;
}

// The stored size counts the terminator: "ab" gives (2 + 1) * 2 = 6 bytes. The view must therefore
// be followed by a null character, as a literal is.
inline LONG SetText(HKEY key, const char16_t *name, std::u16string_view text) {
    return RegSetValueEx(key, name, 0, REG_SZ, reinterpret_cast<const BYTE *>(text.data()),
                         static_cast<DWORD>((text.size() + 1) * sizeof(char16_t)));
}

inline LONG SetNumber(HKEY key, const char16_t *name, DWORD number) {
    return RegSetValueEx(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE *>(&number), 4);
}

struct RawValue {
    DWORD type = REG_NONE;
    std::vector<BYTE> data;
    bool operator==(const RawValue &) const = default;
};

inline std::optional<RawValue> Query(HKEY key, const char16_t *name) {
    DWORD size = 0;
    DWORD type = 0;
    // Without a buffer this call reports only the type and size, which sizes the vector for the
    // second call.
    if (RegQueryValueEx(key, name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    RawValue value{type, std::vector<BYTE>(size)};
    if (RegQueryValueEx(key, name, nullptr, &type, value.data.data(), &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    value.data.resize(size);
    return value;
}

inline std::optional<std::u16string> GetText(HKEY key, const char16_t *name) {
    const std::optional<RawValue> value = Query(key, name);
    if (!value || value->type != REG_SZ || value->data.size() % 2 != 0) {
        return std::nullopt;
    }
    std::u16string text(value->data.size() / 2, u'\0');
    // Joins low byte first: 41 00 00 00 becomes 'A' and a null, and dropping that one terminator
    // leaves "A".
    for (std::size_t i = 0; i < text.size(); ++i) {
        text[i] = static_cast<char16_t>(value->data[2 * i] | (value->data[2 * i + 1] << 8));
    }
    if (!text.empty() && text.back() == u'\0') {
        text.pop_back();
    }
    return text;
}

inline std::optional<DWORD> GetNumber(HKEY key, const char16_t *name) {
    const std::optional<RawValue> value = Query(key, name);
    if (!value || value->type != REG_DWORD || value->data.size() != 4) {
        return std::nullopt;
    }
    // 2C 01 00 00 gives 0x2C + 0x100 = 300. The top byte is widened before its shift, since from
    // 0x80 up it would not fit an int.
    return static_cast<DWORD>(value->data[0] | (value->data[1] << 8) | (value->data[2] << 16) |
                              (static_cast<DWORD>(value->data[3]) << 24));
}

inline std::vector<std::u16string> SubkeyNames(HKEY key) {
    std::vector<std::u16string> names;
    for (DWORD index = 0;; ++index) {
        char16_t name[261];
        // Set anew on each pass, because the call replaces the capacity with the length of the
        // name.
        DWORD chars = 261;
        if (RegEnumKeyEx(key, index, name, &chars, nullptr, nullptr, nullptr, nullptr) !=
            ERROR_SUCCESS) {
            return names;
        }
        names.emplace_back(name, chars);
    }
}

inline std::vector<std::u16string> ValueNames(HKEY key) {
    std::vector<std::u16string> names;
    for (DWORD index = 0;; ++index) {
        char16_t name[261];
        DWORD chars = 261;
        // Any failure ends the list, not only running out of values.
        if (RegEnumValue(key, index, name, &chars, nullptr, nullptr, nullptr, nullptr) !=
            ERROR_SUCCESS) {
            return names;
        }
        names.emplace_back(name, chars);
    }
}

// Closes a key at the end of a scope.
class KeyCloser {
public:
    // Takes over the key; null is accepted, so a failed OpenKey can be passed straight in.
    explicit KeyCloser(HKEY key) : key_(key) {}
    // A copy would close the same key twice.
    KeyCloser(const KeyCloser &) = delete;
    KeyCloser &operator=(const KeyCloser &) = delete;
    ~KeyCloser() {
        if (key_ != nullptr) {
            RegCloseKey(key_);
        }
    }
    HKEY get() const { return key_; }
    operator HKEY() const { return key_; }

private:
    HKEY key_;
};

} // namespace platform::testing
