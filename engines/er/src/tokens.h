// Cutting the sentence buffer into tokens and naming their kind: class
// letters, case marks, the quote and bracket marks of a word, and the class
// letters of punctuation and pseudo-graphic nodes.
#pragma once

#include "translation_context.h"

#include "rupair/quotes.h"

#include <cstdint>

namespace erxlat {

using rupair::IsCp866QuoteChar;

// A token's text holds at most this many characters; the next one starts a new token.
inline constexpr int kMaxTokenChars = 39;

std::int16_t SkipBlanks(const TranslationContext &context, std::int16_t position);
// Cuts the token at position into text (kTokenTextSize bytes); may insert a
// blank into the sentence buffer to split an over-long run.
void ClassifyToken(TranslationContext &context, char *text, char &tokenClass, std::int16_t &length,
                   std::int16_t &position);
// Lowers the Latin capitals of text's first length characters.
void FoldTokenCase(char *text, std::int16_t length, std::int16_t &found, char &mark);
void NoteTokenQuotes(TranslationContext &context);
void ReplaceAmpersandToken(char *text, char &tokenClass, std::int16_t &length);
void MarkPunctuationNode(TranslationContext &context, std::int16_t index, char *text,
                         std::int16_t &length);
void MarkPseudoGraphicNode(TranslationContext &context);
std::int16_t IsOpenCloseBracket(unsigned char c);

} // namespace erxlat
