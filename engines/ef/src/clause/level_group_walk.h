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

// ", " before item i's translation unless item i or the words before it (not before item
// limit) give punctuation already.
void AddCommaBeforeItem(TranslationContext &context, int i, int limit);

} // namespace efxlat
