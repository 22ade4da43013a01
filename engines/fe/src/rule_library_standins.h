// Stand-ins for the renderings of the syntax rule library that the lexical stage calls before
// they are built. Each answers "no" (0) and changes nothing, and each is deleted when its real
// function lands.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// Non-zero when the English link of the complement group was set: 0, nothing changed.
int RenderVerbObjectLink(TranslationContext &context, std::int16_t verbGroup,
                         std::int16_t complementGroup);

} // namespace fexlat
