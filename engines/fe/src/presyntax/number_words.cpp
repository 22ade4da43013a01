// French number words and multiplicatives.
#include "number_words.h"

#include "agreement.h"
#include "expression_support.h"
#include "keep_readings.h"
#include "number_expressions.h"
#include "pass_standins.h"

#include "vocab32/text_routines.h"

#include <cstring>
#include <memory>

namespace fexlat {

using namespace expr;

namespace {

// The codes of a multiplicative: an adverb of number ("twice", "three times").
constexpr char kMultiplicativeCodes[] = "dh0e0y0000";

// Puts the marker in front of the text of the first part of variant i.
void MarkVariant(Term &term, P i, const char *marker) {
    feframework::VariantPart *part = term.GetVariantPart(i, 0);
    if (part == nullptr)
        return;
    char text[feframework::kText86 + 1];
    vocab32::ConcatStringsMax(marker, part->text, text, feframework::kText86);
    vocab32::CopyStringMax(text, part->text, feframework::kText86);
}

// "deux fois": the number item becomes "twice" or "N times", with a second rendering for a
// comparison ("twice as").
void RenderMultiplicative(TranslationContext &cx, P &c) {
    RemoveInto(cx, c, At(c, -1));
    c = At(c, -1);
    Term *number = ItemAt(cx, c);
    if (H0(cx, c) == '0' && H1(cx, c) == '2' && FirstVariantParts(cx, c) == 1) {
        number->SetSingleVariant(feframework::kLiteralParadigm, 0, "twice");
    } else {
        ConcatOntoLastPart(cx, c, " times");
    }
    if (number->Variant(0) == nullptr)
        return;
    std::unique_ptr<feframework::TranslationVariant> copy(
        new (std::nothrow) feframework::TranslationVariant(*number->Variant(0)));
    if (copy != nullptr && number->InsertAt(1, copy.get()) != 0)
        copy.release();
    ConcatOntoLastPart(cx, c, " as");
    MarkVariant(*number, 0, "?");
    MarkVariant(*number, 1, "\xA8");
    presyntax::WriteCodeTemplate(cx, c, kMultiplicativeCodes, 20);
    // "deux fois la semaine": "twice a week".
    if (c < At(Count(cx), -1) && T1(cx, At(c, 1)) == 'a' && InSet("igje", N2(cx, At(c, 2))) &&
        (At(c, 2) == Count(cx) || !HasA(cx, At(c, 2))) && JoinFits(cx, c, At(c, 2))) {
        RemoveInto(cx, At(c, 1), c);
        Append(cx, c, "a");
        Combine(cx, c, At(c, 1), c);
        RemoveInto(cx, At(c, 1), c);
    }
}

bool IsMultiplicative(TranslationContext &cx, P c) {
    const P b = At(c, -1);
    return c > 1 && HasH(cx, b) && presyntax::IsUnambiguous(cx, b) &&
           presyntax::IsUnambiguous(cx, c) && N2(cx, c) == 'm' && H2(cx, b) != '1' &&
           !(H1(cx, b) == '1' && H0(cx, b) == '0') && (c < 3 || P1(cx, At(c, -2)) != 'c');
}

// Rule 1: «et» between a number and «un» goes, unless «un» agrees with a masculine word
// after it.
void DropEtBeforeUn(TranslationContext &cx, P c) {
    const unsigned char n3 = N3(cx, c);
    if (!(At(c, 1) < Count(cx) && Kind(cx, c) == 'W' &&
          ((HasH(cx, c) && H0(cx, c) > '0') || n3 == 0x95 || n3 == 0x94) &&
          C1(cx, At(c, 1)) == 'a' && T1(cx, At(c, 2)) == 'b'))
        return;
    const P un = At(c, 2);
    const P w = At(c, 3);
    const bool agrees = w <= Count(cx) && ((HasN(cx, w) && !MayBeFeminine(cx, w, 'n') &&
                                            CheckAgreement(cx, un, 't', w, 'n', 0) != 0) ||
                                           (HasA(cx, w) && !MayBeFeminine(cx, w, 'a') &&
                                            CheckAgreement(cx, un, 't', w, 'a', 0) != 0));
    if (!agrees)
        Remove(cx, At(c, 1));
}

// Rule 4: «un» before a unit, measure or time noun is the numeral one.
bool OneBeforeUnit(TranslationContext &cx, P c) {
    const P b = At(c, -1);
    const P n = At(c, 1);
    const unsigned char n3 = N3(cx, n);
    const unsigned char n2 = N2(cx, n);
    if (!(T1(cx, c) == 'b' && (c == 1 || !InSet("ad", S2(cx, b))) && (c == 1 || !HasP(cx, b)) &&
          c < Count(cx) &&
          (n3 == 0x95 || n3 == 0x94 || n3 == 'y' || n2 == 'i' || InSet("egn", n2)) &&
          (n == Count(cx) || !HasA(cx, At(c, 2)))))
        return false;
    if (HasH(cx, n))
        KeepReadingH(cx, n);
    else
        KeepReadingN(cx, n);
    ReplaceByEntry(cx, c, "et-un");
    return true;
}

// Rule 5: "N à M fois": one item "N-M".
void RangeBeforeFois(TranslationContext &cx, P c) {
    if (!((c == 1 || !HasP(cx, At(c, -1))) && At(c, 2) < Count(cx) && HasH(cx, c) &&
          P1(cx, At(c, 1)) == 'a' && HasH(cx, At(c, 2)) && N2(cx, At(c, 3)) == 'm' &&
          JoinFits(cx, c, At(c, 2))))
        return;
    ItemAt(cx, c)->DropVariantsWithMarker("");
    ItemAt(cx, At(c, 2))->DropVariantsWithMarker("");
    ItemAt(cx, At(c, 2))->PrependToAllVariants("-");
    Combine(cx, c, At(c, 2), At(c, 2));
    RemoveInto(cx, c, At(c, 2));
    RemoveInto(cx, c, At(c, 1));
}

// The units that follow «soixante-dix» and «quatre-vingt-dix»: 71 to 79, 91 to 99.
constexpr const char *kUnitAfterTen[] = {"et-un", "deux", "trois", "quatre", "cinq",
                                         "six",   "sept", "huit",  "neuf"};

// Rule 7: two numerals in a row.
void TwoNumerals(TranslationContext &cx, P c) {
    if (H0(cx, c) == '0' && H1(cx, c) == '4' && H0(cx, At(c, 1)) == '2' &&
        H1(cx, At(c, 1)) == '0') {
        Remove(cx, c);
        ReplaceByEntry(cx, c, "quatre-vingt");
    }
    if (c < Count(cx) && HasH(cx, c) && H0(cx, c) > '0' && T2(cx, At(c, 1)) == 'u')
        ReplaceByEntry(cx, At(c, 1), "et-un");
    const unsigned char tens = H0(cx, c);
    if (!(c < Count(cx) && (tens == '6' || tens == '8') && H1(cx, c) == '0' &&
          H0(cx, At(c, 1)) == '1'))
        return;
    const unsigned char unit = H1(cx, At(c, 1));
    if (!ReplaceByEntry(cx, c, tens == '6' ? "soixante-dix" : "quatre-vingt-dix"))
        return;
    if (unit == '0')
        Remove(cx, At(c, 1));
    else if (unit >= '1' && unit <= '9')
        ReplaceByEntry(cx, At(c, 1), kUnitAfterTen[unit - '1']);
}

} // namespace

void JoinFrenchNumberWords(TranslationContext &cx, P &c) {
    if (c < 1 || c > Count(cx))
        return;
    // Every rule starts from a number, «un» or an amount noun.
    const ItemGate g = ReadGate(cx, c);
    if (!(g.h() || g.t1() == 'b' || g.n3() == 0x94 || g.n3() == 0x95))
        return;
    DropEtBeforeUn(cx, c);
    if (c < Count(cx) && HasH(cx, c) && Kind(cx, c) == 'W' && T1(cx, At(c, 1)) == 'b')
        ReplaceByEntry(cx, At(c, 1), "et-un");
    if (c < Count(cx) && T1(cx, c) == 'b' && HasC(cx, At(c, 1)) && HasH(cx, At(c, 2)) &&
        !HasT(cx, At(c, 2)))
        ReplaceByEntry(cx, c, "et-un");
    if (OneBeforeUnit(cx, c))
        return;
    RangeBeforeFois(cx, c);
    if (HasH(cx, c) && At(c, 1) < Count(cx) && C1(cx, At(c, 1)) == 'a' && HasH(cx, At(c, 2)) &&
        H0(cx, At(c, 2)) == '1' && H1(cx, At(c, 2)) == '1')
        Remove(cx, At(c, 1));
    if (HasH(cx, c) && c < Count(cx) && HasH(cx, At(c, 1))) {
        TwoNumerals(cx, c);
        return;
    }
    if (HasH(cx, c) && c > 1 && CodeAt(cx, At(c, -1), 3) == 'n' && JoinFits(cx, At(c, -1), c)) {
        Combine(cx, At(c, -1), c, At(c, -1));
        RemoveInto(cx, c, At(c, -1));
        c = At(c, -1);
    }
}

int RecognizeMultiplicatives(TranslationContext &cx) {
    P &c = cx.itemCount;
    if (c < 1 || c >= Count(cx))
        return 0;
    // «fois», a number, «un», a unit or amount noun or a number token: anything else is left.
    const ItemGate g = ReadGate(cx, c);
    // The token kind is at hand; the reading features are read only when it does not decide.
    if (!(g.kind() == 'N' || g.kind() == 'H' || g.n2() == 'm' || g.t1() == 'b' || g.n3() == '$' ||
          g.n3() == 0x94 || g.n3() == 0x95 || g.h()))
        return 0;
    if (g.n2() == 'm' && IsMultiplicative(cx, c))
        RenderMultiplicative(cx, c);
    JoinFrenchNumberWords(cx, c);
    if (JoinNumberExpressions(cx, c) != 0)
        return 1;
    return JoinNumberSuffixes(cx, c);
}

int CombineCompoundVariants(TranslationContext &cx, P x, P y) {
    Term *first = ItemAt(cx, x);
    Term *second = ItemAt(cx, y);
    if (first == nullptr || second == nullptr || first == second ||
        first->FindVariantWithMarker("\xA1") == 0)
        return 0;
    first->KeepVariantsWithMarker("\xA1");
    second->DropVariantsWithMarker("\xA1");
    const P n = first->GetCount();
    const P own = second->GetCount();
    if (n == 0 || own == 0)
        return 0;
    // y's variants repeated: n copies of them in all.
    for (P copy = 1; copy < n; ++copy) {
        for (P i = 0; i < own; ++i) {
            std::unique_ptr<feframework::TranslationVariant> v(
                new (std::nothrow) feframework::TranslationVariant(*second->Variant(i)));
            if (v != nullptr && second->ReplaceVariant(second->GetCount(), v.get()) != 0)
                v.release();
        }
    }
    for (P i = 0; i < second->GetCount(); ++i) {
        const feframework::TranslationVariant *xv = first->Variant(static_cast<P>(i % n));
        if (xv == nullptr || xv->GetCount() == 0)
            continue;
        char text[feframework::kText86 + 1];
        vocab32::CopyStringMax(xv->Part(static_cast<P>(xv->GetCount() - 1))->text, text,
                               feframework::kText86);
        if (const std::size_t len = std::strlen(text); len > 0)
            text[len - 1] = 0;
        second->PrependToVariant(i, text);
        for (P k = 0; k + 1 < xv->GetCount(); ++k) {
            const feframework::VariantPart *part = xv->Part(k);
            second->InsertPartAt(i, k, part->paradigm, part->formCode, part->text);
        }
    }
    cx.lexColl->SwapTerms(x, y);
    return 1;
}

} // namespace fexlat
