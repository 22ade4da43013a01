// The walk of the level rules over the groups before a level's verb part: each noun or
// pronoun group takes the preposition its neighbour governs and the noun-group rules, each
// other group the rule of its class (prepositions, infinitives with «pour», adjectives,
// adverbs, relative words). A handled group's head carries the mark 'L' at position 25, so
// that no group is handled twice.
#pragma once

#include "frame/ef_context.h"

namespace efxlat {

// Walks groups first..last of the current level; clauseEnd is the clause's end item.
void WalkLevelGroups(TranslationContext &context, int first, int last, int clauseEnd);

// ", " before item i's translation unless punctuation is there already: item i is or begins
// with a mark, the nearest word before it that says something in French (not at or before
// item limit) is one, a conjunction or comma comes right before it, or a relative word's text
// holds a comma of its own. A word written with a hyphen or left empty that opens a clause
// ('r' at 13) only takes the mark 'r' at 19; an empty word right before item i takes the
// comma in its place.
void AddCommaBeforeItem(TranslationContext &context, int i, int limit);

} // namespace efxlat
