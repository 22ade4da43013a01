// The class of every byte of code page 850 as this engine reads English text, and the chunk
// cutter's view of the code page.
#pragma once

#include "tvframe/char_classes.h"
#include "tvframe/chunk_cutter.h"

#include <cstdint>

namespace efxlat {

// The bits of a class value: ASCII small and capital letters, small and capital letters,
// other characters, digits, marks that join and marks that separate.
inline constexpr std::uint8_t kAsciiSmall = 0x01;
inline constexpr std::uint8_t kAsciiCapital = 0x02;
inline constexpr std::uint8_t kSmallLetter = 0x04;
inline constexpr std::uint8_t kCapitalLetter = 0x08;
inline constexpr std::uint8_t kOtherChar = 0x10;
inline constexpr std::uint8_t kDigit = 0x20;
inline constexpr std::uint8_t kJoiningMark = 0x40;
inline constexpr std::uint8_t kSeparatingMark = 0x80;
// A letter or a digit.
inline constexpr std::uint8_t kAlphanumeric = 0x2F;

extern const tvframe::CharClassTable kCharClassTable;

// The code page as the frame's chunk cutter reads English text.
const tvframe::CutterAlphabet &EnglishCutterAlphabet();

} // namespace efxlat
