// The code of a punctuation item, and the open-quotation state it switches.
#pragma once

#include "frame/ef_context.h"

#include <cstdint>

namespace efxlat {

// Item a becomes the punctuation token: its class letter is the character (quotes of every
// kind as the double quote, two apostrophes or backquotes as one double quote, "%" a noun
// code) and position 27 repeats it. A quote or bracket flips QuoteOpen unless it follows
// another one (a closing bracket before an opening one still flips).
void SetPunctuationCode(TranslationContext &context, std::int16_t a, char *token,
                        std::int16_t *length);

} // namespace efxlat
