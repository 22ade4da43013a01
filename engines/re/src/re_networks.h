// The grammar-network walks of the syntax stage and what they call: the node
// conditions of both networks and the actions that record and transfer the
// adjective and verb groups.
#pragma once

#include "re_context.h"
#include "re_tables.h"

#include <cstdint>
#include <span>

namespace rexlat {

// The node stack holds this many calls; a deeper call ends the walk from the
// current start word, as do a return with an empty stack, a node number
// outside the table and a walk that goes on too long without reaching a new
// word.
inline constexpr int kNetworkStackDepth = 19;

// 1 when the node's condition holds for word i, else 0.
std::int16_t TestAdjectiveCondition(TranslationContext &context, std::int16_t i,
                                    std::int16_t position, unsigned char character);
std::int16_t TestVerbCondition(TranslationContext &context, std::int16_t i, std::int16_t position,
                               unsigned char character);

// One action of a node whose condition held, for the word index *i, which
// it may move; the walks ignore the result.
std::int16_t RunAdjectiveAction(TranslationContext &context, std::int16_t action, std::int16_t *i);
std::int16_t RunVerbAction(TranslationContext &context, std::int16_t action, std::int16_t *i);

// The adjective group's steps.
void ClearAdjectiveSlots(TranslationContext &context);
void RecordGroupHead(TranslationContext &context);
void TransferAdjectiveGroup(TranslationContext &context, std::int16_t *i);
void ConvertGroupHead(TranslationContext &context, std::int16_t head);
void ConvertGroupWord(TranslationContext &context, std::int16_t word);
void PrefixWordTexts(TranslationContext &context, std::int16_t modifier, std::int16_t word);
void AddSuperlativeWord(TranslationContext &context, std::int16_t *slot);
std::int16_t HeadTakesModifier(TranslationContext &context, std::int16_t head);
void RenumberAdjectiveSlots(TranslationContext &context, std::int16_t *slot, char sign);

} // namespace rexlat
