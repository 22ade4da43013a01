#include "clauses/time_groups.h"

#include "clauses/analysis_support.h"
#include "clauses/clause_items.h"
#include "readings.h"
#include "synthesis/group_finishing.h"

namespace fexlat::clauses {

namespace {

using support::End;
using support::Has;
using support::Start;

// The clause stage keeps a preposition in a group of its own before the noun group it
// governs ("en" + "1998"): such a group is opened by that preposition.
bool FollowsPreposition(TranslationContext &context, std::int16_t start) {
    const std::int16_t before = P16(start - 1);
    return before >= 1 && Has(context, before, Reading::P) &&
           Start(context, GroupOfItem(context, before)) == before;
}

// A date that stands alone, with no article ("Paris, 3 mai 1998"), is a dateline or a heading
// and takes no preposition in English either.
bool IsBareDate(TranslationContext &context, std::int16_t start, std::int16_t end) {
    return start == end && Code(context, end, 27) == 'h';
}

} // namespace

std::int16_t RenderSahedGroup(TranslationContext &context, std::int16_t group) {
    const std::int16_t s = Start(context, group);
    const std::int16_t e = End(context, group);
    if (s < 1 || e < s || FollowsPreposition(context, s))
        return 0;
    if (IsBareDate(context, s, e))
        return 1;
    return RenderTimeExpressionGroup(context, group);
}

} // namespace fexlat::clauses
