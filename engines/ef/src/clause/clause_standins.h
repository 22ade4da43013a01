// The clause passes the clause-group building and the sentence walk call whose rules are not
// built yet. The transfer empties the clause state as the real one does at its end; the
// group removal takes a record out of the group table and renumbers the verb-group list; the
// agreement features read the letters the item's own code holds; the others change nothing.
#pragma once

#include "frame/ef_context.h"

#include <cstdint>

namespace efxlat {

// The clause (start, end] goes over into French; at its end the clause's sequence, marks,
// verb candidates, groups and verb item are emptied.
void TransferClause(TranslationContext &context, int end, int start);
void FinishClauseTransfer(TranslationContext &context, int start, int end);

// The number, gender and person letters of item i; the result is 1 when its French text
// begins with a consonant.
int GetAgreementFeatures(TranslationContext &context, int i, char *number, char *gender,
                         char *person, int *consonant, const void *unused, int pronounGender);
// The "d'entre" rules on the group; the group number is advanced past what they agreed.
void ApplyDEntreRules(TranslationContext &context, std::int16_t &group, int value, int end,
                      const char *code);
// An adverb that carries the insertion mark joins the word it marks.
void MergeAdverbAtMark(TranslationContext &context, int i);
// Removes group record g (1..s_IS): the later records move down, verb-group entries of g or
// above go down by one. 0 for g out of range.
int RemoveGroupRecord(TranslationContext &context, int g);
// The verb group whose head is item i is marked as negated.
void MarkNegatedVerb(TranslationContext &context, int i);

} // namespace efxlat
