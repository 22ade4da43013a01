// The rule families of the determiners and demonstratives among the function words. A
// determiner (sub-class 's': "any", "all", "no" and their like, its kind at code position 4)
// stands before the rest of a noun group or alone as a pronoun; the negative one gives
// «non», the literal "No" or the negation word, and a few fixed phrases take their French
// («du tout», «n'importe quel», «en somme», «en tout», «presque», «sauf»). A demonstrative
// (sub-class 't': "this", "these", its number at position 3) becomes the determiner «ce» or
// the pronouns «cela» and «ce». Each family commits the item it handles.
#pragma once

#include "frame/ef_context.h"

namespace efxlat {

// Sub-class 's'. The walk position may go up past items a fixed phrase committed with it.
void DeterminerWord(TranslationContext &context, int *walk, int clauseStart);
// Sub-class 't'.
void DemonstrativeWord(TranslationContext &context, int i);

} // namespace efxlat
