/*
 * Tests whether an item can serve as the subject of a verb, looks for a subject in earlier clauses
 * when a verb has none of its own, and joins an auxiliary group to its participle. Data passes
 * through the clause workspace in the context: the sorted nominal candidates are read, while the
 * subjects, the clause records and the predicate lists are both read and changed. Items, groups
 * and clauses are numbered from 1, and clause n runs from boundary n-1 to boundary n, both ends
 * included. The subject searches return an item number or -1, and the acceptance test returns 1 or
 * 0. Several steps set item codes that later tests read back, so the order of the steps matters.
 */
#include "clauses/subject_tests.h"

#include "clauses/analysis_support.h"
#include "clauses/clause_relations.h"
#include "clauses/item_compatibility.h"
#include "clauses/rule_library_standins.h"
#include "clauses/variant_access.h"
#include "keep_readings.h"
#include "synthesis/imperatives.h"

#include "feframework/word_items.h"

#include <cstdlib>

namespace fexlat::clauses {

namespace {

using support::Cls;
using support::Conjuncts;
using support::End;
using support::Grp;
using support::Has;
using support::In;
using support::Leave;
using support::Max16;
using support::Min16;
using support::Start;

// Number, Person and FormKind read the item under whatever code stands in its slot 3 at the moment
// of the call. A SetCode on slot 3 therefore changes what later calls pass on.
std::int16_t Number(TranslationContext &context, std::int16_t x) {
    return GetItemNumber(context, x, Code(context, x, 3));
}

std::int16_t Person(TranslationContext &context, std::int16_t x) {
    return GetItemPerson(context, x, Code(context, x, 3));
}

std::int16_t FormKind(TranslationContext &context, std::int16_t x) {
    return GetVerbFormKind(context, x, Code(context, x, 3));
}

// The item h cannot be a subject in its own right: not a possible subject of v, a time
// expression, or an adjective or participle reading.
bool UnfitSubject(TranslationContext &context, std::int16_t h, std::int16_t v) {
    // One sign of unfitness is enough. The competing-subject stage uses this to drop h before it
    // compares fit or distance.
    return CanBeSubject(context, h, v) == 0 || IsTimeExpression(context, h) != 0 ||
           Has(context, h, Reading::A) || Has(context, h, Reading::E) ||
           ReadingFeatureV0Is1(context, h) != 0;
}

// The first element of the nominal candidates after item h, 0 when none.
std::int16_t CandidateAfter(const PositionSet &set, std::int16_t h) {
    // The first larger element is the nearest one because the set is sorted. With candidates 3, 7
    // and 9, h = 5 gives 7 and h = 9 gives 0; h itself need not be in the set.
    for (std::int16_t i = 0; i < set.count; ++i)
        if (set.elements[static_cast<std::size_t>(i)] > h)
            return set.elements[static_cast<std::size_t>(i)];
    return 0;
}

// The candidate right before h in the set; 0 when h is the first or not a candidate at all
// (no candidate is read from before the set).
std::int16_t CandidateBefore(const PositionSet &set, std::int16_t h) {
    const std::int16_t e = SetFind(set, h);
    // Index 0 is excluded along with a failed search, since the first element has nothing before
    // it. With candidates 3, 7 and 9, h = 7 has index 1 and gives 3, while h = 3 gives 0.
    return e > 0 ? set.elements[static_cast<std::size_t>(e - 1)] : std::int16_t{0};
}

// Stages 1 to 6: 0 refuses, 1 accepts at once (the subject is a relative before the verb),
// 2 goes on to the recording of the subjects.
int ScreenSubject(TranslationContext &context, std::int16_t h, std::int16_t v, std::int16_t c1,
                  std::int16_t c2, std::int16_t cv, std::int16_t gi, std::int16_t gv,
                  std::int16_t ff, const Conjuncts &l1, std::int16_t &l) {
    ClauseWorkspace &w = context.clauses;
    // 1. Roles settled elsewhere.
    if (CodeIn(context, h, 11, "DIPAF") || (Code(context, h, 11) == 'S' && h < v) ||
        (Cls(context, h) == 'o' && h == BoundaryAt(context, w.currentClause)))
        return 0;
    // 2. A competing subject group before the verb.
    const std::int16_t sb = FindSubjectGroupBeforeVerb(context, v);
    const std::int16_t esb = End(context, sb);
    // The contest takes place only if the competing group ends in an item other than h whose slot
    // 11 does not already give it one of the listed roles.
    if (sb > 0 && esb != h && !CodeIn(context, esb, 11, "DISAF")) {
        // The 1 returned here ends AcceptSubject at once, so neither h nor its conjuncts are
        // recorded among the subjects.
        if (Cls(context, esb) == 'o' && HasEmptyTranslation(context, esb) != 0 &&
            AreItemsInAgreement(context, End(context, gi), esb) != 0)
            return 1;
        // When the competitor is one of h's own conjuncts, g becomes its group, and the g != sb
        // conditions below then switch off the comparison of fit. With a plural verb as well, the
        // two are taken as a pair and h is not tested against the competitor at all.
        const std::int16_t g = l1.Holds(esb) ? sb : gi;
        const bool pluralPair = g == sb && Number(context, v) == 2;
        if (h < v) {
            const bool exempt =
                (sb >= gv && g <= gv && AreInSameParenthetical(context, v, h, 0, 0, 1) != 0) ||
                pluralPair;
            if (!exempt) {
                if (UnfitSubject(context, h, v))
                    return 0;
                if (CanBeSubjectOfVerb(context, esb, v) != 0 && g != sb &&
                    CanBeSubjectOfVerb(context, End(context, g), v) == 0)
                    return 0;
                // The item nearer to the verb wins. With h = 3, the competitor at 6 and the verb
                // at 10, the distances are 7 and 4, so h is refused; equal distances let h pass.
                if (std::abs(h - v) > std::abs(esb - v))
                    return 0;
            }
        } else if (!pluralPair) {
            // Behind the verb, distance plays no part: h fails if it is unfit, or if the
            // competitor fits the verb directly, h does not, and the two are not coordinated.
            if (UnfitSubject(context, h, v))
                return 0;
            if (CanBeSubjectOfVerb(context, esb, v) != 0 &&
                CanBeSubjectOfVerb(context, h, v) == 0 && g != sb)
                return 0;
        }
    }
    // 3. The next candidate, and h inside a detached attribute between commas.
    l = CandidateAfter(w.nominalCandidates, h);
    // A next candidate outside h's clause, or one of class 'o' on the closing boundary, counts as
    // none. The result goes back to the caller through the reference, where step 7 may join it to
    // h.
    if (l < c1 || l > c2 || (l == c2 && Cls(context, l) == 'o'))
        l = 0;
    // The comma test is left out when the verb stands between h and l, when h fits and l does not,
    // when h and the verb share a parenthetical, or when a plural verb covers both h and l as
    // conjuncts.
    if (l > 0 && !(l >= v && h <= v) &&
        !(CanBeSubject(context, h, v) != 0 && CanBeSubject(context, l, v) == 0) &&
        AreInSameParenthetical(context, Min16(h, v), Max16(h, v), 0, 0, 1) == 0 &&
        !(Number(context, v) == 2 && l1.Holds(l))) {
        const std::int16_t lc = FindLeftComma(context, h, 1, c1, c2);
        const std::int16_t rc = FindRightComma(context, h, 0, c1, c2);
        if (lc > 0 && rc > 0 && FindDetachedAttribute(context, lc, rc) != 0)
            return 0;
    }
    // 4. The next candidate as the better subject.
    const std::int16_t sff = Start(context, ff);
    // Collects the signs that h stands apart from the verb: another parenthetical level, the '('
    // mark, a time expression, or a coordination whose first member is not a nominal candidate.
    // Without one of them the next candidate cannot displace h here.
    const bool hOff = AreInSameParenthetical(context, v, h, 0, 0, 1) == 0 ||
                      Code(context, h, 28) == '(' || IsTimeExpression(context, h) != 0 ||
                      (ff < gi && !In(w.nominalCandidates, End(context, ff)));
    if (hOff && l > 0 &&
        (!l1.Holds(l) ||
         (Has(context, sff, Reading::P) && CodeIn(context, sff, 4, "yz\xAF") &&
          Number(context, End(context, ff)) == 1) ||
         (CanBeSubject(context, l, v) != 0 && Number(context, v) != 2 &&
          CanBeSubject(context, h, v) == 0)) &&
        ((CanBeSubjectOfVerb(context, l, v) != 0 && CanBeSubjectOfVerb(context, h, v) == 0) ||
         IsTimeExpression(context, h) != 0)) {
        // Before the verb, the better candidate displaces h at once. Behind the verb it might be
        // an object instead, so it must also fail as direct object, be claimed by no other verb,
        // and form a clause together with the verb group.
        if (l < v)
            return 0;
        const std::int16_t gl = Grp(context, l);
        if (CanBeDirectObject(context, l, v) == 0 && FindVerbOfPronoun(context, c2, c1, l) <= 0 &&
            SpanFormsClause(context, Min16(Start(context, gv), Start(context, gl)),
                            Max16(End(context, gv), End(context, gl))) != 0)
            return 0;
    }
    // 5. h as the object of another verb.
    const std::int16_t vp = sb > 0 && esb == h ? 0 : FindVerbOfPronoun(context, c2, c1, h);
    const std::int16_t u = End(context, vp);
    if (vp > 0 && u > 0) {
        // Here skip means that the object reading of h does not stand in the way. The conditions
        // are tried in turn, and the first that holds spares h the search for a replacement object
        // below.
        bool skip =
            (FindGoverningPredicateGroup(context, u) == gv || Cls(context, w.segmentEnd) == '?' ||
             CanBeDirectObject(context, End(context, Grp(context, c1)), u) != 0) &&
            (CanBeSubject(context, h, v) != 0 || l1.Count() > 1) &&
            SpanFormsClause(context, c1, Max16(End(context, gv), End(context, gi))) != 0;
        if (!skip && CanBeDirectObject(context, h, u) == 0)
            skip = true;
        if (!skip && Code(context, u, 6) == 'o' &&
            (w.currentClause != 1 || IsThingItem(context, h) == 0 ||
             (Has(context, h, Reading::N) && CodeIn(context, h, 6, "jx")) ||
             syntax::PhraseStart(context, u) > FindFirstContentItem(context,
                                                                    BoundaryAt(context, cv - 1),
                                                                    BoundaryAt(context, cv))))
            skip = true;
        if (!skip) {
            // A candidate before h is needed; h outside the candidates has none.
            const std::int16_t p = CandidateBefore(w.nominalCandidates, h);
            // h may go on as subject only if the candidate before it can take over as object of
            // the same other verb. If that candidate is missing, lies before the clause, belongs
            // to another verb or cannot be a direct object, h is needed as the object and is
            // refused.
            if (p <= 0 || p < c1 || CanBeSubjectOfVerb(context, p, -1) != 0 ||
                FindVerbOfPronoun(context, c2, c1, p) != vp ||
                CanBeDirectObject(context, p, u) == 0)
                return 0;
            // Even with a replacement object, h is refused when it coordinates with p and a
            // separate, better fitting candidate stands between h and the verb: p and h then
            // belong together, and l is left for the subject.
            if (CanCoordinate(context, p, h) != 0 && h < l && l < v &&
                CanBeSubject(context, l, v) != 0 && CanBeSubject(context, h, v) == 0 &&
                CanCoordinate(context, h, l) == 0)
                return 0;
        }
    }
    // 6. The decision.
    if (CanBeSubject(context, h, v) != 0 ||
        (Number(context, v) == 2 && SpanFormsClause(context, Min16(c1, BoundaryAt(context, cv - 1)),
                                                    Max16(c2, BoundaryAt(context, cv))) != 0))
        return 2;
    const PositionSet &set = w.nominalCandidates;
    const bool hLast = set.count > 0 && set.elements[static_cast<std::size_t>(set.count - 1)] == h;
    bool endedAtZ = false;
    // From here on h has no direct fit and can pass only on agreement. First the later candidates
    // are searched for one that would serve better; an h that is the last candidate has no such
    // rivals and goes straight to the agreement test.
    if (!hLast && (AreInSameParenthetical(context, h, v, 0, 0, 0) != 0 ||
                   AreInSameParenthetical(context, h, v, c1, c2, 0) == 0)) {
        bool walked = false;
        for (std::int16_t i = 0; i < set.count; ++i) {
            const std::int16_t z = set.elements[static_cast<std::size_t>(i)];
            if (z <= h)
                continue;
            walked = true;
            const bool sameLevel = AreInSameParenthetical(context, z, v, c1, c2, 0) != 0;
            if (FindClauseOfItem(context, z, 0, 0) == cv && sameLevel &&
                (z < v || CanBeDirectObject(context, z, v) == 0)) {
                const std::int16_t gz = Grp(context, z);
                // A rival z defeats h only if its whole coordination starts after h. When h lies
                // at or behind the start of z's first conjunct, the walk simply moves on.
                if (CanBeSubject(context, z, v) != 0 ||
                    SpanFormsClause(context, Min16(Start(context, gz), Start(context, gv)),
                                    Max16(c2, BoundaryAt(context, cv))) != 0) {
                    const std::int16_t f = FindFirstConjunct(context, z, c2, 0);
                    if (f > 0 && h < Start(context, f))
                        return 0;
                }
                continue;
            }
            // A candidate on another parenthetical level stops the walk and leaves h a chance.
            // With candidates 3, 7 and 9 and h = 3, if 7 is on the verb's level and 9 is not, h
            // reaches the agreement test; if both are on that level, h is refused below.
            if (!sameLevel) {
                endedAtZ = true;
                break;
            }
        }
        if (walked && !endedAtZ)
            return 0;
    }
    return AreItemsInAgreement(context, h, v) != 0 ? 2 : 0;
}

} // namespace

// Returns 1 when h is accepted as a subject of v and 0 otherwise, also when either item does not
// exist. A result of 1 does not imply that the subjects were recorded: the early acceptance in the
// screening and the collective noun case at the end both skip that step.
std::int16_t AcceptSubject(TranslationContext &context, std::int16_t h, std::int16_t v) {
    if (ItemAt(context, h) == nullptr || ItemAt(context, v) == nullptr)
        return 0;
    ClauseWorkspace &w = context.clauses;
    const std::int16_t ci = ClauseOfItem(context, h);
    const std::int16_t cv = ClauseOfItem(context, v);
    const std::int16_t c1 = BoundaryAt(context, ci - 1);
    const std::int16_t c2 = BoundaryAt(context, ci);
    const std::int16_t gi = Grp(context, h);
    const std::int16_t gv = Grp(context, v);
    const std::int16_t ff = FindFirstConjunct(context, End(context, gi), c2, 0);
    // l1 is built from the first conjunct, so it also covers members before h and serves the
    // screening. The later l2 starts from h's own group and is the list that gets trimmed and
    // recorded.
    const Conjuncts l1(context, End(context, ff), c1, c2, 0);
    std::int16_t l = 0;
    const int screened = ScreenSubject(context, h, v, c1, c2, cv, gi, gv, ff, l1, l);
    if (screened != 2)
        return static_cast<std::int16_t>(screened);

    // 7. The subjects: h's coordination, or h and the next candidate on h's side of v.
    std::int16_t r = CanBeSubject(context, h, v) != 0 ? 1 : 0;
    Conjuncts l2(context, End(context, gi), c1, c2, 0);
    // An h that stands alone without a direct fit is paired with the next candidate if both are on
    // one side of the verb. With h = 3 and l = 6, a verb at 9 joins them, while a verb at 5 does
    // not.
    if (l2.Count() == 1 && r == 0 && l > 0 && (l < v) == (h < v))
        l2.Append(l);
    // 8. A singular verb limits the coordination.
    if (Number(context, v) == 1) {
        bool marked = false;
        for (std::int16_t k = 1; k < l2.Count(); ++k) {
            const std::int16_t a = l2.GroupOf(k);
            const std::int16_t b = l2.GroupOf(P16(k + 1));
            bool cut = false;
            // Only the groups between the end of a's phrase and the next conjunct are scanned.
            // With conjuncts in groups 4 and 8 and a phrase ending in group 5, these are groups 6
            // and 7.
            const std::int16_t from =
                P16(Grp(context, FindPhraseEnd(context, End(context, a), c2)) + 1);
            for (std::int16_t gg = from; gg < b && !cut; ++gg) {
                for (std::int16_t y = Start(context, gg); y >= 1 && y <= End(context, gg); ++y) {
                    const bool c = Has(context, y, Reading::C);
                    if ((c && CodeIn(context, y, 4, "bui") &&
                         CanBeSubject(context, End(context, a), v) != 0) ||
                        (!c && IsCoordinatingConjunction(context, y) != 0)) {
                        marked = true;
                    } else if (c && In(w.subjects, End(context, b))) {
                        // A conjunct that is already a subject, after a c item that does not
                        // mark the coordination: it and all after it leave.
                        while (l2.Count() > k) {
                            Leave(w.subjects, l2.ItemOf(l2.Count()));
                            l2.RemoveElement(l2.Count());
                        }
                        cut = true;
                        break;
                    }
                }
            }
            if (cut)
                break;
        }
        if (marked) {
            // A marked coordination keeps its conjuncts despite the singular verb. The first item
            // gets 'O' in slot 14, and the trimming in the other branch is passed over.
            SetCode(context, l2.ItemOf(1), 14, 'O');
        } else {
            const std::int16_t p = FindPreviousConjunct(context, gi, c1);
            // When h is itself a later conjunct, those after it are dropped. Removing element 2
            // moves the next one into its place, so the test looks at a new conjunct on each pass;
            // one that passes the subject test with -1 for the verb refuses h altogether.
            while (l2.Count() > 1 && p > 0 && p != gi) {
                if (CanBeSubject(context, End(context, l2.GroupOf(2)), -1) != 0)
                    return 0;
                l2.RemoveElement(2);
            }
            // Runs backwards so that a removal shifts only elements already tested. A conjunct
            // stays if it follows h's group directly and its group does not open with reading P or
            // a contracted article.
            for (std::int16_t k = l2.Count(); k >= 2; --k) {
                const std::int16_t gk = l2.GroupOf(k);
                const std::int16_t s = Start(context, gk);
                if (Has(context, s, Reading::P) || IsContractedArticle(context, s) != 0 ||
                    FindPreviousConjunct(context, gk, c1) != gi)
                    l2.RemoveElement(k);
            }
        }
    }
    // 9. Without a direct fit, the first conjunct that agrees with v in person and number.
    if (l2.Count() > 0 && r == 0) {
        // The search stops at the first match, since r becomes 1. That conjunct, which need not be
        // h, becomes the current subject, while the next step records the whole remaining list.
        for (std::int16_t k = 1; k <= l2.Count() && r == 0; ++k) {
            const std::int16_t e = End(context, l2.GroupOf(k));
            if ((ArePersonsCompatible(context, e, v) != 0 && Number(context, v) == 2) ||
                (Person(context, v) == 4 && AreNumbersCompatible(context, e, v, ' ') != 0)) {
                w.currentSubject = e;
                r = 1;
            }
        }
    }
    // 10. Record the subjects.
    if (r == 1) {
        for (std::int16_t k = 1; k <= l2.Count(); ++k) {
            const std::int16_t s = l2.ItemOf(k);
            // The code in slot 3 is changed before the agreement is applied and the subject is
            // added, so both calls find the new value. h is left out of the agreement call because
            // its own group is the reference.
            if (IsPronounKindA(context, s) != 0)
                SetCode(context, s, 3, 'c');
            if (s != h)
                ApplySubjectAgreement(context, gi, Grp(context, s));
            AddSubject(context, s);
        }
    }
    // 11. A plural verb with a collective noun.
    if (r == 0 && Number(context, v) == 2 && Has(context, h, Reading::N) &&
        (Code(context, h, 8) == 'r' || Code(context, h, 6) == 'y'))
        r = 1;
    return r;
}

// Gives v a subject left waiting in an earlier clause, one whose record has subjects but no
// predicates yet. The nearest clause is tried first; the result is the subject's item number, or
// -1 when no clause offers a suitable one.
std::int16_t TakePendingSubject(TranslationContext &context, std::int16_t v) {
    ClauseWorkspace &w = context.clauses;
    const std::int16_t x = w.currentClause;
    std::int16_t found = -1;
    std::int16_t s = -1;
    for (std::int16_t b = P16(x - 1); b >= 1 && found < 0; --b) {
        if (b == 1 && IsBracketOrQuoteChar(context, Cls(context, BoundaryAt(context, 1))) != 0)
            continue;
        const ClauseRecord *record = RecordOf(context, b);
        if (record == nullptr || record->subjects.count == 0 || record->predicates.count > 0)
            continue;
        s = record->subjects.First();
        // The record's first subject must fit the verb and still be in the workspace's subjects. A
        // plural verb with a compatible person offers a second way: if the subject has further
        // conjuncts, they are added and the clause is taken even without a direct fit.
        bool ok = CanBeSubject(context, s, v) != 0 && In(w.subjects, s);
        if (Number(context, v) == 2 && ArePersonsCompatible(context, s, v) != 0) {
            const Conjuncts list(context, End(context, Grp(context, s)), BoundaryAt(context, b - 1),
                                 BoundaryAt(context, b), 0);
            for (std::int16_t k = 2; k <= list.Count(); ++k) {
                AddSubject(context, list.ItemOf(k));
                ok = true;
            }
        }
        if (ok)
            found = b;
    }
    if (found < 0)
        return -1;
    AddSubject(context, s);
    ClauseRecord *record = RecordOf(context, found);
    // The predicates of the current clause from v onwards are entered in the record of the clause
    // that supplied the subject. Once it has a predicate, a later call passes over it, so its
    // subject is not taken as pending again.
    for (std::int16_t i = 0; i < w.assignedPredicates.count; ++i) {
        const std::int16_t a = w.assignedPredicates.elements[static_cast<std::size_t>(i)];
        if (a >= v && FindClauseOfPredicate(context, a, 0, 0) == x)
            record->predicates.Append(a);
    }
    return s;
}

// Searches the clauses before v's from the nearest to the farthest, and the candidates of each
// from left to right. A candidate that is found is added to the subjects, with its conjuncts where
// a plural verb calls for them; -1 means that nothing fitted.
std::int16_t FindSubjectInEarlierClause(TranslationContext &context, std::int16_t v) {
    ClauseWorkspace &w = context.clauses;
    const std::int16_t c = ClauseOfItem(context, v);
    // A time expression found on the way is kept back and tried once the other candidates of
    // its clause have failed; the set itself stays sorted and free of repeats.
    std::int16_t deferred = -1;
    bool deferredTried = false;
    // The flag u says whether z fits directly. With a plural verb and a compatible person, a
    // second conjunct also makes it true, so a coordination can succeed where its first member
    // alone does not.
    const auto tryCandidate = [&](std::int16_t n, std::int16_t z, bool u) {
        if (Number(context, v) == 2 && ArePersonsCompatible(context, z, v) != 0) {
            const Conjuncts list(context, End(context, Grp(context, z)), BoundaryAt(context, n - 1),
                                 BoundaryAt(context, n), 0);
            for (std::int16_t k = 2; k <= list.Count(); ++k) {
                AddSubject(context, list.ItemOf(k));
                u = true;
            }
        }
        if (u)
            AddSubject(context, z);
        return u;
    };
    for (std::int16_t n = P16(c - 1); n >= 1; --n) {
        const ClauseRecord *record = RecordOf(context, n);
        const std::int16_t lo = BoundaryAt(context, n - 1);
        const std::int16_t hi = BoundaryAt(context, n);
        for (std::int16_t i = 0; i < w.nominalCandidates.count; ++i) {
            const std::int16_t z = w.nominalCandidates.elements[static_cast<std::size_t>(i)];
            // Only the last item of a group can stand for it, and it must lie within the clause
            // being searched.
            if (z < lo || z > hi || z != End(context, Grp(context, z)))
                continue;
            // An item that already serves elsewhere is passed over: a subject whose clause has its
            // predicate, an object, or an item with one of the listed roles in slot 11. A subject
            // still without a predicate remains available.
            if ((In(w.subjects, z) && record != nullptr && record->predicates.count > 0) ||
                In(w.directObjects, z) || In(w.indirectObjects, z) ||
                CodeIn(context, z, 11, "DISPAF"))
                continue;
            const bool u = CanBeSubject(context, z, v) != 0;
            // The first fitting time expression is held back unless it is the last candidate of
            // the whole set. If 4 is a time expression and 6 an ordinary noun of the same clause,
            // 6 is tried first and 4 after it.
            if (u && IsTimeExpression(context, z) != 0 && i != w.nominalCandidates.count - 1 &&
                deferred == -1) {
                deferred = z;
                continue;
            }
            if (tryCandidate(n, z, u))
                return z;
        }
        // Both ends of a clause are included, so an item on a boundary falls into two neighbouring
        // clauses. The flag keeps the deferred item from being tried again in the second one.
        if (deferred != -1 && !deferredTried && deferred >= lo && deferred <= hi) {
            deferredTried = true;
            if (tryCandidate(n, deferred, CanBeSubject(context, deferred, v) != 0))
                return deferred;
        }
    }
    // Last resort for a clause opened by an item with reading C: the verb's previous conjunct is
    // located, and the first subject of its clause is returned if it fits v. Unlike the search
    // above, this path does not add the subject to the workspace.
    if (Has(context, BoundaryAt(context, w.currentClause - 1), Reading::C)) {
        const std::int16_t p =
            FindPreviousConjunct(context, Grp(context, v), BoundaryAt(context, 0));
        const std::int16_t f = p > 0 ? ClauseOfItem(context, End(context, p)) : std::int16_t{0};
        const ClauseRecord *record = f > 0 ? RecordOf(context, f) : nullptr;
        if (record != nullptr && record->subjects.count > 0 &&
            CanBeSubject(context, record->subjects.First(), v) != 0)
            return record->subjects.First();
    }
    return -1;
}

namespace {

bool IsAuxiliary(TranslationContext &context, std::int16_t a) {
    return a >= 1 && (HasClassEFOrPV(context, a) != 0 || HasClassEE(context, a) != 0);
}

bool SingleItemGroup(const TranslationContext &context, std::int16_t g) {
    return Start(context, g) >= 1 && Start(context, g) == End(context, g);
}

// The group of the participle that belongs to auxiliary group g, 0 for none.
std::int16_t FindParticipleGroup(TranslationContext &context, std::int16_t g,
                                 std::int16_t firstGroup, std::int16_t lastGroup) {
    const std::int16_t a = End(context, g);
    const std::int16_t clauseStart = Start(context, firstGroup);
    const std::int16_t clauseEnd = End(context, lastGroup);
    const auto agrees = [&](std::int16_t w) {
        return AreNumbersCompatible(context, a, w, ' ') != 0 &&
               AreGendersCompatible(context, a, w) != 0;
    };
    // Two layouts are handled: a comma insertion after the auxiliary, or a single adverbial group.
    // With the auxiliary in group 2, commas in 3 and 6 and the insertion in 4 and 5, f starts at
    // 4, moves to 6, and group 7 is tested as the participle.
    if (Cls(context, End(context, P16(g + 1))) == ',') {
        // After a comma insertion: the group after the insertion's closing comma.
        std::int16_t f = P16(g + 2);
        if (IsBetweenCommas(context, End(context, f), 0, a, 0) != 0) {
            const std::int16_t r = FindRightComma(context, End(context, f), 0, 0, 0);
            if (r != -1 && r < context.clauses.segmentEnd)
                f = Grp(context, r);
        }
        const std::int16_t w = End(context, P16(f + 1));
        // When f is already the last group, no governing group is looked up, and the group
        // returned may lie beyond lastGroup. AttachParticiple has a separate branch for a
        // participle past that end.
        const std::int16_t gw = f < lastGroup ? FindGoverningGroup(context, w) : std::int16_t{0};
        if (Cls(context, End(context, f)) != ',' || !SingleItemGroup(context, P16(f + 1)) ||
            (!Has(context, w, Reading::E) && !Has(context, w, Reading::A)) ||
            (gw > 0 && gw != g &&
             IsBetweenCommas(context, End(context, gw), 0, clauseStart, clauseEnd) == 0))
            return 0;
        // An auxiliary of the first kind takes a reading E without further tests; other
        // combinations need agreement in number and gender.
        if ((HasClassEFOrPV(context, a) != 0 && Has(context, w, Reading::E)) || agrees(w))
            return P16(f + 1);
        return 0;
    }
    // After an adverbial group.
    const std::int16_t d = P16(g + 1);
    // Leaves room for both the adverbial group and the participle after it, so the result of this
    // layout stays within lastGroup.
    if (d >= lastGroup)
        return 0;
    const std::int16_t w = End(context, P16(d + 1));
    const std::int16_t gd = FindGoverningGroup(context, w);
    const std::int16_t ed = End(context, d);
    // The participle must be free for this auxiliary: it has no governing group, is governed by g,
    // or its governor stands between commas or has reading M.
    const bool governed =
        gd < 1 || gd == g ||
        IsBetweenCommas(context, End(context, gd), 0, clauseStart, clauseEnd) != 0 ||
        Has(context, End(context, gd), Reading::M);
    const bool adverbial =
        (CodeIn(context, ed, 0, "nmash") && Has(context, Start(context, d), Reading::P)) ||
        Has(context, ed, Reading::D);
    if (!governed || !adverbial)
        return 0;
    if ((HasClassEFOrPV(context, a) != 0 && Has(context, w, Reading::E)) ||
        ((Has(context, w, Reading::E) || Has(context, w, Reading::A)) && agrees(w)))
        return P16(d + 1);
    return 0;
}

// The auxiliary a and the participle p exchange places in the word list. Both copies are made
// before either entry is replaced (replacing an entry deletes its Term); without memory for
// both nothing changes.
bool ExchangeTerms(TranslationContext &context, std::int16_t a, std::int16_t p) {
    feframework::Term *aTerm = ItemAt(context, a);
    feframework::Term *pTerm = ItemAt(context, p);
    if (aTerm == nullptr || pTerm == nullptr)
        return false;
    std::unique_ptr<feframework::Term> pCopy = syntax::BackupOf(*pTerm);
    std::unique_ptr<feframework::Term> aCopy = syntax::BackupOf(*aTerm);
    if (pCopy == nullptr || aCopy == nullptr)
        return false;
    // Item numbers count from 1 and list indexes from 0, so item 5 is entry 4. A successful SetAt
    // hands the copy to the list, hence the release; after a failure the smart pointer still owns
    // the copy and frees it.
    if (context.lexColl->SetAt(P16(a - 1), pCopy.get()) == 0)
        return false;
    pCopy.release();
    if (context.lexColl->SetAt(P16(p - 1), aCopy.get()) != 0)
        aCopy.release();
    return true;
}

} // namespace

// Links auxiliary group g to its participle and shifts codes and predicate status from one to the
// other. Nothing changes if g is the last group, does not end in an auxiliary, or has no
// participle that qualifies.
void AttachParticiple(TranslationContext &context, std::int16_t g, std::int16_t firstGroup,
                      std::int16_t lastGroup) {
    ClauseWorkspace &w = context.clauses;
    const std::int16_t a = End(context, g);
    if (g < 1 || !IsAuxiliary(context, a) || g >= lastGroup)
        return;
    if (!SingleItemGroup(context, g) && Code(context, FindGroupVerb(context, g), 1) != '*')
        return;
    const std::int16_t f = FindParticipleGroup(context, g, firstGroup, lastGroup);
    const std::int16_t p = End(context, f);
    if (f < 1 || p < 1)
        return;
    // One reading is fixed before the linking, because the steps below choose codes by the
    // participle's reading.
    if (IsAmbiguous(context, p) != 0) {
        if (Has(context, p, Reading::E))
            KeepReadingE(context, p);
        else
            KeepReadingA(context, p);
    }
    LinkAuxiliaryAndParticiple(context, a, p);
    // Group numbers count from 1 and these arrays from 0, hence the -1. The span runs from the
    // start of the auxiliary group to the end of the participle group, so whatever stands between
    // them is included.
    RenderVerbGroupNegation(context, context.groups.starts[static_cast<std::size_t>(g - 1)],
                            context.groups.ends[static_cast<std::size_t>(f - 1)]);
    if (HasClassEE(context, a) != 0) {
        if (Has(context, p, Reading::A) || Code(context, p, 1) == 0xE2)
            SetCode(context, p, 1, 0xE2);
        else if (Code(context, p, 11) != 'b')
            SetCode(context, p, 25, 'p');
    }
    bool moved = false;
    if (Code(context, a, 1) == '-') {
        if (feframework::Term *term = ItemAt(context, a))
            term->SetSingleVariant(feframework::kLiteralParadigm, 0, "@");
        SetCode(context, p, 24, Cls(context, a));
        moved = true;
    } else {
        const std::int16_t sg = Start(context, g);
        const unsigned char neg = Code(context, sg, 27);
        // When both parts carry the same negation mark, one is reset to '0' so that it does not
        // stand twice. The group's first item gives it up if the auxiliary has an empty
        // translation, otherwise the participle does.
        if ((neg == 'n' || neg == 'N') && Code(context, p, 27) == neg)
            SetCode(context, HasEmptyTranslation(context, a) != 0 ? sg : p, 27, '0');
        if (sg < a) {
            if (!CodeIn(context, p, 0, "v\xEE\xEF")) {
                const unsigned char c1 = Code(context, p, 1);
                SetCode(context, p, 0, c1 == 0xEE || c1 == 0xEF ? c1 : 'b');
            }
            // Slot 3 is saved in slot 4 before it is overwritten; in the opposite order the old
            // code would be lost.
            SetCode(context, p, 4, Code(context, p, 3));
            SetCode(context, p, 3, '0');
            SetCode(context, p, 1, 'Y');
            SetCode(context, a, 18, 'b');
        }
    }
    // Read after the branch above, which may have replaced the auxiliary's variants, so the answer
    // reflects the new rendering.
    const bool visible = HasEmptyTranslation(context, a) == 0;
    if (visible)
        SetCode(context, p, 23, 'E');
    const std::int16_t ci = FindPredicateCandidate(context, a);
    // FormKind reads slot 3, which the branch for longer auxiliary groups may just have set to
    // '0', so this test must stay behind it.
    if (FormKind(context, p) != 0) {
        if (p <= End(context, lastGroup)) {
            // The participle takes the auxiliary's place among the predicates.
            if (In(w.assignedPredicates, a)) {
                Leave(w.assignedPredicates, a);
                AddAssignedPredicate(context, p);
            }
            if (ci != -1) {
                RemovePredicateCandidateAt(context, ci);
                AddPredicateCandidate(context, p);
            }
            if (moved)
                w.phraseStart[static_cast<std::size_t>(p)] = syntax::PhraseStart(context, a);
            else if (visible)
                SetCode(context, p, 23, 'E');
        } else if (ExchangeTerms(context, a, p) && Code(context, a, 25) == 'p') {
            // Reached only if the exchange succeeded and slot 25 at position a then holds 'p'; the
            // exchange runs first because && evaluates from left to right.
            InsertBeAuxiliary(context, g);
        }
    } else {
        // Slot 1 is tested before the next line overwrites it with 'Y', which would hide the 0xE2
        // mark.
        if (Code(context, p, 1) == 0xE2)
            SetCode(context, p, 25, 'p');
        SetCode(context, p, 1, 'Y');
        SetCode(context, a, 18, 'B');
    }
}

std::int16_t InsertTermAt(feframework::LexColl &list, std::int16_t position,
                          feframework::Term *term) {
    // Positions count from 1, and one past the end appends: a list of 5 terms takes positions 1 to
    // 6, where 6 becomes index 5. A null term, a position out of range or a list at its limit
    // returns 0 before the list is touched.
    if (term == nullptr || position < 1 || position > list.GetCount() + 1 ||
        list.GetCount() >= kMaxInsertedTermPosition)
        return 0;
    return list.InsertAt(P16(position - 1), term) != 0 ? 1 : 0;
}

} // namespace fexlat::clauses
