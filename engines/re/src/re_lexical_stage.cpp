// The lexical stage of a chunk: the chunk is cut into tokens from left to
// right and every token gets one node in the word list, made by the first
// recogniser that takes it or, when none does, a fixed-text node that carries
// the token itself.
#include "re_stages.h"

#include "character_classes.h"
#include "re_recognizers.h"
#include "re_tokens.h"

#include "rupair/chunk_cutter.h"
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
constexpr int kLookupSize = 255;
constexpr int kHostCodeChars = 30;
constexpr unsigned char kListMarkerClass = 0xE9;
constexpr unsigned char kSmallI = 0xA8;
constexpr int kCaseMarkPos = 29;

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
    const int length = SentenceLength(context);
    const int pos = context.textPos;
    const int count = length > pos + kFollowingChars ? kFollowingChars : length - pos + 1;
    out.following[0] = 0;
    if (count > 0 && pos >= 0 && pos < rupair::kSentenceBufferSize)
        rupair::CopySubstring(
            reinterpret_cast<const char *>(context.SentenceText()), static_cast<std::int16_t>(pos),
            static_cast<std::int16_t>(std::min(count, rupair::kSentenceBufferSize - pos)),
            out.following, kFollowingChars);
    rupair::ConcatStrings(token, out.following, out.text, kLookupSize);
}

void Find(TranslationContext &context, const char *key) {
    LookupWordAndPhrase(context, key, context.wordEntry, context.phraseEntry, &context.phraseLength,
                        &context.lookupFound, &context.dictIndex, &context.phraseDictIndex);
}

void SetTokenText(TranslationContext &context, const char *text) {
    rupair::CopyString(text, context.tokenText.data(), kTokenTextSize - 1);
    context.tokenLength = static_cast<std::int16_t>(std::strlen(context.tokenText.data()));
}

void FoldToken(TranslationContext &context, char *mark) {
    FoldTokenCase(context, context.tokenText.data(), &context.tokenLength, &context.lookupFound,
                  mark);
}

void MakeHostTokenNode(TranslationContext &context, int n, const rupair::UnpackedEntry &record) {
    context.textPos = static_cast<std::int16_t>(context.textPos + n);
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
    AddWordNode(context, context.wordEntry);
}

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
    const int pos = context.textPos;
    const int length = SentenceLength(context);
    char code[kHostCodeChars + 1] = {};
    if (tvframe::ParseHostTag(std::span<const unsigned char>(text + pos, length - pos),
                              std::span<char>(code, sizeof code)) < 0)
        return false;
    int n = 0;
    while (pos + n < length && text[pos + n] != ' ')
        ++n;
    rupair::CopySubstring(reinterpret_cast<const char *>(text), static_cast<std::int16_t>(pos),
                          static_cast<std::int16_t>(std::min(n, kTokenTextSize - 1)),
                          context.tokenText.data(), kTokenTextSize - 1);
    InitFixedTextItem(context, context.tokenText.data());
    const int codeLength = static_cast<int>(strnlen(code, kHostCodeChars));
    std::memcpy(context.wordEntry.code, code, codeLength);
    MakeHostTokenNode(context, n, context.wordEntry);
    return true;
}

// A token the host takes itself, with the entry it gives.
bool TakeHostToken(TranslationContext &context) {
    const int left = SentenceLength(context) - context.textPos + 1;
    const std::intptr_t answer = tvframe::HostTokenLength(
        context.host, context.SentenceText() + context.textPos, static_cast<std::int16_t>(left));
    // A host cannot take more than the characters left.
    const int n = static_cast<int>(std::clamp<std::intptr_t>(answer, 0, std::max(left - 1, 0)));
    if (n == 0)
        return false;
    rupair::CopySubstring(reinterpret_cast<const char *>(context.SentenceText()), context.textPos,
                          static_cast<std::int16_t>(std::min(n, kTokenTextSize - 1)),
                          context.tokenText.data(), kTokenTextSize - 1);
    rupair::UnpackedEntry record{};
    if (tvframe::HostLookupPhrase(context.host, context.tokenText.data(), record) != 1)
        return false;
    MakeHostTokenNode(context, n, record);
    return true;
}

Outcome Punctuation(TranslationContext &context) {
    MakePunctuationNode(context, context.wordIndex, context.tokenText.data(), &context.tokenLength);
    context.tokenLength = static_cast<std::int16_t>(std::strlen(context.tokenText.data()));
    Lookup l;
    BuildLookup(context, context.tokenText.data(), l);
    Find(context, l.text);
    if (context.lookupFound != 0) {
        FoldToken(context, &context.caseMark);
        if (LookupPhraseContinuation(context, l.text) == 1)
            return Outcome::ItemStep;
    }
    return Outcome::NextToken;
}

Outcome Number(TranslationContext &context) {
    SetNumberCode(context, context.tokenText.data(), &context.tokenLength);
    if (SplitDollarToken(context, context.tokenText.data()) == 1)
        return Outcome::NextToken;
    MarkNumberPunctuation(context, context.tokenText.data());
    SetAgreementDigit(context, context.tokenText.data());
    AddWordNode(context, context.wordEntry);
    return Outcome::NextToken;
}

std::int16_t AnalyzeMixedCompound(TranslationContext &context) {
    char mark = ' ';
    if (std::strchr(context.tokenText.data(), '-') != nullptr) {
        if (AnalyzeCompoundWord(context, '-') == 1) {
            std::int16_t count = 0;
            if (context.words)
                rupair::KeepFirstReading(*context.words, context.wordIndex, &count);
            return 1;
        }
        FoldToken(context, &mark);
        return AnalyzeCompoundWord(context, '-') == 1 ? 1 : 0;
    }
    if (std::strchr(context.tokenText.data(), '/') != nullptr) {
        if (AnalyzeCompoundWord(context, '/') == 1)
            return 1;
        FoldToken(context, &mark);
        return AnalyzeCompoundWord(context, '/');
    }
    return 0;
}

Outcome Mixed(TranslationContext &context) {
    ReplaceSeparatorsWithDollar(context, context.tokenText.data());
    rupair::CopyString(context.tokenText.data(), context.tokenSource.data(), kTokenTextSize - 1);
    Find(context, context.tokenText.data());
    if (context.lookupFound != 0)
        return Outcome::ItemStep;
    FoldToken(context, &context.caseMark);
    if (RecognizeNumberWithEnding(context, context.tokenText.data()) == 1) {
        AddWordNode(context, context.wordEntry);
        return Outcome::NextToken;
    }
    SetTokenText(context, context.tokenSource.data());
    if (AnalyzeMixedCompound(context) == 1)
        return Outcome::NextToken;
    if (RecognizeSizeUnit(context) == 1) {
        AddWordNode(context, context.wordEntry);
        return Outcome::NextToken;
    }
    FoldToken(context, &context.caseMark);
    if (AnalyzeAbbreviation(context, context.tokenText.data()) == 1)
        return Outcome::NextToken;
    AddWordNode(context, context.wordEntry);
    return Outcome::NextToken;
}

bool StartsCapitalised(const TranslationContext &context) {
    const auto *t = reinterpret_cast<const unsigned char *>(context.tokenText.data());
    if (HasClass(t[0], kCapitalCyrillic))
        return true;
    return context.tokenLength > 1 && t[0] == '-' && HasClass(t[1], kCapitalCyrillic);
}

void SetNodeCaseMark(TranslationContext &context) {
    if (!context.words)
        return;
    if (rupair::WordNode *node = context.words->Node(context.wordIndex))
        node->codeString[kCaseMarkPos] = context.caseMark;
}

Outcome Word(TranslationContext &context) {
    context.caseMark = ' ';
    rupair::CopyString(context.tokenText.data(), context.tokenSource.data(), kTokenTextSize - 1);
    int r = 0;
    if (RecognizeRomanNumeral(context) == 1)
        return Outcome::NextToken;
    if (RecognizeSingleLetter(context, context.tokenLength) == 1)
        return Outcome::NextToken;
    if (LookupAbbreviation(context, context.tokenText.data(), context.wordEntry) == 1)
        return Outcome::ItemStep;
    SetTokenText(context, context.tokenSource.data());
    Lookup l;
    BuildLookup(context, context.tokenText.data(), l);
    bool lookupLoop = false;
    if (StartsCapitalised(context)) {
        Find(context, l.text);
        if (context.lookupFound != 0 && LookupPhraseContinuation(context, l.text) == 1)
            return Outcome::ItemStep;
        if (AnalyzeInflectedWord(context, context.tokenText.data(), 0, 0) == 1) {
            if (LookupPhraseContinuation(context, l.text) == 1)
                return Outcome::ItemStep;
            if (context.dictIndex >= 0) {
                ++context.dictIndex;
                lookupLoop = true;
            }
        }
    }
    if (!lookupLoop) {
        // W7: the folded token.
        SetTokenText(context, context.tokenSource.data());
        FoldToken(context, &context.caseMark);
        BuildLookup(context, context.tokenText.data(), l);
        r = 0;
    }
    for (;;) {
        // W8: every dictionary in turn until one's entry is accepted.
        for (;;) {
            Find(context, l.text);
            if (context.lookupFound == 0)
                break;
            if (LookupPhraseContinuation(context, l.text) == 1)
                return Outcome::ItemStep;
            if (context.dictIndex < 0)
                break;
            ++context.dictIndex;
        }
        if (AnalyzeInflectedWord(context, context.tokenText.data(), 0, 0) == 1)
            return Outcome::ItemStep;
        if (std::strchr(context.tokenText.data(), '-') != nullptr &&
            AnalyzeHyphenWord(context) == 1) {
            SetNodeCaseMark(context);
            return Outcome::NextToken;
        }
        if (std::strchr(context.tokenText.data(), '/') != nullptr &&
            AnalyzeSlashWord(context) == 1) {
            SetNodeCaseMark(context);
            return Outcome::NextToken;
        }
        if (context.caseMark != ' ' && r == 0 &&
            std::strcmp(context.tokenText.data(), context.tokenSource.data()) != 0) {
            rupair::CopyString(context.tokenText.data(), context.tokenSource.data(),
                               kTokenTextSize - 1);
            context.tokenLength = static_cast<std::int16_t>(std::strlen(context.tokenText.data()));
            BuildLookup(context, context.tokenText.data(), l);
            r = 1;
            continue;
        }
        if (LookupPrefixedWord(context, context.tokenText.data(), context.wordEntry) == 1)
            return Outcome::ItemStep;
        context.tokenLength = static_cast<std::int16_t>(std::strlen(context.tokenText.data()));
        char thrownAway = ' ';
        FoldToken(context, &thrownAway);
        if (LookupPrefixedWord(context, context.tokenText.data(), context.wordEntry) == 1)
            return Outcome::ItemStep;
        if (NormalizeSpellingVariants(context, context.tokenText.data()) == 1) {
            context.tokenLength = static_cast<std::int16_t>(std::strlen(context.tokenText.data()));
            BuildLookup(context, context.tokenText.data(), l);
            NormalizeSpellingVariants(context, l.following);
            rupair::ConcatStrings(context.tokenText.data(), l.following, l.text, kLookupSize);
            continue;
        }
        break;
    }
    SetTokenText(context, context.tokenSource.data());
    AddUnknownWordNode(context, context.tokenText.data());
    return Outcome::NextToken;
}

void ItemStep(TranslationContext &context) {
    if (context.phraseLength > 0 && context.phraseStart <= SentenceLength(context))
        AddPhraseItem(context, context.phraseEntry, &context.wordIndex);
    else
        AddDictionaryItem(context, context.wordEntry, &context.wordIndex);
}

} // namespace

void AnalyzeWords(TranslationContext &context) {
    ResetWordScan(context);
    if (SentenceLength(context) == 0 || context.SentenceText() == nullptr || !context.words)
        return;
    while (context.textPos < SentenceLength(context)) {
        ++context.wordIndex;
        context.textPos = SkipBlanks(context, context.textPos);
        if (context.wordIndex > kMaxChunkWords) {
            context.wordIndex = kMaxChunkWords;
            // The list is full: the tokens left start the next chunk.
            if (context.textPos < SentenceLength(context))
                rupair::CarryUntakenText(
                    context.chunk, context.positions, context.SentenceText(),
                    context.host.request != nullptr ? context.host.request->length : 0,
                    context.textPos);
            break;
        }
        ResetTokenFields(context);
        if (TakeHostTag(context) || TakeHostToken(context))
            continue;
        ClassifyToken(context, context.tokenText.data(), context.tokenClass, context.tokenLength,
                      context.textPos);
        rupair::CopyString(context.tokenText.data(), context.tokenSource.data(),
                           kTokenTextSize - 1);
        if (RecognizeListMarker(context) == 1)
            continue;
        MarkQuotedToken(context);
        ReadAmpersand(context.tokenText.data(), context.tokenClass, context.tokenLength);
        InitFixedTextItem(context, context.tokenText.data());
        AddWordNode(context, context.wordEntry);
        Outcome outcome = Outcome::NextToken;
        switch (context.tokenClass) {
        case 'G':
            if (rupair::WordNode *node = context.words->Node(context.wordIndex)) {
                node->codeString[0] = static_cast<char>(kListMarkerClass);
                node->codeString[27] = static_cast<char>(kListMarkerClass);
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
    context.wordIndex = static_cast<std::int16_t>(context.words->GetCount());
}

namespace {

int FindKnown(TranslationContext &context) {
    Find(context, context.tokenText.data());
    if (context.lookupFound != 0)
        return 1;
    return AnalyzeInflectedWord(context, context.tokenText.data(), 0, 0) == 1 ? 1 : 0;
}

} // namespace

int IsWordKnown(TranslationContext &context, const char *word) {
    if (word == nullptr)
        return 0;
    context.dictIndex = 0;
    SetTokenText(context, word);
    context.caseMark = ' ';
    context.lookupFound = 0;
    if (FindKnown(context) == 1)
        return 1;
    SetTokenText(context, word);
    context.caseMark = ' ';
    FoldToken(context, &context.caseMark);
    if (context.caseMark == ' ')
        return 0;
    context.lookupFound = 0;
    context.dictIndex = 0;
    return FindKnown(context);
}

} // namespace rexlat
