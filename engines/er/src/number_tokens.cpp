// Number tokens and short words: the numeral's code and agreement digit,
// dollar amounts, numbers with a unit (64K, 2Mb), single letters that are
// labels, merge into a preceding word or stand as fixed text, and "No" as a
// number sign or a negation.
#include "code_positions.h"

#include "class_codes.h"
#include "dict_lookup.h"
#include "recognizers.h"
#include "tokens.h"
#include "word_nodes.h"

#include "rupair/char_class.h"
#include "rupair/readings.h"
#include "rupair/strings.h"

#include "platform/oem_literal.h"

#include <cstring>

namespace erxlat {

namespace {

// Must fill the code exactly, because PrepareNumberEntry copies kCodeLength bytes from it; the
// assert holds the length when the pattern is edited.
constexpr char kNumeralCode[] = "h00000000                  h  ";
static_assert(sizeof(kNumeralCode) == kCodeLength + 1);
constexpr char kAmountCode[] = "n00ec&&go";
constexpr char kNumberChars[] = "0123456789.,";
constexpr auto kNo = platform::oem866("нет");
constexpr auto kQuotedNo = platform::oem866("\"Нет\"");

// The sentence buffer's character at a position; a blank past the chunk.
char At(const TranslationContext &context, int position) {
    // Positions before the start also give a blank, so callers can look several characters back or
    // ahead without their own bounds checks.
    if (position < 0 || position >= context.chunk.chunkLength)
        return ' ';
    return static_cast<char>(context.SentenceText()[position]);
}

bool IsLatinCapital(char c) {
    return c >= 'A' && c <= 'Z';
}

bool IsDigitOrDollar(char c) {
    return rupair::HasCharClass(c, rupair::kDigitOrDollar);
}

// An empty range passes, so callers check for at least one character themselves. The test for zero
// is needed because strchr would find the terminator of the set.
bool AllOf(const char *text, int from, int to, const char *set) {
    for (int k = from; k < to; ++k)
        if (text[k] == 0 || std::strchr(set, text[k]) == nullptr)
            return false;
    return true;
}

// Fills all kCodeLength positions with blanks first, so nothing of an earlier code survives behind
// a short pattern. No terminator is written.
void SetCode(char *code, const char *pattern) {
    for (int k = 0; k < kCodeLength; ++k)
        code[k] = ' ';
    std::memcpy(code, pattern, std::strlen(pattern));
}

rupair::WordNode *NodeAt(TranslationContext &context, int number) {
    return context.wordList ? context.wordList->Node(number) : nullptr;
}

char *Token(TranslationContext &context) {
    return context.lexical.tokenText.data();
}

// Marks the node at itemCount as a short word's.
std::int16_t ShortWordDone(TranslationContext &context) {
    if (rupair::WordNode *node = NodeAt(context, context.itemCount))
        node->tokenClass = 'L';
    return 1;
}

// Overwrites currentEntry with the default entry for the token, so whatever a lookup had left
// there is gone afterwards.
void AddDefaultNode(TranslationContext &context) {
    MakeDefaultEntry(context, Token(context));
    AddWordNode(context, context.lexical.currentEntry, context.itemCount);
}

// Cuts the token that starts at position (blanks skipped) into auxiliaryText
// and answers its class letter.
char ProbeNextToken(TranslationContext &context, int position) {
    // The probe works on a local position and leaves scanPosition to the caller, but the previous
    // content of auxiliaryText is lost.
    std::int16_t at = SkipBlanks(context, static_cast<std::int16_t>(position));
    if (at >= context.chunk.chunkLength)
        return ' ';
    char tokenClass = ' ';
    std::int16_t length = 0;
    ClassifyToken(context, context.lexical.auxiliaryText.data(), tokenClass, length, at);
    return tokenClass;
}

} // namespace

// Overwrites the whole code, so it has to run before MarkNumberSeparators and
// SetNumberAgreementDigit, which set single positions in it.
void PrepareNumberEntry(TranslationContext &context) {
    LexicalState &lex = context.lexical;
    UnpackedEntry &entry = lex.currentEntry;
    char *token = Token(context);
    std::memcpy(entry.code, kNumeralCode, kCodeLength);
    const int e = lex.scanPosition;
    // A quote mark after a number with a point is taken into the number: 3.5 followed by " becomes
    // the token 3.5" with the text 3.5"#, and the scan moves past the mark.
    if (At(context, e + 1) == '"' && std::strchr(token, '.') != nullptr) {
        rupair::ConcatStrings(token, "\"", token, kTokenTextSize - 1);
        rupair::ConcatStrings(token, "#", entry.text, kItemTextLength);
        lex.scanPosition = static_cast<std::int16_t>(e + 2);
    }
    // A final '%' stays in the token but is not counted: "50%" has tokenLength 2.
    lex.tokenLength = static_cast<std::int16_t>(std::strlen(token));
    if (lex.tokenLength > 0 && token[lex.tokenLength - 1] == '%')
        --lex.tokenLength;
    // A leading '&' or '#' is dropped from the token and from the entry's text alike, so both must
    // start with the same sign here: "#12" becomes "12". A sign alone, or one before anything but
    // digits, points and commas, stays.
    if ((token[0] == '&' || token[0] == '#') && lex.tokenLength > 1 &&
        AllOf(token, 1, lex.tokenLength, kNumberChars)) {
        rupair::DeleteChars(token, 0, 1);
        rupair::DeleteChars(entry.text, 0, 1);
    }
}

// Answers 1 when it has added the nodes itself and 0 when the token is no amount. "5$" stays one
// node, "$5" becomes two and raises itemCount by one. "$5$" is refused, because it counts as
// trailing and its first '$' is not a number character.
std::int16_t DollarAmountToken(TranslationContext &context) {
    LexicalState &lex = context.lexical;
    const char *token = Token(context);
    const int n = static_cast<int>(std::strlen(token));
    if (n <= 1)
        return 0;
    const bool leading = token[0] == '$';
    const bool trailing = token[n - 1] == '$';
    if (!leading && !trailing)
        return 0;
    const int from = trailing ? 0 : 1;
    const int to = trailing ? n - 1 : n;
    if (to <= from || !AllOf(token, from, to, kNumberChars))
        return 0;
    UnpackedEntry &entry = lex.currentEntry;
    if (trailing) {
        SetCode(entry.code, kAmountCode);
        AddWordNode(context, entry, context.itemCount);
        return 1;
    }
    // The sign and the digits become two nodes; without room for the second
    // the token stays one numeral.
    if (context.itemCount >= kMaxChunkWords)
        return 0;
    std::memcpy(entry.code, "h00m00", 6);
    // The last two characters decide the agreement: "$21" and "$1" get '1', "$11" does not.
    if (token[n - 1] == '1' && token[n - 2] != '1') {
        entry.code[kCodeNumber] = 'e';
        entry.code[en::numeral::kAgreement] = '1';
    }
    std::strcpy(entry.text, "$#");
    AddWordNode(context, entry, context.itemCount);
    // The sign's node was added with the end of the whole token; taking off the n - 1 characters
    // after the sign, 3 for "$250", leaves it ending at the '$'.
    if (rupair::WordNode *sign = NodeAt(context, context.itemCount))
        sign->endPosition = static_cast<std::int16_t>(sign->endPosition - (n - 1));
    ++context.itemCount;
    SetCode(entry.code, kAmountCode);
    rupair::CopyString(token + 1, entry.text, kEntryWordLength);
    AddWordNode(context, entry, context.itemCount);
    return 1;
}

// The two marks are independent, so a token with both separators gets both.
void MarkNumberSeparators(TranslationContext &context) {
    const char *token = Token(context);
    char *code = context.lexical.currentEntry.code;
    if (std::strchr(token, '-') != nullptr)
        code[en::numeral::kRange] = '-';
    if (std::strchr(token, '/') != nullptr)
        code[kCodeClass] = 'n';
}

// Takes the last digit before the first point or, without a point, before the first comma: "21.5"
// gives '1', "3,5" gives '3', "1,234.5" gives '4'. A token such as ".5" has nothing before the
// separator and leaves the code as it was.
void SetNumberAgreementDigit(TranslationContext &context) {
    const char *token = Token(context);
    const char *end = std::strchr(token, '.');
    if (end == nullptr)
        end = std::strchr(token, ',');
    if (end == nullptr)
        end = token + std::strlen(token);
    const int length = static_cast<int>(end - token);
    if (length <= 0)
        return;
    char &agreement = context.lexical.currentEntry.code[en::numeral::kAgreement];
    agreement = token[length - 1];
    // Numbers ending in 11 to 14 agree like five in Russian, not like their last digit: "12" and
    // "112" give '5', while "22" keeps '2'.
    if (length >= 2 && token[length - 2] == '1' &&
        std::strchr("1234", token[length - 1]) != nullptr)
        agreement = '5';
}

// Answers 1 for a decade or a number with a unit. For a unit nothing is added to the word list
// here: the joined text waits in currentEntry. "64K" splits into "64" and "kb", "2Mb" into "2" and
// "mb"; "5M" without a 'b' has no unit. A token that starts with '0' is left alone.
std::int16_t AnalyzeUnitSuffixToken(TranslationContext &context) {
    LexicalState &lex = context.lexical;
    const char *token = Token(context);
    const int length = static_cast<int>(std::strlen(token));
    if (length == 0 || !IsDigitOrDollar(token[0]) || token[0] == '0')
        return 0;
    const char last = token[length - 1];
    const char before = length >= 2 ? token[length - 2] : 0;
    int numberLength = 0;
    const char *unit = nullptr;
    if (length > 1 && (last == 'K' || last == 'k')) {
        numberLength = length - 1;
        unit = "kb";
    } else if (length >= 3 && (last == 'b' || last == 'B') &&
               std::strchr("KkMm", before) != nullptr) {
        numberLength = length - 2;
        unit = before == 'K' || before == 'k' ? "kb" : "mb";
    }
    if (unit == nullptr) {
        if (DecadeToken(context, token) != 0)
            return 1;
        lex.currentEntry.code[kCodeClass] = 'N';
        return 0;
    }
    // Only digits and '$' may stand before the unit, so "2.5K" fails at the point, gets class 'N'
    // and is not split.
    for (int k = 0; k < numberLength; ++k) {
        if (!IsDigitOrDollar(token[k])) {
            lex.currentEntry.code[kCodeClass] = 'N';
            return 0;
        }
    }
    rupair::CopySubstring(token, 0, static_cast<std::int16_t>(numberLength),
                          lex.auxiliaryText.data(), kTokenTextSize - 1);
    rupair::CopyString(unit, lex.remainderText.data(), kTokenTextSize - 1);
    std::int16_t found = 0;
    LookupWord(context, lex.remainderText.data(), lex.currentEntry, lex.currentPhrase,
               lex.phraseLength, found, lex.dictIndex, lex.lastDictIndex);
    // The lookup wrote into currentEntry, so a failed one has to be made good with a default entry
    // for the full token.
    if (found == 0) {
        MakeDefaultEntry(context, token);
        return 0;
    }
    // The result is a single word, so no phrase length from the lookup may remain.
    lex.phraseLength = 0;
    // The entry's text is the second operand of the join and also its destination, hence the local
    // buffer.
    char text[kItemTextLength + 1];
    rupair::ConcatStrings(lex.auxiliaryText.data(), lex.currentEntry.text, text, kItemTextLength);
    std::memcpy(lex.currentEntry.text, text, sizeof text);
    return 1;
}

// The cases are tried in order and the first that fits wins; 0 means the letter is an ordinary
// word. With the blank after the letter at e, the letter is at e - 1, the next token at e + 1 and
// the one after a single sign at e + 3.
std::int16_t AnalyzeSingleLetterWord(TranslationContext &context) {
    LexicalState &lex = context.lexical;
    char *token = Token(context);
    if (std::strlen(token) != 1)
        return 0;
    const char c = token[0];
    const int e = lex.scanPosition;
    const char next = At(context, e + 1);
    if (next == '>' || next == ')') {
        // Outside quotes the label takes its bracket, "a )" becoming "a)". With the toggle set the
        // bracket stays in the sentence as a token of its own, and the letter still gets its node.
        if (lex.quoteToggle == 0) {
            const char mark[2] = {next, 0};
            rupair::ConcatStrings(token, mark, token, kTokenTextSize - 1);
            rupair::ConcatStrings(lex.surfaceText.data(), mark, lex.surfaceText.data(),
                                  kTokenTextSize - 1);
            lex.scanPosition = static_cast<std::int16_t>(e + 2);
        }
        AddDefaultNode(context);
        return ShortWordDone(context);
    }
    // The letter stands alone between quotes: the opening one is at e - 3, the closing one at e +
    // 1. scanPosition stays, so the closing quote is still read as a token.
    if (lex.quoteToggle == 1 && next == '"' && e > 2 && At(context, e - 3) == '"') {
        AddDefaultNode(context);
        return ShortWordDone(context);
    }
    // The letter joins the word before it, which needs a second node at least. That word loses its
    // readings in the adjective and verb ranges, keeps its first reading and gets the letter as an
    // added fixed text.
    if ((c == 'A' || c == 'I' || c == 'i') && context.itemCount > 1 &&
        GetNounCode5(context, static_cast<std::int16_t>(context.itemCount - 1)) == 'v') {
        const auto previousNumber = static_cast<std::int16_t>(context.itemCount - 1);
        rupair::WordNode *previous = NodeAt(context, previousNumber);
        const ParadigmRanges r = Paradigms();
        rupair::DeleteReadingsByParadigm(*previous, r.adjectiveBase, r.verbEnd,
                                         rupair::kErMarkerSet);
        rupair::KeepFirstReading(*context.wordList, previousNumber, nullptr);
        // Fetched again, because KeepFirstReading works on the list and the number, not on this
        // pointer.
        previous = NodeAt(context, previousNumber);
        rupair::AddVariantToFirstReading(*previous, kFixedTextParadigm, 0, token, 1,
                                         rupair::kErMarkerSet);
        // Two positions cover the blank and the letter.
        previous->endPosition = static_cast<std::int16_t>(previous->endPosition + 2);
        // The letter's provisional node goes: the letter lives in the word before it.
        if (NodeAt(context, context.itemCount) != nullptr)
            context.wordList->DeleteItem(context.itemCount);
        // Must come before ShortWordDone, which marks the node at itemCount and so reaches the
        // word that took the letter.
        --context.itemCount;
        return ShortWordDone(context);
    }
    const char third = At(context, e + 3);
    // An initial takes its point only if neither a capital nor a digit or '$' follows: "B . the"
    // gives "B.". At the end of the chunk the third character reads as a blank, so the point is
    // taken there too.
    if (IsLatinCapital(c) && next == '.' && !IsLatinCapital(third) && !IsDigitOrDollar(third)) {
        rupair::ConcatStrings(token, ".", token, kTokenTextSize - 1);
        lex.caseMark = 'L';
        AddDefaultNode(context);
        lex.scanPosition = static_cast<std::int16_t>(e + 2);
        return ShortWordDone(context);
    }
    // Before punctuation or at the end of the chunk the letter cannot be an article. The point is
    // not consumed here, which is how "A . Smith" is handled after failing the rule for initials.
    if ((c == 'a' || c == 'A') && (e >= context.chunk.chunkLength ||
                                   (next != 0 && std::strchr(".,:;?!&", next) != nullptr))) {
        if (c == 'A')
            lex.caseMark = 'L';
        AddDefaultNode(context);
        return ShortWordDone(context);
    }
    return 0;
}

// Decides between number sign and negation. Answers 0 when neither fits, so that "no" before an
// ordinary word goes on to the other rules; otherwise the node is in place and 1 is returned.
std::int16_t AnalyzeNumberSignNo(TranslationContext &context) {
    LexicalState &lex = context.lexical;
    const char *token = Token(context);
    if (std::strcmp(token, "No") != 0 && std::strcmp(token, "NO") != 0 &&
        std::strcmp(token, "no") != 0)
        return 0;
    const int e = lex.scanPosition;
    const std::int16_t n = context.itemCount;
    const bool first = n == 1;
    const auto previousVerbLike = [&] {
        return n > 1 && GetNounCode5(context, static_cast<std::int16_t>(n - 1)) == 'v';
    };
    const auto digit = [&](int position) {
        const char c = At(context, position);
        return c >= '0' && c <= '9';
    };
    bool sign = false;
    // A quoted "No", one at the end of the chunk and one before a hyphen are negations without
    // further tests.
    bool negation =
        lex.quoteMark == 1 || e >= context.chunk.chunkLength || At(context, e + 1) == '-';
    if (!negation) {
        const char next = At(context, e + 1);
        if (next == '.' || next == ':') {
            const rupair::WordNode *previous = n > 1 ? NodeAt(context, n - 1) : nullptr;
            const bool previousQuote =
                previous != nullptr && previous->codeString[kCodeClass] == '"';
            // With the blank after the token at e, a digit at e + 3 is the one in "No . 5".
            // Spelled "No", the token is a sign unless a quote node stands before it; the other
            // spellings need a digit, a verb-like word before them or the first place in the list.
            if (digit(e + 3) || (std::strcmp(token, "No") == 0 && (first || !previousQuote)) ||
                (At(context, e + 3) == ':' && digit(e + 5)) || previousVerbLike() || first) {
                sign = true;
            } else {
                // Starts behind the point or colon. The probed text stays in auxiliaryText, where
                // the lookup below reads it.
                const char probe = ProbeNextToken(context, e + 2);
                if (probe == 'N' || probe == 'H') {
                    sign = true;
                } else {
                    std::int16_t found = 0;
                    LookupWord(context, lex.auxiliaryText.data(), lex.firstPartEntry,
                               lex.currentPhrase, lex.phraseLength, found, lex.dictIndex,
                               lex.lastDictIndex);
                    if (found != 0) {
                        // GetNounCode5 reads nodes, not entries, so the following word is put
                        // under number n for the test. Both outcomes later add their own node
                        // under that number.
                        AddWordNode(context, lex.firstPartEntry, n);
                        sign = GetNounCode5(context, n) == 'v';
                    }
                    negation = !sign;
                }
            }
            // Only the sign takes the point with it; after a negation it stays in the sentence.
            if (sign)
                lex.scanPosition = static_cast<std::int16_t>(e + 2);
        } else {
            const char probe = ProbeNextToken(context, e);
            if (probe != 'N' && probe != 'H' && !previousVerbLike())
                return 0;
            sign = true;
        }
    }
    if (sign) {
        std::int16_t found = 0;
        lex.dictIndex = 0;
        LookupWord(context, "no.", lex.currentEntry, lex.currentPhrase, lex.phraseLength, found,
                   lex.dictIndex, lex.lastDictIndex);
        if (found == 0) {
            // Without a "no." entry the token is given back, so a point already taken has to be
            // returned too.
            lex.scanPosition = static_cast<std::int16_t>(e);
            return 0;
        }
        lex.phraseLength = 0;
        AddWordNode(context, lex.currentEntry, n);
        if (rupair::WordNode *node = NodeAt(context, n)) {
            node->codeString[kCodeCaseMark] = 'L';
            node->codeString[kCodeFeature] = 'g';
        }
        return 1;
    }
    // Negation.
    MakeDefaultEntry(context, token);
    AddWordNode(context, lex.currentEntry, n);
    rupair::WordNode *node = NodeAt(context, n);
    if (node == nullptr)
        return 1;
    // Clears the first nine code positions before the case mark is set, so the mark holds wherever
    // it lies in the code.
    std::memcpy(node->codeString.data(), "000000000", 9);
    node->tokenClass = 'L';
    node->codeString[kCodeCaseMark] =
        std::strcmp(token, "No") == 0 ? 'L' : (std::strcmp(token, "NO") == 0 ? 'C' : ' ');
    rupair::SetSingleVariant(*node, kFixedTextParadigm, 0, kNo.data());
    // The quote node before the word takes over the quoted text and the finished code. The code
    // must be copied before node n is deleted, and the scan moves past the closing quote, which
    // the text already contains.
    if (lex.quoteMark == 1 && n > 1) {
        if (rupair::WordNode *quote = NodeAt(context, n - 1)) {
            rupair::SetSingleVariant(*quote, kFixedTextParadigm, 0, kQuotedNo.data());
            quote->codeString = node->codeString;
        }
        lex.scanPosition = static_cast<std::int16_t>(e + 2);
        context.wordList->DeleteItem(n);
        --context.itemCount;
    }
    return 1;
}

} // namespace erxlat
