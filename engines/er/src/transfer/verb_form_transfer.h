// The verb form of a clause span: the clause kind of conditional and purpose
// clauses, the subject and its agreement, the copula and modal rewrites, the
// oblique subjects, the walk over the span's groups that gives each noun and
// pronoun group its case, and the comma before the clause.
#pragma once

#include <cstdint>

namespace erxlat {

struct TranslationContext;

// Finishes the transfer of groups startGroup..endGroup of the current clause
// level; clauseEndItem is handed on to the group transfers. Answers 0.
int TransferVerbForm(TranslationContext &context, int startGroup, int endGroup, int clauseEndItem);

// Makes the items of verb group g agree with a subject of the given kind
// ('n', 'm'), person ('1'-'3'), number ('e', 'm') and gender ('m', 'g', 's',
// '0').
void AgreeVerbGroup(TranslationContext &context, int group, char kind, char person, char number,
                    char gender);
// Adds the person offset a (lowered for a plural first or second person) to
// the first verb part of each alternative of item; past and participle forms
// take their own offsets.
void AddPersonOffset(TranslationContext &context, int item, int offset, char kind, char gender,
                     char person, char number);
// Adds the gender offset to the parts of item that are no placeholders.
void AddGenderOffset(TranslationContext &context, int item, char kind, char gender, char person,
                     char number, int headItem);
// Records the level's subject group in the case roleValue with the
// preposition text.
void RecordSubjectGroup(TranslationContext &context, char *prepositionText, int roleValue,
                        int clauseEndItem, int flag);
// "б" in front of a short form (28-31, 111-114).
void PrependBeToShortForm(TranslationContext &context, int form, int item);

// The copula before an infinitive ("be to"): "долж" or "состо&в том, чтобы".
// verbCode is the verb item's own CodeString.
void TransferModalBe(TranslationContext &context, char *verbCode, int verbGroup, int nextGroup);
// Drops the copula of verb group verbGroup and makes the infinitive of group
// infinitiveGroup the clause's verb; verbGroup then names that group.
void PromoteInfinitiveToVerb(TranslationContext &context, int infinitiveGroup,
                             std::int16_t &verbGroup);
// A modal with the impersonal subject "one": "можно", "нужно", "нельзя".
void ApplyImpersonalModal(TranslationContext &context, int verbGroup, const char *verbCode);

// 1 when text occurs in the translation of an item of group g.
int GroupTextContains(TranslationContext &context, const char *text, int group);
// Keeps the 'w'-marked alternatives of the head of group g and adds the
// case of roleValue to its form codes.
void ShiftGroupFormCodes(TranslationContext &context, int group, int roleValue);

} // namespace erxlat
