// Russian word forms: a stem, a paradigm number and a form code become the
// written word, every ending asked of the dictionary library. Missing forms
// fall back to related codes; compound verb forms (future with an auxiliary,
// participles declined like adjectives, reflexive suffixes) are built here.
#pragma once

#include "translation_context.h"

#include <cstdint>

namespace erxlat {

inline constexpr int kWordFormLength = 86;

void InflectWord(TranslationContext &context, char *out, std::int16_t paradigm, std::int16_t form);
// The same on a dictionary handle: the ending (at most 7 characters) of the
// form, empty when paradigm or form is not positive, "&" when the paradigm
// lacks the form.
void InflectWordForHandle(char *out, std::int16_t paradigm, std::int16_t form,
                          std::intptr_t dictionaryHandle);

// Writes the word form (at most 86 characters) into out, which may be the
// stem's buffer; out holds kWordFormLength + 1 bytes.
void GenerateWordForm(TranslationContext &context, const char *stem, std::int16_t paradigm,
                      std::int16_t formCode, char *out);

void TrimToFirstGroup(char *text, std::int16_t *paradigms, std::int16_t *forms,
                      std::int16_t &count);
void InflectGroupVariants(TranslationContext &context, char *text, std::int16_t *paradigms,
                          std::int16_t *forms, std::int16_t count);

} // namespace erxlat
