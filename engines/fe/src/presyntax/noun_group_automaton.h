// The noun-group automaton's node test and actions, the state they keep while one walk runs
// (the noun and adjective stacks, the agreement accumulators and the remembered items), and
// the routines that keep remembered items right when Terms are removed, inserted or moved.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

void ResetNounGroupStack(TranslationContext &context);
// 1 when the node's test holds on the item.
int TestNounGroupNode(TranslationContext &context, std::int16_t item, int position,
                      unsigned char expected);
void DoNounGroupAction(TranslationContext &context, int action, std::int16_t &item);
// After a removal ('-') of the item in the slot, or an insertion ('+') behind it.
void ShiftRememberedItems(TranslationContext &context, std::int16_t &slot, char sign, bool compact);
// Moves Term x in front of Term y; x then holds the moved Term's new position.
void MoveItemBefore(TranslationContext &context, std::int16_t &x, std::int16_t &y);
// One walk of the noun-group network from the start item; the item reached comes back in it.
void WalkNounGroupNetwork(TranslationContext &context, std::int16_t &start);

// Stack entry predicates on NounStack index k.
bool StackEntryIsNoun(TranslationContext &context, int k);
bool StackEntryIsPrepD(TranslationContext &context, int k);
bool StackEntryIsPrepC(TranslationContext &context, int k);
bool StackEntryIsLink(TranslationContext &context, int k);
// Pushes the item; a full stack refuses it (false).
bool PushNounStack(TranslationContext &context, std::int16_t item);
bool PushAdjectiveStack(TranslationContext &context, std::int16_t item);

} // namespace fexlat
