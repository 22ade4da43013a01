/*
 * Analyses one clause, given as a range of items, by settling its predicate and extent first and
 * its subject, mode, objects and complements afterwards. A ClauseAnalysis passed by reference
 * carries the range, its groups and the chosen predicate, while the candidate, assigned and object
 * sets in context.clauses hold what is shared between steps and between clauses. The steps run in
 * a fixed order, because a cut made for one predicate shortens the range that the following steps
 * scan. Ambiguous items are decided by trial: one reading is kept on a copied item, the result is
 * tested, and the item is then either left as it is or restored.
 */
#include "clauses/clause_analysis.h"

#include "clauses/analysis_support.h"
#include "clauses/clause_analysis_standins.h"
#include "clauses/clause_relations.h"
#include "clauses/item_compatibility.h"
#include "clauses/rule_library_standins.h"
#include "clauses/subject_mode.h"
#include "clauses/subject_tests.h"
#include "clauses/variant_access.h"
#include "drop_readings.h"
#include "keep_readings.h"
#include "synthesis/verb_complements.h"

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
using support::Start;
using support::TrialCopy;

// Both class strings are split before "byge" because b is a hexadecimal digit and would otherwise
// be read as part of the escape in front of it. This longer set decides which verbs may take an
// infinitive complement; the shorter one below serves the search for a subject after the verb.
constexpr char kVerbClasses[] = "v\xA3\xEE\xEF"
                                "byge";
constexpr char kSubjectVerbClasses[] = "v\xA3"
                                       "byge";

// The kind is worked out from the code at place 3 of the item. The steps below treat kind 3 as a
// finite verb and single out kind 0 among the infinitive complements.
std::int16_t FormKind(TranslationContext &context, std::int16_t x) {
    return GetVerbFormKind(context, x, Code(context, x, 3));
}

// Positions below 1 answer false before the class tests are reached, so the end of a group can be
// passed in without a check of its own.
bool IsAuxiliary(TranslationContext &context, std::int16_t a) {
    return a >= 1 && (HasClassEFOrPV(context, a) != 0 || HasClassEE(context, a) != 0);
}

// Returns a reference so that callers can assign through it. A position outside 1 to
// kMaxItemPosition yields a shared dummy that is set to 0 again on each such call: a write to it
// changes no phrase, and a read gives 0.
std::int16_t &PhraseStartOf(TranslationContext &context, std::int16_t x) {
    static std::int16_t none = 0;
    if (x < 1 || x > kMaxItemPosition) {
        none = 0;
        return none;
    }
    return context.clauses.phraseStart[static_cast<std::size_t>(x)];
}

// Follows the same convention as PhraseStartOf, with a dummy of its own, so an assignment for an
// invalid position leaves the phrase ends of real items alone.
std::int16_t &PhraseEndOf(TranslationContext &context, std::int16_t x) {
    static std::int16_t none = 0;
    if (x < 1 || x > kMaxItemPosition) {
        none = 0;
        return none;
    }
    return context.clauses.phraseEnd[static_cast<std::size_t>(x)];
}

// An index outside the set gives -1. Callers rely on this when they step to the neighbour of an
// entry, as in j or e + 1, and compare the result with item positions, which start at 1.
std::int16_t CandidateAt(const PositionSet &set, std::int16_t i) {
    return i >= 0 && i < set.count ? set.elements[static_cast<std::size_t>(i)] : std::int16_t{-1};
}

// The clause ends earlier: a boundary at item r, the clause's last item and group follow.
void CutAt(TranslationContext &context, ClauseAnalysis &c, std::int16_t r) {
    // The boundary item itself stays in this clause: a cut at item 7 of the range 1 to 12 leaves 1
    // to 7. Last item and last group must change together, since some steps loop over groups and
    // others pass item positions.
    InsertClauseBoundary(context, r);
    c.last = r;
    c.lastGroup = Grp(context, r);
}

// The item takes over y's standing among the predicate candidates and assigned predicates.
void TakeStatus(TranslationContext &context, std::int16_t item, std::int16_t y) {
    // The two memberships are tested separately, so an item coordinated with a mere candidate does
    // not become an assigned predicate as well. If y is in neither set, nothing changes.
    ClauseWorkspace &w = context.clauses;
    if (In(w.predicateCandidates, y))
        AddPredicateCandidate(context, item);
    if (In(w.assignedPredicates, y))
        AddAssignedPredicate(context, item);
}

// Steps 1 and 2: the index of the clause's predicate candidate in the set, the set's count
// for none.
std::int16_t ChoosePredicateCandidate(TranslationContext &context, ClauseAnalysis &c) {
    // The first candidate in set order that lies within the clause wins. If there is none, a verb
    // still has to be found and added, and the index is then looked up anew.
    ClauseWorkspace &w = context.clauses;
    std::int16_t i = 0;
    for (; i < w.predicateCandidates.count; ++i) {
        const std::int16_t e = CandidateAt(w.predicateCandidates, i);
        // A first item that is already an assigned predicate is passed over, so the clause looks
        // further for a predicate of its own.
        if (e == c.first && In(w.assignedPredicates, e))
            continue;
        if (e >= c.first && e <= c.last)
            return i;
    }
    // No candidate: an ambiguous finite verb, taken when a nominal candidate of the clause is
    // its subject while it is tried as a verb.
    const std::int16_t r = FindAmbiguousFiniteVerb(context, c.first, c.last);
    if (r <= 0)
        return i;
    std::int16_t n = -1;
    {
        // Without memory for the copy the verb is not tried.
        TrialCopy copy(context, r);
        if (!copy.Made())
            return i;
        // The verb reading is kept only while nominals are tested against it. The set also holds
        // candidates of other clauses, hence the check on the clause number, and the loop ends at
        // the first nominal accepted. The item is restored before the real selection below.
        KeepReadingV(context, r);
        for (std::int16_t k = 0; k < w.nominalCandidates.count && n < 0; ++k) {
            const std::int16_t e = CandidateAt(w.nominalCandidates, k);
            if (FindClauseOfItem(context, e, 0, 0) == w.currentClause &&
                CanBeSubject(context, e, -1) != 0 && AcceptSubject(context, e, r) != 0)
                n = e;
        }
        copy.Restore();
    }
    const std::int16_t g = Grp(context, syntax::PhraseStart(context, r));
    // A C reading at the end of the group just before the verb's phrase cancels the subject found,
    // unless that group is the one that opens the clause. With first group 3, a verb phrase
    // starting in group 6 has group 5 checked, while one starting in group 4 skips the test.
    if (n > 0 && c.firstGroup < g - 1 && Has(context, End(context, P16(g - 1)), Reading::C))
        n = -1;
    if (n > 0 && AreInSameParenthetical(context, n, r, c.first, c.last, 1) != 0) {
        const std::int16_t p = SelectFiniteVerbInRange(context, c.first, c.last);
        // The current predicate is written even when the selection gives -1, so it then stands for
        // no predicate. The index returned is looked up after the insertion instead of being
        // assumed to be the last.
        w.currentPredicate = p;
        if (p != -1 && AddPredicateCandidate(context, p) != 0)
            return FindPredicateCandidate(context, p);
    }
    return w.predicateCandidates.count;
}

// Step 3: the predicate, and the cut at a short inserted clause between commas.
void TakePredicate(TranslationContext &context, ClauseAnalysis &c, std::int16_t i) {
    // Relies on the caller having set c.predicate to -1: the field is written only for a candidate
    // inside the range. The cut further down needs a chain of conditions, and the first one that
    // fails leaves the extent as it was.
    ClauseWorkspace &w = context.clauses;
    const std::int16_t g = Grp(context, CandidateAt(w.predicateCandidates, i));
    if (IsAuxiliary(context, End(context, g)))
        AttachParticiple(context, g, c.firstGroup, c.lastGroup);
    // The candidate is read from the set a second time, so that a change made while the participle
    // was attached is taken into account.
    const std::int16_t v = CandidateAt(w.predicateCandidates, i);
    if (v >= c.first && v <= c.last)
        c.predicate = v;
    w.currentPredicate = c.predicate;
    if (v > 0)
        AddAssignedPredicate(context, v);
    if (v <= 0 || IsBetweenCommas(context, v, 0, c.first, c.last) == 0)
        return;
    const std::int16_t l = FindLeftComma(context, v, 0, c.first, c.last);
    const std::int16_t r = FindRightComma(context, v, 0, c.first, c.last);
    if (l == -1 || r == -1 || IsShortInsertedClause(context, l, r) == 0)
        return;
    const std::int16_t s = FindSubjectGroupBeforeVerb(context, v);
    const std::int16_t es = End(context, s);
    // Both parts must be able to stand alone: the span between the commas and, if anything
    // precedes the left comma, the stretch from the start of the clause up to it.
    if (SpanFormsClause(context, l, r) == 0 ||
        (c.first < l && SpanFormsClause(context, c.first, l) == 0) || s <= 0)
        return;
    // The group found as subject must be a doubtful one for the cut to go ahead: it ends after the
    // predicate, has '-' at place 17, is a reflexive pronoun for this verb, or has class 'm'.
    // Otherwise the clause keeps its extent.
    if (!(es > w.currentPredicate || Code(context, es, 17) == '-' ||
          IsReflexivePronounForVerb(context, es, v) != 0 || Cls(context, es) == 'm'))
        return;
    // With a clause 1 to 14 and commas at 5 and 9, the cut falls at 5 and the clause becomes 1 to
    // 5. Its predicate goes back to -1, because the verb now lies beyond the end. If the clause
    // starts at the left comma instead, the cut falls at the right one and the predicate stays.
    if (c.first < l && FindDetachedBoundary(context, l) < 0) {
        // The inserted clause with this verb becomes the next clause.
        CutAt(context, c, l);
        c.predicate = -1;
        w.currentPredicate = -1;
    } else if (c.first >= l && c.last > r && FindDetachedBoundary(context, r) < 0) {
        CutAt(context, c, r);
    }
}

// Step 4: the verbs coordinated with the predicate; the group of the last one taken.
std::int16_t TakeCoordinatedVerbs(TranslationContext &context, ClauseAnalysis &c, std::int16_t g1) {
    // Conjuncts are numbered from 1 and taken in neighbouring pairs, so three conjuncts give the
    // pairs 1-2 and 2-3. A clause that contains a detached predicate is left alone and the
    // predicate's own group is returned.
    ClauseWorkspace &w = context.clauses;
    std::int16_t cz = g1;
    if (ContainsDetachedPredicate(context, c.first, c.last) != 0)
        return cz;
    const Conjuncts list(context, End(context, g1), c.first, c.last, 1);
    for (std::int16_t k = 1; k < list.Count(); ++k) {
        const std::int16_t a = list.GroupOf(k);
        const std::int16_t b = list.GroupOf(P16(k + 1));
        const std::int16_t eb = End(context, b);
        // The result is set anew for each pair, so the last pair decides. For conjuncts in groups
        // 4, 6 and 9 it is 9 if the verb of group 9 is taken, and 6 if it is not.
        cz = a;
        const bool finite = FormKind(context, eb) == 3;
        const std::int16_t ps = syntax::PhraseStart(context, eb);
        // A finite verb has to be a predicate candidate already, while other forms pass without
        // that. While subjects are waiting, a finite verb that finds its subject in an earlier
        // clause is refused, unless an item with reading C stands directly before its phrase. The
        // '@' of the left conjunct counts only in the first pair.
        if ((k > 1 || Code(context, End(context, a), 1) != '@') && Code(context, eb, 1) != '@' &&
            (In(w.predicateCandidates, eb) || !finite) &&
            (w.waitingSubjectCount == 0 || !finite ||
             FindSubjectInEarlierClause(context, eb) == -1 ||
             (ps > c.first && Has(context, P16(ps - 1), Reading::C)))) {
            AddAssignedPredicate(context, eb);
            // A verb that is not yet a candidate here is a non-finite form, as the condition above
            // lets no other through. It shares the auxiliary of the first verb group and joins the
            // candidates, so that later steps can find it there.
            if (!In(w.predicateCandidates, eb) && CodeIn(context, eb, 0, "ea")) {
                LinkAuxiliaryAndParticiple(context, FindGroupVerb(context, g1), eb);
                AddPredicateCandidate(context, eb);
            }
            cz = b;
        }
    }
    return cz;
}

// Step 5: the cut before the next predicate candidate that opens a clause of its own.
void CutBeforeNextPredicate(TranslationContext &context, ClauseAnalysis &c, std::int16_t cz) {
    // Looks only at the candidate that follows the last coordinated verb in the set. If there is
    // none, or it lies past the end of the clause, the extent stands.
    ClauseWorkspace &w = context.clauses;
    const std::int16_t ez = End(context, cz);
    const std::int16_t j = P16(FindPredicateCandidate(context, ez) + 1);
    const std::int16_t n = CandidateAt(w.predicateCandidates, j);
    if (j <= 0 || n < 0 || n > c.last)
        return;
    const std::int16_t ps = syntax::PhraseStart(context, n);
    const std::int16_t before = End(context, P16(Grp(context, ps) - 1));
    const bool coordinated =
        ps - 1 <= ez && CodeIn(context, P16(ps - 1), 0, "c,") && CanCoordinate(context, ez, n) != 0;
    if (!coordinated && before > c.first) {
        const std::int16_t s1 = FindSubjectGroupBeforeVerb(context, n);
        const std::int16_t s2 = FindSubjectGroupBeforeVerb(context, w.currentPredicate);
        std::int16_t r;
        // The next verb has no usable subject of its own here: none was found beyond group 1, it
        // shares the group found for the current predicate, or a waiting subject is taken for it.
        // The cut then goes right before its phrase. TakePendingSubject is asked last, once the
        // group found has been ruled out.
        if (s1 <= 1 || s1 == s2 ||
            (w.waitingSubjectCount != 0 && CanBeSubjectOfVerb(context, End(context, s1), -1) == 0 &&
             TakePendingSubject(context, n) > 0)) {
            r = P16(ps - 1);
            // The cut moves left to a comma only when the span from the comma to the end forms a
            // clause and the shorter span from the phrase start does not. It never moves back past
            // the last coordinated verb.
            const std::int16_t lc = FindLeftComma(context, n, 0, ez, c.last);
            if (lc > 0 && lc >= ez && w.waitingSubjectCount == 0 &&
                SpanFormsClause(context, lc, c.last) != 0 &&
                SpanFormsClause(context, r, c.last) == 0)
                r = lc;
        } else {
            const std::int16_t es1 = End(context, s1);
            // The next verb has a subject of its own, and the cut keeps it on the proper side. A
            // subject phrase at items 8 to 9 gives a cut at 7. If its group lies before the
            // subject group of the current predicate, the cut goes one item past the phrase: 3 to
            // 4 gives 5.
            r = s1 < s2 ? P16(syntax::PhraseEnd(context, es1) + 1)
                        : P16(syntax::PhraseStart(context, es1) - 1);
        }
        // An item with reading M and '+' at place 23 that agrees in number with the next verb
        // belongs to that verb, so the cut steps back one group. The test on the first group keeps
        // the cut from leaving the clause.
        if (c.firstGroup < Grp(context, r) && Has(context, r, Reading::M) &&
            Code(context, r, 23) == '+' && AreNumbersCompatible(context, n, r, ' ') != 0)
            r = End(context, P16(Grp(context, r) - 1));
        // Whatever was chosen above, the cut may not lie past the group before the verb's phrase;
        // otherwise the verb would stay in the clause it is being separated from.
        if (before < r)
            r = before;
        // When the next verb is the very last item, the old boundary behind it goes first, so that
        // what is cut off runs on into the following clause.
        if (n == c.last)
            RemoveBoundaryAt(context, FindBoundary(context, c.last));
        CutAt(context, c, r);
        return;
    }
    // n goes with the verb before it: the clause may still end at a conjunction or comma
    // right after the coordination.
    const std::int16_t next = End(context, P16(cz + 1));
    if (cz < c.lastGroup && (Has(context, next, Reading::C) || Cls(context, next) == ',') &&
        FindBoundary(context, next) < 0)
        CutAt(context, c, next);
}

// Step 7: an ambiguous item after a conjunction decided against the conjuncts before it.
void ResolveAfterConjunction(TranslationContext &context, ClauseAnalysis &c, std::int16_t l) {
    ClauseWorkspace &w = context.clauses;
    const std::int16_t x = End(context, l);
    const std::int16_t before = End(context, P16(l - 1));
    // Tries one reading of an item: when accept agrees, the kept reading stays, otherwise the item
    // is put back. Without memory for the copy nothing is tried. The accept functions change the
    // candidate sets only on success, because restoring the item would not undo that.
    const auto trial = [&](std::int16_t item, void (*keep)(TranslationContext &, std::int16_t),
                           const auto &accept) {
        TrialCopy copy(context, item);
        if (!copy.Made())
            return;
        keep(context, item);
        if (accept())
            copy.Drop();
        else
            copy.Restore();
    };
    if (IsAmbiguous(context, x) != 0 && l > c.firstGroup &&
        (CodeIn(context, before, 0, "c,") || IsCoordinatingConjunction(context, before) != 0)) {
        // Group l - 1 holds the conjunction or comma, so the search starts at l - 2 and walks
        // left, nearest conjunct first. It stops as soon as x is decided or a bracket or quote has
        // been compared.
        for (std::int16_t k = P16(l - 2); k >= c.firstGroup; --k) {
            const std::int16_t y = End(context, k);
            const std::int16_t s = Start(context, P16(k + 1));
            const bool yNominal = In(w.nominalCandidates, y);
            const bool nextInClause = l < Grp(context, c.last);
            const std::int16_t z = End(context, P16(l + 1));
            if (Has(context, y, Reading::N) && Has(context, x, Reading::N)) {
                if ((ResolveNounsInRange(context, s, c.last) == x ||
                     FindNextConjunct(context, k, c.last) == l) &&
                    yNominal)
                    AddNominalCandidate(context, x);
            }
            // Here x has the readings M and T and a noun follows, so the noun z after it is
            // matched with y instead of x. The check that l is not the last group keeps z inside
            // the clause.
            if (Has(context, y, Reading::N) && Has(context, x, Reading::M) &&
                Has(context, x, Reading::T) && nextInClause && Has(context, z, Reading::N)) {
                if ((ResolveNounsInRange(context, s, c.last) == z ||
                     FindNextConjunct(context, k, c.last) == l + 1) &&
                    yNominal)
                    AddNominalCandidate(context, z);
            }
            if (Has(context, y, Reading::V) && Has(context, x, Reading::V)) {
                if (ResolveVerbsInRange(context, s, c.last) == x) {
                    TakeStatus(context, x, y);
                } else {
                    // Written out instead of using the trial helper because there are three
                    // outcomes: x joins y's coordination, x is a finite verb that starts a clause
                    // of its own, or x goes back to being ambiguous.
                    TrialCopy copy(context, x);
                    if (copy.Made()) {
                        KeepReadingV(context, x);
                        if (CanCoordinate(context, y, x) != 0) {
                            copy.Drop();
                            TakeStatus(context, x, y);
                        } else if (SpanFormsClause(context, Start(context, P16(l - 1)), c.last) !=
                                       0 &&
                                   FormKind(context, x) == 3) {
                            copy.Drop();
                            AddPredicateCandidate(context, x);
                            AddAssignedPredicate(context, x);
                            // The boundary goes to the start of the conjunction's group, so x
                            // falls outside the clause. The end is then read back from the
                            // boundary list at the current clause, which keeps last item and last
                            // group in line with it.
                            InsertClauseBoundary(context, Start(context, P16(l - 1)));
                            c.last = BoundaryAt(context, w.currentClause);
                            c.lastGroup = Grp(context, c.last);
                        } else {
                            copy.Restore();
                        }
                    }
                }
            }
            if (Has(context, y, Reading::V) && Has(context, x, Reading::M) &&
                Has(context, x, Reading::T) && nextInClause && Has(context, z, Reading::V)) {
                if (ResolveVerbsInRange(context, s, c.last) == z)
                    TakeStatus(context, z, y);
                else
                    trial(z, KeepReadingV, [&] {
                        const bool ok = CanCoordinate(context, y, z) != 0;
                        if (ok)
                            TakeStatus(context, z, y);
                        return ok;
                    });
            }
            if (Has(context, y, Reading::V) && Has(context, x, Reading::E)) {
                trial(x, KeepReadingE, [&] {
                    if (CanCoordinate(context, y, x) == 0)
                        return false;
                    // Once x fits y, the whole coordination is settled together: each conjunct
                    // from the second on takes over y's standing, and those without a verb reading
                    // share the auxiliary of y's group.
                    const Conjuncts list(context, y, c.first, c.last, 0);
                    for (std::int16_t e = 2; e <= list.Count(); ++e) {
                        const std::int16_t we = End(context, list.GroupOf(e));
                        if (!Has(context, we, Reading::V))
                            LinkAuxiliaryAndParticiple(context, FindGroupVerb(context, k), we);
                        TakeStatus(context, we, y);
                    }
                    return true;
                });
            }
            if ((Has(context, y, Reading::E) || Has(context, y, Reading::A)) &&
                Has(context, x, Reading::E))
                trial(x, KeepReadingE, [&] { return CanCoordinate(context, y, x) != 0; });
            if ((Has(context, y, Reading::A) || Has(context, y, Reading::E)) &&
                Has(context, x, Reading::A))
                trial(x, KeepReadingA, [&] { return CanCoordinate(context, y, x) != 0; });
            if (IsAmbiguous(context, x) == 0 || IsBracketOrQuoteChar(context, Cls(context, y)) != 0)
                break;
        }
    }
    // Still ambiguous at the head of the clause (or after a bracket): a finite verb between a
    // clause before and a nominal after, else no verb at all.
    if (IsAmbiguous(context, x) == 0 ||
        !(l == c.firstGroup || IsBracketOrQuoteChar(context, Cls(context, before)) != 0))
        return;
    // This branch needs l to lie after the first group, so it is reached only behind a bracket or
    // quote. An ambiguous item at the head of the clause goes to the branch below and loses its
    // verb reading if it has one.
    if (Has(context, x, Reading::V) && Has(context, x, Reading::E) && l < c.lastGroup - 1 &&
        In(w.nominalCandidates, End(context, P16(l + 1))) && l > c.firstGroup &&
        SpanFormsClause(context, before, c.last) != 0 && FormKind(context, x) == 3) {
        KeepReadingV(context, x);
        AddPredicateCandidate(context, x);
        AddAssignedPredicate(context, x);
        if (CanCoordinate(context, w.currentPredicate, x) == 0) {
            InsertClauseBoundary(context, Start(context, P16(l - 1)));
            c.last = BoundaryAt(context, w.currentClause);
            c.lastGroup = Grp(context, c.last);
        }
    } else if (Has(context, x, Reading::V)) {
        DropReadingV(context, x);
    }
}

// Step 8: the infinitive complement of the verb that ends group l.
void LinkInfinitiveComplement(TranslationContext &context, ClauseAnalysis &c, std::int16_t l) {
    const std::int16_t x = End(context, l);
    // Stored for each group, before the class test, since the steps that follow read phrase ends
    // of items that are not verbs too.
    PhraseEndOf(context, x) = FindPhraseEnd(context, x, c.last);
    if (!CodeIn(context, x, 0, kVerbClasses))
        return;
    // An auxiliary the tense or construction rules split off a verb form ('*' at place 1:
    // "shall", "would", "like to") already carries the infinitive after it as its own verb,
    // with its English joined; rendering that as a complement would give "shall to eat".
    if (Code(context, x, 1) == '*')
        return;
    const std::int16_t f = FindInfinitiveComplement(context, x, c.last);
    if (f <= 0)
        return;
    const std::int16_t ef = End(context, f);
    const std::int16_t gv = FindGoverningPredicateCandidateGroup(context, ef);
    std::int16_t c1 = FindFirstConjunct(context, ef, c.last, 0);
    // A coordination reaching back before the infinitive counts only if a conjunction stands
    // directly before its phrase or an odd number of commas lies between. Otherwise it is dropped,
    // and the infinitive is judged by itself.
    if (c1 > 0 && c1 < f) {
        const std::int16_t ps = syntax::PhraseStart(context, ef);
        const bool afterConjunction =
            ps > c.first && (Has(context, P16(ps - 1), Reading::C) ||
                             IsCoordinatingConjunction(context, P16(ps - 1)) != 0);
        if (!afterConjunction && HasOddCommasBetween(context, End(context, c1), ef) == 0)
            c1 = 0;
    }
    // An infinitive governed by some other verb group is not the complement of x. It still passes
    // if the governor is its own group, this verb's group, or the group that also governs x.
    if (gv > 0 && gv != f && gv != l && gv != FindGoverningPredicateCandidateGroup(context, x))
        return;
    // If the coordination of the infinitive starts with this very verb, the two stand side by side
    // and neither is the complement of the other.
    if (c1 > 0 && c1 == l)
        return;
    if ((FormKind(context, x) == 0 || CodeIn(context, FindGroupVerb(context, l), 1, "zZY\xC3")) &&
        Cls(context, x) == Code(context, ef, 24) && Code(context, ef, 23) == 'E')
        return;
    // The conjuncts are collected before the complement is rendered, so the list reflects the
    // state before that call.
    const Conjuncts list(context, ef, c.first, c.last, 0);
    if (RenderVerbComplements(context, l, f, -1) == 0)
        return;
    const std::int16_t vl = FindGroupVerb(context, l);
    const std::int16_t vf = FindGroupVerb(context, f);
    if (Code(context, vl, 27) == 'n' && Code(context, vl, 5) == 'm' &&
        Code(context, vf, 1) == 'Y' && Code(context, vf, 27) == 'n') {
        // One negation for the verb and its infinitive.
        for (const std::int16_t item : {vl, x, vf, ef})
            SetCode(context, item, 27, '0');
    }
    const std::int16_t pf = syntax::PhraseStart(context, ef);
    std::int16_t p = Has(context, pf, Reading::P) ? Grp(context, pf) : std::int16_t{0};
    // The remaining conjuncts follow the first infinitive. Participles share its auxiliary, and
    // forms of kind 0 are rendered as complements of the same verb. The group p moves on to a
    // conjunct's own P item when its code at place 4 equals the previous one. The first rendering
    // that fails ends the series.
    for (std::int16_t e = 2; e <= list.Count(); ++e) {
        const std::int16_t gm = list.GroupOf(e);
        const std::int16_t we = End(context, gm);
        if ((Has(context, we, Reading::E) || Has(context, we, Reading::A)) &&
            FormKind(context, we) != 0)
            LinkAuxiliaryAndParticiple(context, FindGroupVerb(context, f), we);
        if (Has(context, we, Reading::V) && FormKind(context, we) == 0) {
            const std::int16_t pw = syntax::PhraseStart(context, we);
            if (p != 0 && Has(context, pw, Reading::P) &&
                Code(context, pw, 4) == Code(context, End(context, p), 4))
                p = Grp(context, pw);
            if (RenderVerbComplements(context, l, gm, p) == 0)
                break;
        }
    }
    if (!CodeIn(context, x, 18, "bB"))
        SetCode(context, x, 18, 'b');
}

// Step 9: the subject after the verb that ends group l, and the de-complements of a negated
// verb.
void FindSubjectAfterVerb(TranslationContext &context, ClauseAnalysis &c, std::int16_t l) {
    ClauseWorkspace &w = context.clauses;
    const std::int16_t x = End(context, l);
    const bool ee = HasClassEE(context, x) != 0;
    // Items for which HasClassEE holds skip the tests on class, codes and empty translation, but
    // the last condition on places 26 and 1 applies to them as well.
    const bool searched = ((CodeIn(context, x, 0, kSubjectVerbClasses) &&
                            Code(context, x, 1) != 0xE2 && Code(context, x, 13) != '0' &&
                            (Code(context, x, 6) != 'o' || Code(context, x, 17) != '-')) ||
                           ee) &&
                          (HasEmptyTranslation(context, x) == 0 || ee) &&
                          !(CodeIn(context, x, 26, "omsahn") && Code(context, x, 1) == '@');
    if (searched) {
        // Places 13 and 25 must agree before a search is worth making: 'm' at 13 needs s or S at
        // 25, and 'b' at 13 excludes them. On a mismatch f is 0 and the block below is skipped.
        const bool noSearch = (Code(context, x, 13) == 'm' && !CodeIn(context, x, 25, "sS")) ||
                              (Code(context, x, 13) == 'b' && CodeIn(context, x, 25, "sS"));
        const std::int16_t f =
            noSearch ? std::int16_t{0}
                     : FindSubjectGroupInRange(context, x, syntax::PhraseStart(context, x), c.last);
        const std::int16_t s = End(context, f);
        // A group already used as a subject is left alone, as is the one an assigned predicate
        // already has before it. The exception is an item of class EE for which a waiting subject
        // can be taken.
        if (f > 0 && s > 0 && !In(w.subjects, s) &&
            (!In(w.assignedPredicates, x) || FindSubjectGroupBeforeVerb(context, x) != f ||
             (ee && w.waitingSubjectCount > 0 && TakePendingSubject(context, x) > 0))) {
            const bool plain = !Has(context, s, Reading::A) && !Has(context, s, Reading::E) &&
                               ReadingFeatureV0Is1(context, s) == 0;
            // A clitic that already fills the object slot rules out the noun, unless the group
            // found is that clitic itself. The same holds for the indirect object with 'd'. Only a
            // group that fits neither slot is taken as the subject.
            const bool object = CanBeDirectObject(context, s, x) != 0 &&
                                (HasCliticPronoun(context, x, 'b') == 0 ||
                                 FindCliticPronoun(context, x, 'b') == f) &&
                                plain;
            const bool indirect =
                CanBeIndirectObject(context, s, x) != 0 && plain &&
                (HasCliticPronoun(context, x, 'd') == 0 || FindCliticPronoun(context, x, 'd') == f);
            if (!object && !indirect) {
                SetCode(context, x, 26, Cls(context, s));
                if (!Has(context, s, Reading::V))
                    SetCode(context, s, 11, 'S');
                // The verb's phrase grows to cover a subject behind it: if the phrase ends at 5
                // and the subject is item 7 with a phrase ending at 8, the new end is 8.
                if (s > syntax::PhraseEnd(context, x))
                    PhraseEndOf(context, x) = syntax::PhraseEnd(context, s);
            }
        }
    }
    // A negated verb: de-complements within its phrase become nominal candidates.
    if (!CodeIn(context, x, 0,
                "v\xA3"
                "byge\xEF") ||
        !CodeIn(context, FindGroupVerb(context, l), 27, "nN") ||
        HasCliticPronoun(context, x, 'b') != 0 || l >= c.lastGroup)
        return;
    // The scan ends with the verb's phrase. It passes over items that do not fit and stops at the
    // first nominal that is already a candidate or at the next verb, so it does not reach into
    // what belongs to them.
    const std::int16_t to = Grp(context, syntax::PhraseEnd(context, x));
    for (std::int16_t m = P16(l + 1); m <= to; ++m) {
        const std::int16_t y = End(context, m);
        const std::int16_t sm = Start(context, m);
        const bool nominal = CodeIn(context, y, 0, "nmha\xAF");
        if (nominal && Has(context, sm, Reading::P) && Code(context, sm, 4) == 'd' &&
            CanBeDirectObject(context, y, x) != 0 &&
            FindVerbGoverningComplement(context, x, y) == 0) {
            AddNominalCandidate(context, y);
        } else if ((nominal && In(w.nominalCandidates, y)) || Has(context, y, Reading::V)) {
            break;
        }
    }
}

// Step 10 G: y belongs to the coordination of a nominal k that is no candidate itself; the
// conjuncts that the clause keeps leave the nominal candidates.
void DropCoordinatedCandidates(TranslationContext &context, ClauseAnalysis &c, std::int16_t l,
                               std::int16_t y) {
    // Walks left to the nearest nominal that is coordinated with y, is no candidate itself, and
    // either matches y in subclass or starts with a fitting P item. Only that coordination is
    // treated.
    ClauseWorkspace &w = context.clauses;
    for (std::int16_t k = P16(l - 1); k >= c.firstGroup; --k) {
        const std::int16_t ek = End(context, k);
        const std::int16_t sk = Start(context, k);
        const Conjuncts list(context, ek, c.first, c.last, 1);
        if (!list.Holds(y) || In(w.nominalCandidates, ek) ||
            !(AreSubclassesCompatible(context, ek, y) != 0 ||
              (Has(context, sk, Reading::P) && CodeIn(context, sk, 4, "yz\xAF"))))
            continue;
        std::int16_t n = list.Count();
        std::int16_t g = list.GroupOf(n);
        // Conjuncts are given back from the right until what follows the last one kept forms a
        // clause, so the rest is not left without its subject. If class 'c' ends the group before
        // the conjunct given back, one more goes with it: three conjuncts shrink to one in a
        // single pass.
        while (n > 1 && SpanFormsClause(context, P16(FindGroupPhraseEnd(context, g, c.last) + 1),
                                        c.last) == 0) {
            --n;
            if (n > 1 && g - 1 > c.firstGroup && Cls(context, End(context, P16(g - 1))) == 'c')
                --n;
            g = list.GroupOf(n);
        }
        // The removal is skipped only when the conjuncts kept end at the left conjunct's own
        // group k: a group compared with a group (the count of conjuncts kept says nothing
        // about where they lie).
        if (list.GroupOf(n) != k)
            for (std::int16_t e = 1; e <= n; ++e)
                Leave(w.nominalCandidates, End(context, list.GroupOf(e)));
        return;
    }
}

// Step 10: a nominal after a comma or conjunction, either the continuation of a coordination
// of the clause's nominals or part of a coordination that is no candidate.
void SettleNominalAfterConjunction(TranslationContext &context, ClauseAnalysis &c, std::int16_t l) {
    ClauseWorkspace &w = context.clauses;
    const std::int16_t x = End(context, l);
    if (!CodeIn(context, x, 0, "c,") || FindDetachedAttribute(context, c.first, x) != 0 ||
        l >= c.lastGroup)
        return;
    const std::int16_t y = End(context, P16(l + 1));
    if (!CodeIn(context, y, 0,
                "mn\xAF"
                "shae"))
        return;
    // The value is a group number, as the comparisons with l + 1 show, and 0 means that no verb
    // was looked for or found.
    const std::int16_t v = Has(context, y, Reading::M) && !In(w.subjects, y)
                               ? FindVerbOfPronoun(context, c.last, c.first, y)
                               : std::int16_t{0};
    const std::int16_t pr = c.predicate;
    bool h;
    const std::int16_t e = SetFind(w.nominalCandidates, y);
    // h says whether y may continue a coordination of the clause's nominals. It holds at once if y
    // is no candidate yet, has its verb at or after its own group, or is the subject group of the
    // predicate. An earlier candidate in the same clause speaks against it.
    if (e < 0 || (v > 0 && v >= l + 1) ||
        (pr > 0 && FindSubjectGroupBeforeVerb(context, pr) == l + 1)) {
        h = true;
    } else if (e > 0 && CandidateAt(w.nominalCandidates, P16(e - 1)) >= c.first) {
        h = false;
    } else {
        const std::int16_t q = CandidateAt(w.nominalCandidates, P16(e + 1));
        if (q < 0 || q > c.last) {
            h = pr > 0 && CanBeSubject(context, y, pr) != 0;
        } else if (pr <= 0) {
            h = false;
        } else {
            // Tests whether the clause can do without y: the span runs from the earlier of the
            // next candidate q and the predicate's phrase to the later of their ends. With y in
            // group 4, q in 6 and the predicate in 8, that is groups 6 to 8. If it forms a clause,
            // y is not needed as subject.
            const std::int16_t pps = syntax::PhraseStart(context, pr);
            const std::int16_t pe =
                Max16(End(context, Grp(context, q)), End(context, Grp(context, pr)));
            const std::int16_t a =
                Start(context, Grp(context, q)) < Start(context, Grp(context, pps)) ? q : pps;
            h = SpanFormsClause(context, Start(context, Grp(context, a)), pe) == 0 &&
                CanBeSubject(context, y, pr) != 0;
        }
    }
    if (!h) {
        DropCoordinatedCandidates(context, c, l, y);
        return;
    }
    if (l <= c.firstGroup || (v > 0 && l + 1 <= v))
        return;
    const std::int16_t p = FindPreviousConjunct(context, P16(l + 1), Start(context, c.firstGroup));
    const std::int16_t ep = End(context, p);
    if (p >= c.firstGroup && p < l && CodeIn(context, ep, 0, "n\xAFmhs") &&
        In(w.nominalCandidates, ep) && CanCoordinate(context, ep, y) != 0) {
        // The verb that goes with y has its phrase start moved to the group after y, which keeps y
        // out of that phrase.
        if (v > 0 && l + 1 < v)
            PhraseStartOf(context, End(context, v)) = Start(context, P16(l + 2));
        // The object roles are taken away before y becomes a nominal candidate, so that it does
        // not hold both at once.
        Leave(w.directObjects, y);
        Leave(w.indirectObjects, y);
        AddNominalCandidate(context, y);
    }
}

// Steps 1 to 11: the predicate and the clause's extent.
void AnalyzePredicateAndExtent(TranslationContext &context, ClauseAnalysis &c) {
    ClauseWorkspace &w = context.clauses;
    c.firstGroup = Grp(context, c.first);
    c.lastGroup = Grp(context, c.last);
    c.predicate = c.subject = -1;
    w.currentPredicate = w.currentSubject = -1;
    const std::int16_t i = ChoosePredicateCandidate(context, c);
    // An index equal to the count means that no predicate was found. Steps 3 to 5 are then
    // skipped, the predicate stays -1, and the remaining steps still run over the full range.
    if (i >= 0 && i < w.predicateCandidates.count) {
        TakePredicate(context, c, i);
        const std::int16_t g1 = Grp(context, CandidateAt(w.predicateCandidates, i));
        const std::int16_t cz = TakeCoordinatedVerbs(context, c, g1);
        CutBeforeNextPredicate(context, c, cz);
    }
    const std::int16_t last6 = c.lastGroup;
    for (std::int16_t g = c.firstGroup; g <= last6; ++g)
        if (IsAuxiliary(context, End(context, g)))
            AttachParticiple(context, g, c.firstGroup, c.lastGroup);
    // Step 7 can insert a boundary, so the loop reads the last group again on each pass and stops
    // at the shortened end.
    for (std::int16_t l = c.firstGroup; l <= c.lastGroup; ++l)
        ResolveAfterConjunction(context, c, l);
    const std::int16_t last8 = c.lastGroup;
    for (std::int16_t l = c.firstGroup; l <= last8; ++l)
        LinkInfinitiveComplement(context, c, l);
    for (std::int16_t l = c.firstGroup; l <= c.lastGroup; ++l)
        FindSubjectAfterVerb(context, c, l);
    for (std::int16_t l = c.firstGroup; l <= c.lastGroup; ++l)
        SettleNominalAfterConjunction(context, c, l);
    // Phrase ends are computed once more because the clause may have become shorter since. This
    // replaces the values stored in steps 8 and 9, including those widened for a subject behind
    // the verb, which step 9 needed for its own scan.
    for (std::int16_t g = c.firstGroup; g <= c.lastGroup; ++g)
        PhraseEndOf(context, End(context, g)) = FindPhraseEnd(context, End(context, g), c.last);
}

} // namespace

// A range of one item, or one outside 1 to the item count, is left untouched. The caller must have
// set the current clause in context.clauses to the index of this clause, since the steps compare
// it with the clause of an item and read the boundary list by it.
void AnalyzeClause(TranslationContext &context, std::int16_t first, std::int16_t last) {
    if (first >= last || first < 1 || last > Count(context))
        return;
    // The range is copied here, so when a step shortens the clause the caller's values do not
    // change; the new end is found in the boundary list.
    ClauseAnalysis clause;
    clause.first = first;
    clause.last = last;
    // Steps 1-11: predicate choice, coordinated verbs and cuts, participles, ambiguous items
    // after conjunctions, infinitive complements, subjects after their verb, nominals after a
    // comma or conjunction, phrase ends.
    AnalyzePredicateAndExtent(context, clause);
    // Steps 12-19: subject choice, joining, mode, predicate rendering, clause end re-read.
    AnalyzeSubjectAndMode(context, clause);
    // Steps 20-31: objects, questions, fronted objects, the relatives and conjunctions of the
    // clause (step 26), indirect objects, object groups, final phrase ends.
    AnalyzeObjectsAndComplements(context, clause);
}

} // namespace fexlat::clauses
