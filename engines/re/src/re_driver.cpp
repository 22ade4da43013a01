#include "re_driver.h"

#include "english_output.h"
#include "re_stages.h"
#include "synthesis_binding.h"

#include "rupair/chunk_cutter.h"
#include "rupair/word_check.h"
#include "rupair/word_records.h"
#include "tvframe/driver.h"

#include <algorithm>

namespace rexlat {

namespace {

// The words of the chunk become its items, each with its span handle. A
// chunk whose word list cannot be made has no items and gives an empty text.
void RunWordStages(TranslationContext &context) {
    context.wordIndex = 0;
    if (!rupair::NewWordList(context.words, context.items->data()))
        return;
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
struct Stages : tvframe::ContextStages<TranslationContext, &AssembleOutput> {
    static tvframe::PositionMap &Positions(Context &context) { return context.positions; }
    static const tvframe::CutterAlphabet &Alphabet(Context &context) {
        return rupair::Cp866Alphabet(context.chunk.yoIsLetter);
    }
    // The words become items, which REGENMOD synthesises into English in place.
    static void RunStages(Context &context) {
        RunWordStages(context);
        const SynthesisModule &synthesis = Synthesis();
        if (synthesis.pass != nullptr && context.synthesisContext != nullptr)
            synthesis.pass(context.synthesisContext, &context.wordIndex, context.items->data());
    }
};

} // namespace

void RunTranslation(TranslationContext &context, TranslateRequest *request, HostCallback callback) {
    // The lookup answers are kept for this call only.
    struct CallScope {
        LookupAnswerCache *cache;
        explicit CallScope(LookupAnswerCache *c) : cache(c) {
            if (cache != nullptr)
                cache->Reset(true);
        }
        ~CallScope() {
            if (cache != nullptr)
                cache->Reset(false);
        }
        CallScope(const CallScope &) = delete;
        CallScope &operator=(const CallScope &) = delete;
    } scope(context.lookupAnswers.get());
    tvframe::RunTranslation<Stages>(context, request, callback);
}

int IsInDictWorker(TranslationContext &context, const char *word) {
    return rupair::CheckWordMuted(context.host, context.words, context.items->data(),
                                  context.wordIndex, [&] { return IsWordKnown(context, word); });
}

} // namespace rexlat
