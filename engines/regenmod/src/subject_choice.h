// Who is the English subject of a verb group and which nouns of its clause
// are its objects: the choice between two subject candidates, the promotion
// of any noun to subject, the noun searches, and the complement builders
// before and after the verb. The complement slots and the subject live in
// the group's VerbGroupState; a slot is only filled while it is 0.
#pragma once

#include "synthesis_context.h"
#include "verb_group_state.h"

#include <cstdint>

namespace regenmod {

// Marks given as references are 'o' (a candidate), 0xAF (chosen) or blank.
void ChooseSubject(SynthesisContext &context, VerbGroupState &group, char &mark1, char &mark2,
                   int candidate1, int candidate2, int candidate1End, int clauseLast,
                   int searchFirst, int searchLast, int clauseFirst, int lastVerbEntry,
                   int firstVerbEntry);
void MarkSubject(SynthesisContext &context, char &chosen, char &other, int entry);
void MarkSingularSubject(SynthesisContext &context, char &chosen, char &other, int entry);
// Promotes entry to the group's subject (subjectEntry, noSubjectPromoted,
// subjectNumber and subjectGender of the group).
void MakeSubject(SynthesisContext &context, int entry, char caseLetter, char &mark1, char &mark2,
                 int &candidate1, int &candidate1End, int searchLast, VerbGroupState &group);
void SetSubjectNumberFromCode(SynthesisContext &context, int entry);
void SetPronounSubjectNumber(SynthesisContext &context, int entry, char caseLetter,
                             char &personLetter);

// The searches write the entry found (0 none) to found.
int FindNounInCase(const SynthesisContext &context, char caseLetter, int &found, int first,
                   int last, int clauseFirst);
int FindNounAfterPreposition(const SynthesisContext &context, char letter, int &found, int first,
                             int last);
int FindNounNear(const SynthesisContext &context, char caseLetter, int &found, int last, int first);
int FindNounAfterPrepositionEither(const SynthesisContext &context, char letter, int first,
                                   int last);
// 1 when no entry from lower to upper is a comma.
int NoCommaBetween(const SynthesisContext &context, int lower, int upper);

void AssignObjectByCase(SynthesisContext &context, char government, ComplementSlots &slots,
                        int noun, int rangeFirst, char verbClass, char negationMark);
void AssignAdjectivalObject(SynthesisContext &context, char government, ComplementSlots &slots,
                            int rangeFirst, int noun);
int TakeVerbPreposition(SynthesisContext &context, int &prepositionalEntry, const char *verbCode,
                        int noun);
void AssignPrepositionalObject(SynthesisContext &context, bool afterVerb, int rangeFirst,
                               const char *verbCode, int noun, ComplementSlots &slots,
                               int verbEntry);

// Walks first..last before the verb; the slots are cleared first. The
// result is the last entry walked; place receives the entry after which the
// verb may go (0 none).
int AssignComplementsBefore(SynthesisContext &context, int sentenceStart, int first, int last,
                            int skipFirst, int skipLast, const char *verbCode, char mark1,
                            int subjectEntry, ComplementSlots &slots, char &adverbialMark,
                            int verbEntry, int &place);

struct ComplementsAfter {
    int sentenceStart = 0;
    int first = 0;
    int last = 0;
    int skipFirst = 0;
    int skipLast = 0;
    int firstVerbEntry = 0;
    int governingVerbEntry = 0; // moves on at each chained infinitive
    char mark2 = ' ';
    int subjectEntry = 0;
    char *subjectCode = nullptr; // 31 bytes, may be null
    std::int32_t noSubjectPromoted = 1;
    char mode = ' ';
    char adverbialMark = ' ';
    int passOn = 0;
};

// Walks first..last after the verb and builds the collected objects at each
// chained infinitive, ending with the clause verb.
void AssignComplementsAfter(SynthesisContext &context, VerbGroupState &group,
                            ComplementsAfter &walk);

} // namespace regenmod
