// The rendering and group-level rules of the late group pass (the first two of its four
// passes; the rebuild and the group-end marks are in group_rebuild.cpp).
#include "late_group_rules.h"

#include "char_class_table.h"
#include "combine_variants.h"
#include "group_table.h"
#include "indefinite_article.h"
#include "keep_readings.h"
#include "noun_rule_support.h"
#include "pass_standins.h"
#include "token_case.h"

#include <cstring>

namespace fexlat {

using namespace nounrules;
using P = std::int16_t;

namespace {

// The groups the passes may reach lie below the table's last entries.
constexpr P kGroupLimit = 250;

// The forms of the present, the past historic and the imperfect (v feature 0) after which a
// verb of obligation before an infinitive reads "should".
constexpr char kPresentForms[] = "\xEF\xE2hqsv\xED\xAD\xA2\xAB";
constexpr char kPastHistoricForms[] = "\xAC\xA8kuwl\xA9";
constexpr char kImperfectForms[] = "\xEE"
                                   "fxzg\xA4\xA3";

// The person of a form code, as the mark that "should" leaves at code place 4.
struct PersonMark {
    const char *forms;
    unsigned char mark;
};
constexpr PersonMark kPersonMarks[] = {
    {"\xEF\xAD\xEE\xAC\xA9\xAF\xE9\xA6\xE4\xE7\xED\xE5\xEA", 0xE9},
    {"\xE2\xE6\xEE\xE9\xA8\xEB\xED\xA2\xE4\xEA", 0xE9},
    {"htfjkn\xAD\xEC\xE7", 'j'},
    {"qx\xA4u\xE8oi", 'o'},
    {"syzpwr\xA3", 'p'},
    {"vegml\xA1\xAB", 'm'},
};

// The time-noun kinds (n feature 2) before which "pour" reads "for".
constexpr char kDurationKinds[] = "ai\xA8ge\xEDh2";
// The noun kinds of a one-item complement that a quantity noun takes with "de".
constexpr char kComplementKinds[] = "i\xA8j2ge\xEF\xED"
                                    "Ia\xEEh";
// The noun kinds of measured things after a quantity noun, and of coordinated time nouns.
constexpr char kMeasuredKinds[] = "jbcdegi\xED";
constexpr char kCoordinatedKinds[] = "jbfcdegi\xED";
constexpr char kSentenceEnds[] = "?!.:;\xE9";

struct Late {
    TranslationContext &c;

    P S(P g) const { return g >= 1 ? GroupStart(c, g) : P{0}; }
    P E(P g) const { return g >= 1 ? GroupEnd(c, g) : P{0}; }
    bool Exists(P g) const { return g >= 1 && GroupExists(c, g); }
    bool Single(P g) const { return Exists(g) && S(g) == E(g); }
    bool Unambiguous(P p) const { return presyntax::IsUnambiguous(c, p); }
    bool HasN(P p) const { return HasReadingN(c, p) != 0; }
    bool HasM(P p) const { return HasReadingM(c, p) != 0; }
    bool HasP(P p) const { return HasReadingP(c, p) != 0; }
    bool HasD(P p) const { return HasReadingD(c, p) != 0; }
    bool HasC(P p) const { return HasReadingC(c, p) != 0; }
    bool HasH(P p) const { return HasReadingH(c, p) != 0; }
    bool HasT(P p) const { return HasReadingT(c, p) != 0; }
    bool HasS(P p) const { return HasReadingS(c, p) != 0; }
    bool HasA(P p) const { return HasReadingA(c, p) != 0; }
    unsigned char Code(P p, int at) const { return CodeAt(c, p, at); }
    void Set(P p, int at, unsigned char v) const { SetCodeAt(c, p, at, v); }
    bool IsLink(P p) const { return HasC(p) || Code(p, 1) == ','; }
    void Drop(P p, const char *markers) const {
        if (Term *term = ItemAt(c, p))
            term->DropVariantsWithMarker(markers);
    }
    void Restrict(P p, const char *markers) const {
        if (Term *term = ItemAt(c, p))
            term->KeepVariantsWithMarker(markers);
    }
    void KeepFirst(P p) const {
        P parts = 0;
        if (c.lexColl != nullptr)
            feframework::KeepFirstVariant(*c.lexColl, p, parts);
    }
    void Merge(P first, P last) const {
        if (Exists(first) && Exists(last))
            MergeGroups(c, first, last);
    }
};

// Rule 1: a verb of obligation in the present, the past historic or the imperfect before an
// infinitive (or a pronoun and an infinitive) is the "should" of a conditional.
void RenderShould(const Late &r, P g) {
    const P e = r.E(g);
    const unsigned char v0 = ReadingFeatureV0(r.c, e);
    if (g >= 249 || ReadingFeatureV3(r.c, e) != '6' ||
        !(InSet(kPresentForms, v0) || InSet(kPastHistoricForms, v0) || InSet(kImperfectForms, v0)))
        return;
    const P next = r.E(static_cast<P>(g + 1));
    if (!(ReadingFeatureV0(r.c, next) == '0' ||
          (g < 248 && r.HasM(next) && ReadingFeatureV0(r.c, r.E(static_cast<P>(g + 2))) == '0')))
        return;
    Term *term = ItemAt(r.c, e);
    if (term == nullptr)
        return;
    term->DropVariantsWithMarker(feframework::kMarkerSetBang);
    r.KeepFirst(e);
    if (feframework::TranslationVariant *variant = term->Variant(0);
        variant != nullptr && variant->GetCount() > 0)
        term->SetVariantPart(0, static_cast<P>(variant->GetCount() - 1),
                             feframework::kLiteralParadigm, 0, "should");
    for (const PersonMark &row : kPersonMarks) {
        if (InSet(row.forms, v0)) {
            r.Set(e, 4, row.mark);
            return;
        }
    }
}

// Rule 2: two like nouns with a slash between them become one group.
void JoinSlashedNouns(const Late &r, P g) {
    const P a = r.E(g);
    const P b = r.E(static_cast<P>(g + 2));
    if (g >= 248 || !r.Exists(static_cast<P>(g + 2)) || !r.Unambiguous(a) || !r.HasN(a) ||
        r.Code(r.E(static_cast<P>(g + 1)), 1) != '/' || !r.Unambiguous(b) || !r.HasN(b) ||
        ReadingFeatureN0(r.c, a) != ReadingFeatureN0(r.c, b))
        return;
    const P s = r.S(static_cast<P>(g + 2));
    if (s < b && r.HasT(s))
        RemoveItemFromGroups(r.c, s);
    r.Merge(g, static_cast<P>(g + 1));
    r.Merge(g, static_cast<P>(g + 1));
    if (N3(r.c, r.E(g)) == 'q')
        r.Set(r.E(g), 20, 'p');
}

// Rule 3: a preposition and an adverb before a noun are its group.
void JoinPrepositionAdverbNoun(const Late &r, P &g) {
    if (g <= 2 || !r.Unambiguous(r.E(g)) || !r.HasN(r.E(g)))
        return;
    const P adverb = r.E(static_cast<P>(g - 1));
    const P preposition = r.E(static_cast<P>(g - 2));
    if (!r.HasD(adverb) || !r.HasP(preposition) ||
        (P1(r.c, preposition) == 'd' && D1(r.c, adverb) == 'f'))
        return;
    KeepReadingP(r.c, preposition);
    KeepReadingD(r.c, adverb);
    r.Merge(static_cast<P>(g - 2), g);
    --g;
}

// Rule 4: a quote between a preposition and a noun goes in front of the preposition, which is
// marked to come back before it on output.
void MoveQuoteBeforePreposition(const Late &r, P g) {
    if (g <= 2 || !(r.HasN(r.E(g)) || r.HasM(r.E(g))) ||
        r.Code(r.E(static_cast<P>(g - 1)), 1) != '"' || !r.HasP(r.E(static_cast<P>(g - 2))))
        return;
    r.Set(r.E(static_cast<P>(g - 2)), 15, 'X');
    SwapAdjacentGroups(r.c, static_cast<P>(g - 2));
}

// Rule 5: "pour" after a time noun and before no noun reads "for" and goes before it.
void RenderForAfterDuration(const Late &r, P g) {
    if (g <= 1 || P1(r.c, r.E(g)) != 'u')
        return;
    const P next = static_cast<P>(g + 1);
    if (!(!r.Exists(next) || g > 248 || !r.HasN(r.E(next))))
        return;
    const P noun = r.E(static_cast<P>(g - 1));
    if (N3(r.c, noun) != 'q' || !InSet(kDurationKinds, N2(r.c, noun)))
        return;
    r.Drop(noun, "\x9F");
    RenderLiteral(r.c, r.E(g), "for");
    SwapAdjacentGroups(r.c, static_cast<P>(g - 1));
}

// Rule 6: a preposition of its own before "de" and a noun takes the "de" into its mark; so
// does every further "de" of nouns coordinated after it.
void AbsorbDeAfterPreposition(const Late &r, P &g) {
    if (g <= 1 || !r.Single(static_cast<P>(g - 1)) || !r.Unambiguous(r.E(static_cast<P>(g - 1))) ||
        !r.HasP(r.E(static_cast<P>(g - 1))) || P1(r.c, r.E(g)) != 'd' || g >= kGroupLimit ||
        !r.HasN(r.E(static_cast<P>(g + 1))))
        return;
    DeleteGroupAndTerms(r.c, g);
    r.Set(r.E(static_cast<P>(g - 1)), 25, 'd');
    ++g;
    while (r.IsLink(r.E(g))) {
        if (g > 247 || P1(r.c, r.E(static_cast<P>(g + 1))) != 'd' ||
            !r.HasN(r.E(static_cast<P>(g + 2))))
            break;
        DeleteGroupAndTerms(r.c, static_cast<P>(g + 1));
        g = static_cast<P>(g + 2);
    }
}

// Rule 7: a possessive marked 'd' before a noun: the "de" of nouns coordinated after the
// group goes, and the coordination becomes one group.
void JoinCoordinatedDeNouns(const Late &r, P &g) {
    const P s = r.S(g);
    if (!r.HasN(r.E(g)) || !r.HasS(s) || r.Code(s, 20) != 'd')
        return;
    r.Set(s, 20, ' ');
    const P k = g;
    P l = static_cast<P>(g + 1);
    while ((r.IsLink(r.E(l)) || ReadingFeatureJ(r.c, r.E(l), 1) == 'e') && l <= 247 &&
           P1(r.c, r.E(static_cast<P>(l + 1))) == 'd' && r.HasN(r.E(static_cast<P>(l + 2)))) {
        DeleteGroupAndTerms(r.c, static_cast<P>(l + 1));
        l = static_cast<P>(l + 2);
    }
    --l;
    if (l > k + 1 && r.IsLink(r.E(static_cast<P>(l - 1)))) {
        r.Merge(k, l);
        g = k;
    } else {
        g = l;
    }
}

// Rule 8: "de" after a quantity noun before a noun that can be feminine loses its kind.
void ClearDeAfterQuantity(const Late &r, P g) {
    const P e = r.E(g);
    const unsigned char n2 = N2(r.c, e);
    if (e < 1 || !(InSet("3\xAF\xAC", n2) || N3(r.c, e) == 0x95) || g >= 248 ||
        !r.Exists(static_cast<P>(g + 2)) || P1(r.c, r.E(static_cast<P>(g + 1))) != 'd' ||
        CanBeFeminine(r.c, r.E(static_cast<P>(g + 2)), 'n') == 0)
        return;
    r.Set(r.E(static_cast<P>(g + 1)), 5, '0');
}

// Rule 9: the English of a noun marked 0x9D is the one its possessive calls for.
void ChooseByPossessive(const Late &r, P g) {
    const P e = r.E(g);
    const Term *term = ItemAt(r.c, e);
    if (!r.HasN(e) || term == nullptr || term->FindVariantWithMarker("\x9D") == 0)
        return;
    if (ReadingFeatureS3(r.c, r.S(g)) == 'e')
        r.Restrict(e, "\x9D");
    else
        r.Drop(e, "\x9D");
}

// Rule 10: «langue» after an adjective of the kind 'b' is the "language" people speak.
void RenderLanguage(const Late &r, P g) {
    static constexpr char kLangue[] = "langue";
    const P e = r.E(g);
    if (GroupSize(r.c, g) < 2 || !r.HasN(e) || !IsSurfaceWord(r.c, e, kLangue) ||
        A3(r.c, static_cast<P>(e - 1)) != 'b')
        return;
    const feframework::VariantPart *first = ItemAt(r.c, e)->GetVariantPart(0, 0);
    const P formCode = first != nullptr ? first->formCode : P{1};
    Render(r.c, e, static_cast<P>(NounBase() + 2), formCode, "language");
}

bool IsTitle(const Late &r, P e) {
    if (e < 1 || !r.Unambiguous(e))
        return false;
    const unsigned char n3 = N3(r.c, e);
    const unsigned char n5 = N5(r.c, e);
    return (n3 == 'b' && n5 == 'l') || (n3 == 0x9F && (n5 == 'l' || n5 == 'm'));
}

// A one-item group after the title that names someone: capitalised as a name, or a word in
// capitals after a title that is not.
bool IsNameAfter(const Late &r, P title, P g) {
    const P n = r.E(g);
    const Term *term = ItemAt(r.c, n);
    if (term == nullptr || !r.Single(g) || !r.Unambiguous(n))
        return false;
    const unsigned char capital = r.Code(n, 30);
    if (capital == 'L')
        return true;
    if (capital == 'C')
        return r.Code(title, 30) != 'C' || r.HasN(n) || ReadingFeatureV0(r.c, n) == '0';
    return (kCharClassTable[static_cast<unsigned char>(term->baseForm[0])] & kClassUpperAccented) !=
           0;
}

// The name's English is written as a name: the first letter of each alternative upper-cased,
// or every letter of a name written in capitals.
void CapitaliseName(const Late &r, P n) {
    Term *term = ItemAt(r.c, n);
    const bool capitals = r.Code(n, 30) == 'C';
    for (P v = 0; v < term->GetCount(); ++v) {
        const feframework::TranslationVariant *variant = term->Variant(v);
        for (P j = 0; j < variant->GetCount(); ++j) {
            char *text = variant->Part(j)->text;
            for (std::size_t k = 0; text[k] != 0 && (capitals || k == 0); ++k)
                text[k] = static_cast<char>(ToUpperOem(r.c, static_cast<unsigned char>(text[k])));
            if (!capitals)
                break;
        }
    }
}

// Rule 11: a title and the name after it become one item.
void JoinTitleAndName(const Late &r, P g) {
    const P title = r.E(g);
    const P name = r.E(static_cast<P>(g + 1));
    if (!IsTitle(r, title) || !IsNameAfter(r, title, static_cast<P>(g + 1)))
        return;
    r.KeepFirst(title);
    r.KeepFirst(name);
    if (IsNameAfter(r, title, static_cast<P>(g + 2))) {
        const P second = r.E(static_cast<P>(g + 2));
        r.KeepFirst(second);
        RenderTermVariants(r.c, second);
        CombineTermVariants(r.c, name, second, name);
        DeleteGroupAndTerms(r.c, static_cast<P>(g + 2));
    }
    // A title's variant for use without a name goes, unless it is the only one.
    Term *titleTerm = ItemAt(r.c, title);
    if (const int marked = FindVariantMarkedA1(r.c, title); marked > 0 && titleTerm->GetCount() > 1)
        titleTerm->RemoveVariant(titleTerm->Variant(static_cast<P>(marked - 1)));
    const bool nameFirst = r.Code(name, 29) == '(' ||
                           std::strcmp(presyntax::FirstPartText(r.c, name), "(") == 0 ||
                           (g > 1 && r.HasP(r.E(static_cast<P>(g - 1))));
    if (r.HasN(name) || ReadingFeatureV0(r.c, name) == '0') {
        RenderTermVariants(r.c, name);
        CapitaliseName(r, name);
    } else {
        Term *nameTerm = ItemAt(r.c, name);
        char base[feframework::kWordTextLength + 1] = {};
        std::memcpy(base, nameTerm->baseForm.data(), feframework::kWordTextLength);
        nameTerm->SetSingleVariant(feframework::kLiteralParadigm, 0, base);
    }
    if (nameFirst)
        CombineTermVariants(r.c, title, name, title);
    else
        CombineTermVariants(r.c, name, title, title);
    DeleteGroupAndTerms(r.c, static_cast<P>(g + 1));
    // An article "a" in front of the joined name takes the form its sound asks for.
    const P s = r.S(g);
    if (r.HasT(s) && std::strcmp(presyntax::FirstPartText(r.c, s), "a") == 0 &&
        ChooseIndefiniteArticle(r.c, presyntax::FirstPartText(r.c, static_cast<P>(s + 1))) == 1)
        RenderLiteral(r.c, s, "an");
}

// Rule 12: a measure or a number expression joins an adverb of the kind '7' beside it.
void JoinAdverbWithMeasure(const Late &r, P &g) {
    const P e = r.E(g);
    if (!((r.HasN(e) && r.Code(e, 28) == 'h') || N3(r.c, e) == 'y'))
        return;
    const P before = static_cast<P>(g - 1);
    if (g > 1 && D1(r.c, r.E(before)) == '7') {
        r.Merge(before, g);
        g = before;
        return;
    }
    const P after = static_cast<P>(g + 1);
    if (g < kGroupLimit && r.Exists(after) && D1(r.c, r.E(after)) == '7') {
        SwapAdjacentGroups(r.c, g);
        r.Merge(g, after);
    }
}

// Rules 13 and 14: an adverb of the kind '3' before a noun, or of the kind 'S' before a noun
// or a pronoun, joins its group.
void JoinAdverbBefore(const Late &r, P &g, unsigned char kind, bool pronounToo) {
    const P e = r.E(g);
    if (!(r.HasN(e) || (pronounToo && r.HasM(e))) || g <= 1 ||
        D1(r.c, r.E(static_cast<P>(g - 1))) != kind)
        return;
    r.Merge(static_cast<P>(g - 1), g);
    --g;
}

// Rule 15: an adverb marked 'B' after a noun goes in front of it, in its group.
void JoinAdverbAfterNoun(const Late &r, P g) {
    const P after = static_cast<P>(g + 1);
    if (!r.Exists(g) || !r.Exists(after) || !r.HasN(r.E(g)) || !r.HasD(r.E(after)) ||
        r.Code(r.E(after), 15) != 'B')
        return;
    SwapAdjacentGroups(r.c, g);
    r.Merge(g, after);
}

// Rule 16: at the start of a sentence, an adverb of the kind 'S' and a comma before a noun:
// the comma goes and the adverb joins the noun.
void JoinOpeningAdverb(const Late &r, P &g) {
    if (!(g == 3 || (g > 3 && InSet(kSentenceEnds, r.Code(r.E(static_cast<P>(g - 3)), 1)))) ||
        !r.HasN(r.E(g)) || r.Code(r.E(static_cast<P>(g - 1)), 1) != ',' ||
        D1(r.c, r.E(static_cast<P>(g - 2))) != 'S')
        return;
    DeleteGroupAndTerms(r.c, static_cast<P>(g - 1));
    r.Merge(static_cast<P>(g - 2), static_cast<P>(g - 1));
    g = static_cast<P>(g - 2);
}

// Rule 17: a quantity noun, "de" and a one-item noun of a measured kind are one group.
void JoinQuantityComplement(const Late &r, P g) {
    const P third = static_cast<P>(g + 2);
    if (g >= 249 || N2(r.c, r.E(g)) != 'f' || !r.Exists(third) ||
        P1(r.c, r.E(static_cast<P>(g + 1))) != 'd' || !r.Single(third) ||
        r.Code(r.E(third), 28) == 'h' || !InSet(kComplementKinds, N2(r.c, r.E(third))))
        return;
    r.Merge(g, third);
}

// Rule 18: two numerals joined by a conjunction become one item.
void JoinCoordinatedNumerals(const Late &r, P g) {
    const P third = static_cast<P>(g + 2);
    if (g >= 248 || !r.Exists(g) || !r.Exists(third) || !r.HasH(r.S(g)) ||
        !r.HasC(r.E(static_cast<P>(g + 1))) || !r.HasH(r.E(third)) ||
        !RangeFits(r.c, r.E(g), r.E(third)))
        return;
    for (int k = 0; k < 2; ++k) {
        CombineTermVariants(r.c, r.E(g), r.E(static_cast<P>(g + 1)), r.E(g));
        DeleteGroupAndTerms(r.c, static_cast<P>(g + 1));
    }
}

// Pass 2, rule 1: a quantity noun takes "of" and the words of the group it counts.
void JoinQuantityAndCounted(const Late &r, P g) {
    const P e = r.E(g);
    const P next = static_cast<P>(g + 1);
    const P third = static_cast<P>(g + 2);
    if (N2(r.c, e) != 'f' || !r.Unambiguous(e) || g >= 248 || !r.Exists(third))
        return;
    const bool counted = r.HasH(r.E(next)) || InSet(kMeasuredKinds, N2(r.c, r.E(next))) ||
                         (P1(r.c, r.S(next)) == 'd' &&
                          (r.HasH(r.E(third)) || InSet(kMeasuredKinds, N2(r.c, r.E(third)))));
    if (!counted || !RangeFits(r.c, e, r.E(third)))
        return;
    r.Set(e, 15, 'E');
    if (P1(r.c, r.E(next)) == 'd')
        DeleteGroupAndTerms(r.c, next);
    r.KeepFirst(e);
    AddLiteral(r.c, e, "of", 1);
    if (r.Code(r.E(next), 28) == 'h')
        r.Set(e, 28, 'h');
    for (int n = GroupSize(r.c, next); n > 0; --n) {
        const P item = r.S(next);
        r.KeepFirst(item);
        RenderVariantForms(r.c, item);
        const Term *term = ItemAt(r.c, item);
        const feframework::TranslationVariant *variant = term->Variant(0);
        for (P j = 0; variant != nullptr && j < variant->GetCount(); ++j)
            AddLiteral(r.c, e, variant->Part(j)->text, 1);
        RemoveItemFromGroups(r.c, item);
    }
}

// Pass 2, rule 2: the clock-time English of «heure» (marked 0x9F) stays only after a verb of
// the class 0xEE, and goes after a preposition before a possessive or an adjective.
void ChooseHourRendering(const Late &r, P g) {
    const P e = r.E(g);
    if (N2(r.c, e) != 'h')
        return;
    const P before = static_cast<P>(g - 1);
    if (g > 1 && r.Code(r.E(before), 1) == 0xEE) {
        r.Restrict(e, "\x9F");
        return;
    }
    if (g > 1 && r.HasP(r.S(before))) {
        const P s = r.S(g);
        const P second = static_cast<P>(s + 1);
        if (r.HasS(s) || r.HasA(s) || (second < e && (r.HasS(second) || r.HasA(second))))
            r.Drop(e, "\x9F");
        return;
    }
    r.Drop(e, "\x9F");
}

// Pass 2, rule 3: two time nouns joined by a conjunction are one group.
void JoinCoordinatedTimeNouns(const Late &r, P &g) {
    const P e = r.E(g);
    const P first = r.E(static_cast<P>(g - 2));
    if (g <= 2 || !InSet(kCoordinatedKinds, N2(r.c, e)) ||
        !InSet(kCoordinatedKinds, N2(r.c, first)) || !r.HasC(r.E(static_cast<P>(g - 1))) ||
        InSet("\"()", r.Code(e, 20)))
        return;
    r.Set(e, 27, r.Code(first, 27));
    r.Set(e, 28, r.Code(first, 28));
    r.Merge(static_cast<P>(g - 2), g);
    g = static_cast<P>(g - 2);
}

// Pass 2, rule 4: an adverb of the kind '2' before a time noun reads "even", before «autre»
// "another".
void RenderEvenOrAnother(const Late &r, P g) {
    const P e = r.E(g);
    const P next = static_cast<P>(g + 1);
    const P noun = r.E(next);
    if (D1(r.c, e) != '2' || !r.Unambiguous(e) || r.Code(e, 24) == '+' || g > 249 ||
        !r.Exists(next) || !r.Unambiguous(noun) || !r.HasN(noun))
        return;
    const P s = r.S(next);
    if (N3(r.c, noun) == 'q' && (!r.HasT(s) || T1(r.c, s) == 'a')) {
        RenderLiteral(r.c, e, "even");
    } else if (T1(r.c, s) == 'b') {
        RenderLiteral(r.c, e, "another");
        RenderLiteral(r.c, s, "@");
    } else {
        return;
    }
    r.Set(e, 6, '0');
}

} // namespace

void RunLateRenderingRules(TranslationContext &context) {
    const Late r{context};
    for (P g = 1; r.Exists(g) && g < kGroupLimit; ++g) {
        RenderShould(r, g);
        JoinSlashedNouns(r, g);
        JoinPrepositionAdverbNoun(r, g);
        MoveQuoteBeforePreposition(r, g);
        RenderForAfterDuration(r, g);
        AbsorbDeAfterPreposition(r, g);
        JoinCoordinatedDeNouns(r, g);
        ClearDeAfterQuantity(r, g);
        ChooseByPossessive(r, g);
        RenderLanguage(r, g);
        JoinTitleAndName(r, g);
        JoinAdverbWithMeasure(r, g);
        JoinAdverbBefore(r, g, '3', false);
        JoinAdverbBefore(r, g, 'S', true);
        JoinAdverbAfterNoun(r, g);
        JoinOpeningAdverb(r, g);
        JoinQuantityComplement(r, g);
        JoinCoordinatedNumerals(r, g);
        if (g < 1)
            g = 1;
    }
}

void RunLateGroupLevelRules(TranslationContext &context) {
    const Late r{context};
    for (P g = 1; r.Exists(g) && g < kGroupLimit; ++g) {
        JoinQuantityAndCounted(r, g);
        ChooseHourRendering(r, g);
        JoinCoordinatedTimeNouns(r, g);
        RenderEvenOrAnother(r, g);
        if (g < 1)
            g = 1;
    }
}

void RunLateGroupRules(TranslationContext &context) {
    RunLateRenderingRules(context);
    RunLateGroupLevelRules(context);
    RebuildGroupTable(context);
    MarkGroupEnds(context);
}

} // namespace fexlat
