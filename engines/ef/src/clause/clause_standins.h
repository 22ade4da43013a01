// The clause passes that the clause-group building, the agreement and the clause transfer call
// whose rules are not built yet. Each does the least its callers rely on: the level rule sets
// and the level finish report what they were handed (to an observer the tests set) and change
// nothing; the verb loading copies the verb group's head into the level, the next verb group
// taken as a coordinated predicate is loaded the same way, and no object infinitive is merged.
#pragma once

#include "clause/surface/french_surface.h"
#include "frame/ef_context.h"

#include <cstdint>

namespace efxlat {

// The "d'entre" rules on the group; the group number is advanced past what they agreed.
void ApplyDEntreRules(TranslationContext &context, std::int16_t &group, int value, int end,
                      const char *code);

void PlaceClitics(TranslationContext &context, int g, int mode);
void MarkItemFeatureR(TranslationContext &context, int i);

// The level rule sets and the level finish.
// Readies the groups first..last of a level for its rules.
void PrepareLevelForRules(TranslationContext &context, int first, int last);
// The walk of the level rules over groups first..last (their prepositions and articles).
void WalkLevelGroups(TranslationContext &context, int first, int last, int clauseEnd);
void FinishClauseLevel(TranslationContext &context, int first, int last, int unused1, int unused2,
                       int restore);

// The current level's verb: verb group number v of the list. *out is the group after it.
void LoadSubClauseVerb(TranslationContext &context, int v, std::int16_t *count, std::int16_t *out);
// Group g's verb becomes an infinitive of the level; entry v leaves the verb-group list.
void MergeInfinitive(TranslationContext &context, int g, int v, std::int16_t *out,
                     std::int16_t *count);
// Closes the current level before group g and runs the clause rules on it.
void OpenNextLevel(TranslationContext &context, int g, int end, int start);
int GerundGroupAtStart(TranslationContext &context);
void ConvertGerundGroups(TranslationContext &context, int g);
// The level takes the next verb group as a coordinated predicate: *v + 1 becomes its verb.
void AdvanceToNextVerbGroup(TranslationContext &context, std::int16_t *v, std::int16_t *count,
                            std::int16_t *out);
// A verb that takes an object and a bare verb (code position 11 'w', 'h' or 'l') two groups
// before group g: 'g' when g's verb was merged and was the last verb group, 'r' when merged
// with verb groups left, 'f' when nothing was merged.
char MergeObjectInfinitive(TranslationContext &context, int g, int g2, int v, std::int16_t *out,
                           std::int16_t *count);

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
