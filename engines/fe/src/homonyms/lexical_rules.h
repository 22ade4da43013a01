// The lexical rule dispatcher: once a word has a single reading, the lexical rule of its class
// adjusts its codes and English variants. Item mode (a position of an unambiguous word)
// applies that word's rule once; whole-list mode (position 0 or less, or a word that is not
// unambiguous) visits positions 1 to count - 1 with the list-wide steps and the rule of each
// unambiguous word.
#pragma once

#include <cstdint>
#include <functional>

namespace fexlat {

struct TranslationContext;

struct LexicalRuleHooks {
    using ByValue = std::function<void(TranslationContext &, std::int16_t)>;
    using ByReference = std::function<void(TranslationContext &, std::int16_t &)>;
    ByReference ruleN, ruleA;
    ByValue ruleS, ruleM, ruleT;
    ByReference ruleD, ruleDFeature;
    ByValue ruleJ, ruleV;
    ByReference ruleUnknown;
    ByValue ruleK, ruleH, ruleP;
    ByValue renderToTheFull;
};

const LexicalRuleHooks &DefaultLexicalRuleHooks();

void ApplyLexicalRules(TranslationContext &context, std::int16_t position);
void ApplyLexicalRules(TranslationContext &context, std::int16_t position,
                       const LexicalRuleHooks &hooks);

} // namespace fexlat
