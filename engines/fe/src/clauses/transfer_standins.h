// Operations of the clause transfer that are not built yet: its passes after the negation
// scope and the transfer rules they and the negation pass call. Each changes nothing (a test
// answers 0) until its real operation takes its place.
#pragma once

#include <cstdint>
#include <functional>

namespace fexlat {

struct TranslationContext;

namespace clauses {

// The passes over the clause from item first to item last, in the order the transfer runs them.
void TransferPronounHeads(TranslationContext &context, std::int16_t first, std::int16_t last);
void TransferReadingsAndVerbGroups(TranslationContext &context, std::int16_t first,
                                   std::int16_t last);
// The scope head is the head of the group that took the clause's negation, -1 for none.
void RenderClauseGroups(TranslationContext &context, std::int16_t first, std::int16_t last,
                        std::int16_t scopeHead);
void TransferRelativeOfKindP(TranslationContext &context, std::int16_t first, std::int16_t last);

// Test hook: the pronoun-role pass calls it with the clause's span, so that a test sees which
// clauses the driver transferred, in order.
using TransferPassHook = std::function<void(TranslationContext &, std::int16_t, std::int16_t)>;
TransferPassHook &TransferPassStandinHook();

} // namespace clauses
} // namespace fexlat
