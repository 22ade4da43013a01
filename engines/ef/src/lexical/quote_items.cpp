/*
 * Folds a quote or bracket pair around a single word into that word, so that the delimiters stop
 * being items of their own. HandleQuoteOrBracket works on the item at context.itemCount, flips the
 * open state for its kind and checks whether the matching closer stands right after one word, or
 * for quotes after a contraction and its verb. QuotedWord or BracketedWord then writes the
 * delimiters into renderings and base form, and AbsorbDelimiters joins the spans and removes the
 * two items. The open flags live in the context and carry over from call to call, so items have to
 * be visited in order.
 */
#include "lexical/quote_items.h"

#include "frame/terms.h"
#include "lexical/item_access.h"
#include "lexical/token_quotes.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace efxlat {

namespace {

using item_access::At;
using item_access::Count;

// The value is above 127 and plain char may be signed, so a class letter must be cast to unsigned
// char before it is compared with this.
constexpr unsigned char kNumberStartClass = 0xE9;
// Code position of the word mark.
constexpr int kCodeWordMark = 27;

char ClassOf(const Term *term) {
    return term == nullptr ? 0 : term->codes[0];
}

char FirstPartChar(const Term *term) {
    if (term == nullptr)
        return 0;
    const feframework::VariantPart *part = term->GetVariantPart(0, 0);
    return part == nullptr ? 0 : part->text[0];
}

std::string Text86(const char *text) {
    return std::string(text, strnlen(text, feframework::kText86));
}

// Longer text is cut at kText86 characters and the terminator is written after them, so out needs
// room for kText86 + 1 bytes.
void SetText86(char *out, const std::string &text) {
    const std::size_t n = std::min<std::size_t>(text.size(), feframework::kText86);
    std::memcpy(out, text.data(), n);
    out[n] = 0;
}

std::string BaseForm(const Term *term) {
    return std::string(term->baseForm.data(),
                       strnlen(term->baseForm.data(), term->baseForm.size()));
}

void SetBaseForm(Term *term, const std::string &text) {
    // Clearing the whole field and copying at most size - 1 bytes keeps the base form terminated
    // even when the text is cut.
    term->baseForm.fill(0);
    std::memcpy(term->baseForm.data(), text.data(),
                std::min(text.size(), term->baseForm.size() - 1));
}

bool IsQuote(const TranslationContext &context, char c) {
    return IsQuoteChar(context, static_cast<unsigned char>(c)) != 0;
}

bool BracketPair(char open, char close) {
    return (open == '(' && close == ')') || (open == '[' && close == ']') ||
           (open == '<' && close == '>') || (open == '{' && close == '}');
}

char BacktickAsApostrophe(char c) {
    return c == '`' ? '\'' : c;
}

bool Unknown(const Term *term) {
    return term->codes[0] == '0' && term->codes[1] == '0';
}

// The word between the opening item at c and the closing one at c + 2 takes both: their
// spans join its span and they go, so that the word stands at c.
void AbsorbDelimiters(TranslationContext &context, int c) {
    Term *open = At(context, c);
    Term *word = At(context, c + 1);
    Term *close = At(context, c + 2);
    if (context.positionMap != nullptr && word->spanId >= 0) {
        if (close->spanId >= 0)
            context.positionMap->AbsorbSpanAfter(word->spanId, close->spanId);
        if (open->spanId >= 0)
            context.positionMap->AbsorbSpanBefore(open->spanId, word->spanId);
    }
    // The closer goes first: removing the item at c would move it down to c + 1, and c + 2 would
    // then name another item.
    context.lexColl->RemoveTerm(static_cast<std::int16_t>(c + 2));
    context.lexColl->RemoveTerm(static_cast<std::int16_t>(c));
}

// A one-letter unknown word between delimiters at the chunk start reads as the start of a
// numbered list ("(a)").
void MarkListLetter(Term *word, int at) {
    // Call this after the base form has taken its delimiters: length 3 means opener, one letter,
    // closer.
    if (Unknown(word) && at == 1 && BaseForm(word).size() == 3)
        word->codes[0] = static_cast<char>(kNumberStartClass);
}

void QuotedWord(TranslationContext &context, int c, char open) {
    if (ClassOf(At(context, c + 1)) == '*' && ClassOf(At(context, c + 2)) == 'v') {
        // A contraction before the verb ("'s going") goes into the verb's renderings.
        const Term *lead = At(context, c + 1);
        Term *verb = At(context, c + 2);
        // The first part of the contraction goes to the front of each of the verb's renderings.
        // Removing the contraction then puts the verb at c + 1 and the closing quote at c + 2, the
        // layout the rest of the function relies on.
        if (const feframework::VariantPart *part = lead->GetVariantPart(0, 0); part != nullptr)
            for (std::int16_t v = 0; v < verb->Count(); ++v)
                verb->InsertPartAt(v, 0, part->paradigm, part->formCode, part->text);
        context.lexColl->RemoveTerm(static_cast<std::int16_t>(c + 1));
    }
    Term *word = At(context, c + 1);
    const char close = BacktickAsApostrophe(FirstPartChar(At(context, c + 2)));
    const bool unknown = Unknown(word);
    for (std::int16_t v = 0; v < word->Count(); ++v) {
        feframework::TranslationVariant *variant = word->Variant(v);
        if (variant == nullptr || variant->Count() == 0)
            continue;
        feframework::VariantPart *first = variant->Part(0);
        std::string text = Text86(first->text);
        if (word->codes[kCodeWordMark] == '\\' && !text.empty() && text[0] == '0')
            text.erase(0, 1);
        // A rendering that is just "@" is replaced by the opening quote; any other text gets the
        // quote in front.
        text = text == "@" ? std::string(1, open) : std::string(1, open) + text;
        SetText86(first->text, text);
        if (unknown) {
            // When the rendering has a single part, first and last are the same, so the text is
            // read again here with the opening quote already in it: foo becomes "foo and then
            // "foo". A known word gets no closing quote in its rendering, just the mark at
            // kCodeQuoted.
            feframework::VariantPart *last =
                variant->Part(static_cast<std::int16_t>(variant->Count() - 1));
            SetText86(last->text, Text86(last->text) + close);
        }
    }
    SetBaseForm(word, std::string(1, open) + BaseForm(word) + close);
    if (!unknown)
        word->codes[kCodeQuoted] = '"';
    AbsorbDelimiters(context, c);
    MarkListLetter(At(context, c), c);
}

void BracketedWord(TranslationContext &context, int c, char open) {
    Term *word = At(context, c + 1);
    const char close = FirstPartChar(At(context, c + 2));
    const bool literalMark = word->codes[kCodeWordMark] == '\\';
    for (std::int16_t v = 0; v < word->Count(); ++v) {
        feframework::TranslationVariant *variant = word->Variant(v);
        if (variant == nullptr || variant->Count() == 0)
            continue;
        feframework::VariantPart *first = variant->Part(0);
        std::string text = Text86(first->text);
        if (literalMark && !text.empty() && text[0] == '0')
            text.erase(0, 1);
        SetText86(first->text, std::string(1, open) + text);
    }
    // The leading '0' has been taken off the renderings, so the mark is reset along with it.
    if (literalMark)
        word->codes[kCodeWordMark] = '0';
    // Both brackets go into the base form, while the renderings got the opening one alone. The
    // length test and the "(?)" case below depend on this full form.
    SetBaseForm(word, std::string(1, open) + BaseForm(word) + close);
    word->codes[kCodeQuoted] = '(';
    AbsorbDelimiters(context, c);
    word = At(context, c);
    if (Unknown(word) && c == 1 && BaseForm(word).size() == 3) {
        word->codes[0] = static_cast<char>(kNumberStartClass);
    } else if (c > 1 && (ClassOf(word) == '?' || ClassOf(word) == '!')) {
        // "(?)" after a word: the mark with its brackets joins that word's rendering.
        Term *before = At(context, c - 1);
        // Appended as it is: the bracket stays with the mark, not in front of the word.
        const std::string mark = BaseForm(word);
        for (std::int16_t v = 0; v < before->Count(); ++v)
            if (feframework::TranslationVariant *variant = before->Variant(v); variant != nullptr)
                variant->AppendPart(mark.c_str(), feframework::kLiteralParadigm, 0);
        if (context.positionMap != nullptr && before->spanId >= 0 && word->spanId >= 0)
            context.positionMap->AbsorbSpanAfter(before->spanId, word->spanId);
        // The bracketed mark is now part of the item at c - 1, so the current position steps back
        // to that item before the one at c is removed.
        --context.itemCount;
        context.lexColl->RemoveTerm(static_cast<std::int16_t>(c));
    }
    // The closing bracket was removed with the pair and will not be visited to flip the state
    // back, so it is cleared here.
    context.presyntax.bracketOpen = 0;
}

} // namespace

// An item that opens something is folded when its closer is in reach; otherwise the call leaves
// just the flipped state and the '(' or ')' at code position 1.
void HandleQuoteOrBracket(TranslationContext &context) {
    const int c = context.itemCount;
    Term *item = At(context, c);
    if (item == nullptr)
        return;
    // Two backticks in a row are one opening double quote.
    const Term *next = At(context, c + 1);
    if (ClassOf(item) == '"' && ClassOf(next) == '"' && std::strcmp(item->text.data(), "`") == 0 &&
        std::strcmp(next->text.data(), "`") == 0) {
        // With the rendering now a double quote, o below is '"' and the pair switches the double
        // quote state instead of the single one.
        if (feframework::VariantPart *part = item->GetVariantPart(0, 0); part != nullptr)
            part->text[0] = '"';
        context.lexColl->RemoveTerm(static_cast<std::int16_t>(c + 1));
    }
    char ch = ClassOf(item);
    if (static_cast<unsigned char>(ch) == kNumberStartClass)
        ch = FirstPartChar(item);
    const char o = FirstPartChar(item);
    const bool quote = IsQuote(context, ch);
    // Double quotes use scan.quoteOpen, the same field that SetPunctuationCode switches; a
    // rendering that starts with a backtick or apostrophe uses singleQuoteOpen. For a bracket the
    // pointer stays on the double quote state.
    std::int16_t *toggle = &context.scan.quoteOpen;
    if (quote) {
        if (o == '`' || o == '\'')
            toggle = &context.presyntax.singleQuoteOpen;
        *toggle = static_cast<std::int16_t>(*toggle == 0 ? 1 : 0);
        item->codes[1] = *toggle == 1 ? '(' : ')';
    }
    if (IsBracketChar(context, static_cast<unsigned char>(ch)) != 0) {
        context.presyntax.bracketOpen =
            static_cast<std::int16_t>(context.presyntax.bracketOpen == 0);
        item->codes[1] = context.presyntax.bracketOpen == 1 ? '(' : ')';
    }
    // After a closing item with nothing else open there is no pair to look for.
    if (*toggle == 0 && context.presyntax.bracketOpen == 0)
        return;
    const int count = Count(context);
    int candidate = 0;
    // The closer is expected at c + 2 after one word, or at c + 3 when a contraction and a verb
    // stand between, which QuotedWord first reduces to one item.
    if (c + 2 < count && ClassOf(At(context, c + 1)) == '*' && ClassOf(At(context, c + 2)) == 'v')
        candidate = c + 3;
    else if (c + 1 < count)
        candidate = c + 2;
    else
        return;
    const Term *closing = At(context, candidate);
    const char ch4 = ClassOf(closing);
    const char k = FirstPartChar(closing);
    const bool single = [](char a) { return a == '\'' || a == '`'; }(o);
    const bool singleK = k == '\'' || k == '`';
    // A double quote does not pair with a single one in either direction, but a backtick may be
    // closed by an apostrophe.
    const bool quoteMatch =
        quote && IsQuote(context, ch4) && !(o == '"' && singleK) && !(k == '"' && single);
    const bool bracketMatch = BracketPair(ch, ch4);
    if (quoteMatch && *toggle == 1) {
        QuotedWord(context, c, BacktickAsApostrophe(o));
        *toggle = 0;
    } else if (bracketMatch && context.presyntax.bracketOpen == 1 && candidate == c + 2) {
        // Only one word between the brackets: a closing bracket past a contraction and its
        // verb would make the verb the bracket's item and lose it.
        BracketedWord(context, c, o);
    }
}

} // namespace efxlat
