// The English verb-group transfer: the steps that turn the words of a Russian
// verb group that stands into the shape of an English verb group. Every step
// works on the words the role slots name; a slot that is empty or names no
// word of the list is skipped.
#pragma once

#include "re_context.h"

#include "rupair/word_list.h"

#include <cstdint>

namespace rexlat {

// The negation of the governing verb ("not" after the governing verb or its
// auxiliary).
void NegateVerbGroup(TranslationContext &context, std::int16_t *i);
// Adverbs, auxiliaries and negation joined into the group's head.
void TransferSharedHead(TranslationContext &context, std::int16_t *i);
// The infinitive: negation, the merge of the first auxiliary, or "to".
void TransferInfinitiveWord(TranslationContext &context, std::int16_t *i);
// The lexical verb: the conditional "would", an adverb, negation with
// do-support, and the merge of a remaining auxiliary.
void TransferLexicalVerb(TranslationContext &context, std::int16_t *i);
// The infinitive auxiliary joined in front of the head (*head a slot).
void JoinAuxiliaryWord4(TranslationContext &context, std::int16_t *head);
// Merges the word of slot *aux into the word of slot *verb, copying the first
// n code positions; the auxiliary is deleted and *i lowered by one.
void MergeAuxiliary(TranslationContext &context, std::int16_t *aux, std::int16_t n,
                    std::int16_t *verb, std::int16_t *i);
// The form code of "do" that stands for the variant's tense.
std::int16_t DoFormOf(TranslationContext &context, const rupair::ReadingVariant &variant);

} // namespace rexlat
