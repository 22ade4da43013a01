// Character classes of code page 866 as the English-Russian engine sees them.
//
// Every character test of the engine reads one constant table that gives each
// byte a set of class bits; the case mapping of the string routines reads it too.
#pragma once

#include "tvframe/char_classes.h"

#include <array>
#include <cstdint>

namespace rupair {

using tvframe::CharClassBit;
using tvframe::kCharClassTableSize;
using tvframe::kControlOrGraphic;
using tvframe::kDigitOrDollar;
using tvframe::kLatinCapital;
using tvframe::kLatinSmall;
using tvframe::kSeparator;
using tvframe::kWordInnerMark;
// The national letters of code page 866.
inline constexpr CharClassBit kCyrillicSmall = tvframe::kNationalSmall;
inline constexpr CharClassBit kCyrillicCapital = tvframe::kNationalCapital;

namespace detail {

struct CharClassRange {
    std::uint8_t first;
    std::uint8_t last;
    std::uint8_t bits;
};

// The table by ranges of codes; codes not named here have no class bits.
inline constexpr CharClassRange kCharClassRanges[] = {
    {0x00, 0x1F, kControlOrGraphic}, // control characters
    {0x21, 0x22, kSeparator},        // ! "
    {0x24, 0x24, kDigitOrDollar},    // $
    {0x26, 0x27, kWordInnerMark},    // & '
    {0x28, 0x29, kSeparator},        // ( )
    {0x2A, 0x2A, kWordInnerMark},    // *
    {0x2C, 0x2C, kSeparator},        // ,
    {0x2D, 0x2F, kWordInnerMark},    // - . /
    {0x30, 0x39, kDigitOrDollar},    // 0 to 9
    {0x3A, 0x3A, kWordInnerMark},    // :
    {0x3B, 0x3C, kSeparator},        // ; <
    {0x3E, 0x3F, kSeparator},        // > ?
    {0x41, 0x5A, kLatinCapital},     // A to Z
    {0x5B, 0x5B, kSeparator},        // [
    {0x5C, 0x5C, kWordInnerMark},    // backslash
    {0x5D, 0x5D, kSeparator},        // ]
    {0x5F, 0x5F, kWordInnerMark},    // _
    {0x60, 0x60, kSeparator},        // backquote
    {0x61, 0x7A, kLatinSmall},       // a to z
    {0x7B, 0x7B, kSeparator},        // {
    {0x7D, 0x7D, kSeparator},        // }
    {0x80, 0x9F, kCyrillicCapital},  // capitals A to YA
    {0xA0, 0xAF, kCyrillicSmall},    // small a to pe
    {0xB0, 0xC1, kControlOrGraphic}, // pseudo-graphics
    {0xC2, 0xC2, kWordInnerMark},    // a byte the engine reads as an apostrophe
    {0xC3, 0xDF, kControlOrGraphic}, // pseudo-graphics
    {0xE0, 0xEF, kCyrillicSmall},    // small er to ya
    {0xFB, 0xFB, kControlOrGraphic}, // square-root sign
    {0xFF, 0xFF, kControlOrGraphic}, // non-breaking space
};

consteval std::array<std::uint8_t, kCharClassTableSize> BuildCharClassTable() {
    std::array<std::uint8_t, kCharClassTableSize> table{};
    for (const CharClassRange &range : kCharClassRanges) {
        for (int c = range.first; c <= range.last; ++c) {
            table[c] = range.bits;
        }
    }
    return table;
}

} // namespace detail

inline constexpr std::array<std::uint8_t, kCharClassTableSize> kCharClassTable =
    detail::BuildCharClassTable();

// Class bits of one byte; a plain char of the engine's text is taken unsigned.
constexpr std::uint8_t CharClass(char c) {
    return kCharClassTable[static_cast<unsigned char>(c)];
}

constexpr bool HasCharClass(char c, std::uint8_t bits) {
    return (CharClass(c) & bits) != 0;
}

} // namespace rupair
