#include "re_tokens.h"

#include "character_classes.h"

#include "rupair/quotes.h"
#include "rupair/user_marks.h"

#include <cstring>

namespace rexlat {

namespace {

constexpr unsigned char kBlank = ' ';
constexpr unsigned char kAltApostrophe = 0xC2;
constexpr unsigned char kGraphicFirst = 0xB0;
constexpr unsigned char kGraphicLast = 0xDF;
// Token punctuation, and what stays inside a number and inside a word.
constexpr char kTokenPunctuation[] = ".,?!;:[]()+\"`'_=-{}<>*&%$#@\\/|";
constexpr char kNumberPunctuation[] = ".,+-&*/%";
constexpr char kWordPunctuation[] = ".'-/\"";
static_assert(sizeof(kTokenPunctuation) == 31);

bool InSet(unsigned char c, const char *set) {
    // A loop over the few letters of the set, inlined where the set is a literal, costs less
    // than a call of strchr.
    if (c == 0)
        return false;
    for (; *set != 0; ++set)
        if (*set == static_cast<char>(c))
            return true;
    return false;
}

bool IsApostrophe(unsigned char c) {
    return c == '\'' || c == kAltApostrophe;
}

// The class after character c; the first rule whose condition holds decides.
char NextClass(char tokenClass, unsigned char c) {
    if (HasClass(c, kControlOrGraphic))
        tokenClass = 'G';
    if (rupair::IsCp866QuoteChar(c) != 0)
        return tokenClass == ' ' || tokenClass == 'G' ? 'Z' : tokenClass;
    if (HasClass(c, kDigit)) {
        if (tokenClass == ' ' || tokenClass == 'Z')
            return 'H';
        return tokenClass == 'W' ? 'N' : tokenClass;
    }
    if (HasClass(c, kCyrillicLetter)) {
        if (tokenClass == ' ')
            return 'W';
        return tokenClass == 'H' || tokenClass == 'Z' ? 'N' : tokenClass;
    }
    if (HasClass(c, kLatinLetter) || (c >= kGraphicFirst && c <= kGraphicLast))
        return 'N';
    if (InSet(c, kTokenPunctuation)) {
        if (tokenClass == ' ')
            return 'Z';
        const bool kept =
            tokenClass == 'Z' ||
            ((tokenClass == 'N' || tokenClass == 'H') && InSet(c, kNumberPunctuation)) ||
            (tokenClass == 'W' && InSet(c, kWordPunctuation));
        return kept ? tokenClass : 'N';
    }
    return tokenClass;
}

} // namespace

void ClassifyToken(TranslationContext &context, char *token, char &tokenClass, std::int16_t &length,
                   std::int16_t &position) {
    length = 0;
    tokenClass = ' ';
    token[0] = 0;
    unsigned char *text = context.SentenceText();
    if (text == nullptr || position < 0)
        return;
    while (position <= context.chunk.chunkLength && position < rupair::kSentenceBufferSize) {
        const unsigned char c = text[position];
        if (c == kBlank)
            break;
        tokenClass = NextClass(tokenClass, c);
        if (rupair::IsCp866QuoteChar(c) != 0 && tokenClass == 'W' && c == kAltApostrophe)
            text[position] = '\'';
        if (length >= kMaxTokenChars) {
            // A word longer than a token stays one token of class '0' up to the next blank: the
            // token holds its start, and the output copies the whole word from the source.
            while (position <= context.chunk.chunkLength &&
                   position < rupair::kSentenceBufferSize && text[position] != kBlank)
                ++position;
            tokenClass = '0';
            break;
        }
        token[length++] = static_cast<char>(text[position]);
        ++position;
    }
    token[length] = 0;

    if (length > 1 && InSet(static_cast<unsigned char>(token[0]), "/-.")) {
        bool letters = true;
        for (int i = 1; i < length && letters; ++i) {
            const auto c = static_cast<unsigned char>(token[i]);
            letters = HasClass(c, kCyrillicLetter) || IsApostrophe(c);
        }
        if (letters)
            tokenClass = 'W';
    }
    // The translation texts' separators, when the user typed them, are held apart from them.
    for (int i = 0; i < length; ++i)
        if ((token[i] == '&' && length > 1) || token[i] == '#')
            token[i] = rupair::HoldUserMark(token[i]);
}

} // namespace rexlat
