// Clause membership and insertions: the clause an item belongs to, the bracket, quote or
// dash insertion that holds it, and the parity of the commas between two items. Items are
// 1-based positions of the current chunk; the searches answer -1 for none, the tests 0.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// The clause (1..n-1 of the boundary list) that holds the end item of the item's group, 0
// when none; an end item that is a boundary belongs to the clause that ends there.
std::int16_t ClauseOfItem(TranslationContext &context, std::int16_t item);
// The bracket item that opens (closes) the insertion holding the item, or the start (end)
// item of its quoted group; -1 when none. A range end of 0 takes the item's default range.
std::int16_t FindParentheticalStart(TranslationContext &context, std::int16_t item,
                                    std::int16_t first, std::int16_t last);
std::int16_t FindParentheticalEnd(TranslationContext &context, std::int16_t item,
                                  std::int16_t first, std::int16_t last);
// 1 when the item lies inside or delimits a bracket, quote or dash insertion; always 0 before
// the pre-syntactic passes of the chunk have run.
std::int16_t IsInParenthetical(TranslationContext &context, std::int16_t item, std::int16_t first,
                               std::int16_t last);
// 1 when an odd number of the groups from the earlier item's group to the later's (both
// included) end in a comma.
std::int16_t HasOddCommasBetween(TranslationContext &context, std::int16_t a, std::int16_t b);

} // namespace fexlat
