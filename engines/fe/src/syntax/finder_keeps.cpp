/*
 * Lets a search settle one reading of one item in two steps: a chooser names the item and class
 * letter, and KeepFinderReading hands that choice to KeepReading, doing nothing for an empty one.
 */
#include "syntax/finder_keeps.h"

#include "clauses/clause_items.h"
#include "keep_readings.h"
#include "readings.h"
#include "syntax/item_features.h"
#include "syntax/rule_helpers.h"

namespace fexlat {

void KeepFinderReading(TranslationContext &context, const FinderKeep &keep) {
    if (keep.Any())
        KeepReading(context, keep.item, keep.reading);
}

FinderKeep InfinitiveReadingToKeep(TranslationContext &context, std::int16_t group) {
    const std::int16_t w = clauses::EndOfGroup(context, group);
    if (IsAmbiguous(context, w) == 0)
        return {};
    return {w, 'v'};
}

// The order of the tests is the priority: an item with both A and E readings yields 'a'.
FinderKeep ReadingToSettleAfterVerb(TranslationContext &context, std::int16_t item) {
    if (syntax::Has(context, item, Reading::A))
        return {item, 'a'};
    if (syntax::Has(context, item, Reading::E))
        return {item, 'e'};
    if (ReadingFeatureV0Is1(context, item) != 0)
        return {item, 'v'};
    return {};
}

} // namespace fexlat
