// Time expressions, the negation particle of a range of groups and the negation word or
// que-word that bounds it, the reflexive pronoun of a verb, and the three recoders that turn
// an item into a relative pronoun, a preposition or a que-adverb. Items are 1-based positions
// of existing Terms; the searches answer an item, -1 for none.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// 1 when the item heads a time expression (a time noun, an adverb rendered by a noun).
std::int16_t IsTimeExpression(TranslationContext &context, std::int16_t item);
// Over the groups of items a to b: whether (which first) a group ends in the negation
// particle ('-' at code[24] of an adverb of kind a).
std::int16_t HasNegationParticle(TranslationContext &context, std::int16_t a, std::int16_t b);
std::int16_t FindNegationParticle(TranslationContext &context, std::int16_t a, std::int16_t b);
// The negation word or que-word of the groups of items a to b that goes with the reference
// group r.
std::int16_t FindNegationOrQueItem(TranslationContext &context, std::int16_t a, std::int16_t b,
                                   std::int16_t referenceGroup);
std::int16_t IsReflexivePronounForVerb(TranslationContext &context, std::int16_t pronoun,
                                       std::int16_t verb);

// The que item becomes a relative pronoun agreeing with the antecedent (0 or less: none).
void RecodeQueAsSubordinator(TranslationContext &context, std::int16_t antecedent,
                             std::int16_t que);
// The item becomes a preposition of the kind, rendered by the text when one is given.
void RecodeAsPreposition(TranslationContext &context, std::int16_t item, unsigned char kind,
                         const char *text);
void RecodeAsAdverbQ(TranslationContext &context, std::int16_t item);

} // namespace fexlat
