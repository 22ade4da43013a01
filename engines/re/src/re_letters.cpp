// One-letter words: a list label such as а) or б>, a letter quoted on its
// own, or an initial before a word in lower case become fixed-text nodes
// before the dictionary is asked. And the take-back of capital marks that do
// not help the translation.
#include "re_recognizers.h"

#include "character_classes.h"

#include "platform/oem_literal.h"
#include "rupair/code_positions.h"
#include "rupair/strings.h"

#include <cstring>

namespace rexlat {

namespace {

constexpr int kClassCopyPos = rupair::kCodeClassCharacter;
constexpr int kCaseMarkPos = rupair::kCodeCaseMark;
constexpr int kFeaturePos = 5;
constexpr unsigned char kSmallE = platform::oem866("э")[0];          // 'э'
constexpr unsigned char kListMarkerClass = platform::oem866("щ")[0]; // 'щ'
constexpr char kLabelEnds[] = ">):";
// Class letters of a word after which a sentence-start capital stays.
constexpr char kSentenceEnds[] = {'.', '?', '!', static_cast<char>(kListMarkerClass), 0};

unsigned char CharAt(TranslationContext &context, int pos) {
    if (context.SentenceText() == nullptr || pos < 0 || pos >= rupair::kSentenceBufferSize)
        return ' ';
    return context.SentenceText()[pos];
}

void AppendToToken(TranslationContext &context, char c) {
    const char tail[2] = {c, 0};
    rupair::ConcatStrings(context.lexical.tokenText.data(), tail, context.lexical.tokenText.data(),
                          kTokenTextSize - 1);
    context.lexical.tokenLength =
        static_cast<std::int16_t>(std::strlen(context.lexical.tokenText.data()));
    rupair::CopyString(context.lexical.tokenText.data(), context.lexical.tokenSource.data(),
                       kTokenTextSize - 1);
}

void AddTokenNode(TranslationContext &context) {
    InitFixedTextItem(context, context.lexical.tokenText.data());
    AddWordNode(context, context.lexical.wordEntry);
}

} // namespace

std::int16_t RecognizeSingleLetter(TranslationContext &context, std::int16_t length) {
    if (length != 1 || context.lexical.tokenText[0] == 0)
        return 0;
    const auto c = static_cast<unsigned char>(context.lexical.tokenText[0]);
    const int t = context.lexical.textPos;
    const unsigned char x = CharAt(context, t + 1);
    if (x != 0 && std::strchr(kLabelEnds, x) != nullptr) {
        // A list label takes its bracket or colon, unless a quotation is open,
        // where the bracket stays a token of its own.
        if (context.lexical.quoteOpen == 0) {
            AppendToToken(context, static_cast<char>(x));
            context.lexical.textPos = static_cast<std::int16_t>(t + 2);
        }
        AddTokenNode(context);
    } else if (context.lexical.quoteOpen != 0 && x == '"' && t >= 3 &&
               CharAt(context, t - 3) == '"') {
        AddTokenNode(context);
    } else if (HasClass(c, kCapitalCyrillic) && x == '.' &&
               !HasClass(CharAt(context, t + 3), kCapitalCyrillic | kDigit)) {
        // An initial: the period after it does not end the sentence.
        AppendToToken(context, '.');
        context.lexical.caseMark = 'L';
        AddTokenNode(context);
        context.lexical.textPos = static_cast<std::int16_t>(t + 2);
    } else {
        return 0;
    }
    if (context.words)
        if (rupair::WordNode *node = context.words->Node(context.wordIndex))
            node->tokenClass = 'L';
    return 1;
}

void ClearCapitalMark(TranslationContext &context) {
    if (!context.words)
        return;
    rupair::WordNode *node = context.words->Node(context.wordIndex);
    if (node == nullptr)
        return;
    auto &code = node->codeString;
    if (code[kCaseMarkPos] == 'L') {
        if (code[rupair::kCodeClass] == 'm' ||
            (code[kClassCopyPos] == 'a' &&
             static_cast<unsigned char>(code[kFeaturePos]) == kSmallE))
            code[kCaseMarkPos] = ' ';
    } else if (code[kCaseMarkPos] == '1' && context.wordIndex > 1) {
        const rupair::WordNode *before = context.words->Node(context.wordIndex - 1);
        const char c = before != nullptr ? before->codeString[kClassCopyPos] : 0;
        if (c == 0 || std::strchr(kSentenceEnds, c) == nullptr)
            code[kCaseMarkPos] = ' ';
    }
}

} // namespace rexlat
