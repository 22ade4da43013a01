// The searches the group-level noun rules make beside a preposition group: a parallel noun
// group after a second preposition ("de Paris à Lyon"), a time group that a verb frame before
// it turns into "... ago", and the decision on a preposition that forms a group of its own.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// The last group of the construction parallel to noun group g (a noun after a second
// preposition that agrees with g's head), 0 when none; the second preposition's group goes
// to `preposition` (0 when none is found).
std::int16_t FindParallelGroup(TranslationContext &context, std::int16_t g,
                               std::int16_t &preposition);
// 1 when the noun group g, after its preposition, opens a parallel construction.
int HasParallelGroup(TranslationContext &context, std::int16_t g);
// 1 when the groups up to n frame the time group g as a past interval; g may move on over a
// "de" complement to the group that holds the time noun.
int ExtendTimeGroup(TranslationContext &context, std::int16_t n, std::int16_t &g);
// A group whose only item is an unambiguous preposition: joined with the noun, numeral or
// pronoun group after it (the noun group's preposition chosen first); g follows the join.
void ResolvePrepositionGroup(TranslationContext &context, std::int16_t &g);

} // namespace fexlat
