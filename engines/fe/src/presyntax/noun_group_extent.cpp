// The extent of a noun group from its start item.
#include "noun_group_extent.h"

#include "agreement.h"
#include "items.h"
#include "pass_standins.h"
#include "readings.h"

namespace fexlat {

using presyntax::CodeAt;
using presyntax::Count;
using presyntax::InSet;
using presyntax::IsUnambiguous;

namespace {

constexpr char kPreNominal[] = "ac";
constexpr char kIntensifiers[] = "xyzj";
constexpr char kPronounHeads[] = "adhij";
constexpr char kPossessiveStarts[] = "ad";
// Tested against feature 0 of the head's n reading and of each adjective's a reading, so in the
// double "de" case both must belong to these classes.
constexpr char kAgreeingClasses[] = "cd7fnz";

using P = std::int16_t;

P Next(P p) {
    return static_cast<P>(p + 1);
}

// Depends on the item to its right, which must have an a reading. The last item therefore never
// qualifies, and the count test keeps Next(x) inside the list.
bool Intensifier(TranslationContext &context, P x) {
    return HasReadingD(context, x) != 0 && x < Count(context) &&
           HasReadingA(context, Next(x)) != 0 && InSet(kIntensifiers, ReadingFeatureD2(context, x));
}

bool NounOrPronounHead(TranslationContext &context, P x) {
    return HasReadingN(context, x) != 0 ||
           (HasReadingM(context, x) != 0 && InSet(kPronounHeads, ReadingFeatureM2(context, x)));
}

bool Agree(TranslationContext &context, P item, unsigned char letter, P head, unsigned char as) {
    return CheckAgreement(context, item, letter, head, as, 0) != 0;
}

// An item of the candidate span before the stop of the bound scan.
bool JoinsSpan(TranslationContext &context, P x, P b) {
    if (InSet(kPreNominal, ReadingFeatureA2(context, x)))
        return true;
    if (x > b && CodeAt(context, x, 1) == '"')
        return true;
    if (Intensifier(context, x) || HasReadingH(context, x) != 0)
        return true;
    // An m reading joins only at b or directly after it. At b + 1 it needs a t reading on b (and
    // not the M...p feature pair) or the a feature 3 '2' on b.
    if (HasReadingM(context, x) != 0) {
        if (x == b + 1 && HasReadingT(context, b) != 0 &&
            !(ReadingFeatureM1(context, x) == 'M' && ReadingFeatureM3(context, x) == 'p'))
            return true;
        if (x == b + 1 && ReadingFeatureA3(context, b) == '2')
            return true;
        if (x == b)
            return true;
    }
    if (HasReadingS(context, x) != 0)
        return true;
    return HasReadingT(context, x) != 0 &&
           (x == b || (x == b + 1 && InSet(kPossessiveStarts, ReadingFeatureS(context, b, 2))));
}

// Returns the first item outside the span, not its last item. With b = 2 and items 2 and 3
// joining, a stop at 4 gives 5 when item 4 is taken as the noun and 4 when it is not. If every
// item joins, the result is one past the list.
P Bound(TranslationContext &context, P b) {
    const P n = Count(context);
    for (P x = b; x <= n; ++x) {
        if (JoinsSpan(context, x, b))
            continue;
        const P before = static_cast<P>(x - 1);
        // A noun reading right after an unambiguous pronoun without a t reading is left out,
        // because the pronoun can already be the head.
        const bool pronounBefore = x > b && HasReadingM(context, before) != 0 &&
                                   IsUnambiguous(context, before) &&
                                   HasReadingT(context, before) == 0;
        if (HasReadingN(context, x) != 0 && !pronounBefore)
            return Next(x);
        return x;
    }
    return Next(n);
}

// Certainty goes before position: an unambiguous noun or pronoun late in the span beats an
// ambiguous one earlier. Only when there is none does the second pass accept ambiguous items.
P FirstHead(TranslationContext &context, P b, P last) {
    for (P i = b; i <= last; ++i)
        if (IsUnambiguous(context, i) && NounOrPronounHead(context, i))
            return i;
    for (P j = b; j <= last; ++j) {
        // A possible possessive in front of a possible noun is passed over, so that the noun
        // becomes the head.
        if (j < last && HasReadingS(context, j) != 0 && HasReadingN(context, Next(j)) != 0)
            continue;
        if (NounOrPronounHead(context, j))
            return j;
    }
    return 0;
}

// One agreeing reading is enough, whatever the item's other readings do. Items with an h reading,
// quotes and intensifiers pass without any agreement, and so does the head itself.
bool AgreesWithHead(TranslationContext &context, P g, P head) {
    const bool nounHead = HasReadingN(context, head) != 0;
    if (HasReadingA(context, g) != 0 &&
        ((nounHead && Agree(context, g, 'a', head, 'n')) || Agree(context, g, 'a', head, 'm')))
        return true;
    if (HasReadingS(context, g) != 0 &&
        ((nounHead && Agree(context, g, 's', head, 'n')) || Agree(context, g, 's', head, 'm')))
        return true;
    if (HasReadingT(context, g) != 0 &&
        (Agree(context, g, 't', head, 'n') || Agree(context, g, 't', head, 'm')))
        return true;
    if (HasReadingH(context, g) != 0 || CodeAt(context, g, 1) == '"' || Intensifier(context, g))
        return true;
    return g == head;
}

// Over determiners, pre-nominal adjectives, possessives and intensifiers without a noun
// reading, up to the last item.
P SkipPremodifiers(TranslationContext &context, P l) {
    const P n = Count(context);
    while (l < n && HasReadingN(context, l) == 0 &&
           (HasReadingT(context, l) != 0 || InSet(kPreNominal, ReadingFeatureA2(context, l)) ||
            HasReadingS(context, l) != 0 || Intensifier(context, l)))
        ++l;
    return l;
}

// Grows the group to the right from last and returns the new last item. With last = 3, "de" at 4,
// a determiner at 5 and a noun at 6, k moves to 7; if item 7 fits no branch, the result is 6.
P Extend(TranslationContext &context, P last) {
    const P n = Count(context);
    P k = Next(last);
    while (k < n) {
        if (ReadingFeatureP1(context, k) == 'd' || ReadingFeatureT1(context, k) == 'c') {
            const P l = SkipPremodifiers(context, Next(k));
            // Breaking with k still on the "de" leaves the whole incomplete complement outside the
            // group.
            if (HasReadingN(context, l) == 0)
                break;
            k = Next(l);
        } else if (ReadingFeatureP1(context, k) == 'a') {
            const P l = SkipPremodifiers(context, Next(k));
            if (ReadingFeatureN3(context, l) != 'q')
                break;
            k = Next(l);
        } else if (HasReadingA(context, k) != 0 || HasReadingE(context, k) != 0 ||
                   Intensifier(context, k)) {
            k = Next(k);
        } else {
            break;
        }
    }
    return static_cast<P>(k - 1);
}

} // namespace

// Bounds the span, picks a head, checks the span against it, then extends the group to the right.
// Internally last changes from an exclusive bound to an inclusive end, and every failure after the
// start check sets it to 0 along with the returned head.
std::int16_t FindNounGroupExtent(TranslationContext &context, std::int16_t a, std::int16_t h,
                                 std::int16_t &last) {
    const P n = Count(context);
    if (a < 1 || a > n)
        return 0;
    const bool leadingPreposition = ReadingFeatureP1(context, a) == 'd';
    // The scan starts behind a leading "de", so the span and the agreement checks leave it out
    // although the group began at a.
    const P b = leadingPreposition ? Next(a) : a;
    P bound = last != 0 ? last : Bound(context, b);
    last = static_cast<P>(bound - 1);
    if (last > n || last < 0) {
        last = 0;
        return 0;
    }
    P head = h != 0 ? h : FirstHead(context, b, last);
    if (head == 0) {
        last = 0;
        return 0;
    }
    // A second "de": every item after it must be the head, a numeral, an intensifier or an
    // agreeing adjective.
    if (ReadingFeatureP1(context, b) == 'd' && IsUnambiguous(context, b) &&
        InSet(kAgreeingClasses, ReadingFeatureN0(context, head))) {
        for (P g = Next(b); g < last; ++g) {
            const bool ok = g == head || HasReadingH(context, g) != 0 || Intensifier(context, g) ||
                            (HasReadingA(context, g) != 0 && Agree(context, g, 'a', head, 'n') &&
                             InSet(kAgreeingClasses, ReadingFeatureA0(context, g)));
            if (!ok) {
                last = 0;
                return 0;
            }
        }
        // This path returns the span as bounded, without the extension, the feminine check or the
        // numeral step below.
        return head;
    }
    // Each failed check moves the head to the next noun or pronoun to its right and tests the span
    // again from b. With head 3 and candidates 4 and 5, a mismatch tries 4, then 5, then gives up.
    // The head only moves forward, so the loop ends.
    for (;;) {
        P failed = 0;
        for (P g = b; g < last && failed == 0; ++g)
            if (!AgreesWithHead(context, g, head))
                failed = g;
        if (failed == 0)
            break;
        P candidate = 0;
        for (P i = Next(head); i <= last && candidate == 0; ++i)
            if (NounOrPronounHead(context, i))
                candidate = i;
        if (candidate == 0) {
            last = 0;
            return 0;
        }
        head = candidate;
    }
    // Extension waits until the head is settled; the items it adds are not checked for agreement
    // with that head.
    last = Extend(context, last);
    // After a leading "de" the group stands only if the head passes CanBeFeminine and the item
    // behind the "de" has an a reading.
    if (leadingPreposition &&
        !(CanBeFeminine(context, head, 0) != 0 && HasReadingA(context, b) != 0)) {
        last = 0;
        return 0;
    }
    // A numeral right after the group may open a group of its own, so the search runs again from
    // it. It joins this group unless that search finds an unambiguous head that passes
    // CanBeFeminine and whose code 1 is not 'o'. The separate numberLast keeps the trial from
    // changing last.
    if (last < n && HasReadingH(context, Next(last)) != 0) {
        P numberLast = 0;
        const P numberHead = FindNounGroupExtent(context, Next(last), 0, numberLast);
        const bool ownGroup = numberHead != 0 && IsUnambiguous(context, numberHead) &&
                              CanBeFeminine(context, numberHead, 0) != 0 &&
                              CodeAt(context, numberHead, 1) != 'o';
        if (!ownGroup)
            last = Next(last);
    }
    return head;
}

// Leaves both the bound and the head to the scan and drops the group's end, for callers that need
// only the head.
std::int16_t FindNounGroupFrom(TranslationContext &context, std::int16_t start) {
    std::int16_t last = 0;
    return FindNounGroupExtent(context, start, 0, last);
}

} // namespace fexlat
