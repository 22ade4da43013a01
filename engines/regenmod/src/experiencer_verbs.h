// The verb groups whose English subject stands after the verb: experiencer
// verbs ("lik", "manag", "ha", "belong", "need", existential "there"), the
// promotion of an instrumental agent, and the move of the verb group behind
// its subject.
#pragma once

#include "synthesis_context.h"
#include "verb_group_state.h"

namespace regenmod {

// The entries of the group's clause that these steps read and move.
struct ExperiencerClause {
    int v1 = 0; // first verb entry
    int v2 = 0; // last verb entry
    int searchFirst = 0;
    int searchLast = 0;
    int clauseFirst = 0;
    int candidate1 = 0;
    int candidate1End = 0;
    int candidate2 = 0;
    int placeAfter = 0;
    int sentenceStart = 1;
    char mark1 = ' ';
    char mark2 = ' ';
    char mode = ' ';
    // The subject was turned into "no", "nothing" or "nobody".
    bool negativePronounSubject = false;
};

// 1 when it built a construction, 0 when it declined.
int RestructureExperiencerVerb(SynthesisContext &context, VerbGroupState &group,
                               ExperiencerClause &clause);
void AddQuantityAdverb(SynthesisContext &context, int v1, const VerbGroupState &group, int v2,
                       int verbItem);
// Moves the verb group behind the subject and updates the subject, the
// slots, V1, V2, candidate2 and placeAfter; when the move is refused
// everything stays as it was.
void PlaceVerbAfterSubject(SynthesisContext &context, VerbGroupState &group,
                           ExperiencerClause &clause);
void PromoteInstrumentalAgent(SynthesisContext &context, VerbGroupState &group,
                              ExperiencerClause &clause);

} // namespace regenmod
