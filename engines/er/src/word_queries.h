// Single-word services for hosts: Cyrillic transliteration and base forms.
#pragma once

#include "translation_context.h"

#include <cstdint>

namespace erxlat {

// Writes the word in Russian letters; the length of the output.
std::int32_t TransliterateWord(TranslationContext *context, const char *input, char *output);

// Writes the word's base forms into buffer; the total length of the entries.
std::int32_t GetBasesWorker(TranslationContext &context, std::int32_t dictionaryIndex,
                            const char *word, char *buffer, std::int32_t size);

} // namespace erxlat
