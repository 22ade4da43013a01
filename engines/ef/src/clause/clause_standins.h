// The clause passes that the clause-group building, the agreement and the clause transfer call
// whose rules are not built yet. Each does the least its callers rely on: the level rules
// report what they were handed (to an observer the tests set), and of the agreement of a
// group's modifiers only the record of the verb's objects is built.
#pragma once

#include "clause/surface/french_surface.h"
#include "frame/ef_context.h"

#include <cstdint>
#include <string>

namespace efxlat {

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
