/*
 * Reads group boundaries from the clause's stack and answers 0 for a group number outside it.
 */
#include "transfer/group_access.h"

#include "translation_context.h"
#include "wordclass/clause_workspace.h"

namespace erxlat {

// The stored top is clamped to 0..kGroupStackCapacity because GroupItem and GroupValue index their
// arrays on the strength of this result.
std::int16_t GroupCount(const TranslationContext &context) {
    const int top = context.clause.groupStack.top;
    return static_cast<std::int16_t>(
        top < 0 ? 0 : (top > kGroupStackCapacity ? kGroupStackCapacity : top));
}

std::int16_t GroupItem(const TranslationContext &context, int g) {
    if (g < 0 || g > GroupCount(context))
        return 0;
    return context.clause.groupStack.last[static_cast<std::size_t>(g)];
}

// Unlike GroupItem, entry 0 is refused here.
std::int16_t GroupValue(const TranslationContext &context, int g) {
    if (g < 1 || g > GroupCount(context))
        return 0;
    return context.clause.groupStack.lead[static_cast<std::size_t>(g)];
}

std::int16_t GroupFirstItem(const TranslationContext &context, int g) {
    // Group 1 starts after the previous clause; with heads at items 3 and 6, group 2 starts at 4.
    if (g < 2)
        return static_cast<std::int16_t>(ClauseStartItem(context) + 1);
    return static_cast<std::int16_t>(GroupItem(context, g - 1) + 1);
}

unsigned char GroupCode(const TranslationContext &context, int g, int p) {
    return CodeAt(context, GroupItem(context, g), p);
}

std::int16_t ClauseStartItem(const TranslationContext &context) {
    return context.clause.groupStack.last[0];
}

} // namespace erxlat
