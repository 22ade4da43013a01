// Case in the engine's 8-bit text: the dictionaries hold French words in lower case, so a
// token is lowered before it is looked up and its capital mark (position 29 of its codes:
// ' ' none, 'L' an initial capital, 'C' capitals) records how it was written, for the
// output to restore. Also the character tests of the lexical stage. The text is code page
// 850, except that 0xB3 and 0xB4 stand for the lower- and upper-case o-e ligature.
#pragma once

#include <array>
#include <cstdint>

namespace fexlat {

struct TranslationContext;

inline constexpr char kMarkNone = ' ';
inline constexpr char kMarkInitial = 'L';
inline constexpr char kMarkCapitals = 'C';
// Copied from an item's codes, it reads as capitals.
inline constexpr char kMarkCapitalsCopied = '2';
// At position 29 of a found entry's codes: the token keeps its case.
inline constexpr char kKeepCase = 'B';

using CaseTable = std::array<unsigned char, 256>;
extern const CaseTable kUpperTable;
extern const CaseTable kLowerTable;

unsigned char ToUpperOem(const TranslationContext &context, unsigned char c);
unsigned char ToLowerOem(const TranslationContext &context, unsigned char c);
int IsApostrophe(const TranslationContext &context, unsigned char c);
int IsVowelOem(const TranslationContext &context, unsigned char c);
int IsVowelAscii(const TranslationContext &context, unsigned char c);
int IsAmpOrHash(const TranslationContext &context, unsigned char c);
int ReturnZeroCharTest(const TranslationContext &context, unsigned char c);

// Lowers the token (length characters) in place and sets the mark; the answer is cleared.
// A token just found (a non-zero answer) whose entry keeps its case is left as written.
// At a sentence's start an initial capital is no mark.
void NormalizeTokenCase(TranslationContext &context, char *token, std::int16_t *length,
                        std::int16_t *answer, char *mark);
// The same for a word asked about on its own (IsInDict): no sentence around it, so the mark
// says whether lowering changed the word.
void NormalizeQueryCase(TranslationContext &context, char *word, char *mark);
// 'L' upper-cases the first letter of every word (after a blank, a double quote or an
// apostrophe), 'C' every letter; any other mark leaves the text.
void ApplyCapitalMark(const TranslationContext &context, char mark, char *text);

} // namespace fexlat
