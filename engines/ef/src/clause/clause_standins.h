// The clause passes that the clause-group building, the agreement and the clause transfer call
// whose rules are not built yet. Each does the least its callers rely on: the rule sets and
// the level finish report what they were handed (to an observer the tests set); the level end
// after a verb closes the level at the first link after a comma or at the group after the
// verb.
#pragma once

#include "clause/surface/french_surface.h"
#include "frame/ef_context.h"

#include <cstdint>
#include <string>

namespace efxlat {

// The subject of the current level searched from group from down to group to; 0 when none.
int FindRelativeAntecedent(TranslationContext &context, int from, int to, char mode);
void TransferImperative(TranslationContext &context, int v, int g);
void RenderHereThere(TranslationContext &context, int g, int verbGroup);
void RenderThereBeInverted(TranslationContext &context, int g);
void LinkPrepositionalRelative(TranslationContext &context, std::int16_t &cursor);
int IsAttachedToPrevious(TranslationContext &context, int g);

// Where level L (2 or 3) ends after verb group i: the group after which it is closed.
int EmbeddedLevelEnd(TranslationContext &context, int i);
// Where the next sub-clause begins after level 1's verb group i: a group to close level 1
// at (the walk then starts a new stretch there, *restart 1), or the first group of the next
// level (its entries in level 2, *restart 0).
int NextSubClauseStart(TranslationContext &context, int i, int *restart);

// What the rule sets were handed: 'L' the level rules, 'V' the
// verb-part rules, 'F' the level finish, 'I' the imperative (first the verb group's number,
// last its group); with the groups and the current level.
struct LevelRun {
    char kind;
    int first;
    int last;
    int level;
};
using LevelRunObserver = void (*)(void *data, const TranslationContext &context,
                                  const LevelRun &run);
void SetLevelRunObserver(LevelRunObserver observer, void *data);
// Tells the observer what a rule set was handed.
void ReportLevelRun(const TranslationContext &context, char kind, int first, int last);

} // namespace efxlat
