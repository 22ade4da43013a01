// Moved to the support library, which the Russian pair shares.
#pragma once

#include "rupair/chunk_state.h"

namespace erxlat {

using rupair::ChunkState;
using rupair::kBlankedBufferPositions;
using rupair::kCarryCapacity;
using rupair::kSentenceBufferSize;

} // namespace erxlat
