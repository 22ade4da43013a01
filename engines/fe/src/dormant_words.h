// Word functions the engine carries for the name and number rules but does not call yet.
#pragma once

#include <array>
#include <cstdint>

namespace fexlat {

struct TranslationContext;

// The five name attributes and the flags word of the word at item position p; false (all
// zero) for a position outside the word list.
bool NameAttributesOf(const TranslationContext &context, std::int16_t p,
                      std::array<std::int32_t, 5> &attributes, std::int32_t &flags);
// 1 when the text is a Roman numeral of the letters I, V, X and L; 0 for an empty text and
// while the current word is the pronoun "il" in any of its spellings.
int IsRomanNumeral(const TranslationContext &context, const char *text);
// Replaces every occurrence of search in the zero-terminated text of the buffer (size bytes)
// by replacement. The search resumes after each replacement, so a replacement that holds
// the search text is not searched again; a replacement that would not fit ends the work.
// The number of replacements.
int ReplaceAllInBuffer(char *buffer, int size, const char *search, const char *replacement);

} // namespace fexlat
