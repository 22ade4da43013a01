// The participles ('e'), the relative, interrogative and reflexive pronouns ('m'), the word
// "one" ("s3") and the comma after a clause-opening -ing word. The handlers decide whether a
// participle is an adjective or a verb form, whether a pronoun opens a sub-clause, whether
// "one" is the numeral, the pronoun «on» or a noun substitute, and how a reflexive pronoun
// reads («se» on the verb, or the emphatic «lui-même»); each commits its item, except the
// comma rule, after which the walk commits the comma.
#pragma once

#include "frame/ef_context.h"

#include <cstdint>

namespace efxlat {

void HandleClassE(TranslationContext &context, int i, int clauseStart,
                  std::int16_t *clauseVerbItem);
void HandleClassM(TranslationContext &context, int i, std::int16_t *openerValue, char *openerClass);
void HandleReflexivePronoun(TranslationContext &context, int i);
void HandleClassS(TranslationContext &context, int i);
// A clause that opens with an -ing word and a comma: before the clause has a verb the word
// is the gerund «en» + participle («En quittant la maison, ...»), otherwise a noun.
void CommaBeforeGRule(TranslationContext &context, int i, int clauseStart, char *openerClass);

// A participle read as an adjective keeps its adjective renderings (with code position 15
// 'x' it becomes class 'a'), or, when it is a verb form, loses them; positions 8 and 17
// become '0' in every case.
void SettleParticipleVariants(TranslationContext &context, int i);
// Item i becomes the subject pronoun «on»; before "has to" and its like the pair becomes the
// impersonal «il faut».
void MakePronounOn(TranslationContext &context, int i);

} // namespace efxlat
