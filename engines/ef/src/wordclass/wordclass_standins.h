// The word-class handlers the sentence walk dispatches to whose rules are not built yet:
// each commits its item unchanged (the noun handler leaves the commit to the walk, the class
// 'n7' handler steps the walk back by one so that the item is dispatched again).
#pragma once

#include "frame/ef_context.h"

#include <cstdint>

namespace efxlat {

void HandleClassJ(TranslationContext &context, int *i, std::int16_t *clauseVerbItem,
                  char *openerClass, int clauseStart, std::int16_t *openerValue);
void HandleNounClass7(TranslationContext &context, int *i);
void HandleNounItem(TranslationContext &context, int i, int clauseStart);
void HandleClassAF(TranslationContext &context, int i, int clauseStart, int clauseVerbItem,
                   char *openerClass, std::int16_t *openerValue);

} // namespace efxlat
