// Object role tests: whether an item can be the direct object, the indirect object or the
// object of a preposition of a verb item (a verb of 0 or less: of any verb), by its class, its
// pronoun case (m feature 2), its group's leading preposition or article, its position in the
// verb's phrase and the marks the clause stage has written. They only read; each answers 1 or
// 0, and 0 for an item of 0 or less.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

std::int16_t CanBeDirectObject(TranslationContext &context, std::int16_t item, std::int16_t verb);
// A direct object by its accusative case or its 'D' mark, or by CanBeDirectObject.
std::int16_t IsDirectObjectForm(TranslationContext &context, std::int16_t item, std::int16_t verb);
std::int16_t CanBeIndirectObject(TranslationContext &context, std::int16_t item, std::int16_t verb);
// An indirect object by its 'I' mark (in a group) or its dative case.
std::int16_t IsIndirectObjectForm(TranslationContext &context, std::int16_t item);
std::int16_t CanBePrepositionalObject(TranslationContext &context, std::int16_t item,
                                      std::int16_t verb);
// A pronoun (or a nominal) that a preposition before it governs.
std::int16_t IsPronounAfterPreposition(TranslationContext &context, std::int16_t item);
// The two agree in number and person, the second is of kind f, h, j or e (code[4]) or of
// subclass d or n (code[6]), and each is semantically compatible with the other.
std::int16_t AgreesAndIsKindFH(TranslationContext &context, std::int16_t a, std::int16_t b);
// The item's group is a "de" complement (contracted article or preposition of kind d) that the
// verb governs while a clitic of role 'd' of the verb can be its direct object.
std::int16_t IsDeComplementWithClitic(TranslationContext &context, std::int16_t verb,
                                      std::int16_t item);

} // namespace fexlat
