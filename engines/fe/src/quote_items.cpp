/*
 * Turns quotes and brackets in the sentence into coded items and joins a single enclosed word with
 * its marks. ResolveTokenQuotes works on raw text: it compares the current token, the item before
 * it and five characters of sentenceText, and leaves its result in quoteState, the word and the
 * text position. MarkPunctuationItem codes an item and flips openQuote, which ResolveTokenQuotes
 * reads for later tokens. NormalizeQuoteItem works on the finished list at itemCount, keeps its
 * own open or closed flags in TokenState, and passes a matched word to MergeQuotedWord, which
 * removes terms and so shifts the indexes behind them.
 */
#include "quote_items.h"

#include "fe_context.h"
#include "lookup.h"
#include "terms.h"

#include "feframework/strings.h"

#include <cstring>
#include <string>

namespace fexlat {

namespace {

using feframework::kLiteralParadigm;
using feframework::kWordTextLength;
using feframework::LexColl;
using feframework::Term;
using feframework::TranslationVariant;
using feframework::VariantPart;

constexpr unsigned char kApostrophe = 0x27;
constexpr unsigned char kTypographicApostrophe = 0xC2;
constexpr unsigned char kBackquote = 0x60;
// The text the quote step shifts characters in.
constexpr int kTextSize = 1000;
// Exactly 30 characters, one for each code position, so copying them without the terminating zero
// replaces the whole CodeString of a percent item.
constexpr char kPercentCodes[] = "n00700y0m0                    ";
static_assert(sizeof kPercentCodes - 1 == 30);

bool InSet(const char *set, unsigned char c) {
    // A loop over the few letters of the set, inlined where the set is a literal, costs less
    // than a call of strchr.
    if (c == 0)
        return false;
    for (; *set != 0; ++set)
        if (*set == static_cast<char>(c))
            return true;
    return false;
}

// Item numbers start at 1. A null for a number outside the list lets callers ask for neighbours
// such as i - 1 or i + 2 without checking the ends first.
Term *ItemAt(TranslationContext &context, int p) {
    if (context.lexColl == nullptr || p < 1 || p > context.lexColl->GetCount())
        return nullptr;
    return context.lexColl->TermAt(static_cast<std::int16_t>(p));
}

// A missing item gives 0, which InSet never finds, so quote and bracket tests on an absent
// neighbour simply fail.
unsigned char Code0(const Term *term) {
    return term == nullptr ? 0 : static_cast<unsigned char>(term->codes[0]);
}

unsigned char FirstPartChar(const Term *term) {
    const VariantPart *part = term == nullptr ? nullptr : term->GetVariantPart(0, 0);
    return part == nullptr ? 0 : static_cast<unsigned char>(part->text[0]);
}

// The characters of the chunk from a position on that the quote step looks at and moves,
// blanks where they would lie outside the buffer.
struct Window {
    static constexpr int kSize = 5;
    Window(TranslationContext &c, int from) : context(c), start(from) {
        for (int k = 0; k < kSize; ++k)
            chars[k] = Inside(k) ? context.sentenceText[static_cast<std::size_t>(start + k)] : ' ';
    }
    // The last byte of the buffer counts as outside, so the window neither reads nor overwrites
    // it.
    bool Inside(int k) const {
        return start + k >= 0 && start + k < feframework::kSentenceBufferSize - 1;
    }
    // Changes to chars reach the sentence only here; the blanks that stood in for places outside
    // the buffer are dropped.
    void WriteBack() {
        for (int k = 0; k < kSize; ++k)
            if (Inside(k))
                context.sentenceText[static_cast<std::size_t>(start + k)] = chars[k];
    }
    TranslationContext &context;
    int start;
    unsigned char chars[kSize];
};

// The opening character o and the closing c make a quote pair around a comma or period.
bool Closes(unsigned char o, unsigned char c) {
    // A backquote pairs only with another backquote, while the double quote and the apostrophe may
    // also close each other. Brackets are compared by side and not by kind, unlike in
    // BracketsMatch.
    const bool quotes = InSet("\"'`", o) && o == c;
    const bool mixed = InSet("\"'", o) && InSet("\"'", c);
    const bool brackets = InSet("(<[{", o) && InSet(")>]}", c);
    return quotes || mixed || brackets;
}

// The strlen(text) bytes moved include the terminating zero; an empty text moves nothing and stays
// empty.
void RemoveFirst(char *text) {
    std::memmove(text, text + 1, std::strlen(text));
}

bool IsUnknownItem(const Term &term) {
    return term.codes[0] == '0' && term.codes[1] == '0';
}

bool BracketsMatch(unsigned char o, unsigned char c) {
    return (o == '(' && c == ')') || (o == '[' && c == ']') || (o == '<' && c == '>') ||
           (o == '{' && c == '}');
}

// The single word between items i and j (= i + 2) merged with both.
void MergeQuotedWord(TranslationContext &context, std::int16_t i, std::int16_t j, bool quotes) {
    LexColl &list = *context.lexColl;
    Term &open = *list.TermAt(i);
    Term &close = *list.TermAt(j);
    // Kept as typed for the base form, because e may change from a backquote to an apostrophe for
    // the variant parts.
    const char typedClose = static_cast<char>(FirstPartChar(&close));
    char o = static_cast<char>(FirstPartChar(&open));
    char e = typedClose;
    if (quotes) {
        o = o == static_cast<char>(kBackquote) ? '\'' : o;
        e = e == static_cast<char>(kBackquote) ? '\'' : e;
    }
    Term &word = *list.TermAt(static_cast<std::int16_t>(i + 1));
    const bool unknown = IsUnknownItem(word);
    word.codes[19] = kMergedMark;
    const char oText[2] = {o, 0};
    const char eText[2] = {e, 0};
    for (std::int16_t k = 0; k < word.Count(); ++k) {
        if (unknown) {
            word.AddPartAt(k, kLiteralParadigm, 0, oText, 0);
            word.AddPartAt(k, kLiteralParadigm, 0, eText, 1);
        } else if (VariantPart *first = word.GetVariantPart(k, 0)) {
            // The joined text is built in a separate string because first->text is both a source
            // and the target. A known word gets only the opening mark in its text; the kind of
            // enclosure goes to position 28.
            const std::string text = std::string(oText) + first->text;
            vocab32::CopyStringMax(text.c_str(), first->text, feframework::kText86);
        }
    }
    const std::string base = std::string(oText) + word.baseForm.data() + typedClose;
    vocab32::CopyStringMax(base.c_str(), word.baseForm.data(), kWordTextLength);
    if (!unknown)
        word.codes[28] = quotes ? '"' : '(';
    // The higher index goes first: removing i first would shift the closing item from j to j - 1.
    // Afterwards the word stands at i and is fetched again from the list.
    list.RemoveTerm(j);
    list.RemoveTerm(i);
    Term &merged = *list.TermAt(i);
    // Length 3 means one character between two marks, as in (x). As the first item of the list and
    // unknown, it becomes a graphic item.
    if (unknown && i == 1 && std::strlen(merged.baseForm.data()) == 3) {
        merged.codes[0] = static_cast<char>(kGraphicItem);
        return;
    }
    // A bracketed mark such as (!) does not stay an item of its own: its base form, brackets
    // included, becomes a literal part of every variant of the item before it. The text is handed
    // over before its term is removed, and itemCount steps back to that earlier item.
    if (!quotes && i > 1 && (merged.codes[0] == '?' || merged.codes[0] == '!')) {
        Term &before = *list.TermAt(static_cast<std::int16_t>(i - 1));
        before.AddPartToAllVariants(kLiteralParadigm, 0, merged.baseForm.data(), 1);
        --context.itemCount;
        list.RemoveTerm(i);
    }
}

} // namespace

// The backquote is not in this set, so callers that accept it test for it themselves.
int IsQuoteChar(const TranslationContext &, unsigned char c) {
    return InSet("\"'", c) ? 1 : 0;
}

int IsQuoteOrApostrophe(const TranslationContext &, unsigned char c) {
    return InSet("\"'", c) ? 1 : 0;
}

int IsClosingQuoteChar(const TranslationContext &, unsigned char c) {
    return InSet("\"'", c) ? 1 : 0;
}

int IsBracketChar(const TranslationContext &, unsigned char c) {
    return InSet("()<>[]{}", c) ? 1 : 0;
}

int IsOpeningBracket(const TranslationContext &, unsigned char c) {
    return InSet("(<[{", c) ? 1 : 0;
}

int IsClosingBracket(const TranslationContext &, unsigned char c) {
    return InSet(")>]}", c) ? 1 : 0;
}

// Expects the current token to be counted in itemCount already, since the item before it is read
// at itemCount - 1. The checks run in order and a later one may overwrite quoteState.
void ResolveTokenQuotes(TranslationContext &context) {
    auto &work = context.lexical;
    TokenState &token = context.token;
    char *w = work.wordText.data();
    int n = static_cast<int>(strnlen(w, kWordTextLength));
    const int p = work.sentencePos;
    const auto last = [&] { return static_cast<unsigned char>(w[n - 1]); };
    const auto first = static_cast<unsigned char>(w[0]);
    // More than two characters are required so that a word remains between the quotes: 'ab' has n
    // = 4, loses its first character, and the zero at w[2] then cuts off the closing one.
    if (n > 2 && ((first == kApostrophe && last() == kApostrophe) ||
                  ((first == '"' || first == kApostrophe) && last() == kTypographicApostrophe))) {
        RemoveFirst(w);
        n -= 2;
        w[n] = 0;
        token.quoteState = kQuoteRemoved;
    }
    // The item before matters only as a quote or bracket alone ("'#", two characters): an
    // item whose first translation part holds three characters or more has a longer text, and
    // it is not joined.
    char previous[kTranslationLength + 1] = {};
    // The comparisons below need a text of exactly two characters. Copying three characters of a
    // longer one into the zeroed buffer gives pn = 3, which is enough to make them all fail.
    if (context.itemCount > 1)
        if (const Term *before = ItemAt(context, context.itemCount - 1)) {
            const feframework::VariantPart *part = before->GetVariantPart(0, 0);
            if (part != nullptr && before->Variant(0)->Count() <= kPairs &&
                strnlen(part->text, 3) >= 3)
                std::memcpy(previous, part->text, 3);
            else
                JoinVariantTexts(*before, previous);
        }
    const std::size_t pn = std::strlen(previous);
    // Here the opening apostrophe is already an item of its own, so only the closing one at the
    // end of the token is cut off. The test n > 0 must come before last(), which reads w[n - 1].
    if (token.openQuote != 0 && context.itemCount > 1 && std::strcmp(previous, "'#") == 0 &&
        n > 0 && last() == kApostrophe) {
        w[--n] = 0;
        token.quoteState = kQuoteRemoved;
    }
    Window window(context, p);
    const auto at = [&](int k) -> unsigned char & { return window.chars[k]; };
    if (context.itemCount > 1) {
        const bool dq = std::strcmp(previous, "\"#") == 0;
        if ((dq && at(1) == '"') || (std::strcmp(previous, "'#") == 0 && at(1) == kApostrophe) ||
            (pn == 2 && IsQuoteChar(context, static_cast<unsigned char>(previous[0])) != 0 &&
             IsQuoteChar(context, at(1)) != 0))
            token.quoteState = kQuoteAlone;
        if (pn == 2 && previous[1] == '#' &&
            BracketsMatch(static_cast<unsigned char>(previous[0]), at(1)))
            token.quoteState = kQuoteBracketed;
        // This must follow the tests above: a double quote before and an apostrophe at place 1
        // have already set kQuoteAlone, and two apostrophes in a row replace that.
        if (dq && at(1) == kApostrophe && at(2) == kApostrophe)
            token.quoteState = kQuoteBeforeApostrophes;
        // Moves the punctuation mark behind the closing apostrophes within the same five places:
        // blank, comma, blank, two apostrophes become blank, two apostrophes, blank, comma. The
        // text length does not change.
        if (dq && InSet(",.!?", at(1)) && at(3) == kApostrophe && at(4) == kApostrophe &&
            token.openQuote == 1) {
            token.quoteState = kQuoteBeforeApostrophes;
            const unsigned char mark = at(1);
            at(1) = kApostrophe;
            at(2) = kApostrophe;
            at(3) = ' ';
            at(4) = mark;
        }
    }
    // Swaps a comma or period with the closing mark two places on, so that the closing mark
    // directly follows the enclosed word. Closes would accept an apostrophe closed by a double
    // quote, but that pair is left out here.
    if (context.itemCount > 2 && pn == 2 && previous[1] == '#' && InSet(",.", at(1)) &&
        at(4) == ' ' && token.openQuote == 1) {
        const auto o = static_cast<unsigned char>(previous[0]);
        const unsigned char c = at(3);
        if (Closes(o, c) && !(o == kApostrophe && c == '"')) {
            std::swap(at(1), at(3));
            token.quoteState = kQuoteAlone;
        }
    }
    if (at(0) == ' ' && at(1) == '"' && at(2) == ' ' && at(3) == kApostrophe)
        std::swap(at(1), at(3));
    // Has to happen before the blank is inserted below; written later, the old window would
    // overwrite text that has already been shifted.
    window.WriteBack();
    work.wordLength = static_cast<std::int16_t>(n);
    if (token.quoteState != kQuoteRemoved || p < 1)
        return;
    // The removed closing quote becomes the next token: a blank goes in before it while the
    // text has room; in a full text the quote is read again where it stands.
    work.sentencePos = static_cast<std::int16_t>(p - 1);
    std::int16_t &length = context.chunk.sentenceLength;
    // With p = 6 and length 10, sentencePos is 5: the five characters from 5 to 9 move to 6 to 10,
    // the blank goes to 5 and length becomes 11. As length is a reference, the chunk's own count
    // grows.
    if (length < kTextSize && work.sentencePos <= length) {
        unsigned char *text = context.sentenceText.get();
        std::memmove(text + work.sentencePos + 1, text + work.sentencePos,
                     static_cast<std::size_t>(length - work.sentencePos));
        text[work.sentencePos] = ' ';
        ++length;
        // The blank stands for no source character: later characters keep their sources.
        if (context.positionMap != nullptr)
            context.positionMap->InsertBlank(work.sentencePos);
    }
}

void MarkPunctuationItem(TranslationContext &context, std::int16_t index, char *token,
                         std::int16_t *length) {
    Term *term = ItemAt(context, index);
    if (term == nullptr)
        return;
    // Copied before the pair is shortened below, so text and baseForm keep the two characters as
    // typed while the code and the variant show one double quote.
    vocab32::CopyStringMax(token, term->text.data(), kWordTextLength);
    vocab32::CopyStringMax(token, term->baseForm.data(), kWordTextLength);
    if (*length == 2 && (std::strcmp(token, "''") == 0 || std::strcmp(token, "``") == 0)) {
        std::strcpy(token, "\"");
        *length = 1;
        term->codes[0] = '"';
        term->SetSingleVariant(kLiteralParadigm, 0, "\"");
    }
    const auto c = static_cast<unsigned char>(token[0]);
    // A token of several characters that starts with a period, such as an ellipsis, also gets the
    // period as its code. All three quote characters share the code of the double quote.
    if (*length == 1 || c == '.') {
        term->codes[0] = InSet("\"'`", c) ? '"' : static_cast<char>(c);
        if (std::strcmp(token, "%") == 0)
            std::memcpy(term->codes.data(), kPercentCodes, sizeof kPercentCodes - 1);
    }
    // Brackets flip openQuote just as quotes do. A mark directly after another quote or bracket
    // leaves it alone, except an opening bracket after a closing one, as in )(.
    const bool single = *length == 1 && InSet("`\"'", c);
    if (single || IsQuoteChar(context, c) != 0 || IsBracketChar(context, c) != 0) {
        const Term *before = ItemAt(context, index - 1);
        const unsigned char b = Code0(before);
        const bool plainBefore = b != '"' && IsBracketChar(context, b) == 0;
        const bool reopened =
            IsClosingBracket(context, b) != 0 &&
            IsOpeningBracket(context, static_cast<unsigned char>(term->codes[0])) != 0;
        if (index == 1 || before == nullptr || plainBefore || reopened)
            context.token.openQuote = context.token.openQuote == 0 ? 1 : 0;
    }
    // Runs last so that position 27 repeats the final code; for a percent item that is the n from
    // kPercentCodes.
    term->codes[27] = term->codes[0];
}

void MarkGraphicItem(TranslationContext &context) {
    if (Term *term = ItemAt(context, context.itemCount)) {
        term->codes[0] = static_cast<char>(kGraphicItem);
        term->codes[27] = static_cast<char>(kGraphicItem);
    }
}

void NormalizeQuoteItem(TranslationContext &context) {
    TokenState &token = context.token;
    const std::int16_t i = context.itemCount;
    Term *item = ItemAt(context, i);
    if (item == nullptr)
        return;
    unsigned char c = Code0(item);
    Term *next = ItemAt(context, i + 1);
    // Two backquote items in a row become one double quote. The part text has to change before
    // FirstPartChar reads it below, as that character decides which flag is flipped.
    if (c == '"' && next != nullptr && Code0(next) == '"' &&
        std::strcmp(item->text.data(), "`") == 0 && std::strcmp(next->text.data(), "`") == 0) {
        if (VariantPart *part = item->GetVariantPart(0, 0))
            std::strcpy(part->text, "\"");
        context.lexColl->RemoveTerm(static_cast<std::int16_t>(i + 1));
    }
    if (c == kGraphicItem)
        c = FirstPartChar(item);
    const unsigned char o = FirstPartChar(item);
    const bool quote = IsQuoteChar(context, c) != 0;
    const bool bracket = IsBracketChar(context, c) != 0;
    std::int16_t *state = nullptr;
    // Quote items can share one code, so the first character of the text picks the flag:
    // apostrophe and backquote use openSingleQuote, the double quote openQuote.
    if (quote)
        state = o == kBackquote || o == kApostrophe ? &token.openSingleQuote : &token.openQuote;
    else if (bracket)
        state = &token.openBracket;
    if (state != nullptr) {
        *state = *state == 0 ? 1 : 0;
        item->codes[1] = *state == 1 ? '(' : ')';
    }
    // A closing mark has just set its flag to 0 and normally ends here; merging starts from the
    // opening mark and looks ahead.
    const std::int16_t quoteState = quote ? *state : token.openQuote;
    if (quoteState != 1 && token.openBracket != 1)
        return;
    Term *particle = ItemAt(context, i + 1);
    Term *verb = ItemAt(context, i + 2);
    const bool beforeVerb =
        particle != nullptr && verb != nullptr && Code0(particle) == '*' && Code0(verb) == 'v';
    // The closing item is expected right behind one word, or behind a '*' item and a verb, which
    // count as one word. With i = 4 that is item 6 or item 7.
    std::int16_t j = static_cast<std::int16_t>(i + (beforeVerb ? 3 : 2));
    Term *closing = ItemAt(context, j);
    if (closing == nullptr)
        return;
    const unsigned char e = FirstPartChar(closing);
    const bool mixedQuotes = (o == '"' && (e == kApostrophe || e == kBackquote)) ||
                             (e == '"' && (o == kApostrophe || o == kBackquote));
    const bool quoteMatch = quote && IsQuoteChar(context, Code0(closing)) != 0 && !mixedQuotes;
    const bool bracketMatch = BracketsMatch(c, Code0(closing));
    // quoteMatch is true only for a quote, so state is not null when it is dereferenced.
    const bool quoteMerge = quoteMatch && *state == 1;
    const bool bracketMerge = bracketMatch && token.openBracket == 1;
    if (!quoteMerge && !bracketMerge)
        return;
    // The first part of the '*' item goes into every variant of the verb, then the item is
    // removed. That brings the layout back to mark, word, mark, as MergeQuotedWord needs, with the
    // closing item at i + 2.
    if (beforeVerb) {
        if (const VariantPart *part = particle->GetVariantPart(0, 0)) {
            const VariantPart copy = *part;
            for (std::int16_t k = 0; k < verb->Count(); ++k)
                verb->AddPartAt(k, copy.paradigm, copy.formCode, copy.text, 0);
        }
        context.lexColl->RemoveTerm(static_cast<std::int16_t>(i + 1));
        j = static_cast<std::int16_t>(i + 2);
    }
    MergeQuotedWord(context, i, j, quoteMerge);
    // The closing mark was removed with the merge and will never flip the flag back itself, so the
    // flag is cleared here.
    if (quoteMerge)
        *state = 0;
    else
        token.openBracket = 0;
}

// Although the index stays, the call has an effect: itemCount is set to it, and MarkGraphicItem
// and NormalizeQuoteItem take their item from there.
int RunItemHook(TranslationContext &context, std::int16_t *index) {
    context.itemCount = *index;
    if (AlwaysZeroHook() != 0) {
        *index = context.itemCount;
        return 1;
    }
    return 0;
}

int AlwaysZeroHook() {
    return 0;
}

TranslationContext &PostCheckHook(TranslationContext &context) {
    return context;
}

} // namespace fexlat
