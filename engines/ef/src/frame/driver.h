// The engine's part of the per-call driver: its stages in the order the French pair's loop
// (feframework/driver.h) runs them, the title test, the transliteration step and the
// lexical steps of IsInDict. Once the word list is flattened into the items and released,
// the sentence walk runs on the items before their output is formed.
#pragma once

#include "chunks.h"
#include "ef_context.h"
#include "output.h"
#include "sentence_items.h"
#include "term_spans.h"

#include "clause/surface/french_surface.h"
#include "lexical/endings.h"
#include "lexical/lexical_stage.h"
#include "lexical/presyntax.h"
#include "wordclass/sentence_walk.h"

#include "feframework/chunking.h"

#include "feframework/word_items.h"

#include <cstdint>

namespace efxlat {

// 1 when the text reads as a title: it ends with a letter or a digit (after one '?' or '!'
// and a "..."), and its words that begin with A-Z are at least as many as its other words.
// Texts shorter than 1 or longer than 255 characters are no titles.
int IsTitleText(const char *text, std::int32_t length);

// Copies at most 255 characters of the zero-terminated source and a zero byte into the
// destination, unchanged.
void TransliterationWorker(TranslationContext &context, const char *source, char *destination);

// The word of the lexical work fields in the dictionaries, as IsInDict asks: lookupAnswer 1
// when a dictionary holds it (the context's word record then holds its entry).
void LookupQueryWord(TranslationContext &context);
// The word lowered; capitalMark 'L' when that changed it.
void NormalizeTokenCase(TranslationContext &context, char *word);

struct Steps {
    using Context = TranslationContext;
    static void NextChunk(Context &c, const char *text, std::int32_t n) {
        efxlat::NextChunk(c, text, n);
    }
    static int IsTitleText(const char *text, std::int32_t length) {
        return efxlat::IsTitleText(text, length);
    }
    // The word list fills the engine's own item records. A chunk with more tokens than items
    // hands the text from the first token left over to the next chunk.
    static void TokenizeSentence(Context &c) {
        c.lexColl->itemArea = c.sentenceItems.get();
        efxlat::AnalyzeWords(c);
        if (c.scan.stoppedAt >= 0)
            feframework::CarryUntakenText(c, c.carry, c.scan.stoppedAt);
    }
    static void RegisterTermSpans(Context &c) {
        if (c.positionMap != nullptr && c.lexColl != nullptr)
            efxlat::RegisterTermSpans(*c.positionMap, *c.lexColl);
    }
    static void RunPreSyntaxPasses(Context &c) { efxlat::RunPreSyntaxPasses(c); }
    static void RunClauseAnalysis(Context &) {}
    static void FactorVariants(Context &) {}
    static void FillSentenceItems(feframework::LexColl &list, std::int16_t &count) {
        count = 0;
        if (list.itemArea != nullptr)
            efxlat::FillSentenceItems(list, *static_cast<SentenceItems *>(list.itemArea), count);
    }
    static void BindSentenceItems(Context &c) {
        if (c.positionMap != nullptr && c.lexColl != nullptr && c.sentenceItems != nullptr)
            efxlat::BindSentenceItems(*c.positionMap, *c.lexColl, *c.sentenceItems, c.itemCount);
    }
    // The frame has released the word list by now: the walk reads and writes the items.
    static void FormOutputVariants(Context &c) {
        efxlat::AnalyzeSentence(c);
        efxlat::SynthesizeFrench(c);
        efxlat::FormOutputVariants(c);
    }
    static void AssembleOutput(Context &c, std::int32_t &n) { efxlat::AssembleOutput(c, n); }
    static void LookupWord(Context &c) { efxlat::LookupQueryWord(c); }
    // A plural, possessive or spelling variant of an entry ("cats", "realise").
    static int AnalyzeInflectedForm(Context &c, char *word, int mode) {
        return efxlat::LookupByEnding(c, word, mode);
    }
    static void NormalizeTokenCase(Context &c, char *word) { efxlat::NormalizeTokenCase(c, word); }
};

} // namespace efxlat
