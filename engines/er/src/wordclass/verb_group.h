// The verb-group network walk and the operations its actions share with the
// verb and infinitive handlers: moving a pending negation, the "б" and
// "долж" auxiliaries, and the complements after "make"-like verbs.
#pragma once

#include <cstdint>

namespace erxlat {

struct TranslationContext;

// Walks the verb group from the cursor along the network of "GRAMMAR.":
// returns the cursor, the auxiliary item and the head item. The walk ends at
// the first end the network gives, at a node number outside the network, at
// a cursor outside the chunk, at a call deeper than ten sub-networks, or
// after kVerbWalkStepCap nodes.
void WalkVerbGroupNetwork(TranslationContext &context, std::int16_t &cursor,
                          std::int16_t &auxiliary, std::int16_t &head, char *groupCode);

// Puts the pending negation onto the target's text and clears it.
void MoveNegation(TranslationContext &context, int target);
// The item becomes "б" (paradigm 729) with the group form code.
void SetBeAuxiliary(TranslationContext &context, int item);
// Adds "б&долж#" and counts the form code on.
void AppendBeDolzh(TranslationContext &context, int item, std::int16_t &formCode);
void AppendDolzh(TranslationContext &context, int item, const char *groupCode);

// A participle complement of class 'z' or 'e' two to four items after the
// head, and its merge into the head.
int TestComplementZE(TranslationContext &context, int head);
void MergeComplementZE(TranslationContext &context, int head, char *groupCode, char &result);
// A verb complement of class 'v' or 'y' after an object, and the "сдела так"
// rendering it takes.
int TestComplementVY(TranslationContext &context, int head);
void BuildComplementVY(TranslationContext &context, int head, char *groupCode);

// The verb handler's bookkeeping of committed verb groups.
void RecordVerbGroup(TranslationContext &context);
int MatchPreviousGroupForm(TranslationContext &context, int item, char &classSlot, char &kindSlot);

// The paths of the infinitive particle handler.
void MakeParticlePreposition(TranslationContext &context, std::int16_t &cursor);
void CommitInfinitiveGroup(TranslationContext &context, int particle, int last,
                           std::int16_t &cursor, std::int16_t &lastVerbItem);
void BuildInfinitiveGroup(TranslationContext &context, int particle, std::int16_t &cursor,
                          std::int16_t &lastVerbItem);

} // namespace erxlat
