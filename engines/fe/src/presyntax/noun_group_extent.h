// Where a noun group starts, which item is its head and where it ends: a query over the
// readings of the chunk's items that changes nothing.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// The head of the noun group that starts at `start`, 0 when none. head 0 lets the scan find
// the head. last: in, 0 lets the scan find the bound, else the first item the group may not
// include; out, the group's last item (0 when there is none; unchanged for a start outside
// the list).
std::int16_t FindNounGroupExtent(TranslationContext &context, std::int16_t start, std::int16_t head,
                                 std::int16_t &last);
std::int16_t FindNounGroupFrom(TranslationContext &context, std::int16_t start);

} // namespace fexlat
