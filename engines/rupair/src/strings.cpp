/*
 * Helpers for zero-terminated text in caller-owned buffers: bounded copying and joining, trimming,
 * searching, comparing, and case mapping of single code page 866 bytes. They keep no state and
 * allocate nothing. A size argument counts characters without the terminator, so the destination
 * needs one byte more than that. Searches that answer a number give a one-based 16-bit position,
 * with 0 for "not found", which lets callers test the result directly.
 */
#include "rupair/strings.h"

#include "rupair/char_class.h"

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <cstring>
#include <limits>

namespace rupair {

namespace {

constexpr int kInt16Max = std::numeric_limits<std::int16_t>::max();

// Length of a string as the 16-bit counts of this toolkit see it.
int Length16(const char *str) {
    // The scan stops at 32767, so a longer text is treated as ending there and every index derived
    // from the length fits 16 bits.
    return static_cast<int>(strnlen(str, static_cast<std::size_t>(kInt16Max)));
}

// Length of a string, at most limit (not below 0). The lookup texts copied
// and joined on every word run to 60 characters and more, which the library's
// scan measures many bytes at a time.
int BoundedLength(const char *str, int limit) {
    return limit <= 0 ? 0 : static_cast<int>(strnlen(str, static_cast<std::size_t>(limit)));
}

// Whether the bytes [a, a + aLength) and [b, b + bLength) share any byte.
bool Overlaps(const char *a, int aLength, const char *b, int bLength) {
    const auto aStart = reinterpret_cast<std::uintptr_t>(a);
    const auto bStart = reinterpret_cast<std::uintptr_t>(b);
    return aStart < bStart + static_cast<std::uintptr_t>(bLength) &&
           bStart < aStart + static_cast<std::uintptr_t>(aLength);
}

std::int16_t ToPosition(int index) {
    return static_cast<std::int16_t>(index + 1);
}

} // namespace

// Takes count as given and looks for no terminator in src, so src + start must have min(count,
// size) readable bytes. A negative size leaves dst untouched; a size of 0 still writes the
// terminator.
void CopySubstring(const char *src, std::int16_t start, std::int16_t count, char *dst,
                   std::int16_t size) {
    if (count <= 0 || size <= 0 || start < 0) {
        if (size >= 0) {
            dst[0] = '\0';
        }
        return;
    }
    const int n = std::min<int>(count, size);
    std::memmove(dst, src + start, static_cast<std::size_t>(n));
    dst[n] = '\0';
}

// Copies at most size characters and then terminates: "abcdefg" with size 5 gives "abcde" and a
// zero at dst[5], six bytes in all. With dst equal to src, only the cut takes effect.
void CopyString(const char *src, char *dst, std::int16_t size) {
    if (size < 0) {
        return;
    }
    const int n = BoundedLength(src, size);
    if (n > 0 && dst != src) {
        std::memmove(dst, src, static_cast<std::size_t>(n));
    }
    dst[n] = '\0';
}

void CopyUntilChar(const char *src, char stop, char *dst, std::int16_t count) {
    int i = 0;
    for (; i < count && src[i] != '\0' && src[i] != stop; ++i) {
        dst[i] = src[i];
    }
    if (count >= 0) {
        dst[i] = '\0';
    }
}

void AppendSubstring(const char *src, std::int16_t start, std::int16_t count, char *dst,
                     std::int16_t size) {
    if (start < 0 || count <= 0) {
        return;
    }
    const int have = Length16(dst);
    if (have >= size) {
        return;
    }
    // Only what src really holds counts, and the free room limits it further: dst "abc", size 5
    // and four characters "wxyz" give n = min(4, 2), so dst becomes "abcwx".
    const int available = static_cast<int>(strnlen(src + start, static_cast<std::size_t>(count)));
    const int n = std::min(available, size - have);
    std::memmove(dst + have, src + start, static_cast<std::size_t>(n));
    dst[have + n] = '\0';
}

void ConcatStrings(const char *first, const char *second, char *dst, std::int16_t size) {
    if (size < 0) {
        return;
    }
    // The second bound is also the size of the work buffer below, so the detour through it can
    // never overrun.
    const int limit = std::min<int>(size, kConcatMaxSize);
    const int firstLength = BoundedLength(first, limit);
    // The first text has priority and the second gets the room left: with a limit of 10, lengths 7
    // and 6 are joined as 7 + 3.
    const int secondLength = BoundedLength(second, limit - firstLength);
    const int total = firstLength + secondLength;
    // dst may be either source: the join is built apart first unless the sources lie outside
    // what is written (dst itself being the first source).
    if (!Overlaps(second, secondLength, dst, total + 1) &&
        (dst == first || !Overlaps(first, firstLength, dst, total + 1))) {
        if (dst != first) {
            std::memcpy(dst, first, static_cast<std::size_t>(firstLength));
        }
        // When dst is the first source, this overwrites its old terminator and the first text need
        // not move.
        std::memcpy(dst + firstLength, second, static_cast<std::size_t>(secondLength));
        dst[total] = '\0';
        return;
    }
    char work[kConcatMaxSize + 1];
    std::memcpy(work, first, static_cast<std::size_t>(firstLength));
    std::memcpy(work + firstLength, second, static_cast<std::size_t>(secondLength));
    std::memcpy(dst, work, static_cast<std::size_t>(total));
    dst[total] = '\0';
}

// Codes are fixed-width fields, so no terminator is written and none ends the copy. A count above
// kCodeStringLength is cut to it.
void CopyCodeChars(const char *src, char *dst, std::int16_t n) {
    if (n < 1) {
        return;
    }
    std::memmove(dst, src, static_cast<std::size_t>(std::min<int>(n, kCodeStringLength)));
}

char *FillWithChar(char *str, char c) {
    for (char *p = str; *p != '\0'; ++p) {
        *p = c;
    }
    return str;
}

// The index is zero-based. For "abcdef" with index 2 and count 3, removed is 3 and the move takes
// 6 - 2 - 3 + 1 = 2 bytes, "f" and the terminator, leaving "abf". A count reaching past the end
// removes just the rest.
void DeleteChars(char *str, std::int16_t index, std::int16_t count) {
    const int length = Length16(str);
    if (index < 0 || index > length || count <= 0) {
        return;
    }
    const int removed = std::min<int>(count, length - index);
    std::memmove(str + index, str + index + removed,
                 static_cast<std::size_t>(length - index - removed + 1));
}

void TrimTrailingBlanks(char *str) {
    std::size_t length = std::strlen(str);
    // Padded entry fields end in long runs of blanks: those go eight at a time.
    constexpr std::uint64_t kEightBlanks = 0x2020202020202020ULL;
    while (length >= 8) {
        std::uint64_t last;
        // Copied out rather than read through a cast pointer, because these eight bytes can start
        // at an unaligned address. All eight being equal, the byte order of the machine does not
        // matter.
        std::memcpy(&last, str + length - 8, sizeof last);
        if (last != kEightBlanks) {
            break;
        }
        length -= 8;
    }
    // Takes the blanks that do not fill a block of eight. "ab" and 19 blanks shrink from 21 to 13
    // to 5 above, and from 5 to 2 here.
    while (length > 0 && str[length - 1] == ' ') {
        --length;
    }
    str[length] = '\0';
}

void TrimTrailingSpaces(char *str) {
    TrimTrailingBlanks(str);
}

void PrefixedToZeroTerminated(char *buf) {
    // Read as unsigned, so that a count above 127 does not turn negative.
    const unsigned char n = static_cast<unsigned char>(buf[0]);
    std::memmove(buf, buf + 1, n);
    buf[n] = '\0';
}

std::int16_t ZeroTerminatedToPrefixed(char *buf) {
    const int n = static_cast<int>(strnlen(buf, kPrefixedMaxLength));
    // The n characters and the terminator (or the cut's next character) make
    // exactly the n + 1 bytes of the length-prefixed form.
    std::memmove(buf + 1, buf, static_cast<std::size_t>(n));
    // Must follow the move: until then buf[0] still holds the first character of the text.
    buf[0] = static_cast<char>(n);
    return static_cast<std::int16_t>(n);
}

std::int16_t CharPos(int c, const char *str) {
    // Only the low byte counts, so a character passed as a negative int matches as well as its
    // unsigned value.
    const char wanted = static_cast<char>(c & 0xFF);
    if (wanted == '\0') {
        return 0;
    }
    const int length = Length16(str);
    for (int i = 0; i < length; ++i) {
        if (str[i] == wanted) {
            return ToPosition(i);
        }
    }
    return 0;
}

// Answers the position within set, not within str: for str "xyb" and set "ab" the first character
// found in the set is 'b', and the result is 2.
std::int16_t FindAnyChar(const char *str, const char *set) {
    const int length = Length16(str);
    for (int i = 0; i < length; ++i) {
        if (const std::int16_t position = CharPos(static_cast<unsigned char>(str[i]), set)) {
            return position;
        }
    }
    return 0;
}

std::int16_t SubstringPos(const char *needle, const char *text) {
    const char *found = std::strstr(text, needle);
    // The result is one-based, so offset 32766 gives the largest position, 32767; a later match
    // counts as not found. An empty needle matches at once and gives 1, whereas SearchSubstring
    // answers 0 for an empty pattern.
    if (found == nullptr || found - text >= kInt16Max) {
        return 0;
    }
    return ToPosition(static_cast<int>(found - text));
}

std::int16_t SearchSubstring(const char *pattern, const char *text) {
    const int m = Length16(pattern);
    const int n = Length16(text);
    if (m == 0 || n < m) {
        return 0;
    }
    // Every start from the first occurrence of the pattern's first character
    // on is tried, so a match that begins inside a failed candidate is found.
    for (int index = 0; index + m <= n; ++index) {
        if (text[index] == pattern[0] &&
            std::memcmp(text + index, pattern, static_cast<std::size_t>(m)) == 0) {
            return ToPosition(index);
        }
    }
    return 0;
}

const char *FindLastChar(const char *str, char c) {
    return std::strrchr(str, c);
}

char *FindLastChar(char *str, char c) {
    return std::strrchr(str, c);
}

std::int16_t SpanOfSet(const char *str, const char *set) {
    // One bit per byte value makes each test below independent of the size of set. The cast keeps
    // bytes above 0x7F from becoming negative indexes.
    std::bitset<256> members;
    for (const char *p = set; *p != '\0'; ++p) {
        members.set(static_cast<unsigned char>(*p));
    }
    const int length = Length16(str);
    int i = 0;
    while (i < length && members.test(static_cast<unsigned char>(str[i]))) {
        ++i;
    }
    return static_cast<std::int16_t>(i);
}

std::int16_t CompareStrings(const char *a, const char *b) {
    const int d = std::strcmp(a, b); // strcmp compares as unsigned char
    // Reduced to -1, 0 or 1 before narrowing, since strcmp promises only the sign of its int and a
    // plain cast to 16 bits could lose it.
    return static_cast<std::int16_t>((d > 0) - (d < 0));
}

std::int16_t StringsEqual(const char *a, const char *b) {
    return std::strcmp(a, b) == 0 ? 1 : 0;
}

// Compares by count, so a zero byte does not end the comparison. With n below 1 the answer is 0,
// "not equal".
std::int16_t CodeCharsEqual(const char *a, const char *b, std::int16_t n) {
    if (n < 1) {
        return 0;
    }
    const auto length = static_cast<std::size_t>(std::min<int>(n, kCodeStringLength));
    return std::memcmp(a, b, length) == 0 ? 1 : 0;
}

// Answers 1 when no character other than a digit was met, which includes an empty string with
// value 0. A sign is not accepted. On failure out still receives the digits read so far: "12x"
// answers 0 and stores 12.
std::int16_t ParseDecimal(const char *str, std::int16_t *out) {
    std::uint16_t value = 0; // wraps as the 16-bit value of the original does
    std::int16_t result = 1;
    for (const char *p = str; *p != '\0'; ++p) {
        if (*p < '0' || *p > '9') {
            result = 0;
            break;
        }
        // A result of 1 says nothing about range: "40000" is accepted and stored as 40000 - 65536
        // = -25536.
        value = static_cast<std::uint16_t>(value * 10 + (*p - '0'));
    }
    if (out != nullptr) {
        *out = static_cast<std::int16_t>(value);
    }
    return result;
}

char UpperCaseCp866(const void *, char c) {
    const auto u = static_cast<unsigned char>(c);
    if (HasCharClass(c, kLatinSmall)) {
        return static_cast<char>(u - 32);
    }
    if (HasCharClass(c, kCyrillicSmall)) {
        // The small Cyrillic letters lie in two blocks while the capitals are contiguous:
        // 0xA0-0xAF go down by 32 to 0x80-0x8F, and 0xE0-0xEF by 80 to 0x90-0x9F. So 0xE5 becomes
        // 0x95.
        return static_cast<char>(u > 0xAF ? u - 80 : u - 32);
    }
    return c;
}

char LowerCaseCp866(const void *, char c) {
    const auto u = static_cast<unsigned char>(c);
    if (HasCharClass(c, kLatinCapital)) {
        return static_cast<char>(u + 32);
    }
    if (HasCharClass(c, kCyrillicCapital)) {
        // Reverses the split of UpperCaseCp866: 0x85 becomes 0xA5 by adding 32, and 0x95 becomes
        // 0xE5 by adding 80.
        return static_cast<char>(u > 0x8F ? u + 80 : u + 32);
    }
    return c;
}

std::int16_t IsApostrophe(const void *, char c) {
    // Without the cast, 0xC2 would be negative where plain char is signed and would never equal
    // the constant.
    return c == '\'' || static_cast<unsigned char>(c) == 0xC2 ? 1 : 0;
}

std::int16_t IsLetterS(const void *, char c) {
    return c == 'S' || c == 's' ? 1 : 0;
}

std::int16_t IsLetterSAlias(const void *context, char c) {
    return IsLetterS(context, c);
}

std::int16_t IsVariantSeparator(const void *, char c) {
    return c == '&' || c == '#' ? 1 : 0;
}

std::int16_t IsAOrI(const void *, char c) {
    return c == 'A' || c == 'I' || c == 'i' ? 1 : 0;
}

} // namespace rupair
