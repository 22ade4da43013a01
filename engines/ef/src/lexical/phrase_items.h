// Entries of several words found with the current token: the phrase becomes one item when
// its end fits the text (a word end, or an English plural or possessive ending on its last
// word); otherwise the words are looked up again as one text, and at last the token stays
// literal.
#pragma once

#include "frame/ef_context.h"

#include "feframework/lookup_records.h"

#include <cstdint>

namespace efxlat {

// The item at the position from the first word's record and the phrase: headword the whole
// phrase (40 characters at most), code, translation and pairs the phrase's; its first base
// form the token and the phrase's further words. AddTermFromLookup's answer.
int AddTermFromLookupPair(TranslationContext &context, feframework::LookupRecord word,
                          const feframework::ExtendedLookupRecord &phrase, std::int16_t position);
// Whether the phrase of length (after the first word and its blank) may end where the text
// puts it: at a blank, or with "s", "es", "'", "s'" or "'s" on a noun phrase (kind 'S', 'P'
// or 'R', the ending fitted to the item); never inside a longer word, nor a verb phrase after
// an article. 1 with the item at ItemCount made and the scan position past the phrase and its
// ending; else 0.
int AcceptPhraseEnd(TranslationContext &context, std::int16_t &length,
                    feframework::ExtendedLookupRecord &phrase);
// The item of a found phrase at the position, or of what remains of it (the words joined,
// an ending form of the token, the literal token).
void AddPhraseTerm(TranslationContext &context, feframework::ExtendedLookupRecord phrase,
                   std::int16_t &position);

} // namespace efxlat
