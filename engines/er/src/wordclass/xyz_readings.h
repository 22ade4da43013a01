// The readings that settle a word of class 'x', 'y' or 'z': as the finite
// verb of its clause, as a noun-like or adverb-like non-verb, as an
// attribute, or as a member of the last verb's group. Each reading rewrites
// the item's code, narrows its alternatives and commits it, unless stated.
#pragma once

#include <cstdint>

namespace erxlat {

struct TranslationContext;

void TakeFiniteReading(TranslationContext &context, std::int16_t &lastVerbItem, int item);
// leftCode: the thirty characters of the word's left context item.
void TakeZFiniteReading(TranslationContext &context, std::int16_t &lastVerbItem, int item,
                        const char *leftCode);
void TakeCoordinatedVerbReading(TranslationContext &context, std::int16_t &lastVerbItem, int item);
// Leaves a word that becomes a function word ('0' of kind '8') uncommitted,
// for the walk to hand it on.
void TakeNonVerbReading(TranslationContext &context, int item);
void TakeAttributeReading(TranslationContext &context, int item, char classLetter);
void JoinAsParticiple(TranslationContext &context, std::int16_t &lastVerbItem, int item);
void JoinAsMainVerb(TranslationContext &context, std::int16_t &lastVerbItem, int item);
// Commits the word unchanged and lists it among the words the clause end
// settles; a word marked 'f' at position 12 takes the non-verb reading.
void DeferReading(TranslationContext &context, int item);
void CopyCodeBytes(const char *source, char *destination, int count);

} // namespace erxlat
