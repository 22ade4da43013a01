// Proper-name runs: a run of capitalised or quoted words next to the current
// word (two names joined by a conjunction, a quoted title, a name after a
// common noun) is joined into one word with a fixed English text, so that
// the name is carried as one noun. A joined text of 40 characters or more
// is never used: such a run stays as it is.
#pragma once

#include "re_context.h"

#include <cstdint>

namespace rexlat {

// The longest joined text that is used.
inline constexpr int kNameTextLimit = 39;

// Looks at the words before wordIndex: 1 when it joined words (wordIndex
// then holds the current word's new index), else 0.
std::int16_t JoinNameRunBefore(TranslationContext &context);
// Looks at the words after wordIndex: 1 when it joined words (wordIndex then
// holds the word that carries the joined text), else 0.
std::int16_t JoinNameRunAfter(TranslationContext &context);

// Puts a fixed-text word of the text in place of word number, keeping that
// word's end position (or taking endPosition when it is not negative) and
// giving it the capital mark; nothing when the number is outside the list.
void PlaceNameItem(TranslationContext &context, const char *text, int number, char capitalMark,
                   int endPosition = -1);
// 1 when word k's class character is a double quote, an apostrophe or one
// of the code page 866 quote and frame characters.
int IsQuoteWord(TranslationContext &context, int k);
// Changes the text in place by a capital mark: 'L' upper-cases the first
// letter and every letter after a blank or a quote, 'C' every letter.
void ApplyCapitalMark(char mark, char *text);

} // namespace rexlat
