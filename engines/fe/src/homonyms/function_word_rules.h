// The lexical rules of the function words once each has a single reading: determiners (the
// pronoun "one", "one ... several", the split "of" + empty article), prepositions ("between",
// a following "de" folded in), the reply word "yes", the k words, the empty determiner before
// a quantity pronoun, and numerals that stand as nouns. Each rule changes only the chunk's word
// list and does nothing when its context does not hold.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

void ApplyLexicalRuleT(TranslationContext &context, std::int16_t position);
void ApplyLexicalRuleP(TranslationContext &context, std::int16_t position);
void ApplyLexicalRuleJ(TranslationContext &context, std::int16_t position);
void ApplyLexicalRuleK(TranslationContext &context, std::int16_t position);
// Takes the position by reference like the rules that may move it; this one never does.
void ApplyLexicalRuleDFeature(TranslationContext &context, std::int16_t &position);
void ApplyLexicalRuleH(TranslationContext &context, std::int16_t position);

} // namespace fexlat
