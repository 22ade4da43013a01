// Cutting the call's input into normalised chunks: words and punctuation apart by single
// blanks as the tokeniser reads them, each character with its input positions in the
// position map, at most 996 characters (and the two blanks a last step may add). A chunk that
// reaches 996 is cut after its last sentence mark, comma or word, and the rest is carried
// into the next chunk. NextChunk itself is declared with the stages (stages.h).
#pragma once

#include "fe_context.h"

#include "tvframe/chunk_cutter.h"

#include <cstdint>

namespace fexlat {

// Normalised characters at which a chunk is cut.
inline constexpr std::int32_t kChunkCutCount = tvframe::kChunkLimit;
static_assert(kChunkCutCount == 996);
// Bytes of sentenceText the chunk may fill; NextChunk blanks them.
inline constexpr std::int32_t kChunkTextSize = tvframe::kBlankedBufferPositions;
static_assert(kChunkTextSize == 1000);

// Appends normalised characters of the input (length bytes) from pos on to out (count
// characters so far) and sets endOfInput when the input is used up, or cuts the chunk when
// it reaches 996. When the work copy cannot be made the input ends here.
void NormalizeChunk(TranslationContext &context, const char *input, std::int32_t length,
                    unsigned char *out, std::int32_t &count, std::int32_t &pos);
// Cuts a chunk of 996 characters or more and carries the rest; restPos is where reading goes
// on. Nothing for a shorter chunk.
void CutChunk(TranslationContext &context, unsigned char *out, std::int32_t &count,
              std::int32_t restPos);
// Hands the chunk's text from position on back, in front of what is already carried, so
// that the next chunk begins with it: a stage that can take no more of the chunk (the
// tokeniser past its 246th word) loses nothing. A chunk that ended the input is then no
// longer the last, and the chunk's sentenceLength ends before the rest. Nothing for a
// position outside 1..sentenceLength-1.
void CarryUntakenText(TranslationContext &context, std::int32_t position);

} // namespace fexlat
