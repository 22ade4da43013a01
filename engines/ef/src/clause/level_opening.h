// How a sub-clause level of the clause transfer opens: quotes, brackets, commas, link words
// and adverbs at its start, an imperative or a question auxiliary, the subject at the opening,
// and the search backwards from the verb for a clause embedded before it.
#pragma once

#include "frame/ef_context.h"

#include <cstdint>

namespace efxlat {

// The cursors of the transfer walk: the verb group number i (1-based), the group cursor and
// the clause's last and first items as the sentence walk passed them.
struct TransferWalk {
    std::int16_t i = 1;
    std::int16_t cursor = 0;
    std::int16_t out = 0;
    int end = 0;
    int start = 0;
};

enum class OpeningOutcome {
    // The level's end after its verb is looked for next.
    EndStep,
    // The current level takes the clause's rest: it is complete at once.
    LevelComplete,
    // The level rules ran on the clause; the walk ends.
    WalkEnds,
};

// The opening rules, the subject at the opening and the embedded-clause scan of the stretch
// that starts at level 1's first group, for verb group walk.i.
OpeningOutcome OpenLevel(TranslationContext &context, TransferWalk &walk);

// The no-embedding step for verb group walk.i of the current level, whose clause embeds none
// before its verb (or whose embedded level has just closed): a level without a subject after
// a comma, a coordinating conjunction or an adverb of manner may be an imperative or take an
// infinitive. The walk then goes on with the level's end, unless the level is complete or
// the walk ends.
OpeningOutcome NoEmbeddingStep(TranslationContext &context, TransferWalk &walk);

// A preposition at group g that means "for" before a subject and a verb, in a clause of more
// than one verb group, becomes the conjunction "car". 1 when it did.
int ApplyConjunctionCar(TranslationContext &context, int g);

bool IsModalLinkCode(char c);
bool IsEswCode(char c);

} // namespace efxlat
