// The word "that" (class 0xAF, with a determiner, a pronoun and a conjunction reading): the
// demonstrative determiner «ce», the demonstrative pronoun «cela», the relative pronoun
// «qui»/«que», the conjunction «que» that opens a complement clause, and before a degree
// word the adverb «si». The outcomes that make it a clause opener open the clause before the
// word is committed.
#pragma once

#include "frame/ef_context.h"

#include <cstdint>

namespace efxlat {

void HandleClassAF(TranslationContext &context, int i, int clauseStart, int clauseVerbItem,
                   char *openerClass, std::int16_t *openerValue);

// The outcomes; each commits item i.
void SetDemonstrativePronoun(TranslationContext &context, int i, std::int16_t paradigm,
                             std::int16_t slot, const char *text);
void SetDemonstrativeDeterminer(TranslationContext &context, int i);
// «ce» before what a determiner can stand in front of, else «cela».
void ChooseCeOrCela(TranslationContext &context, int i);
// The word becomes the conjunction (class and sub-class 'j'), and so does a second "that"
// coordinated after it within 20 items.
void MakeConjunctionQue(TranslationContext &context, int i);
// Tests of the decision.
int ThatTakesNounGroup(TranslationContext &context, int i);
int NoClauseFollows(TranslationContext &context, int i);

} // namespace efxlat
