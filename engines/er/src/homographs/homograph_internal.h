// The rules of the homograph chain below the entry points the walk calls;
// each acts on the word at itemCount unless it names a word.
#pragma once

#include "translation_context.h"

#include <cstdint>

namespace erxlat {

// The chain and phrase splitting.
std::int16_t IsPhraseSplitContext(TranslationContext &context);
std::int16_t ApplyPhraseSplitRuleA(TranslationContext &context);
std::int16_t ApplyPhraseSplitRuleB(TranslationContext &context);
std::int16_t SplitPhraseNode(TranslationContext &context, std::int16_t a, std::int16_t joinFlag);
std::int16_t SplitHyphenatedUnknownWord(TranslationContext &context);

// Word rules of the chain.
std::int16_t SplitContractionA(TranslationContext &context);
std::int16_t SplitContractionB(TranslationContext &context);
std::int16_t ApplyMonthDayRule(TranslationContext &context);
std::int16_t ApplyNumeralRule(TranslationContext &context);
void SetNumeralForms(TranslationContext &context, std::int16_t a, char mode);
std::int16_t ApplySMarkerRule(TranslationContext &context);
std::int16_t ApplyPMarkerRule(TranslationContext &context);
std::int16_t ApplyParticipleRule(TranslationContext &context);
std::int16_t ApplyFinalWordRules(TranslationContext &context);

// Person names, years and ages.
struct NameVariant {
    std::int16_t paradigm = 32000;
    std::int16_t form = 1;
    char text[87] = {};
};
void TransliterateName(TranslationContext &context, char *text, std::int16_t k, NameVariant &name);
void ApplyAgeNumberRule(TranslationContext &context);

// Names, quotes and labels.
std::int16_t ApplyVerbWRule(TranslationContext &context);
std::int16_t ApplyProperNameRules(TranslationContext &context);
std::int16_t ApplyLabelNumberRule(TranslationContext &context);
std::int16_t ApplyQuotedAfterVerbRule(TranslationContext &context);
std::int16_t ApplyNameBeforeNounRule(TranslationContext &context);
std::int16_t ApplyNameAfterNounRule(TranslationContext &context);

// Hyphenated pairs: joins firstPartEntry and secondPartEntry at itemCount.
std::int16_t JoinHyphenPair(TranslationContext &context);

// Dates: the preposition c before the date word b.
void AdjustDatePreposition(TranslationContext &context, std::int16_t c, std::int16_t b);

} // namespace erxlat
