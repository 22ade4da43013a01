/*
 * Makes and frees the engine's context through the framework, adding the chunk's item table as a
 * second allocation on creation.
 */
#include "ef_context.h"

#include "feframework/library.h"

#include <new>

namespace efxlat {

TranslationContext *NewTranslationContext(std::intptr_t dictionaryHandle) {
    TranslationContext *context =
        feframework::NewEngineContext<TranslationContext>(dictionaryHandle);
    if (context == nullptr)
        return nullptr;
    // The nothrow form yields null when memory is short, so the half-made context can still be
    // deleted.
    context->sentenceItems.reset(new (std::nothrow) SentenceItems{});
    if (context->sentenceItems == nullptr) {
        feframework::DeleteEngineContext(context);
        return nullptr;
    }
    return context;
}

void DeleteTranslationContext(TranslationContext *context) {
    feframework::DeleteEngineContext(context);
}

} // namespace efxlat
