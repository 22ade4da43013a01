// Code page 1251 widening and narrowing of the Russian pair, used for file names.
#pragma once

#include <cstdint>
#include <span>

namespace rupair {

// Major version of the system. Asked once and kept for WidenCp1251Char; when
// the query fails nothing is kept and the next call asks again (result 0).
int GetOsMajorVersion();

// Bytes 0xC0 to 0xFF become U+0410 to U+044F; every other byte keeps its value.
// On a system whose major version is 1 every byte keeps its value.
char16_t WidenCp1251Char(char b);
// U+0410 to U+044F become 0xC0 to 0xFF; any other character becomes its low byte.
char NarrowToCp1251Char(char16_t u);

// Convert n characters, no terminator; nothing when n is below 1.
void WidenCp1251(const char *src, char16_t *dst, std::int16_t n);
void NarrowToCp1251(const char16_t *src, char *dst, std::int16_t n);

// Convert a zero-terminated string, terminator included. A string that does
// not fit dst with its terminator is cut to dst.size() - 1 characters and the
// result is false.
bool WidenCp1251Path(const char *src, std::span<char16_t> dst);
bool NarrowWideString(const char16_t *src, std::span<char> dst);

namespace detail {
// The widening for a given system major version.
char16_t WidenCp1251CharFor(char b, int majorVersion);
} // namespace detail

} // namespace rupair
