// What the homograph rules share: reading a neighbour's class and code
// characters without leaving the list, rewriting a code, inserting and
// deleting words within the list's bound, and the small variant edits the
// rules repeat.
#pragma once

#include "translation_context.h"

#include "code_positions.h"
#include "platform/oem_literal.h"
#include "rupair/readings.h"
#include "rupair/sentence_item.h"
#include "rupair/word_list.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace erxlat::homographs {

using rupair::kVariantTextLength;
using rupair::kWordTextLength;

// A rule never lets the list grow past this many words, so that every word
// and the sentence end the walk may add still find an item.
inline constexpr int kMaxRuleWords = kMaxItems - 1;

// Code characters of the dictionary's codes outside ASCII.
inline constexpr char kMonthMark =
    static_cast<char>(platform::oem866("б")[0]); // noun feature 5 of a month
inline constexpr char kYearMark =
    static_cast<char>(platform::oem866("б")[0]); // 'б' at position 5 of a year noun
inline constexpr char kMark8A = static_cast<char>(platform::oem866("К")[0]);
inline constexpr char kMarkA2 = static_cast<char>(platform::oem866("в")[0]);
inline constexpr char kMarkA3 = static_cast<char>(platform::oem866("г")[0]);
inline constexpr char kMarkA4 = static_cast<char>(platform::oem866("д")[0]);
inline constexpr char kMarkA8 = static_cast<char>(platform::oem866("и")[0]);
inline constexpr char kMarkAF = static_cast<char>(platform::oem866("п")[0]);
inline constexpr char kMarkE4 = static_cast<char>(platform::oem866("ф")[0]);
inline constexpr char kMarkE9 = static_cast<char>(platform::oem866("щ")[0]);
inline constexpr char kMarkEA = static_cast<char>(platform::oem866("ъ")[0]);
inline constexpr char kMarkEF = static_cast<char>(platform::oem866("я")[0]);
inline constexpr char kMark1D = '\x1D';
inline constexpr char kNameMark = '\x1C'; // noun feature 5 of a person-name word

rupair::WordNode *Word(TranslationContext &context, int i);
int WordCount(const TranslationContext &context);
// The code character of word i at position k; 0 for a word outside the list.
char CodeAt(TranslationContext &context, int i, int k);
inline char ClassOf(TranslationContext &context, int i) {
    return CodeAt(context, i, kCodeClass);
}
// 1 when the character is one of set (never for 0).
bool OneOf(char c, std::string_view set);
bool ClassIn(TranslationContext &context, int i, std::string_view set);
char CaseMark(TranslationContext &context, int i);
// Word i's positions 0 and 1 are "00".
bool IsUncoded(TranslationContext &context, int i);
bool CodeBegins(TranslationContext &context, int i, std::string_view start);

// Copies text over the code from position 0 and blanks the rest of the
// positions up to `last`; positions after `last` (the quote and case marks)
// stay.
void SetCode(rupair::WordNodeBase &node, std::string_view text, int last = 27);
void SetCodeChar(TranslationContext &context, int i, int k, char c);

// 1 when n more words still fit the list.
bool CanAddWords(const TranslationContext &context, int n);
// Takes the node and inserts it at the 1-based position; false (the node
// released) when the list is full or the position is outside 1..count + 1.
bool InsertWord(TranslationContext &context, int at, std::unique_ptr<rupair::WordNode> node);
void DeleteWord(TranslationContext &context, int i);
// A node of the context's current entry, with the end position and token class.
std::unique_ptr<rupair::WordNode> NodeOfEntry(UnpackedEntry &entry, std::int16_t endPosition,
                                              char tokenClass);
// A node of the default entry of text (fixed text, paradigm 32000).
std::unique_ptr<rupair::WordNode> NodeOfText(const char *text, std::int16_t endPosition,
                                             char tokenClass);
std::unique_ptr<rupair::WordNode> CopyOfWord(TranslationContext &context, int i);

rupair::ReadingVariant *FirstVariant(TranslationContext &context, int i);
// The text of word i's first variant; "" when it has none.
const char *FirstText(TranslationContext &context, int i);
std::int16_t FirstReadingSize(TranslationContext &context, int i);
// Appends (or puts in front) a variant to word i's first reading.
void AppendVariant(TranslationContext &context, int i, std::int16_t paradigm, std::int16_t form,
                   const char *text);
void PrependVariant(TranslationContext &context, int i, std::int16_t paradigm, std::int16_t form,
                    const char *text);
inline void AppendFixed(TranslationContext &context, int i, const char *text) {
    AppendVariant(context, i, kFixedTextParadigm, 0, text);
}
// Appends every variant of word from's first reading to word to's first reading.
void AppendFirstReading(TranslationContext &context, int to, int from);
void SetSingleFixed(TranslationContext &context, int i, const char *text);
// Word i keeps its first reading only.
void KeepFirst(TranslationContext &context, int i);
// The joined texts of word i's readings ("a&b#c#").
void JoinedTexts(TranslationContext &context, int i, char *out);

// A word group ends after word a.
std::int16_t IsGroupBoundaryAfter(TranslationContext &context, std::int16_t a);
std::int16_t IsGroupBoundaryOrArticleAfter(TranslationContext &context, std::int16_t a);

// The three range tests on paradigms of the loaded inflection header.
std::int16_t NounLow();
std::int16_t NounHigh();
std::int16_t AdjectiveHigh();
std::int16_t VerbHigh();

} // namespace erxlat::homographs
