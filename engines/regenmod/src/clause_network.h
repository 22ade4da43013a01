// The clause network's walk: rebuilds one noun group with its attachments
// into English order, starting at the item that the sentence walk names.
#pragma once

#include "clause_actions.h"
#include "synthesis_context.h"

#include <cstdint>

namespace regenmod {

// The longest walk: more node visits than any sound network needs for a
// chunk of 250 items, so that a network looping without end is cut off.
inline constexpr int kMaxClauseWalkSteps = 65536;

// Walks the loaded clause network from item, which comes back as the first
// item not consumed, always past the item it started at.
void RestructureClauses(SynthesisContext &context, std::int16_t &item);
// The same walk with the given action runner.
void RestructureClausesWith(SynthesisContext &context, std::int16_t &item,
                            ClauseActionRunner runAction);

} // namespace regenmod
