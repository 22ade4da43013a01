// The word rules of the pre-syntactic pass: the last fallback of its per-word loop, run on
// every word that no claim test took. They fix what only the neighbours tell: ages ("at age
// 5", "he is 5"), nouns of time used as adverbs ("next Monday"), adjectives used as nouns,
// the renderings marked for a context, and the pronoun and determiner rules (the marks of
// you, your, yours, yourself and I, "let's not", "as me", "this" meaning "so", reported
// speech after a quotation, "on Monday"). They work at ItemCount on the chunk's word list
// and may join or remove words and move ItemCount; a word outside the list is no word.
#pragma once

#include "frame/ef_context.h"

namespace efxlat {

// The code position of the pronoun mark.
inline constexpr int kCodePronounMark = 192;

// The dispatcher on the word at ItemCount.
void RunWordRules(TranslationContext &context);

void ApplyAgeRule(TranslationContext &context);
// A noun of time after a determiner of time joins it as an adverb, or one after a verb, noun
// or adverb is recoded as an adverb; 1 when the word is a noun of time (claimed).
int MakeTimeAdverbial(TranslationContext &context);
// A hyphenated word no analysis knew, whose words the dictionary knows one by one (or by
// their endings): its words become items, between quotes, or behind up to two nouns that
// follow them; 1 then, 0 (the word as it was) when a word is not found.
int SplitHyphenatedUnknown(TranslationContext &context);
// An adjective after an article or "noun and" at a group end becomes a noun (its renderings
// marked 0xCE); 1 then. Elsewhere those renderings go.
int NominaliseAdjective(TranslationContext &context);
// The renderings marked '$' stay after a possessive or a noun marked 's' (1), else they go.
int ChooseDollarVariant(TranslationContext &context);
void ApplyPronounRules(TranslationContext &context);
// A phrase item in the verb and adjective contexts that break it up: 1 when it is to be split.
int ShouldSplitPhraseItem(TranslationContext &context);
// The phrase item at the position becomes its words again (the flag: the word before may take
// its first words into a phrase of its own); one whose class is 'a' or whose position 14 is
// 'b' keeps the phrase and gets its last word after it.
void SplitPhraseItem(TranslationContext &context, int position, int flag);
// A phrase marked 0xEF is split unless a verb form opens before it; one marked '#' unless it
// ends a group.
void HandlePhraseMarkEF(TranslationContext &context);
void HandlePhraseMarkHash(TranslationContext &context);
// An -ing form after a preposition followed by a participle: the -ing noun of the participle's
// verb (stopping for stopped) replaces both when the dictionary has it.
void MakeIngNoun(TranslationContext &context);

// 1 when the word at the position ends a group: the last word, or the next word's class
// cannot continue a noun group.
int IsGroupEnd(TranslationContext &context, int position);
// IsGroupEnd, or the next word is an article or a quantifier (class 't' or 's').
int IsGroupEndOrArticle(TranslationContext &context, int position);

} // namespace efxlat
