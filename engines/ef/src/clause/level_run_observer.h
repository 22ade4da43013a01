// The observer of the level runs: each clause rule set reports the groups and the level it was
// handed, and a test may set an observer to see them (no observer is set in the engine).
#pragma once

#include "frame/ef_context.h"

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
