// English plural and possessive endings on a looked-up word: whether an entry found for a stem
// takes the ending, fitting the current Term's code and French forms to it, and the literal
// Term of a word that no dictionary holds.
#pragma once

#include "frame/ef_context.h"

#include "feframework/lookup_records.h"

namespace efxlat {

// The ending marks of a word: plural "s", "s'" (plural possessive), "'s" (possessive).
inline constexpr char kEndingPlural = 'S';
inline constexpr char kEndingPluralPossessive = 'P';
inline constexpr char kEndingPossessive = 'R';

// 1 when the entry found for a stem takes the ending of the mark, else 0.
int EndingFitsEntry(const TranslationContext &context, char mark,
                    const feframework::LookupRecord &record);
// Fits the Term at ItemCount to a plural or possessive ending (the mark) while the token's
// kind is one of them: its code takes the number or possessive letters and its French parts
// the matching form codes; a verb with a possessive becomes the literal text. 1 when done or
// nothing to do, 0 when the Term's class takes no such ending.
int ApplyEndingToTerm(TranslationContext &context, char mark, const char *literal);
// The literal Term of a word without an entry at ItemCount; a possessive makes it a noun.
void AddLiteralWordTerm(TranslationContext &context, const char *word);

} // namespace efxlat
