// The chunk cutter's state as the engines of the Russian pair keep it: the
// frame's chunk state, and whether Ё and ё are letters of the text's words.
#pragma once

#include "tvframe/chunk_cutter.h"

namespace rupair {

using tvframe::kBlankedBufferPositions;
using tvframe::kCarryCapacity;
using tvframe::kSentenceBufferSize;

struct ChunkState : tvframe::ChunkState {
    // Ё and ё (0xF0, 0xF1) are letters of the text's words, as in Russian
    // text; the English-Russian engine's table gives them no class.
    bool yoIsLetter = false;
};

} // namespace rupair
