/*
 * Decides, for one clause, which items are the direct and indirect objects of which verbs, and
 * records the decision in the position sets of the workspace, in the items' code letters and in
 * their renderings. Candidates are first tied to verbs, then objects found earlier are confirmed
 * or dropped, then the opening item, the groups after each verb and the phrase ends are handled. A
 * link is tried through a Render call, and the role letter code[11] ('D' or 'I') is written after
 * it succeeds. Later steps read these letters to pass over settled items, so the order of the
 * calls matters.
 */
#include "clauses/object_analysis.h"

#include "clauses/analysis_support.h"
#include "clauses/clause_analysis_standins.h"
#include "clauses/clause_relations.h"
#include "clauses/clause_workspace.h"
#include "fe_context.h"
#include "readings.h"
#include "syntax/clitic_objects.h"
#include "syntax/complement_searches.h"
#include "syntax/coordination.h"
#include "syntax/governing_groups.h"
#include "syntax/group_scans.h"
#include "syntax/insertions.h"
#include "syntax/item_features.h"
#include "syntax/object_roles.h"
#include "syntax/phrase_extents.h"
#include "syntax/range_decisions.h"
#include "syntax/subject_finders.h"
#include "syntax/time_negation.h"
#include "syntax/verb_government.h"
#include "syntax/word_class_predicates.h"
#include "synthesis/articles.h"
#include "synthesis/imperatives.h"
#include "synthesis/predicates.h"
#include "synthesis/prepositions.h"
#include "synthesis/relatives.h"
#include "synthesis/synthesis_helpers.h"
#include "synthesis/verb_complements.h"
#include "synthesis/verb_links.h"

#include "feframework/word_items.h"

namespace fexlat::clauses {

namespace {

using support::Cls;
using support::Conjuncts;
using support::End;
using support::Grp;
using support::In;
using support::Leave;
using support::Max16;
using support::Start;

// True when the item has reading A or reading E; either one is enough.
bool AES(TranslationContext &context, std::int16_t x) {
    return HasReadingA(context, x) != 0 || HasReadingE(context, x) != 0;
}
bool AESOrV0(TranslationContext &context, std::int16_t x) {
    return AES(context, x) || ReadingFeatureV0Is1(context, x) != 0;
}
bool ObjectPronounClass(TranslationContext &context, std::int16_t x) {
    return Cls(context, x) == 'o' || Cls(context, x) == 'm';
}
// Form kind 0, judged by the item's own code[3], counts as an infinitive.
bool IsInfinitive(TranslationContext &context, std::int16_t v) {
    return GetVerbFormKind(context, v, Code(context, v, 3)) == 0;
}
// Returns a reference so that callers can write through it. A position outside 1..kMaxItemPosition
// yields a shared scratch value that is reset to 0 on each call, so a failed search reads as 0 and
// a write to it is lost at the next call.
std::int16_t &PhraseEndOf(TranslationContext &context, std::int16_t x) {
    static std::int16_t none = 0;
    none = 0;
    return x >= 1 && x <= kMaxItemPosition ? context.clauses.phraseEnd[static_cast<std::size_t>(x)]
                                           : none;
}
// Returns by value, with 0 for a position out of range; callers hand that 0 on to the reading and
// code tests.
std::int16_t PhraseStartOf(TranslationContext &context, std::int16_t x) {
    return x >= 1 && x <= kMaxItemPosition
               ? context.clauses.phraseStart[static_cast<std::size_t>(x)]
               : std::int16_t{0};
}
// Moves the phrase end of v outwards and never back: with a stored end of 7 and a found end of 5
// it stays 7, with a found end of 9 it becomes 9.
void WidenPhrase(TranslationContext &context, std::int16_t v, std::int16_t end, std::int16_t last) {
    std::int16_t &e = PhraseEndOf(context, v);
    e = Max16(e, FindPhraseEnd(context, end, last));
}
// The index is 0-based, unlike item positions. Any index outside the set gives -1, which lets
// callers ask for the neighbour at e + 1 without checking for the last element.
std::int16_t At(const PositionSet &set, std::int16_t i) {
    return i >= 0 && i < set.count ? set.elements[static_cast<std::size_t>(i)] : std::int16_t{-1};
}
// Letters of code[11] that bar an opening item from FrontedObject and PrepositionalRelative. 'D'
// and 'I' are among them, so an item given its role by an earlier step is not linked a second
// time.
constexpr char kSettledRoles[] = "DISPAF";
constexpr char kQuestionMarker[] = "\xB9";
constexpr char kPronounMarker[] = "\xA6";
constexpr char kThingMarker[] = "\xF0";

// The class of the item at the segment's end, or 0 when that position is not a current item.
// Comparing the result with '?' is therefore false for a segment without a valid end.
unsigned char SegmentEndMark(const TranslationContext &context) {
    const std::int16_t e = context.clauses.segmentEnd;
    return e >= 1 && e <= Count(context) ? Cls(context, e) : 0;
}

// The government code of a verb: code[15] for auxiliary class 1, else code[7].
int GovernmentCode(TranslationContext &context, std::int16_t v) {
    return Code(context, v, GetAuxiliaryClass(context, v) == 1 ? 15 : 7);
}
// The governing verb's code[22] '!' and its government position '0', unless the complement's
// code[10] is '2'.
void MarkIndirectGovernment(TranslationContext &context, std::int16_t gv, std::int16_t item) {
    if (gv == 0)
        return;
    // This mark is set even when code[10] of the item is '2'; that letter holds back just the
    // change of the government position below.
    SetCode(context, gv, 22, '!');
    if (Code(context, item, 10) != '2')
        if (const std::int16_t k = GetGovernmentCodeIndex(context, gv); k != 0)
            SetCode(context, gv, k, '0');
}
// A direct object before its verb marks the verb 'O'.
void MarkObjectBefore(TranslationContext &context, std::int16_t v) {
    // 'V' is kept as well as 'O': the indirect object steps turn 'O' into 'V', and a later direct
    // object must not turn it back.
    if (!CodeIn(context, v, 2, "OV"))
        SetCode(context, v, 2, 'O');
}

// The mark of a verb's rendering for a person object (the object link chooses it).
constexpr char kPersonObjectMarker[] = "\x17";

// The working state for one clause. It holds references to the context, the clause and the
// workspace, so its methods change them directly; the opening item fields further down are filled
// by FindOpeningItem and mean nothing before that call.
struct Objects {
    TranslationContext &context;
    ClauseAnalysis &c;
    ClauseWorkspace &w;

    std::int16_t First() const { return c.first; }
    std::int16_t Last() const { return c.last; }
    bool InClause(std::int16_t x) const { return c.first <= x && x <= c.last; }

    // The candidate at index e + 1 would be the better object of v.
    bool BetterNext(std::int16_t e, std::int16_t v, std::int16_t vg, const Conjuncts &l,
                    bool strict) const {
        // Past the last candidate At gives -1, which the next test rejects, so the last candidate
        // has no rival. A conjunct of the present candidate is no rival either, since it would
        // share the verb.
        const std::int16_t q = At(w.nominalCandidates, P16(e + 1));
        if (q < 1 || q > c.last || IsTimeExpression(context, q) != 0 || l.Holds(q) ||
            CanBeDirectObject(context, q, v) == 0)
            return false;
        if (!strict)
            return true;
        // The strict form also wants the rival to be free of the doubts that hang on the present
        // candidate, and to belong to the same verb group; otherwise giving up the candidate would
        // gain nothing for this verb.
        return AreInSameParenthetical(context, v, q, 0, 0, 1) != 0 && Code(context, q, 28) != '(' &&
               !AESOrV0(context, q) &&
               IsNounComplementGroup(context, Grp(context, q), c.first) == 0 &&
               FindVerbOfPronoun(context, c.last, c.first, q) == vg;
    }

    // A second hearing for a candidate that is marked as subject, is a time expression, has an A,
    // E or V0 reading, or is a de complement. Each test is a veto, and the candidate passes when
    // none applies and the next candidate is not better by the strict test.
    bool DoubtfulPasses(std::int16_t e, std::int16_t y, std::int16_t gy, std::int16_t v,
                        std::int16_t vg, std::int16_t h, const Conjuncts &l) const {
        const std::int16_t f0 = End(context, c.firstGroup);
        const bool firstIsObjectO =
            Cls(context, f0) == 'o' && CanBeDirectObject(context, f0, v) != 0;
        if (AreInSameParenthetical(context, v, y, 0, 0, 1) == 0)
            return false;
        if (Code(context, h, 11) == 'S' && gy > c.firstGroup && firstIsObjectO)
            return false;
        if (Code(context, y, 28) == '(')
            return false;
        // When another verb search finds a governor for h as a complement, the candidate survives
        // only with number 2.
        if (FindVerbGoverningComplement(context, v, h) != 0 &&
            GetItemNumber(context, y, Code(context, y, 3)) != 2)
            return false;
        if (IsInfinitive(context, v) && HasReadingP(context, PhraseStartOf(context, v)) != 0 &&
            Code(context, PhraseStartOf(context, v), 4) == 'a') {
            const std::int16_t g = FindGoverningGroup(context, v);
            if (g > 0 && HasReadingN(context, End(context, g)) != 0)
                return false;
        }
        if (firstIsObjectO)
            return false;
        // The distance is counted in groups: for a verb in group 3, a candidate in group 5 is near
        // enough to skip this test, while one in group 6 loses to a 'd' clitic that can itself be
        // the direct object.
        if (gy > vg + 2 && HasCliticPronoun(context, v, 'd') != 0 &&
            CanBeDirectObject(context, End(context, FindCliticPronoun(context, v, 'd')), v) != 0)
            return false;
        return !BetterNext(e, v, vg, l, true);
    }

    // Step 20: direct objects among the nominal candidates.
    void DirectObjectsAmongCandidates() {
        // A restart from index 0 follows each object taken whose group end is no candidate; a
        // candidate whose group already gave the verb its object is passed over, so each
        // candidate is taken at most once and the walk ends. The step bound only guards that.
        int steps = 0;
        const int maxSteps = kSetCapacity * kSetCapacity;
        for (std::int16_t e = 0; e < w.nominalCandidates.count && ++steps < maxSteps; ++e) {
            std::int16_t y = At(w.nominalCandidates, e);
            // The group end is looked up besides the candidate itself because TakeDirectObject
            // stores the end item of a group. A candidate inside a group already taken would
            // otherwise be tried again after a restart.
            if (!InClause(y) || In(w.subjects, y) || In(w.directObjects, y) ||
                In(w.directObjects, End(context, Grp(context, y))))
                continue;
            std::int16_t gy = Grp(context, y);
            if (AESOrV0(context, y)) {
                const std::int16_t r = ResolveNounsInRange(context, c.first, c.last);
                // A replacement is accepted only when a noun was found, it differs from the
                // candidate and its group does not come after the candidate's group.
                if (r != -1 && r >= 1 && Grp(context, r) <= gy && r != y) {
                    // The resolved noun takes the candidate's place; the set stays sorted.
                    RemoveNominalCandidateAt(context, e);
                    AddNominalCandidate(context, r);
                    const std::int16_t at = FindNominalCandidate(context, r);
                    if (at < 0)
                        continue;
                    // The new item may sort to another index, and TakeDirectObject reads the
                    // neighbour at e + 1, so e must follow the item.
                    e = at;
                    y = r;
                    gy = Grp(context, r);
                }
            }
            TakeDirectObject(e, y, gy);
        }
    }

    // Tries to make y, in group gy, the direct object of the verb found for it. The tests down to
    // RenderVerbObjectLink return without setting any code here; once the link succeeds, the
    // object, its conjuncts and the verb are marked, and e is moved so that the caller's loop
    // resumes after the last object taken.
    void TakeDirectObject(std::int16_t &e, std::int16_t y, std::int16_t gy) {
        const std::int16_t pc = FindPreviousConjunct(context, gy, c.first);
        const Conjuncts l(context, End(context, gy), c.first, c.last, 1);
        const std::int16_t vg = FindVerbOfPronoun(context, c.last, c.first, y);
        const std::int16_t v = End(context, vg);
        // An item whose preceding group ends in reading C is refused if at least one group
        // separates it from the verb. With the verb in group 2, a candidate in group 4 is tested
        // through group 3, while one in group 3 is not tested.
        if ((vg > 0 && vg < gy - 1 && HasReadingC(context, End(context, P16(gy - 1))) != 0) ||
            v <= 0)
            return;
        const bool bClitic = HasCliticPronoun(context, v, 'b') != 0;
        // A 'b' clitic that has the form of a direct object already fills the verb's object place,
        // so no second object is taken.
        if (bClitic &&
            (IsDirectObjectForm(context, End(context, FindCliticPronoun(context, v, 'b')), v) !=
                 0 ||
             (HasReadingM(context, y) != 0 && IsDeComplementWithClitic(context, v, y) != 0)))
            return;
        // The doubts are judged on the end item of the group, which need not be the candidate y
        // itself.
        const std::int16_t h = End(context, gy);
        if ((Code(context, h, 11) == 'S' || IsTimeExpression(context, h) != 0 ||
             AESOrV0(context, h) || IsDeComplementWithClitic(context, v, h) != 0) &&
            !DoubtfulPasses(e, y, gy, v, vg, h, l))
            return;
        // The whole verb group must lie in the clause, not just its last item; a verb group that
        // crosses the border is left alone.
        if (!(c.first <= Start(context, vg) && End(context, vg) <= c.last))
            return;
        // The candidate continues an earlier conjunct that was not taken along with its list. It
        // may stand as an object of its own only under these stricter conditions: the verb's
        // code[16] is '0' or 'P', no clitic fills the place, and the next candidate does not fit
        // the verb.
        if (pc > 0 && End(context, pc) != y) {
            if (!CodeIn(context, v, 16, "0P") || bClitic)
                return;
            if (HasCliticPronoun(context, v, 'd') != 0 &&
                CanBeDirectObject(context, End(context, FindCliticPronoun(context, v, 'd')), v) !=
                    0)
                return;
            if (IsInfinitive(context, v) && HasReadingP(context, PhraseStartOf(context, v)) != 0 &&
                Code(context, PhraseStartOf(context, v), 4) == 'a' &&
                !CodeIn(context, FindGroupVerb(context, vg), 1, "zY\xC3") &&
                HasReadingN(context, End(context, FindGoverningGroup(context, v))) != 0)
                return;
            if (e != w.nominalCandidates.count - 1 && BetterNext(e, v, vg, l, false))
                return;
        }
        // With a current subject at or after the verb, an item that also stands there may be that
        // subject, so verbs with these code[6] letters do not claim it as object.
        if (CodeIn(context, v, 6, "cCo") && y >= v && In(w.assignedPredicates, v) &&
            w.currentSubject != -1 && w.currentSubject >= v)
            return;
        if (CanBeDirectObject(context, y, v) == 0)
            return;
        // An item already marked as subject is taken only if no 'b' clitic is present and the next
        // candidate cannot serve the verb, unless the verb's code[13] is one of the listed
        // letters.
        if (Code(context, y, 11) == 'S') {
            const std::int16_t q = At(w.nominalCandidates, P16(e + 1));
            if (bClitic ||
                (e < w.nominalCandidates.count - 1 && CanBeDirectObject(context, q, v) != 0 &&
                 !CodeIn(context, v, 13, "hgmtsz")))
                return;
        }
        if (AESOrV0(context, y) && End(context, FindMarkedSubjectGroup(context, v, c.last)) == y)
            return;
        // The result is used as an item position, and its group, which may differ from gy, is the
        // one recorded as the object.
        const std::int16_t o = RenderVerbObjectLink(context, vg, gy);
        if (o <= 0)
            return;
        const std::int16_t og = Grp(context, o);
        TakeObject(End(context, og), og, vg, v);
        std::int16_t lg = og;
        // The first object was taken above, so the walk starts at the second conjunct. It stops at
        // the first one that cannot be linked, which keeps the accepted part of the list unbroken.
        // Passing -1 as the verb avoids marking the verb again.
        for (std::int16_t k = 2; k <= l.Count(); ++k) {
            const std::int16_t gm = l.GroupOf(k);
            if (RenderVerbObjectLink(context, vg, gm) == 0)
                break;
            TakeObject(End(context, gm), gm, vg, -1);
            lg = gm;
        }
        WidenPhrase(context, v, End(context, lg), c.last);
        const std::int16_t at = FindNominalCandidate(context, End(context, lg));
        // The caller's loop adds 1 afterwards: a last object at index 4 makes it go on at 5, and
        // -1 makes it start again at 0.
        e = at >= 0 ? at : std::int16_t{-1};
        SetCode(context, v, 17, '!');
        SharedObjectOfCoordinatedVerbs(vg, v);
    }

    // The object item joins the direct objects; the verb v (when given) learns that its object
    // stands before it.
    void TakeObject(std::int16_t x, std::int16_t g, std::int16_t vg, std::int16_t v) {
        AddDirectObject(context, x);
        // Order is compared by group here, so an item in the verb's own group does not count as
        // standing before it.
        if (v > 0 && g < vg)
            MarkObjectBefore(context, v);
        // Code[5] of an object pronoun before its verb tells its use: 'b' for a direct object
        // here, 'c' for an indirect one and 'f' for one reached through a preposition in the later
        // steps.
        if (ObjectPronounClass(context, x) && g < vg)
            SetCode(context, x, 5, 'b');
        SetCode(context, x, 11, 'D');
    }

    // Lets earlier verbs coordinated with v share the object just found after the last of them.
    // Each earlier verb gets the same code[17] mark, provided it has no object yet and governs in
    // the same way. A verb that is an assigned predicate, or that stands in the first group, is
    // left out.
    void SharedObjectOfCoordinatedVerbs(std::int16_t vg, std::int16_t v) {
        if (vg <= c.firstGroup || In(w.assignedPredicates, v))
            return;
        const std::int16_t fq = FindFirstConjunct(context, End(context, vg), c.last, 0);
        if (!(0 < fq && fq < vg))
            return;
        // The list is built up to the group before vg, so v itself, already marked by the caller,
        // is not visited.
        const Conjuncts list(context, End(context, fq), c.first, End(context, P16(vg - 1)), 1);
        for (std::int16_t k = 1; k <= list.Count(); ++k) {
            const std::int16_t g = list.GroupOf(k);
            if (g >= vg)
                break;
            const std::int16_t x = End(context, g);
            // The two government codes are compared by their preposition index and not by letter,
            // so different letters with the same index still allow sharing.
            if (Code(context, x, 17) != '!' && GetAuxiliaryClass(context, x) != 2 &&
                HasCliticPronoun(context, x, 'b') == 0 &&
                PrepositionIndexOfCode(GovernmentCode(context, v)) ==
                    PrepositionIndexOfCode(GovernmentCode(context, x)))
                SetCode(context, x, 17, '!');
        }
    }

    // Step 21: the direct objects that earlier stages found are confirmed or moved.
    void CheckDirectObjects() {
        // The index advances only when an entry stays; after a removal the next entry has moved
        // into place i.
        for (std::int16_t i = 0; i < w.directObjects.count;) {
            const std::int16_t d = At(w.directObjects, i);
            // Objects linked by the previous step already carry 'D' and need no second link.
            if (!InClause(d) || Code(context, d, 11) == 'D') {
                ++i;
                continue;
            }
            std::int16_t vg = FindVerbOfPronoun(context, c.last, c.first, d);
            std::int16_t v = End(context, vg);
            if (!InClause(v) || (CodeIn(context, d, 0, "nodas") && d >= v)) {
                ++i;
                continue;
            }
            if (CanBeDirectObject(context, d, v) == 0) {
                // The verb found cannot take the object, so the search goes down its chain of
                // infinitive complements, as long as each group verb has code[1] 'Y' and no 'd'
                // clitic. The last verb reached is then tried, even if no step down was possible.
                std::int16_t f = FindInfinitiveComplement(context, End(context, vg), c.last);
                while (f > vg && Code(context, FindGroupVerb(context, f), 1) == 'Y' &&
                       HasCliticPronoun(context, End(context, f), 'd') == 0) {
                    vg = f;
                    f = FindInfinitiveComplement(context, End(context, f), c.last);
                }
                v = End(context, vg);
            }
            if (CanBeDirectObject(context, d, v) != 0 &&
                RenderVerbObjectLink(context, vg, Grp(context, d)) != 0) {
                // An item has one role at a time: becoming a direct object takes it out of the
                // other two sets.
                Leave(w.subjects, d);
                Leave(w.indirectObjects, d);
                if (ObjectPronounClass(context, d) && d < v)
                    SetCode(context, d, 5, 'b');
                SetCode(context, d, 11, 'D');
                if (d < v)
                    MarkObjectBefore(context, v);
                SetCode(context, v, 17, '!');
                ++i;
                continue;
            }
            // The item fits no verb as a direct object. The value -1 stands in place of a verb, so
            // it is kept as an indirect object if it can be one without regard to a particular
            // verb.
            if (CanBeIndirectObject(context, d, -1) != 0)
                AddIndirectObject(context, d);
            // The entry is searched again instead of relying on i. If it is no longer there the
            // index moves on, so the loop advances in both cases.
            const std::int16_t at = FindDirectObject(context, d);
            if (at >= 0)
                RemoveDirectObjectAt(context, at);
            else
                ++i;
        }
    }

    // Step 27: the indirect objects are confirmed or dropped.
    void CheckIndirectObjects() {
        // As in CheckDirectObjects, k stays put after a removal because the next entry slides into
        // its place.
        for (std::int16_t k = 0; k < w.indirectObjects.count;) {
            const std::int16_t i = At(w.indirectObjects, k);
            const std::int16_t vg =
                InClause(i) ? FindVerbOfPronoun(context, c.last, c.first, i) : std::int16_t{0};
            const std::int16_t v = End(context, vg);
            if (!InClause(i) || !InClause(v)) {
                ++k;
                continue;
            }
            // A prepositional object is accepted here only if it does not come after the verb; an
            // indirect object may stand on either side.
            if ((CanBeIndirectObject(context, i, v) != 0 ||
                 (CanBePrepositionalObject(context, i, v) != 0 && i <= v)) &&
                RenderVerbClauseLink(context, vg, Grp(context, i)) != 0) {
                if (ObjectPronounClass(context, i) && i < v)
                    SetCode(context, i, 5, 'c');
                SetCode(context, i, 11, 'I');
                // 'O' says that a direct object precedes the verb. The item before the verb is now
                // known to be indirect, so the mark is changed to 'V'.
                if (i < v && Code(context, v, 2) == 'O')
                    SetCode(context, v, 2, 'V');
                MarkIndirectGovernment(context, FindVerbGoverningComplement(context, v, i), i);
                ++k;
                continue;
            }
            RemoveIndirectObjectAt(context, k);
        }
    }

    // Step 28: the object or complement group after each verb.
    void ObjectGroupsAfterVerbs() {
        const std::int16_t automatonVerb = context.presyntax.verbGroup.verbItem;
        // The lower bound also covers a clause without groups, where the first group may be 0.
        for (std::int16_t l = c.firstGroup; l >= 1 && l <= c.lastGroup; ++l) {
            const std::int16_t x = End(context, l);
            // An auxiliary split off a verb form (the future's "will") has the infinitive
            // after it as its own verb, not as a complement.
            if (Code(context, x, 1) == '*')
                continue;
            const std::int16_t og = FindObjectGroupAfterVerb(context, x, c.first, c.last);
            std::int16_t o = og > 0 ? End(context, og) : std::int16_t{-1};
            if (o > 0) {
                const std::int16_t pc = FindPreviousConjunct(context, og, c.first);
                // A group that continues an earlier conjunct is normally dealt with through that
                // conjunct's list and is dropped here. It is kept when either of the two is a
                // verb, or when the earlier one is an indirect object and this one is not yet
                // recorded as such.
                if (pc > 0 && pc != og && HasReadingV(context, End(context, pc)) == 0 &&
                    HasReadingV(context, o) == 0 &&
                    (!In(w.indirectObjects, End(context, pc)) || In(w.indirectObjects, o)))
                    o = -1;
            }
            if (o <= 0)
                continue;
            if (CodeIn(context, o, 0, "b\xEE\xEF") && IsInfinitive(context, o)) {
                InfinitiveObject(l, og, o, x);
                continue;
            }
            if (RenderVerbClauseLink(context, l, og) == 0)
                continue;
            if (ObjectPronounClass(context, o) && o < automatonVerb)
                SetCode(context, o, 5, HasReadingP(context, Start(context, og)) != 0 ? 'f' : 'c');
            if (Cls(context, o) == 'd' && IsTimeExpression(context, o) != 0)
                SetCode(context, o, 0, 'n');
            // A group already linked as direct object keeps its 'D'; everything else found after
            // the verb becomes indirect.
            if (Code(context, o, 11) != 'D') {
                SetCode(context, o, 11, 'I');
                AddIndirectObject(context, o);
            }
            // The end item of ref decides how the next conjunct is linked: as a direct object if
            // it carries 'D', otherwise through the clause link. lg is the last group accepted.
            // For indirect conjuncts in groups 4, 6 and 8 where 8 is refused, ref and lg both end
            // at 6.
            std::int16_t ref = og;
            std::int16_t lg = og;
            bool refused = false;
            const Conjuncts list(context, o, c.first, c.last, 0);
            for (std::int16_t k = 2; k <= list.Count() && !refused; ++k) {
                const std::int16_t gm = list.GroupOf(k);
                const std::int16_t wi = End(context, gm);
                if (Code(context, End(context, ref), 11) == 'D') {
                    if (RenderVerbObjectLink(context, l, gm) == 0) {
                        refused = true;
                        break;
                    }
                    SetCode(context, wi, 11, 'D');
                    AddDirectObject(context, wi);
                    if (ObjectPronounClass(context, wi) && wi < automatonVerb)
                        ref = gm;
                } else {
                    if (RenderVerbClauseLink(context, l, gm) == 0) {
                        refused = true;
                        break;
                    }
                    if (ObjectPronounClass(context, wi) && wi < automatonVerb)
                        SetCode(context, wi, 5, 'c');
                    if (Cls(context, wi) == 'd' && IsTimeExpression(context, wi) != 0)
                        SetCode(context, wi, 0, 'n');
                    ref = gm;
                }
                lg = gm;
            }
            if (refused)
                lg = ref;
            const std::int16_t found = FindVerbGoverningComplement(context, x, End(context, lg));
            // The search only answers whether a governor exists; if it does, the verb of this
            // group is the one marked.
            const std::int16_t gv = found > 0 ? x : found;
            if (o < x && HasReadingV(context, x) != 0 && Code(context, x, 2) == 'O')
                SetCode(context, x, 2, 'V');
            if (gv > 0 && InClause(gv)) {
                // The last accepted group picks the mark: code[17] for a direct object, or
                // code[22] with the government position set to '0' for any other complement.
                if (Code(context, End(context, lg), 11) == 'D') {
                    SetCode(context, gv, 17, '!');
                } else {
                    SetCode(context, gv, 22, '!');
                    if (const std::int16_t k = GetGovernmentCodeIndex(context, gv); k != 0)
                        SetCode(context, gv, k, '0');
                }
                WidenPhrase(context, gv, End(context, lg), c.last);
            }
        }
    }

    // Links an infinitive, and the infinitives coordinated with it, as complement of the verb x in
    // group l. The person renderings of x are dropped first, so they go even when no link follows.
    void InfinitiveObject(std::int16_t l, std::int16_t og, std::int16_t o, std::int16_t x) {
        // An infinitive is no person: the verb's renderings for a person object go («Il aime
        // manger.» "He likes to eat.", not "loves").
        if (feframework::Term *verb = ItemAt(context, x))
            verb->DropVariantsWithMarker(kPersonObjectMarker);
        if (CodeIn(context, FindGroupVerb(context, og), 1, "YzZ\xC3") ||
            RenderVerbComplements(context, l, og, -1) == 0)
            return;
        const std::int16_t ps = PhraseStartOf(context, o);
        // p is the group of the item with reading P that opens the phrase, or 0 if there is none.
        // It carries over to conjuncts without one of their own: if the first phrase opens with
        // such an item in group 5 and the second has none, the second is linked with 5.
        std::int16_t p = HasReadingP(context, ps) != 0 ? Grp(context, ps) : std::int16_t{0};
        const Conjuncts list(context, o, c.first, c.last, 0);
        for (std::int16_t k = 2; k <= list.Count(); ++k) {
            const std::int16_t gm = list.GroupOf(k);
            const std::int16_t s = PhraseStartOf(context, End(context, gm));
            if (HasReadingP(context, s) != 0)
                p = Grp(context, s);
            if (RenderVerbComplements(context, l, gm, p) == 0)
                break;
        }
        // Reached once the first infinitive is linked, even if a later conjunct was refused.
        SetCode(context, x, 18, 'b');
    }

    // The item that opens the clause (ofc), its group (ofg) and that group's end (ox).
    std::int16_t ofc = 0;
    std::int16_t ofg = 0;
    std::int16_t ox = 0;
    std::int16_t kind = 0;
    // Written by FrontedObject and read by PrepositionalRelative, which does nothing while it is
    // 0.
    std::int16_t frontedVerbGroup = 0;

    // Must run before the question and relative steps, which all work on these fields. ox is the
    // end item of the opening group and can differ from ofc, the first content item.
    void FindOpeningItem() {
        ofc = FindFirstContentItem(context, c.first, c.last);
        ofg = Grp(context, ofc);
        ox = End(context, ofg);
        kind = GetClauseKind(context, ofc, c.last);
    }
    bool RelativeOpening() const { return ofg > 0 && IsRelativeGroup(context, ofg) != 0; }

    // Step 23: a question clause; its relative or que opening is "what" and a direct object.
    void QuestionClause() {
        const std::int16_t s0 = w.currentSubject;
        // Kind 0 counts as a question only with both signs present: the segment ends in '?' and
        // the current subject, if there is one, carries '?' in code[15].
        if (!(kind == 3 || (kind == 0 && SegmentEndMark(context) == '?' && s0 != -1 &&
                            Code(context, s0, 15) == '?')))
            return;
        // An opening item that is the subject is not an object, so it keeps its own rendering.
        if (RelativeOpening() && !In(w.subjects, ofc)) {
            RenderGroupWhat(context, ofg);
            if (IsQueItem(context, ox) != 0)
                AddDirectObject(context, ox);
        }
        if (kind == 3)
            w.questionClause = w.currentClause;
        synthesis::KeepMarked(context, ox, kQuestionMarker);
    }

    // Step 24: a relative or que item before its verb as that verb's (or its infinitive's)
    // direct object.
    void FrontedObject() {
        const bool candidate =
            (IsQueItem(context, ox) != 0 || ((HasReadingM(context, ox) != 0 || RelativeOpening()) &&
                                             CanBeDirectObject(context, ox, -1) != 0)) &&
            !CodeIn(context, ox, 11, kSettledRoles);
        // For an item that is no candidate the group stays 0, which also switches off
        // PrepositionalRelative.
        std::int16_t vg =
            candidate ? FindVerbOfPronoun(context, c.last, c.first, ox) : std::int16_t{0};
        std::int16_t v = vg > 0 ? End(context, vg) : std::int16_t{0};
        // The verb nearest to the item cannot take it, so its infinitive complements are tried one
        // after the other until one can. The step count bounds the walk should the chain lead back
        // to itself.
        if (vg > 0 && CanBeDirectObject(context, ox, v) == 0) {
            std::int16_t f = FindInfinitiveComplement(context, v, c.last);
            for (int steps = 0; f > 0 && CanBeDirectObject(context, ox, End(context, f)) == 0 &&
                                steps < kMaxItemPosition;
                 ++steps)
                f = FindInfinitiveComplement(context, End(context, f), c.last);
            if (f > 0) {
                vg = f;
                v = End(context, f);
            }
        }
        // Stored before the last check: when no infinitive fits, this is still the first verb's
        // group, and PrepositionalRelative tries the item with it.
        frontedVerbGroup = vg;
        if (v <= 0 || CanBeDirectObject(context, ox, v) == 0)
            return;
        if (RenderVerbObjectLink(context, vg, ofg) != 0) {
            AddDirectObject(context, ox);
            synthesis::KeepMarked(context, ox, kPronounMarker);
            if (HasReadingJ(context, ox) != 0)
                RecodeQueAsSubordinator(context, End(context, FindGoverningGroup(context, ox)), ox);
            if (ObjectPronounClass(context, ox) && ox < v)
                SetCode(context, ox, 5, 'b');
            SetCode(context, ox, 11, 'D');
            if (ox < v)
                MarkObjectBefore(context, v);
            SetCode(context, v, 17, '!');
            return;
        }
        if (HasReadingM(context, ox) == 0)
            synthesis::DropMarked(context, ox, kPronounMarker);
        // QuestionClause may have put a que item among the direct objects; without a link to its
        // verb it must not stay there.
        Leave(w.directObjects, ox);
    }

    // Step 25: the relative pronoun that asks the question.
    void QuestionRelative() {
        const std::int16_t p = w.currentPredicate;
        const bool asks = HasReadingM(context, ox) != 0 && SegmentEndMark(context) == '?' &&
                          RelativeOpening() && Code(context, ox, 15) != '?' &&
                          !In(w.subjects, ox) && CanBeDirectObject(context, ox, p) == 0 &&
                          CanBeIndirectObject(context, ox, p) == 0 && In(w.nominalCandidates, ox) &&
                          (kind == 0 || kind == 3);
        // Outside the asking case, the question renderings are still kept for a clause of kind 3,
        // provided the item is a que or has no M reading. The kind is measured here from the
        // clause's first item, not from the opening item.
        if (!asks) {
            if ((IsQueItem(context, ox) != 0 || HasReadingM(context, ox) == 0) &&
                GetClauseKind(context, c.first, c.last) == 3)
                synthesis::KeepMarked(context, ox, kQuestionMarker);
            return;
        }
        const bool person = IsPersonItem(context, ox) != 0;
        const bool thing = IsThingItem(context, ox) != 0;
        // A person or thing item leaves this branch unchanged. For any other item the question
        // renderings are kept, and one still marked as a thing loses those renderings and gets
        // code[8] 'a'.
        if (synthesis::HasMarked(context, ox, kQuestionMarker) || person || thing ||
            (IsSubordinatorKindQ(context, ox) == 0 && IsQueItem(context, ox) == 0)) {
            if (!person && !thing) {
                synthesis::KeepMarked(context, ox, kQuestionMarker);
                if (synthesis::HasMarked(context, ox, kThingMarker)) {
                    synthesis::DropMarked(context, ox, kThingMarker);
                    SetCode(context, ox, 8, 'a');
                }
            }
            return;
        }
        // What remains is a que or kind Q item that is neither person nor thing and has no
        // question rendering to choose.
        RenderRelativeWho(context, ox, -1);
    }

    // Step 29: a relative before its verb that the verb governs through a preposition.
    void PrepositionalRelative() {
        const std::int16_t vg = frontedVerbGroup;
        // Code[11] is tested again because the steps in between may have given the item its role:
        // a 'D' from FrontedObject or an 'I' from the indirect object steps ends the work here.
        if (!((HasReadingM(context, ox) != 0 || RelativeOpening()) &&
              CanBePrepositionalObject(context, ox, -1) != 0 &&
              !CodeIn(context, ox, 11, kSettledRoles) && vg > 0))
            return;
        const std::int16_t gv = FindVerbGoverningComplement(context, End(context, vg), ox);
        if (gv == 0)
            return;
        if (RenderVerbClauseLink(context, Grp(context, gv), ofg) == 0) {
            Leave(w.indirectObjects, ox);
            return;
        }
        AddIndirectObject(context, ox);
        if (ObjectPronounClass(context, ox) && ox < gv)
            SetCode(context, ox, 5, 'f');
        SetCode(context, ox, 11, 'I');
        if (ox < gv && Code(context, gv, 2) == 'O')
            SetCode(context, gv, 2, 'V');
        // The governor is searched from gv once more; a result of 0 is ignored by
        // MarkIndirectGovernment.
        MarkIndirectGovernment(context, FindVerbGoverningComplement(context, gv, ox), ox);
    }

    // Step 31: every group's phrase reaches at least as far as its own phrase end.
    void PhraseEnds() {
        for (std::int16_t g = c.firstGroup; g >= 1 && g <= c.lastGroup; ++g)
            WidenPhrase(context, End(context, g), End(context, g), c.last);
    }
};

// Step 30: "as it" for a subject pronoun of kind g marked for the construction, with or
// without a direct object of code[10] '3'; the rule itself checks the pronoun's marks.
void AsIt(TranslationContext &context) {
    const std::int16_t s = context.clauses.currentSubject;
    const std::int16_t p = context.clauses.currentPredicate;
    // The comparison covers both 0 and -1, the values that stand for no subject.
    if (s < 1 || IsPronounKindG(context, s) == 0)
        return;
    const std::int16_t dg = p >= 1 ? FindDirectObjectGroup(context, p) : std::int16_t{0};
    const std::int16_t de = End(context, dg);
    const bool objectCase = dg > 0 && HasReadingV(context, de) == 0 && Code(context, de, 10) == '3';
    // With an object of code[10] '3' the pronoun's own codes are not looked at here. Without one,
    // the pronoun must carry '-' in code[9] and be neither questioned nor marked 'P'.
    if (objectCase ||
        (Code(context, s, 9) == '-' && Code(context, s, 15) != '?' && Code(context, s, 11) != 'P'))
        RenderAsIt(context, Grp(context, s), Grp(context, p));
}

} // namespace

// Returns a reference to one function object shared by the whole process, empty until a caller
// assigns it. Whatever is stored there replaces the complete analysis for every later clause, so
// it must be cleared to get the analysis back.
std::function<void(TranslationContext &, ClauseAnalysis &)> &ObjectsAndComplementsStandinHook() {
    static std::function<void(TranslationContext &, ClauseAnalysis &)> hook;
    return hook;
}

// Runs the steps on one clause in a fixed order. Direct objects come before indirect ones because
// their 'D' marks decide what the later steps may still claim, and the opening item is looked up
// before the four steps that use it.
void AnalyzeObjectsAndComplements(TranslationContext &context, ClauseAnalysis &clause) {
    if (auto &hook = ObjectsAndComplementsStandinHook()) {
        hook(context, clause);
        return;
    }
    Objects objects{context, clause, context.clauses};
    objects.DirectObjectsAmongCandidates();
    objects.CheckDirectObjects();
    // The groups are looked up after both direct object passes, from the subject and predicate
    // current at that point; a missing one is passed on as the group lookup returns it.
    const std::int16_t sg = Grp(context, context.clauses.currentSubject);
    const std::int16_t pg = Grp(context, context.clauses.currentPredicate);
    CheckInversionOrder(context, clause.firstGroup, clause.lastGroup, sg, pg);
    objects.FindOpeningItem();
    objects.QuestionClause();
    objects.FrontedObject();
    objects.QuestionRelative();
    TransferRelativesAndConjunctions(context, objects.ofc, clause.last);
    objects.CheckIndirectObjects();
    objects.ObjectGroupsAfterVerbs();
    objects.PrepositionalRelative();
    AsIt(context);
    // Comes last so that the phrase ends already widened by the object steps are kept: widening
    // takes the larger of the two values.
    objects.PhraseEnds();
}

} // namespace fexlat::clauses
