// The recognisers and services of the lexical stage that the stages of a
// chunk call across files: dictionary lookups, token resets and number codes,
// quotes and list markers, one-letter words, items from entries, the
// inflection analysis and the English form transfer of an analysed word.
// Each group is implemented in its own file; a recogniser answers 1 when it
// made or replaced the node of the current word, 0 when it leaves the token.
#pragma once

#include "re_context.h"

#include "rupair/dict_entry.h"
#include "rupair/word_list.h"

#include <cstdint>
#include <memory>

namespace rexlat {

// Dictionary lookups over the user dictionaries from dictIndex, then the
// general one.
void LookupWordAndPhrase(TranslationContext &context, const char *key, rupair::UnpackedEntry &word,
                         rupair::UnpackedPhraseEntry &phrase, std::int16_t *phraseLength,
                         std::int16_t *found, std::int16_t *dictIndex,
                         std::int16_t *phraseDictIndex);
// A word node (token class 'W', the given end position) made from the
// dictionary entry of word; null when no dictionary holds the word, so that
// no node is made from a stale record.
std::unique_ptr<rupair::WordNode> NodeOfDictionaryWord(TranslationContext &context,
                                                       const char *word, std::int16_t endPosition);
std::int16_t LookupPhraseContinuation(TranslationContext &context, char *lookup);
void FoldTokenCase(TranslationContext &context, char *word, std::int16_t *length,
                   std::int16_t *found, char *caseMark);
char ToLowerCyrillic(TranslationContext &context, char c);
std::int16_t LookupAbbreviation(TranslationContext &context, char *word,
                                rupair::UnpackedEntry &entry);
std::int16_t NormalizeSpellingVariants(TranslationContext &context, char *word);

// The fixed-text entry of a text into wordEntry.
void InitFixedTextItem(TranslationContext &context, const char *text);
// The node at wordIndex from the entry (appended when wordIndex is one past
// the count, else replacing the node there): it takes tokenSource, tokenClass,
// textPos and caseMark.
void AddWordNode(TranslationContext &context, rupair::UnpackedEntry entry);
// The same from a word entry joined with the phrase that follows it.
void AddMergedWordNode(TranslationContext &context, rupair::UnpackedEntry entry,
                       rupair::UnpackedPhraseEntry phrase, std::int16_t *index);

// Token resets and number tokens.
void ResetWordScan(TranslationContext &context);
void ResetTokenFields(TranslationContext &context);
void ResetMorphFields(TranslationContext &context);
void SetNumberCode(TranslationContext &context, char *token, std::int16_t *length);
std::int16_t SplitDollarToken(TranslationContext &context, char *token);
void MarkNumberPunctuation(TranslationContext &context, const char *token);
void SetAgreementDigit(TranslationContext &context, const char *token);
void ReplaceSeparatorsWithDollar(TranslationContext &context, char *token);
std::int16_t RecognizeNumberWithEnding(TranslationContext &context, const char *token);
std::int16_t RecognizeSizeUnit(TranslationContext &context);

// Quotes, brackets, list markers and Roman numerals.
std::int16_t RecognizeListMarker(TranslationContext &context);
void MarkQuotedToken(TranslationContext &context);
void MakePunctuationNode(TranslationContext &context, std::int16_t wordIndex, char *token,
                         std::int16_t *length);
std::int16_t RecognizeRomanNumeral(TranslationContext &context);

// Words with a known prefix.
std::int16_t LookupPrefixedWord(TranslationContext &context, char *word,
                                rupair::UnpackedEntry &entry);
// 1 when the text is one of the table's prefixes (its entry number into
// *index); the other replaces such a text by the prefix's English rendering.
std::int16_t FindPrefix(TranslationContext &context, const char *text, std::int16_t *index);
std::int16_t ReplaceByPrefixRendering(TranslationContext &context, char *text);

// One-letter words and capital marks.
std::int16_t RecognizeSingleLetter(TranslationContext &context, std::int16_t length);
void ClearCapitalMark(TranslationContext &context);

// Items from dictionary and phrase entries: each replaces the node at *index.
void AddPhraseItem(TranslationContext &context, rupair::UnpackedPhraseEntry phrase,
                   std::int16_t *index);
void AddDictionaryItem(TranslationContext &context, rupair::UnpackedEntry entry,
                       std::int16_t *index);
// Takes a period after an abbreviation into the word (moves TextPos past it),
// or leaves it as the sentence end and drops the entry text's own period.
void TakeAbbreviationPeriod(TranslationContext &context, rupair::UnpackedEntry &entry);

// The inflection analysis of a Russian word and of a phrase's last word.
std::int16_t AnalyzeInflectedWord(TranslationContext &context, char *word, std::int16_t mode,
                                  std::int16_t split);
std::int16_t AnalyzeAbbreviation(TranslationContext &context, char *word);
std::int16_t RecheckPhraseWord(TranslationContext &context);
// 1 when the last lookup's entry is the analysis of the word; continuation is
// the part of a split word after its blank (not read when split is 0).
std::int16_t AcceptLookupEntry(TranslationContext &context, const char *continuation,
                               std::int16_t split);
std::int16_t AddInflectedPhraseNode(TranslationContext &context, std::int16_t unused,
                                    rupair::UnpackedPhraseEntry &phrase);

// Hyphen and slash compounds.
std::int16_t AnalyzeHyphenWord(TranslationContext &context);
std::int16_t AnalyzeSlashWord(TranslationContext &context);
std::int16_t AnalyzeCompoundWord(TranslationContext &context, char separator);

// The English form transfer of the word at wordIndex after its analysis.
void TransferFormByParadigm(TranslationContext &context);
void TransferNounForm(TranslationContext &context);
void TransferAdjectiveForm(TranslationContext &context, std::int16_t pos);
void TransferVerbForm(TranslationContext &context, std::int16_t pos);
std::int16_t FilterReflexiveReadings(TranslationContext &context);

} // namespace rexlat
