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
// The item that opens the item's comma stretch (the start of the ',' ';' or ':' group before
// it), or without one the start of the group before the range; -1 when that group ends after
// the segment start. With the coordination flag the commas between conjuncts of the item
// are stepped over. A first item of 0 takes the item's default range.
std::int16_t FindLeftComma(TranslationContext &context, std::int16_t item, std::int16_t coordinate,
                           std::int16_t first, std::int16_t last);
// The ',' '?' '!' '.' ';' or ':' item that closes the item's comma stretch, -1 when none.
std::int16_t FindRightComma(TranslationContext &context, std::int16_t item, std::int16_t coordinate,
                            std::int16_t first, std::int16_t last);
// 1 when both comma searches find a comma and the item lies between them.
std::int16_t IsBetweenCommas(TranslationContext &context, std::int16_t item,
                             std::int16_t coordinate, std::int16_t first, std::int16_t last);
// 1 when the two items lie at one insertion level: both in the same bracket, quote or dash
// insertion or both outside one, and with the comma flag also in one comma stretch. A range
// end of 0 takes the span of the items' clauses.
std::int16_t AreInSameParenthetical(TranslationContext &context, std::int16_t a, std::int16_t b,
                                    std::int16_t first, std::int16_t last, std::int16_t commas);
// The start (end) of the insertion that holds the item: its bracket, quote or dash insertion,
// else with the comma flag its comma stretch when it lies between commas (the commas between
// conjuncts stepped over); -1 when none. A range end of 0 takes the item's clause.
std::int16_t FindInsertionStart(TranslationContext &context, std::int16_t item, std::int16_t first,
                                std::int16_t last, std::int16_t commas);
std::int16_t FindInsertionEnd(TranslationContext &context, std::int16_t item, std::int16_t first,
                              std::int16_t last, std::int16_t commas);
// 1 when an odd number of the groups from the earlier item's group to the later's (both
// included) end in a comma.
std::int16_t HasOddCommasBetween(TranslationContext &context, std::int16_t a, std::int16_t b);

} // namespace fexlat
