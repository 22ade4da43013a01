// A single letter "I" or "a" after a noun: a label of the noun ("chapter I", "vitamin a"), a
// Roman numeral, or the pronoun and the article they usually are.
#pragma once

#include "frame/ef_context.h"

namespace efxlat {

// The letter at item i (i = ItemCount). 1 when it was joined to the noun before it (item i is
// then gone); 0 otherwise, also when "I" was made a numeral item in place.
int AttachLetterAfterNoun(TranslationContext &context, int i);

} // namespace efxlat
