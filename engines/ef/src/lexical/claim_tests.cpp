/*
 * Decides whether a capitalised or quoted name, or a short label, beside the word at ItemCount is
 * kept as written, and rewrites the item list when it is. The tests check the codes of that word
 * and then collect the base forms of its neighbours. The name ends up either as one literal item
 * or as a further part of an existing item. Items are numbered from 1 and a removal moves the
 * later ones down, so repeated removals at one index take consecutive items. ItemCount is set anew
 * where the word has moved or the name is stepped onto.
 */
#include "lexical/claim_tests.h"

#include "frame/reading_selection.h"
#include "lexical/item_access.h"
#include "lexical/lexical_services.h"
#include "lexical/name_words.h"
#include "lexical/token_quotes.h"

#include <algorithm>

#include <cstring>
#include <string>

namespace efxlat {

namespace {

// Names of this many characters or more are not joined.
constexpr std::size_t kLongestName = feframework::kLookupTextLength - 1;

using item_access::At;
using item_access::Count;

bool Capitalised(const Term *term) {
    return term != nullptr &&
           (term->codes[kCodeCapitalMark] == 'C' || term->codes[kCodeCapitalMark] == 'L');
}

std::string BaseForm(const Term *term) {
    return std::string(term->baseForm.data(),
                       strnlen(term->baseForm.data(), term->baseForm.size()));
}

// The text as a literal item at position i, its source ending where the given item's does,
// with the case mark given (blank for none) and the text as its first base form.
Term *PutLiteral(TranslationContext &context, const std::string &text, int i, const Term *end,
                 char mark = ' ') {
    // The position is read before anything is written because end may be the very item being
    // replaced: the quoted case in JoinNameBeforeNoun passes the item at i itself.
    const std::int16_t source = end->SourcePosition();
    ResetLookupRecord(context, text.c_str());
    // The capital mark is shared state in the context, so it is lent to the new item for this one
    // call and then put back.
    const char saved = context.lexical.capitalMark;
    context.lexical.capitalMark = mark;
    AddTermFromLookupAt(context, context.dictionary.wordRecord, static_cast<std::int16_t>(i),
                        source);
    context.lexical.capitalMark = saved;
    Term *term = At(context, i);
    if (term != nullptr) {
        term->baseForm.fill(0);
        std::memcpy(term->baseForm.data(), text.data(),
                    std::min(text.size(), term->baseForm.size() - 1));
    }
    return term;
}

// A null term gives 0, which equals none of the class letters compared here. strchr does find 0,
// as the end of its string, so callers that use it test for 0 as well.
char ClassOf(const Term *term) {
    return term == nullptr ? 0 : term->codes[0];
}

char MarkOf(const Term *term) {
    return term == nullptr ? 0 : term->codes[kCodeCapitalMark];
}

bool IsQuoteItem(const TranslationContext &context, const Term *term) {
    return term != nullptr && IsQuoteChar(context, static_cast<unsigned char>(term->codes[0])) != 0;
}

bool EndsSentence(const Term *term) {
    const char c = ClassOf(term);
    return c == '.' || c == '?' || c == '!';
}

// A literal item of its own first base form, a plain noun.
void MakePlainNoun(Term *term, const std::string &text) {
    term->SetSingleVariant(feframework::kLiteralParadigm, 0, text);
    std::memcpy(term->codes.data(), "n00000000", 9);
}

// The name text of words first .. last: their first base forms, a blank after each, the last
// blank taken off.
std::string NameText(const TranslationContext &context, int first, int last) {
    std::string text;
    for (int j = first; j <= last; ++j)
        if (const Term *term = At(context, j); term != nullptr)
            text += BaseForm(term) + " ";
    if (!text.empty())
        text.pop_back();
    return text;
}

void RemoveAt(TranslationContext &context, int i) {
    context.lexColl->RemoveTerm(static_cast<std::int16_t>(i));
}

// Works leftwards from the noun at c and tries three shapes in turn: two marked names around a
// conjunction, a quoted name, and a run of words with the same capital mark. On success the noun
// stands directly after the joined name and ItemCount is its new position.
int JoinNameBeforeNoun(TranslationContext &context) {
    const int c = context.itemCount;
    // This is the codes[12] value that JoinNameAfterVerb asks of its verb, so the word between
    // such a verb and the noun is not taken as the noun's name.
    if (c >= 3 && ClassOf(At(context, c - 2)) == 'v' &&
        static_cast<unsigned char>(At(context, c - 2)->codes[12]) == 0xA2)
        return 0;
    const auto marked = [](const Term *term) {
        return term != nullptr && MarkOf(term) != ' ' && MarkOf(term) != 0;
    };
    // With "Smith and Jones company" c is 4. Item 1 becomes a plain noun with Smith, the
    // conjunction's text and Jones as its parts, the two removals at position 2 take the
    // conjunction and the second name, and the noun ends at 2, the new ItemCount.
    if (c > 3 && ClassOf(At(context, c - 2)) == 'c' && marked(At(context, c - 1)) &&
        marked(At(context, c - 3))) {
        // Two names joined by a conjunction before the noun: "Smith and Jones company".
        Term *first = At(context, c - 3);
        const Term *conjunction = At(context, c - 2);
        const Term *second = At(context, c - 1);
        char name[feframework::kWordTextLength + 1] = {};
        const std::string firstForm = BaseForm(first);
        std::memcpy(name, firstForm.data(), std::min(firstForm.size(), sizeof name - 1));
        ApplyCapitalMark(context, MarkOf(first), name);
        char other[feframework::kWordTextLength + 1] = {};
        const std::string secondForm = BaseForm(second);
        std::memcpy(other, secondForm.data(), std::min(secondForm.size(), sizeof other - 1));
        ApplyCapitalMark(context, MarkOf(second), other);
        const feframework::VariantPart *link = conjunction->GetVariantPart(0, 0);
        const std::string linkText = link == nullptr ? std::string() : std::string(link->text);
        MakePlainNoun(first, name);
        KeepReadingN(context, static_cast<std::int16_t>(c));
        if (!linkText.empty())
            first->AddPartToAllVariants(feframework::kLiteralParadigm, 0, linkText, 1);
        first->AddPartToAllVariants(feframework::kLiteralParadigm, 0, other, 1);
        first->codes[kCodeQuoted] = ' ';
        RemoveAt(context, c - 2);
        RemoveAt(context, c - 2);
        context.itemCount = static_cast<std::int16_t>(c - 2);
        return 1;
    }
    // The sentence start: the word after the last sentence end before the noun.
    int s = ClassOf(At(context, 1)) == static_cast<char>(0xE9) ? 2 : 1;
    for (int j = c - 1; j >= 1; --j)
        if (EndsSentence(At(context, j))) {
            s = std::max(s, j + 1);
            break;
        }
    if (c > 2 && IsQuoteItem(context, At(context, c - 1))) {
        // A quoted name before the noun: the name between its quotes as one item.
        for (int q = c - 2; q >= s; --q) {
            if (!IsQuoteItem(context, At(context, q)))
                continue;
            // At most three words may stand in the quotes: c - q = 5 leaves items q + 1 to c - 2.
            // A candidate that fails does not end the search, which goes on to a quote further
            // left.
            if (!Capitalised(At(context, q + 1)) || c - q >= 6)
                continue;
            KeepReadingN(context, static_cast<std::int16_t>(c));
            std::string text = BaseForm(At(context, q)) + NameText(context, q + 1, c - 2);
            if (text.size() > 4 && text[1] == ' ' && text[text.size() - 2] == ' ') {
                text.erase(text.size() - 2, 1);
                text.erase(1, 1);
            }
            if (!text.empty() && text.back() != text.front())
                text += text.front();
            if (text.size() >= kLongestName)
                continue;
            Term *name = PutLiteral(context, text, q, At(context, q));
            if (name != nullptr)
                name->codes[0] = 'n';
            // The literal now stands at q. The swap brings the noun to q + 1 and the first word of
            // the name to c; the removals at q + 2 then clear the leftover words and the closing
            // quote.
            context.lexColl->SwapTerms(static_cast<std::int16_t>(c),
                                       static_cast<std::int16_t>(q + 1));
            for (int j = q + 2; j <= c; ++j)
                RemoveAt(context, q + 2);
            context.itemCount = static_cast<std::int16_t>(q + 1);
            return 1;
        }
    }
    const Term *before = At(context, c - 1);
    const char m = MarkOf(before);
    // A capital on the first word of a sentence is no sign of a name, so the join is refused when
    // s is the word just before the noun, and the loop below stops short of s. In "the Upper
    // Thames river" with s = 1 and c = 4, d goes from 3 to 2.
    if ((m != 'L' && m != 'C') || ClassOf(before) == 't' || s >= c - 1)
        return 0;
    int d = c - 1;
    for (int j = c - 2; j > s; --j) {
        const Term *term = At(context, j);
        if (ClassOf(term) == 't' || MarkOf(term) != m)
            break;
        d = j;
    }
    std::string text = NameText(context, d, c - 1);
    // A one-letter first or last word is written against its neighbour.
    if (text.size() > 1 && text[1] == ' ')
        text.erase(1, 1);
    if (text.size() > 1 && text[text.size() - 2] == ' ')
        text.erase(text.size() - 2, 1);
    if (text.size() >= kLongestName)
        return 0;
    KeepReadingN(context, static_cast<std::int16_t>(c));
    Term *name = PutLiteral(context, text, d, At(context, c - 1), m);
    if (name != nullptr)
        name->codes[0] = 'n';
    if (c == d + 1)
        return 1;
    // With d = 2 and c = 4 the noun moves to 3, the leftover name word now at 4 is removed, and
    // ItemCount becomes 3.
    context.lexColl->SwapTerms(static_cast<std::int16_t>(c), static_cast<std::int16_t>(d + 1));
    for (int j = d + 2; j <= c; ++j)
        RemoveAt(context, d + 2);
    context.itemCount = static_cast<std::int16_t>(d + 1);
    return 1;
}

// The unquoted form takes a single capitalised word into the noun's own item, so ItemCount stays
// on the noun. The quoted form makes a separate item after the noun and moves ItemCount onto it. A
// conjunction or comma right after the noun rules out both.
int JoinNameAfterNoun(TranslationContext &context) {
    const int c = context.itemCount;
    const int count = Count(context);
    const Term *next = At(context, c + 1);
    if (ClassOf(next) == 'c' || ClassOf(next) == ',')
        return 0;
    int e = count;
    for (int j = c; j <= count; ++j)
        if (EndsSentence(At(context, j))) {
            e = j - 1;
            break;
        }
    // A quoted name needs three items after the noun, two quotes and at least one word, so c can
    // be no more than count - 3.
    if (c >= count - 2 || !IsQuoteItem(context, next)) {
        if (c + 1 > e || !Capitalised(next))
            return 0;
        KeepReadingN(context, static_cast<std::int16_t>(c));
        const std::string name = BaseForm(next);
        if (name.size() >= kLongestName)
            return 0;
        At(context, c)->AddPartToAllVariants(feframework::kLiteralParadigm, 0, name, 1);
        RemoveAt(context, c + 1);
        return 1;
    }
    for (int j = c + 2; j <= e; ++j) {
        const Term *term = At(context, j);
        if (IsQuoteItem(context, term)) {
            KeepReadingN(context, static_cast<std::int16_t>(c));
            std::string text = NameText(context, c + 1, j);
            // The range takes in both quotes and NameText sets a blank after each item, so the
            // text reads " Blue " until the two inner blanks are erased.
            if (text.size() > 4 && text[1] == ' ' && text[text.size() - 2] == ' ') {
                text.erase(text.size() - 2, 1);
                text.erase(1, 1);
            }
            if (text.size() >= kLongestName)
                return 0;
            Term *name = PutLiteral(context, text, c + 1, term);
            if (name != nullptr)
                name->codes[0] = 'n';
            for (int k = c + 2; k <= j; ++k)
                RemoveAt(context, c + 2);
            ++context.itemCount;
            return 1;
        }
        if (!Capitalised(term))
            return 0;
    }
    return 0;
}

} // namespace

// The noun must have no capital mark of its own and the N2 feature 'c'. A name in front is
// preferred; what follows the noun is tried when none is joined there.
int JoinNameWithNamingNoun(TranslationContext &context) {
    const int c = context.itemCount;
    const Term *noun = At(context, c);
    if (noun == nullptr || (MarkOf(noun) != ' ' && MarkOf(noun) != 0) ||
        ReadingFeatureN2(context, static_cast<std::int16_t>(c)) != 'c')
        return 0;
    if (c > 2 && JoinNameBeforeNoun(context) != 0)
        return 1;
    return c < Count(context) && JoinNameAfterNoun(context) != 0 ? 1 : 0;
}

// The name becomes a plain noun item directly after the verb. ItemCount stays on the verb, whereas
// KeepNameAfterNamingVerb moves it onto the name.
int JoinNameAfterVerb(TranslationContext &context) {
    const int c = context.itemCount;
    const int count = Count(context);
    const Term *verb = At(context, c);
    if (c >= count || verb == nullptr || std::strchr("vyg", ClassOf(verb)) == nullptr ||
        ClassOf(verb) == 0 || static_cast<unsigned char>(verb->codes[12]) != 0xA2)
        return 0;
    // A capitalised verb is accepted just where a sentence starts, at item 1 or after a sentence
    // end; elsewhere its capital may belong to a name.
    if (Capitalised(verb) && c != 1 && !EndsSentence(At(context, c - 1)))
        return 0;
    const bool keepVerb = ClassOf(verb) != 'g';
    const Term *open = At(context, c + 1);
    const Term *close = At(context, c + 3);
    if (c + 2 < count && ((ClassOf(open) == '"' && ClassOf(close) == '"') ||
                          (ClassOf(open) == '<' && ClassOf(close) == '>'))) {
        // A quoted or angle-bracketed name: the word with its opening character, the two
        // marks removed.
        const char opening = ClassOf(open);
        Term *word = At(context, c + 2);
        MakePlainNoun(word, std::string(1, opening) + BaseForm(word));
        word->codes[kCodeQuoted] = opening == '<' ? '(' : '"';
        if (keepVerb)
            KeepReadingV(context, static_cast<std::int16_t>(c));
        // The closing mark goes first, because removing c + 1 would shift it. With the verb at 2
        // and the marks at 3 and 5, the word ends at 3.
        RemoveAt(context, c + 3);
        RemoveAt(context, c + 1);
        return 1;
    }
    Term *name = At(context, c + 1);
    if (!Capitalised(name))
        return 0;
    const char m = MarkOf(name);
    MakePlainNoun(name, BaseForm(name));
    if (keepVerb)
        KeepReadingV(context, static_cast<std::int16_t>(c));
    if (c + 2 < count && ClassOf(At(context, c + 2)) == 'c' && MarkOf(At(context, c + 3)) == m) {
        const feframework::VariantPart *link = At(context, c + 2)->GetVariantPart(0, 0);
        if (link != nullptr)
            name->AddPartToAllVariants(feframework::kLiteralParadigm, 0, link->text, 1);
        name->AddPartToAllVariants(feframework::kLiteralParadigm, 0, BaseForm(At(context, c + 3)),
                                   1);
        RemoveAt(context, c + 2);
        RemoveAt(context, c + 2);
        return 1;
    }
    // At most two more words join, so "New York City" is taken whole. Count is read again on each
    // pass because the removal shortens the list, and the base form grows too, so the next length
    // test measures the whole name.
    for (int k = 0; k < 2 && c + 1 < Count(context) && MarkOf(At(context, c + 2)) == m; ++k) {
        const std::string form = BaseForm(At(context, c + 2));
        const std::string joined = BaseForm(name) + " " + form;
        if (joined.size() >= kLongestName)
            break;
        name->AddPartToAllVariants(feframework::kLiteralParadigm, 0, form, 1);
        name->baseForm.fill(0);
        std::memcpy(name->baseForm.data(), joined.data(), joined.size());
        RemoveAt(context, c + 2);
    }
    return 1;
}

namespace {} // namespace

// Accepts a capitalised word, bare or between double quotes, right after a verb whose codes[2] is
// 'w'. The name becomes a literal put in with a blank capital mark, and ItemCount moves onto it.
int KeepNameAfterNamingVerb(TranslationContext &context) {
    const int c = context.itemCount;
    const Term *verb = At(context, c);
    if (verb == nullptr || std::strchr("vyug", verb->codes[0]) == nullptr || verb->codes[0] == 0 ||
        verb->codes[2] != 'w')
        return 0;
    const Term *next = At(context, c + 1);
    if (Capitalised(next)) {
        const std::string name = BaseForm(next);
        KeepReadingV(context, static_cast<std::int16_t>(c));
        PutLiteral(context, name, c + 1, next);
    } else {
        const Term *closing = At(context, c + 3);
        const Term *word = At(context, c + 2);
        if (next == nullptr || closing == nullptr || next->codes[0] != '"' ||
            closing->codes[0] != '"' || !Capitalised(word))
            return 0;
        const std::string name = "\"" + BaseForm(word);
        if (name.size() >= kLongestName)
            return 0;
        KeepReadingV(context, static_cast<std::int16_t>(c));
        PutLiteral(context, name, c + 1, word);
        At(context, c + 1)->codes[kCodeQuoted] = '"';
        // The literal replaced the opening quote at c + 1. The word and the closing quote follow
        // it, and the two removals at c + 2 take them in turn.
        context.lexColl->RemoveTerm(static_cast<std::int16_t>(c + 2));
        context.lexColl->RemoveTerm(static_cast<std::int16_t>(c + 2));
    }
    ++context.itemCount;
    return 1;
}

// The noun stands at c - 1 and must have the N2 feature 'd'. For "page 5" at items 1 and 2, item 1
// gains the part "5", item 2 is removed and ItemCount falls back to 1.
int AttachNumberToNoun(TranslationContext &context) {
    const int c = context.itemCount;
    const Term *word = At(context, c);
    if (c < 2 || word == nullptr)
        return 0;
    std::string t = BaseForm(word);
    const std::size_t n = t.size();
    const bool label =
        word->tokenKind == 'H' || (word->tokenKind == 'W' && n == 1) ||
        (word->tokenKind == 'W' && n == 2 && word->codes[0] == '0' && word->codes[1] == '0') ||
        (n == 2 && IsAmpOrHash(context, static_cast<unsigned char>(t[0])) != 0 && t[1] >= '1' &&
         t[1] <= '9');
    if (!label || ReadingFeatureN2(context, static_cast<std::int16_t>(c - 1)) != 'd')
        return 0;
    // "a" is the article, never a label; it is refused before anything is changed.
    if (t == "a")
        return 0;
    const Term *after = At(context, c + 1);
    const bool colon = after != nullptr && after->codes[0] == ':';
    if (colon)
        t += ":";
    if (!t.empty() && (t[0] == '&' || t[0] == '#'))
        t.erase(0, 1);
    KeepReadingN(context, static_cast<std::int16_t>(c - 1));
    At(context, c - 1)->AddPartToAllVariants(feframework::kLiteralParadigm, 0, t, 1);
    // The colon's item goes before the label's, while its index is still c + 1. Its character
    // already sits in the label: "#5" followed by a colon was added as "5:".
    if (colon)
        context.lexColl->RemoveTerm(static_cast<std::int16_t>(c + 1));
    context.lexColl->RemoveTerm(static_cast<std::int16_t>(c));
    --context.itemCount;
    return 1;
}

// The order counts, since a successful test rewrites the list and may move ItemCount; the chain
// ends there, so no later test works on a word already taken.
int RunEarlyItemTests(TranslationContext &context) {
    return KeepNameAfterNamingVerb(context) != 0 || JoinNameWithNamingNoun(context) != 0 ||
                   AttachNumberToNoun(context) != 0 || JoinNameAfterVerb(context) != 0 ||
                   RecognizeNames(context) != 0
               ? 1
               : 0;
}

} // namespace efxlat
