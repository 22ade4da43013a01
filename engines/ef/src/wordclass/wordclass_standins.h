// The word-class handlers the sentence walk dispatches to whose rules are not built yet:
// each commits its item unchanged (the noun handler leaves the commit to the walk, the class
// 'n7' handler steps the walk back by one so that the item is dispatched again).
#pragma once

#include "frame/ef_context.h"

#include <cstdint>

namespace efxlat {

void HandleInfinitiveParticle(TranslationContext &context, int *i, std::int16_t *clauseVerbItem);
void HandleClassC(TranslationContext &context, int i, int clauseVerbItem);
void HandleClassD(TranslationContext &context, int i, int clauseStart);
void HandleClassE(TranslationContext &context, int i, int clauseStart,
                  std::int16_t *clauseVerbItem);
// The main decision of the class-g rules for a word no sub-class rule settles: the word keeps
// its verb reading and is committed.
void ClassGMainDecision(TranslationContext &context, int *i, char *openerClass,
                        std::int16_t *clauseVerbItem);
void HandleClassM(TranslationContext &context, int i, std::int16_t *openerValue, char *openerClass);
void HandleReflexivePronoun(TranslationContext &context, int i);
void HandleClassP(TranslationContext &context, int i, std::int16_t *clauseVerbItem);
void HandleClassS(TranslationContext &context, int i);
void CommaBeforeGRule(TranslationContext &context, int i, int clauseStart, char *openerClass);

} // namespace efxlat
