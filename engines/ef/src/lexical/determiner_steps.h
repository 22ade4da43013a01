// Steps of the word rules that rewrite the current word of the chunk's word list (ItemCount)
// together with its neighbours: a determiner joined into the noun after it (ce, cet, cette by
// the noun's gender and first letter), a noun recoded as an adverb, an empty adverb item after
// a verb form, and the marks of a noun before another noun. Positions outside the list read as
// no word and are never written.
#pragma once

#include "frame/ef_context.h"

namespace efxlat {

// The determiner before the current noun joins it; ItemCount goes down by 1, or 2 when an
// article before the determiner goes too.
void MergeDeterminerIntoNoun(TranslationContext &context);
// The current noun after a verb, noun or adverb becomes an adverb of class "dt0t"; a time
// noun after it joins it.
void RecodeNounAsAdverb(TranslationContext &context);
// After a verb form that an auxiliary or modal before it opens, an empty adverb item "@" of
// class "d_" is inserted; ItemCount stays on the verb form.
void InsertEmptyAdverbItem(TranslationContext &context);
// A noun whose noun features 3 and 5 are 'g' before the current noun loses its position 6
// and is marked 'N' at position 9.
void MarkNounBeforeNoun(TranslationContext &context);
// The dispatcher's empty step.
void EmptyWordStep(TranslationContext &context);

} // namespace efxlat
