// Where a sub-clause level ends after its verb: an embedded level before the verb group that
// follows it, level 1 where the next sub-clause begins between its verb and the next verb
// group. The rules fold the next verb group into the level (an infinitive or a coordinated
// predicate), find the boundary and the next level's link and subject, and put in the
// que-conjunction a verb's complement clause takes.
#pragma once

#include "clause/level_opening.h"
#include "frame/ef_context.h"

namespace efxlat {

enum class LevelEndKind {
    // The level has taken what it can: the walk looks at the level again (at the last verb
    // group it is complete).
    Again,
    // The level is closed before the group; the walk starts a new stretch there with the next
    // verb group.
    CloseAt,
    // The next sub-clause, described in level 2, begins at the group: level 1 is closed before
    // it and the next sub-clause moves down to level 1.
    NextLevelAt,
};

struct LevelEnd {
    LevelEndKind kind;
    int group;
};

// Level 1 after its verb group walk.i (not the last one).
LevelEnd EndOfLevelOne(TranslationContext &context, TransferWalk &walk);
// An embedded level (2 or 3) after its verb group walk.i (not the last one): the level is
// closed and the walk goes on with the enclosing level and the next verb group, unless the
// level took the clause's last verb group. An enclosing level that still has no subject then
// takes the no-embedding step. EndStep when the walk looks at the levels' ends again.
OpeningOutcome EndOfEmbeddedLevel(TranslationContext &context, TransferWalk &walk);

} // namespace efxlat
