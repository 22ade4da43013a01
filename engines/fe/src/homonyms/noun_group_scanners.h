// Scanners that find, from an item, the noun it belongs to: they walk the word list left or
// right over what a French noun group may hold (determiners, adjectives, participles,
// numerals, "de" complements, commas and conjunctions) and check agreement. Positions are
// 1-based; 0 means none. Every walk stops at the list's ends. Only AgreesWithNounBefore
// changes anything: it may make a noun reading number-neutral.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// The noun before the adjective at the position, over agreeing adjectives and participles
// ("de" between two nouns: the first); 0 when none.
std::int16_t FindNounBefore(TranslationContext &context, std::int16_t position);
// The noun before the adjective that agrees with it, over agreeing modifiers, commas and
// conjunctions of a coordinated run; 0 when none.
std::int16_t FindAgreeingNounBefore(TranslationContext &context, std::int16_t position);
// The head of the noun group that ends just before end, its first item through start (0 when
// there is none); 0 unless the group reaches end exactly.
std::int16_t FindNounGroupBefore(TranslationContext &context, std::int16_t end,
                                 std::int16_t &start);
// The noun that the items between it and the position agree with: direction 0 leftward,
// 1 rightward; 0 when none or another direction.
std::int16_t FindAgreeingHeadNoun(TranslationContext &context, std::int16_t position,
                                  std::int16_t direction);
// The head of a chain of nouns joined by "de" complements that starts at the position and
// ends exactly at end; 0 otherwise.
std::int16_t FindNounChainHead(TranslationContext &context, std::int16_t position,
                               std::int16_t end);
// 1 when the Term, read with the letter, agrees with a noun group before it (over "de"
// complements and coordinated groups).
int AgreesWithNounBefore(TranslationContext &context, std::int16_t position, unsigned char letter);
// The next noun after the position over prenominal adjectives and their links; 0 when none.
std::int16_t FindNextNoun(TranslationContext &context, std::int16_t position);

} // namespace fexlat
