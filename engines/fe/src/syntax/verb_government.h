// Verb government: the government and English preposition codes of a word, its open valency,
// the French preposition code of a complement group, the government marks (0xA7, a digit and
// an English preposition) of the variants marked for a preposition, and the searches for the
// governor of a complement and for the prepositional object of a verb. Items are 1-based
// positions, groups 1-based GroupTable numbers.
#pragma once

#include "vocab32/wide_string.h"

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// 1 unless every complement code the item's readings have is closed.
std::int16_t HasOpenValencyCode(TranslationContext &context, std::int16_t item);
// The CodeString index of the government code (12, 8 or 7), and of the English preposition
// code (11, 9, 4 or 25), of the last item of the item's group; 0 when it has none.
std::int16_t GetGovernmentCodeIndex(TranslationContext &context, std::int16_t item);
std::int16_t GetGovernmentPrepositionIndex(TranslationContext &context, std::int16_t item);
// The French preposition code a complement group carries; '0' for none.
unsigned char GetComplementPrepositionCode(TranslationContext &context, std::int16_t group);
// 1 when the government code accepts a complement of the preposition code.
bool GovernmentAccepts(unsigned char preposition, unsigned char code);

// The digit ('1' to '6') of the first government mark of the item's first variant marked
// with the marker; '0' when there is none.
unsigned char GetVariantGovernmentDigit(TranslationContext &context, std::int16_t item,
                                        unsigned char marker);
// The English preposition of that variant's government mark ("@" for a mark without one,
// empty without a mark); the mark leaves the variant.
vocab32::CWideString TakeVariantPrepositionText(TranslationContext &context, std::int16_t item,
                                                unsigned char marker);
// Keeps the item's variants marked with the marker, dropping a marked variant of another
// English word class; a marker followed by a government mark drops the marked variants.
void ChooseMarkedVariant(TranslationContext &context, std::int16_t item, unsigned char marker);

// The verb, or the last item of its infinitive complement, that governs the complement item;
// 0 when none.
std::int16_t FindVerbGoverningComplement(TranslationContext &context, std::int16_t verb,
                                         std::int16_t complement);
// The group of the range from first to last that the verb governs as a prepositional object;
// 0 when none.
std::int16_t FindObjectGroupAfterVerb(TranslationContext &context, std::int16_t verb,
                                      std::int16_t first, std::int16_t last);

} // namespace fexlat
