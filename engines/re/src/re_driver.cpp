#include "re_driver.h"

#include "english_output.h"
#include "re_callbacks.h"
#include "re_stages.h"
#include "synthesis_binding.h"

#include "rupair/chunk_cutter.h"
#include "rupair/host_protocol.h"
#include "rupair/word_records.h"

#include <algorithm>
#include <new>

namespace rexlat {

namespace {

// The words of the chunk become its items, each with its span handle. A
// chunk whose word list cannot be made has no items and gives an empty text.
void RunWordStages(TranslationContext &context) {
    context.wordIndex = 0;
    context.words.reset(new (std::nothrow) rupair::WordList);
    if (!context.words)
        return;
    context.words->sentenceItems = context.items->data();
    AnalyzeWords(context);
    rupair::MapWordsToSource(context.positions, *context.words);
    AnalyzeAndTransfer(context);
    std::int16_t filled = 0;
    rupair::FillSentenceItems(*context.words, filled);
    context.wordIndex = std::clamp<std::int16_t>(context.wordIndex, 0, kMaxChunkItems);
    rupair::StoreItemHandles(context.positions, *context.words, context.Items(), context.wordIndex);
    context.words.reset();
}

} // namespace

void RunTranslation(TranslationContext &context, TranslateRequest *request, HostCallback callback) {
    context.hostCallback = callback;
    context.hostRequest = request;
    context.queryMode = 0;
    QueryHostOptions(context);
    context.chunk.firstChunkFlag = 1;
    context.positions.Reset();
    context.chunk.carryLength = 0;
    context.chunk.carrySourcePosition = 0;

    const auto *text = reinterpret_cast<const unsigned char *>(request->text);
    const std::int32_t length = text == nullptr ? 0 : request->length;
    std::int32_t outputOffset = 0;
    do {
        context.positions.ResetSentence();
        context.chunk.endOfTextFlag = 0;
        rupair::NextSentence(context.chunk, context.positions, text, length);
        RunWordStages(context);
        const SynthesisModule &synthesis = Synthesis();
        if (synthesis.pass != nullptr && context.synthesisContext != nullptr)
            synthesis.pass(context.synthesisContext, &context.wordIndex, context.items->data());
        AssembleOutput(context);
        rupair::SendAlignment(context.positions, context.hostCallback, context.hostRequest,
                              outputOffset);
        outputOffset += context.output.length;
        SendOutputText(context, context.output.text.get(), context.output.length);
        context.output.text.reset();
        context.output.blocks = 0;
        context.output.capacity = 0;
    } while (context.chunk.endOfTextFlag == 0);
}

int IsInDictWorker(TranslationContext &context, const char *word) {
    context.queryMode = 1;
    context.words.reset(new (std::nothrow) rupair::WordList);
    int known = 0;
    if (context.words) {
        context.words->sentenceItems = context.items->data();
        context.wordIndex = 1;
        known = IsWordKnown(context, word);
    }
    context.words.reset();
    context.queryMode = 0;
    return known;
}

} // namespace rexlat
