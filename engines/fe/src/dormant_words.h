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

// While the current item is the first: the words whose base form, in capitals, is a company
// suffix ("LTD", "GMBH", "INC", "AG", "E V", "MBH"); their number.
int CountCompanySuffixes(TranslationContext &context);
// Marks the word sequences (up to six words, the longest first) that the names table holds:
// their words get the entry's attributes and flags 0x1 and 0x4, the last one 0x20, and 0x2
// when the entry is written otherwise. A word that already has flags ends the walk; then
// every word from the current item on gets the top flag bit. The number of names found.
int MarkNamesFromTable(TranslationContext &context);
// Merges n words from position a into the first: it keeps its first part only (every part of
// its first variant with allParts), and each following word adds its first part (every part
// of its first variant with allParts) to each of its variants; the following words are
// removed, and the text of word b (0: none) of the merged range becomes the first word's.
// Nothing for positions outside the list, n < 1 or b beyond the range. 1 when merged.
int MergeWords(TranslationContext &context, std::int16_t a, std::int16_t n, std::int16_t b,
               bool allParts);

} // namespace fexlat
