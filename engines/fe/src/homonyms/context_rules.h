// The context pass of the homonym stage: for each ambiguous word of the chunk a fixed chain
// of context rules (C1 to C136) is tried, and the first rule that fires keeps or drops a
// reading of that word (or of a neighbour) and ends the pass. The fixpoint driver calls the
// pass again while it answers 1, so every call settles one decision on the list as the
// previous calls left it.
#pragma once

#include <cstdint>
#include <functional>

namespace fexlat {

struct TranslationContext;

// The selectors the rules apply: keep or drop the reading of the letter of the Term at the
// position. The default table calls KeepReading... and DropReading...; tests put spies in.
struct ContextSelectors {
    using Selector = std::function<void(TranslationContext &, std::int16_t, char)>;
    Selector keep;
    Selector drop;
};
const ContextSelectors &DefaultContextSelectors();

// Which rule fired, at which word; rule 0 when none.
struct ContextDecision {
    int rule = 0;
    std::int16_t position = 0;
};

// 1 when a rule changed a Term (the pass stops there), 0 when no rule changed anything. A rule
// whose condition holds but whose selectors leave every Term as it was does not count as
// fired, and the chain goes on with the next rule.
int ResolveByContext(TranslationContext &context);
int ResolveByContext(TranslationContext &context, const ContextSelectors &selectors,
                     ContextDecision *decision = nullptr);

} // namespace fexlat
