// The lexical stage: AnalyzeWords walks the chunk from left to right, cuts it into tokens,
// makes every token a literal item first and then, by the token's kind, replaces that item
// with what the host, a placeholder or the dictionaries make of it: a multi-word entry
// through the look-ahead window (one item when its end fits the text), capitalised and
// lower-cased words with their capital retries, English endings, abbreviations with their
// full stop, prefixes, and the number, ordinal, unit, decade and letter readings of a token.
// The compound, hyphen and slash analyses are not built yet: they decline, and a word
// nothing takes keeps its literal item.
#pragma once

#include "frame/ef_context.h"

#include "feframework/lookup_records.h"
#include "tvframe/entry_record.h"

#include <cstdint>

namespace efxlat {

// Items a chunk gets at most; the text from the token after the last is carried to the next
// chunk.
inline constexpr std::int16_t kMostLexicalItems = 246;
// Characters after the token that a lookup sees, so that entries of several words are found.
inline constexpr std::int16_t kLookAheadWindow = 54;

// Fills the chunk's word list with one Term per token. Where the 246th item left text
// untaken, scan.stoppedAt is its position (else -1).
void AnalyzeWords(TranslationContext &context);

// The item of a token the host or a placeholder defined: the scan position moves n (0..255)
// characters on; a capital first letter of the record's headword marks it 'L', a second
// capital too 'C' (headwords of three or more characters); a following "'s" is absorbed.
void AddTermFromHostMatch(TranslationContext &context, std::uint8_t n,
                          const feframework::LookupRecord &record);
// An apostrophe (0x27 or 0xC2), 's' or 'S' and a blank at the scan position: code position 4
// of the record becomes 's' and the scan position moves past the "'s".
void AbsorbPossessiveS(TranslationContext &context, feframework::LookupRecord &record);
// The host's entry as a lookup record: the literal record of its headword with the entry's
// code head, pairs and translation (the rest of the code as the default code has it).
void LookupRecordFromHost(TranslationContext &context, const tvframe::UnpackedEntry &entry,
                          feframework::LookupRecord &record);
// "&" alone becomes the word "and".
void ReadAmpersandAsAnd(TranslationContext &context);
// A phrase found while a phrase of the kind 'p' with 0xA4 at code position 4 is pending is not
// taken; a phrase marked 'r' or 'R' at code position 2 yields to a phrase that begins at one
// of its later words and runs on past its end (it is cut before that word and looked up
// again); a phrase marked ';' at 183 is taken only when it opens the chunk or follows a
// comma. Always 1.
int CheckPhraseMatch(TranslationContext &context, const char *lookupText);
// The same for the base-form query, which passes the length of its look-ahead; the length
// is not read.
int CheckPhraseMatchWithLength(TranslationContext &context, const char *lookupText,
                               std::int32_t length);

} // namespace efxlat
