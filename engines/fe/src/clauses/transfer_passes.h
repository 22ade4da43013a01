// The clause transfer's passes between the negation scope and the word order: the roles and
// English forms of pronouns, the readings, prepositions and verb groups, the rendering of
// each group with the verb's negation, and a clause opened by a relative pronoun of kind p.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

namespace clauses {

// The passes over the clause from item first to item last, in the order the transfer runs
// them.
void TransferPronounHeads(TranslationContext &context, std::int16_t first, std::int16_t last);
void TransferReadingsAndVerbGroups(TranslationContext &context, std::int16_t first,
                                   std::int16_t last);
// The scope head is the head of the group that took the clause's negation (-1 for none), and
// negation the negation pass's flag (1 when the clause's negation is already placed).
void RenderClauseGroups(TranslationContext &context, std::int16_t first, std::int16_t last,
                        std::int16_t scopeHead, std::int16_t negation);
void TransferRelativeOfKindP(TranslationContext &context, std::int16_t first, std::int16_t last);

} // namespace clauses
} // namespace fexlat
