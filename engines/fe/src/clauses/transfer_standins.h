// Transfer rules that the clause transfer's passes call and that are not built yet. Each
// changes nothing (a test answers 0) until its real operation takes its place.
#pragma once

#include "clauses/possessives.h"
#include "clauses/preposition_choice.h"
#include "clauses/pronoun_adverb_rules.h"

#include <cstdint>
#include <functional>

namespace fexlat {

struct TranslationContext;

namespace clauses {

// The relative pronoun of group g rendered for its referent group: 0 (not rendered).
std::int16_t RenderRelativeOne(TranslationContext &context, std::int16_t group,
                               std::int16_t referent);
// "to" for the infinitive group of a pronoun subject: 0 (not rendered).
std::int16_t RenderInfinitiveTo(TranslationContext &context, std::int16_t verbGroup,
                                std::int16_t group);

// Test hook: the pronoun-role pass calls it with the clause's span, so that a test sees which
// clauses the driver transferred, in order.
using TransferPassHook = std::function<void(TranslationContext &, std::int16_t, std::int16_t)>;
TransferPassHook &TransferPassStandinHook();

} // namespace clauses
} // namespace fexlat
