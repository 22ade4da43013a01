// One open key of the device's registry, and the path helpers that go with it.
//
// The translator reads its configuration below HKEY_CURRENT_USER
// "Software\Kestrune\Vidizi TRALVEX" (the install folder in "Path", the directions below
// "Directions") and keeps its own profile below the application's key under it.
#pragma once

#include "platform/registry.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace translator {

// The suite's registry key below "Software" and the application's name; together they make
// the profile key "Software\Kestrune\Vidizi TRALVEX\Vidizi TRALVEX".
inline constexpr std::u16string_view kRegistryKeyName = u"Kestrune\\Vidizi TRALVEX";
inline constexpr std::u16string_view kApplicationName = u"Vidizi TRALVEX";
// The suite's key itself and the key of the directions, both below HKEY_CURRENT_USER.
inline constexpr std::u16string_view kSuiteKeyPath = u"Software\\Kestrune\\Vidizi TRALVEX";
inline constexpr std::u16string_view kDirectionsKeyPath =
    u"Software\\Kestrune\\Vidizi TRALVEX\\Directions";

// The location a key opened without a root lies below: "Software\<registry key>\<name>".
// Start-up names it; until then it is the translator's own.
void SetProfileLocation(std::u16string_view registryKey, std::u16string_view applicationName);
std::u16string ProfileKeyPath();

class RegistryKey {
public:
    // Longest subkey name an enumeration returns, without its terminator.
    static constexpr std::size_t kSubkeyNameChars = 260;
    // Largest unnamed value GetDefaultValue reads, in bytes.
    static constexpr std::size_t kDefaultValueBytes = 1024;

    RegistryKey() = default;
    RegistryKey(const RegistryKey &) = delete;
    RegistryKey &operator=(const RegistryKey &) = delete;
    ~RegistryKey();

    // Opens (or with create, creates) the key at path below root. Without a root the path is
    // taken below the profile key and HKEY_CURRENT_USER. Any key open before is closed first.
    bool Open(platform::HKEY root, std::u16string_view path, bool create = false);
    // Ends any enumeration and closes the key; true when the last error is 0 afterwards.
    bool Close();

    std::u16string GetStringValue(std::u16string_view name, std::u16string_view defaultText = {});
    std::uint32_t GetDwordValue(std::u16string_view name, std::uint32_t defaultNumber);
    // The key's unnamed value, or the default when it is absent or longer than
    // kDefaultValueBytes.
    bool GetDefaultValue(std::u16string_view defaultText, std::u16string &result);

    bool SetDwordValue(std::u16string_view name, std::uint32_t number);
    bool SetStringValue(std::u16string_view name, std::u16string_view text);

    void ResetEnumeration() noexcept { subkeyIndex_ = 0; }
    // The next subkey's name, or false at the end (and before ResetEnumeration).
    bool NextSubkey(std::u16string &name);

    platform::HKEY Handle() const noexcept { return key_; }
    const std::u16string &Path() const noexcept { return path_; }
    platform::LONG LastError() const noexcept { return lastError_; }
    bool IsOpen() const noexcept { return key_ != nullptr; }

private:
    std::u16string path_;
    platform::HKEY key_ = nullptr;
    platform::HKEY root_ = nullptr;
    platform::LONG lastError_ = 0;
    std::int32_t subkeyIndex_ = -1;
};

// Appends "\" unless the text is empty or already ends in "\" or "/".
void AddTrailingBackslash(std::u16string &text);
// AddTrailingBackslash, then the name.
void AppendPath(std::u16string &path, std::u16string_view name);
// Each byte becomes one character of the same value, and back to its low byte; no code page.
std::u16string WidenBytes(std::string_view bytes);
std::string NarrowChars(std::u16string_view text);

// Registry text: the value's bytes read as little-endian UTF-16 up to the first zero, and the
// bytes of a text with its terminating zero.
std::u16string TextFromBytes(const platform::BYTE *data, std::size_t size);
std::vector<platform::BYTE> TextToBytes(std::u16string_view text);

} // namespace translator
