// The last step of each visit of the pre-pass: the item under the counter is
// handled by its class letter. Function words and fixed renderings that
// depend on the neighbours ("the" of a comparison, "what", "else", "some
// more", "more", "several", "all", "everyone", "everything", "only", "in
// total", "not" before a negated quantifier, "be" after a dash), the marks the
// walk reads (0xA1 at position 7, 'x' at position 4, 't' at position 10), and
// the sentence start of the pass.
#pragma once

#include "synthesis_context.h"

#include <cstdint>

namespace regenmod {

// Item i of a chunk of count items; pendingThe is the pass's item of a
// comparison half awaiting its paired "the" (0 for none).
void PrePassClassRules(SynthesisContext &context, int i, int count, std::int16_t *pendingThe);

} // namespace regenmod
