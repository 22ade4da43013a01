// Inflected French word forms: a token that the dictionary does not hold as written is cut
// into a stem and an ending that the ending tree accepts, the stem (with the sentence text
// behind it) is looked up, and the entry is taken when the ending fits its conjugation row.
// A handful of special forms come first: a plural in -s, the contracted relatives (duquel,
// auquel...), words in -que and the contractions 'au and 'aux. The base-form queries use a
// twin that looks stems up in one dictionary only and can be resumed.
#pragma once

#include "ending_accents.h"
#include "lookup.h"

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// The longest token the analysis takes.
inline constexpr int kInflectedWordLength = 40;

// Modes of AnalyzeInflectedForm.
inline constexpr int kModeToken = 0;
inline constexpr int kModePhrase = 1;
inline constexpr int kModeStemOnly = 2;

// The walk through the ending tree: the record reached (1 before the first step, 0 when no
// longer ending can follow), the 1-based position of the character examined (word length + 1
// is the word's end) and the ending matched so far.
struct EndingWalk {
    std::int16_t state = 1;
    std::int16_t position = 0;
    char ending[kEndingLength + 1] = {};
};

// Starts a walk over a word of the length.
void StartEndingWalk(EndingWalk &walk, std::size_t wordLength);

// 1 when an analysis of the word (at most 40 characters, not changed) was taken: the records
// hold the analysed entry with its codes rewritten, phraseLength the phrase's length (0 for a
// single word), and without a phrase the Term stands at itemCount. mode: kModeToken,
// kModePhrase (a stem counts only when it begins a phrase), kModeStemOnly (the stem looked up
// without the text behind the token).
int AnalyzeInflectedForm(TranslationContext &context, char *word, int mode);

// The phrase mode's answer when it finds nothing, without the stems' lookups: true when no
// stem the analysis would look up heads a phrase in any dictionary of the set (and the word
// takes none of the special forms, which look up keys of their own); the context then holds
// what AnalyzeInflectedForm(word, kModePhrase) leaves answering 0, the lookup record aside
// (the caller restores its own). False (nothing changed) when the analysis must run.
bool PhraseAnalysisFindsNothing(TranslationContext &context, const char *word);

// Walks on to the next accepted ending whose stem the dictionary holds: 1 with the records
// filled and the word buffer (at least 41 bytes) holding the stem (or baseForm2); 0 when the
// walk is over. A record number outside the tree, a link outside it and a walk longer than
// the tree end the walk.
std::int16_t NextEndingCandidate(TranslationContext &context, EndingWalk &walk, char *word,
                                 int mode);

// LookupWord with flags 0; when nothing was found and the text has another spelling, once
// more on that spelling. The text (at most 255 characters) may be rewritten.
void LookupWordOrVariant(TranslationContext &context, char *text, LookupRecord &record,
                         ExtendedLookupRecord &extended, std::int16_t *phraseLength,
                         std::int16_t *found, std::int16_t *dictIndex,
                         std::int16_t *phraseDictIndex);
// The same in the one dictionary that dictIndex names.
void LookupOneDictOrVariant(TranslationContext &context, char *text, LookupRecord &record,
                            ExtendedLookupRecord &extended, std::int16_t *phraseLength,
                            std::int16_t *found, std::int16_t *dictIndex);

// duquel, desquels, desquelles, auquel, auxquels, auxquelles, dudit: the preposition's Term at
// itemCount, itemCount moved on, and the pronoun (lequel...) with the text behind it looked up
// into the context's records. 1 when both were found.
int SplitContractedRelative(TranslationContext &context, const char *word, int mode);
// A word of more than 3 characters ending in "que" found without its final 'e' as a
// conjunction (class 'j'), or as the start of a conjunction phrase.
int AnalyzeQueEnding(TranslationContext &context, const char *word, int mode);
// A word ending in 'au or 'aux (read as ' + à + le/les), or a phrase of the text behind it
// holding " au " or " aux ", found as a preposition.
int AnalyzeAuContraction(TranslationContext &context, const char *word, int mode);

// The analysis in the one dictionary that dictIndex names, for the base-form queries. cursor:
// 0 before the first analysis; after each analysis the length of its ending, so that the
// next call goes on with longer endings; 0 is answered when none is left. A phrase counts
// only when it is at least minPhraseLength long (0: any match). On 1 the word buffer (at
// least 41 bytes) holds the stem.
int AnalyzeInflectedFormOneDict(TranslationContext &context, char *word, std::int16_t &cursor,
                                std::int16_t minPhraseLength);
std::int16_t NextEndingCandidateOneDict(TranslationContext &context, EndingWalk &walk, char *word,
                                        std::int16_t minEndingLength, std::int16_t minPhraseLength);
// The contracted relatives in one dictionary, only on the first call (cursor 0).
int SplitContractedRelativeOneDict(TranslationContext &context, const char *word,
                                   std::int16_t &cursor, std::int16_t minPhraseLength);

} // namespace fexlat
