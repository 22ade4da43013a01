// The predicates over neighbouring words that the reading tests of the homonym passes share:
// the one-reading test, and the small context questions (a function word, a premodifier run
// that agrees with its noun, the noun an adjective or participle can qualify, a complement
// class a verb takes, a participle frame at the sentence start). Each reads the word list
// and changes nothing; a position outside the list reads as a word without readings.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// 1 when the Term holds a single reading: position 2 '0', '*' or '-', or 'g' or 'y' after a
// first class byte 0xEF or 0xEE. Not the complement of IsAmbiguous.
int IsUnambiguous(TranslationContext &context, std::int16_t position);

int HasFunctionReading(TranslationContext &context, std::int16_t position);
int HasKJOrPReading(TranslationContext &context, std::int16_t position);
int IsAgreeingPremodifierRun(TranslationContext &context, std::int16_t start, std::int16_t noun);
std::int16_t LinkedRunStart(TranslationContext &context, std::int16_t position);
int MarkedWordBeforeJVerbFrame(TranslationContext &context, std::int16_t position);
std::int16_t FindNounForAdjectiveBefore(TranslationContext &context, std::int16_t position);
std::int16_t FindPrecedingNoun(TranslationContext &context, std::int16_t position);
int HasAgreeingNounToLeft(TranslationContext &context, std::int16_t position, unsigned char letter);
int QualifiedGroupFollows(TranslationContext &context, std::int16_t position);
int SentenceInitialParticipleFrame(TranslationContext &context, std::int16_t position);
int TakesComplementOfClass(TranslationContext &context, std::int16_t position, unsigned char letter,
                           unsigned char wordClass);

} // namespace fexlat
