// Registry values given as text, as an install script writes them: a key by its full path
// ("HKEY_CURRENT_USER\Software\Kestrune"), a value name ("@" for the key's unnamed value) and
// the data as "sz:TEXT" (UTF-8) or "dword:XXXXXXXX" (hexadecimal).
#pragma once

#include "platform/registry.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tvreg {

struct RegistryValue {
    platform::DWORD type = platform::REG_NONE;
    std::vector<platform::BYTE> bytes; // as RegSetValueEx takes them
};

// The data of "sz:TEXT" or "dword:XXXXXXXX"; false with a message for any other text.
bool ParseValue(std::string_view text, RegistryValue &value, std::string &error);

// The value's data as ParseValue reads it.
std::string FormatValue(const RegistryValue &value);

// Sets the value, creating the key and its parents. With onlyIfMissing a value that is
// already there is kept. ERROR_SUCCESS or the registry's error; written tells whether the
// value was set.
platform::LONG SetValue(std::string_view keyPath, std::string_view name, const RegistryValue &value,
                        bool onlyIfMissing, bool &written);

// Reads a value; ERROR_FILE_NOT_FOUND when the key or the value is not there.
platform::LONG GetValue(std::string_view keyPath, std::string_view name, RegistryValue &value);

} // namespace tvreg
