// The pass over a chunk before the ordered walk: items whose Russian word
// class leaves the English reading open become nouns, adjectives, adverbs,
// pronouns, prepositions or verbs, with their codes rearranged and their
// alternatives cut down to the chosen class. Also the item operations that
// the pass and the class rules of the walk share.
//
// Neighbour tests read a blank code for slot 0, the slots after the last item
// and any number outside 0..250; only items 1..250 are ever written.
#pragma once

#include "synthesis_context.h"

#include <cstdint>

namespace regenmod {

// Code position pos (0..29) of item; a blank outside slots 0..250.
char CodeAt(const SynthesisContext &context, int item, int pos);
// Sets code position pos of item; nothing outside items 1..250.
void SetCodeAt(SynthesisContext &context, int item, int pos, char c);

// Runs the pass over items 1..itemCount; pendingThe is the caller's item of
// a comparison half awaiting a paired "the" (0 for none). Leaves
// sentenceStart at 1; the result is the counter at the end.
int SynthesisPrePass(SynthesisContext &context, std::int16_t *pendingThe);
// The default choice among the item's marked alternatives.
void ResolveGroupMarkers(SynthesisContext &context, int item);

// Item operations shared by the pass and the class rules.
void ConvertToNounItem(SynthesisContext &context, int i);
void ConvertToAdjectiveItem(SynthesisContext &context, int i);
void ConvertToNounDroppingVerbals(SynthesisContext &context, int i);
void ConvertToAdverbItem(SynthesisContext &context, int i);
void MarkAsPronoun(SynthesisContext &context, int i);
void MakePronounItem(SynthesisContext &context, int i);
// The first form code of a pronoun item by its first paradigm: 2 for a
// noun-like paradigm when number is 'p', 4 for the adjective paradigms 20-29.
void SetPronounFormCode(SynthesisContext &context, int i, char number);
void BlankCodeTail(SynthesisContext &context, int i, int k);
void CopyCaseLetters(SynthesisContext &context, int a, int b);
void SwapItemContents(SynthesisContext &context, int a, int b);
int CommaBetween(const SynthesisContext &context, int a, int b);
void TakeGenderLetter(SynthesisContext &context, int i);
void SetThNoun(SynthesisContext &context, int i);
void SetThAdjective(SynthesisContext &context, int i);
// counter, when given, steps back by one (the pass examines the item again).
void MakeThDeterminer(SynthesisContext &context, int i, int *counter = nullptr);
void SetBeVerb(SynthesisContext &context, int i);
void SetBegStem(SynthesisContext &context, int i);
void SetSeveral(SynthesisContext &context, int i);
void SetAllAdjective(SynthesisContext &context, int i);
void SetWholeAdjective(SynthesisContext &context, int i);
void SetTheText(SynthesisContext &context, int i);
void InsertBeBeforePredicate(SynthesisContext &context, int i);

// Tests on an item's code.
bool IsMarkedAdverb(const SynthesisContext &context, int i);
bool IsAdverbE(const SynthesisContext &context, int i);
bool PositionFiveIsD(const SynthesisContext &context, int i);
bool IsNounOrMarked(const SynthesisContext &context, int i);
bool AdjectiveFeatureTest(const SynthesisContext &context, int i);

} // namespace regenmod
