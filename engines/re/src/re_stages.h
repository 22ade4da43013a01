// The stages of a chunk between the cutter and the synthesis: the lexical
// stage, which puts the chunk's words into the word list, and the syntax and
// transfer stage over that list; and the dictionary query of one word.
#pragma once

#include "re_context.h"

namespace rexlat {

// The chunk's tokens into context.words; wordIndex ends as the word count.
void AnalyzeWords(TranslationContext &context);
// Syntax and transfer over the word list; leaves the word count in
// wordIndex and the item range 1, count + 1, 0.
void AnalyzeAndTransfer(TranslationContext &context);
// 1 when the dictionaries know the word (as written or folded), else 0.
int IsWordKnown(TranslationContext &context, const char *word);

} // namespace rexlat
