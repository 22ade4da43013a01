// The string toolkit of the Russian pair's engines.
//
// Text is zero-terminated 8-bit code page 866 (Russian letters) with ASCII
// English. A size bound counts characters without the terminator, so a target
// holds size + 1 bytes. Search results are 1-based positions, 0 meaning not
// found; indexes taken by the copy and delete routines are 0-based. Counts,
// sizes and positions are signed 16-bit numbers.
#pragma once

#include <cstdint>

namespace rupair {

// A CodeString field: 30 characters without a terminator.
inline constexpr int kCodeStringLength = 30;
// ConcatStrings builds the join in a work buffer of this many characters + 1.
inline constexpr int kConcatMaxSize = 255;
// Longest string that ZeroTerminatedToPrefixed can give a length byte.
inline constexpr int kPrefixedMaxLength = 255;

// Copying and joining; the target is always terminated.

// Copies min(count, size) bytes from src + start, then a terminator. The copy
// does not stop at a terminator inside the source: the caller keeps
// start + count within it. A count, size or start below 0 gives an empty string.
void CopySubstring(const char *src, std::int16_t start, std::int16_t count, char *dst,
                   std::int16_t size);
// At most size characters of src.
void CopyString(const char *src, char *dst, std::int16_t size);
// Copies up to the stop character (not copied), the end of src or count characters.
void CopyUntilChar(const char *src, char stop, char *dst, std::int16_t count);
// Appends count characters of src from start (fewer when src ends first) to
// dst, the whole kept within size characters.
void AppendSubstring(const char *src, std::int16_t start, std::int16_t count, char *dst,
                     std::int16_t size);
// dst = first followed by second, cut to size characters (at most 255); dst
// may be the same buffer as first or second.
void ConcatStrings(const char *first, const char *second, char *dst, std::int16_t size);
// Copies min(n, 30) bytes, no terminator; nothing when n is below 1.
void CopyCodeChars(const char *src, char *dst, std::int16_t n);
// Every character of str up to its terminator becomes c.
char *FillWithChar(char *str, char c);

// Editing in place.

// Removes count characters at index; a count reaching past the end removes up
// to the end; an index beyond the length (or negative) changes nothing.
void DeleteChars(char *str, std::int16_t index, std::int16_t count);
void TrimTrailingBlanks(char *str);
void TrimTrailingSpaces(char *str);
// A length byte n and n characters become the n characters and a terminator.
void PrefixedToZeroTerminated(char *buf);
// n characters and a terminator become a length byte n and the characters;
// a longer string is cut to 255 characters. Returns n.
std::int16_t ZeroTerminatedToPrefixed(char *buf);

// Searching and comparing.

// 1-based position of the low byte of c in str; 0 when absent or c is 0.
std::int16_t CharPos(int c, const char *str);
// Position in set (not in str) of the first character of str that is in set.
std::int16_t FindAnyChar(const char *str, const char *set);
// 1-based position of the first occurrence of needle in text, 0 when absent.
std::int16_t SubstringPos(const char *needle, const char *text);
// 1-based position of pattern in text; 0 when absent, when the pattern is
// empty or longer than the text.
std::int16_t SearchSubstring(const char *pattern, const char *text);
// The last occurrence of c in str, null when absent; c = 0 gives the terminator.
const char *FindLastChar(const char *str, char c);
char *FindLastChar(char *str, char c);
// Number of leading characters of str that belong to set.
std::int16_t SpanOfSet(const char *str, const char *set);
// -1, 0 or 1, bytes taken unsigned; a proper prefix sorts first.
std::int16_t CompareStrings(const char *a, const char *b);
std::int16_t StringsEqual(const char *a, const char *b);
// 1 when the first min(n, 30) bytes are equal; 0 otherwise and when n < 1.
std::int16_t CodeCharsEqual(const char *a, const char *b, std::int16_t n);
// 1 when every character is a digit (an empty string too), the 16-bit value
// stored through out; 0 at the first other character, out holding the value of
// the digits before it.
std::int16_t ParseDecimal(const char *str, std::int16_t *out);

// Case mapping of code page 866 through the character-class table. The
// context argument is the engine's and is not used.
char UpperCaseCp866(const void *context, char c);
char LowerCaseCp866(const void *context, char c);
inline char UpperCaseCp866(char c) {
    return UpperCaseCp866(nullptr, c);
}
inline char LowerCaseCp866(char c) {
    return LowerCaseCp866(nullptr, c);
}

// One-character tests; the context is not used. Result 1 or 0.
std::int16_t IsApostrophe(const void *context, char c);
std::int16_t IsLetterS(const void *context, char c);
std::int16_t IsLetterSAlias(const void *context, char c);
std::int16_t IsVariantSeparator(const void *context, char c);
std::int16_t IsAOrI(const void *context, char c);

} // namespace rupair
