// The time groups of a clause: a noun group that says when ("la nuit", "le lundi", "toute la
// nuit") gets the English preposition, article or quantifier of a time adverbial.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

namespace clauses {

// Renders a time group from its first item of class s, a, h, e or d: the preposition or
// quantifier ("at night", "on Monday", "every day", "all night long") as texts and form codes.
// 1 when the group was taken as a time group, 0 when it opens with a preposition (nothing
// done) or does not exist.
std::int16_t RenderSahedGroup(TranslationContext &context, std::int16_t group);

} // namespace clauses
} // namespace fexlat
