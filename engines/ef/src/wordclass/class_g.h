// The class-'g' words: English -ing forms and participles whose class pair gives a verb
// reading beside noun, adjective, preposition or conjunction readings. The rules decide
// whether the word is a verb form (participle, gerund, infinitive after a preposition), a
// noun, an adjective, an adverbial participle or a preposition, give it the French form of
// that choice and commit it, often with the auxiliary or adverb beside it.
#pragma once

#include "frame/ef_context.h"

#include <cstdint>

namespace efxlat {

void HandleClassG(TranslationContext &context, int *i, char *openerClass, int clauseStart,
                  std::int16_t *clauseVerbItem);
void TransferClassG(TranslationContext &context, int *i, char *openerClass, int clauseStart,
                    std::int16_t *clauseVerbItem);

// The cursor fields of the class-g rules.
void SetGAnchorItem(TranslationContext &context, int k);
void SetGNextItem(TranslationContext &context, int k);

// Tests of the class-g decision.
int IsMarkedNounOrY(const TranslationContext &context, int k);
int EndsGPhraseAt(const TranslationContext &context, int k);
int IsVerbDotOrPrepHAt(const TranslationContext &context, int k);
// Position 26 becomes a blank unless it holds a negation mark '1' to '6'.
void NormalizeNegationMark(char *code);

// The outcomes; each writes its letter into the opener class.
void RecodeAsGerundNoun(TranslationContext &context, int k, char *openerClass);
void RecodeAsPlainNoun(TranslationContext &context, int k, char *openerClass);
void MakeParticipleAdjective(TranslationContext &context, int k, char *openerClass);
void KeepGVerbReading(TranslationContext &context, int k, char *openerClass);
void KeepGVerbMarked(TranslationContext &context, int k, char *openerClass);
void MarkAdverbialParticiple(TranslationContext &context, int k, char *openerClass);
void KeepGVerbForType0(TranslationContext &context, int k, char *openerClass);
void RecodeAsInfinitive(TranslationContext &context, int k, char *openerClass);
void RecodeAsParticipleE(TranslationContext &context, int k, char *openerClass);

} // namespace efxlat
