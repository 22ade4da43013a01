// Reading selection on word i of the chunk: a rule that settles which reading of a homonymous
// word is meant changes the word's CodeString and its French renderings together. While the
// chunk's word list exists the renderings are those of Term i; afterwards they are the
// translation groups of sentence item i, for the paradigm-range filters (the literal and
// marker filters work on the word list only). The code part always goes through
// CodeStringAt(i). Word indexes are 1-based; results are 0 or 1.
#pragma once

#include "ef_context.h"

#include "feframework/lookup_records.h"

#include <cstdint>

namespace efxlat {

// Variant filters by paradigm range: keep the renderings with a part of the range (unchanged
// and 0 when none has one), or drop them (never all).
int KeepNounVariants(TranslationContext &context, std::int16_t i);
int KeepVerbVariants(TranslationContext &context, std::int16_t i);
int KeepAdjectiveVariants(TranslationContext &context, std::int16_t i);
int DropNounVariants(TranslationContext &context, std::int16_t i);
int DropVerbVariants(TranslationContext &context, std::int16_t i);
int DropAdjectiveVariants(TranslationContext &context, std::int16_t i);

// Literal and marker filters. KeepLiteralVariants keeps the renderings with a literal part
// (paradigm 32000), drops those with a dictionary part and keeps those marked 0xB0; its
// answer is that of the first step (0: no literal rendering, nothing changed). The FE form
// uses the preposition marker 0xFE. DropGroupsMarked* drop the marked renderings, or keep
// the dictionary ones when none was marked.
int KeepLiteralVariants(TranslationContext &context, std::int16_t i);
int KeepLiteralVariantsFE(TranslationContext &context, std::int16_t i);
int DropGroupsMarkedB0(TranslationContext &context, std::int16_t i);
int DropGroupsMarkedFE(TranslationContext &context, std::int16_t i);

// A variant filter, then the code operation on the word's code; KeepReadingN makes the class
// pair "n0" when the code has no noun reading.
int KeepReadingN(TranslationContext &context, std::int16_t i);
int DropReadingN(TranslationContext &context, std::int16_t i);
int KeepReadingV(TranslationContext &context, std::int16_t i);
int DropReadingV(TranslationContext &context, std::int16_t i);
int KeepReadingA(TranslationContext &context, std::int16_t i);
int DropReadingA(TranslationContext &context, std::int16_t i);
int KeepReadingD(TranslationContext &context, std::int16_t i);
int DropReadingD(TranslationContext &context, std::int16_t i);
int KeepReadingX(TranslationContext &context, std::int16_t i);
int DropReadingX(TranslationContext &context, std::int16_t i);
int KeepReadingP(TranslationContext &context, std::int16_t i);

int HasReadingN(TranslationContext &context, std::int16_t i);
int HasReadingA(TranslationContext &context, std::int16_t i);
// The character at a position of a pure noun (adjective) code, read from the word's noun
// (adjective) block; 0 without such a reading. Position 3 is the first feature.
char ReadingFeatureN(TranslationContext &context, std::int16_t i, int position);
char ReadingFeatureA(TranslationContext &context, std::int16_t i, int position);
inline char ReadingFeatureN2(TranslationContext &context, std::int16_t i) {
    return ReadingFeatureN(context, i, 5);
}
inline char ReadingFeatureN3(TranslationContext &context, std::int16_t i) {
    return ReadingFeatureN(context, i, 6);
}
inline char ReadingFeatureN5(TranslationContext &context, std::int16_t i) {
    return ReadingFeatureN(context, i, 8);
}
inline char ReadingFeatureA1(TranslationContext &context, std::int16_t i) {
    return ReadingFeatureA(context, i, 4);
}
inline char ReadingFeatureA3(TranslationContext &context, std::int16_t i) {
    return ReadingFeatureA(context, i, 6);
}
// Word i is a function word by its class pair.
int IsFunctionWordItem(TranslationContext &context, std::int16_t i);
// Positions 30-255 of the word's code become '0'.
void ClearCodeTail(TranslationContext &context, std::int16_t i);

// For a verb homonym's class pair (the pair of the word being looked up, two characters),
// the record becomes a Term at the current word, loses its verb renderings, takes the
// non-verb reading's code and is written back into the record; the pair takes the new pair.
// Other pairs leave everything unchanged.
void SplitVerbHomonym(TranslationContext &context, char *pair, feframework::LookupRecord &record);

} // namespace efxlat
