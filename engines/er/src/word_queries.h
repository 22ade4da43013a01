// Single-word services for hosts: Cyrillic transliteration and base forms,
// and the steps of the base-form search.
#pragma once

#include "translation_context.h"

#include <cstdint>

namespace erxlat {

// Writes the length-prefixed word in Russian letters into output (a length
// byte and at most 255 characters); the length of the output. The input is
// read, never changed.
std::int32_t TransliterateWord(TranslationContext *context, const char *input, char *output);

// Writes the word's base forms into buffer; the total length of the entries.
std::int32_t GetBasesWorker(TranslationContext &context, std::int32_t dictionaryIndex,
                            const char *word, char *buffer, std::int32_t size);

// The next base form of word into base (256 bytes) with its number; state
// starts at -1. 1 when there was one.
std::int16_t NextBaseForm(TranslationContext &context, const char *word, std::int16_t &state,
                          char *base, int window, std::int16_t &number);
// Strips an ending longer than minimum from word (kTokenTextSize bytes) and
// finds the stem; then word holds the stem and minimum the ending's length.
std::int16_t FindBaseForms(TranslationContext &context, char *word, std::int16_t &minimum,
                           int window);
void TruncateWordList(TranslationContext &context, std::int16_t n);
void PrepareBaseFormQuery(TranslationContext &context, const char *word);
void EndBaseFormQuery(TranslationContext &context);
// Writes number as GetBases shows it (text holds 8 bytes); the number of digits.
std::int16_t FormatParadigmNumber(TranslationContext &context, std::int16_t number, char *text);

} // namespace erxlat
