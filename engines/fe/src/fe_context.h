// FEXLAT32's TranslationContext: the French pair's context base (the binding of the call,
// the chunk cursor, the chunk's buffers, word list and lexical work fields) and the parts of
// this engine's stages, which come with the stages.
#pragma once

#include "feframework/context.h"

#include <array>
#include <cstdint>

namespace fexlat {

inline constexpr int kCarryBufferSize = 1000;

// The rest of a cut chunk, which the next chunk of the call begins with.
struct ChunkCarry {
    // Normalised characters carried, and the input position where normalisation goes on.
    std::int16_t carriedCount = 0;
    std::int32_t restStart = 0;
    std::array<unsigned char, kCarryBufferSize> carryBuffer{};
};

struct TranslationContext : feframework::ContextBase {
    ChunkCarry carry;
};

// A new context on the dictionary handle, or null when memory runs out (nothing made so far
// is left behind).
TranslationContext *NewTranslationContext(std::intptr_t dictionaryHandle);
// Null accepted.
void DeleteTranslationContext(TranslationContext *context);

} // namespace fexlat
