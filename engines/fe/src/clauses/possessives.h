// What a French third-person subject pronoun or possessive determiner refers to, and the
// English possessive ("his", "her", "its", "their" or "the") chosen by that referent.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

namespace clauses {

// The item the subject pronoun refers to, searched among the earlier and later subjects of the
// segment and the subjects and complements of the previous clause; -1 for none and for a
// pronoun that is no subject. opening and closing are the current clause's first and last
// items.
std::int16_t FindPronounAntecedent(TranslationContext &context, std::int16_t pronoun,
                                   std::int16_t opening, std::int16_t closing);
// The possessive determiner of the noun group keeps the English rendering that fits its
// possessor, or becomes "the" when none fits.
void TranslatePossessive(TranslationContext &context, std::int16_t group, std::int16_t opening,
                         std::int16_t closing);
// An infinitive introduced by «de» after a possessed noun agrees with the possessor (group 0:
// none), and the «de» item becomes the object pronoun standing for it.
void BindInfinitiveToPossessor(TranslationContext &context, std::int16_t possessorGroup,
                               std::int16_t infinitiveGroup);

} // namespace clauses
} // namespace fexlat
