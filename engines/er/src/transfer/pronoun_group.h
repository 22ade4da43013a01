// The case forms of a recorded group whose head is a pronoun or another
// dictionary word that is no noun.
#pragma once

#include <cstdint>

namespace erxlat {

struct TranslationContext;

inline constexpr int kPrepTextLength = 20;

// Gives the head of group g the form of case caseNo, "н" after a
// preposition for the pronouns that take it, the "о" forms of prepositions
// before paradigm 257, and treats the word after the group. prepText (at
// most 20 characters) holds a preposition of the group that is no item
// before it and may be rewritten; noCaseChange 0 lets a nominative become
// an accusative. Gives back the group number advanced past the words taken.
std::int16_t TransferPronounGroup(TranslationContext &context, int group, int caseNo, int endItem,
                                  int stopGroup, char *verbCode, char *prepText, int noCaseChange);

} // namespace erxlat
