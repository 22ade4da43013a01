// Cutting the host text into chunks: each chunk is normalised into the
// context's sentence buffer so that punctuation stands apart from words as
// blank-separated tokens, and every character put there keeps its source
// positions in the position map.
#pragma once

#include "translation_context.h"

#include <cstdint>

namespace erxlat {

// The buffer is cut as soon as it holds this many characters.
inline constexpr int kChunkLimit = 996;

// Fills the sentence buffer with the next chunk of hostText (hostLength
// bytes) and sets chunkLength, leadingBlanks (first chunk), trailingBlanks
// and endOfTextFlag.
void NextSentence(TranslationContext &context, const unsigned char *hostText,
                  std::int32_t hostLength);
// The same on a chunk state and position map of any engine of the pair.
void NextSentence(ChunkState &chunk, PositionMap &map, const unsigned char *hostText,
                  std::int32_t hostLength);

// Hands the chunk's text from position on back to the cutter, in front of
// any text already carried, so that the next chunk begins with it; a chunk
// that ended the host text is then no longer the last one.
void CarryUntakenText(TranslationContext &context, std::int32_t position);
// The same on a chunk state and position map of any engine of the pair; the
// request's length is where reading resumes after a chunk that ended the text.
void CarryUntakenText(ChunkState &chunk, PositionMap &map, const unsigned char *sentenceText,
                      std::int32_t requestLength, std::int32_t position);

} // namespace erxlat
