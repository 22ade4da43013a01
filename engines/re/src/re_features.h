// The words of a chunk as the syntax rules see them: which readings a word's
// class character allows, where the features of one reading lie in its code,
// turning an ambiguous word into one reading, and the English degrees of
// comparison. Every operation takes a 1-based word number; a number outside
// the chunk's word list is no word (tests answer 0, conversions do nothing).
#pragma once

#include "re_context.h"

#include <cstdint>

namespace rexlat {

char GetNounFeature(TranslationContext &context, std::int16_t word, std::int16_t k);
std::int16_t HasNounReading(TranslationContext &context, std::int16_t word);
char GetNounFeature5(TranslationContext &context, std::int16_t word);
char GetNounFeature7(TranslationContext &context, std::int16_t word);
char GetAdjectiveFeature(TranslationContext &context, std::int16_t word, std::int16_t k);
char GetAdverbFeature(TranslationContext &context, std::int16_t word, std::int16_t k);
// Byte k of the verb block; the capital mark for a class without one. For
// no word, a scratch byte that is zero at every call.
char &GetVerbFeaturePtr(TranslationContext &context, std::int16_t word, std::int16_t k);
std::int16_t CanBeVerb(TranslationContext &context, std::int16_t word);
std::int16_t CanBeAdjective(TranslationContext &context, std::int16_t word);
std::int16_t CanBeAdverb(TranslationContext &context, std::int16_t word);
std::int16_t HasClassA3Reading(TranslationContext &context, std::int16_t word);
std::int16_t TestPosition10Ilwx(TranslationContext &context, std::int16_t word);

void ConvertToNoun(TranslationContext &context, std::int16_t word);
void ConvertToAdjective(TranslationContext &context, std::int16_t word);
void ConvertToVerb(TranslationContext &context, std::int16_t word);
void ConvertToAdverb(TranslationContext &context, std::int16_t *word);
void ConvertToPreposition(TranslationContext &context, std::int16_t word);
void ConvertToPredicateReading(TranslationContext &context, std::int16_t word);
std::int16_t FormAdverbTexts(TranslationContext &context, std::int16_t *word);
void SetOrdinalSuffix(TranslationContext &context, std::int16_t word);
std::int16_t StripDegreeReadings(TranslationContext &context, std::int16_t *word);

// kind 1 comparative, 2 superlative (3 and 4 for ApplyDegree only): 1 when
// the preceding word was joined into this one (*word is then one less).
std::int16_t ApplyDegree(TranslationContext &context, std::int16_t *word, std::int16_t count,
                         std::int16_t kind);
std::int16_t MergeDegreeWord(TranslationContext &context, std::int16_t *word, std::int16_t kind);
void StripMoreOrMuch(TranslationContext &context, std::int16_t word, std::int16_t kind);

} // namespace rexlat
