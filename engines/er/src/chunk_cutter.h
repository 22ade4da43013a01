// The chunk cutter of the support library on the engine's context.
#pragma once

#include "translation_context.h"

#include "rupair/chunk_cutter.h"

#include <cstdint>

namespace erxlat {

using rupair::CarryUntakenText;
using rupair::kChunkLimit;
using rupair::NextSentence;

// Fills the sentence buffer with the next chunk of hostText (hostLength
// bytes) and sets chunkLength, leadingBlanks (first chunk), trailingBlanks
// and endOfTextFlag.
void NextSentence(TranslationContext &context, const unsigned char *hostText,
                  std::int32_t hostLength);

// Hands the chunk's text from position on back to the cutter, in front of
// any text already carried, so that the next chunk begins with it; a chunk
// that ended the host text is then no longer the last one.
void CarryUntakenText(TranslationContext &context, std::int32_t position);

} // namespace erxlat
