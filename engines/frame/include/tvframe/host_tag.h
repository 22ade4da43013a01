// In-text host tags: "ZQYW", a decimal number, "P" and a code text up to the
// next blank. A host marks a piece of its text with one; the chunk cutter
// copies it unchanged and the lexical stage turns it into one word.
#pragma once

#include <cstdint>
#include <span>

namespace tvframe {

// The byte every host tag begins with ("ZQYW"): a scanner passes over the others without
// parsing.
inline constexpr unsigned char kHostTagFirst = 'Z';

// When text begins with a host tag: copies its code text (cut to fit, always
// NUL-terminated) into codeText and answers the number (saturated at
// INT32_MAX); otherwise answers -1 and writes nothing. The text ends at its
// span's end, a NUL or a blank, whichever comes first.
std::int32_t ParseHostTag(std::span<const unsigned char> text, std::span<char> codeText);

// Writes "ZQYW", the number, "P" and the code text, cut to fit and
// NUL-terminated; answers the characters written without the terminator.
int MakeHostTag(std::span<char> out, std::int32_t number, const char *codeText);

} // namespace tvframe
