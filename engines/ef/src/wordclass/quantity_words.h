// The rule families of the quantity words among the function words: the words of small
// quantity (sub-class 'q': "a little", "enough", "much", "a few"), which become the
// quantifier that a noun follows with «de», an adverb («un peu», «quelque peu»), the
// adjective «petit» or a determiner; and the words of "most" and the superlative (sub-class
// 'r'), which give «le plus» before an adjective or an adverb, «la plupart», «plusieurs», or
// «de» and «que» on a following "than". Each family commits the item it handles.
#pragma once

#include "frame/ef_context.h"

namespace efxlat {

// The quantifier code: a numeral-like word of quantity that the noun after it joins with
// «de» («beaucoup de livres»), without an article of its own.
inline constexpr char kQuantifierCode[] = "hq0mc0&goX";

// Sub-class 'q'. The walk position may go down by one when the word changes places with a
// determiner before it (the determiner is handled again after it).
void SmallQuantityWord(TranslationContext &context, int *walk);
// Sub-class 'r'. The walk position may go up by one when the word hands the homonym after it
// to its reading step.
void MostWord(TranslationContext &context, int *walk);

} // namespace efxlat
