// Conversion between UTF-16 and the Windows code page of a language.
#include "alphakit/alphakit.h"
#include "char_tables.h"
#include "platform/export.h"

#include <algorithm>
#include <cstring>

namespace alphakit {
namespace {

// The Windows-1252 table serves every Western language, Windows-1251 Russian;
// anything but one of the six single bits has no code page.
const std::array<char16_t, 256> *WideTableOf(std::uint32_t language) {
    // Only the low half counts, and the value must match exactly: the pair 0x00020001 is taken as
    // 1 and gets Windows-1252, while two bits in one half, such as 3, give no table.
    switch (language & kCount16Mask) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 32:
        return &Tables().ansi1252ToWide;
    case 2:
        return &Tables().ansi1251ToWide;
    default:
        return nullptr;
    }
}

// Writes exactly count units and adds no terminator. The buffers must not overlap, since a written
// unit is wider than the byte read for it.
char16_t *AnsiToWide(std::uint32_t language, const char *src, char16_t *dst, std::size_t count) {
    if (!src || !dst) {
        return dst;
    }
    const std::array<char16_t, 256> *table = WideTableOf(language);
    for (std::size_t i = 0; i < count; ++i) {
        // The cast keeps a signed char from giving a negative index. Without a table the output
        // keeps its length, filled with kNoCharacter.
        dst[i] = table ? (*table)[static_cast<unsigned char>(src[i])] : kNoCharacter;
    }
    return dst;
}

// Converts count units; an empty source still yields an empty 8-bit string.
char *WideToAnsi(const char16_t *src, char *dst, std::size_t count) {
    if (!src || !dst) {
        return dst;
    }
    // dst needs room for one byte even when count is 0, while a longer result gets no terminator.
    if (count == 0) {
        dst[0] = '\0';
        return dst;
    }
    for (std::size_t i = 0; i < count; ++i) {
        dst[i] = static_cast<char>(UnicodeToAnsi(src[i]));
    }
    return dst;
}

} // namespace
} // namespace alphakit

using namespace alphakit;

TV_API char16_t AnsiToUnicode(int ch, std::uint32_t language) {
    const std::array<char16_t, 256> *table = WideTableOf(language);
    // The mask accepts a sign-extended char: -32 becomes 0xE0.
    return table ? (*table)[static_cast<unsigned>(ch) & 0xFFu] : kNoCharacter;
}

// Takes no language, so й (0x0439) and é (0x00E9) both give 0xE9.
TV_API unsigned char UnicodeToAnsi(std::uint32_t u) {
    const std::uint16_t unit = static_cast<std::uint16_t>(u & kCount16Mask);
    if (unit >= 0x00A0 && unit <= 0x00FF) {
        return static_cast<unsigned char>(unit);
    }
    // 0x0410 - 0x350 is 0xC0 and 0x044F - 0x350 is 0xFF.
    if (unit >= 0x0410 && unit <= 0x044F) {
        return static_cast<unsigned char>(unit - 0x350);
    }
    if (unit < 0x0080) {
        return static_cast<unsigned char>(unit);
    }
    // The index holds entries with this code point too, so the answer is settled before the
    // search.
    if (unit == kNoCharacter) {
        return kNoAnsiByte;
    }
    const auto &index = Tables().wideToAnsiIndex;
    const UnicodeReverseEntry key{unit, 0};
    // The binary search relies on the index being sorted by this same comparison.
    const auto found =
        std::lower_bound(index.begin(), index.end(), key,
                         [](const UnicodeReverseEntry &a, const UnicodeReverseEntry &b) {
                             return CompareCodePoints(a, b) < 0;
                         });
    // The search stops at the first entry not below unit, which may be the end or a larger code
    // point.
    if (found == index.end() || found->codePoint != unit) {
        return kNoAnsiByte;
    }
    return found->byte;
}

TV_API char16_t *StrAnsiToUnicode(std::uint32_t language, const char *src, char16_t *dst) {
    if (!src) {
        return dst;
    }
    return AnsiToWide(language, src, dst, std::strlen(src));
}
TV_API char16_t *StrAnsiToUnicodeBuff(std::uint32_t language, const char *src, char16_t *dst,
                                      std::uint32_t len) {
    // A len of 65536 + 3 converts 3 bytes.
    return AnsiToWide(language, src, dst, len & kCount16Mask);
}
TV_API char16_t *StrAnsiToUnicodeBuff2(std::uint32_t language, const char *src, char16_t *dst,
                                       std::uint32_t len) {
    return AnsiToWide(language, src, dst, len);
}

TV_API char *StrUnicodeToAnsi(const char16_t *src, char *dst) {
    if (!src) {
        return dst;
    }
    std::size_t n = 0;
    while (src[n] != 0) {
        ++n;
    }
    return WideToAnsi(src, dst, n);
}
TV_API char *StrUnicodeToAnsiBuff(const char16_t *src, char *dst, std::uint32_t len) {
    // A len of 65536 masks to 0, which still writes one zero byte.
    return WideToAnsi(src, dst, len & kCount16Mask);
}
TV_API char *StrUnicodeToAnsiBuff2(const char16_t *src, char *dst, std::uint32_t len) {
    return WideToAnsi(src, dst, len);
}
