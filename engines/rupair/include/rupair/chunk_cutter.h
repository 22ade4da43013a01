// The frame's chunk cutter over code page 866, as both engines of the
// Russian pair cut their chunks: the pair's character classes, its
// alternative apostrophe and dashes, and Ё and ё as letters where the chunk
// state says so.
#pragma once

#include "rupair/chunk_state.h"
#include "rupair/position_map.h"

#include "tvframe/chunk_cutter.h"
#include "tvframe/source_spacing.h"

#include <cstdint>
#include <string_view>

namespace rupair {

using tvframe::CarryUntakenText;
using tvframe::kChunkLimit;
using tvframe::StartChunk;
using tvframe::StartText;

// The cutter's alphabet of code page 866: Ё and ё letters or not.
const tvframe::CutterAlphabet &Cp866Alphabet(bool yoIsLetter);

// The frame's NextSentence and SegmentText with the alphabet the chunk state names.
void NextSentence(ChunkState &chunk, PositionMap &map, const unsigned char *hostText,
                  std::int32_t hostLength);
void SegmentText(ChunkState &chunk, PositionMap &map, const unsigned char *hostText,
                 std::int32_t hostLength, unsigned char *buffer, std::int32_t &bufferLength,
                 std::int32_t &sourcePosition);

// How the user's text (source) spaced the marks an item writes (tvframe::SpacingOfMark): the
// item's fixed text up to its first '#' or '&', read through the chunk's alphabet.
tvframe::MarkSpacing SpacingOfItemMarks(const PositionMap &map, const ChunkState &chunk,
                                        const SentenceItem &item, std::string_view source);

// The quotes or brackets the user wrote around the word of an item that the rules enclosed in
// them (tvframe::MarksAroundWord), read through the chunk's alphabet.
tvframe::EnclosingMarks MarksAroundItem(const PositionMap &map, const ChunkState &chunk,
                                        const SentenceItem &item, std::string_view source);

} // namespace rupair
