// Moves of items and groups inside the chunk's word list for English word order, the
// renumbering of every stored position after items were inserted, and the join of one
// item's single-variant translation into another item's variants. Each keeps the clause
// workspace in step with the word list.
#pragma once

#include "feframework/word_items.h"

#include <cstdint>

namespace fexlat {

struct TranslationContext;

namespace clauses {

// The limits of a joined translation: variants, parts over all variants, characters of part
// text over all parts.
inline constexpr int kJoinMaxVariants = 8;
inline constexpr int kJoinMaxParts = 9;
inline constexpr int kJoinMaxText = 85;

// Items first..last to just before the item now at `to` (to may be count + 1, the end).
// Nothing when last is 0, `to` lies within first..last + 1, or a position is outside the list.
void MoveItem(TranslationContext &context, std::int16_t to, std::int16_t first, std::int16_t last);
// Rotates the span of the groups of items x and y by one item: its last item comes first.
void MoveGroup(TranslationContext &context, std::int16_t x, std::int16_t y);
// After n items were inserted at the position as part of the group: every stored position at
// or after it grows by n. 0 (nothing changed) when that would take the list past 250 items
// or the arguments are negative, else 1.
int ShiftPositions(TranslationContext &context, std::int16_t n, std::int16_t position,
                   std::int16_t group);
std::int16_t CanJoinTranslation(TranslationContext &context, std::int16_t item,
                                const feframework::TranslationVariant *variant);
std::int16_t JoinTranslation(TranslationContext &context, std::int16_t target, std::int16_t source);

} // namespace clauses
} // namespace fexlat
