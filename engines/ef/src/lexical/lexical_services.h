// The lexical stage's services on the context: the literal record of a token, Terms added to
// the chunk's word list from a lookup record, the per-token reset, blank skipping, the
// reserved characters of a token, capital marks, and the French word form of a part.
#pragma once

#include "frame/ef_context.h"
#include "frame/terms.h"

#include "feframework/lookup_records.h"
#include "feframework/strings.h"

#include <cstdint>

namespace efxlat {

// The position in the code of the capital mark, and of the '-' or '/' mark of a word.
inline constexpr int kCodeCapitalMark = 29;
inline constexpr int kCodeWordMark = 27;

// The context's word record as a literal item of the text: the text (40 characters at most),
// the default code (26 '0', then blanks), the text and "#" as fixed text (paradigm 32000).
void ResetLookupRecord(TranslationContext &context, const char *text);
// The Term of the record at the 1-based position of the word list: appended at count + 1,
// else in place of the Term there. The record's code takes the capital mark at 29 and, at a
// blank 27, '-' or '/' when the headword holds one; the Term takes the phrase flag, the
// token kind and the base forms of the token. 1, or 0 when the position was refused.
int AddTermFromLookup(TranslationContext &context, feframework::LookupRecord record,
                      std::int16_t position);
// The same with the given source end position instead of the scan position.
int AddTermFromLookupAt(TranslationContext &context, feframework::LookupRecord record,
                        std::int16_t position, std::int16_t sourceEnd);
// The Term at a 1-based position of the word list, null outside it.
Term *TermAt(const TranslationContext &context, std::int16_t position);

// Per token: blank capital and possessive marks; phrase flag, quote kind, dictionary index,
// lookup answer, the repeat mark and the index copy 0; no second base form.
void ResetTokenState(TranslationContext &context);
// The first position at or after the given one that holds no blank, CR or LF; the chunk
// length when there is none.
std::int16_t SkipBlanks(const TranslationContext &context, std::int16_t position);
// Every '&' and '#' of the token becomes '$', and so does the character at the same index of
// the word record's translation.
void MarkReservedChars(TranslationContext &context, char *token);
int IsAmpOrHash(const TranslationContext &context, unsigned char c);
// 'L' upper-cases the first letter of each word of the text (after a blank, quote or
// apostrophe), 'C' the whole text; other marks leave it.
void ApplyCapitalMark(const TranslationContext &context, char mark, char *text);
// Deletes the chunk's word list.
void FreeItemList(TranslationContext &context);
// The French form of a part: the stem and the inflection table's ending of the form (a form
// code above 1000 counts less 1000); paradigm 32000 copies the stem.
void BuildEnglishWordForm(const TranslationContext &context, const char *stem,
                          std::int16_t paradigm, std::int16_t formCode,
                          char (&out)[feframework::kText86 + 1], int flags);

// A word that is exactly an entry of the "PREFIX." table becomes that entry's French rendering
// (at most 40 characters); 1 when replaced.
int ReplacePrefixWord(const TranslationContext &context, char *word);
// Joins the translation of Term b into Term a: b's first text goes onto a's last part, b's
// further parts onto a's last rendering, b's further renderings after a's.
void AppendItemTranslation(TranslationContext &context, std::int16_t a, std::int16_t b);
// For each Term of the word list its text, a line feed, its 256-character code (zero bytes as
// blanks) and a zero byte, then one more zero byte, as far as the buffer's length reaches;
// the number of bytes written.
std::int32_t WriteBaseRecords(const TranslationContext &context, char *buffer,
                              std::int32_t bufferLength);

} // namespace efxlat
