// The lexical rules of settled nouns and of words the dictionary does not know: gender and
// number from the neighbours, nouns used as adjectives, compound translations split, units
// and names joined, and a few noun-headed expressions rendered as fixed English words.
#include "agreement.h"
#include "combine_variants.h"
#include "homonyms/class_lexical_rules.h"
#include "homonyms/homonym_predicates.h"
#include "homonyms/lexical_rule_support.h"
#include "keep_readings.h"
#include "presyntax/de_splits.h"
#include "quote_items.h"
#include "readings.h"
#include "token_case.h"

#include <memory>
#include <new>

namespace fexlat {

namespace {

using homonyms::ItemView;
using namespace homonyms;

using P = std::int16_t;

P Pos16(int x) {
    return static_cast<P>(x);
}

// A sentence item holds ten English words of a variant: two words are joined only when the
// first variants of both fit in one, so that no word is lost when the output is formed.
constexpr int kJoinedPartLimit = 10;
bool JoinFits(TranslationContext &c, int a, int b) {
    return FirstVariantParts(c, a) + FirstVariantParts(c, b) <= kJoinedPartLimit;
}

// Gender and number of the noun from the word before it, then from the word after it.
void NarrowFromNeighbours(TranslationContext &c, int p) {
    const ItemView w(c);
    if (p <= 1)
        return;
    if (w.Has(p - 1, 't') || (w.Un(p - 1) && (In("ac", w.F(p - 1, 'a', 2)) || w.Has(p - 1, 's')))) {
        SelectVariantsByGenderNumber(c, Pos16(p - 1), Pos16(p), 0);
    } else if (w.UnHas(p - 1, 'h')) {
        const bool one = w.F(p - 1, 'h', 1) == '1' && w.F(p - 1, 'h', 0) == '0';
        SelectVariantsByGenderNumber(c, Pos16(p), 3, one ? 1 : 2);
    } else if (p + 1 < w.n && w.Sep(p + 1) && w.UnHas(p + 2, 'n') &&
               CanBePlural(c, Pos16(p), 'n') && CanBeSingular(c, Pos16(p), 'n')) {
        if (!CanBePlural(c, Pos16(p + 2), 'n'))
            SelectVariantsByGenderNumber(c, Pos16(p), 3, 1);
        else if (!CanBeSingular(c, Pos16(p + 2), 'n'))
            SelectVariantsByGenderNumber(c, Pos16(p), 3, 2);
    }
    if (p < w.n && w.Un(p + 1) && (w.Has(p + 1, 'a') || w.Has(p + 1, 'e')))
        SelectVariantsByGenderNumber(c, Pos16(p), Pos16(p + 1), 0);
    else if (w.F(p - 1, 'p', 1) == 'd' && p > 2 && w.F(p - 2, 'n', 5) == 'r')
        SelectVariantsByGenderNumber(c, Pos16(p), 3, 2);
}

// A noun used as an adjective ("un pull de laine": n feature 3 'S'). True when the noun
// became an adjective and the rule ends.
bool NounAsAdjective(TranslationContext &c, P &p) {
    const ItemView w(c);
    if (w.F(p, 'n', 3) != 'S')
        return false;
    if (p > 2 && w.F(p - 1, 'p', 1) == 'd' && w.Has(p - 2, 'n')) {
        const bool agrees = p < w.n && ((w.Has(p + 1, 'a') && w.Agree(p, 'n', p + 1, 'a')) ||
                                        (w.Has(p + 1, 'e') && w.Agree(p, 'n', p + 1, 'e')));
        if (agrees) {
            DropAdjectiveVariants(c, p);
            return false;
        }
        if (!HasAdjectiveVariants(c, p))
            return false;
        TermOf(c, p)->SelectVariantsByParadigm(AdjectiveBaseParadigm(), VerbBaseParadigm());
        RemoveInto(c, p - 1, p);
        --p;
        static constexpr struct {
            int k;
            char c;
        } kCodes[] = {{0, 'a'}, {3, 'z'}, {4, '0'}, {5, 'b'}, {6, '0'}, {7, '0'}, {8, '0'}};
        for (const auto &code : kCodes)
            SetCode(c, p, code.k, static_cast<unsigned char>(code.c));
        return true;
    }
    DropAdjectiveVariants(c, p);
    return false;
}

// A compound translation ("cotton shirt") divided between the noun and a copy of it that
// reads as an adjective, when an adjective is coordinated after it.
void SplitCompound(TranslationContext &c, int p) {
    const ItemView w(c);
    if (CodeOf(c, p, 2) != '!' || (CodeOf(c, p, 28) != ' ' && CodeOf(c, p, 28) != '0'))
        return;
    if (!(p + 1 < w.n && (w.Pos(p + 1, 1) == ',' || w.Has(p + 1, 'c')) && w.Has(p + 2, 'a')))
        return;
    const bool plural = CanBePlural(c, Pos16(p), 'n') != 0;
    // A full copy (base forms too, which the division reads); none enters the list half made.
    std::unique_ptr<Term> copy(new (std::nothrow) Term);
    if (copy == nullptr)
        return;
    copy->Assign(*TermOf(c, p));
    if (copy->GetCount() != TermOf(c, p)->GetCount())
        return;
    if (c.lexColl->InsertAt(Pos16(p), copy.get()) == 0)
        return;
    copy.release();
    std::int16_t parts = 0;
    feframework::KeepFirstVariant(*c.lexColl, Pos16(p + 1), parts);
    if (presyntax::NounRuleMultiword(c, Pos16(p)) == 0) {
        c.lexColl->RemoveTerm(Pos16(p + 1));
        return;
    }
    if (!HasReadingA(c, Pos16(p + 1))) {
        Template(c, p + 1, "a00z0b000");
        SetCode(c, p + 1, 3, CodeOf(c, p, 3));
    }
    if (plural) {
        NeutralizeNumber(c, Pos16(p), 'n');
        NeutralizeNumber(c, Pos16(p + 1), 'a');
        NeutralizeNumber(c, Pos16(p + 3), 'a');
    }
    SetCode(c, p, 2, '0');
}

// A noun phrase of several French words with "de" rebuilt as separate words, when what
// follows asks for its parts.
void SplitAtDeWhenNeeded(TranslationContext &c, int p) {
    const ItemView w(c);
    // What follows must ask for the parts: an adjective, or a coordinated "de" complement.
    if (!(p < w.n && (w.Has(p + 1, 'a') ||
                      (p + 2 < w.n && (w.F(p + 2, 'p', 1) == 'd' || w.F(p + 2, 't', 1) == 'c') &&
                       (w.Pos(p + 1, 1) == ',' || w.Has(p + 1, 'c')) &&
                       FindAgreeingHeadNoun(c, Pos16(p + 2), 1) != 0))))
        return;
    if (w.Has(p + 1, 'a') && w.Agree(p, 'n', p + 1, 'a'))
        return;
    const auto isDe = [&w](int x) { return w.F(x, 'p', 1) == 'd' || w.F(x, 'p', 4) == 'd'; };
    if (p > 2 && (isDe(p - 1) || w.F(p - 1, 't', 1) == 'c') &&
        FindAgreeingHeadNoun(c, Pos16(p - 1), 0) != 0)
        return;
    if (p > 2 && isDe(p - 2) && w.F(p - 1, 't', 1) == 'a')
        return;
    char head[presyntax::kSplitTextLength + 1] = {};
    char article[presyntax::kSplitTextLength + 1] = {};
    char rest[presyntax::kSplitTextLength + 1] = {};
    if (presyntax::SplitAtDe(c, Pos16(p), head, article, rest) != 0)
        presyntax::NounRulePattern(c, Pos16(p), head, article, rest);
}

// Units and unknown words (code[2] 'U') joined with the noun.
void JoinUnits(TranslationContext &c, P &p) {
    {
        const ItemView w(c);
        if (w.F(p, 'n', 3) == 'U' && p + 1 < w.n && w.Has(p + 1, 't') && w.Has(p + 2, 'n') &&
            CodeOf(c, p + 2, 2) == 'U') {
            TermOf(c, p)->AddPartToAllVariants(feframework::kLiteralParadigm, 0,
                                               TermOf(c, p + 1)->baseForm.data(), 1);
            RemoveInto(c, p + 1, p);
            CombineTermVariants(c, p, Pos16(p + 1), p);
            RemoveInto(c, p + 1, p);
        }
    }
    // The word behind must be marked 'U'; the other tests only read, so they wait for it.
    if (CodeOf(c, p + 1, 2) == 'U') {
        const ItemView w(c);
        const unsigned char n3 = w.F(p, 'n', 3);
        const char lead = FirstPart(c, p + 1)[0];
        const unsigned char mark = CodeOf(c, p, 28);
        if (p < w.n && w.Has(p + 1, 'n') && n3 != 0x9F && n3 != 'q' &&
            (n3 != 'b' || lead == '(' || lead == '"') && (p == 1 || w.F(p - 1, 'p', 1) != 'd') &&
            (mark == '0' || mark == ' ') && FirstVariantParts(c, p) < 5 &&
            FirstVariantParts(c, p + 1) < 5) {
            CombineTermVariants(c, p, Pos16(p + 1), p);
            RemoveInto(c, p + 1, p);
        }
    }
    {
        const ItemView w(c);
        const unsigned char mark = CodeOf(c, p, 28);
        if (p > 1 && CodeOf(c, p - 1, 2) == 'U' && w.Has(p - 1, 'n') && w.F(p, 'n', 2) != 'f' &&
            w.F(p, 'n', 3) != 'q' && FirstVariantParts(c, p - 1) < 5 &&
            FirstVariantParts(c, p) < 5 && (mark == '0' || mark == ' ' || mark == '(') &&
            CanBeSingular(c, p, 0)) {
            WrapVariantsInQuotes(c, p);
            DropVariantsMarkedA1(c, p);
            CombineTermVariants(c, Pos16(p - 1), p, Pos16(p - 1));
            SetCode(c, p - 1, 29, CodeOf(c, p, 29));
            RemoveInto(c, p, p - 1);
            --p;
        }
    }
}

// "faute de" + infinitive or noun: "for lack of"; "juste de" + infinitive: "just". The noun
// goes and the "de" word takes the English text.
void RenderNounPrepositions(TranslationContext &c, int p) {
    const ItemView w(c);
    const unsigned char n3 = w.F(p, 'n', 3);
    if (n3 != 'F' && n3 != 'H')
        return;
    if (!(p + 1 < w.n && w.F(p + 1, 'p', 1) == 'd' && w.Un(p + 2) &&
          (p == 1 || (w.F(p - 1, 'p', 1) != 'd' &&
                      IsAgreeingPremodifierRun(c, Pos16(p - 1), Pos16(p)) == 0))))
        return;
    const bool infinitive = w.F(p + 2, 'v', 0) == '0' || (p + 2 < w.n && w.Has(p + 2, 'm') &&
                                                          w.Un(p + 3) && w.F(p + 3, 'v', 0) == '0');
    const char *text = nullptr;
    const char *codes = nullptr;
    if (n3 == 'F') {
        text = "for lack of";
        if (infinitive)
            codes = "p0^0030000";
        else if (w.Has(p + 2, 'n') || w.GN(p + 2) != 0 || In("idh", w.F(p + 2, 'd', 1)) ||
                 w.F(p + 2, 'm', 1) == 'u')
            codes = "p000000000";
    } else if (n3 == 'H' && infinitive) {
        text = "just";
        codes = "p0^0010000";
    }
    if (codes == nullptr)
        return;
    RemoveInto(c, p, p + 1);
    SingleVariant(c, p, text);
    Template(c, p, codes);
}

// "en plus" after "de" or "à": "besides". The preposition and the article go.
void RenderBesides(TranslationContext &c, P &p) {
    const ItemView w(c);
    if (!(w.F(p, 'n', 3) == 'R' && p > 2 && w.F(p - 1, 't', 1) == 'a' &&
          In("da", w.F(p - 2, 'p', 1))))
        return;
    if (p < w.n) {
        if (w.F(p + 1, 'p', 1) == 'd' || w.Has(p + 1, 'a') || w.F(p + 1, 'v', 0) == '1')
            return;
        if (w.Has(p + 1, 'e') && !(p > 3 && HasClassEEOrEF(c, Pos16(p - 3))))
            return;
    }
    RemoveInto(c, p - 1, p);
    RemoveInto(c, p - 2, p - 1);
    p = Pos16(p - 2);
    SingleVariant(c, p, "besides");
    Template(c, p, "d00c000000", 10);
}

} // namespace

void ApplyLexicalRuleN(TranslationContext &context, std::int16_t &position) {
    TranslationContext &c = context;
    if (TermOf(c, position) == nullptr)
        return;
    if (RunItemHook(c, &position) != 0)
        return;
    P p = position;
    if (ReadingFeatureN2(c, p) == 'p')
        TermOf(c, p)->DropVariantsWithParadigm(feframework::kLiteralParadigm);
    NarrowFromNeighbours(c, p);
    {
        const ItemView w(c);
        if (p + 1 < w.n && w.F(p + 1, 'p', 1) == 'd' && w.F(p + 2, 'a', 1) == 'a' &&
            (p + 2 == w.n || !w.Has(p + 3, 'n'))) {
            RemoveInto(c, p + 1, p + 2);
            KeepReadingA(c, Pos16(p + 1));
        }
    }
    if (NounAsAdjective(c, p)) {
        position = p;
        ClampPosition(c, position);
        return;
    }
    SplitCompound(c, p);
    SplitAtDeWhenNeeded(c, p);
    {
        const ItemView w(c);
        const Term *t = TermOf(c, p);
        if (t != nullptr && p + 1 < w.n && std::strchr(t->baseForm.data(), ' ') != nullptr &&
            w.F(p + 1, 'c', 1) == 'u')
            presyntax::RelookupJoined(c, p, Pos16(p + 2));
    }
    JoinUnits(c, p);
    RenderNounPrepositions(c, p);
    RenderBesides(c, p);
    {
        const ItemView w(c);
        if (p > 1 && w.F(p, 'n', 3) == '9' && w.Has(p - 1, 't') && In("-W", CodeOf(c, p - 1, 24)))
            SingleVariant(c, p, "one", static_cast<std::int16_t>(NounBaseParadigm() + 1), 1);
    }
    position = p;
    ClampPosition(c, position);
}

namespace {

bool IsQuote(char ch) {
    return ch != 0 && std::strchr(feframework::kQuoteSet, ch) != nullptr;
}
bool IsBracket(char ch) {
    return ch != 0 && std::strchr(feframework::kBracketSet, ch) != nullptr;
}

// The part that holds an unknown word's own text: the last part of the first variant, or the
// one before a closing quote or bracket part.
feframework::VariantPart *WordPart(Term &t) {
    if (t.GetCount() == 0)
        return nullptr;
    feframework::TranslationVariant *v = t.Variant(0);
    const std::int16_t n = v->GetCount();
    if (n == 0)
        return nullptr;
    feframework::VariantPart *last = v->Part(static_cast<std::int16_t>(n - 1));
    if (n >= 3 && (IsQuote(last->text[0]) || IsBracket(last->text[0])))
        return v->Part(static_cast<std::int16_t>(n - 2));
    return last;
}

void GiveProperName(Term &t) {
    if (feframework::VariantPart *part = WordPart(t)) {
        part->paradigm = static_cast<std::int16_t>(NounBaseParadigm() + 21);
        part->formCode = 1;
    }
}

bool IsCapitalised(unsigned char mark) {
    return mark == 'L' || mark == 'C';
}

// Two capitalised names around a separator ("Saint-Exupéry") become one Term.
void JoinNamesAroundSeparator(TranslationContext &c, P &p) {
    const ItemView w(c);
    if (!(p > 2 && w.Sep(p - 1) && CodeOf(c, p - 2, 2) == 'U'))
        return;
    for (const int k : {0, 6, 8, 28})
        if (CodeOf(c, p - 2, k) != CodeOf(c, p, k))
            return;
    if (FirstVariantParts(c, p - 2) != 1 || FirstVariantParts(c, p) != 1 ||
        FirstVariantParts(c, p - 1) > kJoinedPartLimit - 2)
        return;
    if (p < w.n && w.Has(p + 1, 'v')) {
        for (int k = p - 3; k >= 1; --k) {
            if (w.Has(k, 'p'))
                return;
            if (In(kSentenceEnd, w.Pos(k, 1)) || w.Sep(k))
                break;
        }
    }
    CombineTermVariants(c, Pos16(p - 2), Pos16(p - 1), Pos16(p - 2));
    RemoveInto(c, p - 1, p - 2);
    CombineTermVariants(c, Pos16(p - 2), Pos16(p - 1), Pos16(p - 1));
    RemoveInto(c, p - 2, p - 1);
    p = Pos16(p - 2);
}

// The unknown word's case; false when the word was removed (no final mark then).
bool ApplyUnknownCase(TranslationContext &c, P &p) {
    const ItemView w(c);
    Term &t = *TermOf(c, p);
    const bool pair00 = t.codes[0] == '0' && t.codes[1] == '0';
    const feframework::VariantPart *part = WordPart(t);
    const std::size_t len = part == nullptr ? 0 : std::strlen(part->text);
    const char lead = FirstPart(c, p)[0];
    const bool afterDeterminer = p > 1 && (w.Has(p - 1, 't') || w.Has(p - 1, 's'));
    const unsigned char capital = CodeOf(c, p, 29);
    if (pair00 && p >= 2 && IsCapitalised(capital) && len > 1 && afterDeterminer) {
        t.codes[0] = 'n';
        t.codes[3] = 'z';
        t.codes[8] = 'g';
        GiveProperName(t);
        return true;
    }
    if ((p >= 2 && len > 1 && (t.tokenKind == 'W' || t.codes[0] == 'N') && afterDeterminer) ||
        (pair00 && p > 1 && len == 1 && IsQuote(lead) && t.tokenKind == 'L' && afterDeterminer)) {
        t.codes[0] = 'n';
        t.codes[3] = 'z';
        t.codes[8] = 'l';
        GiveProperName(t);
        t.codes[14] = 'U';
        return true;
    }
    if (pair00 && p > 1 && part != nullptr && std::strcmp(part->text, "e") == 0 &&
        IsBracket(lead) &&
        (w.Has(p - 1, 't') || w.Has(p - 1, 's') || w.Has(p - 1, 'a') || w.Has(p - 1, 'n'))) {
        RemoveInto(c, p, p - 1);
        return false;
    }
    if (pair00 && IsCapitalised(capital) && len > 1 && !afterDeterminer) {
        t.codes[0] = 'n';
        t.codes[3] = 'z';
        if (p > 1 && w.F(p - 1, 'p', 1) == 'd' && p + 1 < w.n && w.F(p + 1, 'p', 1) == 'a' &&
            w.UnHas(p + 2, 'n') && CodeOf(c, p + 2, 29) == capital) {
            t.codes[8] = static_cast<char>(CodeOf(c, p + 2, 8));
            t.codes[6] = static_cast<char>(CodeOf(c, p + 2, 6));
        } else {
            t.codes[8] = 'n';
        }
        GiveProperName(t);
        JoinNamesAroundSeparator(c, p);
        return true;
    }
    const unsigned char first = static_cast<unsigned char>(Surface(c, p)[0]);
    const bool capitalFirst =
        first != 0 && ToUpperOem(c, first) == first && ToLowerOem(c, first) != first;
    if (w.SentStart(p) && len > 1 && capitalFirst && p < w.n &&
        (w.F(p + 1, 'n', 5) == 'n' || w.UnHas(p + 1, 'v'))) {
        t.codes[0] = 'n';
        t.codes[3] = 'z';
        t.codes[8] = 'n';
        GiveProperName(t);
        if (FirstVariantParts(c, p + 1) < 10 && JoinFits(c, p, p + 1) &&
            w.F(p + 1, 'n', 5) == 'n' && CodeOf(c, p + 1, 28) == CodeOf(c, p, 28) &&
            ((p > 1 && CodeOf(c, p + 1, 29) == capital) ||
             (CodeOf(c, p + 1, 29) == 'L' && w.SentStart(p)))) {
            CombineTermVariants(c, p, Pos16(p + 1), Pos16(p + 1));
            RemoveInto(c, p, p + 1);
        }
        return true;
    }
    // The host is asked afterwards for each unknown word by the Term's own text, and its
    // answer replaces the whole Term: while it can be asked, unknown words stay apart so that
    // each is offered and none is lost.
    const bool hostAsks = c.host.callback != nullptr && c.host.muted == 0;
    if (!hostAsks && p > 1 && CodeOf(c, p - 1, 2) == 'U' && FirstVariantParts(c, p - 1) < 8 &&
        JoinFits(c, p - 1, p) &&
        std::strlen(TermOf(c, p - 1)->baseForm.data()) + std::strlen(t.baseForm.data()) < 40) {
        CombineTermVariants(c, Pos16(p - 1), p, Pos16(p - 1));
        RemoveInto(c, p, p - 1);
        --p;
    }
    return true;
}

} // namespace

void ApplyLexicalRuleUnknown(TranslationContext &context, std::int16_t &position) {
    if (TermOf(context, position) == nullptr)
        return;
    P p = position;
    if (ApplyUnknownCase(context, p))
        SetCode(context, p, 2, 'U');
    position = p;
    ClampPosition(context, position);
}

} // namespace fexlat
