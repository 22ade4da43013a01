// The class bits of an engine's character table: one table per code page
// gives each byte a set of bits, which the chunk cutter and the engine's own
// character tests read.
#pragma once

#include <array>
#include <cstdint>

namespace tvframe {

// National letters are the code page's letters beyond ASCII (Cyrillic in
// 866, accented Latin letters in 850).
enum CharClassBit : std::uint8_t {
    kLatinSmall = 1,
    kLatinCapital = 2,
    kNationalSmall = 4,
    kNationalCapital = 8,
    kControlOrGraphic = 16,
    kDigitOrDollar = 32,
    kWordInnerMark = 64,
    kSeparator = 128,
};

inline constexpr int kCharClassTableSize = 256;
using CharClassTable = std::array<std::uint8_t, kCharClassTableSize>;

} // namespace tvframe
