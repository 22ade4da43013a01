#include "translator/profile.h"

#include "translator/registry_key.h"

namespace translator {

std::uint32_t GetProfileInt(std::u16string_view section, std::u16string_view entry,
                            std::uint32_t defaultNumber) {
    RegistryKey key;
    if (!key.Open(nullptr, section))
        return defaultNumber;
    return key.GetDwordValue(entry, defaultNumber);
}

std::u16string GetProfileString(std::u16string_view section, std::u16string_view entry,
                                std::u16string_view defaultText) {
    RegistryKey key;
    if (!key.Open(nullptr, section))
        return std::u16string(defaultText);
    return key.GetStringValue(entry, defaultText);
}

bool WriteProfileInt(std::u16string_view section, std::u16string_view entry, std::uint32_t number) {
    RegistryKey key;
    return key.Open(nullptr, section, true) && key.SetDwordValue(entry, number);
}

bool WriteProfileString(std::u16string_view section, std::u16string_view entry,
                        std::u16string_view text) {
    RegistryKey key;
    return key.Open(nullptr, section, true) && key.SetStringValue(entry, text);
}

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
