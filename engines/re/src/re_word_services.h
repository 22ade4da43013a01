// The word services behind the Transliteration, GetBases and GetBasesEx
// entries.
#pragma once

#include "re_context.h"

#include <cstdint>

namespace rexlat {

// The word in Latin letters into output; the length written.
std::int32_t TransliterateWord(TranslationContext &context, const char *word, char *output);
// The base readings of the word into buffer (size bytes): the total length,
// 0 when they do not fit.
std::int32_t CollectBaseReadings(TranslationContext &context, std::int32_t dictionaryIndex,
                                 const char *word, char *buffer, std::int32_t size,
                                 std::int32_t mode);

} // namespace rexlat
