// The sentence walk by word class: after both grammar networks, one pass over
// the chunk turns each word of a homonym class that the networks left open
// into one reading, by its class character and its neighbours' classes, case
// and gender letters. The operations below are the small code edits its rules
// share; each takes a 1-based word number, and a number outside the chunk's
// list is no word (the edit does nothing, the test answers 0).
#pragma once

#include "re_context.h"

namespace rexlat {

// Positions 0 and 27 := 'm', position 7 := '0'.
void SetPronounClass(TranslationContext &context, int k);
// Case and gender letters (positions 1 and 3) of word b into word a; a word a
// of class 0xA3 becomes class 'd' (positions 0 and 27).
void CopyAgreementLetters(TranslationContext &context, int a, int b);
// The ordinal "th" reading, the adjective block moved to the front, class 'a'
// with position 8 't'.
void ConvertToOrdinalAdjective(TranslationContext &context, int k);
// Settles the gender letter (position 3) of a noun from its own letter and
// position 14.
void NormalizeNounGender(TranslationContext &context, int k);
// Blanks positions from - 1 through 25; from outside 1..26 blanks nothing.
void BlankPositions(TranslationContext &context, int from, int k);
// 1 when position 5 is 'd' or 0xA3.
int HasPosition5Mark(TranslationContext &context, int k);

} // namespace rexlat
