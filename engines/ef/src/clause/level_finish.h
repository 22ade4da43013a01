// The start and the end of the clause rules on a sub-clause level: the state the rules begin
// with (the subject list, an opening adverb that links the level, the verbs that choose their
// reading by the noun after them), and the work once they are done: the clitics of every verb
// of the level, the subject behind the verb of a question or after a conjunction that asks
// for it, the readings of an opening conjunction, the level's summary and its begin and end
// marks.
#pragma once

#include "frame/ef_context.h"

namespace efxlat {

// Readies groups first..last of the current level for its rules.
void PrepareLevelForRules(TranslationContext &context, int first, int last);
// The end-of-level work over groups first..last; the two values in between play no part.
// With restore the clause-table insertions since the rules began are undone.
void FinishClauseLevel(TranslationContext &context, int first, int last, int unused1, int unused2,
                       int restore);
// Item i's code position 5 becomes 'r' (nothing for an item outside the chunk).
void MarkItemFeatureR(TranslationContext &context, int i);

} // namespace efxlat
