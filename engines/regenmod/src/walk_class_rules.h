// Rules that the ordered walk calls for particular classes and
// neighbourhoods: indefinite and relative words after a negation,
// conjunction or preposition, predicates built with "be", paired
// conjunctions, and the emphatic and reflexive words after a clause.
// Entry L is the last order-list entry (orderLength).
#pragma once

#include "synthesis_context.h"

#include <cstdint>

namespace regenmod {

// Code position pos of order entry entry; a blank outside entries 0..110.
char EntryCodeAt(const SynthesisContext &context, int entry, int pos);
// Sets it; nothing outside entries 1..110.
void SetEntryCodeAt(SynthesisContext &context, int entry, int pos, char c);

void SetAny(SynthesisContext &context, int i);
void SetAnythingOrSomething(SynthesisContext &context, int i);
void SetAnybodyOrSomebody(SynthesisContext &context, int i);
void SetNobodyOrNothing(SynthesisContext &context, int i);
void SetWhat(SynthesisContext &context, int i);
void SetTheOneOrThose(SynthesisContext &context, int i);
void DropItemFirstWord(SynthesisContext &context, int i);

void MakeBePredicate(SynthesisContext &context, std::int32_t *newClauseFlag, std::int16_t *y);
void InsertBeBeforePredicativeAdverb(SynthesisContext &context, std::int16_t *y);
void PushPredicativeAdverb(SynthesisContext &context, std::int16_t *y);
void FixCaseOfG(SynthesisContext &context, std::int16_t *y);

// 1 when a second conjunction 'c' with p3 letter follows item i within
// eight items and the words after both are parallel; j its item.
int FindPairedConjunction(SynthesisContext &context, int i, char letter, std::int16_t *j);
// 1 when a negation 't' with p5 'u' stands at most three items before i and
// the words after both are parallel; j its item.
int FindContrastPair(SynthesisContext &context, int i, std::int16_t *j);

// An infinitive item *y: a relative word before it, a following 'j' with p7
// 'b', and whether it opens a verb group of its own. pendingWhat points at
// the walk's record whose first value is the pending "what" item.
void HandleInfinitive(SynthesisContext &context, std::int16_t *y, std::int16_t *scratch,
                      std::int16_t *pendingThe, std::int16_t *pendingHow, std::int16_t *pendingWhat,
                      std::int32_t *newClauseFlag);

// The verb step in the form that pushes a joined 'j' word first; no rule of
// the walk calls it.
void PushVerbStep(SynthesisContext &context, std::int16_t *y, std::int32_t *newClauseFlag);

void ResolveClauseTailPronoun(SynthesisContext &context, std::int16_t *y);

} // namespace regenmod
