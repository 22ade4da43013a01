// The transfer rules that the clause transfer's passes call, through one header, and the test
// hook of the pronoun-role pass.
#pragma once

#include "clauses/infinitive_to.h"
#include "clauses/possessives.h"
#include "clauses/preposition_choice.h"
#include "clauses/pronoun_adverb_rules.h"
#include "clauses/relative_one.h"

#include <cstdint>
#include <functional>

namespace fexlat {

struct TranslationContext;

namespace clauses {

// Test hook: the pronoun-role pass calls it with the clause's span, so that a test sees which
// clauses the driver transferred, in order.
using TransferPassHook = std::function<void(TranslationContext &, std::int16_t, std::int16_t)>;
TransferPassHook &TransferPassStandinHook();

} // namespace clauses
} // namespace fexlat
