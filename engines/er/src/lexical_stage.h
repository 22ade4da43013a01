// The lexical and homograph stages of a chunk, which fill the context's word
// list from the sentence buffer, and the copy of the word list into the
// sentence items.
#pragma once

#include "translation_context.h"

#include "rupair/word_records.h"

namespace erxlat {

// Tokenises the sentence buffer into word nodes of the context's word list.
void AnalyzeWords(TranslationContext &context);

// Narrows every word's readings.
void ResolveHomographs(TranslationContext &context);

// Copies the nodes into items 1.. (at most 249) and marks the item after the
// last one with class byte 0; count becomes the list's count.
using rupair::FillSentenceItems;

// 1 when the English word is known to the engine (the body of IsInDict).
int IsWordKnown(TranslationContext &context, const char *word);

} // namespace erxlat
