// Coordination: whether two items can be conjuncts of one coordination, the compatibility of
// semantic subclasses, the coordinators of a range, the previous and the first conjunct of a
// group, and the short-lived list of the Terms of a coordination's conjuncts. Items are
// 1-based positions, groups 1-based GroupTable numbers.
#pragma once

#include "feframework/utility_classes.h"

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// Not symmetric: the nominal, pronoun and verb tests look at a first.
std::int16_t CanCoordinate(TranslationContext &context, std::int16_t a, std::int16_t b);
std::int16_t AreSubclassesCompatible(TranslationContext &context, std::int16_t a, std::int16_t b);
// The first group from x's group to y's whose end item is a coordinator (0 none), and their
// number.
std::int16_t FindCoordinatorGroup(TranslationContext &context, std::int16_t x, std::int16_t y);
std::int16_t CountCoordinators(TranslationContext &context, std::int16_t x, std::int16_t y);
// The next conjunct group to the right of the group, across its complements and the commas
// and coordinating conjunctions after it, not beyond the limit's group; the group itself when
// none.
std::int16_t FindNextConjunct(TranslationContext &context, std::int16_t group, std::int16_t limit);
// The nearest earlier group, not before the limit's, whose next conjunct is the group: the
// group itself when none, 0 when the group before it lies before the limit's group.
std::int16_t FindPreviousConjunct(TranslationContext &context, std::int16_t group,
                                  std::int16_t limit);
// The first group of the coordination that holds the item's group (the last with toLast).
std::int16_t FindFirstConjunct(TranslationContext &context, std::int16_t item, std::int16_t limit,
                               std::int16_t toLast);

// At most this many Terms: the item's and ten conjuncts after it.
inline constexpr std::int16_t kMaxConjuncts = 11;
// A new list of the Terms of the item's group end and of its next conjuncts up to the limit;
// with checkBack each must lead back to the one before within the back limit. Null when the
// list cannot be made. The list never owns its Terms; DeleteConjunctList frees it.
feframework::CPointerArray *CollectConjuncts(TranslationContext &context, std::int16_t item,
                                             std::int16_t backLimit, std::int16_t limit,
                                             std::int16_t checkBack);
// The 1-based position in the list of the item's Term, -1 when absent or for a null list.
std::int16_t FindInConjunctList(TranslationContext &context, std::int16_t item,
                                const feframework::CPointerArray *list);
std::int16_t IsInConjunctList(TranslationContext &context, std::int16_t item,
                              const feframework::CPointerArray *list);
void DeleteConjunctList(TranslationContext &context, feframework::CPointerArray *list);

} // namespace fexlat
