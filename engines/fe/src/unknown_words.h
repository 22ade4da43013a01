// Words the dictionary does not know (class letter '0'), read from their endings: a verb
// reading by person, tense and number, and a noun reading by number and gender. Also the wide
// strings that the rules make from the engine's 8-bit text.
#pragma once

#include "feframework/word_items.h"

#include "vocab32/wide_string.h"

namespace fexlat {

struct TranslationContext;

// Engine text (code page 850) as a wide string, through ALPHAKIT's French tables; an empty
// or null text gives the empty string.
vocab32::CWideString WideFromEngineText(const char *text);
void AssignWideFromEngineText(vocab32::CWideString &wide, const char *text);
// 1 when the character (not 0) occurs in the set.
int WideSetHasChar(const vocab32::CWideString &set, char16_t c);

// A Term of class letter '0' gets a verb reading from its ending; any other Term, or an
// ending of none of the lists, is left as it is.
void GuessUnknownByEnding(TranslationContext &context, feframework::Term &term);
// Writes a noun reading block whose number and gender come from the ending, and the class
// pair that holds it.
void GuessPluralByEnding(TranslationContext &context, feframework::Term &term);

} // namespace fexlat
