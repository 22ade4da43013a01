// Operations of the homograph rules that the hyphenated-compound analysis of
// the lexical stage uses.
#pragma once

#include "translation_context.h"

#include <cstdint>

namespace erxlat {

// Joins firstPartEntry and secondPartEntry into one word at itemCount by
// their codes; 1 when a case applied, 0 with nothing changed.
std::int16_t JoinHyphenPair(TranslationContext &context);

} // namespace erxlat
