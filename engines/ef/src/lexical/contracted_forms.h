// Contracted forms and negated verbs: a pronoun and an auxiliary written as one token ("he'll",
// "it's", "they'd") become the pronoun and the full auxiliary ("will", "is" or "has", "would"
// or "had" by the words after it), and a negated auxiliary ("don't", "won't", "cannot")
// becomes the verb and "not".
#pragma once

#include "frame/ef_context.h"

namespace efxlat {

// On the word at ItemCount (a class '1', '2', '6', '7' or '8' token): the pronoun stays at
// ItemCount and the auxiliary follows it; ItemCount ends on the auxiliary when it was made.
void ExpandContractedForm(TranslationContext &context);
// On the verb at ItemCount: a negative form written negated ("n't", "cannot") becomes the verb and
// the item "not", and ItemCount moves onto "not".
void SplitNegatedVerb(TranslationContext &context);

} // namespace efxlat
