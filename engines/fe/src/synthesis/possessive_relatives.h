// A relative that stands for a complement of a noun phrase: the possessive "whose", "of which"
// and the partitive "among which" and "among who".
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// The relative of group relativeGroup that complements the noun phrase of group phraseGroup:
// "whose" before the phrase, "of which" after it, or the partitive "among". 1 when the
// possessive or the "of which" part was placed, 0 when the construction does not apply or
// nothing could be placed.
std::int16_t RenderWhoseOrOfWhich(TranslationContext &context, std::int16_t relativeGroup,
                                  std::int16_t phraseGroup);

// The relative of group relativeGroup rendered with "among" for the noun phrase of group
// phraseGroup (0: none).
void RenderAmong(TranslationContext &context, std::int16_t relativeGroup, std::int16_t phraseGroup);

} // namespace fexlat
