// The English of «dont» before the group it relates to: "whose" before a group of the definite
// article («le garçon dont le père travaille» "the boy whose father works").
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

namespace clauses {

// The relative pronoun heading group renders its relation to referent, the group that follows
// it in the relative clause: when referent opens with a definite article, the pronoun becomes
// "whose" (the possessor is the antecedent: "who" in its possessive form) and the article is
// rendered as nothing. 1 when it rendered, else 0 (an article of another kind, no article, a
// referent before the pronoun).
std::int16_t RenderRelativeOne(TranslationContext &context, std::int16_t group,
                               std::int16_t referent);

} // namespace clauses
} // namespace fexlat
