// The subject of a sub-clause level and the words that link it: the search for the level's
// subject or relative antecedent, the relative word after a preposition («dont», a relative
// after a noun and a preposition), the que-conjunction a verb's complement clause takes, and
// the small group tests the level rules share. Group positions outside 1..s_IS read as groups
// without a head; the level after level 3 does not exist and is never written.
#pragma once

#include "frame/ef_context.h"

#include <cstdint>

namespace efxlat {

// The subject of level L searched from group a down to group b, with the level's verb code and
// verb group position; the result (0 none) is also written through out when out is not null.
// The search may set the level's link and the French texts of relative words.
int FindRelativeAntecedent(TranslationContext &context, int a, int b, std::int16_t *out, char mode,
                           const char *verbCode, int verbPosition);
// The same for the current level: its subject, verb code and verb group position.
int FindRelativeAntecedent(TranslationContext &context, int from, int to, char mode);

// 1 when the group before g takes g as its complement or closes it off.
int IsAttachedToPrevious(TranslationContext &context, int g);

// The cursor at a relative word after a preposition: «dont» or a relative after a noun and a
// preposition, else the preposition opens the next level; the cursor moves to where the next
// level begins, whose link (and subject) is set.
void LinkPrepositionalRelative(TranslationContext &context, std::int16_t &cursor);

// Group tests of the level rules.
int TakesClauseComplement(TranslationContext &context, int g);
int VerbTakesBareClause(TranslationContext &context, int g);
int NumberFitsVerb(TranslationContext &context, int g, const char *verbCode);
int HasCommaOrConjunctionFrom(TranslationContext &context, int a, int g);
// Group g's head becomes the conjunction that opens the next level; *var = g.
void MakeGroupConjunction(TranslationContext &context, int g, std::int16_t *var);

// The level after the current one, or null at level 3 (there is no fourth level).
SubClauseLevel *NextLevel(TranslationContext &context);

} // namespace efxlat
