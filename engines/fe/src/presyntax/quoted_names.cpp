// Quoted names and the form codes of variant parts.
#include "quoted_names.h"

#include "combine_variants.h"
#include "data_files.h"
#include "fe_context.h"
#include "items.h"
#include "keep_readings.h"
#include "lookup.h"
#include "pass_standins.h"
#include "quote_items.h"
#include "readings.h"
#include "terms.h"
#include "token_case.h"

#include <cstring>
#include <string>

namespace fexlat {

using presyntax::CodeAt;
using presyntax::Count;
using presyntax::FirstPartText;
using presyntax::InSet;
using presyntax::ItemAt;
using presyntax::SetCodeAt;
using presyntax::SourceText;
using presyntax::Term;

namespace {

using P = std::int16_t;
// Longest text a joined name may have. The character buffers are one longer for the closing zero,
// and the quoted joins refuse a text that reaches this length, because it may already have been
// cut.
constexpr std::size_t kNameLength = feframework::kWordTextLength;

P Next(P p) {
    return static_cast<P>(p + 1);
}

bool HasCapitalMark(TranslationContext &context, P p) {
    const unsigned char mark = CodeAt(context, p, 30);
    return mark == 'L' || mark == 'C';
}

// A position without an item gives false before its code is read, so callers may ask about
// neighbours of the current item.
bool IsQuoteItem(TranslationContext &context, P p) {
    return ItemAt(context, p) != nullptr && IsQuoteChar(context, CodeAt(context, p, 1)) != 0;
}

// Only these three marks bound the search for names. A colon or a semicolon does not, so a run may
// reach across one.
bool EndsSentence(TranslationContext &context, P p) {
    return InSet(".?!", CodeAt(context, p, 1));
}

// Appends, cutting the whole at 40 characters.
void AppendCut(std::string &text, const char *more) {
    text += more;
    if (text.size() > kNameLength)
        text.resize(kNameLength);
}

// Blanks at the second and the second-to-last place of a longer text go.
void TrimInnerBlanks(std::string &text) {
    // Both blanks must be there, otherwise the text stays as it is. A quote, a blank, AB, a blank
    // and a quote are six characters and become the four characters "AB".
    if (text.size() > 4 && text[1] == ' ' && text[text.size() - 2] == ' ') {
        text.erase(text.size() - 2, 1);
        text.erase(1, 1);
    }
}

// A blank at the second or at the second-to-last place goes.
void TrimEitherBlank(std::string &text) {
    if (text.size() > 2 && text[text.size() - 2] == ' ')
        text.erase(text.size() - 2, 1);
    if (text.size() > 1 && text[1] == ' ')
        text.erase(1, 1);
}

// The joined text becomes a literal noun item in place of item p, at the source position.
void PutLiteralNoun(TranslationContext &context, P p, const std::string &text, char mark,
                    P sourcePos) {
    // The record is seeded with the joined text and its first code forced to 'n', so the name
    // enters the list as a noun with its own text. The capital mark and token kind are shared
    // lexical state: they are set for this one call and put back afterwards.
    ResetLookupRecord(context, text.c_str());
    LookupRecord record = context.lookup.lookupRecord;
    record.Codes[0] = 'n';
    const char savedMark = context.lexical.capitalMark;
    const char savedKind = context.lexical.tokenKind;
    context.lexical.capitalMark = mark;
    context.lexical.tokenKind = 'W';
    AddTermFromLookupAt(context, record, p, sourcePos);
    context.lexical.capitalMark = savedMark;
    context.lexical.tokenKind = savedKind;
    SetCodeAt(context, p, 1, 'n');
}

// Goes from the last item down, because a removal moves the later items up and would spoil the
// positions still to be removed. A range with last before first removes nothing.
void RemoveRange(TranslationContext &context, P first, P last) {
    for (P i = last; i >= first; --i)
        context.lexColl->RemoveTerm(i);
}

void WithCapital(TranslationContext &context, P p, char (&out)[kNameLength + 1]) {
    vocab32::CopyStringMax(SourceText(*ItemAt(context, p)), out, kNameLength);
    ApplyCapitalMark(context, static_cast<char>(CodeAt(context, p, 30)), out);
}

// Turns "name, conjunction, name, noun" into "name, noun". With c = 7 the names are items 4 and 6
// and the conjunction is 5. Item 4 collects all three texts, items 5 and 6 go, and the noun moves
// from 7 to 5, which becomes the current item. The caller must have checked that c is above 3.
int JoinCoordinatedNames(TranslationContext &context, P c) {
    const P first = static_cast<P>(c - 3);
    const P link = static_cast<P>(c - 2);
    const P second = static_cast<P>(c - 1);
    char text[kNameLength + 1];
    WithCapital(context, first, text);
    Term *name = ItemAt(context, first);
    name->SetSingleVariant(feframework::kLiteralParadigm, 0, text);
    presyntax::WriteCodeTemplate(context, first, "n00000000", 9);
    KeepReadingN(context, c);
    // The conjunction gives only the first part of its first variant. When it has none, the two
    // names follow each other without a link.
    if (const feframework::VariantPart *part = ItemAt(context, link)->GetVariantPart(0, 0))
        name->AddPartToAllVariants(part->paradigm, part->formCode, part->text, 1);
    WithCapital(context, second, text);
    name->AddPartToAllVariants(feframework::kLiteralParadigm, 0, text, 1);
    SetCodeAt(context, first, 29, ' ');
    RemoveRange(context, link, second);
    context.itemCount = link;
    return 1;
}

// The item after the last sentence end before c: the search goes back from c, so that it
// reads no more than the sentence itself.
P SentenceStart(TranslationContext &context, P c) {
    const P first = CodeAt(context, 1, 1) == 0xE9 ? P{2} : P{1};
    // The scan stops above the first item, so that item is never tested as a sentence end. When c
    // - 1 ends a sentence the result is c itself, and both run searches then find nothing.
    for (P i = static_cast<P>(c - 1); i > first; --i)
        if (EndsSentence(context, i))
            return Next(i);
    return first;
}

int JoinQuotedRunBefore(TranslationContext &context, P c, P s) {
    // The caller has seen a quote at c - 1, and this loop looks for its opening partner. The
    // distance limit leaves room for three words at most: with c = 8 and the closing quote at 7,
    // the earliest opening quote is item 3 and the words are 4 to 6.
    for (P b = static_cast<P>(c - 2); b >= s && b >= 1; --b) {
        if (!IsQuoteItem(context, b) || !HasCapitalMark(context, Next(b)) || c - b >= 6)
            continue;
        KeepReadingN(context, c);
        std::string text;
        AppendCut(text, SourceText(*ItemAt(context, b)));
        for (P i = Next(b); i <= c - 2; ++i) {
            AppendCut(text, SourceText(*ItemAt(context, i)));
            AppendCut(text, " ");
        }
        // Takes off the blank that the loop put after the last word, so that the closing quote
        // follows the word directly.
        if (!text.empty())
            text.pop_back();
        TrimInnerBlanks(text);
        // The closing quote item at c - 1 is not read. Its place is taken by a copy of the first
        // character, unless the text already ends in that character.
        if (!text.empty() && text.back() != text.front())
            text += text.front();
        if (text.size() >= kNameLength)
            continue;
        PutLiteralNoun(context, b, text, ' ', ItemAt(context, b)->sourcePos);
        // The literal already stands at b, so the noun only has to change places with b + 1 before
        // the rest is removed. With b = 4 and c = 8 the name is item 4, the noun moves to 5 and
        // items 6 to 8 go. Removing before the swap would delete the noun.
        context.lexColl->SwapTerms(c, Next(b));
        RemoveRange(context, static_cast<P>(b + 2), c);
        context.itemCount = Next(b);
        return 1;
    }
    return 0;
}

int JoinCapitalisedRunBefore(TranslationContext &context, P c, P s) {
    const P last = static_cast<P>(c - 1);
    if (!HasCapitalMark(context, last) || CodeAt(context, last, 1) == 't')
        return 0;
    const auto mark = static_cast<char>(CodeAt(context, last, 30));
    // A lone word that opens the sentence is not taken for a name, since its capital may come from
    // its place alone.
    if (s >= last)
        return 0;
    P d = last;
    // The run grows backwards while the items carry the same capital mark as the last one and are
    // not articles. The lower bound s + 1 keeps the sentence's first word out of it. With marks L,
    // C, C before the noun only the two C items are joined.
    for (P j = static_cast<P>(c - 2); j >= s + 1; --j) {
        if (CodeAt(context, j, 30) != static_cast<unsigned char>(mark) ||
            CodeAt(context, j, 1) == 't')
            break;
        d = j;
    }
    KeepReadingN(context, c);
    std::string text;
    for (P i = d; i <= last; ++i) {
        if (i > d)
            AppendCut(text, " ");
        AppendCut(text, SourceText(*ItemAt(context, i)));
    }
    TrimEitherBlank(text);
    PutLiteralNoun(context, d, text, mark, ItemAt(context, d)->sourcePos);
    // A name of one word has been replaced in its own place, so the noun still stands right after
    // it and the current item does not change.
    if (d == last)
        return 1;
    // With d = 4 and c = 7 the name is item 4, the noun moves to 5, and items 6 and 7 are removed.
    context.lexColl->SwapTerms(c, Next(d));
    RemoveRange(context, static_cast<P>(d + 2), c);
    context.itemCount = Next(d);
    return 1;
}

// Gives the item before the first sentence end at or after c, or the last item of the list when no
// end follows.
P SentenceEnd(TranslationContext &context, P c) {
    const P n = Count(context);
    for (P i = c; i <= n; ++i)
        if (EndsSentence(context, i))
            return static_cast<P>(i - 1);
    return n;
}

// The texts of items first..last joined by single blanks; a conjunction gives its English.
std::string JoinedTexts(TranslationContext &context, P first, P last, bool conjunctionsEnglish) {
    std::string text;
    for (P i = first; i <= last; ++i) {
        const bool english = conjunctionsEnglish && CodeAt(context, i, 1) == 'c';
        AppendCut(text, english ? FirstPartText(context, i) : SourceText(*ItemAt(context, i)));
        AppendCut(text, " ");
    }
    // The test is needed because the cut at the length limit may already have taken the last
    // blank, and then the last character belongs to a word.
    if (!text.empty() && text.back() == ' ')
        text.pop_back();
    TrimInnerBlanks(text);
    return text;
}

bool IsLinkItem(TranslationContext &context, P p) {
    const unsigned char c = CodeAt(context, p, 1);
    return c == 'c' || c == ',';
}

// The whole text of every part in the paradigm range gets the form code.
template <class InRange>
void SetPartsForm(TranslationContext &context, P item, InRange inRange, std::int16_t form) {
    // Shared loop of the form setters. It changes form codes only and renders nothing. The form is
    // written without asking whether the paradigm has it, so a caller that needs this must put the
    // test into its predicate. A missing item is left alone.
    Term *term = ItemAt(context, item);
    if (term == nullptr)
        return;
    for (P v = 0; v < term->GetCount(); ++v) {
        feframework::TranslationVariant *variant = term->Variant(v);
        for (P j = 0; variant != nullptr && j < variant->GetCount(); ++j) {
            feframework::VariantPart *part = variant->Part(j);
            if (part != nullptr && inRange(part))
                part->formCode = form;
        }
    }
}

bool FormDefined(TranslationContext &context, std::int16_t paradigm, std::int16_t form) {
    // The flexion lookup answers "&" for a form that the paradigm does not have.
    char text[feframework::kText86 + 1];
    GetFlexText(context, text, sizeof text, paradigm, form);
    return std::strcmp(text, "&") != 0;
}

bool IsDeterminerPart(const feframework::VariantPart *part) {
    const std::int16_t base = Tables().bounds.adjBase;
    return part->paradigm == base + 14 || part->paradigm == base + 15;
}

void SetDeterminerForms(TranslationContext &context, P first, P noun, std::int16_t form) {
    // The noun itself is outside the range, and a range that starts at the noun changes nothing.
    for (P i = first; i < noun; ++i)
        SetPartsForm(context, i, IsDeterminerPart, form);
}

} // namespace

int JoinQuotedNameBefore(TranslationContext &context) {
    // itemCount is the index of the current item here, while Count gives the length of the list.
    // After a join that leaves two items it points to the second of them, so the walk goes on
    // behind the pair.
    const P c = context.itemCount;
    if (ItemAt(context, c) == nullptr)
        return 0;
    if (c >= 3 && CodeAt(context, static_cast<P>(c - 2), 1) == 'v' &&
        CodeAt(context, static_cast<P>(c - 2), 13) == 0xA2)
        return 0;
    // This must come before the capitalised run. That search stops at a conjunction without a
    // capital mark and would take the second name alone, leaving the first one outside.
    if (c > 3 && CodeAt(context, static_cast<P>(c - 2), 1) == 'c' &&
        HasCapitalMark(context, static_cast<P>(c - 1)) &&
        HasCapitalMark(context, static_cast<P>(c - 3)))
        return JoinCoordinatedNames(context, c);
    const P s = SentenceStart(context, c);
    // A quote that finds no acceptable partner does not end the search, and the capitalised run is
    // still tried.
    if (c > 2 && IsQuoteItem(context, static_cast<P>(c - 1)))
        if (JoinQuotedRunBefore(context, c, s) != 0)
            return 1;
    if (c < 2)
        return 0;
    return JoinCapitalisedRunBefore(context, c, s);
}

int JoinQuotedNameAfter(TranslationContext &context) {
    const P c = context.itemCount;
    const P n = Count(context);
    if (ItemAt(context, c) == nullptr || c >= n || IsLinkItem(context, Next(c)))
        return 0;
    const P e = SentenceEnd(context, c);
    // An opening quote, one word and a closing quote need three items after the noun. With n = 10
    // the quoted search therefore starts at c = 7 at the latest, and from c = 8 on only the plain
    // capitalised word is considered.
    if (c >= n - 2 || !IsQuoteItem(context, Next(c))) {
        for (P j = Next(c); j <= e; ++j) {
            if (IsLinkItem(context, j))
                continue;
            if (!HasCapitalMark(context, j))
                return 0;
            KeepReadingN(context, c);
            const std::string text = JoinedTexts(context, Next(c), j, true);
            if (text.size() >= kNameLength)
                return 0;
            // Here the name becomes a part of the noun's own English instead of an item of its
            // own, so c stays the current item.
            ItemAt(context, c)
                ->AddPartToAllVariants(feframework::kLiteralParadigm, 0, text.c_str(), 1);
            RemoveRange(context, Next(c), j);
            return 1;
        }
        return 0;
    }
    // Each word before the closing quote must carry a capital mark, and the first one without it
    // ends the search with 0.
    for (P j = static_cast<P>(c + 2); j <= e; ++j) {
        if (IsQuoteItem(context, j)) {
            KeepReadingN(context, c);
            const std::string text = JoinedTexts(context, Next(c), j, false);
            if (text.size() < kNameLength) {
                // The literal takes the place of the opening quote but the source position of the
                // closing one. Items c + 2 to j are then inside it and are removed.
                PutLiteralNoun(context, Next(c), text, ' ', ItemAt(context, j)->sourcePos);
                RemoveRange(context, static_cast<P>(c + 2), j);
                context.itemCount = Next(c);
                return 1;
            }
        }
        if (!HasCapitalMark(context, j))
            return 0;
    }
    return 0;
}

int ItemNameClassHook(TranslationContext &, std::int16_t) {
    return 0;
}

void SetAdjectivePartsForm(TranslationContext &context, std::int16_t item, std::int16_t form) {
    SetPartsForm(
        context, item,
        [](const feframework::VariantPart *p) { return IsAdjectiveParadigm(p->paradigm) != 0; },
        form);
}

// Despite its name this writes the same form code as its neighbours. Only the range of paradigms
// differs.
void SetSubcodeOfClassParts(TranslationContext &context, std::int16_t item, std::int16_t form) {
    SetPartsForm(
        context, item,
        [](const feframework::VariantPart *p) {
            return IsSpecialAdjectiveParadigm(p->paradigm) != 0;
        },
        form);
}

void SetNounFormWhereDefined(TranslationContext &context, std::int16_t item, std::int16_t form) {
    SetPartsForm(
        context, item,
        [&](const feframework::VariantPart *p) {
            // The form is tested against each part's own paradigm, so within one variant some
            // parts may change while others keep their form.
            return IsNounParadigm(p->paradigm) != 0 && FormDefined(context, p->paradigm, form);
        },
        form);
}

void SetNounPartsForm(TranslationContext &context, std::int16_t item, std::int16_t form) {
    SetPartsForm(
        context, item,
        [](const feframework::VariantPart *p) { return IsNounParadigm(p->paradigm) != 0; }, form);
}

void SetNounNumberFromNumeral(TranslationContext &context, std::int16_t numeral,
                              std::int16_t noun) {
    if (ItemAt(context, noun) == nullptr)
        return;
    KeepReadingN(context, noun);
    // Only this pair of numeral features asks for the singular, form 1. Every other numeral leads
    // to form 2. A noun without a form 2 keeps its form, but its gender is neutralised all the
    // same.
    if (ReadingFeatureH1(context, numeral) == '1' && ReadingFeatureH0(context, numeral) == '0') {
        SetNounFormWhereDefined(context, noun, 1);
        return;
    }
    SetNounFormWhereDefined(context, noun, 2);
    NeutralizeGender(context, noun, 'n');
}

void AdjustFormsBeforeNoun(TranslationContext &context, std::int16_t first, std::int16_t noun) {
    Term *term = ItemAt(context, noun);
    if (term == nullptr || HasReadingN(context, noun) == 0)
        return;
    const feframework::VariantPart *p = FindNounPart(context, noun);
    if (p == nullptr || IsNounParadigm(p->paradigm) == 0)
        return;
    const std::int16_t paradigm = p->paradigm;
    const std::int16_t f = p->formCode;
    // Read from the first noun part before any form changes. Only the last case below uses it, to
    // put the determiners into form 1 when the noun has no plural to agree with.
    const bool noPlural = !FormDefined(context, paradigm, 2);
    // The noun already stands in a higher form, so only the determiners before it follow, and the
    // noun's own parts stay untouched.
    if (f > 1) {
        if (FormDefined(context, paradigm, f))
            SetDeterminerForms(context, first, noun, 2);
        return;
    }
    if (CanBeFeminine(context, noun, 'n') == 0) {
        SetDeterminerForms(context, first, noun, 1);
        return;
    }
    if (CodeAt(context, noun, 13) == '1') {
        SetDeterminerForms(context, first, noun, 1);
        for (P v = 0; v < term->GetCount(); ++v) {
            feframework::TranslationVariant *variant = term->Variant(v);
            for (P j = 0; variant != nullptr && j < variant->GetCount(); ++j) {
                feframework::VariantPart *part = variant->Part(j);
                if (IsNounParadigm(part->paradigm) != 0 && part->formCode > 1 &&
                    FormDefined(context, part->paradigm,
                                static_cast<std::int16_t>(part->formCode - 1)))
                    ++part->formCode;
            }
        }
        return;
    }
    if (CanBeMasculine(context, noun, 'n') != 0 || CodeAt(context, noun, 3) == 'U')
        return;
    if (noPlural)
        SetDeterminerForms(context, first, noun, 1);
    for (P v = 0; v < term->GetCount(); ++v) {
        feframework::TranslationVariant *variant = term->Variant(v);
        if (variant == nullptr)
            continue;
        const P parts = variant->GetCount();
        // Handles an ending in parentheses at the end of a variant. When the form of the "(" part
        // has no ending, an empty pair of parentheses would remain, so both parts go, the higher
        // index first to keep the other valid. Of three parts only the first is left.
        if (parts > 2) {
            feframework::VariantPart *close = variant->Part(static_cast<P>(parts - 1));
            feframework::VariantPart *open = variant->Part(static_cast<P>(parts - 2));
            if (std::strcmp(close->text, ")") == 0 && std::strcmp(open->text, "(") == 0 &&
                IsNounParadigm(open->paradigm) != 0 && open->formCode > 1) {
                char text[feframework::kText86 + 1];
                GetFlexText(context, text, sizeof text, open->paradigm, open->formCode);
                if (std::strcmp(text, "&") == 0 || text[0] == 0) {
                    variant->RemoveAt(static_cast<P>(parts - 1));
                    variant->RemoveAt(static_cast<P>(parts - 2));
                    continue;
                }
            }
        }
        // Moves each noun part one form up, such as 1 to 2, when its own paradigm has the higher
        // form. Parts already above 1 stay.
        for (P j = 0; j < variant->GetCount(); ++j) {
            feframework::VariantPart *part = variant->Part(j);
            if (IsNounParadigm(part->paradigm) != 0 && part->formCode <= 1 &&
                FormDefined(context, part->paradigm, static_cast<std::int16_t>(part->formCode + 1)))
                ++part->formCode;
        }
    }
}

} // namespace fexlat
