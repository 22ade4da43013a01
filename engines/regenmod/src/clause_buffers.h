// The three clause buffers of a group walk and their write-back into the
// work area at the walk's running write position.
#pragma once

#include "synthesis_context.h"

#include <cstdint>

namespace regenmod {

// Copies work-area slot item into the buffer's next entry; a full buffer
// (60 entries) ignores it.
void BufferClauseItem(SynthesisContext &context, std::int16_t &item, ClauseBuffer &buffer);
// Starts a group: no pending prefix or preposition, empty group and inverted
// buffers, an empty head code.
void ResetClauseGroup(SynthesisContext &context);
// Writes the buffers back at the write position and empties them.
void FlushClauseBuffers(SynthesisContext &context);

} // namespace regenmod
