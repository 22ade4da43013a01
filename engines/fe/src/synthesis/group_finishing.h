// The finishing of a group's renderings: the reflexive or reciprocal pronoun that a verb's code
// asks for ("myself", "each other", "together", with the preposition the same code names), and the
// English preposition, article or quantifier of a noun group that the clause stage recognised as a
// time expression ("at night", "every day", "all day long").
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// Writes the pronoun once: the verb's index 19 becomes '$'.
void RenderReflexive(TranslationContext &context, std::int16_t group);
// Finishes a group's renderings once its role is known: the prepositions of the prepositional
// groups in a verb's phrase from the verb's government marks, the verb's variants by their
// markers, a pronoun's variants by its antecedent, and the markers and government remnants
// left in the texts.
void RenderAttachments(TranslationContext &context, std::int16_t group);
// 0 when the group's start item can be a preposition (nothing done), else 1.
std::int16_t RenderTimeExpressionGroup(TranslationContext &context, std::int16_t group);

} // namespace fexlat
