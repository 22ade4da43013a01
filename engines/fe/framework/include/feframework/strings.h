// The string and character helpers every French stage and rule uses: zero-terminated 8-bit
// strings of code page 850, 1-based positions with 0 for not found, 16-bit lengths and
// counts. A character argument counts by its low byte, and the zero character belongs to no
// set. The limits given with each function (non-negative counts and positions, destinations
// large enough) are the caller's to respect.
#pragma once

#include "vocab32/text_routines.h"

#include <cstdint>
#include <string>

namespace feframework {

// Characters of a translation-part text, and the bytes of a whole code area.
inline constexpr int kText86 = 86;
inline constexpr int kCodeAreaSize = 256;

// Copies min(n, cap) bytes from source + start (not stopping at a zero byte) and a
// terminator; the pointer just past what was copied. For n <= 0 the destination becomes
// empty and the source comes back unchanged.
const char *CopySubstring(const char *source, std::int16_t start, std::int16_t n, char *destination,
                          std::int16_t cap);
// Copies n bytes (nothing below 1, at most 256) without a terminator.
void CopyChars(const void *source, void *destination, std::int16_t n);
// Copies a whole 256-byte code area.
void CopyCodeString(const void *source, void *destination);
// Copies up to the delimiter, a zero byte or count characters, then a terminator; the
// first source character not copied.
const char *CopyUntilChar(const char *source, int delimiter, char *destination, std::int16_t count);
// Appends min(n, cap - length) characters from source + start to the buffer.
const char *AppendSubstring(const char *source, std::int16_t start, std::int16_t n, char *buffer,
                            std::int16_t cap);
// Deletes n characters at the 0-based position p; nothing when p is at or past the end.
void DeleteChars(char *text, std::int16_t p, std::int16_t n);
// text := text + suffix, cut at 86 characters (text holds 87 bytes).
void AppendText86(char *text, const char *suffix);

// First position of c, 0 when absent or c is zero: the set test of the rules.
using vocab32::CharPos;
// Last position of c; for the zero character, length + 1.
std::int16_t LastCharPos(int c, const char *text);
// CharPos of the first character of the set (in the set's order) that the text holds.
std::int16_t AnyCharPos(const char *set, const char *text);
// The library's substring search; an empty needle gives 1.
std::int16_t SubstringPos(const char *needle, const char *text);
// A search that abandons a candidate start at its first mismatch and goes on from the
// mismatching character, so "aab" is not found in "aaab"; 0 for an empty needle.
std::int16_t FindSubstringPos(const char *needle, const char *text);

// -1, 0 or 1, comparing unsigned bytes.
int CompareStrings(const char *a, const char *b);
// 1 when both strings hold the same bytes.
int StrEqual(const char *a, const char *b);
// 1 when the first min(n, 30) bytes are equal; 0 for n below 1.
int CodePrefixEqual(const void *a, const void *b, std::int16_t n);
// StrEqual of the text and the wide string in code page 850 (through the Windows code
// page with the French tables).
int StrEqualWide(const char *text, const char16_t *wide);
// 1 when two UTF-16 strings are equal.
int WideStrEqual(const char16_t *a, const char16_t *b);

// Decimal digits into a 16-bit value (wrapping above 32767); 1 when every character was a
// digit, else 0 with the value of the digits before the first other character.
int ParseDecimal16(const char *text, std::int16_t &out);

// The length of a wide string (0 for null).
int WideLength(const char16_t *wide);
// A UTF-16 text in code page 850 (through the Windows code page with the French tables).
std::string WideToFrench(const char16_t *wide);

} // namespace feframework
