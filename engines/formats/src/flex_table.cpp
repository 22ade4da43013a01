/*
 * Writes, reads and checks the head of a flex table: 16-bit bounds, then the gender bytes, then
 * the table bytes. ReadFlexHead checks only the size, so a head can be read and still be refused
 * by FlexHeadDamage, which returns the first fault it meets or null.
 */
#include "formats/flex_table.h"

#include <algorithm>
#include <limits>

namespace tvformats {

void PutFlexHead(std::vector<std::uint8_t> &out, const FlexHead &head) {
    for (const std::int16_t bound : head.bounds)
        PutInt16(out, bound);
    out.insert(out.end(), head.gender.begin(), head.gender.end());
    out.insert(out.end(), head.table.begin(), head.table.end());
}

bool ReadFlexHead(Bytes bytes, FlexHead &head) {
    // Checked once here, so the reads below need no tests of their own; head is untouched on
    // failure.
    if (bytes.size() < kFlexHeadSize)
        return false;
    for (int i = 0; i < kFlexBounds; ++i)
        head.bounds[static_cast<std::size_t>(i)] = GetInt16(bytes, 2 * static_cast<std::size_t>(i));
    const Bytes gender = bytes.subspan(2 * kFlexBounds, kFlexGenderSize);
    std::copy(gender.begin(), gender.end(), head.gender.begin());
    const Bytes table = bytes.subspan(2 * kFlexBounds + kFlexGenderSize, kFlexTableSize);
    std::copy(table.begin(), table.end(), head.table.begin());
    return true;
}

const char *FlexHeadDamage(const FlexHead &head) {
    const auto &b = head.bounds;
    if (std::any_of(b.begin(), b.end(), [](std::int16_t bound) { return bound < 0; }))
        return "a paradigm bound is negative";
    if (b[kFlexAdjectiveLastBound] == 0)
        return "the table has no paradigm";
    if (b[kFlexNounBaseBound] > b[kFlexNounLastBound] ||
        b[kFlexNounLastBound] > b[kFlexAdjectiveLastBound])
        return "the English paradigm bounds are out of order";
    // The sum is formed as int and so cannot wrap: 32000 and 1000 give 33000, which is above 32767
    // and refused.
    if (b[kFlexAdjectiveLastBound] + b[kFlexVerbCountBound] >
        std::numeric_limits<std::int16_t>::max())
        return "the last verb paradigm is past the 16-bit numbers";
    return nullptr;
}

} // namespace tvformats
