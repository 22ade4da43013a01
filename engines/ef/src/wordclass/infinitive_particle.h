// The infinitive particle "to" (class '='): from the words after it the rules decide whether
// it opens an infinitive group (the particle with the verb words after it, auxiliaries,
// participles, a negation, adverbs and coordinated verbs, committed as class 'i' entries on
// a code template of their own), whether it is the preposition «à» before a noun or a
// participle, or the preposition «à» alone.
#pragma once

#include "frame/ef_context.h"

#include <cstdint>

namespace efxlat {

// *i is the particle's position on entry and the last item the rules consumed on return (the
// walk goes on after it); *clauseVerbItem becomes the last verb word of a committed group.
void HandleInfinitiveParticle(TranslationContext &context, int *i, std::int16_t *clauseVerbItem);
// Commits the group a..k on the infinitive template: a question word, an adverb or a negation
// just before it is absorbed, and a comma or conjunction at its end is left out.
void CommitInfinitive(TranslationContext &context, int a, int k, int *i,
                      std::int16_t *clauseVerbItem);
// The particle becomes the preposition «à» and the word at *i a noun or a participle; *i
// goes back to the particle.
void ParticleAsPreposition(TranslationContext &context, int *i);
// The group of a verb that is also a noun or an adjective ('y', "n7"), with the verbs
// coordinated with it; s is the template's sub-class.
void InfinitiveOfHomograph(TranslationContext &context, int a, char s, int *i,
                           std::int16_t *clauseVerbItem);

// The item edits of the infinitive rules.
// When item a+2 is a pronoun, item a goes behind the two items after it.
void RotateThreeItems(TranslationContext &context, int a);
// Item a keeps its verb renderings as the past participle; a verb that takes «être» lowers
// the auxiliary before it from «avoir» to «être».
void SetPastParticiple(TranslationContext &context, int a);
// "to have been done": the participle, «été» and «avoir» before it.
void SetParticipleAfterTwoAuxiliaries(TranslationContext &context, int a);
// The participle, an auxiliary without a word, and «avoir» before them.
void SetParticipleAfterSkippedAuxiliary(TranslationContext &context, int a);
// «avoir» on item b, the participle a and «été» before it.
void SetParticipleWithAuxiliaries(TranslationContext &context, int b, int a);
// Item b keeps its verb renderings; item a becomes the infinitive «être».
void SetAuxiliaryInfinitive(TranslationContext &context, int a, int b);
// The template marks a participle; a participle-verb item takes the participle forms.
void KeepParticipleReading(TranslationContext &context, int a, char *code);
// Item a gives no word and every part of item b takes the infinitive.
void SetInfinitiveForms(TranslationContext &context, int a, int b);

} // namespace efxlat
