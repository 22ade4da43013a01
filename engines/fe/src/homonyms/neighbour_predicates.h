// The questions the homonym rules ask again and again about a word's neighbourhood: does a
// run of determiners and adjectives agree with the noun after it, does a "de" follow a
// quantity word, does a word stand inside quotes, is a "soit" answered by a second one. Each
// reads the word list and changes nothing; 1/0 or a position (0 for none); positions outside
// the list read as words without readings.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// 1 when every item from start to noun - 1 can precede the noun as its determiner,
// possessive, numeral or adjective.
int PrenominalRunAgrees(TranslationContext &context, std::int16_t start, std::int16_t noun);
// The leftmost start of such a run; the noun itself when there is none.
std::int16_t FindPrenominalStart(TranslationContext &context, std::int16_t noun);
int IsQuantityWord(TranslationContext &context, std::int16_t position);
// 1 when the item is the preposition d or a contracted article right after a quantity word.
int FollowsQualifier(TranslationContext &context, std::int16_t position);
// 1 when "de" after the next item's quantity word opens a noun group.
int StartsQuantityComplement(TranslationContext &context, std::int16_t position);
int IsMarkedBeforeJClause(TranslationContext &context, std::int16_t position);
// The opening quote or bracket of the pair that holds the item read as the letter, over the
// coordinated members beside it; kind '"' quotes, '(' brackets, 'i' (letter 'n') a noun with
// its modifiers. 0 when there is none or the marks do not pair.
std::int16_t FindEnclosingMarks(TranslationContext &context, std::int16_t position,
                                unsigned char letter, unsigned char kind);
// «soit ..., soit ...» before infinitives (the form before adjectives, MatchSoitSoit, is the
// verb group rules' own).
int MatchSoitSoitInfinitive(TranslationContext &context, std::int16_t position);
int HaveSameNounSubclass(TranslationContext &context, std::int16_t first, std::int16_t second);
int IsFunctionWordOrVerbForm(TranslationContext &context, std::int16_t position);
int IsParticleWord(TranslationContext &context, std::int16_t position);
// 1 when the adjectives at first and second are coordinated modifiers of one noun.
int AreCoordinatedAdjectives(TranslationContext &context, std::int16_t first, std::int16_t second);

} // namespace fexlat
