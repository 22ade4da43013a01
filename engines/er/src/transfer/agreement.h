// The subject and agreement fields the verb-form transfer and the clause
// transfer share: the default subject, the gender and number of a group's
// noun, and the noun a predicative or relative word agrees with.
#pragma once

#include <cstdint>

namespace erxlat {

struct TranslationContext;

void SetDefaultSubjectAgreement(TranslationContext &context);
// Gender digit (position 10), number letter (position 9) and the case-number
// index (7 plural, 1 singular) of the head of group g.
void GetGroupGenderNumber(TranslationContext &context, int group, char &gender, char &numberLetter,
                          std::int16_t &index);
// The agreement data for item (the head of group): its own when its
// position 9 is set, else those of the noun or pronoun group before
// startGroup (past a comma, an adverb and a preposition), which are copied
// into the item; defaults when there is none.
void FindAgreementNoun(TranslationContext &context, int startGroup, int item, int group,
                       std::int16_t &foundGroup, char &gender, std::int16_t &index,
                       char &numberLetter);

} // namespace erxlat
