// Clock times on an hour noun.
#include "clock_times.h"

#include "char_class_table.h"
#include "combine_variants.h"
#include "expression_support.h"
#include "keep_readings.h"
#include "pass_standins.h"
#include "quoted_names.h"

#include "vocab32/text_routines.h"

#include <cstring>

namespace fexlat {

using namespace expr;

namespace {

// The code that stands for a quarter. The steps for minutes, for a quarter past and for minus all
// compare a noun with it and put "a" before the word, which gives "a quarter past" or "a quarter
// to".
constexpr unsigned char kQuarter = 0xAC;

// One part holding the marker character is enough, because a joined variant has the number's parts
// beside the marked one. A null variant or one without parts counts as unmarked.
bool IsClockVariant(const feframework::TranslationVariant *v) {
    for (P j = 0; v != nullptr && j < v->GetCount(); ++j)
        if (std::strchr(v->Part(j)->text, kClockTimeMarker[0]) != nullptr)
            return true;
    return false;
}

// The 1-based index of the first clock-time variant, 0 when there is none.
P FirstClockVariant(TranslationContext &c, P x) {
    // A missing term also gives 0, so callers can use the result as a flag and subtract one to get
    // the 0-based variant index.
    const Term *term = ItemAt(c, x);
    for (P i = 0; term != nullptr && i < term->GetCount(); ++i)
        if (IsClockVariant(term->Variant(i)))
            return At(i, 1);
    return 0;
}

// Only the clock-time renderings stay, without their marker; nothing when there is none.
void KeepClock(TranslationContext &c, P x) {
    Term *term = ItemAt(c, x);
    // Without this test the loop below would remove all variants of a noun that has no clock-time
    // rendering. It also makes a second call do nothing, since the first has stripped the markers.
    if (term == nullptr || FirstClockVariant(c, x) == 0)
        return;
    // The index stays put after a removal, because the next variant has moved into the freed
    // place.
    for (P i = 0; i < term->GetCount();) {
        if (IsClockVariant(term->Variant(i)))
            ++i;
        else
            term->RemoveAt(i);
    }
    // The markers go after the loop, which recognises the variants by them. From here on
    // FirstClockVariant and DropClock no longer see these renderings as clock times.
    term->StripMarkers(kClockTimeMarker);
    // The hour's own clock rendering is empty ("@"): beside the number it adds nothing.
    for (P i = 0; i < term->GetCount(); ++i) {
        feframework::TranslationVariant *v = term->Variant(i);
        // The count test keeps at least one part: "six" and "@" become "six", but a variant that
        // is nothing but "@" stays.
        for (P j = 0; v->GetCount() > 1 && j < v->GetCount();) {
            if (std::strcmp(v->Part(j)->text, "@") == 0)
                v->RemoveAt(j);
            else
                ++j;
        }
    }
}

// The clock-time renderings go; the last variant always stays.
void DropClock(TranslationContext &c, P x) {
    Term *term = ItemAt(c, x);
    // With two marked variants the first is removed and the second stays, marker included, because
    // the count is then 1.
    for (P i = 0; term != nullptr && i < term->GetCount() && term->GetCount() > 1;) {
        if (IsClockVariant(term->Variant(i)))
            term->RemoveAt(i);
        else
            ++i;
    }
}

// Code 15 set to 'M' records that the noun was taken as a clock time. RecognizeClockTime reads it
// at the end, and without it would drop the clock-time renderings again.
void SetClock(TranslationContext &c, P x) {
    SetCodeAt(c, x, 15, 'M');
    KeepClock(c, x);
}

bool IsDayPart(TranslationContext &c, P p) {
    const unsigned char n2 = N2(c, p);
    return n2 == 'a' || n2 == 0xEF;
}

// A bare number is accepted beside an hour noun because the first time of a range may leave the
// noun out, as in "de 6 à 8 heures".
bool HourOrNumber(TranslationContext &c, P p) {
    return HasH(c, p) || N2(c, p) == 'h';
}

// Puts the parts of the first variant of `from` in front of variant i of `to`, in order.
void PrependPartsToVariant(TranslationContext &c, P from, P to, P i) {
    const Term *source = ItemAt(c, from);
    Term *target = ItemAt(c, to);
    const feframework::TranslationVariant *v = source == nullptr ? nullptr : source->Variant(0);
    if (v == nullptr || target == nullptr || i < 0 || i >= target->GetCount())
        return;
    // Each part is inserted at the very front, so the walk runs backwards to keep the order: for
    // "twenty", "minutes" the second goes in first. The index is signed, so the loop ends at -1
    // and an empty variant adds nothing.
    for (P j = static_cast<P>(v->GetCount() - 1); j >= 0; --j)
        target->AddPartAt(i, v->Part(j)->paradigm, v->Part(j)->formCode, v->Part(j)->text, 0);
}

void AppendPartsToVariant(TranslationContext &c, P from, P to, P i) {
    const Term *source = ItemAt(c, from);
    Term *target = ItemAt(c, to);
    const feframework::TranslationVariant *v = source == nullptr ? nullptr : source->Variant(0);
    if (v == nullptr || target == nullptr || i < 0 || i >= target->GetCount())
        return;
    // Parts are added at the end here, so walking forwards keeps their order.
    for (P j = 0; j < v->GetCount(); ++j)
        target->AddPartAt(i, v->Part(j)->paradigm, v->Part(j)->formCode, v->Part(j)->text, 1);
}

// The text is concatenated onto the last part of variant i (at most 86 characters).
void ConcatOntoLastPartOf(TranslationContext &c, P x, P i, const char *text) {
    const Term *term = ItemAt(c, x);
    feframework::TranslationVariant *v = term == nullptr ? nullptr : term->Variant(i);
    if (v == nullptr || v->GetCount() == 0)
        return;
    feframework::VariantPart *last = v->Part(static_cast<P>(v->GetCount() - 1));
    vocab32::ConcatStringsMax(last->text, text, last->text, feframework::kText86);
}

// Used where other words take over from the last part: Minutes puts a point on the part before it,
// QuarterOrHalfPast puts the "past" phrase in front of the variant.
void RemoveLastPart(TranslationContext &c, P x, P i) {
    const Term *term = ItemAt(c, x);
    feframework::TranslationVariant *v = term == nullptr ? nullptr : term->Variant(i);
    if (v != nullptr && v->GetCount() > 0)
        v->RemoveAt(static_cast<P>(v->GetCount() - 1));
}

// Step 3: the number before the hour noun.
bool NumberBefore(TranslationContext &c, P &x) {
    // Joins the number into the hour noun and moves x to the joined item. Both renderings of the
    // noun survive the join, because the later steps still have to choose between them.
    const P b = At(x, -1);
    bool written = false;
    if (x > 1 && N2(c, b) == 'h') {
        // An hour noun written together with its number also counts as a number: "10h" starts with
        // a digit and has an 'h' after it, while a lone "h" does not pass.
        const char *text = presyntax::SourceText(*ItemAt(c, b));
        written = (kCharClassTable[static_cast<unsigned char>(text[0])] & kClassDigit) != 0 &&
                  text[0] != 0 && std::strchr(text + 1, 'h') != nullptr;
    }
    if (x > 1 && (HasH(c, b) || written) && JoinFits(c, b, x)) {
        if (HasH(c, b))
            KeepReadingH(c, b);
        ItemAt(c, b)->DropVariantsWithMarker("");
        KeepReadingN(c, x);
        // The noun takes singular or plural from the numeral while the two are still separate
        // items; after Combine and RemoveInto there is no numeral left to ask.
        SetNounNumberFromNumeral(c, b, x);
        Combine(c, b, x, x);
        RemoveInto(c, b, x);
        // Removing the number moves the noun down one place: with "10" at 1 and "heures" at 2, the
        // joined item is at 1.
        x = b;
        SetCodeAt(c, x, 28, 'h');
        return true;
    }
    // With no number joined, the clock-time renderings go, unless code 28 already marks the noun
    // or the word before it is of the kind tested here.
    if (!(x > 1 && T1(c, b) == 'b') && CodeAt(c, x, 28) != 'h')
        DropClock(c, x);
    return false;
}

// Steps 4 and 5: a part of the day after the time.
bool PartOfDay(TranslationContext &c, P x) {
    bool applied = false;
    bool join = false;
    // The strict comparison guarantees that the fourth item of the pattern exists: with the hour
    // at 1 and four items, 3 < 4 holds and the part of the day is at 4.
    if (At(x, 2) < Count(c) && N2(c, x) == 'h' && P1(c, At(x, 1)) == 'd' &&
        T1(c, At(x, 2)) == 'a' && IsDayPart(c, At(x, 3))) {
        applied = true;
        SetClock(c, x);
        SetLiteral(c, At(x, 1), "in");
        SetCodeAt(c, At(x, 1), 5, '0');
        // When the item after the part of the day has an adjective reading, nothing is joined and
        // the "in" just set stays as a separate word. Otherwise both words between are removed and
        // "in the" is put on the day part instead.
        if (At(x, 4) <= Count(c) && HasA(c, At(x, 4)))
            return true;
        Remove(c, At(x, 1));
        // The same index is removed twice on purpose: after the first removal the second word has
        // moved into its place, and afterwards the day part follows the hour directly.
        Remove(c, At(x, 1));
        join = true;
    } else if (x < Count(c) && IsDayPart(c, At(x, 1))) {
        applied = true;
        SetClock(c, x);
        join = At(x, 1) == Count(c) || !HasA(c, At(x, 2));
    }
    if (join && JoinFits(c, x, At(x, 1))) {
        const P day = At(x, 1);
        KeepReadingN(c, day);
        KeepFirst(c, day);
        Prepend(c, day, "in the");
        RenderVariantForms(c, day);
        Combine(c, x, day, x);
        RemoveInto(c, day, x);
    }
    // True even when the day part was not joined, because the hour has already been set as a clock
    // time.
    return applied;
}

// Step 6: minutes after the hour noun.
bool Minutes(TranslationContext &c, P x) {
    if (!(x < Count(c) && HasH(c, At(x, 1))))
        return false;
    // The mark is set without KeepClock, since the code below needs both kinds of variant: the
    // marked one becomes "twenty past ten", the other the hour, "and", the minutes.
    SetCodeAt(c, x, 15, 'M');
    const P m1 = At(x, 1);
    // A number and the minute noun behind it become one item first. Removing the number moves the
    // joined item back to m1, so the rest of the step handles "dix" and "dix minutes" alike.
    if (N2(c, At(x, 2)) == '2' && JoinFits(c, m1, At(x, 2))) {
        KeepReadingH(c, m1);
        KeepReadingN(c, At(x, 2));
        SetNounNumberFromNumeral(c, m1, At(x, 2));
        Combine(c, m1, At(x, 2), At(x, 2));
        RemoveInto(c, m1, At(x, 2));
        RenderVariantForms(c, m1);
    }
    if (!JoinFits(c, x, m1))
        return true;
    Term *hour = ItemAt(c, x);
    // For an hour noun whose own text is under three characters, such as "h", a point replaces the
    // last part: "10" and a second part become "10.". Variants of a single part are left alone, as
    // there would be nothing to carry the point.
    if (std::strlen(hour->text.data()) < 3) {
        for (P i = 0; i < hour->GetCount(); ++i) {
            if (hour->Variant(i)->GetCount() > 1) {
                RemoveLastPart(c, x, i);
                ConcatOntoLastPartOf(c, x, i, ".");
            }
        }
    }
    // Looked up after the replacement above, because the part removed there may have been the one
    // with the marker.
    const P m = FirstClockVariant(c, x);
    RenderVariantForms(c, m1);
    if (N2(c, m1) == kQuarter)
        Prepend(c, m1, "a");
    if (m != 0 && Kind(c, m1) != 'H') {
        const P clock = At(m, -1);
        // Built from the inside out: "past" goes in front of the hour, then the minutes in front
        // of "past".
        hour->AddPartAt(clock, feframework::kLiteralParadigm, 0, "past", 0);
        PrependPartsToVariant(c, m1, x, clock);
        // Turns the 1-based clock index into the 0-based index of the other of two variants: 1
        // gives 1, 2 gives 0.
        const P other = static_cast<P>(2 - m);
        if (other < hour->GetCount() && other != clock) {
            hour->AddPartAt(other, feframework::kLiteralParadigm, 0, "and", 1);
            AppendPartsToVariant(c, m1, x, other);
        }
    } else {
        Combine(c, x, m1, x);
    }
    RemoveInto(c, m1, x);
    // A second hour noun directly after the joined time would repeat the hour, so it is removed.
    if (x < Count(c) && N2(c, x) == 'h' && N2(c, At(x, 1)) == 'h')
        Remove(c, At(x, 1));
    return true;
}

// Step 7: «et quart», «et demie».
bool QuarterOrHalfPast(TranslationContext &c, P &x) {
    const P q = At(x, 2);
    if (!(At(x, 1) < Count(c) && C1(c, At(x, 1)) == 'a' &&
          (N2(c, q) == kQuarter || S1(c, q) == 'd') && (x == 1 || !InSet("su", P1(c, At(x, -1)))) &&
          JoinFits(c, x, q)))
        return false;
    Term *hour = ItemAt(c, x);
    // Read before RemoveLastPart, which may take away the part that carries the marker; the saved
    // index is used for the rest of the step.
    const P m = FirstClockVariant(c, x);
    if (m != 0)
        RemoveLastPart(c, x, At(m, -1));
    Remove(c, At(x, 1));
    const P part = At(x, 1);
    KeepReadingN(c, part);
    if (m != 0) {
        // The other variant gets the plain wording behind the hour, with "and" and, for a half,
        // "a" before the word.
        const P other = m >= 2 ? P{0} : P{1};
        if (other < hour->GetCount()) {
            hour->AddPartAt(other, feframework::kLiteralParadigm, 0, "and", 1);
            const feframework::TranslationVariant *v = ItemAt(c, part)->Variant(0);
            const bool half = S1(c, part) == 'd';
            for (P j = 0; v != nullptr && j < v->GetCount(); ++j) {
                if (half)
                    hour->AddPartAt(other, feframework::kLiteralParadigm, 0, "a", 1);
                hour->AddPartAt(other, v->Part(j)->paradigm, v->Part(j)->formCode, v->Part(j)->text,
                                1);
            }
        }
        // "a" and "past" are added after the word was copied to the other variant, so they reach
        // the clock variant alone.
        if (N2(c, part) == kQuarter)
            Prepend(c, part, "a");
        Append(c, part, "past");
        RenderVariantForms(c, part);
        PrependPartsToVariant(c, part, x, At(m, -1));
    } else {
        Combine(c, x, part, x);
    }
    RemoveInto(c, part, x);
    // x now stands one before the joined hour, and is 0 if the hour was the first item. The later
    // steps of RecognizeClockTime run from that place.
    x = At(x, -1);
    return true;
}

// Step 8: «moins dix», «moins le quart».
bool Minus(TranslationContext &c, P x) {
    const bool number = At(x, 2) <= Count(c) && HasH(c, At(x, 2));
    const bool quarter =
        At(x, 3) <= Count(c) && T1(c, At(x, 2)) == 'a' && N2(c, At(x, 3)) == kQuarter;
    // The length test covers the furthest item the pattern can use: the third after the hour if
    // there is one, otherwise the second.
    if (!(x < Count(c) && D1(c, At(x, 1)) == 'h' && (number || quarter) &&
          JoinFits(c, x, At(x, 3) <= Count(c) ? At(x, 3) : At(x, 2))))
        return false;
    SetClock(c, x);
    Remove(c, At(x, 1));
    const P m = At(x, 1);
    // The minute noun is dropped after a number, so "moins dix minutes" gives "ten to six" just as
    // "moins dix" does.
    if (HasH(c, m) && N2(c, At(x, 2)) == '2') {
        KeepReadingH(c, m);
        Remove(c, At(x, 2));
    }
    if (T1(c, m) == 'a' && N2(c, At(x, 2)) == kQuarter) {
        Remove(c, m);
        KeepReadingN(c, m);
        AdjustFormsBeforeNoun(c, m, m);
    }
    if (N2(c, m) == kQuarter)
        Prepend(c, m, "a");
    RenderVariantForms(c, m);
    // "to" must go on the hour first; the minutes then go in front of it, which gives "ten", "to",
    // "six".
    Prepend(c, x, "to");
    PrependPartsOf(c, m, x);
    RemoveInto(c, m, x);
    return true;
}

// Step 11: the preposition before the time, or «de» and a word after it.
int PrepositionOrTime(TranslationContext &c, P x, int result) {
    if (x > 1 && HasP(c, At(x, -1))) {
        SetClockTimePreposition(c, At(x, -1), x);
        return 1;
    }
    if (x > 2 && HasP(c, At(x, -2)) && T1(c, At(x, -1)) == 'b') {
        SetClockTimePreposition(c, At(x, -2), x);
        return 1;
    }
    if (At(x, 1) < Count(c) && P1(c, At(x, 1)) == 'd' && N3(c, At(x, 2)) == 0xAF &&
        presyntax::IsUnambiguous(c, At(x, 2))) {
        Remove(c, At(x, 1));
        ItemAt(c, At(x, 1))->KeepVariantsWithMarker("\xA1");
    } else if (!(x < Count(c) && A3(c, At(x, 1)) == 'b' && presyntax::IsUnambiguous(c, At(x, 1)))) {
        // With neither pattern present, the caller's result is passed back unchanged, so a rule
        // that applied earlier still counts.
        return result;
    }
    if (!JoinFits(c, x, At(x, 1)))
        return result;
    KeepClock(c, x);
    Append(c, At(x, 1), "time");
    RenderVariantForms(c, At(x, 1));
    Combine(c, x, At(x, 1), x);
    RemoveInto(c, At(x, 1), x);
    return 1;
}

} // namespace

int RecognizeClockTime(TranslationContext &c, P &x) {
    if (x < 1 || x > Count(c))
        return 0;
    if (x > 1 && T1(c, At(x, -1)) == 'b' && !MayBeFeminine(c, x, 'n') &&
        (N2(c, x) != 'h' || ItemAt(c, x)->text[0] == 'h'))
        ReplaceByEntry(c, At(x, -1), "et-un");
    // This comes before the number is joined, while the item directly before the noun is still the
    // one to test.
    if (x > 1 && T1(c, At(x, -1)) == 'a')
        DropClock(c, x);
    int result = 0;
    // The hour noun's own Term: the steps move it, but never remove it.
    const Term *hour = ItemAt(c, x);
    if (NumberBefore(c, x))
        result = 1;
    if (PartOfDay(c, x))
        result = 1;
    if (Minutes(c, x))
        result = 1;
    if (QuarterOrHalfPast(c, x))
        result = 1;
    if (Minus(c, x))
        result = 1;
    // The second time of "entre 6 et 8 heures". The first rendering is not touched here; the
    // preposition three items back gets "between".
    if (x > 3 && C1(c, At(x, -1)) == 'a' && HourOrNumber(c, At(x, -2)) && P1(c, At(x, -3)) == 'y') {
        SetClockTimePreposition(c, At(x, -3), x);
        result = 1;
    }
    // The second time of "de 6 à 8 heures". The distance of three items is what the 'd' case of
    // SetClockTimePreposition requires.
    if (x > 3 && P1(c, At(x, -1)) == 'a' && HourOrNumber(c, At(x, -2)) && P1(c, At(x, -3)) == 'd') {
        SetClockTimePreposition(c, At(x, -3), x);
        result = 1;
    }
    result = PrepositionOrTime(c, x, result);
    // An hour noun that was not taken as a clock time is the plain noun ("3 hours"): its
    // clock-time rendering would otherwise stand beside it as an alternative. (After a
    // quarter or half past the index stands before it, and the hour is visited again.)
    if (hour != nullptr && ItemAt(c, x) == hour && CodeAt(c, x, 15) != 'M')
        DropClock(c, x);
    return result;
}

void SetClockTimePreposition(TranslationContext &c, P a, P b) {
    if (ItemAt(c, b) == nullptr)
        return;
    if (HasP(c, a)) {
        switch (P1(c, a)) {
        case 'I':
        case 'j':
            SetCodeAt(c, b, 15, 'M');
            break;
        case 'a':
            SetCodeAt(c, b, 15, 'M');
            SetLiteral(c, a, "at");
            break;
        case 'q':
            SetCodeAt(c, b, 15, 'M');
            SetLiteral(c, a, "by");
            break;
        case 'y':
            SetCodeAt(c, b, 15, 'M');
            SetLiteral(c, a, "between");
            break;
        case 'd':
            // Outside a full range the function leaves here without choosing a rendering; code 15
            // decides that at the end of RecognizeClockTime. In a range both times, at b and two
            // items before it, are set as clock times.
            if (b != At(a, 3) || P1(c, At(b, -1)) != 'a')
                return;
            SetClock(c, b);
            SetClock(c, At(b, -2));
            SetLiteral(c, a, "from");
            SetLiteral(c, At(a, 2), "to");
            break;
        default:
            break;
        }
    }
    // The mark may come from the switch above or from an earlier step such as Minutes, so a
    // preposition the switch does not list can still govern a clock time.
    if (CodeAt(c, b, 15) == 'M')
        KeepClock(c, b);
    else
        DropClock(c, b);
}

} // namespace fexlat
