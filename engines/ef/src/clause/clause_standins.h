// The clause passes that the clause-group building, the agreement and the clause transfer call
// whose rules are not built yet. Each does the least its callers rely on: the level rules
// report what they were handed (to an observer the tests set), and of the agreement of a
// group's modifiers only the record of the verb's objects is built.
#pragma once

#include "clause/surface/french_surface.h"
#include "frame/ef_context.h"

#include <cstdint>

namespace efxlat {

// The "d'entre" rules on the group; the group number is advanced past what they agreed.
void ApplyDEntreRules(TranslationContext &context, std::int16_t &group, int value, int end,
                      const char *code);

// The agreement of the words after a noun or pronoun group g with it and the record of the
// governing verb's object groups; of these only the object record is built: a pronoun or
// noun group right after the verb (or after its first object) becomes the verb's object,
// with the case letter the verb's code gives.
void AgreeGroupModifiers(TranslationContext &context, std::int16_t &g, int limit, int position,
                         const char *verbCode);

// The walk of the level rules over groups first..last (their prepositions and articles).
void WalkLevelGroups(TranslationContext &context, int first, int last, int clauseEnd);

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
