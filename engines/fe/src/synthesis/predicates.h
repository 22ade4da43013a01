// The predicate of a clause rendered with its subject: the number, gender and person the
// English verb shows (an "it" subject, quantity nouns, coordinated subjects), the English verb
// group, the question forms, the agreement written back, the number-marked variants of the
// subject and its predicate; the subjects that stay after their verb; the variants of two
// agreeing heads that denote things.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

void RenderPredicate(TranslationContext &context, std::int16_t verbGroup,
                     std::int16_t subjectGroup);
// Flag 1: the caller renders the predicate of a pronoun clause.
void ChooseQuantifierNumber(TranslationContext &context, std::int16_t verbGroup,
                            std::int16_t subjectGroup, int flag);
// 1 when the item's head part is a quantity noun ("a lot of", "most", "the majorit"), else 0.
std::int16_t IsQuantityNoun(TranslationContext &context, std::int16_t item);
void CheckInversionOrder(TranslationContext &context, std::int16_t firstGroup,
                         std::int16_t lastGroup, std::int16_t subjectGroup, std::int16_t verbGroup);
void MarkGroupPairHeads(TranslationContext &context, std::int16_t firstGroup,
                        std::int16_t secondGroup);

} // namespace fexlat
