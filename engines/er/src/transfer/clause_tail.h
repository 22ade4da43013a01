// The transfer of the groups that follow an infinitive or the verb of a
// subordinate clause: their cases and prepositions, dependent infinitives,
// adjectives and participles, the negation and first-person forms of each
// governing verb, and the "ли" inversion of an embedded yes/no question.
#pragma once

#include <cstdint>

namespace erxlat {

struct TranslationContext;

// Walks groups verbGroup + 1 .. lastGroup. verbCode (30 characters) is the
// governing verb's code, rewritten in place and replaced when a later verb
// takes over; verbGroup receives the group of the last governing verb.
void TransferClauseTail(TranslationContext &context, char *verbCode, std::int16_t &verbGroup,
                        int lastGroup, int clauseEndItem);

// Closes the governing verb's span: chooses its translation group, completes
// it and, for mode 'i' (an infinitive) or 'v' (a finite verb), makes the
// group newGroup the governing verb. Mode 'a' ends the clause.
void EndVerbSpan(TranslationContext &context, char mode, std::int16_t &verbGroup, char *verbCode,
                 int newGroup);
// "не" before the verb of group g, "люб" under negation, the object case
// letter of the verb code, and first-person singular forms.
void CompleteVerbGroup(TranslationContext &context, int verbGroup, char *verbCode);

// Rewrites each translation part of item into the first person singular.
void RewriteFirstPersonForms(TranslationContext &context, int subjectItem, int item,
                             char verbPosition3);
// Ends the word in the first-person buffer back characters before the
// cursor, with "сь" for a reflexive part and the part's separator.
void CutFirstPersonStem(TranslationContext &context, int back, int item);

// Form codes of an adjective, participle or verb item for a case (0-5) or a
// short form (28-31), agreeing with the class digit, gender letter and
// case-number column given.
void SetTailFormCodes(TranslationContext &context, int item, int roleValue, char agreementClass,
                      char gender, int formColumn, int verbGroup, const char *verbCode);
// Puts conjunction before objectGroup, gives the infinitive group finite
// forms agreeing with it and makes it the clause's subject; the form base.
std::int16_t OpenSubordinateClause(TranslationContext &context, const char *conjunction,
                                   int objectGroup, int infinitiveGroup, std::int16_t negation,
                                   const char *verbCode);
// value := 0..9 for a decimal digit (notDigit 0); notDigit 1 otherwise.
void DigitValue(TranslationContext &context, unsigned char c, std::int16_t &value,
                std::int16_t &notDigit);

} // namespace erxlat
