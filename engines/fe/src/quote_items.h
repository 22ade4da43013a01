// Quotes, apostrophes used as quotes and brackets around words: the quote step the tokeniser
// runs on every token before it is looked up, the coding of punctuation items, the merging
// of one quoted or bracketed word with its quotes into one item (run by the pre-syntactic
// passes on each punctuation item), and the character tests of quotes and brackets.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// The quote situation of the token (quoteState).
inline constexpr std::int16_t kQuoteNone = 0;
inline constexpr std::int16_t kQuoteAlone = 1;
inline constexpr std::int16_t kQuoteBracketed = 2;
inline constexpr std::int16_t kQuoteRemoved = 3;
inline constexpr std::int16_t kQuoteBeforeApostrophes = 4;
// Position 0 of a graphic item.
inline constexpr unsigned char kGraphicItem = 0xE9;
// Position 19 of a word merged with its quotes.
inline constexpr char kMergedMark = '~';

// The character tests: 1 or 0; the character 0 is in no set.
int IsQuoteChar(const TranslationContext &context, unsigned char c);
int IsQuoteOrApostrophe(const TranslationContext &context, unsigned char c);
int IsClosingQuoteChar(const TranslationContext &context, unsigned char c);
int IsBracketChar(const TranslationContext &context, unsigned char c);
int IsOpeningBracket(const TranslationContext &context, unsigned char c);
int IsClosingBracket(const TranslationContext &context, unsigned char c);

// The quote step of the token in wordText that ends just before sentencePos.
void ResolveTokenQuotes(TranslationContext &context);
// Codes the item of a punctuation token; two apostrophes or backquotes become one double
// quote (token and length change).
void MarkPunctuationItem(TranslationContext &context, std::int16_t index, char *token,
                         std::int16_t *length);
// The item at itemCount becomes a graphic item.
void MarkGraphicItem(TranslationContext &context);
// The punctuation item at itemCount: opening or closing, and a single word between it and
// its matching closing item merged with both.
void NormalizeQuoteItem(TranslationContext &context);

// The item hook of the passes: it answers 0, so the index stays.
int RunItemHook(TranslationContext &context, std::int16_t *index);
int AlwaysZeroHook();
TranslationContext &PostCheckHook(TranslationContext &context);

} // namespace fexlat
