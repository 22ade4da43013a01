// The head of the inflection table ("FLEX."), which the engines read: 18 int16 paradigm
// bounds (bound 0 to bound 17), a 600-byte table of two characters per noun paradigm (those
// of paradigm p at 2 * (p - 1)) and a 128-byte table. The ending lists and paradigms after it
// are the dictionary library's.
#pragma once

#include "formats/bytes.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tvformats {

inline constexpr int kFlexBounds = 18;
inline constexpr int kFlexGenderCodes = 300;
inline constexpr std::size_t kFlexGenderSize = 2 * kFlexGenderCodes;
inline constexpr std::size_t kFlexTableSize = 128;
inline constexpr std::size_t kFlexHeadSize =
    2 * kFlexBounds + kFlexGenderSize + kFlexTableSize; // 764

// The bounds the engines read by name.
inline constexpr int kFlexVerbCountBound = 5;
inline constexpr int kFlexNounBaseBound = 15;
inline constexpr int kFlexNounLastBound = 16;
inline constexpr int kFlexAdjectiveLastBound = 17;

struct FlexHead {
    std::array<std::int16_t, kFlexBounds> bounds{};
    std::array<std::uint8_t, kFlexGenderSize> gender{};
    std::array<std::uint8_t, kFlexTableSize> table{};

    bool operator==(const FlexHead &) const = default;
};

void PutFlexHead(std::vector<std::uint8_t> &out, const FlexHead &head);
// The head from the start of the bytes; false, head unchanged, when they are shorter.
bool ReadFlexHead(Bytes bytes, FlexHead &head);

// What a reader can check of the head: no bound is negative, there are paradigms (bound 17,
// the last adjective paradigm, is not 0), the bounds of the English nouns, adjectives and
// verbs are in order (bound 15 <= bound 16 <= bound 17), and the last verb paradigm
// (bound 17 + bound 5) is a 16-bit number. Null when the head is sound, else
// what is wrong with it.
const char *FlexHeadDamage(const FlexHead &head);

} // namespace tvformats
