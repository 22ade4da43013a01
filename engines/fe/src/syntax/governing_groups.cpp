/*
 * Works out which group another item or group depends on, answering a group number or 0.
 * FindGoverningGroup fills a Search with the item, its group and its clause's first group, then
 * tries the modifier walk, the role-mark walk and at last the infinitive search or the enclosing
 * phrase; where a walk stopped decides which of the last two runs. ClimbToPredicate repeats that
 * search from end item to end item until a predicate test succeeds. FindVerbOfPronoun runs the
 * other way, left to right over a range, and takes the first verb group that accepts the pronoun.
 */
#include "syntax/governing_groups.h"

#include "clauses/clause_items.h"
#include "clauses/clause_workspace.h"
#include "clauses/item_compatibility.h"
#include "clauses/rule_library_standins.h"
#include "clauses/variant_access.h"
#include "readings.h"
#include "syntax/clitic_objects.h"
#include "syntax/complement_searches.h"
#include "syntax/coordination.h"
#include "syntax/group_scans.h"
#include "syntax/insertions.h"
#include "syntax/item_features.h"
#include "syntax/object_roles.h"
#include "syntax/phrase_extents.h"
#include "syntax/rule_helpers.h"
#include "syntax/time_negation.h"
#include "syntax/word_class_predicates.h"

namespace fexlat {

namespace {

using clauses::BoundaryAt;
using clauses::Code;
using clauses::CodeIn;
using clauses::EndOfGroup;
using clauses::GroupOfItem;
using clauses::InSet;
using clauses::P16;
using clauses::StartOfGroup;
using syntax::Has;
using syntax::PhraseEnd;
using syntax::PhraseStart;

bool IsTime(TranslationContext &context, std::int16_t x) {
    return x >= 1 && IsTimeExpression(context, x) != 0;
}

bool IsDeLead(TranslationContext &context, std::int16_t s) {
    return Has(context, s, Reading::P) && Code(context, s, 4) == 'd';
}

bool Agree(TranslationContext &context, std::int16_t a, std::int16_t b) {
    return clauses::AreItemsInAgreement(context, a, b) != 0;
}

// Judges by the letter at index 3 alone and does not ask for a verb reading, so a caller that
// needs one has to test it as well.
bool IsInfinitive(TranslationContext &context, std::int16_t x) {
    return GetVerbFormKind(context, x, Code(context, x, 3)) == 0;
}

bool IsNominalClass(TranslationContext &context, std::int16_t x) {
    return CodeIn(context, x, 0,
                  "n\xAF"
                  "mh");
}

// The item and group of a search, with the first group of its clause.
struct Search {
    // x is the item in question, g its group, h the end item of g and d the group that opens its
    // clause. Stages 1 and 2 walk down from g or g-1 and end below d; the infinitive stage goes on
    // to group 1.
    std::int16_t x = 0;
    std::int16_t g = 0;
    std::int16_t h = 0;
    std::int16_t d = 0;
};

// The group the cursor moves to past an insertion that holds e when that insertion starts after
// the clause's first group (`back` groups before the insertion's group), else r-1.
std::int16_t PastInsertion(TranslationContext &context, const Search &search, std::int16_t e,
                           std::int16_t r, std::int16_t back, bool requireCursorInside) {
    // With the insertion starting in group 5 and the cursor at 6, back 2 gives group 3 and back 1
    // gives group 4. The result is below r on both paths, which is what makes the calling loops
    // end. It may also fall below the clause's first group, and then the caller's loop simply
    // stops.
    const std::int16_t s = FindInsertionStart(context, e, 0, 0, 1);
    const std::int16_t gs = s > 0 ? GroupOfItem(context, s) : std::int16_t{0};
    if (s > EndOfGroup(context, search.d) && gs > 0 && (!requireCursorInside || r >= gs) &&
        gs - back < r)
        return P16(gs - back);
    return P16(r - 1);
}

// Stage 1, one group r with a nominal end item e: the group governs x, the walk goes on, or
// it stops at r.
enum class Step { Result, Next, Stop };

Step NominalGovernor(TranslationContext &context, const Search &search, std::int16_t r,
                     std::int16_t e) {
    const std::int16_t x = search.x;
    const std::int16_t start = StartOfGroup(context, r);
    const bool ledByP = Has(context, start, Reading::P);
    if (CodeIn(context, x, 0, "aes") && Agree(context, e, x)) {
        // "le livre de l'enfant, rouge": an adjective that agrees with both nouns of a "de"
        // complement looks past the second to the first.
        const std::int16_t before = EndOfGroup(context, P16(r - 1));
        // The exception needs the group to open with a P item coded 'd', to hold no modifier of
        // its own, not to stand at the first boundary, and to follow a nominal that agrees with x
        // too. If one of these fails, the agreeing group r is the answer.
        const bool deComplement = ledByP && Code(context, start, 4) == 'd' &&
                                  FindFirstModifierInGroup(context, r) <= 0 &&
                                  start != BoundaryAt(context, 0) && r > 1 &&
                                  IsNominalClass(context, before) && Agree(context, before, x);
        if (!deComplement)
            return Step::Result;
    }
    // A complement of the group before it does not govern x here; the walk goes on to the noun it
    // complements.
    if (IsNounComplementGroup(context, r, StartOfGroup(context, search.d)) != 0)
        return Step::Next;
    const bool plain = Code(context, e, 29) != 'L' &&
                       !(Has(context, e, Reading::N) && CodeIn(context, e, 8, "ng")) &&
                       !IsTime(context, e);
    // A nominal goes on to the tests below if it is led by P, has a subject or direct object found
    // for it, or is plain. Others, such as a time expression with none of these, are passed over.
    if (!(ledByP || clauses::FindSubject(context, e) != -1 ||
          clauses::FindDirectObject(context, e) != -1 || plain))
        return Step::Next;
    const unsigned char cx = Code(context, x, 0);
    const bool verbX =
        InSet("yv\xA3", cx) || ((cx == 0xEE || cx == 0xEF) && Code(context, x, 3) == '1');
    // For a verbal x, a nominal to the left of its whole phrase settles the matter at once: it
    // governs when index 4 of x is '0' or the two agree, and otherwise the walk continues.
    if (verbX && e < PhraseStart(context, x))
        return Code(context, x, 4) == '0' || Agree(context, e, x) ? Step::Result : Step::Next;
    if ((Has(context, x, Reading::V) && IsInfinitive(context, x) && Code(context, e, 9) != '0' &&
         Has(context, PhraseStart(context, e), Reading::P)) ||
        (InSet("o\xABm", cx) && Agree(context, e, x)))
        return Step::Result;
    // A group led by P that did not match is passed, while a nominal without P blocks the view to
    // anything further left, so the walk stops on it.
    return ledByP ? Step::Next : Step::Stop;
}

// Stage 1: the noun of a modifier or participle. Answers the governing group, or 0 with the
// group where the walk stopped.
std::int16_t ModifierStage(TranslationContext &context, const Search &search, std::int16_t &stop) {
    const std::int16_t x = search.x;
    const unsigned char cx = Code(context, x, 0);
    // The walk starts at the item's own group. The order of the tests matters: insertions and the
    // item's own phrase are passed before a group is judged as a possible governor.
    std::int16_t r = search.g;
    while (r >= search.d && r >= 1) {
        const std::int16_t e = EndOfGroup(context, r);
        if (AreInSameParenthetical(context, e, x, 0, 0, 0) == 0) {
            r = PastInsertion(context, search, e, r, 2, false);
            continue;
        }
        // Passes groups that begin inside the phrase of h, so that a part of the item's own phrase
        // is not taken for its governor.
        if (Has(context, e, Reading::D) || Has(context, e, Reading::K) ||
            StartOfGroup(context, r) >= PhraseStart(context, search.h)) {
            --r;
            continue;
        }
        if (Code(context, e, 0) == 'o' && clauses::HasEmptyTranslation(context, e) == 0) {
            --r;
            continue;
        }
        if (IsNominalClass(context, e)) {
            const Step step = NominalGovernor(context, search, r, e);
            if (step == Step::Result)
                return r;
            if (step == Step::Stop)
                break;
            --r;
            continue;
        }
        // Agreeing modifiers in a row are passed together, so the second one reaches the same noun
        // as the first.
        if (CodeIn(context, e, 0, "asey") && InSet("asey", cx) && Agree(context, x, e)) {
            --r;
            continue;
        }
        if (IsInfinitive(context, e) && Code(context, e, 1) == 'z' && cx != Code(context, e, 26) &&
            (Has(context, x, Reading::E) || ReadingFeatureV0Is1(context, x) != 0)) {
            // Past the infinitive's phrase.
            const std::int16_t before = P16(GroupOfItem(context, PhraseStart(context, e)) - 1);
            // If the infinitive's phrase starts in group 3 and r is 4, the walk resumes at 2. If
            // the phrase starts to the right of r, the fallback r-1 keeps the cursor moving left.
            r = before < r ? before : P16(r - 1);
            continue;
        }
        // An end item left of x that matched no test above ends the walk, unless x has '$' at
        // index 19. A 'c' or ',' item is passed when the item before it is of one of the listed
        // classes; at position 1 or at the last item it ends the walk too.
        if (e < x && Code(context, x, 19) != '$') {
            const std::int16_t before = EndOfGroup(context, P16(r - 1));
            if (e == 1 || e >= clauses::Count(context) || !CodeIn(context, e, 0, "c,") ||
                !CodeIn(context, before, 0,
                        "n\xAF"
                        "mhsaeyc,"))
                break;
        }
        --r;
    }
    // After a complete walk r is below d and may be 0, which is why the caller checks stop before
    // asking for its end item.
    stop = r;
    return 0;
}

// Stage 2: the verb whose role the item's mark names. Answers the group, or 0 with the group
// where the walk stopped.
std::int16_t RoleMarkStage(TranslationContext &context, const Search &search, std::int16_t &stop) {
    const std::int16_t h = search.h;
    // The mark is read from the group's end item h. The caller also lets 'F' in, which has no case
    // below: that walk finds no group and only moves stop.
    const unsigned char mark = Code(context, h, 11);
    std::int16_t r = P16(search.g - 1);
    while (r >= search.d && r >= 1) {
        const std::int16_t e = EndOfGroup(context, r);
        // The level test comes before the mark is compared, so a verb on another parenthetical
        // level is not answered for this item.
        if (AreInSameParenthetical(context, e, h, 0, 0, 1) == 0) {
            r = PastInsertion(context, search, e, r, 1, true);
            continue;
        }
        const bool v = Has(context, e, Reading::V);
        const unsigned char own = Code(context, e, 11);
        switch (mark) {
        case 'S':
            if ((v || Has(context, e, Reading::E)) && Code(context, e, 26) == Code(context, e, 0))
                return r;
            break;
        case 'D':
            // The 'D' and 'I' cases pass a verb for which HasCliticPronoun finds a clitic, of kind
            // 'b' for 'D' and kind 'c' for 'I'; the walk then looks further left.
            if ((v || ReadingFeatureV0Is1(context, e) != 0) && Code(context, e, 17) == '!' &&
                HasCliticPronoun(context, e, 'b') == 0 && Code(context, e, 18) != 'B')
                return r;
            break;
        case 'I':
            if (Code(context, e, 22) == '!' && !(v && HasCliticPronoun(context, e, 'c') != 0))
                return r;
            break;
        case 'A':
            if ((v && Code(context, e, 25) == 'p') || !Has(context, e, Reading::E))
                return r;
            break;
        default:
            break;
        }
        // An end item with the same mark closes the walk: of two items marked 'S', the right one
        // does not reach past the left one to a verb before it. The test follows the switch, so a
        // verb that carries the mark itself can still be the answer.
        if (InSet("SDIA", mark) && own == mark)
            break;
        --r;
    }
    stop = r;
    return 0;
}

// Stage 4: the verb (or noun) whose infinitive complement the head opens.
std::int16_t InfinitiveHeadStage(TranslationContext &context, const Search &search) {
    const std::int16_t x = search.x;
    const std::int16_t g = search.g;
    const std::int16_t px = PhraseStart(context, x);
    const std::int16_t verbOfG = FindGroupVerb(context, g);
    // Stays 0 when the group has no verb item. The set tests below therefore also ask that verb1
    // is not 0.
    const unsigned char verb1 = verbOfG > 0 ? Code(context, verbOfG, 1) : 0;
    const std::int16_t beforePhrase = EndOfGroup(context, P16(GroupOfItem(context, px) - 1));
    std::int16_t m = g;
    for (std::int16_t i = P16(g - 1); i >= 1; --i) {
        const std::int16_t l = EndOfGroup(context, i);
        const unsigned char cl = Code(context, l, 0);
        // The literal is split before "be" because b and e are hexadecimal digits and would
        // otherwise be read as part of the \xEF escape.
        if (InSet("v\xA3"
                  "yg\xEE\xEF"
                  "be",
                  cl)) {
            // An infinitive that can be coordinated with h, with a 'c' or ',' item just before the
            // phrase of x, is a fellow conjunct and not the governor. It is skipped, so both
            // conjuncts can reach the same verb further left. CanCoordinate is not symmetric, so
            // the left item goes first.
            if (IsInfinitive(context, l) &&
                GroupOfItem(context, PhraseStart(context, l)) > search.d + 1 &&
                CodeIn(context, beforePhrase, 0, "c,") && CanCoordinate(context, l, search.h) != 0)
                m = i;
            if (m == i)
                continue;
            // An item coded 'b' or 'B' at index 18 governs if it agrees with x, or if the group's
            // verb has 'Y' or 0xC3 at index 1 and the item itself has 'w' or 'y' at index 6.
            if (CodeIn(context, l, 18, "bB") &&
                (Agree(context, l, x) ||
                 (InSet("Y\xC3", verb1) && verb1 != 0 && CodeIn(context, l, 6, "wy"))))
                return i;
            // Without a 'p' class item at the start of the phrase of x the index 5 code is enough;
            // with one, that item must be coded 'a', 'd' or 'e' at index 4.
            if (Code(context, l, 5) != '0' &&
                (Code(context, px, 0) != 'p' || CodeIn(context, px, 4, "ade")) &&
                !CodeIn(context, x, 1, "zZY\xC3N"))
                return i;
            // A verb that took none of the tests above ends the search with no governor. It is
            // passed only when it has '@' at index 1 and no assigned predicate was found for it.
            if (Code(context, l, 1) != '@' || clauses::FindAssignedPredicate(context, l) != -1)
                return 0;
            continue;
        }
        // A noun governs only a phrase that opens with a P item. Without a code at index 9 the
        // phrase must also open with 'a' in the very next group: for a noun in group 4, px has to
        // lie in group 5.
        if (cl == 'n' || cl == 0xAF) {
            const bool ledByP = Has(context, px, Reading::P);
            if ((Code(context, l, 9) != '0' && ledByP) ||
                (ledByP && Code(context, px, 4) == 'a' && GroupOfItem(context, px) == i + 1 &&
                 Code(context, l, 17) != '!'))
                return i;
            continue;
        }
        if (cl == 'a' && Code(context, l, 8) != '0') {
            if (CodeIn(context, l, 18, "bB")) {
                if (verb1 != 0 && InSet("z\xC3", verb1))
                    return i;
            } else if (!(verb1 != 0 && InSet("Yz\xC3", verb1))) {
                return i;
            }
        }
        // Sentence marks, opening brackets and the other classes in this set cut the phrase off
        // from anything before them, so the answer is 0 without trying the enclosing phrase. That
        // fallback is for a walk that ran out of groups.
        if (InSet(".!?;:oj({[", cl))
            return 0;
    }
    return FindEnclosingPhraseGroup(context, x);
}

// The climb from the item's group through the groups each end item depends on, to the first
// verb group whose end item is in the set.
std::int16_t ClimbToPredicate(TranslationContext &context, std::int16_t x,
                              std::int16_t (*inSet)(TranslationContext &, std::int16_t)) {
    // An item with an assigned predicate answers its own group whichever test was passed in; inSet
    // is asked only about the groups the climb reaches.
    if (clauses::FindAssignedPredicate(context, x) != -1)
        return GroupOfItem(context, x);
    std::int16_t current = GroupOfItem(context, x);
    // Each step moves left, so the climb ends within the group table.
    for (int steps = 0; steps < clauses::kMaxItemPosition && current > 0; ++steps) {
        const std::int16_t e = EndOfGroup(context, current);
        const std::int16_t r = FindGoverningGroup(context, e);
        // FindGoverningGroup may answer a group to the right through FindEnclosingPhraseGroup.
        // Refusing r >= current keeps the climb moving left. A governing group that does not end
        // in a V item breaks the chain, and the answer is then 0.
        if (e <= 0 || r <= 0 || r >= current || !Has(context, EndOfGroup(context, r), Reading::V))
            return 0;
        if (inSet(context, EndOfGroup(context, r)) != -1)
            return r;
        current = r;
    }
    return 0;
}

} // namespace

// The end of the range comes before its start in the parameters. The scan goes left to right and
// the first verb group that passes all tests wins, so a later verb is reached only when the
// earlier ones refuse the pronoun.
std::int16_t FindVerbOfPronoun(TranslationContext &context, std::int16_t rangeEnd,
                               std::int16_t rangeStart, std::int16_t p) {
    const std::int16_t last = GroupOfItem(context, rangeEnd);
    const bool pronoun = HasReadingM(context, p) != 0;
    const bool tied = Code(context, p, 23) == '+';
    for (std::int16_t g = GroupOfItem(context, rangeStart); g >= 1 && g <= last; ++g) {
        const std::int16_t v = EndOfGroup(context, g);
        if (v == p || !CodeIn(context, v, 0,
                              "\xA3v\xEE\xEF"
                              "yegb"))
            continue;
        const std::int16_t f = FindPhraseEnd(context, v, rangeEnd);
        const std::int16_t start = StartOfGroup(context, g);
        // A pronoun with '+' at index 23 is refused by a group that starts at or before it, so it
        // can only go to a verb group further right.
        if (pronoun && tied && p >= start)
            continue;
        if (Has(context, p, Reading::D) && tied && v >= p)
            continue;
        const std::int16_t ps = PhraseStart(context, v);
        // A verb whose phrase does not take the pronoun is passed whatever the insertion
        // levels: both tests only read, so the cheaper one goes first.
        const bool takes =
            (p >= ps && p <= f) ||
            (p < ps && (Code(context, p, 0) == 'o' ||
                        IsRelativeGroup(context, GroupOfItem(context, p)) != 0)) ||
            (p > f && IsQueItem(context, p) != 0 && FindPrecedingVerbGroup(context, v, p) == g);
        if (!takes)
            continue;
        // A different parenthetical level refuses the verb, except when p stands in the verb's
        // phrase ahead of the group itself.
        if (AreInSameParenthetical(context, v, p, rangeStart, rangeEnd, 1) == 0 &&
            !(p < start && p >= ps))
            continue;
        if (!Has(context, p, Reading::P) && p >= start && CodeIn(context, v, 18, "bB")) {
            // A clitic of the infinitive that complements the verb ("il le fait faire").
            const std::int16_t r = FindInfinitiveComplement(context, v, rangeEnd);
            const std::int16_t w = r > 0 ? FindGroupVerb(context, r) : std::int16_t{-1};
            const std::int16_t re = r > 0 ? EndOfGroup(context, r) : std::int16_t{0};
            // The infinitive's group is answered in place of g only when p opens the group of v as
            // a pronoun, or stands at or after the end of the infinitive's group. If no complement
            // was found, r is 0 and g stays the answer.
            if (r > 0 && w > 0 && CodeIn(context, w, 1, "Yz") &&
                !CodeIn(context, v, 5, "678bcdfq0") && !CodeIn(context, re, 2, "OV") &&
                ((p == start && pronoun) || p >= re))
                return r;
        }
        return g;
    }
    return 0;
}

std::int16_t FindEnclosingPhraseGroup(TranslationContext &context, std::int16_t x) {
    const std::int16_t g = GroupOfItem(context, x);
    if (g <= 0)
        return 0;
    const std::int16_t start = StartOfGroup(context, g);
    const std::int16_t end = EndOfGroup(context, g);
    const std::int16_t last = GroupOfItem(context, context.clauses.segmentEnd);
    // Groups to the right are tried first and win over those to the left. If the item's group
    // starts at position 3 and the phrase of a later group's end item starts at 2, that later
    // group encloses it.
    for (std::int16_t i = P16(g + 1); i <= last; ++i) {
        const std::int16_t ps = PhraseStart(context, EndOfGroup(context, i));
        if (ps >= 1 && ps <= start)
            return i;
    }
    const std::int16_t first = GroupOfItem(context, clauses::BoundaryAt(context, 0));
    // To the left the nearest group wins whose phrase reaches at least to the end of the item's
    // group; the walk goes no further than the first boundary.
    for (std::int16_t i = P16(g - 1); i >= 1 && i >= first; --i)
        if (PhraseEnd(context, EndOfGroup(context, i)) >= end)
            return i;
    return 0;
}

std::int16_t FindOutermostPhraseGroup(TranslationContext &context, std::int16_t x) {
    const std::int16_t end = EndOfGroup(context, GroupOfItem(context, x));
    if (end <= 0)
        return 0;
    const std::int16_t last = GroupOfItem(context, context.clauses.segmentEnd);
    // Starts from the first boundary, so the leftmost group whose phrase reaches the item's group
    // end is answered, not the nearest. The item's own group is not left out of the scan.
    for (std::int16_t i = GroupOfItem(context, clauses::BoundaryAt(context, 0));
         i >= 1 && i <= last; ++i)
        if (PhraseEnd(context, EndOfGroup(context, i)) >= end)
            return i;
    return 0;
}

std::int16_t FindGoverningGroup(TranslationContext &context, std::int16_t x) {
    Search search;
    search.x = x;
    search.g = GroupOfItem(context, x);
    if (search.g <= 0)
        return 0;
    search.h = EndOfGroup(context, search.g);
    // For an item in clause 3 the opening boundary is number 2. An item outside the clauses, with
    // k at 0, takes the last boundary if that lies before it, and otherwise the first.
    const std::int16_t k = ClauseOfItem(context, x);
    const auto &w = context.clauses;
    std::int16_t c = 0;
    if (k > 0) {
        c = BoundaryAt(context, k - 1);
    } else {
        c = BoundaryAt(context, w.boundaryCount - 1);
        if (c >= x)
            c = BoundaryAt(context, 0);
    }
    search.d = GroupOfItem(context, c);

    const std::int16_t h = search.h;
    const unsigned char ch = Code(context, h, 0);
    std::int16_t stop = search.g;
    // The class of the group's end item, not that of x, decides whether the modifier walk runs.
    if (InSet("a\xAB"
              "seyo",
              ch) ||
        (InSet("\xEE\xEFv\xA3", ch) && Code(context, h, 2) == 'A') ||
        ((ch == 0xEE || ch == 0xEF) && Code(context, h, 3) == '1')) {
        const std::int16_t found = ModifierStage(context, search, stop);
        if (found > 0)
            return found;
    }
    // This walk overwrites stop even when it finds nothing, so after both walks the test below
    // sees where this one ended. If neither ran, stop is still the item's own group.
    if (CodeIn(context, x, 11, "DISAF")) {
        const std::int16_t found = RoleMarkStage(context, search, stop);
        if (found > 0)
            return found;
    }
    // Where the walks stopped on a modifier or a nominal, or for a head that opens no
    // infinitive, the group whose phrase holds the item.
    const std::int16_t stopEnd = stop >= 1 ? EndOfGroup(context, stop) : std::int16_t{0};
    if (stopEnd > 0 && CodeIn(context, stopEnd, 0,
                              "a\xAB"
                              "seyonmh"))
        return FindEnclosingPhraseGroup(context, x);
    // Only a 'b' head, or a 0xEE or 0xEF head with '0' at index 3, goes on to the infinitive
    // search.
    if (ch != 'b' && !((ch == 0xEE || ch == 0xEF) && Code(context, h, 3) == '0'))
        return FindEnclosingPhraseGroup(context, x);
    return InfinitiveHeadStage(context, search);
}

std::int16_t FindGoverningPredicateGroup(TranslationContext &context, std::int16_t x) {
    return ClimbToPredicate(context, x, clauses::FindAssignedPredicate);
}

// Differs from the search above only in the test applied to the groups climbed to; the item's own
// group still answers by its assigned predicate.
std::int16_t FindGoverningPredicateCandidateGroup(TranslationContext &context, std::int16_t x) {
    return ClimbToPredicate(context, x, clauses::FindPredicateCandidate);
}

std::int16_t IsNounComplementGroup(TranslationContext &context, std::int16_t g,
                                   std::int16_t limit) {
    // Group 1 has nothing before it, and a group before the limit's does not count as the noun
    // complemented.
    if (g - 1 < 1 || g - 1 < GroupOfItem(context, limit))
        return 0;
    const std::int16_t p = EndOfGroup(context, P16(g - 1));
    const std::int16_t e = EndOfGroup(context, g);
    const std::int16_t s = StartOfGroup(context, g);
    if (!(Has(context, p, Reading::N) || HasReadingM(context, p) != 0 ||
          Has(context, p, Reading::H) || Has(context, p, Reading::T) ||
          Has(context, p, Reading::A) || Has(context, p, Reading::E) || IsTime(context, p)))
        return 0;
    if (Has(context, e, Reading::A) || Has(context, e, Reading::E) || Has(context, e, Reading::S) ||
        ReadingFeatureV0Is1(context, e) != 0)
        return 0;
    const bool contracted = IsContractedArticle(context, s) != 0;
    // An M item before the group is decided here and does not reach the tests below. With 0xAF at
    // index 8 it accepts the group whatever the group begins with.
    if (HasReadingM(context, p) != 0) {
        if (Code(context, p, 8) == 0xAF)
            return 1;
        return Code(context, p, 4) != 'M' && Code(context, p, 23) != '+' &&
                       (contracted || IsDeLead(context, s))
                   ? 1
                   : 0;
    }
    if (contracted)
        return 1;
    if (!IsDeLead(context, s))
        return 0;
    // Refused when the item before has 'n' or 'g' at index 8, e has neither, and e could be a
    // direct object. A contracted article has already been accepted above, so this concerns only
    // the plain "de" lead.
    if (CodeIn(context, p, 8, "ng") && !CodeIn(context, e, 8, "ng") &&
        CanBeDirectObject(context, e, -1) != 0)
        return 0;
    // After a time expression only another time expression counts as the complement; after other
    // items the "de" lead is enough.
    return IsTime(context, p) && !IsTime(context, e) ? 0 : 1;
}

} // namespace fexlat
