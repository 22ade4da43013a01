// Prefix stripping, the last dictionary attempt for an unknown word: a known French prefix of
// the PREFIX table (or "re", "ré") is cut off, the rest looked up, and the item rebuilt with
// the prefix's English rendering in front of its translations ("re-" on a verb).
#pragma once

#include "lookup.h"

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// The state a first search starts from, and the state when no prefix is left.
inline constexpr std::int16_t kPrefixSearchStart = -1;
inline constexpr std::int16_t kPrefixSearchDone = 35;

// The longest PREFIX record that begins the word (state -1 on the first call), then the next
// shorter ones of its group: 1 with the record's index in state, or 0 (state 35) when none is
// left.
int FindLongestPrefix(TranslationContext &context, const char *word, std::int16_t *state);
// 1 when the word is a PREFIX record's prefix; index holds the last record compared.
int FindPrefixExact(const char *word, std::int16_t *index);
// 1 when the word was a prefix and now holds its replacement (at most 40 characters).
int ReplacePrefixWord(TranslationContext &context, char *word);
// 1 when an item was made at itemCount from the word without its prefix (the record then
// holds it), else 0.
int StripPrefixAndLookup(TranslationContext &context, const char *word, LookupRecord &record);

} // namespace fexlat
