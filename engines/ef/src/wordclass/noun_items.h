// The noun rules of the sentence walk: the few nouns marked at code position 5 that take a
// fixed French text («façon» before an infinitive, «à demi», «fois» with «ce», «chaque»,
// «que» and «cette fois»), the marks of the nouns of time for the later passes, the name mark
// of a capitalised noun inside a clause, and the choice between the noun and the verb
// reading of an "n7" word.
#pragma once

#include "frame/ef_context.h"

namespace efxlat {

// The rules of noun i; the walk commits the noun afterwards.
void HandleNounItem(TranslationContext &context, int i, int clauseStart);
// Reduces the "n7" item *i to its noun or verb reading and steps *i back by one, so that the
// walk dispatches the item again under its new class.
void HandleNounClass7(TranslationContext &context, int *i);
// Called once the "fois" of a number has been set; it has no effect.
void TimesNounHook(TranslationContext &context, int i);

} // namespace efxlat
