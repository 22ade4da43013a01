/*
 * Builds and frees a translation context together with the synthesis context that belongs to it.
 * NewTranslationContext allocates the buffers first, then asks the synthesis module for its own
 * context, and hands out the pointer only when both steps worked. The caller owns that pointer and
 * gives it back through DeleteTranslationContext.
 */
#include "re_context.h"

#include "synthesis_binding.h"

#include <new>

namespace rexlat {

namespace {

constexpr std::int16_t kAgreeListLength = 15;
constexpr std::int16_t kAgreeGroupLength = 10;
constexpr std::int16_t kAgreeMemberLength = 12;

bool AllocateContextBuffers(TranslationContext &context) {
    context.chunk.sentenceBuffer.reset(
        new (std::nothrow) unsigned char[rupair::kSentenceBufferSize]);
    context.chunk.yoIsLetter = true;
    // Zeroed, so that an item no chunk has written yet reads as empty.
    context.items.reset(new (std::nothrow) rupair::SentenceItemArray{});
    context.lexical.tokenLength = 0;
    context.lexical.phraseLength = 0;
    context.lexical.phraseDictIndex = 0;
    context.lexical.dictIndex = 0;
    context.lexical.textPos = 0;
    context.lexical.phraseStart = 0;
    context.syntax.pendingArticleWord = 0;
    context.agreement.agreeListLength = kAgreeListLength;
    context.agreement.agreeGroupLength = kAgreeGroupLength;
    context.agreement.agreeMemberLength = kAgreeMemberLength;
    // The allocations do not throw, so a failure shows as a null pointer and has to be caught
    // before item 0 is touched.
    if (!context.chunk.sentenceBuffer || !context.items)
        return false;
    // Item 0 is the sentinel every stage may read.
    rupair::SentenceItem &sentinel = (*context.items)[0];
    sentinel = rupair::SentenceItem{};
    // The code is filled with the character '0', not with zero bytes.
    std::fill(std::begin(sentinel.code), std::end(sentinel.code), '0');
    return context.positions.IsValid();
}

} // namespace

TranslationContext *NewTranslationContext(std::intptr_t dictionaryHandle) {
    std::unique_ptr<TranslationContext> context(new (std::nothrow) TranslationContext);
    if (!context || !AllocateContextBuffers(*context))
        return nullptr;
    context->dictionaryHandle = dictionaryHandle;
    const SynthesisModule &synthesis = Synthesis();
    if (synthesis.newContext == nullptr)
        return nullptr;
    context->synthesisContext = synthesis.newContext(dictionaryHandle);
    if (context->synthesisContext == nullptr)
        return nullptr;
    // Up to here the unique_ptr owns the context, so every early return frees it.
    return context.release();
}

void DeleteTranslationContext(TranslationContext *context) {
    if (context == nullptr)
        return;
    const SynthesisModule &synthesis = Synthesis();
    // Comes before the delete, because the synthesis pointer is stored in the context itself.
    if (synthesis.deleteContext != nullptr && context->synthesisContext != nullptr)
        synthesis.deleteContext(context->synthesisContext);
    delete context;
}

} // namespace rexlat
