// The modal and tense choice of one verb group: builds the English verb
// group, its subject, complements and adverbials over the order list.
#pragma once

#include "synthesis_context.h"

#include <cstdint>

namespace regenmod {

struct VerbGroupState;

// The positions the verb-group driver hands over, in the order the choice
// takes them. Entries are order-list entries; the choice works on copies.
struct ModalTenseCall {
    std::int16_t sentenceStart = 0;
    char *outCode = nullptr;         // 31 bytes; receives the subject's code
    const char *groupCode = nullptr; // 31 bytes; bytes 1..30 the group's code
    std::int16_t lastVerbEntry = 0;
    std::int16_t firstVerbEntry = 0;
    std::int16_t clauseFirst = 0;
    std::int16_t candidate1 = 0;
    std::int16_t candidate2 = 0;
    std::int16_t candidate1End = 0;
    std::int16_t clauseLast = 0;
    std::int16_t placeAfter = 0;
    std::int16_t searchLast = 0;
    std::int16_t searchFirst = 0;
    std::int16_t skipFirst = 0; // below 1: no inserted clause to skip
    std::int16_t skipLast = 0;
    char mode = ' ';
    char mark1 = ' ';
    char mark2 = ' ';
    const char *introducerCode = nullptr; // 31 bytes
    char passOn = ' ';
};

void ChooseModalAndTense(SynthesisContext &context, ModalTenseCall call);

// The working positions of one choice: the call's entries as the steps move
// them (v1 the first, v2 the last verb entry).
struct ModalTenseWork {
    int sentenceStart = 1;
    char *outCode = nullptr;
    int v1 = 0;
    int v2 = 0;
    int clauseFirst = 0;
    int clauseLast = 0;
    int candidate1 = 0;
    int candidate2 = 0;
    int candidate1End = 0;
    int placeAfter = 0;
    int searchFirst = 0;
    int searchLast = 0;
    int skipFirst = 0;
    int skipLast = 0;
    char mode = ' ';
    char mark1 = ' ';
    char mark2 = ' ';
    const char *introducerCode = nullptr;
    char passOn = ' ';
    // The subject was turned into "no", "nothing" or "nobody".
    bool negativePronounSubject = false;
};

// "should " in front of the last item of the entry, whose first verb word
// takes its base form; the group's mood becomes 'm' (modal built).
void PrefixShould(SynthesisContext &context, int entry, VerbGroupState &group);
// "any#", "anything#" and "anybody#" on the entry's first item become "no",
// "nothing" and "nobody"; 1 when the text was replaced.
int NegativeForAnyPronoun(SynthesisContext &context, int entry);

} // namespace regenmod
