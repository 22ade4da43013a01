// The French sentence tokeniser and the Terms it adds: the chunk's text cut into tokens,
// each classified by kind, looked up (the host's dictionary first, then the direction's),
// and stored as one Term per item of the chunk's word list.
#pragma once

#include "lookup.h"

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// Items a chunk makes at most.
inline constexpr std::int16_t kMostTokens = 246;
// Token kinds.
inline constexpr char kKindWord = 'W';
inline constexpr char kKindNumber = 'H';
inline constexpr char kKindMixed = 'N';
inline constexpr char kKindPunctuation = 'Z';
inline constexpr char kKindCut = '0';
inline constexpr char kKindGraphic = 'G';
// Levels of re-lookup a phrase may go through before the token stays literal.
inline constexpr int kPhraseRelookupDepth = 10;
// At most this much of the sentence behind a token is looked up with it (a phrase's rest).
inline constexpr int kFollowingText = 54;

void TokenizeSentence(TranslationContext &context);
// Hooks of the word path. An ampersand token reads as «et». «No», «NO» or «no» before a
// number (or «No.» with its dot) becomes the dictionary's «no.» at the current item: nonzero
// then. ZeroHookC is asked before a word that was not found is split, and always answers 0.
void ReadAmpersandAsEt(TranslationContext &context);
int RecognizeNumberSign(TranslationContext &context);
int ZeroHookC(TranslationContext &context);
// Cuts one token at *position (sentence positions 0-based); the position ends just after it.
void CutToken(TranslationContext &context, char *token, char *kind, std::int16_t *length,
              std::int16_t *position);
// The first position at or after the given one that is no blank, CR or LF; the sentence
// length when there is none.
std::int16_t SkipBlanks(const TranslationContext &context, std::int16_t position);
void ResetTokenState(TranslationContext &context);
void ResetSentenceState(TranslationContext &context);
void ClearGroupTable(TranslationContext &context);
// The item of a host match of n characters.
void AddTermFromHostMatch(TranslationContext &context, std::uint8_t n, const LookupRecord &record);

// The Terms of a found entry at *index of the word list: a single word, or a dictionary
// phrase spanning the token and the words after it.
int AddLookedUpTerm(TranslationContext &context, LookupRecord record, std::int16_t *index);
void AddPhraseTerm(TranslationContext &context, ExtendedLookupRecord record, std::int16_t *index);
// Settles a dot after an abbreviation: may advance sentencePos or drop the record's dot.
void CheckAbbreviationDot(TranslationContext &context, LookupRecord *record);

// The lookup of the current word (wordText alone) into the context's records; IsInDict's.
void LookupCurrentWord(TranslationContext &context);

// Steps the tokeniser's paths share.
// lookupKey: wordText (its length into wordLength) and up to 54 characters of the sentence
// behind it, their ligatures split when asked.
void BuildLookupKey(TranslationContext &context, bool splitLetters);
// lookupKey looked up into the context's records from dictIndex on.
void LookupKey(TranslationContext &context);
// The found item at itemCount: the phrase when the match goes on behind the token, else the
// word.
void AddFoundItem(TranslationContext &context);
// wordText lowered, its capital mark in capitalMark.
void NormalizeWord(TranslationContext &context);
// The literal item of the text at itemCount.
void AddLiteralTerm(TranslationContext &context, const char *text);

} // namespace fexlat
