// Predicates that need more than the agreement of their subject: the imperative ("let us",
// "please", "to"), "let", the wish tense, "as it" with a passive verb group, the be auxiliary
// of a passive in every rendering of the verb and its coordinated verbs, and an adverb that
// stands for the clause's verb.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// Always 1.
std::int16_t RenderImperative(TranslationContext &context, std::int16_t verbGroup);
std::int16_t RenderLet(TranslationContext &context, std::int16_t verbGroup);
// The item to replace takes the subject's rendering and "wish" in the subject's agreement.
void RenderWish(TranslationContext &context, std::int16_t verb, std::int16_t replaced);
void RenderAsIt(TranslationContext &context, std::int16_t asGroup, std::int16_t verbGroup);
void InsertBeAuxiliary(TranslationContext &context, std::int16_t verbGroup);
// The adverb of kind v made the clause's predicate, 0 when there is none.
std::int16_t MarkImpersonalHead(TranslationContext &context, std::int16_t item, std::int16_t group);

} // namespace fexlat
