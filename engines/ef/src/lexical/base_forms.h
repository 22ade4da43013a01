// The base-form query of the GetBases export: the dictionary base forms of an English word
// (or of a phrase of the whole query) with the grammar code of each analysis.
#pragma once

#include "frame/ef_context.h"

#include <cstdint>

namespace efxlat {

// Queries of this many characters or more are not analysed.
inline constexpr int kBaseQueryLimit = 128;
// The one answer mode of this engine.
inline constexpr std::int32_t kBasesDefaultMode = 0;

// Every analysis of the query's first word (or the dictionary phrase that reaches its last
// word) into the buffer: per analysis the base form, a line feed and the class number text,
// a line feed, the 256-character code (zero bytes as blanks) and a zero byte; then one more
// zero byte. The answer is the number of bytes of the analyses, without the final zero byte.
// With a null query or a zero length nothing is written and the size is answered; a query of
// 128 characters or more, or a buffer shorter than the size plus one, gives 0 and nothing is
// written.
std::int32_t CollectBaseForms(TranslationContext &context, std::int32_t dictionaryIndex,
                              const char *query, char *buffer, std::int32_t length,
                              std::int32_t mode);
// A fresh word list with the query (cut to 127 characters) as a one-sentence chunk; 0 when
// memory runs out.
int SetQueryText(TranslationContext &context, const char *query);
// The next analysis of the word: on the first call (position -1) the dictionary entry of the
// word with the query's text after it, when a phrase reaches the phrase limit (or there is
// none); then, while the position (the ending characters removed so far) is before the end
// of the word, the next ending analysis. 1 with the analysis's Term at ItemCount, its text as
// the base form (at most 127 characters) and its class number; else 0 with the Terms from
// ItemCount on removed.
int AnalyzeQueryWord(TranslationContext &context, const char *word, std::int16_t &position,
                     char (&base)[kBaseQueryLimit], std::int16_t phraseLimit,
                     std::int16_t &classNumber, std::int32_t mode);
// A line feed and the class number in decimal (32000 and numbers above 1000 as 0) into out
// (at least 7 bytes); nothing for a negative number. The number of digits.
int AppendBaseClassNumber(const TranslationContext &context, std::int16_t classNumber, char *out,
                          std::int32_t mode);

} // namespace efxlat
