// The searches of the "PREFIX." table: the longest English prefix that begins a word, and a
// word that is exactly a table prefix.
#pragma once

#include "frame/ef_context.h"

#include "feframework/lookup_records.h"

#include <cstdint>

namespace efxlat {

// The index of a search that found nothing (one past the table's last record).
inline constexpr std::int16_t kNoPrefix = 33;

// With the index -1: 1 and the index of the longest table prefix that begins the word, or 0
// and the index 33 (an index of 33 or more answers 0 at once).
int FindLongestPrefix(const TranslationContext &context, const char *word, std::int16_t *index);
// 1 when the word is exactly a table prefix (the index then is its record), else 0.
int FindPrefixExact(const TranslationContext &context, const char *word, std::int16_t *index);

// A word of more than two characters that is a known word (or a known word's ending form)
// behind the table's longest prefix that begins it: the item at ItemCount becomes the prefixed
// word, its renderings with the prefix's French in front ("re" in front of a verb's rendering
// for the English "re"), and the record takes the item. 1 then; 0 when the word has no such
// prefix, the stem is empty, unknown, marked '*' at code position 2 or rendered by nothing
// ("@#"), or the item's class takes no prefix (the item then stays made).
int StripPrefixAndLookup(TranslationContext &context, const char *word,
                         feframework::LookupRecord &record);

// A word that is a table prefix and a word the dictionary knows ("unknown"): the known word
// (looked up with the text after the token, so that a phrase may be found) into the record,
// every alternative with the prefix's French in front («inconnu»). The prefix answer is 1
// when a table prefix shorter than the word begins it; the lookup answer is the dictionary's,
// left 0 when the record's class takes no prefix or its rendering is "@#" (the record then
// holds the lookup as it came). The prefix's length and record index go to the outputs.
void LookupPrefixedPart(TranslationContext &context, const char *word, int *prefixLength,
                        feframework::LookupRecord &record, int *prefixAnswer, int *lookupAnswer,
                        std::int16_t *prefixIndex);

} // namespace efxlat
