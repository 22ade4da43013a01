// EFXLAT32's TranslationContext: the French pair's context base (the binding of the call,
// the chunk cursor, the chunk's buffers, word list and lexical work fields) and the parts of
// this engine's own stages.
#pragma once

#include "feframework/chunking.h"
#include "feframework/context.h"

#include <cstdint>

namespace efxlat {

struct TranslationContext : feframework::ContextBase {
    // The rest of a cut chunk.
    feframework::ChunkCarry carry;
};

// A new context on the dictionary handle, or null when memory runs out (nothing made so far
// is left behind).
TranslationContext *NewTranslationContext(std::intptr_t dictionaryHandle);
// Null accepted.
void DeleteTranslationContext(TranslationContext *context);

} // namespace efxlat
