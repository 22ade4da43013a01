// The readings the clause finders settle while they search. A finder first works out, reading
// only, which reading of which item it settles (a FinderKeep); KeepFinderReading is the one
// place that settles it, at the point of the search where the finder settles it. The choice
// functions change nothing, so a caller may ask them ahead of a search to learn whether the
// search will settle a reading there.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

struct FinderKeep {
    std::int16_t item = 0; // 1-based position; 0 for none
    char reading = 0;      // the class letter of the reading kept ('a', 'e', 'n', 'v')

    bool Any() const { return item >= 1 && reading != 0; }
};

// Keeps the reading the choice names; nothing for no choice.
void KeepFinderReading(TranslationContext &context, const FinderKeep &keep);

// The verb reading the infinitive walk settles at the infinitive group it stopped at: the
// group's last item, while that item is still ambiguous.
FinderKeep InfinitiveReadingToKeep(TranslationContext &context, std::int16_t group);

// The reading the subject walk settles at an ambiguous item after the verb that it cannot pass
// as it stands: its adjective, else its participle, else its verb reading that can stand as a
// noun phrase. None when the item has none of them (the walk then weighs its noun reading
// against the range's nouns).
FinderKeep ReadingToSettleAfterVerb(TranslationContext &context, std::int16_t item);

} // namespace fexlat
