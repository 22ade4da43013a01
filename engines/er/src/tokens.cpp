/*
 * Cuts blank-separated tokens from the sentence buffer, gives them a class letter and notes their
 * case, quotes and brackets. ClassifyToken runs Step over the characters, carrying the class from
 * one to the next, and the other functions refine the resulting text or mark the word node made
 * for it. The sentence buffer is shared and edited in place by ClassifyToken and NoteTokenQuotes,
 * so later reads see the changed text. MarkPunctuationNode flips quoteToggle, which
 * NoteTokenQuotes tests for a later word, so nodes have to be handled in text order.
 */
#include "tokens.h"
#include "code_positions.h"

#include "word_nodes.h"

#include "rupair/char_class.h"
#include "rupair/readings.h"
#include "rupair/strings.h"
#include "rupair/user_marks.h"

#include <cstring>

namespace erxlat {

namespace {

using rupair::HasCharClass;

constexpr unsigned char kApostropheByte = 0xC2;
constexpr char kBrackets[] = "()<>[]{}";
constexpr char kTokenPunctuation[] = ".,?!;:[]()+\"`'_=-{}<>*&%$#@\\/|";
// Marks that leave class 'H' or 'N' as it is, so "1,000" stays 'H'.
constexpr char kNumberInnerMarks[] = ".,+-&*/%";
constexpr char kWordInnerMarks[] = ".'-/\"";
constexpr char kPercentCode[] = "n0%ec0u0o";

// The zero test is needed because strchr also finds the terminator of the set and would report a
// zero byte as a member.
bool InSet(unsigned char c, const char *set) {
    return c != 0 && std::strchr(set, c) != nullptr;
}

bool IsLatinCapital(unsigned char c) {
    return c >= 'A' && c <= 'Z';
}

// Both bytes must be accepted: ClassifyToken rewrites 0xC2 to 0x27 only while the token's class is
// 'W', so other tokens can still carry it.
bool IsApostropheLike(unsigned char c) {
    return c == '\'' || c == kApostropheByte;
}

// Returns the class of a token after one more character, given its class so far; ' ' means nothing
// read yet. For "2nd" it goes from ' ' to 'H' at the digit and to 'N' at the first letter, and
// stays there. The order of the tests matters, since a byte may satisfy several.
char Step(char cls, unsigned char c) {
    // There is no return here, so the tests below start from 'G' and may still replace it.
    if (HasCharClass(static_cast<char>(c), rupair::kControlOrGraphic))
        cls = 'G';
    // Tested before the 0xB0 to 0xDF range below, so a quote byte in that range does not itself
    // force 'N'.
    if (IsCp866QuoteChar(c) != 0)
        return cls == ' ' || cls == 'G' ? 'Z' : cls;
    if (HasCharClass(static_cast<char>(c), rupair::kDigitOrDollar)) {
        if (cls == ' ' || cls == 'Z')
            return 'H';
        return cls == 'W' ? 'N' : cls;
    }
    if (HasCharClass(static_cast<char>(c), rupair::kLatinSmall | rupair::kLatinCapital)) {
        if (cls == ' ')
            return 'W';
        return cls == 'H' || cls == 'Z' ? 'N' : cls;
    }
    if (HasCharClass(static_cast<char>(c), rupair::kCyrillicSmall | rupair::kCyrillicCapital) ||
        (c >= 0xB0 && c <= 0xDF))
        return 'N';
    // A mark at the start gives 'Z'. Inside a token it keeps the class only if it suits it:
    // "well-known" stays 'W', while "hello," turns to 'N' at the comma.
    if (InSet(c, kTokenPunctuation)) {
        if (cls == ' ' || cls == 'Z')
            return 'Z';
        if ((cls == 'N' || cls == 'H') && InSet(c, kNumberInnerMarks))
            return cls;
        if (cls == 'W' && InSet(c, kWordInnerMarks))
            return cls;
        return 'N';
    }
    return cls;
}

// The joined reading texts of the previous node, or empty.
void PreviousText(const TranslationContext &context, char *out) {
    // Emptied first so that both early exits, and a null node, leave a valid empty string for the
    // comparisons in NoteTokenQuotes.
    out[0] = 0;
    if (context.itemCount <= 1 || !context.wordList)
        return;
    if (const rupair::WordNode *node = context.wordList->Node(context.itemCount - 1))
        JoinReadingTexts(*node, out);
}

// A joined reading text of one character is that character followed by the '#' separator. An empty
// text fails at the first comparison for any nonzero c.
bool IsOneCharText(const char *p, unsigned char c) {
    return static_cast<unsigned char>(p[0]) == c && p[1] == '#' && p[2] == 0;
}

} // namespace

std::int16_t IsOpenCloseBracket(unsigned char c) {
    return InSet(c, kBrackets) ? 1 : 0;
}

std::int16_t SkipBlanks(const TranslationContext &context, std::int16_t position) {
    const unsigned char *text = context.chunk.sentenceBuffer.get();
    while (position < context.chunk.chunkLength &&
           (text[position] == ' ' || text[position] == '\r' || text[position] == '\n'))
        ++position;
    // Also pulls a position already past the end back to chunkLength.
    return position < context.chunk.chunkLength ? position : context.chunk.chunkLength;
}

void ClassifyToken(TranslationContext &context, char *text, char &tokenClass, std::int16_t &length,
                   std::int16_t &position) {
    unsigned char *buffer = context.chunk.sentenceBuffer.get();
    length = 0;
    tokenClass = ' ';
    text[0] = 0;
    int written = 0;
    while (position < context.chunk.chunkLength && buffer[position] != ' ') {
        const unsigned char c = buffer[position];
        // The class is taken from the original byte, before an apostrophe byte inside a word is
        // replaced. The copy into text below reads the buffer again and so gets the replacement.
        tokenClass = Step(tokenClass, c);
        if (IsCp866QuoteChar(c) != 0 && tokenClass == 'W' && c == kApostropheByte)
            buffer[position] = '\'';
        ++length;
        // For a run of 45 characters, length ends at 40, text holds the first 39 and position
        // stops at the blank after the run.
        if (length > kMaxTokenChars) {
            // A word longer than a token stays one token of class '0' up to the next blank: the
            // token holds its start, and the output copies the whole word from the source.
            while (position < context.chunk.chunkLength && buffer[position] != ' ')
                ++position;
            tokenClass = '0';
            break;
        }
        text[written++] = static_cast<char>(buffer[position]);
        ++position;
    }
    text[written] = 0;

    // Step makes ".com" class 'Z' at the point and 'N' at the letter. A leading mark followed only
    // by letters or apostrophes is turned back into a word here.
    if (written >= 2 && (text[0] == '/' || text[0] == '-' || text[0] == '.')) {
        bool letters = true;
        for (int i = 1; i < written && letters; ++i) {
            const unsigned char c = static_cast<unsigned char>(text[i]);
            letters = HasCharClass(text[i], rupair::kLatinSmall | rupair::kLatinCapital) ||
                      IsApostropheLike(c);
        }
        if (letters)
            tokenClass = 'W';
    }
    // The translation texts' separators, when the user typed them, are held apart from them.
    for (int i = 0; i < written; ++i) {
        // A lone '&' is left as typed because ReplaceAmpersandToken compares the text with exactly
        // that; '#' is held at any length.
        if ((text[i] == '&' && written >= 2) || text[i] == '#')
            text[i] = rupair::HoldUserMark(text[i]);
    }
}

// The mark is 'L' for a leading capital, 'C' when the second character is a capital too, and ' '
// when the first is not a capital: "Paris" gives 'L', "NATO" gives 'C'.
void FoldTokenCase(char *text, std::int16_t length, std::int16_t &found, char &mark) {
    found = 0;
    mark = ' ';
    const std::int16_t blank = rupair::CharPos(' ', text);
    // The length passed in can exceed the stored text, as after an over-long run, so the shorter
    // of the two bounds the loop.
    const int n = std::min<int>(length, std::strlen(text));
    int lowered = 0;
    if (n > 0 && IsLatinCapital(static_cast<unsigned char>(text[0]))) {
        text[0] = static_cast<char>(text[0] + ('a' - 'A'));
        mark = 'L';
        ++lowered;
    }
    for (int k = 1; k < n; ++k) {
        if (!IsLatinCapital(static_cast<unsigned char>(text[k])))
            continue;
        text[k] = static_cast<char>(text[k] + ('a' - 'A'));
        ++lowered;
        if (k == 1 && mark == 'L' && (blank == 0 || k < blank))
            mark = 'C';
    }
    // Exactly two capitals in a hyphenated token count as 'L', whatever was set above: "AB-c"
    // changes from 'C' to 'L'.
    if (lowered == 2 && std::strchr(text, '-') != nullptr)
        mark = 'L';
}

void NoteTokenQuotes(TranslationContext &context) {
    char *t = context.lexical.tokenText.data();
    // A reference, so shortening the token below updates tokenLength in the context as well.
    std::int16_t &n = context.lexical.tokenLength;
    n = static_cast<std::int16_t>(std::strlen(t));
    char p[kItemTextLength + 1];
    PreviousText(context, p);
    const unsigned char *buffer = context.chunk.sentenceBuffer.get();
    const int end = context.lexical.scanPosition; // just after the token
    const int chunk = context.chunk.chunkLength;
    // The characters after the token. The buffer holds blanks from the
    // chunk's end on, and the rules test for them there (a closing quote
    // before the point that ends the chunk is followed by a blank too).
    auto at = [&](int offset) -> unsigned char {
        const int i = end + 1 + offset;
        if (i < 0 || i >= kSentenceBufferSize)
            return 0;
        return i < chunk ? buffer[i] : ' ';
    };

    auto first = [&] { return static_cast<unsigned char>(t[0]); };
    auto last = [&] { return static_cast<unsigned char>(t[n - 1]); };
    // Removes a pair of quotes around the token itself: "'cat'" of length 5 becomes "cat" of
    // length 3.
    if (n > 2 && ((first() == '\'' && last() == '\'') ||
                  (IsCp866QuoteChar(first()) != 0 && last() == kApostropheByte))) {
        std::memmove(t, t + 1, n - 2);
        n -= 2;
        t[n] = 0;
        context.lexical.quoteMark = 3;
    }
    const bool hasPrevious = context.itemCount > 1;
    // The opening apostrophe is already a node of its own, so only the closing one is cut from the
    // token.
    if (hasPrevious && n > 0 && IsOneCharText(p, '\'') && IsApostropheLike(last())) {
        --n;
        t[n] = 0;
        context.lexical.quoteMark = 3;
    }
    if (!hasPrevious)
        return;
    const unsigned char next = at(0);
    const bool pQuote = IsOneCharText(p, '"');
    const bool pTwo = std::strlen(p) == 2;
    // The rules from here on compare the previous node with the text after the token. They run in
    // sequence, and a later match overwrites quoteMark.
    if ((pQuote && next == '"') || (IsOneCharText(p, '\'') && next == '\'') ||
        (pTwo && IsCp866QuoteChar(static_cast<unsigned char>(p[0])) != 0 &&
         IsCp866QuoteChar(next) != 0))
        context.lexical.quoteMark = 1;
    constexpr char kOpen[] = "([<{";
    constexpr char kClose[] = ")]>}";
    for (int b = 0; b < 4; ++b)
        if (IsOneCharText(p, kOpen[b]) && next == kClose[b])
            context.lexical.quoteMark = 2;
    if (pQuote && next == '\'' && at(1) == '\'')
        context.lexical.quoteMark = 4;
    // Moves the closing quotes ahead of the mark: ". ''" becomes "'' .". The bound on end + 4
    // keeps all four written bytes inside the chunk. The moved mark then sits at offset 3, where
    // the next rule needs a blank, so that rule cannot also fire.
    if (pQuote && InSet(next, ",.!?") && at(2) == '\'' && at(3) == '\'' &&
        context.lexical.quoteToggle == 1 && end + 4 < chunk) {
        unsigned char *q = context.chunk.sentenceBuffer.get() + end + 1;
        const unsigned char mark = q[0];
        q[0] = '\'';
        q[1] = '\'';
        q[2] = ' ';
        q[3] = mark;
        context.lexical.quoteMark = 4;
    }
    // Swaps the mark with the closing quote or bracket two places on, so ', "' becomes '" ,'.
    // Brackets need not match in kind.
    if (context.itemCount >= 3 && pTwo && (next == ',' || next == '.') && at(3) == ' ' &&
        context.lexical.quoteToggle == 1 && end + 3 < chunk) {
        const unsigned char a = static_cast<unsigned char>(p[0]);
        const unsigned char b = at(2);
        const bool same = a == b && (a == '"' || a == '\'' || a == '`' ||
                                     IsCp866QuoteChar(a) != 0 || IsOpenCloseBracket(a) != 0);
        const bool bothQuotes = IsCp866QuoteChar(a) != 0 && IsCp866QuoteChar(b) != 0;
        const bool bothBrackets = IsOpenCloseBracket(a) != 0 && IsOpenCloseBracket(b) != 0;
        if (same || bothQuotes || bothBrackets) {
            unsigned char *q = context.chunk.sentenceBuffer.get() + end + 1;
            std::swap(q[0], q[2]);
            context.lexical.quoteMark = 1;
        }
    }
}

void ReplaceAmpersandToken(char *text, char &tokenClass, std::int16_t &length) {
    if (std::strcmp(text, "&") == 0) {
        std::strcpy(text, "and");
        length = 3;
        tokenClass = 'W';
    }
}

void MarkPunctuationNode(TranslationContext &context, std::int16_t index, char *text,
                         std::int16_t &length) {
    rupair::WordNode *node = context.wordList ? context.wordList->Node(index) : nullptr;
    if (node == nullptr)
        return;
    // The node keeps the spelling as typed, because the copy is made before "''" is reduced to one
    // quote in the caller's text.
    rupair::CopyString(node->tokenText.data(), text, kTokenTextSize - 1);
    length = static_cast<std::int16_t>(std::strlen(text));
    if (std::strcmp(text, "''") == 0) {
        std::strcpy(text, "\"");
        length = 1;
        node->codeString[kCodeClass] = '"';
        rupair::SetSingleVariant(*node, kFixedTextParadigm, 0, "\"");
    } else if (length == 1) {
        const unsigned char c = static_cast<unsigned char>(text[0]);
        const bool quote = IsCp866QuoteChar(c) != 0 || c == '"' || c == '\'' || c == '`';
        node->codeString[kCodeClass] = quote ? '"' : text[0];
        if (c == '`')
            rupair::SetSingleVariant(*node, kFixedTextParadigm, 0, "\"");
        if (c == '%') {
            // Replaces the whole code string, including the class stored just above; the copied
            // length leaves out the terminator.
            std::memset(node->codeString.data(), ' ', node->codeString.size());
            std::memcpy(node->codeString.data(), kPercentCode, sizeof kPercentCode - 1);
        }
    }
    const unsigned char c0 = static_cast<unsigned char>(text[0]);
    const bool flips = (length == 1 && (c0 == '`' || c0 == '"' || c0 == '\'')) ||
                       IsCp866QuoteChar(c0) != 0 || IsOpenCloseBracket(c0) != 0;
    if (flips) {
        // A quote or bracket right after another one does not flip the toggle again, so '("'
        // counts as one opening.
        bool keep = false;
        if (context.itemCount >= 2) {
            const rupair::WordNode *previous = context.wordList->Node(context.itemCount - 1);
            const char prev = previous != nullptr ? previous->codeString[kCodeClass] : 0;
            keep = prev == '"' || IsOpenCloseBracket(static_cast<unsigned char>(prev)) != 0;
        }
        if (!keep)
            context.lexical.quoteToggle =
                static_cast<std::int16_t>(1 - context.lexical.quoteToggle);
    }
    // Done last so that the second class follows whichever branch above set the first.
    node->codeString[kCodeSecondClass] = node->codeString[kCodeClass];
}

void MarkPseudoGraphicNode(TranslationContext &context) {
    rupair::WordNode *node = context.wordList ? context.wordList->Node(context.itemCount) : nullptr;
    if (node == nullptr)
        return;
    node->codeString[kCodeClass] = static_cast<char>(kOutsideMark);
    node->codeString[kCodeSecondClass] = static_cast<char>(kOutsideMark);
}

} // namespace erxlat
