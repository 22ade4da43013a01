// The compound splitter: a token with an apostrophe or a hyphen that no dictionary holds whole
// is cut into several items of the word list: elided articles and pronouns ("l'", "qu'"),
// pronouns inverted behind a verb ("dit-il"), the English possessive "'s", a prefix and a
// word ("anti-"), and two-part compounds whose parts are looked up one by one and joined.
// Also the spelling variants the tokeniser retries a word with (the ligatures written out,
// an accent on an initial letter).
#pragma once

#include "lookup.h"
#include "tokens.h"

#include "feframework/word_items.h"

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// Results of the splitter.
inline constexpr std::int16_t kNotSplit = 0;
inline constexpr std::int16_t kSplit = 1;
// The token is now its elided first word, found in lookupRecord; the rest is the next token.
inline constexpr std::int16_t kShortened = 2;

// The splitter with the apostrophe when wordText holds one, else 0.
std::int16_t SplitAtApostrophe(TranslationContext &context);
// The splitter with the hyphen.
std::int16_t SplitAtHyphen(TranslationContext &context);
// Cuts the current token (wordText, baseForm) at the separator ('\'' or '-').
std::int16_t CompoundSplitter(TranslationContext &context, char separator);

// The literal item of the text at itemCount, CodeString position 27 the code character;
// lookupRecord and baseForm are as before. itemCount is not advanced.
feframework::Term *AddLiteralPartTerm(TranslationContext &context, const char *text, char code);

// The word's next spelling, in place (at most 40 characters): its first oe or ae ligature
// (not the last character) written out, else the next accent of its first letter when the
// word may begin a sentence. 1, or 0 when there is none.
std::int16_t NextSpellingVariant(TranslationContext &context, char *word);
// False only when neither the text nor its lowered form (NormalizeTokenCase) has a next
// spelling and lowering it notes no accented capital: the word may not take an accent, and
// the text holds no ligature, no capital of one and no accented capital. A caller that lowers
// a text only to walk its spellings may then leave both.
bool MayHaveSpellingVariant(const TranslationContext &context, const char *text);
// The first ligature of the text (not its last character) written out, within capacity
// bytes (the terminator included).
void SplitSpecialLetters(char *text, std::size_t capacity);

// The working storage of one split, shared by its cases.
struct CompoundWork {
    char separator = '-';
    char separatorText[2] = {};
    // W, the form being split, and the two parts.
    char w[feframework::kWordTextLength + 1] = {};
    char p1[feframework::kWordTextLength + 1] = {};
    char p2[feframework::kWordTextLength + 1] = {};
    char key[kLookupKeyLength + 1] = {};
    LookupRecord r1{};
    LookupRecord r2{};
    LookupRecord r3{};
    bool found1 = false;
    bool found2 = false;
    bool zMark = false;
    bool writtenFirst = false;
    // 1-based positions in wordText (0 when absent) and its length.
    std::int16_t separatorPos = 0;
    std::int16_t hyphenPos = 0;
    std::int16_t apostrophePos = 0;
    std::int16_t length = 0;
    // Where the written token (baseForm) begins in the sentence text.
    std::int16_t tokenStart = 0;
};

// Steps the cases share.
namespace compound {

feframework::Term *TermAt(TranslationContext &context, std::int16_t p);
char ClassOf(TranslationContext &context, std::int16_t p);
// A phrase lookup of x: x and up to 54 characters of the sentence behind the token; true
// when found and accepted by the phrase retry. resetIndex false keeps dictIndex.
// The sentence text from sentencePos, at most kFollowingText characters, zero-filled behind.
void FollowingText(const TranslationContext &context, char (&out)[kFollowingText + 2]);
bool PhraseLookup(TranslationContext &context, CompoundWork &work, const char *x,
                  bool resetIndex = true);
// x looked up alone; true when found and accepted.
bool LookupAlone(TranslationContext &context, const char *x);
// The found word or phrase of the last lookup at itemCount.
void AddWordOrPhrase(TranslationContext &context);
// A new empty Term at the 1-based position; false when it could not be made.
bool InsertEmptyTerm(TranslationContext &context, std::int16_t p);
// The Terms at p and q exchanged; their source positions stay where they were, so that the
// spans of the chunk keep their order.
void SwapItems(TranslationContext &context, std::int16_t p, std::int16_t q);
bool IsUpperChar(unsigned char c);
bool IsDigitsOnly(const char *text);
// Copies at most 40 characters.
void Copy40(const char *source, char *destination);
// The items from start to itemCount replaced by one literal item of the written token.
void WholeTokenLiteral(TranslationContext &context, std::int16_t start, char code);
// The first English noun paradigm.
std::int16_t NounBase();

} // namespace compound

// The cases, each after the splitter's preparation. -1: the case does not apply, the next one
// is tried; otherwise the splitter's result.
int SplitInvertedPronouns(TranslationContext &context, CompoundWork &work);
int SplitDeBeforeCompound(TranslationContext &context, CompoundWork &work);
int SplitPossessive(TranslationContext &context, CompoundWork &work);
int SplitElidedWord(TranslationContext &context, CompoundWork &work);
int SplitGeneralCompound(TranslationContext &context, CompoundWork &work);

// The joins of two found (or one found) parts into items; each gives the splitter's result.
int JoinOneItem(TranslationContext &context, CompoundWork &work);
int JoinByClass(TranslationContext &context, CompoundWork &work);
int JoinFirstPartOnly(TranslationContext &context, CompoundWork &work);
int JoinSecondPartOnly(TranslationContext &context, CompoundWork &work);

} // namespace fexlat
