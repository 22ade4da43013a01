// Digit tokens as number items: the agreement digit of a number, its shape marks, ordinals
// ("1st", "2nd") and decades ("1990s", "1990's", "'90s").
#pragma once

#include "frame/ef_context.h"

#include "feframework/lookup_records.h"

#include <cstdint>
#include <string_view>

namespace efxlat {

// The currency signs a number may carry before or after it.
inline constexpr std::string_view kCurrencySigns{"$\xDA\xC8", 3};

// The word record of a digit token: the number code; a double quote after a decimal number
// joins it (inches); a final '%' is left out of the length; a leading '&' or '#' before digits
// is dropped.
void PrepareNumberCode(TranslationContext &context, char *token, std::int16_t *length);
// A currency sign alone, or before or after a number: the currency item (and the number's
// item after a leading sign) made at ItemCount. 1 when taken, else 0.
int ReadCurrencyNumber(TranslationContext &context, char *token);
// The word record's code position 4 takes the last digit of the number's integer part; '5'
// for 11 to 14 and for a number of more digits that ends in 0.
void SetNumberAgreement(TranslationContext &context, const char *token);
// '-' in the token marks code position 2; '/' makes the class 'n' with 'X' at 9.
void MarkNumberShape(TranslationContext &context, const char *token);
// 1 when the token is an ordinal ("1st" "1er", "21st" "21e", "2nd" "2ème"); the word record
// then holds it. 0 with the record unchanged otherwise.
int ReadOrdinalNumber(TranslationContext &context, const char *token);
// From the second item on, a number with "'s" ("1990's" is a decade first): the possessive
// mark 'R', the number without "'s" in NumberText, the kind 'H' and the word record's
// possessive letters; a leading '#' before the digits is dropped. Nothing for other tokens.
void ReadNumberPossessive(TranslationContext &context, std::int16_t item, char *token,
                          char (&numberText)[feframework::kWordTextLength + 1]);
// The record of a decade: its code head (plural "s" or possessive "'s"), a literal rendering
// "les années " and the text.
void MakeDecadeRecord(const char *text, feframework::LookupRecord &record, int plural);
// 1 when the token (cut to 40 characters, changed in place) is a decade ("1990s", "1990's",
// "90s") or a year range ("1990/91"); the word record then holds it.
int ReadDecadeToken(TranslationContext &context, char *token);

// A mixed token with '-' or '/' taken by the hyphen or slash analysis: 1 with the item's
// capital and word marks set; 0 with the word record as it was.
int SplitMixedToken(TranslationContext &context);
// A number with "k", "kb" or "mb" ("10kb", "10MB"): the unit looked up and its translation
// put after the number (code position 19 'u'); a decade or a year range otherwise. 1 when the
// word record holds it; 0 otherwise (class 'N' for a digit token with another tail).
int ReadNumberWithUnit(TranslationContext &context);
// A token with a dot inside whose part up to the dot (with it, or without it) is a dictionary
// word: the item of that word with the rest as typed after every rendering. 1 when taken.
int AnalyzeDottedToken(TranslationContext &context, const char *token);
// "(s)", "(es)" or "(ies)" after a noun ("word(s)"): the noun keeps its first rendering with
// the bracketed plural after its noun part, and the bracket's and the token's items go.
// 1 when taken.
int ReadPluralMarker(TranslationContext &context);
// A single letter (or "s'"): before ')' or '>', a quoted letter, an initial before a word that
// is not capitalised ("J. smith"), and "a" before a punctuation mark become literal items of
// kind 'L'. 1 when taken.
int ReadSingleLetter(TranslationContext &context, std::int16_t length);
// "No", "NO" or "no": the dictionary's "no." before a number (the number sign), or the
// negation «non» at the end of the text, before '-' or inside quotes (one item «"Non"»).
// 1 when an item was made; 0 leaves the scan position as it was.
int RecognizeNumberSign(TranslationContext &context);

} // namespace efxlat
