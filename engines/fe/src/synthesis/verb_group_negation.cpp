/*
 * Copies the negation mark in code 27 from the item at the group start to the one at the group
 * end, never the other way.
 */
#include "synthesis/verb_group_negation.h"

#include "clauses/clause_items.h"
#include "fe_context.h"

namespace fexlat::clauses {

void RenderVerbGroupNegation(TranslationContext &context, std::int16_t &groupStart,
                             std::int16_t &groupEnd) {
    const std::int16_t auxiliary = groupStart;
    const std::int16_t participle = groupEnd;
    if (ItemAt(context, auxiliary) == nullptr || ItemAt(context, participle) == nullptr ||
        participle <= auxiliary)
        return;
    const unsigned char mark = Code(context, auxiliary, 27);
    // An end item already marked 'n' or 'N' keeps its own mark, even where the two differ.
    if ((mark == 'n' || mark == 'N') && !CodeIn(context, participle, 27, "nN"))
        SetCode(context, participle, 27, mark);
}

} // namespace fexlat::clauses
