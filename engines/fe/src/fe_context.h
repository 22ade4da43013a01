// FEXLAT32's TranslationContext: the French pair's context base (the binding of the call,
// the chunk cursor, the chunk's buffers, word list and lexical work fields) and the parts of
// this engine's stages, which come with the stages.
#pragma once

#include "feframework/context.h"

#include <cstdint>

namespace fexlat {

struct TranslationContext : feframework::ContextBase {};

// A new context on the dictionary handle, or null when memory runs out (nothing made so far
// is left behind).
TranslationContext *NewTranslationContext(std::intptr_t dictionaryHandle);
// Null accepted.
void DeleteTranslationContext(TranslationContext *context);

} // namespace fexlat
