// The characters around words: the label that opens a chunk (a number, a
// letter, a bullet or a dash) as one list-marker node, the quote and bracket
// state of a token, the class letters of punctuation nodes with the chunk's
// open-quotation toggle, and Roman numerals written with the letter Х.
#include "re_recognizers.h"

#include "character_classes.h"

#include "platform/oem_literal.h"
#include "rupair/code_positions.h"
#include "rupair/quotes.h"
#include "rupair/readings.h"
#include "rupair/strings.h"
#include "rupair/word_records.h"

#include <cstring>

namespace rexlat {

namespace {

// Recognises labels, quotes, brackets and Roman numerals around the words of a chunk, working on
// the current token, the text position and the node list held in the context. The two recognisers
// look ahead from the text position, take following characters by appending them to the token and
// advancing, then write a node and return 1; on 0 the token and position are as they were.
// MakePunctuationNode flips the open-quotation flag, RecognizeListMarker clears it, and
// MarkQuotedToken consults it before reordering punctuation in the sentence buffer. The class
// letter copied into each punctuation node is what later calls test on the preceding node.
constexpr int kClassCopyPos = rupair::kCodeClassCharacter;
constexpr unsigned char kListMarkerClass = platform::oem866("щ")[0]; // 'щ'
constexpr unsigned char kClosingApostrophe = 0xC2;
constexpr unsigned char kBullet = 0xFE;
constexpr unsigned char kRomanTen = platform::oem866("Х")[0]; // 'Х'
constexpr char kTab = '\t';
constexpr auto kPercentCode = platform::oem866("n21pd00п4                  n  ");
// The percent code is copied with memcpy for the full code length, so a literal of another size
// has to fail here at compile time.
static_assert(kPercentCode.size() == rupair::kCodeLength);
// The closing zero is written out because IsIn stops on it; a plain char list has no terminator of
// its own.
constexpr char kLabelEnds[] = {'>', ')', '.', ':', kTab, 0};
constexpr char kDashes[] = "-=";
constexpr char kBrackets[] = "()<>[]{}";

// Positions outside the buffer, or a missing sentence, read as a blank, so callers can look
// several characters ahead without checking bounds.
unsigned char CharAt(TranslationContext &context, int pos) {
    if (context.SentenceText() == nullptr || pos < 0 || pos >= rupair::kSentenceBufferSize)
        return ' ';
    return context.SentenceText()[pos];
}

// A write outside the buffer is dropped silently, matching the bounds of CharAt.
void SetCharAt(TranslationContext &context, int pos, unsigned char c) {
    if (context.SentenceText() != nullptr && pos >= 0 && pos < rupair::kSentenceBufferSize)
        context.SentenceText()[pos] = c;
}

// Callers treat textPos as resting on the blank behind the current token, so offset 1 is the first
// character of the next token. After a one-character token is taken, Advance by 2 lands on the
// blank behind that one.
unsigned char Next(TranslationContext &context, int k) {
    return CharAt(context, context.lexical.textPos + k);
}

bool IsIn(const char *set, unsigned char c) {
    // A loop over the few letters of the set, inlined where the set is a literal, costs less
    // than a call of strchr.
    if (c == 0)
        return false;
    for (; *set != 0; ++set)
        if (*set == static_cast<char>(c))
            return true;
    return false;
}

bool IsQuote(unsigned char c) {
    return rupair::IsCp866QuoteChar(c) != 0;
}

bool IsBracket(unsigned char c) {
    return IsIn(kBrackets, c);
}

char *Token(TranslationContext &context) {
    return context.lexical.tokenText.data();
}

void AppendToToken(TranslationContext &context, const char *tail) {
    rupair::ConcatStrings(Token(context), tail, Token(context), kTokenTextSize - 1);
    // The length is measured again instead of added up, so it agrees with whatever the
    // size-limited concatenation kept.
    context.lexical.tokenLength = static_cast<std::int16_t>(std::strlen(Token(context)));
}

void AppendChar(TranslationContext &context, unsigned char c) {
    const char tail[2] = {static_cast<char>(c), 0};
    AppendToToken(context, tail);
}

void Advance(TranslationContext &context, int n) {
    context.lexical.textPos = static_cast<std::int16_t>(context.lexical.textPos + n);
}

// Null stands for a missing word list as well as a missing node, so callers test the result before
// using it.
rupair::WordNode *NodeAt(TranslationContext &context, int number) {
    return context.words ? context.words->Node(number) : nullptr;
}

// A label token: a number, a one-character word or mixed token, "*", or a
// function-key name such as F1.
bool IsLabelToken(TranslationContext &context) {
    const char *t = Token(context);
    const char k = context.lexical.tokenClass;
    if (k == 'H' || ((k == 'W' || k == 'N') && context.lexical.tokenLength == 1))
        return true;
    if (std::strcmp(t, "*") == 0)
        return true;
    // Only the first two characters are examined, so F12 passes as well as F1, while F0 and a bare
    // F do not.
    return t[0] == 'F' && t[1] >= '1' && t[1] <= '9';
}

// A mixed token whose first period has only Latin letters (or nothing) before
// it is an abbreviation or a file name, never a label.
bool IsDottedLatin(TranslationContext &context) {
    if (context.lexical.tokenClass != 'N')
        return false;
    const char *t = Token(context);
    const char *period = std::strchr(t, '.');
    if (period == nullptr)
        return false;
    for (const char *p = t; p < period; ++p)
        if (!HasClass(static_cast<unsigned char>(*p), kLatinLetter))
            return false;
    return true;
}

// The previous text: the reading texts of the node before the current one.
void PreviousText(TranslationContext &context, char *out) {
    // The buffer is emptied first, so the first word of a chunk, or a missing node, gives an empty
    // string that fails IsMarkedChar.
    out[0] = 0;
    if (context.wordIndex > 1)
        if (const rupair::WordNode *node = NodeAt(context, context.wordIndex - 1))
            rupair::JoinReadingTexts(*node, out);
}

// One character followed by the fixed-text mark.
bool IsMarkedChar(const char *p) {
    // The tests run left to right, so nothing behind the terminator of a shorter string is read.
    return p[0] != 0 && p[1] == '#' && p[2] == 0;
}

// Equal signs pair when they are a quotation sign or a bracket. Different signs pair only within
// their kind, and direction and shape are not compared: '(' pairs with ']', but not with a quote.
bool IsClosingPair(unsigned char open, unsigned char close) {
    if (open == close &&
        (open == '"' || open == '\'' || open == '`' || IsQuote(open) || IsBracket(open)))
        return true;
    return (IsQuote(open) && IsQuote(close)) || (IsBracket(open) && IsBracket(close));
}

void CutToken(TranslationContext &context, int from, int count) {
    rupair::DeleteChars(Token(context), static_cast<std::int16_t>(from),
                        static_cast<std::int16_t>(count));
    context.lexical.tokenLength = static_cast<std::int16_t>(context.lexical.tokenLength - count);
    // Mark 3 records that quotes were cut off the token itself; MarkQuotedToken may still replace
    // it with another mark.
    context.lexical.quoteMark = 3;
}

} // namespace

std::int16_t RecognizeListMarker(TranslationContext &context) {
    // Only the first word of a chunk can be its label.
    if (context.wordIndex != 1)
        return 0;
    char *token = Token(context);
    const auto first = static_cast<unsigned char>(token[0]);
    if (context.lexical.tokenClass == 'W' && context.lexical.tokenLength > 3)
        return 0;
    // The dictionary is asked before the label rules. If it knows the letter together with its
    // period, the node comes from that entry, the period is consumed, and the list-marker class is
    // not used.
    if (context.lexical.tokenClass == 'W' && context.lexical.tokenLength == 1 &&
        Next(context, 1) == '.') {
        // An initial or a letter label the dictionary knows with its period.
        char key[kTokenTextSize + 1] = {};
        rupair::ConcatStrings(token, ".", key, kTokenTextSize);
        LookupWordAndPhrase(context, key, context.lexical.wordEntry, context.lexical.phraseEntry,
                            &context.lexical.phraseLength, &context.lexical.lookupFound,
                            &context.lexical.dictIndex, &context.lexical.phraseDictIndex);
        if (context.lexical.lookupFound != 0) {
            Advance(context, 2);
            AddWordNode(context, context.lexical.wordEntry);
            return 1;
        }
    }
    const unsigned char next1 = Next(context, 1);
    if (IsLabelToken(context) && (IsIn(kLabelEnds, next1) || IsIn(kDashes, next1))) {
        // This test comes before anything is appended, so a rejected token goes back unchanged.
        if (IsDottedLatin(context))
            return 0;
        if (IsIn(kLabelEnds, next1)) {
            AppendChar(context, next1);
            Advance(context, 2);
            // The position has already moved, so this looks at the token behind the first end
            // sign: "1", "." and ")" become "1.)".
            const unsigned char after = Next(context, 1);
            if (after == '.' || after == ')') {
                AppendChar(context, after);
                Advance(context, 2);
            }
        } else {
            // The blank stays inside the label here: "1" followed by "-" gives "1 -".
            AppendChar(context, ' ');
            AppendChar(context, next1);
            Advance(context, 2);
        }
    } else if (context.lexical.tokenClass == 'H' && std::strchr(token, '.') != nullptr) {
    } else if ((context.lexical.tokenClass == 'Z' || std::strcmp(token, "o") == 0) &&
               first != '\'' && first != '"' && first != '`' && !IsQuote(first)) {
        // A lone "o" that was not taken above as a label with an end sign is used as a bullet and
        // rewritten as an asterisk.
        if (std::strcmp(token, "o") == 0)
            token[0] = '*';
    } else if (first == '/' &&
               (HasClass(static_cast<unsigned char>(token[1]), kDigit | kCyrillicLetter) ||
                token[1] == '*')) {
    } else if (first == kBullet && token[1] == 0) {
    } else {
        return 0;
    }
    // Reached by every accepted form, so "1.2" followed by a period becomes "1.2.".
    if (Next(context, 1) == '.') {
        AppendToToken(context, ".");
        Advance(context, 2);
    }
    // The order matters: this call fills wordEntry, the two class letters are then set on top of
    // it, and AddWordNode receives the entry by value along with the already advanced textPos.
    InitFixedTextItem(context, token);
    context.lexical.wordEntry.code[rupair::kCodeClass] = static_cast<char>(kListMarkerClass);
    context.lexical.wordEntry.code[kClassCopyPos] = static_cast<char>(kListMarkerClass);
    AddWordNode(context, context.lexical.wordEntry);
    // Text after the label starts with no quotation open.
    context.lexical.quoteOpen = 0;
    return 1;
}

// Compares the text of the preceding node with what follows the token and records the result in
// quoteMark. The checks run in sequence and a later match overwrites an earlier mark.
void MarkQuotedToken(TranslationContext &context) {
    char p[rupair::kItemTextLength + 1];
    PreviousText(context, p);
    char *token = Token(context);
    // Reads the token afresh on each call, because the cuts below shorten it; an empty token gives
    // 0.
    const auto last = [&]() -> unsigned char {
        const std::size_t n = std::strlen(token);
        return n > 0 ? static_cast<unsigned char>(token[n - 1]) : 0;
    };
    const auto p0 = static_cast<unsigned char>(p[0]);
    const bool pMarked = IsMarkedChar(p);
    const bool pDouble = pMarked && p0 == '"';
    const bool pApostrophe = pMarked && p0 == '\'';

    const std::size_t n = std::strlen(token);
    // More than two characters are required so that something remains between the quotes: 'a'
    // becomes a, while '' is left alone.
    if (n > 2 &&
        ((token[0] == '\'' && last() == '\'') ||
         (IsQuote(static_cast<unsigned char>(token[0])) && last() == kClosingApostrophe))) {
        // The last character goes first, while its index n - 1 is still valid.
        CutToken(context, static_cast<int>(n) - 1, 1);
        CutToken(context, 0, 1);
        context.lexical.tokenLength = static_cast<std::int16_t>(std::strlen(token));
    }
    // The opening apostrophe is already a node of its own, so only the closing one has to be cut
    // from the token.
    if (pApostrophe && token[0] != 0 && (last() == '\'' || last() == kClosingApostrophe)) {
        CutToken(context, static_cast<int>(std::strlen(token)) - 1, 1);
        context.lexical.tokenLength = static_cast<std::int16_t>(std::strlen(token));
    }
    const unsigned char next1 = Next(context, 1);
    if ((pDouble && next1 == '"') || (pApostrophe && next1 == '\'') ||
        (pMarked && IsQuote(p0) && IsQuote(next1)))
        context.lexical.quoteMark = 1;
    if (pMarked && IsIn("([<{", p0) && next1 == rupair::GetClosingQuote(p0))
        context.lexical.quoteMark = 2;
    if (pDouble && next1 == '\'' && Next(context, 2) == '\'')
        context.lexical.quoteMark = 4;
    if (pDouble && IsIn(",.!?", next1) && Next(context, 3) == '\'' && Next(context, 4) == '\'' &&
        context.lexical.quoteOpen == 1) {
        // The closing double apostrophe comes before the punctuation.
        context.lexical.quoteMark = 4;
        // Offsets 1 to 4 change from comma, blank, two apostrophes to two apostrophes, blank,
        // comma. The width is the same, so no other position in the sentence shifts.
        const int t = context.lexical.textPos;
        SetCharAt(context, t + 1, '\'');
        SetCharAt(context, t + 2, '\'');
        SetCharAt(context, t + 3, ' ');
        SetCharAt(context, t + 4, next1);
    }
    // Read again because the block above may have rewritten these positions; after such a swap
    // now1 is an apostrophe and the next test fails.
    const unsigned char now1 = Next(context, 1);
    const unsigned char now3 = Next(context, 3);
    // An index above 2 means the opening sign is not the first node of the chunk. With "(" before
    // the token, offsets 1 to 3 holding comma, blank, ")" become ")", blank, comma.
    if (context.wordIndex > 2 && pMarked && (now1 == ',' || now1 == '.') &&
        Next(context, 4) == ' ' && context.lexical.quoteOpen == 1 && IsClosingPair(p0, now3)) {
        // The closing quote or bracket comes before the comma or period.
        context.lexical.quoteMark = 1;
        SetCharAt(context, context.lexical.textPos + 1, now3);
        SetCharAt(context, context.lexical.textPos + 3, now1);
    }
}

// Fills the existing node at wordIndex from the token and does nothing when there is none. The
// caller's token may be rewritten, and length may be null.
void MakePunctuationNode(TranslationContext &context, std::int16_t wordIndex, char *token,
                         std::int16_t *length) {
    rupair::WordNode *node = NodeAt(context, wordIndex);
    if (node == nullptr || token == nullptr)
        return;
    // Both copies are made before the rewrite below, so for two apostrophes they keep the original
    // spelling.
    rupair::CopyString(token, node->englishForm.data(), rupair::kWordTextLength);
    rupair::CopyString(token, node->tokenText.data(), rupair::kWordTextLength);
    auto &code = node->codeString;
    if (std::strcmp(token, "''") == 0) {
        // Two apostrophes are one double quote.
        token[0] = '"';
        token[1] = 0;
        if (length != nullptr)
            *length = 1;
        code[rupair::kCodeClass] = '"';
        rupair::SetSingleVariant(*node, rupair::kFixedTextParadigm, 0, "\"");
    }
    const auto c = static_cast<unsigned char>(token[0]);
    if (c != 0 && token[1] == 0) {
        const bool quote = IsQuote(c) || c == '"' || c == '\'' || c == '`';
        // All quotation signs share one class letter, the double quote; any other single character
        // is its own class.
        code[rupair::kCodeClass] = quote ? '"' : static_cast<char>(c);
        if (c == '`')
            rupair::SetSingleVariant(*node, rupair::kFixedTextParadigm, 0, "\"");
        // This replaces the whole code, so it has to follow the class assignment above.
        if (c == '%')
            std::memcpy(code.data(), kPercentCode.data(), rupair::kCodeLength);
    }
    const bool lone = token[1] == 0 && (c == '`' || c == '"' || c == '\'');
    if (lone || IsQuote(c) || IsBracket(c)) {
        const rupair::WordNode *before = NodeAt(context, wordIndex - 1);
        const auto b =
            before != nullptr ? static_cast<unsigned char>(before->codeString[kClassCopyPos]) : 0;
        // Opening and closing signs both flip the flag, but a sign directly behind another quote
        // or bracket does not, so a cluster counts once. For a quote inside brackets, "(" sets 1
        // and the quote after it is skipped; at the end the quote sets 0 and ")" is skipped.
        if (wordIndex == 1 || before == nullptr || (b != '"' && !IsBracket(b)))
            context.lexical.quoteOpen = static_cast<std::int16_t>(1 - context.lexical.quoteOpen);
    }
    // Done last so that the copy holds the final class, including the one from the percent code.
    code[kClassCopyPos] = code[rupair::kCodeClass];
}

// Accepts a token made only of the letter Х, and only when it stands in round brackets or has a
// period after it; otherwise it stays an ordinary token.
std::int16_t RecognizeRomanNumeral(TranslationContext &context) {
    char *token = Token(context);
    if (token[0] == 0)
        return 0;
    for (const char *p = token; *p != 0; ++p)
        if (static_cast<unsigned char>(*p) != kRomanTen)
            return 0;
    const rupair::WordNode *before = NodeAt(context, context.wordIndex - 1);
    if (context.wordIndex > 1 && before != nullptr && before->codeString[kClassCopyPos] == '(' &&
        Next(context, 1) == ')') {
        // (ХХ): the bracket's node becomes the numeral's.
        if (context.words)
            context.words->DeleteItem(context.wordIndex);
        // Once the numeral's own node is deleted, the index moves back to the bracket's node,
        // which is filled below.
        --context.wordIndex;
        char bracketed[kTokenTextSize] = "(";
        rupair::ConcatStrings(bracketed, token, bracketed, kTokenTextSize - 1);
        rupair::ConcatStrings(bracketed, ")", bracketed, kTokenTextSize - 1);
        rupair::CopyString(bracketed, token, kTokenTextSize - 1);
        context.lexical.tokenLength = static_cast<std::int16_t>(std::strlen(token));
        Advance(context, 2);
    } else if (Next(context, 1) == '.') {
        AppendToToken(context, ".");
        Advance(context, 2);
    } else {
        return 0;
    }
    rupair::WordNode *node = NodeAt(context, context.wordIndex);
    // The token and position have already been changed, so the answer is 1 even without a node to
    // fill.
    if (node == nullptr)
        return 1;
    auto &code = node->codeString;
    std::memcpy(code.data(), "000000000", 9);
    // The index may have just dropped by one: a bracketed numeral opening the chunk goes from 2 to
    // 1 and so becomes a list marker. Elsewhere the class is 'h'.
    code[rupair::kCodeClass] = context.wordIndex == 1 ? static_cast<char>(kListMarkerClass) : 'h';
    rupair::SetSingleVariant(*node, rupair::kFixedTextParadigm, 0, token);
    code[kClassCopyPos] = code[rupair::kCodeClass];
    // Taken after the advance, so the node's end covers the period or closing bracket.
    node->endPosition = context.lexical.textPos;
    return 1;
}

} // namespace rexlat
