// The last step of the clause stage for a segment: time expressions standing alone as subjects
// become adverbials, clauses set apart get their commas, a leading comma goes, and the
// translation variants of every item stop repeating what they all share.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

namespace clauses {

// Finishes the segment of items first..last (the first and the last clause boundary). A shared
// last word is split off only while the word list has room for one more item; otherwise it
// stays inside the variants.
void FinishSegment(TranslationContext &context, std::int16_t first, std::int16_t last);

} // namespace clauses
} // namespace fexlat
