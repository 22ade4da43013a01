// The English of «dont» before the group it relates to: "whose" before a group of the definite
// article («le garçon dont le père travaille» "the boy whose father works"), "one of whose"
// before one of the indefinite article.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

namespace clauses {

// The relative pronoun heading group renders its relation to referent, the group that follows
// it in the relative clause: when referent opens with a definite article, the pronoun becomes
// "whose" (the possessor is the antecedent: "who" in its possessive form) and the article is
// rendered as nothing; when it opens with the singular indefinite article before a noun, the
// article becomes "one of whose", the pronoun nothing and the noun its English plural («le
// garçon dont un ami travaille» "the boy one of whose friends works"). 1 when it rendered, else
// 0 (an article of another kind, a plural one, no article, a noun without an English plural, a
// referent before the pronoun).
std::int16_t RenderRelativeOne(TranslationContext &context, std::int16_t group,
                               std::int16_t referent);

} // namespace clauses
} // namespace fexlat
