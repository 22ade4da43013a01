// The passes that close the homograph walk of a chunk: the sentence-end word,
// dictionary phrases whose first word is followed by a gap of a few words,
// and the host's entries for words the dictionary did not know.
#pragma once

#include "translation_context.h"

#include "vocab32/vocab32.h"

#include <cstdint>

namespace erxlat {

// Slots offered to the phrase lookup, and the characters their words may
// take together (each word counting one more for its blank).
inline constexpr int kPhraseSlots = 100;
inline constexpr int kPhraseOfferLength = 250;

// Adds the empty sentence-end word "@" (class '.') when the chunk's last
// word ends no sentence, and marks the item before the first as a sentence end.
void CompleteSentenceEnd(TranslationContext &context);

// Looks for a dictionary phrase with a gap starting at word itemCount and
// merges the first one whose gap and end fit; 1 when one was merged.
std::int16_t RecognizeDictPhrases(TranslationContext &context);

// Merges the phrase of currentEntry and currentPhrase, spanning n offered
// words from word itemCount, when its gap words look like a noun group and
// its end fits its marker; 1 when merged. Nothing changes on 0.
std::int16_t MergePhraseNodes(TranslationContext &context, const WordSlot *slots, std::int16_t n);

// 1 when a word group ends after word a.
std::int16_t IsPhraseBoundaryAfter(TranslationContext &context, std::int16_t a);

// Offers word itemCount to the host when the dictionary did not know it, and
// takes the host's entry in its place.
void HostOverrideUnknown(TranslationContext &context);

} // namespace erxlat
