// The rules that the homograph walk offers each word, in the walk's order.
// Each acts on the word at itemCount; those with a result answer nonzero
// when they have taken the word (and may have merged, split or deleted
// words, moving itemCount as they say).
#pragma once

#include "translation_context.h"

#include <cstdint>

namespace erxlat {

std::int16_t ApplyCompoundPrepositionRule(TranslationContext &context);
// The first nonzero answer of ApplyVerbWRule, ApplyProperNameRules,
// ApplyLabelNumberRule and ApplyQuotedAfterVerbRule.
std::int16_t ApplyHomographRulesA(TranslationContext &context);
std::int16_t ApplyPersonNameRule(TranslationContext &context);
std::int16_t ApplyYearNumberRule(TranslationContext &context);
std::int16_t ApplyMeasureAdjectiveRule(TranslationContext &context);
std::int16_t ApplyHyphenPairRule(TranslationContext &context);
std::int16_t ApplyDateRule(TranslationContext &context);
std::int16_t ApplyHomographRuleChain(TranslationContext &context);
void ApplyCapitalizedWordRule(TranslationContext &context);
void ApplyZTokenRule(TranslationContext &context);
// "The children read three books yesterday.": a verb whose past is spelt as its present
// ("read", "cut", "put"), after its subject, is the past in a sentence with "yesterday", "ago"
// or "last" before a word.
void UsePastOfSameSpelling(TranslationContext &context);

} // namespace erxlat
