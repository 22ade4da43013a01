// The clause's group table, built from the units the word-class handlers committed to the
// clause sequence: prepositions, noun groups (parsed by the group parse), time adverbials,
// verbs and the other single units, each group one head item carrying the group's code.
// The verb-group list is rebuilt with group numbers, and predicative adjective groups are
// folded into the verb group that governs them. At most 101 groups and 30 verb groups:
// past them the last group is overwritten and a verb entry pushed past 30 is lost.
#pragma once

#include "frame/ef_context.h"

#include <cstdint>

namespace efxlat {

// The groups of the clause whose sequence is current (the start item is not read).
void BuildClauseGroups(TranslationContext &context, int end, int start);
// Pushes a group (value, head) and writes the template, with the head's marks 28 and 29, over
// the head's code. With 101 groups the last one is overwritten.
void RecordGroup(TranslationContext &context, char *code, int value, int head);
// The French text of the preposition before a time noun group; the template becomes a time
// adverbial code.
void SetTimePrepositionText(TranslationContext &context, char *code, int head, int start);
// Records the parsed group as a time adverbial and puts "par " or "en " before it.
void RecordTimeGroup(TranslationContext &context, int end);
// The group before the last one, when it is a manner noun, becomes an adverbial.
void FixMannerNounGroup(TranslationContext &context);
// Folds the predicative groups of from..to into the verb group that governs them.
void LinkPredicateGroups(TranslationContext &context, int from, int to);
// Groups f..g become one group under the verb group v's code. 1.
int MergePredicateGroup(TranslationContext &context, int v, int f, int g);
void MarkItemCode14C(TranslationContext &context, int unused, int item);

} // namespace efxlat
