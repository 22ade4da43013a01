// Word rules that the level and verb-part rule sets share: the word put in front of a group
// («de», «à», «pour», «que»), the prepositions after a gerund, a noun and a participle, the
// record of the level's object pronouns, «ainsi», «probablement» and the
// adjective slots shifted by a group.
#pragma once

#include "frame/ef_context.h"
#include "frame/item_operations.h"

#include <cstdint>

namespace efxlat {

using PrepositionText = char[kItemPrepositionText + 1];

// The word goes before group g's first item (as its whole text when it gives no word); before
// an infinitive after a negation it goes before the negation, which then stops counting as one
// before the verb (*flag 0).
void PrefixGroupWord(TranslationContext &context, int g, const char *word, std::int16_t *flag);
void PrepositionAfterGerund(TranslationContext &context, int g, std::int16_t &value,
                            PrepositionText &text, int &mode);
void PrepositionAfterNoun(TranslationContext &context, int g, std::int16_t &value,
                          PrepositionText &text, int &mode);
void PrepositionAfterParticiple(TranslationContext &context, int g, std::int16_t &value,
                                PrepositionText &text);
// The case letter of an object pronoun by the preposition text before it: 'a' «à» (and an
// empty text), 'd' «de», 'e' «dans», «sur», «en»; '1' for "@", '0' for any other.
char ObjectCaseLetter(const char *text);
// Records pronoun group p (after preposition group q, in verb group v's level) for the clitic
// placement.
void RecordObjectPronoun(TranslationContext &context, int p, int q, int v);
void NoteObjectGroup(TranslationContext &context, int a);
// «à» before group g, whose head agrees with the head of group before.
void PrefixAWithAgreement(TranslationContext &context, int before, int g);
// «pour», «à» or «de» before the infinitive group g by the group before it, and the join mode
// *join (1 when that group governs the infinitive); c 'l' lets «pour» go in where nothing
// else asks for a word. last is the run's last group.
void InsertPourBeforeInfinitive(TranslationContext &context, int g, int last, std::int16_t &join,
                                char c, std::int16_t *flag);
void ApplyAdverbRule(TranslationContext &context, int i);
int IsPersonNounOrPronoun(const TranslationContext &context, int i);
void ApplyAinsiRule(TranslationContext &context, int g, std::int16_t *flag);
// An adjective of likelihood as the predicate (group *p): the verb says nothing and the
// adjective becomes the adverb «probablement» before the subject or group g.
void ApplyLikelihoodRule(TranslationContext &context, int g, const std::int16_t *p);
// Every dictionary part of group g's head moves its slot by b (by b + 1 from 4 on); *count
// is the number of parts.
void ShiftAdjectiveSlots(TranslationContext &context, int *count, int g, int b);

// «que» (with «ce» after «tout») before the first word of group g, whose head is a relative
// or clause-linking word; an empty first word becomes «que».
void ApplyToutRule(TranslationContext &context, int g);

} // namespace efxlat
