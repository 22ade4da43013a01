#include "re_driver.h"

#include "english_output.h"
#include "re_stages.h"
#include "synthesis_binding.h"

#include "rupair/chunk_cutter.h"
#include "rupair/word_records.h"
#include "tvframe/driver.h"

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

// The engine's part of the frame's per-call loop.
struct Stages {
    using Context = TranslationContext;
    static tvframe::HostLink &Link(Context &context) { return context.host; }
    static const tvframe::PositionMap &Positions(Context &context) { return context.positions; }
    static void BeginCall(Context &context) { rupair::StartText(context.chunk, context.positions); }
    static void CutChunk(Context &context, const unsigned char *text, std::int32_t length) {
        rupair::StartChunk(context.chunk, context.positions);
        rupair::NextSentence(context.chunk, context.positions, text, length);
    }
    // The words become items, which REGENMOD synthesises into English in place.
    static void RunStages(Context &context) {
        RunWordStages(context);
        const SynthesisModule &synthesis = Synthesis();
        if (synthesis.pass != nullptr && context.synthesisContext != nullptr)
            synthesis.pass(context.synthesisContext, &context.wordIndex, context.items->data());
    }
    static tvframe::ChunkOutput AssembleOutput(Context &context) {
        rexlat::AssembleOutput(context);
        return {context.output.text.get(), context.output.length};
    }
    static bool EndChunk(Context &context) {
        context.output.text.reset();
        context.output.blocks = 0;
        context.output.capacity = 0;
        return context.chunk.endOfTextFlag != 0;
    }
};

} // namespace

void RunTranslation(TranslationContext &context, TranslateRequest *request, HostCallback callback) {
    tvframe::RunTranslation<Stages>(context, request, callback);
}

int IsInDictWorker(TranslationContext &context, const char *word) {
    context.host.muted = 1;
    context.words.reset(new (std::nothrow) rupair::WordList);
    int known = 0;
    if (context.words) {
        context.words->sentenceItems = context.items->data();
        context.wordIndex = 1;
        known = IsWordKnown(context, word);
    }
    context.words.reset();
    context.host.muted = 0;
    return known;
}

} // namespace rexlat
