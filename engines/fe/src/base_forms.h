// The base-form queries of the exports GetBases and GetBasesEx: a French word (and the
// phrase it may begin) analysed by the lexical stage on the library's default context, and
// every reading found reported as its base form with its grammar code, as text or as binary
// records. Nothing is ever written at or past the caller's length.
#pragma once

#include "feframework/word_items.h"

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// A query of this many characters or more is refused.
inline constexpr int kQueryLimit = 128;
// The marker query of mode 4096 and the 56 marker bytes it answers.
inline constexpr int kMarkerQueryMode = 4096;
inline constexpr char kMarkerQuery[] = "[[morphmod";
inline constexpr int kMarkerBytes = 56;
// Modes of GetBasesEx.
inline constexpr std::int32_t kBasesText = 0;
inline constexpr std::int32_t kBasesMerged = 1;
inline constexpr std::int32_t kBasesRecords = 2;
inline constexpr std::int32_t kBasesDirectRecords = 4;
inline constexpr std::int32_t kBasesVariantRecords = 5;

// The whole query: bytes of the answer, or 0.
std::int32_t CollectBaseForms(TranslationContext &context, std::int32_t dictionaryIndex,
                              const char *query, char *buffer, std::int32_t length,
                              std::int32_t mode);

// The context made ready for a query: a fresh word list, the query alone in the sentence
// buffer. 1, or 0 when memory runs out.
int SetQueryText(TranslationContext &context, const char *query);
// The next reading of the query word added to the word list (1), or 0 when none is left.
// state: -1 before the first call. base receives the reading's base form (127 characters at
// most), classNumber its class number.
int NextQueryReading(TranslationContext &context, const char *queryWord, std::int16_t &state,
                     char (&base)[kQueryLimit], std::int16_t minPhraseLength,
                     std::int16_t &classNumber, std::int32_t mode);
// The text modes' class suffix (a line feed and the number) into out (at least 5 bytes):
// the number of digits, or 0 and an empty suffix for a negative number.
int AppendBaseClassNumber(std::int16_t classNumber, char *out);
// Writes the Terms of the word list at offset in the mode's format; in the binary modes the
// Terms are deleted as they are written. The new offset. overflow is set when a byte of the
// answer could not be written within the length.
std::int32_t WriteBaseRecords(TranslationContext &context, char *buffer, std::int32_t length,
                              std::int32_t offset, std::int32_t mode, bool &overflow);
// The word (one Term in the list) cut into one Term per reading, each with its class code;
// a word with its phrase is left whole. The number of Terms after the split.
std::int16_t SplitTermByReadings(TranslationContext &context);
// The class code of the binary records: 1 noun, 2 adjective, 3 verb, 5 e class, ...
std::int16_t ReadingClassCode(TranslationContext &context, std::int16_t position);
// Gives form number f to every part of an English paradigm whose range has that many forms;
// false when no part took it.
bool NextFormNumber(TranslationContext &context, feframework::Term &term, std::int16_t f);
// Each variant's parts as English words, a variant ended by "; ", the final blank removed;
// cut at 86 characters.
void JoinRenderedVariantTexts(TranslationContext &context, const feframework::Term &term,
                              char (&out)[feframework::kText86 + 1]);
// Mode 1: function-word readings dropped, and of several readings of one class only the
// first keeps it.
void MergeQueryReadings(TranslationContext &context, const char *queryWord);
// Deletes the context's word list.
void FreeItemList(TranslationContext &context);

} // namespace fexlat
