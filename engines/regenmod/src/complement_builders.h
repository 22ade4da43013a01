// The English rules for single entries of a clause: the builders of a verb's
// direct, indirect and second object (preposition, article, reflexive), the
// clause verbs "suit" and "includ" with the passive auxiliary, reflexive
// pronouns, time adverbs, prepositions of place, "one", comparison and the
// article step. Group and subject codes are 31-byte codes (byte n + 1 is
// position n).
#pragma once

#include "synthesis_context.h"
#include "verb_group_state.h"

#include <cstdint>
#include <span>

namespace regenmod {

// Fits a verb's object to the case digit the verb governs ('2' or '4').
void AdjustDirectObject(SynthesisContext &context, int entry, char caseDigit);
// Fits an indirect object or pronoun to a case digit.
void AdjustIndirectObject(SynthesisContext &context, int entry, char caseDigit);

void BuildDirectObject(SynthesisContext &context, const char *groupCode, int entry,
                       char adverbialMark, char gender, char number, int firstVerbEntry,
                       int governingVerbEntry, int passOn, int subjectEntry,
                       const char *subjectCode);
void BuildIndirectObject(SynthesisContext &context, char mode, const char *groupCode, int entry,
                         int directEntry, int firstVerbEntry, int governingVerbEntry, int passOn,
                         int subjectEntry, const char *subjectCode);
void BuildSecondObject(SynthesisContext &context, const char *groupCode, int entry,
                       int firstVerbEntry, int governingVerbEntry, int subjectEntry,
                       const char *subjectCode);
// A prepositional object keeps the preposition it already has.
void BuildPrepositionalObject(SynthesisContext &context, const char *groupCode, int entry,
                              int firstVerbEntry);
// "suit" / "includ" as the clause's verb, with the passive auxiliary.
void BuildClauseVerb(SynthesisContext &context, char mark2, int objectEntry, int prepositionalEntry,
                     int indirectEntry, const char *groupCode, int verbEntry, int subjectEntry,
                     char subjectNumber, std::int32_t noSubjectPromoted);
// The auxiliary "be" of a passive group and the participle forms.
void BuildFuturePassive(SynthesisContext &context, int participleEntry, const char *groupCode,
                        int auxiliaryEntry, int subjectEntry, char subjectNumber);
// The reflexive pronoun for the subject code replaces text.
void ChooseReflexivePronoun(const char *subjectCode, std::span<char> text);
// 1 when it changed the adverb before the entry.
int InsertTimeAdverb(SynthesisContext &context, int entry, char letter);
// 1 when it set the text of the preposition before the noun entry.
int ChooseSpatialPreposition(SynthesisContext &context, int entry);
void InsertOne(SynthesisContext &context, int entry);
void ApplyComparison(SynthesisContext &context, int entry);
void ApplyArticle(SynthesisContext &context, int entry);

// The reflexive rule: a pronoun entry whose position 5 is 's' gets the
// reflexive pronoun of the subject code on its last item.
void ApplyReflexiveRule(SynthesisContext &context, int entry, const char *subjectCode);

} // namespace regenmod
