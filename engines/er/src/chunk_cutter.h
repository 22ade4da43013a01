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

bool IsTextChar(unsigned char c);
bool IsMarkChar(unsigned char c);
bool IsSeparatorChar(unsigned char c);

// Fills the sentence buffer with the next chunk of hostText (hostLength
// bytes) and sets chunkLength, leadingBlanks (first chunk), trailingBlanks
// and endOfTextFlag.
void NextSentence(TranslationContext &context, const unsigned char *hostText,
                  std::int32_t hostLength);

// Appends normalised characters from sourcePosition on; sets endOfTextFlag
// when the host text is used up.
void SegmentText(TranslationContext &context, const unsigned char *hostText,
                 std::int32_t hostLength, unsigned char *buffer, std::int32_t &bufferLength,
                 std::int32_t &sourcePosition);

// Cuts a full buffer (at least kChunkLimit characters) at its last sentence
// mark, else comma, else word end, and keeps the rest as the carry.
void ForceSentenceCut(TranslationContext &context, unsigned char *buffer,
                      std::int32_t &bufferLength, std::int32_t sourcePosition);

// Hands the chunk's text from position on back to the cutter, in front of
// any text already carried, so that the next chunk begins with it; a chunk
// that ended the host text is then no longer the last one.
void CarryUntakenText(TranslationContext &context, std::int32_t position);

} // namespace erxlat
