// The walk over a clause after its verb group is built: English prepositions
// for the Russian cases, fixed adverbial phrases, articles, reflexives,
// marker filters, the verb's objects and commas before infinitives. Every
// noun or pronoun entry it finishes gets the class '0'.
#pragma once

#include "synthesis_context.h"
#include "verb_group_state.h"

namespace regenmod {

// The entries of one clause walk. Entries in skipFirst..skipLast are passed
// over when skipFirst >= 1; entry numbers 0 mean none.
struct ClauseComplements {
    int sentenceStart = 0;
    int first = 0;
    int last = 0;
    int skipFirst = 0;
    int skipLast = 0;
    const VerbGroupState *group = nullptr;
    int subjectEntry = 0;
    const char *subjectCode = nullptr; // 31 bytes; null reads as thirty '0'
    int objectEntry = 0;
    int indirectEntry = 0;
    int prepositionalEntry = 0;
    int secondEntry = 0;
    int lastVerbEntry = 0;
    int firstVerbEntry = 0;
    int passOn = 0;
    char adverbialMark = ' ';
    char mode = ' ';
};

void CompleteClauseComplements(SynthesisContext &context, const ClauseComplements &clause);

} // namespace regenmod
