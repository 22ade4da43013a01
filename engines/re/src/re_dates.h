// Dates, clock times, hour ranges, years and compound numerals: the digit
// tokens and number words that the per-word pass after the sentence walk
// merges into one word with its English wording as fixed text.
#pragma once

#include "re_context.h"

#include <cstdint>

namespace rexlat {

// The code of a time adverbial: class 'd' with position 5 't'.
inline constexpr char kTimeAdverbCode[] = "d0000t00                   d  ";

std::int16_t IsHourNumber(TranslationContext &context, int index);
std::int16_t IsDayNumber(TranslationContext &context, int index);
// 1 when the word at wordIndex is a digit token (handled whether or not
// anything was merged).
std::int16_t RecognizeDigitToken(TranslationContext &context);
// Merges the preposition at start with the words after it up to wordIndex;
// *tillFlag becomes 1 for a "till" preposition.
void MergePrepositionWithTime(TranslationContext &context, int start, std::int16_t *tillFlag);
void MergeHourRange(TranslationContext &context);
void MergeDayAndMonth(TranslationContext &context);
void MergeYearWord(TranslationContext &context);
void AppendYearToDate(TranslationContext &context);
void MergeCompoundNumeral(TranslationContext &context);
void MergeNumberRange(TranslationContext &context);

} // namespace rexlat
