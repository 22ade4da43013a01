// The English preposition of a prepositional group that no role has claimed, chosen by the
// semantic class of the noun or pronoun it governs.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

namespace clauses {

// Group g runs from the preposition to the governed noun; kind is the preposition's code[4]
// ('d' for a contracted article). Either the preposition's literal part gets a fixed English
// preposition, or the variants marked '^' as not fitting are dropped (or both, or neither).
void ChooseEnglishPreposition(TranslationContext &context, std::int16_t group, unsigned char kind);

} // namespace clauses
} // namespace fexlat
