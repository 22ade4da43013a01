// The noun-group matcher: a small recursive-descent recogniser over the reading letters of the
// words from a position, one word of a class per step, each step then trying the classes that
// may follow it in a fixed order. It tells whether a run of words is one English noun group,
// or where the group that begins at a word ends and which word is its head. It reads the
// chunk's word list while that exists and the sentence items afterwards (CodeStringAt), and
// never looks at a word outside 1..count.
#pragma once

#include "frame/ef_context.h"

#include <cstdint>

namespace efxlat {

// The types of MatchNounGroup.
inline constexpr int kGroupExact = 0;    // first..last is exactly one noun group: 1 or 0
inline constexpr int kGroupChain = 1;    // noun groups joined by 'p' words with code[4] 'h'
inline constexpr int kGroupHeadNoun = 3; // the last noun of the group at first, or 0
inline constexpr int kGroupEnd = 4;      // the end of the group at first, or 0

// Type 0 to 4 (2 answers 0) over the words first..last; last 0 means the word count, and a
// last past the count is taken as the count. Mode 0 cuts the allowed-reading pattern before
// its '&', mode 1 before its '@', any other mode keeps it whole. The flag is read by the
// types 0 and 4: with it set, a final noun reading alone does not make the group's head.
std::int16_t MatchNounGroup(TranslationContext &context, int type, int mode, int first,
                            int last = 0, int flag = 0);

// One class step at *position (at most limit): 1 when it consumed at least one word (the
// position has moved past the words of the step and its follow-ups), else 0.
int MatchClassStep(TranslationContext &context, int *position, int limit, char step,
                   const char *pattern);
// Whether the pattern allows a word of the class and sub-class.
int IsReadingAllowed(char classLetter, char subClass, const char *pattern);
// The first character of the text that also occurs in the set, 0 when none.
char FirstCommonChar(const char *text, const char *set);
// Whether word k can be the head of the group that begins at first.
int IsValidGroupHead(TranslationContext &context, int first, int k);

// Word i is a non-finite verb: class 'i', class "v5", or a verb reading whose first verb
// feature is 0xE9, 'p' or 'r'.
int IsNonFiniteVerb(TranslationContext &context, int i);

} // namespace efxlat
