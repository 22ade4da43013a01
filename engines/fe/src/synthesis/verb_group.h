// The English verb group: the English forms of a French verb group's auxiliary and verb parts
// for the clause's number, person, tense class, form kind and auxiliary class ("will go",
// "am", "has been", "should"), the have-to and must constructions, the form code of an
// item's English word outside a verb group build, and the tense shifts of a group.
#pragma once

#include "feframework/word_items.h"

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// The verb features that travel together; a callee may change its own copy.
struct VerbFeatures {
    std::int32_t person = 0;
    std::int32_t tenseClass = 0;
    std::int32_t formKind = 0;
    std::int32_t auxiliaryClass = 0;
};

// Rewrites the variants of the group's verb item and end item into the English verb group.
void BuildEnglishVerbGroup(TranslationContext &context, std::int16_t group, std::int16_t number,
                           std::int16_t gender, VerbFeatures features);
// The form of the auxiliary (or lone verb) part: its form code, or a literal word in front of
// or in place of its text ("will go", "am", "were going").
void ChooseAuxiliaryForm(TranslationContext &context, feframework::VariantPart *part,
                         std::int16_t number, std::int16_t gender, VerbFeatures features);
// The form of a part after the auxiliary: participle, base form, "been" or "being".
void ChooseBeenBeing(TranslationContext &context, feframework::VariantPart *part,
                     std::int16_t number, std::int16_t gender, VerbFeatures features);
// The base form of a part after a modal or do: form code 1, or the literal "be" or "have".
void ReduceAuxiliaryToBase(TranslationContext &context, feframework::VariantPart *part);
// The form code of the item's English word; 0 when none applies.
std::int16_t ChooseFormCode(TranslationContext &context, std::int16_t item, std::int16_t number,
                            std::int16_t gender, VerbFeatures features);
// A group of a subjunctive-like tense class rebuilt for the present subjunctive; 1 when it was.
std::int16_t ShiftTenseForGroup(TranslationContext &context, std::int16_t group);
// An item of tense class 7 to 9 recoded 6 lower, with a be part in front for the imperfect.
// Always 0.
std::int16_t ShiftTenseWithBe(TranslationContext &context, std::int16_t item);
// "I'm", "it's", "that's" and "what's" from a one-word subject and the be form after it.
void ContractSubjectAndBe(TranslationContext &context, std::int16_t subjectGroup,
                          std::int16_t verbGroup);

} // namespace fexlat
