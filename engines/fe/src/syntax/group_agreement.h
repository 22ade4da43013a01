// Group agreement: the inflection letters of a group's head (its end item) rewritten for the
// number, gender, person, tense class and form kind the clause analysis has decided, and the
// agreement of a subject group with its verb group. Groups are 1-based GroupTable numbers;
// when the group's verb item is another item than its head, it takes the head's index 3 after
// each rewrite.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// Writes the letters of the features into the head (the auxiliary class is not used).
void SetGroupAgreement(TranslationContext &context, std::int16_t group, std::int16_t number,
                       std::int16_t gender, std::int16_t person, std::int16_t tenseClass,
                       std::int16_t formKind, std::int16_t auxiliaryClass);
// The participle agreement letter for the gender and the head's own number: at index 3 of a
// past participle, else at index 4.
void SetGroupParticipleAgreement(TranslationContext &context, std::int16_t group,
                                 std::int16_t gender);
// Writes the head's own features back, a first-or-third singular read as second person and a
// present indicative-or-subjunctive as present.
void RefreshGroupAgreement(TranslationContext &context, std::int16_t group);
// The person of a verb group; the fallback number stands in for a head without one.
void SetGroupPerson(TranslationContext &context, std::int16_t group, std::int16_t person,
                    std::int16_t fallbackNumber);
// The head's verb letter for another tense class.
void RecodeGroupVerbForm(TranslationContext &context, std::int16_t group, std::int16_t tenseClass);
// Makes the subject group and the verb group agree in number, gender and person, and keeps
// the person, thing and number-gender variants of their heads that fit.
void ApplySubjectAgreement(TranslationContext &context, std::int16_t firstGroup,
                           std::int16_t secondGroup);
// The number of a verb group's head.
void SetGroupNumber(TranslationContext &context, std::int16_t group, std::int16_t number);
// Recodes a verb group's head for a form kind.
void SetGroupFormKind(TranslationContext &context, std::int16_t group, std::int16_t formKind);

} // namespace fexlat
