/*
 * Plugs the engine's own steps into the shared frame: RunTranslation gives the frame's template
 * the Stages type, whose hooks supply the position map, the letter table and the work on one
 * chunk. The steps pass their results on through the one TranslationContext: the lexical steps
 * turn the chunk into items, the sentence rules then work on those items, and AssembleOutput is
 * the hook named for the result. IsInDictWorker uses the same context to look up a single word.
 */
#include "translation_driver.h"

#include "analyze_sentence.h"
#include "chunk_cutter.h"
#include "lexical_stage.h"
#include "output_assembly.h"
#include "transfer/clause_transfer.h"

#include "rupair/chunk_cutter.h"
#include "rupair/word_check.h"
#include "tvframe/driver.h"

#include <algorithm>

namespace erxlat {

namespace {

// From the sentence buffer to the chunk's items, each with its span handle.
// The word list lives only for these steps.
void RunLexicalStages(TranslationContext &context) {
    context.itemCount = 0;
    // Without a word list the chunk keeps the zero count set above, and RunStages still goes
    // through its later steps, with no items.
    if (!rupair::NewWordList(context.wordList, context.itemArray->data()))
        return;
    AnalyzeWords(context);
    MapWordsToSource(context.positionMap, *context.wordList);
    ResolveHomographs(context);
    FillSentenceItems(*context.wordList, context.itemCount);
    // The cap comes before the handles are stored, so StoreItemHandles gets no count above
    // kMaxItems.
    context.itemCount = std::min<std::int16_t>(context.itemCount, kMaxItems);
    StoreItemHandles(context.positionMap, *context.wordList, context.Items(), context.itemCount);
    context.wordList.reset();
}

// The engine's part of the frame's per-call loop.
struct Stages : tvframe::ContextStages<TranslationContext, &AssembleOutput> {
    static tvframe::PositionMap &Positions(Context &context) { return context.positionMap; }
    static const tvframe::CutterAlphabet &Alphabet(Context &context) {
        return rupair::Cp866Alphabet(context.chunk.yoIsLetter);
    }
    static void RunStages(Context &context) {
        RunLexicalStages(context);
        AnalyzeSentence(context);
        PutPlaceBeforeExistentialBe(context);
        PutNounOwnerOfHaveAfterU(context);
        AgreeEtoBylWithTheNoun(context);
        PutAgeOwnerInDative(context);
        PutLikerOfLikedInDative(context);
        UseShortFormInBeQuestion(context);
        PutCommaBeforeButOrThan(context);
        PutCommaAfterPlease(context);
        PutVeryMuchBeforeTheVerb(context);
        PutAdverbBeforeNegatedPassiveBe(context);
        PutAdjectiveInPlaceOfOne(context);
        // Inflections come last because the rules above still work on the items whose forms are
        // chosen here.
        ChooseInflections(context);
    }
};

} // namespace

void RunTranslation(TranslationContext &context, TranslateRequest *request, HostCallback callback) {
    tvframe::RunTranslation<Stages>(context, request, callback);
}

int IsInDictWorker(TranslationContext &context, const char *word) {
    return rupair::CheckWordMuted(context.host, context.wordList, context.itemArray->data(),
                                  context.itemCount, [&] { return IsWordKnown(context, word); });
}

} // namespace erxlat
