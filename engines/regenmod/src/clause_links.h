// The item and agreement services that the clause network reaches through
// one place, so that the network code names a single seam for them.
#pragma once

#include "synthesis_context.h"

#include <cstdint>

namespace regenmod {

// Whether an item whose code positions 1 and 3 are caseLetter and gender can
// stand where required and requiredGender ask, from first table row on.
int ClauseAgree(SynthesisContext &context, char required, char requiredGender, char caseLetter,
                char gender, std::int16_t firstRow);

// Appends item with its 30-character code to the order list.
void ClausePushOrdered(SynthesisContext &context, std::int16_t item, const char *code);

} // namespace regenmod
