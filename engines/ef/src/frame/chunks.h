// Cutting the call's input into normalised chunks: words and punctuation apart by single
// blanks as the tokeniser reads them, each character with its input positions in the
// position map, at most 996 characters (and the few a last rule may add). A chunk that
// reaches 996 is cut after its last sentence mark (or the closing mark behind one), comma or
// word, and the rest is carried into the next chunk. The rules are the frame's chunk cutter
// read through this engine's character table; the loop around it is the French pair's.
#pragma once

#include "ef_context.h"

#include "tvframe/chunk_cutter.h"

#include <cstdint>

namespace efxlat {

inline constexpr std::int32_t kChunkCutCount = tvframe::kChunkLimit;
static_assert(kChunkCutCount == 996);

// The next chunk of the input into sentenceText, with chunk.sentenceLength, the blank counts
// and endOfInput set.
void NextChunk(TranslationContext &context, const char *input, std::int32_t length);
// Appends normalised characters of the input (length bytes) from pos on to out (count
// characters so far) and sets endOfInput when the input is used up, or cuts the chunk when
// it reaches 996.
void NormalizeChunk(TranslationContext &context, const char *input, std::int32_t length,
                    unsigned char *out, std::int32_t &count, std::int32_t &pos);
// Cuts a chunk of 996 characters or more and carries the rest; restPos is where reading goes
// on. Nothing for a shorter chunk.
void CutChunk(TranslationContext &context, unsigned char *out, std::int32_t &count,
              std::int32_t restPos);

} // namespace efxlat
