// Quotation marks and brackets of the English tokens: HandleTokenQuotes strips quote
// characters from the token, adds an item for an opening quote, sets the quote kind, and
// moves a comma or dot that stands inside a closing quote or bracket behind it in the
// sentence buffer. The character tests of quotes and brackets serve it and the later steps.
#pragma once

#include "frame/ef_context.h"

namespace efxlat {

// Quote kinds.
inline constexpr std::int16_t kQuoteKindNone = 0;
inline constexpr std::int16_t kQuoteCloses = 1;
inline constexpr std::int16_t kBracketCloses = 2;
inline constexpr std::int16_t kQuoteRemoved = 3;
inline constexpr std::int16_t kDoubleApostrophes = 4;

// The first claim test of the pre-syntactic pass, which never claims.
inline int AlwaysZeroHook(const TranslationContext &) {
    return 0;
}
// 1 for the double quote, 2 for the apostrophe, else 0.
int IsQuoteChar(const TranslationContext &context, unsigned char c);
inline int IsQuoteOrApostrophe(const TranslationContext &context, unsigned char c) {
    return IsQuoteChar(context, c);
}
inline int IsQuoteMark(const TranslationContext &context, unsigned char c) {
    return IsQuoteChar(context, c);
}
// The 1-based place in "()<>[]{}", "(<[{" or ")>]}", else 0.
int IsBracketChar(const TranslationContext &context, unsigned char c);
int IsOpeningBracket(const TranslationContext &context, unsigned char c);
int IsClosingBracket(const TranslationContext &context, unsigned char c);
// The partner of a bracket (a quote is its own); any other character unchanged.
unsigned char MatchingDelimiter(const TranslationContext &context, unsigned char c);

// The quote step of the token in the lexical work fields, which ends just before the scan
// position.
void HandleTokenQuotes(TranslationContext &context);

} // namespace efxlat
