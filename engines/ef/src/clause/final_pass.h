// The last pass over a transferred clause: capital marks, the clean-up of each group's
// alternatives, the adverbs that move behind the French verb, the auxiliary chosen by the
// participle after it, and the negation "ne" ... "pas" around the verb.
#pragma once

#include "frame/ef_context.h"

namespace efxlat {

// Runs at every clause end after the clause transfer, on the clause (start, end].
void FinishClauseTransfer(TranslationContext &context, int start, int end);
// The clean-up of group k's alternatives: the construction marks of a verb or adjective
// group, "un peu", the comparison adverb before an adjective, the preposition joined into a
// pronoun at its insertion mark.
void FinishClauseGroup(TranslationContext &context, int k);
// 1 when position 5 of item i is not 'j' (an adverb that does not go to the verb's end).
int IsCode5NotJ(TranslationContext &context, int i);

} // namespace efxlat
