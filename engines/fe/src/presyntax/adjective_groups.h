// The adjective-group automaton: the "LEXADJ." walk that joins a degree or intensity word
// (and the article or preposition before it) with the adjective, participle or adverb it
// qualifies, so that one Term carries the English of the whole group ("bigger", "the most
// beautiful", "very black", "big enough"); its actions, and the text building they share.
#pragma once

#include "feframework/word_items.h"

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// The whole pass over the chunk, then the clean-up of adverb variants and superlatives.
void WalkAdjectiveNetwork(TranslationContext &context);
// The node test: 1 when the item's code at the node's position is the expected character.
int TestAdjectiveNode(TranslationContext &context, std::int16_t item, int position,
                      unsigned char expected);
// Performs the node's action code on the current item, which it may move.
void DoAdjectiveAction(TranslationContext &context, int code, std::int16_t &item);
// Reduces the readings of the item toward its adjective reading.
void ForceAdjectiveReading(TranslationContext &context, std::int16_t item);
// Puts "the" before a superlative that has neither a determiner nor a noun after it.
void AddSuperlativeArticle(TranslationContext &context, std::int16_t item);
// The degree mark ('q' comparative, 's' superlative, 'j' intensified) of every reading
// that carries one.
void SetDegreeMark(TranslationContext &context, std::int16_t item, unsigned char mark);

// The actions; each takes the current item (the head) and leaves it where the walk goes on.
void DropDegreeVariants(TranslationContext &context, std::int16_t &h);
void KeepComparativeVariants(TranslationContext &context, std::int16_t &h);
void RenderComparative(TranslationContext &context, std::int16_t &h);
void JoinComparativeModifier(TranslationContext &context, std::int16_t &h);
void RenderSuperlativeWithArticle(TranslationContext &context, std::int16_t &h);
void RenderArticleBestLeast(TranslationContext &context, std::int16_t &h);
void RenderSuperlative(TranslationContext &context, std::int16_t &h);
// postpose 1: "enough", "well" and "a lot" may go after the head; 0: always in front.
void JoinDegreeAdverb(TranslationContext &context, std::int16_t &h, int postpose);
void JoinComparativeAfterAdverb(TranslationContext &context, std::int16_t &h);
void JoinComparativeWithIntensifier(TranslationContext &context, std::int16_t &h);
void JoinComparativeDegreeWord(TranslationContext &context, std::int16_t &h);
void JoinIntensifier(TranslationContext &context, std::int16_t &h);
void CollapseToAdverb(TranslationContext &context, std::int16_t &x);

// Text building. mode 1 writes the comparative, mode 2 the superlative.
void RenderAdjectiveDegree(TranslationContext &context, std::int16_t x, int mode);
// Joins the modifier at m into the head at h = m + 1; h then names the joined Term. A join
// whose texts would pass 86 characters or ten parts is refused and changes nothing.
void BuildAdjectiveGroupText(TranslationContext &context, std::int16_t m, std::int16_t &h);
void MarkDegreeAfterAdverb(TranslationContext &context, std::int16_t x);
// 1 when the part of variant v of item m goes after the head ("enough", "well", "a lot").
int IsPostposedDegreeWord(TranslationContext &context, const feframework::VariantPart &part,
                          std::int16_t m, std::int16_t v);
int IsParticipleAfterAuxiliary(TranslationContext &context, std::int16_t x);

} // namespace fexlat
