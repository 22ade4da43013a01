// The clause state the word-class rules and the clause passes share: committing an item to
// the clause sequence, opening a clause, the groups of the current clause and their moves,
// and the save and restore around a tentative step. Nothing is written outside the tables:
// an operation that would reach past one, or an item outside the chunk, does nothing.
#pragma once

#include "frame/ef_context.h"

#include <cstdint>

namespace efxlat {

// Writes the template over the start of item i's code (positions 28 and 29 stay, and 27
// stays when it is '\') and appends (value, i) to the sequence. 0, with nothing written,
// when the sequence is full or i is not an item of the chunk.
int CommitItem(TranslationContext &context, const char *code, int value, int i);
// The counter grows by one and the new clause starts at the next sequence position; the
// class character becomes '0' and the count 0. 0, with nothing changed, when the clause
// table is full.
int OpenClause(TranslationContext &context, std::int16_t &clauseCounter, char &classCharacter,
               std::int16_t &count);
// The first item of group g: the item after the previous group's end when the group ends on
// an item of class 'a' or 'n', else its recorded start. 0 for a group number out of range.
int ClauseGroupStart(const TranslationContext &context, int g);
// The items of the two groups exchange places, the groups between keep their order; the
// boundary table's references follow their group. 0, with nothing changed, when either group
// is out of range or covers no item of the chunk.
int SwapClauseGroups(TranslationContext &context, int g1, int g2);
// Groups a..b move behind groups b+1..e (a <= b < e), each block keeping its order; the
// capital mark of a clause's first word goes to its new first word.
int MoveClauseGroup(TranslationContext &context, int a, int b, int e);
void SaveClauseState(TranslationContext &context);
void RestoreClauseState(TranslationContext &context);

} // namespace efxlat
