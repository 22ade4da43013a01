// Text helpers shared by the sources of the platform layer.
#pragma once

#include "platform/utf8.h"

#include <string>
#include <string_view>

namespace platform {

// The lower-case form of a letter of the Latin, Greek or Cyrillic scripts; c otherwise.
char32_t FoldCase(char32_t c) noexcept;
void AppendUtf8(std::string &out, char32_t c);
bool IsValidUtf8(std::string_view text) noexcept;
// Case-insensitive equality of UTF-16 names (unit by unit; the folded letters are all in the
// basic plane).
bool NamesEqualNoCase(std::u16string_view a, std::u16string_view b) noexcept;

} // namespace platform
