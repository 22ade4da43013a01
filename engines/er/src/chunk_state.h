// Moved to the support library, which the Russian pair shares.
#pragma once

#include "ersupport/chunk_state.h"

namespace erxlat {

using ersupport::ChunkState;
using ersupport::kBlankedBufferPositions;
using ersupport::kCarryCapacity;
using ersupport::kSentenceBufferSize;

} // namespace erxlat
