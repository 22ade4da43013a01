// The phrase dictionary with typed gaps: entries whose words need not stand side by side (an
// English verb phrase with its object between its words, "take X into account"). The entry
// names the kind of words that may fill its gap by a letter at code position 14, and its
// translation marks with the character 23 where the gap's own translation goes. The matcher
// checks a candidate against the items and merges it: the first item becomes the phrase, the
// gap's items stay, and an item after the gap takes the translation that follows the gap.
#pragma once

#include "frame/ef_context.h"

#include <cstdint>

namespace efxlat {

// The character of a phrase translation where the gap's translation goes.
inline constexpr char kGapMarker = 23;
// The code position of the gap type of a phrase entry.
inline constexpr int kCodeGapType = 14;
// The code position that ties a head item to its tail item.
inline constexpr int kCodePartner = 185;
// The word list offered to the dictionary: at most 100 words, 250 characters with their
// separators.
inline constexpr int kPhraseWordLimit = 100;
inline constexpr int kPhraseTextLimit = 250;
// The extended lookups one search asks at most.
inline constexpr int kMostPhraseAsks = 64;

// For the item at itemCount that its lookup marked as the start of longer entries: two passes
// (surface texts, then base forms) offer the following words to the dictionary and merge the
// first candidate that matches.
void LookupPhrases(TranslationContext &context);
// Asks the dictionary for candidates over the word list (count words, the current item's
// first) until one matches (1) or none is left (0). The two trailing values are not used.
int SearchPhraseEntries(TranslationContext &context, WordSlot *slots, int count,
                        std::int16_t unused1 = -1, std::int16_t unused2 = -1);
// The candidate in the context's phrase record over the first count slots: 1 when it matched
// and was merged into the items, 0 (nothing changed) when not.
int MatchPhraseEntry(TranslationContext &context, const WordSlot *slots, int count,
                     std::int16_t unused1 = -1, std::int16_t unused2 = -1);

} // namespace efxlat
