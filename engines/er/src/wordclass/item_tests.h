// Shared looks at the CodeString characters of an item and its neighbours,
// and the search for a neighbouring item by one code character. None of them
// changes anything; each answers 1 or 0 (the search an item number or 0).
#pragma once

#include <cstdint>

namespace erxlat {

struct TranslationContext;

// Tests of one item k.
int IsNounModifier(const TranslationContext &context, int k);
int IsModifierOrPreposition(const TranslationContext &context, int k);
int IsAdjectiveLike(const TranslationContext &context, int k);
int IsPronounRM(const TranslationContext &context, int k);
int IsPronounRMOrNounP(const TranslationContext &context, int k);
int IsClassTOrS(const TranslationContext &context, int k);
int IsClassTE(const TranslationContext &context, int k);
int IsDeterminerOrPossessive(const TranslationContext &context, int k);
int IsThirdPluralPronoun(const TranslationContext &context, int k);
int IsMarkerHSubject(const TranslationContext &context, int k);
// Takes a CodeString: class 'p' with position 4 'h'.
int IsCodePH(const char *code);

// Tests that look at the items beside k.
int IsClassTFollower(const TranslationContext &context, int k);
int AgreesWithNextPreposition(const TranslationContext &context, int k);
int NextBreaksPrepGroup(const TranslationContext &context, int k);
int NextBreaksGroup(const TranslationContext &context, int k);
int NextBreaksGroupOrDeterminer(const TranslationContext &context, int k);
int IsQuestionAhead(const TranslationContext &context, int k);

inline constexpr int kSearchLeftwards = 1;
inline constexpr int kSearchRightwards = 0;

// The first item from start -/+ near to start -/+ far whose code character at
// the 1-based position is in set; 0 when none. Leftwards it never leaves the
// current clause; rightwards it stops before the first sentence punctuation
// of the window (or before the chunk's last item when there is none).
std::int16_t FindNeighbourByFeature(const TranslationContext &context, int start, int near, int far,
                                    int direction, int position, const char *set);

} // namespace erxlat
