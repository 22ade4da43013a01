// The plural of a French word found through its stem without a final 's': the stem (and the
// sentence text behind it, for a phrase) looked up, the Term made, its readings turned into
// plural readings and its English nouns moved to their plural form; which readings can take
// the plural, and the plural letters of their gender/number features.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// 1 when the word (its length is the context's wordLength) is the plural of a stem the
// dictionaries hold: the plural Term then stands at itemCount and is written into the
// extended record (a phrase) or the lookup record. mode 1 asks for a phrase. 0 otherwise; a
// Term made on the way stays at itemCount.
std::int16_t AnalyzePluralS(TranslationContext &context, const char *word, int mode);

// The same in the one dictionary that dictIndex names, for the base-form queries: only while
// cursor is below 1 (then set to 1 on success); a phrase must be longer than minPhraseLength
// when that is not 0; the English form codes are left as they are.
std::int16_t AnalyzePluralSOneDict(TranslationContext &context, const char *word,
                                   std::int16_t &cursor, std::int16_t minPhraseLength);

// The Term at itemCount as a plural: the readings a plural cannot have dropped, the number
// block cleared, the gender/number features made plural, and the codes copied into the
// extended record (phraseLength not 0) or the lookup record.
void MakePluralReadings(TranslationContext &context);

// 1 when the Term at the position has an n, a, s, e or m reading that cannot be plural yet,
// or a v reading of the participle form that takes it; else 0.
std::int16_t CanTakePluralS(TranslationContext &context, std::int16_t position);

// Replaces the feature character at codeIndex (1..29) of the Term at the position by its
// plural for the reading class ('n', 'a', 's', 'e', 'm' or 'v'); a character without a plural,
// another class or an index outside 1..29 leaves the codes as they are.
void SetPluralFeature(TranslationContext &context, std::int16_t position, std::int16_t codeIndex,
                      unsigned char classLetter);

} // namespace fexlat
