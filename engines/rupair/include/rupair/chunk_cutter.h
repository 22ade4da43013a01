// Cutting the host text into chunks: each chunk is normalised into the chunk
// state's sentence buffer so that punctuation stands apart from words as
// blank-separated tokens, and every character put there keeps its source
// positions in the position map. Both engines of the Russian pair cut their
// chunks this way.
#pragma once

#include "rupair/chunk_state.h"
#include "rupair/position_map.h"

#include <cstdint>

namespace rupair {

// The buffer is cut as soon as it holds this many characters.
inline constexpr int kChunkLimit = 996;

// Start of a translation call: the first chunk is next, nothing is carried
// and the map has no carried characters.
void StartText(ChunkState &chunk, rupair::PositionMap &map);
// Start of a chunk: the map's chunk counts cleared, the end not yet reached.
void StartChunk(ChunkState &chunk, rupair::PositionMap &map);

// Fills the sentence buffer with the next chunk of hostText (hostLength
// bytes) and sets chunkLength, leadingBlanks (first chunk), trailingBlanks
// and endOfTextFlag.
void NextSentence(ChunkState &chunk, rupair::PositionMap &map, const unsigned char *hostText,
                  std::int32_t hostLength);

// Appends normalised characters of hostText from sourcePosition on to the
// buffer (bufferLength characters so far), recording each character's source
// span in the map; a buffer that reaches kChunkLimit is cut at its last
// sentence mark and the rest kept as the carry. Sets endOfTextFlag when the
// host text is used up; both counts are written back.
void SegmentText(ChunkState &chunk, rupair::PositionMap &map, const unsigned char *hostText,
                 std::int32_t hostLength, unsigned char *buffer, std::int32_t &bufferLength,
                 std::int32_t &sourcePosition);

// Hands the chunk's text (sentenceText) from position on back to the cutter,
// in front of any text already carried, so that the next chunk begins with
// it; a chunk that ended the host text is then no longer the last one, and
// reading resumes at requestLength, the host text's length.
void CarryUntakenText(ChunkState &chunk, rupair::PositionMap &map,
                      const unsigned char *sentenceText, std::int32_t requestLength,
                      std::int32_t position);

} // namespace rupair
