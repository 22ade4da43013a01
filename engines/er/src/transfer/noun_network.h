// The noun-group network of "GRAMMAR.": a walk over its 75 nodes that
// recognises one noun group of the clause, chooses the translations of the
// group's words on the way and builds the group's CodeString.
#pragma once

#include <cstdint>

namespace erxlat {

struct TranslationContext;

inline constexpr int kNounWalkStackDepth = 10;
// Nodes one walk may visit; a network that loops ends there.
inline constexpr int kNounWalkStepCap = 4096;

// Walks from current, never past endItem. Afterwards current stands after
// the group (or where the walk gave up), groupEnd is the group's last item,
// lead the item the actions chose, and groupCode (30 characters) the group's
// code with positions 28 and 29 of the group end item.
void WalkNounGroupNetwork(TranslationContext &context, std::int16_t &current, std::int16_t &lead,
                          std::int16_t &groupEnd, char *groupCode, int endItem);
// Gives a possessive the fixed text "его" or "ее" by the noun it stands for,
// and a later possessive of class 's' the same.
void ResolvePossessivePronoun(TranslationContext &context, int item);
// "his", "her" and "their" (the fixed «его», «её», «их») that stand behind a verb whose subject
// is "he", "she" or "they" in the same clause become «свой», declined as «мой» (paradigm 321);
// a possessive in the subject's own group, behind a comma, or in the object of "want" that
// becomes a clause keeps its text.
void UseReflexivePossessive(TranslationContext &context, int item);

} // namespace erxlat
