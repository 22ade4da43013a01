// Time and measure expressions over the whole chunk.
#include "time_expressions.h"

#include "agreement.h"
#include "clock_times.h"
#include "combine_variants.h"
#include "data_files.h"
#include "dimensions.h"
#include "expression_support.h"
#include "keep_readings.h"
#include "noun_group_extent.h"
#include "number_expressions.h"
#include "pass_standins.h"
#include "quoted_names.h"

#include <cstring>
#include <memory>

namespace fexlat {

using namespace expr;

namespace {

constexpr char kAdverbialRange[] = "d000000000000";
constexpr char kNumberAfterFor[] = "d000000000";
constexpr char kPartOfDay[] = "d00b000000";
// "d" and ten zeros; the template is cut to its first 20 characters.
constexpr char kEmptyCompanion[] = "d0000000000";
constexpr char kEvery[] = "s00n0cd00";
constexpr unsigned char kCompanionMark = 0xCC;

// Both features must match, and DayRange asks this of the noun on either side of «à».
bool DayNounOfRange(TranslationContext &c, P p) {
    return N3(c, p) == 'e' && N5(c, p) == 'g';
}

// The first variant's parts, rendered, appended to `to`; the item removed.
void Absorb(TranslationContext &c, P from, P to) {
    // The parts are copied as they stand, so choosing and rendering the variant has to come first.
    // Once `from` is gone the items behind it move up one place, and a caller can pass the same
    // position again to take the next one.
    KeepFirst(c, from);
    RenderVariantForms(c, from);
    AppendPartsOf(c, from, to);
    RemoveInto(c, from, to);
}

// R1: a number after «à»; true when it ends the pass.
bool RangeAfterA(TranslationContext &c, P b) {
    // n is the last item of the range: b itself when the number stands alone or ends the chunk, b
    // + 1 when a noun of an accepted kind follows, and 0 when some other noun follows, which gives
    // up the range.
    P n = b;
    if (b < Count(c)) {
        const unsigned char n3 = N3(c, At(b, 1));
        if (n3 == 0xE2 || n3 == 'y' || N2(c, At(b, 1)) == 'i')
            n = At(b, 1);
        else if (HasN(c, At(b, 1)))
            n = 0;
    }
    if (n == 0)
        return false;
    // `first` is the item right after the first number: «à» itself, or that number's own noun. For
    // «de 3 à 5» b is 4, first is 3 and from is 1; a noun after the 3 moves b to 5 and leaves
    // first at 3.
    P first = At(b, -1);
    if (b > 2 && HasN(c, At(b, -2)) && N3(c, At(b, -2)) == N3(c, b))
        first = At(b, -2);
    if (first > 2 && HasH(c, At(first, -1)) && P1(c, At(first, -2)) == 'd') {
        const P from = At(first, -2);
        if (!JoinFits(c, from, n))
            return true;
        SetLiteral(c, from, "from");
        SetLiteral(c, At(b, -1), "to");
        if (HasH(c, b) && HasN(c, n))
            SetNounNumberFromNumeral(c, b, n);
        // The items from the first number to n, each in turn standing just after "from".
        const int count = n - At(first, -1) + 1;
        // Position k stays at from + 1, because the item there leaves the list on each round. For
        // «de 3 à 5» count is 4 - 2 + 1 = 3, and the rounds take "3", "to" and "5".
        for (int t = 0; t < count; ++t) {
            const P k = At(from, 1);
            KeepFirst(c, k);
            // The next noun is adjusted while the item before it is still in the list. The bound
            // on t keeps the item behind n out of it.
            if (t + 1 < count && HasN(c, At(k, 1)))
                AdjustFormsBeforeNoun(c, At(k, 1), At(k, 1));
            RenderVariantForms(c, k);
            AppendPartsOf(c, k, from);
            RemoveInto(c, k, from);
        }
        presyntax::WriteCodeTemplate(c, from, kAdverbialRange, 20);
    } else if (b > 2 && HasH(c, At(b, -2)) && JoinFits(c, At(b, -2), b)) {
        // Without «de» the two numbers become "3-5" on the first one. Item b is removed before
        // «à», since removing «à» first would shift b.
        KeepReadingH(c, At(b, -2));
        Append(c, At(b, -2), "-");
        Combine(c, At(b, -2), b, At(b, -2));
        RemoveInto(c, b, At(b, -2));
        RemoveInto(c, At(b, -1), At(b, -2));
    }
    // Also reached when neither form matched: a number after «à» that passes the noun test above
    // ends the whole pass, joined or not.
    return true;
}

// R2: «de» day «à» day.
void DayRange(TranslationContext &c, P &i, P b) {
    if (!(b > 3 && DayNounOfRange(c, b) && P1(c, At(b, -1)) == 'a' &&
          DayNounOfRange(c, At(b, -2)) && P1(c, At(b, -3)) == 'd' && JoinFits(c, At(b, -3), b)))
        return;
    const P from = At(b, -3);
    SetLiteral(c, from, "from");
    SetLiteral(c, At(b, -1), "to");
    // «de lundi à vendredi» at 1 to 4: three rounds at position 2 take the day, "to" and the other
    // day into item 1, where i then goes back.
    for (int k = 0; k < 3; ++k)
        Absorb(c, At(from, 1), from);
    i = from;
    presyntax::WriteCodeTemplate(c, from, kAdverbialRange, 20);
}

// R3: a manner noun and its adjectives after «de»; true when it ends the pass (no «de»).
bool MannerPhrase(TranslationContext &c, P &i, P b) {
    if (!(b > 1 && b < Count(c) && N3(c, b) == '@' && HasA(c, At(b, 1))))
        return false;
    if (P1(c, At(b, -1)) != 'd' && !(b >= 3 && HasT(c, At(b, -1)) && P1(c, At(b, -2)) == 'd'))
        return true;
    P e = At(b, 1);
    // Conjunctions and commas are passed over without moving e, so e ends on an adjective. In «de
    // manière simple et rapide» b is 2, e goes from 3 to 5, and a trailing comma would stay
    // outside.
    for (P k = At(b, 2); k <= Count(c); ++k) {
        if (HasA(c, k))
            e = k;
        else if (C1(c, k) != 'a' && CodeAt(c, k, 1) != ',')
            break;
    }
    const P f = HasT(c, At(b, -1)) ? At(b, -2) : At(b, -1);
    if (!JoinFits(c, f, e))
        return false;
    presyntax::WriteCodeTemplate(c, f, kAdverbialRange, 20);
    // The last adjective's feature is read here because RenderMannerPhrase merges that adjective
    // away.
    SetCodeAt(c, f, 7, A3(c, e));
    P cursor = b;
    RenderMannerPhrase(c, f, cursor, e);
    i = cursor;
    return false;
}

// R4: «à» and a number word: "for" the number.
void ForNumber(TranslationContext &c, P b) {
    const P n = At(b, 1);
    if (!(P1(c, b) == 'a' && b < Count(c) && !(b > 1 && HasH(c, At(b, -1))) && Kind(c, n) == 'W' &&
          HasH(c, n) && H1(c, n) > '0' && H0(c, n) == '0' && !(n < Count(c) && HasP(c, At(b, 2)))))
        return;
    P last = 0;
    if (At(b, 2) <= Count(c) && FindNounGroupExtent(c, At(b, 2), 0, last) != 0)
        return;
    // Once «à» is gone the number stands at b, so "for" and the code template land on the number.
    Remove(c, b);
    Prepend(c, b, "for");
    presyntax::WriteCodeTemplate(c, b, kNumberAfterFor, 20);
}

// R6: a measure, «de» and a noun: measure "of" noun.
void MeasureComplement(TranslationContext &c, P &i, P b) {
    const P n = At(b, 1);
    if (!(b > 1 && N3(c, At(b, -1)) == 'y' && P1(c, b) == 'd' && b < Count(c) && HasN(c, n)))
        return;
    const unsigned char n3 = N3(c, n);
    if (n3 == 0xAF || n3 == 0xA2 || n3 == 0xA3 || n3 == 0xA9)
        return;
    if (At(b, 2) < Count(c) && HasA(c, At(b, 2)) &&
        CheckAgreement(c, n, 'n', At(b, 2), 'a', 0) != 0)
        return;
    // A comma or conjunction followed by another «de» means a list of complements, which is left
    // alone.
    if (At(b, 2) < Count(c) && InSet(",c", CodeAt(c, At(b, 2), 1)) && P1(c, At(b, 3)) == 'd')
        return;
    if (!JoinFits(c, At(b, -1), n))
        return;
    JoinMeasureComplement(c, b, n, -1);
    // JoinMeasureComplement has removed «de», so the noun now follows the measure directly. With b
    // = 3 the noun moves from 4 to 3 and is joined onto item 2.
    i = At(b, -1);
    AppendPartsOf(c, At(i, 1), i);
    RemoveInto(c, At(i, 1), i);
}

// R7: «de» between a number and a unit after adverbs or a participle.
void DeBeforeUnit(TranslationContext &c, P &i, P b) {
    const unsigned char n3 = N3(c, b);
    if (!(b > 3 && P1(c, At(b, -2)) == 'd' &&
          ((HasH(c, At(b, -1)) && (n3 == 0xE2 || n3 == 'y')) || N3(c, At(b, -1)) == '$')))
        return;
    // Steps back over unambiguous adverbs. Running off the start of the chunk (k = 0) is accepted;
    // otherwise the word reached must belong to class EE.
    P k = At(b, -3);
    while (k >= 1 && HasD(c, k) && presyntax::IsUnambiguous(c, k))
        --k;
    if (k >= 1 && HasClassEE(c, k) == 0)
        return;
    Remove(c, At(b, -2));
    // The removal lies before b, so i drops by one to stay on the same unit.
    i = At(i, -1);
}

// R8: «de nuit», «du matin», «de jour».
void PartOfDay(TranslationContext &c, P b) {
    if (P1(c, b) != 'd')
        return;
    P k = At(b, 1);
    if (b < Count(c) && HasT(c, At(b, 1)))
        k = At(b, 2);
    if (!(k <= Count(c) && InSet("ajA", N2(c, k))))
        return;
    if (!(b == 1 || HasV(c, At(b, -1)) ||
          (b >= 3 && HasReadingE(c, At(b, -1)) != 0 && HasClassEEOrEF(c, At(b, -2)) != 0)))
        return;
    Remove(c, b);
    // The article, if there is one, has moved up to b by now.
    if (HasT(c, b))
        Remove(c, b);
    if (N2(c, b) == 'a') {
        KeepFirst(c, b);
        RenderVariantForms(c, b);
        const Term *term = ItemAt(c, b);
        Prepend(c, b, std::strcmp(presyntax::SourceText(*term), "nuit") == 0 ? "at" : "in the");
    } else if (N2(c, b) == 'j') {
        SetLiteral(c, b, "in the daytime");
    }
    presyntax::WriteCodeTemplate(c, b, kPartOfDay, 20);
}

// R9: a word of mark 0xCC is followed by an empty item of its own.
void EmptyCompanion(TranslationContext &c, P b) {
    Term *term = ItemAt(c, b);
    if (term == nullptr || CodeAt(c, b, 27) != kCompanionMark)
        return;
    std::unique_ptr<Term> copy(new (std::nothrow) Term(*term));
    // Without memory the word stays as it is, and no empty element is left in the list.
    if (copy == nullptr || c.lexColl->InsertAt(b, copy.get()) == 0)
        return;
    copy.release();
    presyntax::WriteCodeTemplate(c, At(b, 1), kEmptyCompanion, 20);
    SetLiteral(c, At(b, 1), "@");
    // The copy carries the mark too, so it is cleared on both. Otherwise the walk would reach the
    // companion next and insert another one after it.
    SetCodeAt(c, b, 27, ' ');
    SetCodeAt(c, At(b, 1), 27, ' ');
}

// R10: a number, "/" and a time or measure noun ("50 km/heure").
void PerUnit(TranslationContext &c, P &i, P b) {
    if (!(b > 2 && CodeAt(c, At(b, -1), 1) == '/' && InSet("qy", N3(c, b)) &&
          JoinFits(c, At(b, -2), b)))
        return;
    KeepReadingN(c, b);
    KeepFirst(c, b);
    AdjustFormsBeforeNoun(c, b, b);
    RenderVariantForms(c, b);
    if (HasN(c, At(b, -2)))
        KeepReadingN(c, At(b, -2));
    // The same two calls run twice because the unit moves to b - 1 once "/" is gone. In "50
    // km/heure" b is 4: item 2 takes "/" and then the unit, and the 50 stays separate.
    Combine(c, At(b, -2), At(b, -1), At(b, -2));
    Remove(c, At(b, -1));
    Combine(c, At(b, -2), At(b, -1), At(b, -2));
    Remove(c, At(b, -1));
    i = At(b, -2);
}

// R11: «les jours à venir»: "to come".
void ToCome(TranslationContext &c, P b) {
    static constexpr unsigned char kKinds[] = {'a', '2', 'k', 'g', 'j', 'c',  's',  'I',  'd',
                                               'e', 'b', 'i', 'K', 'h', 0xEE, 0xA8, 0xED, 0xEF};
    if (!(b > 1 && At(b, 1) < Count(c) && T1(c, At(b, -1)) == 'a' && P1(c, At(b, 1)) == 'a' &&
          ReadingFeatureV(c, At(b, 2), 2) == 'r' && ReadingFeatureV0(c, At(b, 2)) == '0'))
        return;
    const unsigned char n2 = N2(c, b);
    bool kind = false;
    for (unsigned char k : kKinds)
        kind = kind || (n2 != 0 && n2 == k);
    if (!kind)
        return;
    Append(c, b, "to come");
    Remove(c, At(b, 1));
    // The infinitive has moved up to b + 1.
    Remove(c, At(b, 1));
}

// R12: «âgé de 3 ans»: number, noun, adjective.
void Age(TranslationContext &c, P b) {
    if (!(A3(c, b) == '6' && At(b, 3) < Count(c) && P1(c, At(b, 1)) == 'd' &&
          (HasH(c, At(b, 2)) || T1(c, At(b, 2)) == 'b') && N2(c, At(b, 3)) == 'i' &&
          JoinFits(c, b, At(b, 3))))
        return;
    Remove(c, At(b, 1));
    const P number = At(b, 1);
    const P noun = At(b, 2);
    KeepReadingN(c, noun);
    KeepFirst(c, noun);
    KeepReadingA(c, b);
    if (T1(c, number) == 'b') {
        if (Term *term = ItemAt(c, number))
            term->SetSingleVariant(static_cast<P>(Tables().bounds.adjBase + 1), 1, "one");
    }
    RenderVariantForms(c, number);
    RenderVariantForms(c, noun);
    // The result grows from the back: "3" and "years" meet on the noun, then both go before the
    // adjective on b. The two emptied items are removed afterwards, both from position b + 1.
    Combine(c, number, noun, noun);
    Combine(c, noun, b, b);
    Remove(c, At(b, 1));
    Remove(c, At(b, 1));
}

// R13: a time noun, «par» and a number: "every" number noun.
void Every(TranslationContext &c, P &i, P b) {
    static constexpr unsigned char kKinds[] = {'j', 'a', 'e', 'g', 'i', 'h', 0xA8, 0xED};
    if (!(At(b, 1) < Count(c) && P1(c, At(b, 1)) == 'k' && HasH(c, At(b, 2))))
        return;
    const unsigned char n2 = N2(c, b);
    bool kind = false;
    for (unsigned char k : kKinds)
        kind = kind || (n2 != 0 && n2 == k);
    if (!kind)
        return;
    Remove(c, At(b, 1));
    NeutralizeGender(c, b, 'n');
    c.lexColl->SwapTerms(b, At(b, 1));
    if (b > 1 && HasT(c, At(b, -1))) {
        Remove(c, At(b, -1));
        i = At(i, -1);
    }
    // The number is at i and the noun at i + 1. The copy goes in after i - 1, so it takes position
    // i and the order becomes "every", number, noun. The copied noun is just a carrier whose codes
    // and text are overwritten.
    Term *noun = ItemAt(c, At(i, 1));
    if (noun == nullptr || i < 1)
        return;
    std::unique_ptr<Term> copy(new (std::nothrow) Term(*noun));
    if (copy == nullptr || c.lexColl->InsertAt(At(i, -1), copy.get()) == 0)
        return;
    copy.release();
    presyntax::WriteCodeTemplate(c, i, kEvery, 20);
    SetLiteral(c, i, "every");
}

// Whether one of the rules after R0 may apply at b: each tests b's own codes or its
// neighbours' prepositions first.
bool MayApply(TranslationContext &c, P b) {
    // A rule whose trigger is not listed here is not reached, so a new rule needs its code added.
    // The test on b - 2 serves DeBeforeUnit, one form of which asks nothing of b itself.
    const ItemGate g = ReadGate(c, b);
    return g.h() || g.a3() == '6' || InSet("ad\xA3", g.p1()) || InSet("e@\xE2yq", g.n3()) ||
           InSet("a2kgjcsIdebiKh\xEE\xA8\xED\xEF", g.n2()) || CodeAt(c, b, 27) == 0xCC ||
           P1(c, At(b, -2)) == 'd';
}

// The rules at item b = i; true when the pass ends.
bool RulesAt(TranslationContext &c, P &i) {
    if (JoinNumberExpressions(c, i) != 0)
        return false;
    if (InSet("h2", N2(c, i)) && RecognizeClockTime(c, i) != 0)
        return false;
    if (i < 1 || i > Count(c) || !MayApply(c, i))
        return false;
    if (i > 2 && HasH(c, i) && P1(c, At(i, -1)) == 'a' && RangeAfterA(c, i))
        return true;
    // The rules take i twice: by reference, to move the walk, and by value as b, which keeps its
    // place while i changes. The next rule starts from the updated i.
    DayRange(c, i, i);
    if (MannerPhrase(c, i, i))
        return true;
    ForNumber(c, i);
    if (P1(c, i) == 0xA3 && i < Count(c) && HasH(c, At(i, 1))) {
        Remove(c, i);
        Prepend(c, i, "about");
    }
    MeasureComplement(c, i, i);
    DeBeforeUnit(c, i, i);
    PartOfDay(c, i);
    EmptyCompanion(c, i);
    PerUnit(c, i, i);
    ToCome(c, i);
    Age(c, i);
    Every(c, i, i);
    return false;
}

} // namespace

void RecognizeTimeExpressions(TranslationContext &c) {
    // Each visit either moves on or shrinks the list; the cap only guards the walk.
    int steps = 4 * Count(c) + 16;
    for (P i = 1; i <= Count(c) && steps-- > 0; i = At(i, 1)) {
        if (RulesAt(c, i))
            return;
        // Position 0 makes the loop step go on at item 1.
        if (i < 0)
            i = 0;
    }
}

void RenderMannerPhrase(TranslationContext &c, P a, P &cursor, P e) {
    SetLiteral(c, a, "in");
    const P i = cursor;
    // In one case "a" is put on the noun before the move and travels with it, as in "in such a
    // way". In the other it is added after the move to the item now at i, the first adjective, as
    // in "in a simple way".
    if (A3(c, e) == 'j') {
        if (Term *adjective = ItemAt(c, e))
            adjective->KeepVariantsWithMarker("\xF8");
        Prepend(c, i, "a");
        c.lexColl->MoveItem(At(i, -1), e);
    } else {
        c.lexColl->MoveItem(At(i, -1), e);
        Prepend(c, i, "a");
    }
    // Runs e - a times, once for each item behind a up to e. The position read stays a + 1 because
    // both branches take that item out.
    for (P k = a; k < e; ++k) {
        const P next = At(a, 1);
        if (ItemAt(c, next) == nullptr)
            break;
        if (HasT(c, next)) {
            Remove(c, next);
            continue;
        }
        Absorb(c, next, a);
    }
    cursor = a;
}

void JoinMeasureComplement(TranslationContext &c, P a, P b, P mode) {
    KeepReadingN(c, b);
    if (mode == 1 || mode == 2)
        SetNounFormWhereDefined(c, b, mode);
    RenderVariantForms(c, b);
    const P m = At(a, -1);
    const bool amount = N3(c, m) == '$' || N2(c, m) == '$';
    if (a > 1 && amount && CodeAt(c, m, 28) == 'h') {
        SetNounFormWhereDefined(c, m, 1);
        RenderVariantForms(c, m);
    }
    const Term *noun = ItemAt(c, b);
    const bool measure = N3(c, m) == 'y';
    const bool dimension = noun != nullptr && IsDimensionNoun(c, presyntax::SourceText(*noun)) != 0;
    // "of" needs a noun before «de». It is left out for a noun of kind 0xE2, for a measure
    // followed by a dimension noun or by a noun of kind 'y' or 'q', and for an amount marked 'h'.
    if (N3(c, b) != 0xE2 && a > 1 && HasN(c, m) && !(measure && dimension) &&
        !(measure && N3(c, b) == 'y') && !(measure && N3(c, b) == 'q') &&
        !(CodeAt(c, m, 28) == 'h' && amount))
        Prepend(c, b, "of");
    if (amount && b < Count(c) && P1(c, At(b, 1)) == 'd') {
        SetCodeAt(c, m, 6, CodeAt(c, b, 6));
        SetCodeAt(c, m, 7, CodeAt(c, b, 7));
    }
    // Removed last, because m, a and b are used as positions up to here. The noun ends at b - 1.
    Remove(c, a);
}

} // namespace fexlat
