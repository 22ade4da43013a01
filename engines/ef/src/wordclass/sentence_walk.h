// The syntactic stage of a chunk: the walk over the sentence items from first to last. Each
// item gets the early corrections of its code, goes to the handler of its class letter (which
// reduces it to one reading, chooses its French text and commits it to the clause sequence),
// and at every clause end the clause passes run on the clause's committed units: the verb
// candidates are settled, the groups built, the clause transferred and finished. The last
// clause is closed after the walk.
#pragma once

#include "frame/ef_context.h"

namespace efxlat {

// Runs the walk on items 1..itemCount with the clause-end table the lexical stage left.
void AnalyzeSentence(TranslationContext &context);

// The walk's guard against a handler that never lets it advance. A handler may hand its item
// back to be dispatched again (after recoding it) or step back a few items, but a damaged
// grammar network can make it do so without end: past kWalkStallLimit steps that reach no new
// item, the walk goes on behind the furthest item it reached.
inline constexpr int kWalkStallLimit = 256;
struct WalkProgress {
    int furthest = 0;
    int stalls = 0;
    // The position to dispatch next, given the one the walk would take.
    int Next(int position);
};
// 1 when item i's class is a sentence mark ('.', ':', ';', '?', '!') or i is the current
// entry of the clause-end table. Only items 0..count + 1 are read; any other reads as class 0.
int IsClauseEnd(const TranslationContext &context, int i);
// Each recorded verb candidate of the clause becomes a verb group or keeps a non-verb reading,
// by where it lies against the clause's sub-clauses and their verb groups.
void PrepareClauseGroups(TranslationContext &context);
// Both articles of "the more ..., the more ..." lose their text and become class 's'.
void DropCorrelativeArticles(TranslationContext &context, int i, int j);
// Puts the sequence position into the verb-group list at the 1-based index; later entries
// move up, and an entry pushed past the list's 30 places is lost. 0 when the index is past
// the list.
int InsertVerbGroupEntry(ClauseState &clause, int index, std::int16_t value);
// Appends to the verb-group list; ignored when it is full.
void AppendVerbGroupEntry(ClauseState &clause, std::int16_t value);

} // namespace efxlat
