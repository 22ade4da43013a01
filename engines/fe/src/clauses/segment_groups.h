// The first pass of the clause stage over a segment: unknown words get readings from their
// endings, the verb readings among them are settled, the items that head phrases get their
// extents, the role sets are filled (predicate and nominal candidates, pronoun subjects with
// their predicates, clitic objects), and the end of the segment's first sentence is found.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

namespace clauses {

// The end item of the first group, from the segment start's, that ends in '?', '!' or '.';
// the end item of the last item's group when there is none.
std::int16_t AnalyzeSegmentGroups(TranslationContext &context, std::int16_t first,
                                  std::int16_t last);

// The first item of the verb's phrase with the clitic pronouns before it: a the farther and
// b the nearer (-1 for none; b is -1 when a is). The pronouns join the object sets by the
// verb's government, and the verb may be marked for them.
std::int16_t FindVerbPhraseStart(TranslationContext &context, std::int16_t verb, std::int16_t a,
                                 std::int16_t b);

} // namespace clauses
} // namespace fexlat
