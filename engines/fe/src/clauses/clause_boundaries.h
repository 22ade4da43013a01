// Where the clauses of a segment begin: a walk over the segment's groups that adds entries to
// the clause-boundary list, finds where the segment really ends (an earlier sentence mark, or
// the closing bracket of a segment that opens with a bracket), re-codes the words whose role
// becomes clear on the way (subordinators, relatives, correlative connectors, a connector used
// as a preposition) and names the English correlative pairs. Items are 1-based positions.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

namespace clauses {

// The item that ends the segment from first to last (last, or an earlier '.', '!', '?', ':'
// or ';', or the closing bracket of a bracket-led segment). The caller has set the boundary
// list to the one entry `first`; a walk with no group after the first adds nothing.
std::int16_t FindClauseBoundaries(TranslationContext &context, std::int16_t first,
                                  std::int16_t last);

// For the comma, coordinator or adverb `item` after the pending one (0 for none): the new
// pending item (the old one, the new one, or 0). It may add one boundary, at the old pending
// item, while the boundary list has room for the current group's boundary after it.
std::int16_t ChooseBoundaryNearComma(TranslationContext &context, std::int16_t pending,
                                     std::int16_t item, std::int16_t segmentEnd);

} // namespace clauses
} // namespace fexlat
