// The engine's part of the per-call driver: its stages in the order the French pair's loop
// (feframework/driver.h) runs them, the title test, the transliteration step and the
// lexical steps of IsInDict. The stages from the lexical stage to the output stand in: a
// chunk's output is its normalised text, each of its words aligned with its source.
#pragma once

#include "chunks.h"
#include "ef_context.h"
#include "sentence_items.h"
#include "term_spans.h"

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

// The chunk's output while the output stage stands in: the normalised chunk, each word
// aligned with its input span.
void AssembleOutput(TranslationContext &context, std::int32_t &outputLength);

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
    // The lexical stage, the pre-syntactic passes and the clause analysis with the French
    // synthesis stand in: the chunk has no words yet. The word list is made to fill the
    // engine's own item records.
    static void TokenizeSentence(Context &c) { c.lexColl->itemArea = c.sentenceItems.get(); }
    static void RegisterTermSpans(Context &c) {
        if (c.positionMap != nullptr && c.lexColl != nullptr)
            efxlat::RegisterTermSpans(*c.positionMap, *c.lexColl);
    }
    static void RunPreSyntaxPasses(Context &) {}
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
    static void FormOutputVariants(Context &) {}
    static void AssembleOutput(Context &c, std::int32_t &n) { efxlat::AssembleOutput(c, n); }
    static void LookupWord(Context &c) { efxlat::LookupQueryWord(c); }
    // Endings are not analysed yet.
    static int AnalyzeInflectedForm(Context &, char *, int) { return 0; }
    static void NormalizeTokenCase(Context &c, char *word) { efxlat::NormalizeTokenCase(c, word); }
};

} // namespace efxlat
