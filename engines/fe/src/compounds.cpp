// The compound splitter's entry, its preparation of the token and the order of its cases;
// the spelling variants; the steps the cases share.
#include "compounds.h"

#include "char_class_table.h"
#include "data_files.h"
#include "fe_context.h"
#include "phrase_retry.h"
#include "terms.h"
#include "token_case.h"
#include "tokens.h"

#include "feframework/strings.h"
#include "platform/oem_literal.h"
#include "vocab32/text_routines.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

namespace fexlat {

namespace {

using feframework::LexicalWork;
using feframework::Term;

constexpr int kTokenLimit = feframework::kWordTextLength;
constexpr unsigned char kLigatureOe = platform::oem850("œ")[0];
constexpr unsigned char kLigatureAe = platform::oem850("æ")[0];
// The ligatures lie above the ASCII range, as every letter that lowering changes into
// another accented letter does; ASCII letters lower to ASCII letters.
static_assert(kLigatureOe >= 0x80 && kLigatureAe >= 0x80);
// "quatre-vingt-" and where its last hyphen stands (0-based).
constexpr char kQuatreVingt[] = "quatre-vingt-";
constexpr int kQuatreVingtHyphen = 12;

// The accent chain of a first letter: each letter of the first row becomes the letter below
// it, so that "e" walks é, è, ê, ë.
constexpr auto kAccentFrom = platform::oem850("aceéèêio");
constexpr auto kAccentTo = platform::oem850("âçéèêëîô");
static_assert(kAccentFrom.size() == kAccentTo.size());
// The class letters of the items behind which a word begins a sentence.
constexpr auto kSentenceEnds = platform::oem850(".!?Ú");

// The first ligature of the text that is not its last character written out as two letters,
// within capacity bytes; true when one was.
bool ExpandLigature(char *text, std::size_t n, std::size_t capacity, unsigned char ligature,
                    char first) {
    if (n < 2)
        return false;
    const auto *hit = static_cast<char *>(std::memchr(text, ligature, n - 1));
    if (hit == nullptr)
        return false;
    const auto i = static_cast<std::size_t>(hit - text);
    // The text keeps its last character when the buffer is full.
    const std::size_t kept = std::min(n + 1, capacity - 1);
    std::memmove(text + i + 2, text + i + 1, kept - i - 2);
    text[kept] = 0;
    text[i] = first;
    text[i + 1] = 'e';
    return true;
}

bool ExpandLigature(char *text, std::size_t capacity, unsigned char ligature, char first) {
    return ExpandLigature(text, strnlen(text, capacity - 1), capacity, ligature, first);
}

bool MayTakeAccent(const TranslationContext &context) {
    if (context.lexical.capitalMark == 'L' || context.itemCount == 1)
        return true;
    if (context.itemCount < 2)
        return false;
    const Term *before =
        context.lexColl == nullptr
            ? nullptr
            : context.lexColl->TermAt(static_cast<std::int16_t>(context.itemCount - 1));
    if (before == nullptr)
        return false;
    const auto c = static_cast<unsigned char>(before->codes[0]);
    return c != 0 && std::memchr(kSentenceEnds.data(), c, kSentenceEnds.size()) != nullptr;
}

int CountSeparators(const char *text) {
    int n = 0;
    for (const char *c = text; *c != 0; ++c)
        n += *c == '-' || *c == '\'' ? 1 : 0;
    return n;
}

// "quatre-vingt-dix" is read as "quatre-vingt" and then "dix": the hyphen behind "vingt"
// becomes a blank of the sentence and the cursor stands on it.
void CutQuatreVingt(TranslationContext &context, std::int16_t tokenStart) {
    LexicalWork &work = context.lexical;
    const std::int16_t at = feframework::SubstringPos(kQuatreVingt, work.wordText.data());
    if (at == 0)
        return;
    const int offset = at - 1 + kQuatreVingtHyphen;
    const int blank = tokenStart + offset;
    // The word and the sentence must agree there: the cut never lands elsewhere.
    if (tokenStart < 0 || blank >= context.chunk.sentenceLength ||
        context.sentenceText[static_cast<std::size_t>(blank)] != '-' ||
        offset >= static_cast<int>(std::strlen(work.baseForm.data())))
        return;
    context.sentenceText[static_cast<std::size_t>(blank)] = ' ';
    work.sentencePos = static_cast<std::int16_t>(blank);
    work.wordText[static_cast<std::size_t>(offset)] = 0;
    work.baseForm[static_cast<std::size_t>(offset)] = 0;
}

std::int16_t Position(const char *text, char c) {
    return feframework::CharPos(static_cast<unsigned char>(c), text);
}

void RemoveFirstChar(char *text) {
    const std::size_t n = std::strlen(text);
    if (n > 0)
        std::memmove(text, text + 1, n);
}

int RunCases(TranslationContext &context, CompoundWork &work) {
    LexicalWork &lex = context.lexical;
    const bool hyphen = work.hyphenPos != 0;
    const bool apostrophe = work.apostrophePos != 0;
    const bool byApostrophe = work.separatorPos != 0 && work.separatorPos == work.apostrophePos;
    if (hyphen && (!apostrophe || work.apostrophePos >= work.hyphenPos)) {
        const int r = SplitInvertedPronouns(context, work);
        if (r >= 0)
            return r;
    }
    if (work.apostrophePos == 2 && work.separatorPos == 2 && hyphen && lex.wordText[0] == 'd') {
        const int r = SplitDeBeforeCompound(context, work);
        if (r >= 0)
            return r;
    }
    const std::size_t n = std::strlen(lex.wordText.data());
    if (byApostrophe && work.apostrophePos >= 2 && n >= 2 && lex.wordText[n - 2] == '\'' &&
        lex.wordText[n - 1] == 's')
        return SplitPossessive(context, work);
    if (byApostrophe && (!hyphen || work.hyphenPos > work.apostrophePos))
        return SplitElidedWord(context, work);
    return SplitGeneralCompound(context, work);
}

} // namespace

void SplitSpecialLetters(char *text, std::size_t capacity) {
    if (text == nullptr || capacity < 2)
        return;
    // The text is measured once: a search that finds no œ leaves it as it was.
    const std::size_t n = strnlen(text, capacity - 1);
    if (!ExpandLigature(text, n, capacity, kLigatureOe, 'o'))
        ExpandLigature(text, n, capacity, kLigatureAe, 'a');
}

std::int16_t NextSpellingVariant(TranslationContext &context, char *word) {
    // A word has room for 40 characters; a longer text (a lookup key) keeps its own length
    // and is never written past its terminator.
    const std::size_t n = std::strlen(word);
    const std::size_t capacity = std::max<std::size_t>(kTokenLimit, n) + 1;
    if (ExpandLigature(word, n, capacity, kLigatureOe, 'o') ||
        ExpandLigature(word, n, capacity, kLigatureAe, 'a'))
        return 1;
    if (word[0] == 0 || !MayTakeAccent(context))
        return 0;
    const void *at = std::memchr(kAccentFrom.data(), word[0], kAccentFrom.size());
    if (at != nullptr) {
        word[0] = kAccentTo.data()[static_cast<const char *>(at) - kAccentFrom.data()];
        return 1;
    }
    return 0;
}

bool MayHaveSpellingVariant(const TranslationContext &context, const char *text) {
    if (text == nullptr)
        return false;
    if (MayTakeAccent(context))
        return true;
    for (const auto *t = reinterpret_cast<const unsigned char *>(text); *t != 0; ++t)
        if (*t >= 0x80 && (*t == kLigatureOe || *t == kLigatureAe || ToLowerOem(context, *t) != *t))
            return true;
    return false;
}

Term *AddLiteralPartTerm(TranslationContext &context, const char *text, char code) {
    LexicalWork &work = context.lexical;
    const LookupRecord savedRecord = context.lookup.lookupRecord;
    const auto savedBase = work.baseForm;
    char copy[kTokenLimit + 1] = {};
    compound::Copy40(text, copy);
    ResetLookupRecord(context, copy);
    compound::Copy40(copy, work.baseForm.data());
    AddTermFromLookup(context, context.lookup.lookupRecord, context.itemCount);
    work.baseForm = savedBase;
    context.lookup.lookupRecord = savedRecord;
    Term *term = compound::TermAt(context, context.itemCount);
    if (term != nullptr)
        term->codes[27] = code;
    return term;
}

std::int16_t SplitAtApostrophe(TranslationContext &context) {
    if (Position(context.lexical.wordText.data(), '\'') == 0)
        return kNotSplit;
    return CompoundSplitter(context, '\'');
}

std::int16_t SplitAtHyphen(TranslationContext &context) {
    return CompoundSplitter(context, '-');
}

std::int16_t CompoundSplitter(TranslationContext &context, char separator) {
    LexicalWork &lex = context.lexical;
    if (context.lexColl == nullptr || context.itemCount < 1)
        return kNotSplit;
    char *word = lex.wordText.data();
    word[kTokenLimit] = 0;
    lex.baseForm[kTokenLimit] = 0;
    // A token makes at most two items per separator and one more: near the item limit it
    // is not split, so that it stays one literal item and no part is lost.
    if (context.itemCount + 2 * CountSeparators(word) > kMostTokens)
        return kNotSplit;
    const auto tokenStart =
        static_cast<std::int16_t>(lex.sentencePos - std::strlen(lex.baseForm.data()));
    CompoundWork work;
    work.tokenStart = tokenStart;
    work.separator = separator;
    work.separatorText[0] = separator;

    // Ligatures written out; the whole word may then be a dictionary word.
    const bool oe = ExpandLigature(word, kTokenLimit + 1, kLigatureOe, 'o');
    const bool ae = ExpandLigature(word, kTokenLimit + 1, kLigatureAe, 'a');
    if (oe || ae) {
        if (compound::PhraseLookup(context, work, word, false)) {
            AddTermFromLookup(context, context.lookup.lookupRecord, context.itemCount);
            return kSplit;
        }
    }
    CutQuatreVingt(context, tokenStart);

    work.separatorPos = Position(word, separator);
    work.hyphenPos = Position(word, '-');
    work.apostrophePos = Position(word, '\'');
    work.length = static_cast<std::int16_t>(std::strlen(word));
    work.r1 = context.lookup.lookupRecord;
    work.r2 = context.lookup.lookupRecord;
    work.r1.DictIndex = kNotFoundIndex;
    work.r2.DictIndex = kNotFoundIndex;
    // A hyphen in front of an apostrophe token ("-l'on") is an item of its own.
    if (work.separatorPos != 0 && work.separatorPos == work.apostrophePos && work.hyphenPos == 1 &&
        work.apostrophePos >= 2) {
        AddLiteralPartTerm(context, "-", '-');
        ++context.itemCount;
        RemoveFirstChar(word);
        RemoveFirstChar(lex.baseForm.data());
        ++work.tokenStart;
        --work.apostrophePos;
        --work.separatorPos;
        --work.length;
        work.hyphenPos = Position(word, '-');
    }
    work.zMark = false;
    return static_cast<std::int16_t>(RunCases(context, work));
}

namespace compound {

Term *TermAt(TranslationContext &context, std::int16_t p) {
    return context.lexColl == nullptr ? nullptr : context.lexColl->TermAt(p);
}

char ClassOf(TranslationContext &context, std::int16_t p) {
    const Term *term = TermAt(context, p);
    return term == nullptr ? 0 : term->codes[0];
}

void FollowingText(const TranslationContext &context, char (&out)[kFollowingText + 2]) {
    const int pos =
        std::clamp<int>(context.lexical.sentencePos, 0, feframework::kSentenceBufferSize - 1);
    int n = std::min(kFollowingText, context.chunk.sentenceLength - pos + 1);
    n = std::clamp(n, 0, feframework::kSentenceBufferSize - 1 - pos);
    std::memset(out, 0, sizeof out);
    std::memcpy(out, context.sentenceText.get() + pos, static_cast<std::size_t>(n));
}

bool PhraseLookup(TranslationContext &context, CompoundWork &work, const char *x, bool resetIndex) {
    LexicalWork &lex = context.lexical;
    char following[kFollowingText + 2];
    FollowingText(context, following);
    lex.phraseLength = static_cast<std::int16_t>(std::strlen(following));
    vocab32::CopyStringMax(x, work.key, kLookupKeyLength);
    std::strncat(work.key, following, kLookupKeyLength - std::strlen(work.key));
    if (resetIndex)
        lex.dictIndex = 0;
    LookupWord(context, work.key, context.lookup.lookupRecord, context.lookup.extendedRecord,
               &lex.phraseLength, &lex.lookupAnswer, &lex.dictIndex, &lex.phraseDictIndex, 0);
    return lex.lookupAnswer == 1 && RetryPhraseLookup(context, work.key) != 0;
}

bool LookupAlone(TranslationContext &context, const char *x) {
    LexicalWork &lex = context.lexical;
    if (x[0] == 0)
        return false;
    lex.dictIndex = 0;
    LookupWord(context, x, context.lookup.lookupRecord, context.lookup.extendedRecord,
               &lex.phraseLength, &lex.lookupAnswer, &lex.dictIndex, &lex.phraseDictIndex, 0);
    return lex.lookupAnswer == 1 && RetryPhraseLookup(context, x) != 0;
}

void AddWordOrPhrase(TranslationContext &context) {
    AddFoundItem(context);
}

bool InsertEmptyTerm(TranslationContext &context, std::int16_t p) {
    if (context.lexColl == nullptr || p < 1 || p > context.lexColl->GetCount() + 1)
        return false;
    auto term = std::unique_ptr<Term>(new (std::nothrow) Term);
    if (term == nullptr)
        return false;
    term->sourcePos = context.lexical.sentencePos;
    if (context.lexColl->InsertAt(static_cast<std::int16_t>(p - 1), term.get()) == 0)
        return false;
    term.release();
    return true;
}

void SwapItems(TranslationContext &context, std::int16_t p, std::int16_t q) {
    Term *a = TermAt(context, p);
    Term *b = TermAt(context, q);
    if (a == nullptr || b == nullptr)
        return;
    std::swap(a->sourcePos, b->sourcePos);
    context.lexColl->SwapTerms(p, q);
}

bool IsUpperChar(unsigned char c) {
    return (kCharClassTable[c] & kClassUpperAccented) != 0;
}

bool IsDigitsOnly(const char *text) {
    for (const char *c = text; *c != 0; ++c)
        if ((kCharClassTable[static_cast<unsigned char>(*c)] & kClassDigit) == 0)
            return false;
    return true;
}

void Copy40(const char *source, char *destination) {
    vocab32::CopyStringMax(source, destination, kTokenLimit);
}

void WholeTokenLiteral(TranslationContext &context, std::int16_t start, char code) {
    while (context.itemCount > start && context.itemCount >= 1) {
        context.lexColl->RemoveTerm(context.itemCount);
        --context.itemCount;
    }
    context.itemCount = std::max<std::int16_t>(start, 1);
    AddLiteralPartTerm(context, context.lexical.baseForm.data(), code);
}

std::int16_t NounBase() {
    return Tables().bounds.nounBase;
}

} // namespace compound

} // namespace fexlat
