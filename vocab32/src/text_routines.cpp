/*
 * Copies, joins and searches zero-terminated byte strings within given limits, classifies and
 * case-maps single CP866 bytes, and carries text between OEM bytes and UTF-16. The byte classes
 * come from a constant table built at compile time. Conversions pass through an ANSI buffer in the
 * middle, with WideToOemBuffer and OemToWide doing one direction each. Searches and comparisons
 * that involve UTF-16 convert first and then work on plain units. String results go to buffers
 * that the caller supplies and sizes.
 */
#include "vocab32/text_routines.h"

#include "vocab32/wide_case.h"

#include "alphakit/alphakit.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace vocab32 {

namespace {

constexpr unsigned char kSmallLatin = 1;
constexpr unsigned char kCapitalLatin = 2;
constexpr unsigned char kSmallCyrillic = 4;
constexpr unsigned char kCapitalCyrillic = 8;

struct ClassRange {
    unsigned char first, last, bits;
};

constexpr ClassRange kClassRanges[] = {
    {'a', 'z', kSmallLatin},      {'A', 'Z', kCapitalLatin},      {0xA0, 0xAF, kSmallCyrillic},
    {0xE0, 0xEF, kSmallCyrillic}, {0x80, 0x9F, kCapitalCyrillic},
};

consteval std::array<unsigned char, 256> MakeClassTable() {
    std::array<unsigned char, 256> table{};
    for (const ClassRange &range : kClassRanges) {
        // An int counter lets the loop end even for a range whose last value is 255.
        for (int c = range.first; c <= range.last; ++c) {
            table[c] |= range.bits;
        }
    }
    return table;
}

constexpr std::array<unsigned char, 256> kCp866Classes = MakeClassTable();

// ALPHAKIT's counted conversions take a 16-bit count: longer texts go in pieces.
constexpr std::size_t kPiece = 0x8000;

// Null counts as length 0, which the conversions below rely on for null input.
std::size_t WideLength(const char16_t *wide) {
    std::size_t n = 0;
    while (wide != nullptr && wide[n] != 0) {
        ++n;
    }
    return n;
}

// UTF-16 to OEM over the whole length into a zero-filled buffer of length + 1.
std::vector<char> WideToOemBuffer(const char16_t *wide, std::size_t length,
                                  std::uint32_t language) {
    std::vector<char> ansi(length + 1, '\0');
    std::vector<char> oem(length + 1, '\0');
    if (length > 0) {
        StrUnicodeToAnsiBuff2(wide, ansi.data(), static_cast<std::uint32_t>(length));
        for (std::size_t at = 0; at < length; at += kPiece) {
            const std::size_t n = std::min(kPiece, length - at);
            StrAnsiToOemBuff(language, ansi.data() + at, oem.data() + at,
                             static_cast<std::uint32_t>(n));
        }
    }
    return oem;
}

// OEM to UTF-16 over the whole length into a zero-filled buffer of length + 1.
std::u16string OemToWide(const char *oem, std::size_t length, std::uint32_t language) {
    std::vector<char> ansi(length + 1, '\0');
    std::u16string wide(length, u'\0');
    // Does not run for length 0, so oem may be null then, as CompareOemNoCaseN passes it.
    for (std::size_t at = 0; at < length; at += kPiece) {
        const std::size_t n = std::min(kPiece, length - at);
        StrOemToAnsiBuff(language, oem + at, ansi.data() + at, static_cast<std::uint32_t>(n));
        StrAnsiToUnicodeBuff(language, ansi.data() + at, wide.data() + at,
                             static_cast<std::uint32_t>(n));
    }
    return wide;
}

} // namespace

// start counts from 0. The terminator of src is not looked for, so start + n bytes must be
// readable there, and dst needs n + 1. With start 2, count 9 and max 4, bytes 2 to 5 are copied.
void CopySubstring(const char *src, std::int16_t start, std::int16_t count, char *dst,
                   std::int16_t max) {
    if (dst == nullptr) {
        return;
    }
    if (src == nullptr || start < 0 || count < 0 || max <= 0) {
        dst[0] = '\0';
        return;
    }
    const int n = std::min<int>(count, max);
    std::memmove(dst, src + start, static_cast<std::size_t>(n));
    dst[n] = '\0';
}

// max leaves out the terminator, so dst needs room for max + 1 bytes. A negative max leaves dst
// untouched, while CopySubstring writes an empty string for it.
void CopyStringMax(const char *src, char *dst, std::int16_t max) {
    if (dst == nullptr || max < 0) {
        return;
    }
    const std::size_t n = src == nullptr ? 0 : strnlen(src, static_cast<std::size_t>(max));
    std::memmove(dst, src, n);
    dst[n] = '\0';
}

// Both parts share one limit: max 5 with abc and defg gives a = 3, b = 2 and the result abcde.
// Joining in work first lets dst be the same buffer as first or second.
void ConcatStringsMax(const char *first, const char *second, char *dst, std::int16_t max) {
    if (dst == nullptr || max < 0) {
        return;
    }
    const std::size_t limit =
        std::min<std::size_t>(static_cast<std::size_t>(max), kConcatBufferSize - 1);
    // Only the a + b bytes written are read back, so the work copy is left uncleared.
    std::array<char, kConcatBufferSize> work;
    const std::size_t a = first == nullptr ? 0 : strnlen(first, limit);
    std::memcpy(work.data(), first, a);
    const std::size_t b = second == nullptr ? 0 : strnlen(second, limit - a);
    std::memcpy(work.data() + a, second, b);
    std::memcpy(dst, work.data(), a + b);
    dst[a + b] = '\0';
}

// Positions count from 1, so that 0 can mean not found: b in abc gives 2.
std::int16_t CharPos(int c, const char *str) {
    const auto wanted = static_cast<char>(c & 0xFF);
    if (str == nullptr || wanted == '\0') {
        return 0;
    }
    const char *found = std::strchr(str, wanted);
    return found == nullptr ? std::int16_t{0} : static_cast<std::int16_t>(found - str + 1);
}

const char *FindLastChar(const char *str, int c) {
    return str == nullptr ? nullptr : std::strrchr(str, static_cast<char>(c & 0xFF));
}

char *FillString(char *str, int c) {
    for (char *p = str; p != nullptr && *p != '\0'; ++p) {
        *p = static_cast<char>(c);
    }
    return str;
}

// Turns 3 a b c into a b c 0 in place. Both forms take n + 1 bytes, and memmove is needed because
// the ranges overlap.
void PrefixedToZeroTerminated(unsigned char *buf) {
    if (buf == nullptr) {
        return;
    }
    const unsigned char n = buf[0];
    std::memmove(buf, buf + 1, n);
    buf[n] = 0;
}

// Text past 255 bytes is cut, as the length must fit in one byte. The bytes move up before the
// length is stored, which would otherwise overwrite the first of them.
void ZeroTerminatedToPrefixed(unsigned char *buf) {
    if (buf == nullptr) {
        return;
    }
    const std::size_t n = strnlen(reinterpret_cast<const char *>(buf), 255);
    std::memmove(buf + 1, buf, n);
    buf[0] = static_cast<unsigned char>(n);
}

// Returns the difference of the first unequal bytes, taken as unsigned, so results are not limited
// to -1, 0 and 1. Only A to Z are folded.
int CompareAsciiNoCase(const char *a, const char *b) {
    auto fold = [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return static_cast<int>(u >= 'A' && u <= 'Z' ? u + 32 : u);
    };
    const char empty = '\0';
    a = a != nullptr ? a : &empty;
    b = b != nullptr ? b : &empty;
    for (;; ++a, ++b) {
        const int d = fold(*a) - fold(*b);
        if (d != 0 || *a == '\0') {
            return d;
        }
    }
}

unsigned char Cp866Class(unsigned char c) {
    return kCp866Classes[c];
}

unsigned char UpperCaseCp866(unsigned char c) {
    if (kCp866Classes[c] & kSmallLatin) {
        return static_cast<unsigned char>(c - 32);
    }
    // Small Cyrillic letters lie in two blocks but the capitals in one, hence two distances: 0xA0
    // - 32 is 0x80 and 0xE0 - 80 is 0x90. Bytes in no range, such as 0xF1, come back unchanged.
    if (kCp866Classes[c] & kSmallCyrillic) {
        return static_cast<unsigned char>(c >= 0xE0 ? c - 80 : c - 32);
    }
    return c;
}

unsigned char LowerCaseCp866(unsigned char c) {
    if (kCp866Classes[c] & kCapitalLatin) {
        return static_cast<unsigned char>(c + 32);
    }
    // The reverse split falls at 0x90: 0x8F becomes 0xAF, and 0x90 becomes 0xE0.
    if (kCp866Classes[c] & kCapitalCyrillic) {
        return static_cast<unsigned char>(c >= 0x90 ? c + 80 : c + 32);
    }
    return c;
}

int IsApostrophe(unsigned char c) {
    return c == '\'' || c == 0xC2 ? 1 : 0;
}

int IsLetterS(unsigned char c) {
    return c == 'S' || c == 's' ? 1 : 0;
}

int IsVariantSeparator(unsigned char c) {
    return c == '&' || c == '#' ? 1 : 0;
}

// dst needs one byte for each UTF-16 unit and one for the terminator. A null wide gives an empty
// string.
char *CopyWideAsOem(char *dst, const char16_t *wide, std::uint32_t language) {
    if (dst == nullptr) {
        return dst;
    }
    const std::size_t length = WideLength(wide);
    const std::vector<char> oem = WideToOemBuffer(wide, length, language);
    std::memcpy(dst, oem.data(), length + 1);
    return dst;
}

// Converts straight into dst, which is cleared first so that a zero follows the text. For nonempty
// text the return value is that of the last StrAnsiToOemBuff call.
char *WideToOem(const char16_t *wide, char *dst, std::uint32_t language) {
    if (dst == nullptr) {
        return dst;
    }
    const std::size_t length = WideLength(wide);
    std::memset(dst, 0, length + 1);
    if (length == 0) {
        return dst;
    }
    std::vector<char> ansi(length + 1, '\0');
    StrUnicodeToAnsiBuff2(wide, ansi.data(), static_cast<std::uint32_t>(length));
    char *result = dst;
    for (std::size_t at = 0; at < length; at += kPiece) {
        const std::size_t n = std::min(kPiece, length - at);
        result =
            StrAnsiToOemBuff(language, ansi.data() + at, dst + at, static_cast<std::uint32_t>(n));
    }
    return result;
}

// Searches in OEM bytes and returns a pointer into text. A null or empty needle matches at its
// start.
const char *FindWideSubstring(const char *text, const char16_t *needle, std::uint32_t language) {
    if (text == nullptr) {
        return nullptr;
    }
    const std::vector<char> oem = WideToOemBuffer(needle, WideLength(needle), language);
    return std::strstr(text, oem.data());
}

int CompareOemNoCaseN(const char *a, const char *b, int n, std::uint32_t language) {
    const std::u16string wa = OemToWide(a, a == nullptr ? 0 : std::strlen(a), language);
    const std::u16string wb = OemToWide(b, b == nullptr ? 0 : std::strlen(b), language);
    // Positions past the end of a text read as 0, so the shorter of two texts with a common start
    // is less, and equal texts stop early at their common 0.
    for (int i = 0; i < n; ++i) {
        const char16_t x = i < static_cast<int>(wa.size()) ? wa[i] : u'\0';
        const char16_t y = i < static_cast<int>(wb.size()) ? wb[i] : u'\0';
        const char16_t fx = MapWideCase(x, false);
        const char16_t fy = MapWideCase(y, false);
        if (fx != fy) {
            return fx < fy ? -1 : 1;
        }
        if (x == 0) {
            return 0;
        }
    }
    return 0;
}

// On a hit the text from the first c onward is converted back and written to the start of wide, so
// the caller's buffer changes and wide itself is returned.
char16_t *FindCharInWide(char16_t *wide, char c, std::uint32_t language) {
    if (wide == nullptr) {
        return nullptr;
    }
    const std::size_t length = WideLength(wide);
    const std::vector<char> oem = WideToOemBuffer(wide, length, language);
    // strchr would match the terminator for 0, so that case is ruled out beforehand.
    const char *found = c == '\0' ? nullptr : std::strchr(oem.data(), c);
    if (found == nullptr) {
        return nullptr;
    }
    const std::size_t tail = length - static_cast<std::size_t>(found - oem.data());
    const std::u16string back = OemToWide(found, tail, language);
    std::copy(back.begin(), back.end(), wide);
    return wide;
}

} // namespace vocab32
