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
// A decade written with digits and s (1990s, 1990's, '90s) or a year span
// (1990/91); the entry is made in currentEntry.
std::int16_t DecadeToken(TranslationContext &context, const char *text);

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
// Re-analyses the node of a token whose class letter is P, R or S for the
// ending of the mark (text: the token as written); 1 for other classes, 0
// when the node cannot carry the ending.
std::int16_t AnalyzeSuffixedWord(TranslationContext &context, char mark, const char *text);
std::int16_t AnalyzePrefixedWord(TranslationContext &context, char *word, UnpackedEntry &entry);
void MakeUnknownWordNode(TranslationContext &context);
// The period rule of a word that may be an abbreviation (a noun of the
// class 'n' with 'm' at position 5, or '*' at position 2).
void ApplyAbbreviationDotRule(TranslationContext &context, UnpackedEntry &entry);

// Compounds.
std::int16_t AnalyzeHyphenCompound(TranslationContext &context);
std::int16_t AnalyzeSlashCompound(TranslationContext &context);

} // namespace erxlat
