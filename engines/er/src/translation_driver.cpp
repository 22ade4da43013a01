#include "translation_driver.h"

#include "analyze_sentence.h"
#include "chunk_cutter.h"
#include "host_callbacks.h"
#include "lexical_stage.h"
#include "output_assembly.h"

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

} // namespace

void RunTranslation(TranslationContext &context, TranslateRequest *request, HostCallback callback) {
    context.hostCallback = callback;
    context.request = request;
    context.queryFlag = 0;
    QueryHostOptions(context);
    context.chunk.firstChunkFlag = 1;
    context.positionMap.Reset();
    context.chunk.carryLength = 0;
    context.chunk.carrySourcePosition = 0;

    const auto *text = reinterpret_cast<const unsigned char *>(request->text);
    const std::int32_t length = text == nullptr ? 0 : request->length;
    std::int32_t outputOffset = 0;
    for (;;) {
        context.positionMap.ResetSentence();
        context.chunk.endOfTextFlag = 0;
        NextSentence(context, text, length);
        RunLexicalStages(context);
        AnalyzeSentence(context);
        ChooseInflections(context);
        AssembleOutput(context);
        SendAlignment(context, outputOffset);
        outputOffset += context.output.outputLength;
        SendOutputText(context, context.output.outputBuffer.get(), context.output.outputLength);
        context.output.outputBuffer.reset();
        context.output.outputBlocks = 0;
        context.output.outputCapacity = 0;
        if (context.chunk.endOfTextFlag != 0)
            break;
    }
    context.hostCallback = nullptr;
    context.request = nullptr;
}

int IsInDictWorker(TranslationContext &context, const char *word) {
    context.queryFlag = 1;
    context.wordList.reset(new (std::nothrow) rupair::WordList);
    int known = 0;
    if (context.wordList) {
        context.wordList->sentenceItems = context.itemArray->data();
        context.itemCount = 1;
        known = IsWordKnown(context, word);
    }
    context.wordList.reset();
    context.queryFlag = 0;
    return known;
}

} // namespace erxlat
