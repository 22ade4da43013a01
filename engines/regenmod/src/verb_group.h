// The English verb groups of one sentence, built over its order list.
#pragma once

#include "synthesis_context.h"

namespace regenmod {

// Runs over order entries 1..orderLength, which the end entry (item 0, a
// code of thirty '0') follows.
void SynthesizeVerbGroup(SynthesisContext &context);

} // namespace regenmod
