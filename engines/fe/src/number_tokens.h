// Numbers, currency amounts, storage units, French ordinals and mixed tokens: the number
// ('H') and mixed ('N') paths of the tokeniser, which turn such a token into one or two items
// with their agreement codes, and the word path's join of a parenthesised ending ("ami(s)").
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// The number path for the token in wordText; its literal item exists at itemCount.
void RunNumberPath(TranslationContext &context);
// The mixed path for the token in wordText; true when the word path must follow (the token
// turned out to be a word, such as a dotted abbreviation).
bool RunMixedPath(TranslationContext &context);

// The lookup record becomes a number: its codes, a length in inches or seconds (a double quote
// behind a decimal number joins it), a percentage's length without the "%", a leading "&" or
// "#" dropped from an amount.
void PrepareNumberToken(TranslationContext &context, char *token, std::int16_t *length);
// A currency sign before or after an amount (or alone): 1 when the items are made.
int SplitCurrencyToken(TranslationContext &context, const char *token);
// A "-" or "/" in the token marks the codes; the 1-based position of "/", 0 when none.
std::int16_t MarkNumberPunctuation(TranslationContext &context, const char *token);
// Every "&" and "#" of the token and of the same places of the translation becomes "$"; the
// token's length.
std::int16_t MarkReservedChars(TranslationContext &context, char *token);
// The agreement codes of a number (positions 3 and 4 of the record's codes) by its integer
// part: "55" for 12, "51" for 21, "50" for 1.000, the digit itself for a single digit.
void SetNumberAgreementCodes(TranslationContext &context, const char *token);
// Digits followed by a storage unit ("64K", "64KB", "2Mb"): 1 when the lookup record holds the
// unit item; a failed number gets 'N' as its class.
int ReadStorageUnitToken(TranslationContext &context);
// A French ordinal (1er, 1ère, 2e, 3ème, XIe): 1 when the lookup record holds it with its
// English ordinal ("1-st", "2-nd", "21-st", "11-th").
int RecognizeOrdinal(TranslationContext &context, const char *token);
// 1 when the text is one of the seven French ordinal endings.
int IsOrdinalSuffix(const char *text);
// A decade written with digits, an apostrophe and "s" ("80's"): the number without them.
void ReadDigitsApostropheS(TranslationContext &context, std::int16_t index, char *token);
// Letters, a dot and more text ("art.5"): the part with its dot (or without) looked up, the
// rest appended as fixed text. 1 when the item was made.
int AnalyzeDottedToken(TranslationContext &context, const char *token);
// A plural or verb ending in brackets behind a word ("ami(s)", "fini(ent)"): 1 when the
// bracket and the ending were joined to the word's item.
int JoinParenthesisedEnding(TranslationContext &context);

} // namespace fexlat
