#include "translation_driver.h"

#include "analyze_sentence.h"
#include "chunk_cutter.h"
#include "lexical_stage.h"
#include "output_assembly.h"

#include "tvframe/driver.h"

#include <algorithm>
#include <new>

namespace erxlat {

namespace {

// From the sentence buffer to the chunk's items, each with its span handle.
// The word list lives only for these steps.
void RunLexicalStages(TranslationContext &context) {
    context.itemCount = 0;
    context.wordList.reset(new (std::nothrow) rupair::WordList);
    if (!context.wordList)
        return;
    context.wordList->sentenceItems = context.itemArray->data();
    AnalyzeWords(context);
    MapWordsToSource(context.positionMap, *context.wordList);
    ResolveHomographs(context);
    FillSentenceItems(*context.wordList, context.itemCount);
    context.itemCount = std::min<std::int16_t>(context.itemCount, kMaxItems);
    StoreItemHandles(context.positionMap, *context.wordList, context.Items(), context.itemCount);
    context.wordList.reset();
}

// The engine's part of the frame's per-call loop.
struct Stages {
    using Context = TranslationContext;
    static tvframe::HostLink &Link(Context &context) { return context.host; }
    static const tvframe::PositionMap &Positions(Context &context) { return context.positionMap; }
    static void BeginCall(Context &context) {
        rupair::StartText(context.chunk, context.positionMap);
    }
    static void CutChunk(Context &context, const unsigned char *text, std::int32_t length) {
        rupair::StartChunk(context.chunk, context.positionMap);
        NextSentence(context, text, length);
    }
    static void RunStages(Context &context) {
        RunLexicalStages(context);
        AnalyzeSentence(context);
        ChooseInflections(context);
    }
    static tvframe::ChunkOutput AssembleOutput(Context &context) {
        erxlat::AssembleOutput(context);
        return {context.output.outputBuffer.get(), context.output.outputLength};
    }
    static bool EndChunk(Context &context) {
        context.output.outputBuffer.reset();
        context.output.outputBlocks = 0;
        context.output.outputCapacity = 0;
        return context.chunk.endOfTextFlag != 0;
    }
};

} // namespace

void RunTranslation(TranslationContext &context, TranslateRequest *request, HostCallback callback) {
    tvframe::RunTranslation<Stages>(context, request, callback);
}

int IsInDictWorker(TranslationContext &context, const char *word) {
    context.host.muted = 1;
    context.wordList.reset(new (std::nothrow) rupair::WordList);
    int known = 0;
    if (context.wordList) {
        context.wordList->sentenceItems = context.itemArray->data();
        context.itemCount = 1;
        known = IsWordKnown(context, word);
    }
    context.wordList.reset();
    context.host.muted = 0;
    return known;
}

} // namespace erxlat
