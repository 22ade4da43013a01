// The English verb groups of one sentence, built over its order list.
#pragma once

#include "modal_tense.h"
#include "synthesis_context.h"

#include <array>
#include <cstdint>

namespace regenmod {

// One level of clause nesting while the verb groups are worked through:
// level 1 the clause being worked on, level 2 a clause inserted into it or
// following it after a comma. Entries are order-list entries, 0 unset.
struct VerbGroupLevel {
    std::int16_t group = 0; // the index of the verb-group mark
    std::int16_t clauseFirst = 0;
    std::int16_t candidate1 = 0; // subject candidate before the verb
    char mark1 = ' ';            // blank, 'o' a candidate, 0xAF the subject
    std::int16_t candidate1End = 0;
    std::int16_t candidate2 = 0; // subject candidate after the verb
    char mark2 = ' ';
    std::int16_t placeAfter = 0; // last entry of candidate2's group
    std::int16_t lastVerbEntry = 0;
    std::int16_t clauseLast = 0;
    std::int16_t searchFirst = 0;
    std::int16_t searchLast = 0;
    char mode = ' ';
    std::array<char, kOrderCodeSize> groupCode{};      // bytes 1..30 the group's code
    std::array<char, kOrderCodeSize> introducerCode{}; // bytes 1..30 the opening entry's code
};

// The steps the driver hands its clauses to: the verb group's choice, and
// the complement steps of a stretch without a verb group (first..last, the
// skip range, the subject entry, the adverbial mark and the mode).
struct VerbGroupSteps {
    void (*chooseModalAndTense)(SynthesisContext &, ModalTenseCall) = ChooseModalAndTense;
    void (*completeWithoutVerb)(SynthesisContext &, int first, int last, int skipFirst,
                                int skipLast, int subjectEntry, char &passOn, char mode) = nullptr;
};

// The complement steps of a stretch without a verb group.
void CompleteWithoutVerb(SynthesisContext &context, int first, int last, int skipFirst,
                         int skipLast, int subjectEntry, char &passOn, char mode);

// Runs over order entries 1..orderLength, which the end entry (item 0, a
// code of thirty '0') follows. Marks outside 1..orderLength and marks past
// the twelfth are not taken as verb groups.
void SynthesizeVerbGroup(SynthesisContext &context);
void SynthesizeVerbGroup(SynthesisContext &context, const VerbGroupSteps &steps);

} // namespace regenmod
