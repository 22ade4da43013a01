// The quote and bracket characters of code page 866 that both engines of the
// Russian pair treat as quotes, and the closing partner of an opening one.
#pragma once

#include <array>
#include <cstdint>

namespace rupair {

// The bytes that code page 866 writes quotes with.
inline constexpr unsigned char kCp866QuoteBytes[] = {0xB2, 0xB4, 0xC1, 0xC2, 0xC3,
                                                     0xC4, 0xDB, 0xFB, 0xBB, 0xCB};

// One flag per byte value: the bytes above marked. The tokenisers ask this of every
// character, so it is one table load.
inline constexpr std::array<bool, 256> kIsCp866QuoteByte = [] {
    std::array<bool, 256> table{};
    for (const unsigned char q : kCp866QuoteBytes) {
        table[q] = true;
    }
    return table;
}();

// 1 for 0xB2, 0xB4, 0xC1, 0xC2, 0xC3, 0xC4, 0xDB, 0xFB, 0xBB and 0xCB, else 0.
inline std::int16_t IsCp866QuoteChar(unsigned char c) {
    return kIsCp866QuoteByte[c] ? 1 : 0;
}

// The closing partner of an opening quote or bracket by the pairs '' "" ** ++
// () [] {} <> and the code page 866 pairs 0xB4/0xC4, 0xC3/0xC4, 0xB2/0xC2,
// 0xC1/0xC2, 0xDB/0xFB, 0xBB/0xCB; '0' when the character has none.
int GetClosingQuote(unsigned char c);

} // namespace rupair
