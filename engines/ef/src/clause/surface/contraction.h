// The euphony step of the French surface pass: the contraction and elision table applied to
// every translation part of the chunk's items ("de le" gives "du", "le " before a vowel "l'").
#pragma once

#include "frame/ef_context.h"

namespace efxlat {

// A verb whose subject pronoun follows it in the same group is joined to the pronoun with
// "-", or "-t-" between two vowels ("a-t-il", "est-il"); code position 2 'I' becomes '0'.
void JoinInvertedVerbs(TranslationContext &context);
// A join word that ends an item's translation ("de", "à", "que", "si" ...) goes in front of
// the next item's text; "ce" and "cela" elide into a form of "être" after them.
void CarryJoinWords(TranslationContext &context);
// Rewrites the texts of items 1..itemCount in place by the contraction table.
void ApplyContractionTable(TranslationContext &context);
// The contraction steps of the surface pass, in their order.
void ContractAndElide(TranslationContext &context);

} // namespace efxlat
