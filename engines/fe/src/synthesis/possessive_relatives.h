// A relative that stands for a complement of a noun phrase: the partitive "among which" and
// "among who".
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// The relative of group relativeGroup rendered with "among" for the noun phrase of group
// phraseGroup (0: none).
void RenderAmong(TranslationContext &context, std::int16_t relativeGroup, std::int16_t phraseGroup);

} // namespace fexlat
