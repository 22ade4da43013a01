#include "token_quotes.h"

#include "lexical_services.h"

#include "frame/char_class_table.h"
#include "frame/terms.h"

#include "feframework/strings.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

namespace efxlat {

namespace {

constexpr unsigned char kSecondApostrophe = 194;
constexpr char kBracketPairs[] = "()<>[]{}";
constexpr char kOpening[] = "(<[{";
constexpr char kClosing[] = ")>]}";

std::int16_t PlaceIn(const char *set, unsigned char c) {
    return feframework::CharPos(c, set);
}

// The previous word's translation text, empty without one.
std::string PreviousText(const TranslationContext &context) {
    if (context.itemCount <= 1)
        return {};
    const Term *term = TermAt(context, static_cast<std::int16_t>(context.itemCount - 1));
    if (term == nullptr)
        return {};
    char text[feframework::kTranslationLength + 1];
    term->JoinVariantTexts(text);
    return text;
}

// The sentence buffer's character at the scan position plus k; 0 outside the buffer.
unsigned char At(const TranslationContext &context, int k) {
    const int p = context.lexical.sentencePos + k;
    return p >= 0 && p < feframework::kSentenceBufferSize ? context.sentenceText[p] : 0;
}

void SetAt(TranslationContext &context, int k, unsigned char c) {
    const int p = context.lexical.sentencePos + k;
    if (p >= 0 && p < feframework::kSentenceBufferSize)
        context.sentenceText[p] = c;
}

// The token ends with an apostrophe, or begins with a quote character and ends with 194.
bool EndsQuoted(const TranslationContext &context, std::string_view token) {
    if (token.empty())
        return false;
    const auto last = static_cast<unsigned char>(token.back());
    return last == '\'' || (IsQuoteChar(context, static_cast<unsigned char>(token[0])) != 0 &&
                            last == kSecondApostrophe);
}

void SetToken(TranslationContext &context, std::string_view token) {
    feframework::LexicalWork &work = context.lexical;
    const std::size_t n = std::min<std::size_t>(token.size(), feframework::kWordTextLength);
    std::memmove(work.wordText.data(), token.data(), n);
    work.wordText[n] = 0;
    work.wordLength = static_cast<std::int16_t>(n);
}

// A blank before the closing quote at the scan position less one, the scan position moved
// back onto it; when the buffer is full the scan position moves back alone, so that the quote
// begins the next token all the same.
void SplitOffClosingQuote(TranslationContext &context) {
    std::int16_t &scan = context.lexical.sentencePos;
    std::int16_t &chunkLength = context.chunk.sentenceLength;
    const int at = scan - 1;
    if (at < 0)
        return;
    if (chunkLength + 1 < feframework::kSentenceBufferSize && at <= chunkLength) {
        unsigned char *text = context.sentenceText.get();
        std::memmove(text + at + 1, text + at, static_cast<std::size_t>(chunkLength - at));
        text[at] = ' ';
        ++chunkLength;
    }
    --scan;
}

} // namespace

int IsQuoteChar(const TranslationContext &, unsigned char c) {
    return c == '"' ? 1 : c == '\'' ? 2 : 0;
}

int IsBracketChar(const TranslationContext &, unsigned char c) {
    return PlaceIn(kBracketPairs, c);
}
int IsOpeningBracket(const TranslationContext &, unsigned char c) {
    return PlaceIn(kOpening, c);
}
int IsClosingBracket(const TranslationContext &, unsigned char c) {
    return PlaceIn(kClosing, c);
}

unsigned char MatchingDelimiter(const TranslationContext &, unsigned char c) {
    const std::int16_t k = PlaceIn(kBracketPairs, c);
    if (k == 0)
        return c;
    // Places 1, 3, 5, 7 open; their partners follow them.
    return static_cast<unsigned char>(kBracketPairs[k % 2 == 1 ? k : k - 2]);
}

void HandleTokenQuotes(TranslationContext &context) {
    feframework::LexicalWork &work = context.lexical;
    ScanState &scan = context.scan;
    std::string token(
        work.wordText.data(),
        std::clamp<std::size_t>(static_cast<std::size_t>(std::max<int>(work.wordLength, 0)), 0,
                                strnlen(work.wordText.data(), feframework::kWordTextLength)));
    const auto first = [&] { return token.empty() ? 0 : static_cast<unsigned char>(token[0]); };
    // 1. A token wrapped in apostrophes, or opened by a quote and closed by 194.
    if (token.size() > 2 && ((first() == '\'' && token.back() == '\'') ||
                             (IsQuoteChar(context, first()) != 0 &&
                              static_cast<unsigned char>(token.back()) == kSecondApostrophe))) {
        token = token.substr(1, token.size() - 2);
        scan.quoteKind = kQuoteRemoved;
    }
    // 2 and 3. A closing apostrophe after a lone apostrophe in an open quotation.
    std::string previous = PreviousText(context);
    if (scan.quoteOpen != 0 && context.itemCount > 1 && previous == "'#" &&
        EndsQuoted(context, token)) {
        token.pop_back();
        scan.quoteKind = kQuoteRemoved;
    }
    // 4. An apostrophe before a letter opens a quotation: a double-quote item before the word.
    if (work.tokenKind == 'L' && token.size() > 2 && token[0] == '\'' &&
        (kCharClassTable[static_cast<unsigned char>(token[1])] &
         (kAsciiSmall | kAsciiCapital | kSmallLetter | kCapitalLetter)) != 0) {
        scan.quoteOpen = 1;
        ResetLookupRecord(context, "\"");
        context.dictionary.wordRecord.Codes[0] = '"';
        if (AddTermFromLookup(context, context.dictionary.wordRecord, context.itemCount) != 0)
            ++context.itemCount;
        token.erase(0, 1);
    }
    SetToken(context, token);
    previous = PreviousText(context);
    if (context.itemCount > 1) {
        const unsigned char next = At(context, 1);
        // 5. The quote closes after this word.
        if ((previous == "\"#" && next == '"') || (previous == "'#" && next == '\'') ||
            (previous.size() == 2 &&
             IsQuoteChar(context, static_cast<unsigned char>(previous[0])) != 0 &&
             IsQuoteChar(context, next) != 0))
            scan.quoteKind = kQuoteCloses;
        // 6. The bracket closes after this word.
        if (previous.size() == 2 && previous[1] == '#' && IsOpeningBracket(context, previous[0]) &&
            next == MatchingDelimiter(context, static_cast<unsigned char>(previous[0])))
            scan.quoteKind = kBracketCloses;
        // 7. Two apostrophes stand for the closing double quote.
        if (previous == "\"#" && next == '\'' && At(context, 2) == '\'')
            scan.quoteKind = kDoubleApostrophes;
        // 8. Punctuation inside such a closing quote moves behind it.
        if (previous == "\"#" &&
            std::string_view(",.!?").find(static_cast<char>(next)) != std::string_view::npos &&
            next != 0 && At(context, 3) == '\'' && At(context, 4) == '\'' && scan.quoteOpen != 0) {
            scan.quoteKind = kDoubleApostrophes;
            SetAt(context, 4, next);
            SetAt(context, 1, '\'');
            SetAt(context, 2, '\'');
            SetAt(context, 3, ' ');
        }
    }
    // 9. A comma or dot inside a closing quote or bracket changes places with it.
    if (context.itemCount > 2 && previous.size() == 2 && scan.quoteOpen != 0) {
        const unsigned char next = At(context, 1);
        const unsigned char third = At(context, 3);
        const auto opener = static_cast<unsigned char>(previous[0]);
        if ((next == ',' || next == '.') && At(context, 4) == ' ') {
            const bool same = third == opener && (opener == '"' || opener == '\'' || opener == '`');
            const bool quotes =
                IsQuoteChar(context, opener) != 0 && IsQuoteChar(context, third) != 0;
            const bool brackets =
                IsOpeningBracket(context, opener) != 0 && IsClosingBracket(context, third) != 0;
            if (same || quotes || brackets) {
                if (!(opener == '\'' && third == '"')) {
                    SetAt(context, 1, third);
                    SetAt(context, 3, next);
                }
                scan.quoteKind = kQuoteCloses;
            }
        }
    }
    // 10. A removed closing quote begins the next token.
    if (scan.quoteKind == kQuoteRemoved)
        SplitOffClosingQuote(context);
}

} // namespace efxlat
