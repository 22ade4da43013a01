// The small operations on the chunk's sentence items that the word-class rules, the clause
// passes and the French synthesis share: index checks, moves of whole records, class tests
// on an item and its neighbours, partner searches and the preposition table. An item number
// outside 1..itemCount reads as an empty item and nothing is written.
#pragma once

#include "frame/ef_context.h"

#include <cstdint>

namespace efxlat {

// The longest preposition text PrepositionForCode and ItemPrepositionForCode copy.
inline constexpr int kPrepositionText = 20;
inline constexpr int kItemPrepositionText = 12;

// 1 for an item number inside the chunk (1..itemCount, within the item slots). Inline: the
// rules ask it before nearly every read of an item.
inline int IsValidItemIndex(const TranslationContext &context, int i) {
    return context.sentenceItems != nullptr && i >= 1 && i <= context.itemCount &&
                   i < kSentenceItemSlots
               ? 1
               : 0;
}
// Valid and not dropped (code position 27 not 'N').
int IsLiveItem(const TranslationContext &context, int i);

// The two records exchange places; 0 when either index is not valid.
int SwapItems(TranslationContext &context, int a, int b);
// The records exchange places, but each code stays where it was except positions 27 to 29,
// which go with their item.
int SwapItemTranslations(TranslationContext &context, int a, int b);
// When a <= m < e (all valid), the block a..m and the block m+1..e exchange places, each
// keeping its order.
int RotateItems(TranslationContext &context, int a, int m, int e);

// 0 for item 1; i - 2 when item i - 1 has class 'f' or 'd'; else i - 1.
int PreviousItemSkippingFD(const TranslationContext &context, int i);
// 1 when, from item i on, an item of class '?' comes before one of '.', ':', ';' or '!'.
int QuestionFollows(const TranslationContext &context, int i);
// The first other item with item i's partner link (code position 185); 0 when the link is
// '0' or blank, and when no other item holds it (item i's link is then cleared).
int FindPartnerItem(TranslationContext &context, int i);

// The class tests of item i (each 0 for an index that is not valid).
int IsItemClassTas(const TranslationContext &context, int i);
int IsItemClassTasp(const TranslationContext &context, int i);
int IsItemClassTs(const TranslationContext &context, int i);
int IsItemClassTE(const TranslationContext &context, int i);
int IsItemClassSOrNounS(const TranslationContext &context, int i);
int IsItemAdjectiveLike(const TranslationContext &context, int i);
int IsPronounRm(const TranslationContext &context, int i);
int IsPronounRmOrNounP(const TranslationContext &context, int i);
int IsThirdPluralPronoun(const TranslationContext &context, int i);
int IsMarkerHSubject(const TranslationContext &context, int i);
int IsClassTFollower(const TranslationContext &context, int i);
int NextItemGovernsCode(const TranslationContext &context, int i);
// Class 'p' with 'h' at position 4.
int IsPrepositionCodeH(const char *code);

// 1 when the class letter and sub-class are a verb form: 'e' with '1', 'g' with '1' or '6',
// 'i' with '1', 'v' with '1' to '6', 'z' with '6'.
int IsVerbFormCode(const char *code);
// Copies the features of live item i into a code of kCodeAreaSize characters that is about
// to be committed to it: the item's feature block (unless the item is a verb form), its
// positions from 30 on, its marks and its negation mark. 0, with the code untouched, for an
// item that is not live.
int MergeItemFeatures(const TranslationContext &context, char *code, int i);

// The French preposition of a code letter (the whole table, past its "continue" entry): 1 with
// its text (at most 20 characters) and its value; 0 with empty outputs for 0 or an absent
// letter.
int PrepositionForCode(char letter, std::int16_t &value, char (&text)[kPrepositionText + 1]);
// The same for a valid item, on the first part of the table only, at most 12 characters;
// the outputs stay as they were when the letter is absent. 1 when found.
int ItemPrepositionForCode(const TranslationContext &context, char letter, int i,
                           std::int16_t &value, char (&text)[kItemPrepositionText + 1]);

} // namespace efxlat
