/*
 * Builds a translator context in two steps: the object is created first, then its zeroed buffers
 * are added and the lexical positions reset. The dictionary handle is stored once both steps have
 * succeeded.
 */
#include "translation_context.h"

#include <new>

namespace erxlat {

int AllocateContextBuffers(TranslationContext &context) {
    context.chunk.sentenceBuffer.reset(new (std::nothrow) unsigned char[kSentenceBufferSize]());
    if (!context.chunk.sentenceBuffer)
        return 0;
    // Zeroed, so that an item no chunk has written yet reads as empty.
    context.itemArray.reset(new (std::nothrow) SentenceItemArray{});
    if (!context.itemArray)
        return 0;
    context.lexical.tokenLength = 0;
    context.lexical.phraseLength = 0;
    context.lexical.lastDictIndex = 0;
    context.lexical.dictIndex = 0;
    context.lexical.scanPosition = 0;
    context.lexical.nextTokenPosition = 0;
    return context.positionMap.IsValid() ? 1 : 0;
}

std::unique_ptr<TranslationContext> MakeContext(std::intptr_t dictionaryHandle) {
    std::unique_ptr<TranslationContext> context(new (std::nothrow) TranslationContext);
    // Returning null here also frees the context and whichever buffer it already owns, through
    // their unique_ptr members.
    if (!context || AllocateContextBuffers(*context) == 0)
        return nullptr;
    context->dictionaryHandle = dictionaryHandle;
    return context;
}

} // namespace erxlat
