// The plural of a French word found through its stem without a final 's': which readings
// can take the plural, and the plural letters of their gender/number features.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// 1 when the Term at the position has an n, a, s, e or m reading that cannot be plural yet,
// or a v reading of the participle form that takes it; else 0.
std::int16_t CanTakePluralS(TranslationContext &context, std::int16_t position);

// Replaces the feature character at codeIndex (1..29) of the Term at the position by its
// plural for the reading class ('n', 'a', 's', 'e', 'm' or 'v'); a character without a plural,
// another class or an index outside 1..29 leaves the codes as they are.
void SetPluralFeature(TranslationContext &context, std::int16_t position, std::int16_t codeIndex,
                      unsigned char classLetter);

} // namespace fexlat
