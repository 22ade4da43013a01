// The settling of a looked-up token: the other ways the same text could start a longer
// dictionary phrase (spelling variants, the lower-case form of a capitalised token, the
// inflected form, "a" read as "à"), then the Terms of the result put into the word list and
// checked (a phrase against the characters behind it, a word whose codes name a French
// conjugation row re-analysed as a verb form). Also the time tokens ("14h30").
#pragma once

#include "lookup.h"

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// The token was looked up (the context's records hold the match); text is the token (or a
// query's joined text) with the sentence text behind it. 1 when the token is settled (its
// Terms added, or a longer phrase found), 0 when the caller goes on with other analyses.
std::int16_t RetryPhraseLookup(TranslationContext &context, const char *text);
// The same for a caller that adds the looked-up word's Term at itemCount itself whenever the
// answer is 1 and no phrase was found (the sentence walk's word and punctuation paths): a word
// whose Term needs no change is not built here as well.
std::int16_t RetryPhraseLookupBeforeAdding(TranslationContext &context, const char *text);
// Base-form mode 4 takes the lookup as it is (1); any other mode retries.
std::int16_t RetryPhraseLookupForQuery(TranslationContext &context, const char *text, int mode);

// Places and settles the Term(s) of the current lookup at itemCount: 1 or 0.
std::int16_t CommitLookupTerms(TranslationContext &context);

// After a looked-up Term was added: 0 when it is of class 'z' and no conjugation row gives it
// a form; else its elided article loses its capital mark and the answer is 1.
std::int16_t PostCheckLookedUpTerm(TranslationContext &context);
// "l'" and "d'" carry no capital mark.
void ClearElidedCapitalMark(TranslationContext &context);

// The verb analysis (newRecord) at itemCount with the word's own noun or adjective reading
// (formerRecord) joined into its codes and variants; written back into newRecord.
void MergeNounIntoVerbReading(TranslationContext &context, const LookupRecord &formerRecord,
                              LookupRecord &newRecord);

// Without a phrase: the Term of the word record at itemCount, a verb form kept to its verb
// variants, written back into the record. With a phrase of class 'z': the phrase takes the
// word's verb class and conjugation row.
void AddTermOrPatchPhraseClass(TranslationContext &context, LookupRecord &wordRecord,
                               ExtendedLookupRecord &phraseRecord);

// "14h30": hours, "h" and minutes as three items (the minutes in lookupRecord for the caller
// to add); "9h" as two. A date-like "2024/..." is marked in lookupRecord. 1 when taken.
std::int16_t SplitTimeToken(TranslationContext &context, const char *token);

} // namespace fexlat
