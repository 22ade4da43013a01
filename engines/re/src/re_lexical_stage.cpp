// The lexical stage of a chunk: the chunk is cut into tokens from left to
// right and every token gets one node in the word list, made by the first
// recogniser that takes it or, when none does, a fixed-text node that carries
// the token itself.
#include "re_stages.h"

#include "character_classes.h"
#include "re_recognizers.h"
#include "re_tokens.h"

#include "platform/oem_literal.h"
#include "rupair/chunk_cutter.h"
#include "rupair/code_positions.h"
#include "rupair/readings.h"
#include "rupair/strings.h"
#include "rupair/word_records.h"
#include "tvframe/host_link.h"
#include "tvframe/host_tag.h"

#include <algorithm>
#include <cstring>
#include <span>

namespace rexlat {

namespace {

// Words a chunk holds; the tokens after them start the next chunk.
constexpr int kMaxChunkWords = 246;
constexpr int kFollowingChars = 54;
// Longest key without its terminator. LookupWordAndPhrase puts the key's length into a single
// byte, so a larger value would not fit there.
constexpr int kLookupSize = 255;
constexpr int kHostCodeChars = 30;
constexpr unsigned char kListMarkerClass = platform::oem866("щ")[0];
constexpr unsigned char kSmallI = platform::oem866("и")[0];
constexpr int kCaseMarkPos = rupair::kCodeCaseMark;

// NextToken means the token's node is already in the list. ItemStep means an accepted entry still
// waits in wordEntry or phraseEntry and must be put in the list before the next token.
enum class Outcome { NextToken, ItemStep };

struct Lookup {
    char following[kFollowingChars + 2] = {};
    char text[kLookupSize + 1] = {};
};

int SentenceLength(TranslationContext &context) {
    return context.chunk.chunkLength;
}

// Past blanks, carriage returns and line feeds.
std::int16_t SkipBlanks(TranslationContext &context, int pos) {
    const unsigned char *text = context.SentenceText();
    const int length = SentenceLength(context);
    while (pos < length && (text[pos] == ' ' || text[pos] == '\r' || text[pos] == '\n'))
        ++pos;
    return static_cast<std::int16_t>(pos);
}

// F: the text from textPos on (it begins with the blank after the token), and
// L: the token followed by F.
void BuildLookup(TranslationContext &context, const char *token, Lookup &out) {
    // The count takes in position length itself. With length 60 and pos 40 it is 21, for positions
    // 40 to 60; with length 100 it stops at 54. A pos past length gives 0 or less, and the key is
    // then the token alone.
    const int length = SentenceLength(context);
    const int pos = context.lexical.textPos;
    const int count = length > pos + kFollowingChars ? kFollowingChars : length - pos + 1;
    out.following[0] = 0;
    if (count > 0 && pos >= 0 && pos < rupair::kSentenceBufferSize)
        rupair::CopySubstring(
            reinterpret_cast<const char *>(context.SentenceText()), static_cast<std::int16_t>(pos),
            static_cast<std::int16_t>(std::min(count, rupair::kSentenceBufferSize - pos)),
            out.following, kFollowingChars);
    rupair::ConcatStrings(token, out.following, out.text, kLookupSize);
}

// The search starts at dictIndex, and the lookup writes the index back. To go on in the next
// dictionary a caller adds one and calls again; to start afresh it sets the index to 0 first.
void Find(TranslationContext &context, const char *key) {
    LookupWordAndPhrase(context, key, context.lexical.wordEntry, context.lexical.phraseEntry,
                        &context.lexical.phraseLength, &context.lexical.lookupFound,
                        &context.lexical.dictIndex, &context.lexical.phraseDictIndex);
}

void SetTokenText(TranslationContext &context, const char *text) {
    rupair::CopyString(text, context.lexical.tokenText.data(), kTokenTextSize - 1);
    context.lexical.tokenLength =
        static_cast<std::int16_t>(std::strlen(context.lexical.tokenText.data()));
}

void FoldToken(TranslationContext &context, char *mark) {
    FoldTokenCase(context, context.lexical.tokenText.data(), &context.lexical.tokenLength,
                  &context.lexical.lookupFound, mark);
}

// The position moves before the node is made, because AddWordNode takes the end position from
// textPos. n can exceed the text kept in the token buffer, and the position still passes the whole
// token.
void MakeHostTokenNode(TranslationContext &context, int n, const rupair::UnpackedEntry &record) {
    context.lexical.textPos = static_cast<std::int16_t>(context.lexical.textPos + n);
    rupair::UnpackedEntry entry{};
    rupair::CopyString(record.word, entry.word, rupair::kEntryWordLength);
    std::memcpy(entry.code, record.code, rupair::kCodeLength);
    entry.code[rupair::kCodeLength] = 0;
    std::copy(std::begin(record.paradigms), std::end(record.paradigms), entry.paradigms);
    std::copy(std::begin(record.forms), std::end(record.forms), entry.forms);
    rupair::CopyString(record.text, entry.text, rupair::kItemTextLength);
    AddWordNode(context, entry);
}

void AddUnknownWordNode(TranslationContext &context, const char *text) {
    InitFixedTextItem(context, text);
    AddWordNode(context, context.lexical.wordEntry);
}

// A lone ampersand becomes a one-letter word of class W, so AnalyzeWords sends it through Word.
// One inside a longer token is left alone.
void ReadAmpersand(char *token, char &tokenClass, std::int16_t &length) {
    if (token[0] == '&' && token[1] == 0) {
        token[0] = static_cast<char>(kSmallI);
        length = 1;
        tokenClass = 'W';
    }
}

// A host tag at textPos becomes one node of its own fixed text with the
// tag's code at the start of its CodeString.
bool TakeHostTag(TranslationContext &context) {
    const unsigned char *text = context.SentenceText();
    const int pos = context.lexical.textPos;
    const int length = SentenceLength(context);
    char code[kHostCodeChars + 1] = {};
    if (tvframe::ParseHostTag(std::span<const unsigned char>(text + pos, length - pos),
                              std::span<char>(code, sizeof code)) < 0)
        return false;
    // The extent of the tag is measured here, up to the next blank or the chunk end; the parser's
    // answer serves just as a yes or no.
    int n = 0;
    while (pos + n < length && text[pos + n] != ' ')
        ++n;
    rupair::CopySubstring(reinterpret_cast<const char *>(text), static_cast<std::int16_t>(pos),
                          static_cast<std::int16_t>(std::min(n, kTokenTextSize - 1)),
                          context.lexical.tokenText.data(), kTokenTextSize - 1);
    InitFixedTextItem(context, context.lexical.tokenText.data());
    // The characters the tag supplied replace the start of the code. With a code of 4 characters,
    // the 5th onward keep what InitFixedTextItem put there.
    const int codeLength = static_cast<int>(strnlen(code, kHostCodeChars));
    std::memcpy(context.lexical.wordEntry.code, code, codeLength);
    MakeHostTokenNode(context, n, context.lexical.wordEntry);
    return true;
}

// A token the host takes itself, with the entry it gives.
bool TakeHostToken(TranslationContext &context) {
    // This is one more than the characters left: with length 20 and textPos 15 it is 6, and the
    // clamp then allows at most 5. A negative answer becomes 0, which counts as not taken.
    const int left = SentenceLength(context) - context.lexical.textPos + 1;
    const std::intptr_t answer =
        tvframe::HostTokenLength(context.host, context.SentenceText() + context.lexical.textPos,
                                 static_cast<std::int16_t>(left));
    // A host cannot take more than the characters left.
    const int n = static_cast<int>(std::clamp<std::intptr_t>(answer, 0, std::max(left - 1, 0)));
    if (n == 0)
        return false;
    rupair::CopySubstring(reinterpret_cast<const char *>(context.SentenceText()),
                          context.lexical.textPos,
                          static_cast<std::int16_t>(std::min(n, kTokenTextSize - 1)),
                          context.lexical.tokenText.data(), kTokenTextSize - 1);
    rupair::UnpackedEntry record{};
    // The host must supply an entry as well. If it does not, textPos has not moved and
    // ClassifyToken starts at the same place.
    if (tvframe::HostLookupPhrase(context.host, context.lexical.tokenText.data(), record) != 1)
        return false;
    MakeHostTokenNode(context, n, record);
    return true;
}

// The mark already has a fixed-text node from AnalyzeWords. The lookup with the following text
// serves entries that begin with a mark; when none is accepted, that node stays.
Outcome Punctuation(TranslationContext &context) {
    MakePunctuationNode(context, context.wordIndex, context.lexical.tokenText.data(),
                        &context.lexical.tokenLength);
    context.lexical.tokenLength =
        static_cast<std::int16_t>(std::strlen(context.lexical.tokenText.data()));
    Lookup l;
    BuildLookup(context, context.lexical.tokenText.data(), l);
    Find(context, l.text);
    if (context.lexical.lookupFound != 0) {
        FoldToken(context, &context.lexical.caseMark);
        if (LookupPhraseContinuation(context, l.text) == 1)
            return Outcome::ItemStep;
    }
    return Outcome::NextToken;
}

Outcome Number(TranslationContext &context) {
    SetNumberCode(context, context.lexical.tokenText.data(), &context.lexical.tokenLength);
    if (SplitDollarToken(context, context.lexical.tokenText.data()) == 1)
        return Outcome::NextToken;
    MarkNumberPunctuation(context, context.lexical.tokenText.data());
    SetAgreementDigit(context, context.lexical.tokenText.data());
    // wordIndex has not moved since AnalyzeWords added the plain node for this token, so this node
    // takes its place and the list does not grow.
    AddWordNode(context, context.lexical.wordEntry);
    return Outcome::NextToken;
}

// Tries the token as written and then folded. The hyphen goes before the slash, and a token with
// both is tried with the hyphen alone. The mark is local, so caseMark keeps its value; after a
// failure tokenText stays folded.
std::int16_t AnalyzeMixedCompound(TranslationContext &context) {
    char mark = ' ';
    if (std::strchr(context.lexical.tokenText.data(), '-') != nullptr) {
        if (AnalyzeCompoundWord(context, '-') == 1) {
            // The match on the unfolded hyphen word is cut down to its first reading; the folded
            // retry and both slash tries keep the readings they made.
            std::int16_t count = 0;
            if (context.words)
                rupair::KeepFirstReading(*context.words, context.wordIndex, &count);
            return 1;
        }
        FoldToken(context, &mark);
        return AnalyzeCompoundWord(context, '-') == 1 ? 1 : 0;
    }
    if (std::strchr(context.lexical.tokenText.data(), '/') != nullptr) {
        if (AnalyzeCompoundWord(context, '/') == 1)
            return 1;
        FoldToken(context, &mark);
        return AnalyzeCompoundWord(context, '/');
    }
    return 0;
}

// Goes from the exact spelling to looser tests, and the first that succeeds ends the token. The
// order matters, because tokenText is folded and restored between the tests to suit the next one.
Outcome Mixed(TranslationContext &context) {
    ReplaceSeparatorsWithDollar(context, context.lexical.tokenText.data());
    rupair::CopyString(context.lexical.tokenText.data(), context.lexical.tokenSource.data(),
                       kTokenTextSize - 1);
    Find(context, context.lexical.tokenText.data());
    if (context.lexical.lookupFound != 0)
        return Outcome::ItemStep;
    FoldToken(context, &context.lexical.caseMark);
    if (RecognizeNumberWithEnding(context, context.lexical.tokenText.data()) == 1) {
        AddWordNode(context, context.lexical.wordEntry);
        return Outcome::NextToken;
    }
    SetTokenText(context, context.lexical.tokenSource.data());
    if (AnalyzeMixedCompound(context) == 1)
        return Outcome::NextToken;
    if (RecognizeSizeUnit(context) == 1) {
        AddWordNode(context, context.lexical.wordEntry);
        return Outcome::NextToken;
    }
    FoldToken(context, &context.lexical.caseMark);
    if (AnalyzeAbbreviation(context, context.lexical.tokenText.data()) == 1)
        return Outcome::NextToken;
    // Nothing took the token, yet its node is made again: AddWordNode writes caseMark into the
    // code, and the folds set that mark after the first node was made.
    AddWordNode(context, context.lexical.wordEntry);
    return Outcome::NextToken;
}

bool StartsCapitalised(const TranslationContext &context) {
    const auto *t = reinterpret_cast<const unsigned char *>(context.lexical.tokenText.data());
    if (HasClass(t[0], kCapitalCyrillic))
        return true;
    return context.lexical.tokenLength > 1 && t[0] == '-' && HasClass(t[1], kCapitalCyrillic);
}

void SetNodeCaseMark(TranslationContext &context) {
    if (!context.words)
        return;
    if (rupair::WordNode *node = context.words->Node(context.wordIndex))
        node->codeString[kCaseMarkPos] = context.lexical.caseMark;
}

// Special forms are tried first, then a capitalised spelling, then the folded one, and last
// prefixes and spelling variants. The answer is ItemStep for an accepted entry and NextToken when
// a recogniser has made the node itself. A word that nothing accepts becomes fixed text, so it
// still has a node.
Outcome Word(TranslationContext &context) {
    context.lexical.caseMark = ' ';
    rupair::CopyString(context.lexical.tokenText.data(), context.lexical.tokenSource.data(),
                       kTokenTextSize - 1);
    // Turns 1 once the retry for a marked token has run, which limits it to one per token.
    int r = 0;
    if (RecognizeRomanNumeral(context) == 1)
        return Outcome::NextToken;
    if (RecognizeSingleLetter(context, context.lexical.tokenLength) == 1)
        return Outcome::NextToken;
    if (LookupAbbreviation(context, context.lexical.tokenText.data(), context.lexical.wordEntry) ==
        1)
        return Outcome::ItemStep;
    SetTokenText(context, context.lexical.tokenSource.data());
    Lookup l;
    BuildLookup(context, context.lexical.tokenText.data(), l);
    bool lookupLoop = false;
    // The unfolded spelling goes first, so an entry written with its capital is met before a word
    // that differs in case alone.
    if (StartsCapitalised(context)) {
        Find(context, l.text);
        if (context.lexical.lookupFound != 0 && LookupPhraseContinuation(context, l.text) == 1)
            return Outcome::ItemStep;
        if (AnalyzeInflectedWord(context, context.lexical.tokenText.data(), 0, 0) == 1) {
            if (LookupPhraseContinuation(context, l.text) == 1)
                return Outcome::ItemStep;
            // The inflected form was found but not accepted, so the search goes on in the next
            // dictionary with the capital kept. A negative index leaves nothing to go on with, and
            // the folded token is tried instead.
            if (context.lexical.dictIndex >= 0) {
                ++context.lexical.dictIndex;
                lookupLoop = true;
            }
        }
    }
    if (!lookupLoop) {
        // W7: the folded token.
        SetTokenText(context, context.lexical.tokenSource.data());
        FoldToken(context, &context.lexical.caseMark);
        BuildLookup(context, context.lexical.tokenText.data(), l);
        r = 0;
    }
    for (;;) {
        // W8: every dictionary in turn until one's entry is accepted.
        for (;;) {
            // A pass resumes at dictIndex: when an entry is refused at index 2, the next pass
            // starts at 3. The loop ends on a miss or on a negative index, which
            // LookupPhraseContinuation sets when its rebuilt key finds nothing.
            Find(context, l.text);
            if (context.lexical.lookupFound == 0)
                break;
            if (LookupPhraseContinuation(context, l.text) == 1)
                return Outcome::ItemStep;
            if (context.lexical.dictIndex < 0)
                break;
            ++context.lexical.dictIndex;
        }
        if (AnalyzeInflectedWord(context, context.lexical.tokenText.data(), 0, 0) == 1)
            return Outcome::ItemStep;
        if (std::strchr(context.lexical.tokenText.data(), '-') != nullptr &&
            AnalyzeHyphenWord(context) == 1) {
            SetNodeCaseMark(context);
            return Outcome::NextToken;
        }
        if (std::strchr(context.lexical.tokenText.data(), '/') != nullptr &&
            AnalyzeSlashWord(context) == 1) {
            SetNodeCaseMark(context);
            return Outcome::NextToken;
        }
        if (context.lexical.caseMark != ' ' && r == 0 &&
            std::strcmp(context.lexical.tokenText.data(), context.lexical.tokenSource.data()) !=
                0) {
            rupair::CopyString(context.lexical.tokenText.data(), context.lexical.tokenSource.data(),
                               kTokenTextSize - 1);
            context.lexical.tokenLength =
                static_cast<std::int16_t>(std::strlen(context.lexical.tokenText.data()));
            BuildLookup(context, context.lexical.tokenText.data(), l);
            r = 1;
            continue;
        }
        if (LookupPrefixedWord(context, context.lexical.tokenText.data(),
                               context.lexical.wordEntry) == 1)
            return Outcome::ItemStep;
        context.lexical.tokenLength =
            static_cast<std::int16_t>(std::strlen(context.lexical.tokenText.data()));
        // The token may be folded already, and folding it again gives a blank mark. Taken into
        // caseMark, that would lose the capital noted earlier.
        char thrownAway = ' ';
        FoldToken(context, &thrownAway);
        if (LookupPrefixedWord(context, context.lexical.tokenText.data(),
                               context.lexical.wordEntry) == 1)
            return Outcome::ItemStep;
        // A change starts the search again with the new spelling. This comes to an end because the
        // letters put in are not replaced again, so the function finally answers 0.
        if (NormalizeSpellingVariants(context, context.lexical.tokenText.data()) == 1) {
            context.lexical.tokenLength =
                static_cast<std::int16_t>(std::strlen(context.lexical.tokenText.data()));
            BuildLookup(context, context.lexical.tokenText.data(), l);
            // The following text is changed too; otherwise the key would join a first word in one
            // spelling to a remainder in the other.
            NormalizeSpellingVariants(context, l.following);
            rupair::ConcatStrings(context.lexical.tokenText.data(), l.following, l.text,
                                  kLookupSize);
            continue;
        }
        break;
    }
    SetTokenText(context, context.lexical.tokenSource.data());
    AddUnknownWordNode(context, context.lexical.tokenText.data());
    return Outcome::NextToken;
}

void ItemStep(TranslationContext &context) {
    // A phrase goes before the single word if its length is positive and it starts within the
    // chunk. Both makers get wordIndex by address and so can move it.
    if (context.lexical.phraseLength > 0 && context.lexical.phraseStart <= SentenceLength(context))
        AddPhraseItem(context, context.lexical.phraseEntry, &context.wordIndex);
    else
        AddDictionaryItem(context, context.lexical.wordEntry, &context.wordIndex);
}

} // namespace

void AnalyzeWords(TranslationContext &context) {
    ResetWordScan(context);
    if (SentenceLength(context) == 0 || context.SentenceText() == nullptr || !context.words)
        return;
    while (context.lexical.textPos < SentenceLength(context)) {
        ++context.wordIndex;
        context.lexical.textPos = SkipBlanks(context, context.lexical.textPos);
        // At the 247th token the index goes back to 246 and the text from textPos on is handed to
        // CarryUntakenText, so that token gets no node here.
        if (context.wordIndex > kMaxChunkWords) {
            context.wordIndex = kMaxChunkWords;
            // The list is full: the tokens left start the next chunk.
            if (context.lexical.textPos < SentenceLength(context))
                rupair::CarryUntakenText(
                    context.chunk, context.positions, context.SentenceText(),
                    context.host.request != nullptr ? context.host.request->length : 0,
                    context.lexical.textPos);
            break;
        }
        ResetTokenFields(context);
        // The host is asked before the token is classified, for its tags first. Both calls add the
        // node and move textPos themselves when they succeed.
        if (TakeHostTag(context) || TakeHostToken(context))
            continue;
        ClassifyToken(context, context.lexical.tokenText.data(), context.lexical.tokenClass,
                      context.lexical.tokenLength, context.lexical.textPos);
        rupair::CopyString(context.lexical.tokenText.data(), context.lexical.tokenSource.data(),
                           kTokenTextSize - 1);
        if (RecognizeListMarker(context) == 1)
            continue;
        MarkQuotedToken(context);
        ReadAmpersand(context.lexical.tokenText.data(), context.lexical.tokenClass,
                      context.lexical.tokenLength);
        // A fixed-text node goes in before any recogniser by class runs, so a token that none of
        // them takes still has one. They edit this node or replace it under the same wordIndex.
        InitFixedTextItem(context, context.lexical.tokenText.data());
        AddWordNode(context, context.lexical.wordEntry);
        Outcome outcome = Outcome::NextToken;
        switch (context.lexical.tokenClass) {
        case 'G':
            // Both class positions are set because they have different readers: AtSentenceStart
            // tests kCodeClass, ClearCapitalMark tests kCodeClassCharacter.
            if (rupair::WordNode *node = context.words->Node(context.wordIndex)) {
                node->codeString[rupair::kCodeClass] = static_cast<char>(kListMarkerClass);
                node->codeString[rupair::kCodeClassCharacter] = static_cast<char>(kListMarkerClass);
            }
            break;
        case 'Z':
            outcome = Punctuation(context);
            break;
        case 'H':
            outcome = Number(context);
            break;
        case 'N':
            outcome = Mixed(context);
            break;
        case 'W':
            outcome = Word(context);
            break;
        default:
            break;
        }
        if (outcome == Outcome::ItemStep)
            ItemStep(context);
    }
    // The list gives the final number, since recognisers and items can change how many nodes there
    // are and the running index need not match.
    context.wordIndex = static_cast<std::int16_t>(context.words->GetCount());
}

namespace {

int FindKnown(TranslationContext &context) {
    Find(context, context.lexical.tokenText.data());
    if (context.lexical.lookupFound != 0)
        return 1;
    return AnalyzeInflectedWord(context, context.lexical.tokenText.data(), 0, 0) == 1 ? 1 : 0;
}

} // namespace

// Answers 1 when the word is known as written or, if it begins with a capital, in its folded form.
// It overwrites the token, caseMark, lookupFound and dictIndex, so it must not run in the middle
// of a token that still needs them.
int IsWordKnown(TranslationContext &context, const char *word) {
    if (word == nullptr)
        return 0;
    context.lexical.dictIndex = 0;
    SetTokenText(context, word);
    context.lexical.caseMark = ' ';
    context.lexical.lookupFound = 0;
    if (FindKnown(context) == 1)
        return 1;
    SetTokenText(context, word);
    context.lexical.caseMark = ' ';
    FoldToken(context, &context.lexical.caseMark);
    // A blank mark means the word did not begin with a capital, so there is no second try.
    if (context.lexical.caseMark == ' ')
        return 0;
    // The first try may have moved dictIndex, and the folded word has to be sought from the first
    // dictionary again.
    context.lexical.lookupFound = 0;
    context.lexical.dictIndex = 0;
    return FindKnown(context);
}

} // namespace rexlat
