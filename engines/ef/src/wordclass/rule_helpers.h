// Small tests and conversions that the word-class rules, the clause passes and the lexical
// stage share: an item's translations as a variant table, tests on the word after a
// position, reading tests on a word, comparisons of an item's French text, searches in its
// paradigm and form-code pairs, and the recoding of a noun into a fixed adverbial phrase.
// They keep no state; an item outside 1..itemCount reads as empty and is never written.
#pragma once

#include "frame/ef_context.h"

#include "feframework/variant_table.h"

#include <cstdint>

namespace efxlat {

// The blank template of every code the rules build: 26 '0' characters, then blanks up to
// the code's 256 characters.
const char *DefaultCodeString();

// The item's translation in the table, with the item's marker rules (see LoadVariantTable of
// the frame); item 0 stands in for an index outside the chunk. The parse's result.
int LoadItemVariantTable(TranslationContext &context, feframework::VariantTable &table, int i);

// The word after position i ends the group that runs to i: i is the last word, or the next
// word's class is one that cannot continue a noun group. Reads the word list while it exists.
int IsGroupEndAfter(TranslationContext &context, int i);
// The same, or the item after i is an article or quantifier (class or sub-class 't' or 's').
int IsGroupEndOrArticleAfter(TranslationContext &context, int i);
int IsNounAt(TranslationContext &context, int i);
int IsAdjectiveAt(TranslationContext &context, int i);
int IsVerbAt(TranslationContext &context, int i);

// A word ending in '#' is compared with the whole text; any other word must be the text's
// only alternative, a single part ("de" matches "de#", not "de#du#" or "de&la#").
int ItemTranslationIs(const TranslationContext &context, int i, const char *word);
// The text is "@#", or "#" with the literal paradigm 32000 as pair 0.
int HasEmptyTranslation(const TranslationContext &context, int i);
// The first noun-paradigm pair of the item (up to the first paradigm 0): 1 with its paradigm
// and slot; 0 with both outputs 1.
int FirstNounPart(const TranslationContext &context, int i, std::int16_t &paradigm,
                  std::int16_t &slot);
// The first pair index whose slot lies in low..high; 0 when none or the item is not valid.
int FindSlotInRange(const TranslationContext &context, int i, int low, int high, int *index);
int IsAdjectiveKindBPQ(const TranslationContext &context, int i);
int IsOtherAdjectiveOrParticiple(const TranslationContext &context, int i);
// The item keeps its noun translations and becomes the literal adverbial phrase
// prefix + the noun's form for the form code, with the code "d0000000".
void RecodeNounAsAdverbPhrase(TranslationContext &context, int i, std::int16_t formCode,
                              const char *prefix);

// Hooks that have no effect.
inline int NoopHook(int first, int = 0, int = 0, int = 0) {
    return first;
}
inline int RuleStubFalse(int, int, int, int) {
    return 0;
}

// The number of occurrences of c in the zero-terminated text.
int CountChar(char c, const char *text);
// Positions 0 to 9 become "n00ec0000X" and position 10 the zero byte.
void SetNounCodeX(char *code);

} // namespace efxlat
