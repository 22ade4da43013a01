// The engine's classes of the 256 code page 866 characters, read by the
// token cutter, the lexical stage, the morphology and the syntax stage.
#pragma once

#include "platform/oem_literal.h"

#include <array>
#include <cstdint>

namespace rexlat {

// Sorts the 256 code page 866 characters into classes through a table built at compile time from a
// list of ranges. Each class is one bit, so a caller can join several in a mask and test them with
// a single lookup. The ranges do not overlap, so a character has one class or, where no range
// names it, the value 0.
inline constexpr std::uint8_t kSmallLatin = 1;
inline constexpr std::uint8_t kCapitalLatin = 2;
inline constexpr std::uint8_t kSmallCyrillic = 4;
inline constexpr std::uint8_t kCapitalCyrillic = 8;
inline constexpr std::uint8_t kControlOrGraphic = 16;
inline constexpr std::uint8_t kDigit = 32;
inline constexpr std::uint8_t kInnerPunctuation = 64;
// The eighth and last bit of a std::uint8_t: a further class would need a wider type in the
// ranges, the table and the test.
inline constexpr std::uint8_t kOuterPunctuation = 128;

inline constexpr std::uint8_t kLatinLetter = kSmallLatin | kCapitalLatin;
inline constexpr std::uint8_t kCyrillicLetter = kSmallCyrillic | kCapitalCyrillic;

namespace detail {

struct ClassRange {
    unsigned char first;
    // Inclusive, so a single character is written with first equal to last.
    unsigned char last;
    std::uint8_t bits;
};

// Every character not named here has no class (blank, '#', '$', '%', '&',
// '+', '=', '@', '^', '_', '|', '~', 0x7F, 0xF2-0xFA, 0xFC-0xFE).
inline constexpr ClassRange kClassRanges[] = {
    {'a', 'z', kSmallLatin},
    {'A', 'Z', kCapitalLatin},
    {platform::oem866("а")[0], platform::oem866("п")[0], kSmallCyrillic},
    {platform::oem866("р")[0], platform::oem866("я")[0], kSmallCyrillic},
    {platform::oem866("ё")[0], platform::oem866("ё")[0], kSmallCyrillic},
    {platform::oem866("А")[0], platform::oem866("Я")[0], kCapitalCyrillic},
    {platform::oem866("Ё")[0], platform::oem866("Ё")[0], kCapitalCyrillic},
    {0x00, 0x1F, kControlOrGraphic},
    {0xB0, 0xC1, kControlOrGraphic},
    {0xC3, 0xDF, kControlOrGraphic},
    {0xFB, 0xFB, kControlOrGraphic},
    {0xFF, 0xFF, kControlOrGraphic},
    {'0', '9', kDigit},
    {'\'', '\'', kInnerPunctuation},
    {'*', '*', kInnerPunctuation},
    {'-', '/', kInnerPunctuation}, // '-', '.', '/'
    {':', ':', kInnerPunctuation},
    {'\\', '\\', kInnerPunctuation},
    {0xC2, 0xC2, kInnerPunctuation},
    {'!', '"', kOuterPunctuation},
    {'(', ')', kOuterPunctuation},
    {',', ',', kOuterPunctuation},
    {';', '<', kOuterPunctuation},
    {'>', '?', kOuterPunctuation},
    {'[', '[', kOuterPunctuation},
    {']', ']', kOuterPunctuation},
    {'`', '`', kOuterPunctuation},
    {'{', '{', kOuterPunctuation},
    {'}', '}', kOuterPunctuation},
};

// The counter is an int because the last range ends at 0xFF, where an unsigned char would wrap to
// 0 and never end the loop. Values are assigned, not merged, so a range overlapping an earlier one
// would replace its class.
consteval std::array<std::uint8_t, 256> MakeCharacterClasses() {
    std::array<std::uint8_t, 256> table{};
    for (const ClassRange &range : kClassRanges)
        for (int c = range.first; c <= range.last; ++c)
            table[c] = range.bits;
    return table;
}

} // namespace detail

// One class value per character of code page 866.
inline constexpr std::array<std::uint8_t, 256> CharacterClasses = detail::MakeCharacterClasses();

// True when the character has at least one of the bits: 'Q' holds 2, and 2 & kLatinLetter (3) is
// 2. The unsigned parameter keeps characters from 0x80 up from becoming negative indexes.
inline bool HasClass(unsigned char c, std::uint8_t bits) {
    return (CharacterClasses[c] & bits) != 0;
}

} // namespace rexlat
