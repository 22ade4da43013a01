// The engine's stages in the order the per-call loop runs them, and the lexical steps of
// IsInDict; the framework's loop (feframework/driver.h) takes them as Steps.
#pragma once

#include "chunks.h"
#include "fe_context.h"
#include "inflection.h"
#include "terms.h"
#include "token_case.h"
#include "tokens.h"

#include "feframework/word_items.h"

#include <cstdint>

namespace fexlat {

// Chunks (chunks.cpp): the next normalised chunk into sentenceText.
void NextChunk(TranslationContext &context, const char *inputCopy, std::int32_t length);

// The pre-syntactic passes (presyntax/presyntax_driver.cpp), and the variant factoring after
// the clause stage (presyntax/variant_factoring.cpp).
void RunPreSyntaxPasses(TranslationContext &context);
void FactorVariants(TranslationContext &context);

// Clause analysis and transfer (clause_stage.cpp).
void RunClauseAnalysis(TranslationContext &context);

// Spans and items (spans.cpp); output formation and assembly (output_formation.cpp,
// output_assembly.cpp).
void RegisterTermSpans(TranslationContext &context);
void BindSentenceItems(TranslationContext &context);
void FormOutputVariants(TranslationContext &context);
void AssembleOutput(TranslationContext &context, std::int32_t &outputLength);

struct Steps {
    using Context = TranslationContext;
    static void NextChunk(Context &c, const char *text, std::int32_t n) {
        fexlat::NextChunk(c, text, n);
    }
    // A chunk with more tokens than items hands the text from the first token left over to
    // the next chunk.
    static void TokenizeSentence(Context &c) {
        fexlat::TokenizeSentence(c);
        if (c.token.stoppedAt >= 0)
            fexlat::CarryUntakenText(c, c.token.stoppedAt);
    }
    static void RegisterTermSpans(Context &c) { fexlat::RegisterTermSpans(c); }
    static void RunPreSyntaxPasses(Context &c) { fexlat::RunPreSyntaxPasses(c); }
    static void RunClauseAnalysis(Context &c) { fexlat::RunClauseAnalysis(c); }
    static void FactorVariants(Context &c) { fexlat::FactorVariants(c); }
    static void FillSentenceItems(feframework::LexColl &list, std::int16_t &count) {
        fexlat::FillSentenceItems(list, count);
    }
    static void BindSentenceItems(Context &c) { fexlat::BindSentenceItems(c); }
    static void FormOutputVariants(Context &c) { fexlat::FormOutputVariants(c); }
    static void AssembleOutput(Context &c, std::int32_t &n) { fexlat::AssembleOutput(c, n); }
    static void LookupWord(Context &c) { fexlat::LookupCurrentWord(c); }
    // A word asked about on its own: no sentence text stands behind it, so none of a chunk
    // translated before is looked up with its stem.
    static int AnalyzeInflectedForm(Context &c, char *word, int mode) {
        const std::int16_t length = c.chunk.sentenceLength;
        const std::int16_t position = c.lexical.sentencePos;
        c.chunk.sentenceLength = 0;
        c.lexical.sentencePos = 0;
        const int found = fexlat::AnalyzeInflectedForm(c, word, mode);
        c.chunk.sentenceLength = length;
        c.lexical.sentencePos = position;
        return found;
    }
    static void NormalizeTokenCase(Context &c, char *word) {
        fexlat::NormalizeQueryCase(c, word, &c.lexical.capitalMark);
    }
};

} // namespace fexlat
