// The rule families of function words whose readings include a noun and an adjective: the
// noun, adjective or preposition word (sub-class '2') and the noun or adjective word ('8').
// Each ends by committing the item.
#pragma once

#include "frame/ef_context.h"

namespace efxlat {

// CommitItem of item w with its own code.
void CommitFunctionWord(TranslationContext &context, int w);

void NounAdjectiveOrPreposition(TranslationContext &context, int i, int clauseStart);
void NounOrAdjective(TranslationContext &context, int i, int clauseStart);

} // namespace efxlat
