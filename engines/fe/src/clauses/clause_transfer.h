// The transfer of one analysed clause into English: the passes that decide the negation scope,
// settle roles and readings, render the groups and put the English words in order.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

namespace clauses {

// Transfers the clause from item first to item last of the current segment; currentClause,
// currentSubject and currentPredicate describe it. Answers 0, which no caller uses.
std::int16_t TransferClause(TranslationContext &context, std::int16_t first, std::int16_t last);

// The negation scope of the clause: which groups are rendered negated or without negation,
// and the renderings "more", "no more", "any more", "neither" and "nor". Answers the head of
// the group that took the negation, -1 for none; the walk's negation flag (1 when the
// clause's negation found its place) goes to negation when it is given.
std::int16_t TransferNegationScope(TranslationContext &context, std::int16_t first,
                                   std::int16_t last, std::int16_t *negation = nullptr);

} // namespace clauses
} // namespace fexlat
