// The French preposition or article that introduces a verb's complement, rendered in English
// ("for", "on", "from", nothing, or the preposition a "$" rendering of the verb carries behind
// 0xA7: "depend" 0xA7 "on"), with the agreement marks between the complement and the
// clause's subject or object.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

void RenderComplementPreposition(TranslationContext &context, std::int16_t verbGroup,
                                 std::int16_t complementGroup);

} // namespace fexlat
