// The recognisers the lexical loop hands a token to, in the loop's order of
// trial. Each acts on the node at itemCount and answers nonzero when it took
// the token, 0 with nothing changed.
#pragma once

#include "translation_context.h"

#include <cstdint>

namespace erxlat {

// Special tokens: list markers, Roman numerals, bracketed plurals, ordinals,
// dotted words, numbers with a possessive.
std::int16_t RecognizeListMarker(TranslationContext &context);
std::int16_t RomanNumeralToken(TranslationContext &context);
std::int16_t BracketedPluralToken(TranslationContext &context);
std::int16_t OrdinalNumberToken(TranslationContext &context);
std::int16_t DottedWordToken(TranslationContext &context);
void NumberPossessiveToken(TranslationContext &context);

// Number tokens and short words.
void PrepareNumberEntry(TranslationContext &context);
std::int16_t DollarAmountToken(TranslationContext &context);
void MarkNumberSeparators(TranslationContext &context);
void SetNumberAgreementDigit(TranslationContext &context);
void ReplaceVariantSeparators(TranslationContext &context);
std::int16_t AnalyzeUnitSuffixToken(TranslationContext &context);
std::int16_t AnalyzeSingleLetterWord(TranslationContext &context);
std::int16_t AnalyzeNumberSignNo(TranslationContext &context);
std::int16_t ApplyMeasurePhraseRule(TranslationContext &context);

// Morphology and word queries.
std::int16_t AbbreviationLookup(TranslationContext &context, char *word, UnpackedEntry &entry);
std::int16_t AnalyzeEnglishSuffix(TranslationContext &context, char *word);
// Re-analyses a token whose class letter is P, R or S; 1 for other classes.
std::int16_t AnalyzeSuffixedWord(TranslationContext &context);
std::int16_t AnalyzePrefixedWord(TranslationContext &context, char *word, UnpackedEntry &entry);
void MakeUnknownWordNode(TranslationContext &context);

// Compounds.
std::int16_t AnalyzeHyphenCompound(TranslationContext &context);
std::int16_t AnalyzeSlashCompound(TranslationContext &context);

} // namespace erxlat
