/*
 * Finds, for a verb given by its item position, the group that is its subject and, in a range of
 * items, the group that completes it. The search beside the verb takes one candidate on each side
 * within the clause and picks between them; the range search asks it whether a nominal already is
 * the subject. Both read the position sets, clause boundaries and phrase starts held in the
 * context, so these must be filled first. The range search also changes the context: it can settle
 * readings, merge groups and take items out of the sets. The finders take item positions but
 * answer group numbers.
 */
#include "syntax/subject_finders.h"

#include "clauses/clause_items.h"
#include "clauses/clause_workspace.h"
#include "clauses/item_compatibility.h"
#include "clauses/rule_library_standins.h"
#include "keep_readings.h"
#include "readings.h"
#include "syntax/clause_spans.h"
#include "syntax/clitic_objects.h"
#include "syntax/complement_searches.h"
#include "syntax/coordination.h"
#include "syntax/finder_keeps.h"
#include "syntax/governing_groups.h"
#include "syntax/insertions.h"
#include "syntax/item_features.h"
#include "syntax/object_roles.h"
#include "syntax/phrase_extents.h"
#include "syntax/rule_helpers.h"
#include "syntax/subject_roles.h"
#include "syntax/time_negation.h"
#include "syntax/word_class_predicates.h"

#include "feframework/word_items.h"

#include <memory>
#include <new>

namespace fexlat {

namespace {

using clauses::Code;
using clauses::CodeIn;
using clauses::EndOfGroup;
using clauses::GroupOfItem;
using clauses::InSet;
using clauses::P16;
using clauses::StartOfGroup;
using syntax::Has;
using syntax::PhraseStart;

// Positions below 1 answer no before the item's code is read.
bool IsBracketItem(TranslationContext &context, std::int16_t x) {
    return x >= 1 && clauses::IsBracketOrQuoteChar(context, Code(context, x, 0)) != 0;
}

bool IsTime(TranslationContext &context, std::int16_t x) {
    return x >= 1 && IsTimeExpression(context, x) != 0;
}

// The clause span of a verb: its start and end boundaries, or the segment's without a clause.
struct VerbClause {
    // Clause numbers count from 1; 0 means that the verb stands in no clause.
    std::int16_t k = 0;
    // Item positions of the two boundaries; g0 and g1 are the groups that hold them.
    std::int16_t c0 = 0;
    std::int16_t c1 = 0;
    std::int16_t g0 = 0;
    std::int16_t g1 = 0;
};

// Clause k lies between boundaries k - 1 and k, so clause 2 takes boundaries 1 and 2. Without a
// clause the span runs from boundary 0 to the end of the segment.
VerbClause ClauseOfVerb(TranslationContext &context, std::int16_t v) {
    VerbClause c;
    c.k = ClauseOfItem(context, v);
    c.c0 = clauses::BoundaryAt(context, c.k > 0 ? c.k - 1 : 0);
    c.c1 = c.k > 0 ? clauses::BoundaryAt(context, c.k) : context.clauses.segmentEnd;
    c.g0 = GroupOfItem(context, c.c0);
    c.g1 = GroupOfItem(context, c.c1);
    return c;
}

// Whether a nominal before the verb is rather the direct object of another verb that takes it
// ("le livre qu'il lit, ..."): that verb can have it as its object and it is the nominal
// candidate nearest to that verb.
bool ObjectOfAnotherVerb(TranslationContext &context, const VerbClause &c, std::int16_t e) {
    // The range is passed end first, and covers the whole groups at both boundaries.
    const std::int16_t pv =
        FindVerbOfPronoun(context, EndOfGroup(context, c.g1), StartOfGroup(context, c.g0), e);
    if (pv <= 0)
        return false;
    const std::int16_t pe = EndOfGroup(context, pv);
    const std::int16_t index = clauses::FindNominalCandidate(context, e);
    if (CanBeDirectObject(context, e, pe) == 0 || index < 0)
        return false;
    const auto &set = context.clauses.nominalCandidates;
    // Relies on the candidates standing in ascending order. With candidates 2, 5 and 9 and e = 9,
    // a verb at 7 gives true because 5 <= 7; a verb at 4 gives false because 5 stands between
    // them.
    return index == 0 || set.elements[static_cast<std::size_t>(index - 1)] <= pe;
}

// A later member of a coordination is refused; a group with no earlier conjunct down to the limit
// item passes.
bool FirstOfCoordination(TranslationContext &context, std::int16_t g, std::int16_t limit) {
    const std::int16_t p = FindPreviousConjunct(context, g, limit);
    return p <= 0 || p == g;
}

// Starts before the verb's phrase, not before the verb, so groups inside the phrase are no
// candidates. The group reached is taken if it can be the subject; a noun that cannot, or that
// only completes another noun, hands over to the group that governs it. 0 means none.
std::int16_t LeftCandidate(TranslationContext &context, std::int16_t v, const VerbClause &c,
                           std::int16_t p) {
    const std::int16_t s0 = StartOfGroup(context, c.g0);
    std::int16_t l = P16(p - 1);
    // A comma insertion just before the verb's phrase is passed, then commas and conjunctions.
    while (l >= c.g0 && l >= 1 &&
           HasOddCommasBetween(context, EndOfGroup(context, l), EndOfGroup(context, p)) != 0)
        --l;
    while (l > c.g0 && l >= 1 && CodeIn(context, EndOfGroup(context, l), 0, "c,"))
        --l;
    if (l < 1)
        return 0;
    const std::int16_t e = EndOfGroup(context, l);
    const bool complement = IsNounComplementGroup(context, l, s0) != 0;
    const bool subject = CanBeSubject(context, e, v) != 0;
    if (l >= c.g0 && subject && !complement) {
        // Either of these tests is enough alone. Other candidates must also stand in a clause, not
        // be the object of another verb and open their coordination.
        if (HasReadingM(context, e) != 0 || CanBeSubjectOfVerb(context, e, -1) != 0)
            return l;
        if (c.k > 0 && !ObjectOfAnotherVerb(context, c, e) && FirstOfCoordination(context, l, s0))
            return l;
    }
    if (CodeIn(context, e, 0, "nmh") && (!subject || complement)) {
        // The noun a complement depends on ("le frère de Paul").
        const std::int16_t w = FindGoverningGroup(context, e);
        const std::int16_t we = EndOfGroup(context, w);
        // The governing group must lie inside the clause and pass the full tests, without the
        // shortcuts a direct candidate has.
        if (w >= c.g0 && w <= c.g1 && w >= 1 && CanBeSubject(context, we, v) != 0 && c.k > 0 &&
            !ObjectOfAnotherVerb(context, c, we) && FirstOfCoordination(context, w, s0))
            return w;
    }
    return 0;
}

// The walk picks a single group after the verb, then a chain of tests must let it through. No
// second group is tried when that one fails.
std::int16_t RightCandidate(TranslationContext &context, std::int16_t v, const VerbClause &c) {
    const std::int16_t gv = GroupOfItem(context, v);
    const std::int16_t count = context.groups.count;
    std::int16_t r = 0;
    for (std::int16_t g = P16(gv + 1); g >= 1 && g <= c.g1 && r == 0; ++g) {
        const std::int16_t e = EndOfGroup(context, g);
        if (Has(context, e, Reading::D) || IsTime(context, e))
            continue;
        if (Code(context, e, 0) != ',') {
            r = g;
            break;
        }
        // A comma opens an insertion: the first group from here on with no odd count of commas
        // between it and the verb lies outside it. If the clause has none, the walk stops and the
        // fallback below picks the group.
        for (std::int16_t j = g; j <= c.g1; ++j)
            if (HasOddCommasBetween(context, EndOfGroup(context, gv), EndOfGroup(context, j)) ==
                0) {
                r = j;
                break;
            }
        if (r == 0)
            break;
    }
    // With nothing found in the clause, the group just past it is tried. For a verb in group 4,
    // that is 5 if the clause ends in group 4, and 7 if it ends in group 6.
    if (r == 0)
        r = gv + 1 > c.g1 ? P16(gv + 1) : P16(c.g1 + 1);
    // A group past the table is none.
    if (r < 1 || r > count)
        return 0;
    const auto &w = context.clauses;
    const std::int16_t lastBoundary = clauses::BoundaryAt(context, w.boundaryCount - 1);
    // A verb at or past the last boundary is limited by the last group of the table, others by the
    // group at boundary k. A verb already in the limit group gets no right candidate.
    const std::int16_t lg =
        v < lastBoundary ? GroupOfItem(context, clauses::BoundaryAt(context, c.k)) : count;
    const std::int16_t e = EndOfGroup(context, r);
    if (gv >= lg || clauses::FindNominalCandidate(context, e) == -1)
        return 0;
    if (c.k > 0) {
        // A candidate that the pronoun search gives to a different verb is refused.
        const std::int16_t pv = FindVerbOfPronoun(context, c.c1, c.c0, e);
        if (pv > 0 && EndOfGroup(context, pv) != v)
            return 0;
    }
    if (CanBeSubject(context, e, v) == 0)
        return 0;
    const bool opensClause = c.k > 0 && CodeIn(context, c.c0, 0, "oj");
    const bool thing = IsThingItem(context, e) != 0;
    // First gate: the verb's codes, or an opening o or j item that cannot itself be the subject,
    // must allow a subject after the verb. Under the first pair of codes a thing passes only with
    // an N reading and a listed code at 6; d and m at 6 ask nothing more of the candidate.
    const bool stays =
        ((CodeIn(context, v, 6, "cob") || CodeIn(context, v, 10, "14")) &&
         (!thing || (Has(context, e, Reading::N) && CodeIn(context, e, 6, "abjx[")))) ||
        CodeIn(context, v, 6, "dm") || (opensClause && CanBeSubject(context, c.c0, v) == 0);
    if (!stays)
        return 0;
    const std::int16_t before = EndOfGroup(context, P16(gv - 1));
    // Second gate: at least one sign of inversion is needed, such as a b clitic on the verb, a
    // comma or bracket directly before it inside the clause, or an opening item that can be its
    // direct object.
    const bool inverted = Code(context, v, 16) != '0' || HasCliticPronoun(context, v, 'b') != 0 ||
                          (CodeIn(context, v, 6, "cCob") && gv > c.g0 &&
                           (Code(context, before, 0) == ',' || IsBracketItem(context, before))) ||
                          (opensClause && CanBeDirectObject(context, c.c0, v) != 0) ||
                          CodeIn(context, v, 25, "sSp");
    return inverted ? r : 0;
}

// Whether the marks before the verb's group ("que", a connector, a comma after a bracket)
// make the clause subordinate.
bool SubordinateMarks(TranslationContext &context, std::int16_t v, const VerbClause &c) {
    // The walk goes left from the verb and ends at the first group that is not a mark.
    bool flag = false;
    for (std::int16_t g = P16(GroupOfItem(context, v) - 1); g >= c.g0 && g >= 1; --g) {
        const std::int16_t k = EndOfGroup(context, g);
        if (!CodeIn(context, k, 0, ".;!?:()\"+-\\/j*c,"))
            break;
        const unsigned char ch = Code(context, k, 0);
        if (ch == 'j' || (HasReadingC(context, k) != 0 &&
                          (IsQueItem(context, k) != 0 || IsConnectorKindC(context, k) != 0)))
            flag = true;
        // A comma assigns the flag instead of adding to it, so it overrides marks nearer the verb,
        // while a que item or connector farther left can set the flag again.
        if (ch == ',') {
            const std::int16_t after = EndOfGroup(context, P16(g + 1));
            flag = (g > c.g0 && IsBracketItem(context, EndOfGroup(context, P16(g - 1)))) ||
                   (g < c.g1 && clauses::FindPredicateCandidate(context, after) != -1 &&
                    Code(context, after, 6) == 'o');
        }
    }
    return flag;
}

// Classes weighed as free nominals in the range search; the longer list below adds a, e, y and s
// for prepositional groups and groups after a connector.
constexpr char kNominalClasses[] = "nhm\xAF"
                                   "o";
constexpr char kNineClasses[] = "nhm\xAF"
                                "oaeys";

bool Agree(TranslationContext &context, std::int16_t a, std::int16_t b) {
    return clauses::AreItemsInAgreement(context, a, b) != 0;
}

bool InSetOf(const clauses::PositionSet &set, std::int16_t e) {
    return clauses::SetFind(set, e) != -1;
}

// Tries the a, e and n readings of an ambiguous item in turn: 1 when the verb agrees with one
// (the item keeps it), else the item is as before.
bool TryReadings(TranslationContext &context, std::int16_t v, std::int16_t e) {
    // The order decides: an item that agrees in both its a and n readings keeps a.
    const struct {
        Reading reading;
        void (*keep)(TranslationContext &, std::int16_t);
    } trials[] = {
        {Reading::A, KeepReadingA}, {Reading::E, KeepReadingE}, {Reading::N, KeepReadingN}};
    for (const auto &trial : trials) {
        // Looked up anew on each turn, because a restored copy may have replaced the Term of the
        // turn before.
        feframework::Term *term = clauses::ItemAt(context, e);
        if (term == nullptr || !Has(context, e, trial.reading))
            continue;
        // The copy stays owned here until the word list accepts it; release then leaves it to the
        // list. Without a copy the trial could not be undone, so that reading is passed over.
        std::unique_ptr<feframework::Term> backup = syntax::BackupOf(*term);
        if (backup == nullptr)
            continue;
        trial.keep(context, e);
        if (Agree(context, v, e))
            return true;
        // The copy takes the item's place again; the tried Term goes.
        if (context.lexColl->SetAt(P16(e - 1), backup.get()) != 0)
            backup.release();
    }
    return false;
}

// The connector of kind c that ends a group is merged with the noun group after it and
// becomes a preposition ("en tant que ministre").
void MergeConnector(TranslationContext &context, std::int16_t a, std::int16_t s) {
    const auto &w = context.clauses;
    // Read before the deletion, while a + 1 is still the noun group.
    const std::int16_t end = EndOfGroup(context, P16(a + 1));
    clauses::SetGroupSpan(context, a, StartOfGroup(context, a), end);
    clauses::DeleteGroup(context, P16(a + 1));
    RecodeAsPreposition(context, s, '0', nullptr);
    const std::int16_t e = EndOfGroup(context, a);
    const auto removeFrom = [&](std::int16_t (*find)(TranslationContext &, std::int16_t),
                                void (*remove)(TranslationContext &, std::int16_t)) {
        // The merged group is now led by a preposition, so its end item leaves the sets of
        // subjects, nominals and objects. A search result of -1 is passed on as it is.
        remove(context, find(context, e));
    };
    removeFrom(clauses::FindSubject, clauses::RemoveSubjectAt);
    removeFrom(clauses::FindNominalCandidate, clauses::RemoveNominalCandidateAt);
    removeFrom(clauses::FindDirectObject, clauses::RemoveDirectObjectAt);
    removeFrom(clauses::FindIndirectObject, clauses::RemoveIndirectObjectAt);
    const std::int16_t lastBoundary = clauses::BoundaryAt(context, w.boundaryCount - 1);
    // Searched after the merge, so pv is a number in the shortened group table.
    const std::int16_t pv = FindVerbOfPronoun(context, w.lastItem, lastBoundary, e);
    auto &starts = context.clauses.phraseStart;
    if (pv > a) {
        const std::int16_t pe = EndOfGroup(context, pv);
        const std::int16_t next = StartOfGroup(context, P16(a + 1));
        // The verb's phrase no longer begins in the merged group: it starts at the group after it,
        // or at the last item if that comes first.
        if (pe >= 1 && pe <= clauses::kMaxItemPosition)
            starts[static_cast<std::size_t>(pe)] = w.lastItem < next ? w.lastItem : next;
    }
    // The end item takes over the phrase start of the former connector.
    if (e >= 1 && e <= clauses::kMaxItemPosition)
        starts[static_cast<std::size_t>(e)] = PhraseStart(context, s);
}

} // namespace

// Walks the groups from item a to item b for one that completes the verb. A group is answered at
// once when its form fits the verb's codes; a less certain nominal or adverb is remembered and
// used only after the walk. 0 means that the verb is of the wrong kind or that a nominal met on
// the way has another role; -1 means that the walk and the fallbacks found nothing.
std::int16_t FindSubjectGroupInRange(TranslationContext &context, std::int16_t v, std::int16_t a,
                                     std::int16_t b) {
    const unsigned char cv = Code(context, v, 0);
    if (!InSet("\xEE\xA3"
               "vbgye",
               cv) ||
        (cv != 0xEE && Code(context, v, 13) == '0'))
        return 0;
    const auto &w = context.clauses;
    const std::int16_t k = ClauseOfItem(context, v);
    const std::int16_t clauseStart = k > 0 ? clauses::BoundaryAt(context, k - 1) : std::int16_t{0};
    const std::int16_t gv = GroupOfItem(context, v);
    const std::int16_t first = GroupOfItem(context, a);
    // When the range opens at the verb's own group, directly after a que item inside the clause,
    // that item is the answer for 0xEE and no walk is needed.
    if (k > 0 && first > 1 && StartOfGroup(context, first) > clauseStart &&
        IsQueItem(context, EndOfGroup(context, P16(first - 1))) != 0 && cv == 0xEE && first == gv)
        return P16(first - 1);
    const unsigned char v13 = Code(context, v, 13);
    const std::int16_t auxiliary = GetAuxiliaryClass(context, v);
    const std::int16_t lastBoundary = clauses::BoundaryAt(context, w.boundaryCount - 1);
    std::int16_t kept = 0;   // a nominal passed over as a possible object
    std::int16_t adverb = 0; // an adverb group
    // Each turn moves on, or settles one reading and looks again: the walk is bounded.
    int turns = 0;
    // The end group is worked out again on each turn because merges in the body renumber the
    // groups, while the item position b stays fixed.
    for (std::int16_t g = first; g >= 1 && g <= GroupOfItem(context, b) &&
                                 g <= context.groups.count && turns < 4 * clauses::kMaxItemPosition;
         ++g, ++turns) {
        const std::int16_t last = GroupOfItem(context, b);
        std::int16_t e = EndOfGroup(context, g);
        const std::int16_t s = StartOfGroup(context, g);
        const std::int16_t pv =
            Has(context, e, Reading::V) ? std::int16_t{0} : FindVerbOfPronoun(context, b, a, e);
        if (g == gv)
            continue;
        // A group outside the verb's parenthetical is jumped over with its insertion: g moves to
        // the group that ends it, and the loop's step goes on from there.
        if (AreInSameParenthetical(context, e, v, 0, 0, 1) == 0) {
            const std::int16_t x =
                g == last ? b : FindInsertionEnd(context, EndOfGroup(context, P16(g + 1)), a, b, 1);
            if (e < x && GroupOfItem(context, x) > g)
                g = GroupOfItem(context, x);
            continue;
        }
        if (Code(context, e, 0) == 'o' && g == last)
            break;
        if (!Has(context, e, Reading::V) && pv > 0 && v != EndOfGroup(context, pv) && pv != g)
            break; // a pronoun of another verb
        const auto &ws = context.clauses;
        const std::int16_t pvClause = FindVerbOfPronoun(context, b, k > 0 ? clauseStart : a, e);
        // The nominal must be free: not a subject or indirect object, nor a direct object that
        // would fit this verb.
        const bool nominal =
            CodeIn(context, e, 0, kNominalClasses) && !InSetOf(ws.subjects, e) &&
            (InSetOf(ws.nominalCandidates, e) || CanBeDirectObject(context, e, -1) != 0) &&
            (!InSetOf(ws.directObjects, e) || CanBeDirectObject(context, e, v) == 0) &&
            !InSetOf(ws.indirectObjects, e) &&
            (v >= lastBoundary || v >= EndOfGroup(context, pvClause));
        if (nominal) {
            const bool subject = CanBeSubject(context, e, v) != 0;
            // Meeting the verb's own subject, or a possible subject when the words from the clause
            // start to the verb form no clause, ends the search.
            if (subject && cv != 0xEE &&
                ((k == 0 && FindSubjectGroupBeforeVerb(context, v) == g) ||
                 (k > 0 && SpanFormsClause(context, clauseStart, v) == 0)))
                return 0;
            if (!subject && CodeIn(context, v, 18, "bB") && Code(context, v, 17) == '!') {
                // A nominal between the verb and its infinitive complement is not taken as the
                // verb's own, so the search ends.
                const std::int16_t i = FindInfinitiveComplement(context, v, b);
                if (i > 0 && g == FindNominalGroupBetween(context, gv, i))
                    return 0;
            }
            const std::int16_t firstA = FindClassInGroup(context, g, 'a');
            // The auxiliary class widens the accepted codes: h, t, s and z count only with class
            // 2, g with class 1 or 2, and f, d, k, x, p and e with any class.
            const bool verbCodes = InSet("fdkxpe", v13) ||
                                   (auxiliary == 2 && InSet("hkgtszxpe", v13)) ||
                                   (auxiliary == 1 && InSet("kgp", v13));
            // For k, e and p at 13 this always holds; the other accepted codes need one of the
            // signs in the group itself.
            const bool kinds = (IsPersonItem(context, e) != 0 && IsThingItem(context, e) == 0) ||
                               InSet("keap", v13) || (IsQueItem(context, e) != 0 && e < v) ||
                               FindClassInGroup(context, g, 't') > 0 ||
                               (firstA > 0 && Code(context, firstA, 6) == 's');
            if (Code(context, e, 23) != '+' && !IsTime(context, e) && verbCodes && kinds) {
                const std::int16_t objectGroup = FindDirectObjectGroup(context, v);
                // The direct object place counts as filled when the nominal does not fit it, or
                // when a clitic, a remembered nominal, another object group or an opening que item
                // already has it.
                const bool objectTaken =
                    CanBeDirectObject(context, e, v) == 0 ||
                    HasCliticPronoun(context, v, 'b') != 0 || kept != 0 ||
                    (objectGroup > 0 &&
                     !Has(context, EndOfGroup(context, objectGroup), Reading::V)) ||
                    (k > 0 && IsQueItem(context, clauseStart) != 0 &&
                     !CodeIn(context, clauseStart, 11, "DF"));
                if (objectTaken) {
                    // In this branch only k gets past this return: z and t come this far only with
                    // auxiliary class 2, and a is not among the accepted codes. For k the group
                    // must also agree with the object.
                    if (!InSet("ka", v13) && (auxiliary != 0 || !InSet("zt", v13)))
                        return g;
                    // The object to compare with is the b clitic, else the object group, else the
                    // nominal remembered earlier.
                    std::int16_t j = FindCliticPronoun(context, v, 'b');
                    if (j <= 0)
                        j = objectGroup;
                    if (j <= 0 || Has(context, EndOfGroup(context, j), Reading::V))
                        j = kept > 0 ? GroupOfItem(context, kept) : std::int16_t{0};
                    if (j <= 0 || !Agree(context, EndOfGroup(context, j), e)) {
                        kept = e;
                        continue;
                    }
                    if (v13 == 'k')
                        return g;
                    continue;
                }
            }
            // A 0xEE verb takes the first free nominal that gets this far; other verbs at most
            // remember it and walk on.
            if (cv == 0xEE)
                return g;
            if (CanBeDirectObject(context, e, v) != 0 ||
                (!Has(context, e, Reading::N) &&
                 !(clauses::FindBoundary(context, e) != -1 && Code(context, e, 0) == 'o' &&
                   CanBeSubject(context, e, -1) != 0)))
                kept = e;
            continue;
        }
        const std::int16_t nextEnd = EndOfGroup(context, P16(g + 1));
        // True when the group is no prepositional group of use here: wrong class, a time
        // expression, no P or fitting T reading at its start, or a mere noun complement.
        const bool x = !CodeIn(context, e, 0, kNineClasses) || IsTime(context, e) ||
                       (!Has(context, s, Reading::P) &&
                        !(Has(context, s, Reading::T) && Code(context, s, 4) == 'c')) ||
                       IsNounComplementGroup(context, g, a) != 0;
        // A connector before a group of the nine classes is let in although no preposition leads
        // it; the merge below can turn the connector into one.
        const bool y = IsConnectorKindC(context, e) != 0 && g < last &&
                       CodeIn(context, nextEnd, 0, kNineClasses);
        if (!x || y) {
            if (IsConnectorKindC(context, e) != 0 && g < context.groups.count &&
                !Has(context, StartOfGroup(context, P16(g + 1)), Reading::P) &&
                (HasReadingM(context, nextEnd) == 0 ||
                 CanBePrepositionalObject(context, nextEnd, -1) != 0)) {
                MergeConnector(context, g, s);
                // The merge moved the group's end and recoded its first item, so e is read again,
                // and code 4 of s is read only after this.
                e = EndOfGroup(context, g);
            }
            const unsigned char s4 = Code(context, s, 4);
            const bool deLead = s4 == 'd' || Has(context, s, Reading::T);
            const bool beforeIsComplement = IsNounComplementGroup(context, P16(g - 1), a) != 0;
            if ((IsConnectorKindC(context, s) != 0 && InSet("sza", v13)) ||
                (s4 == 'h' && InSet("ta", v13)))
                return g;
            // With h at 13 the end item must have no N, M or H reading; z has no such condition.
            if (deLead &&
                (v13 == 'z' || (v13 == 'h' && !Has(context, e, Reading::N) &&
                                HasReadingM(context, e) == 0 && !Has(context, e, Reading::H))) &&
                !beforeIsComplement)
                return g;
            if (deLead && (g == first || !beforeIsComplement) && cv == 0xEE)
                return g;
            if (s4 == 'a' && cv == 0xEE)
                return g;
            if (kept == 0 && Has(context, s, Reading::T) && IsThingItem(context, e) == 0)
                kept = e;
            continue;
        }
        const std::int16_t kind = GetVerbFormKind(context, e, Code(context, e, 3));
        const bool z = Has(context, s, Reading::P) ||
                       (!CodeIn(context, e, 0, "asey") &&
                        (IsAmbiguous(context, e) != 0 || (kind != 1 && kind != 2))) ||
                       (InSet("tz", v13) && Code(context, v, 25) != 'p');
        if (!z) {
            const std::int16_t f = FindGoverningGroup(context, e);
            if (kept == 0) {
                // With no nominal remembered, the group is the answer unless a 0xEE verb disagrees
                // with it or its governor is neither the verb nor the verb's own governor; either
                // ends the walk.
                if ((cv == 0xEE && !Agree(context, v, e)) ||
                    (f > 0 && f != gv && f != FindGoverningGroup(context, v)))
                    break;
                return g;
            }
            // With a nominal remembered, that one must fit as the verb's object. If a noun
            // directly before governs this group, the remembered nominal must be a different item
            // that agrees with it.
            if (CanBeDirectObject(context, kept, v) != 0 &&
                HasCliticPronoun(context, v, 'b') == 0 &&
                (f != g - 1 || !Has(context, EndOfGroup(context, f), Reading::N) ||
                 (kept != EndOfGroup(context, f) && Agree(context, kept, e))) &&
                InSet("pkxw", v13))
                return g;
            continue;
        }
        // Only the first adverb is remembered; it is the last resort after the walk.
        if (Code(context, e, 0) == 'd' && cv == 0xEE && adverb == 0) {
            adverb = g;
            continue;
        }
        const bool readingsToSettle = Has(context, e, Reading::A) || Has(context, e, Reading::E) ||
                                      Has(context, e, Reading::N) ||
                                      ReadingFeatureV0Is1(context, e) != 0;
        // Only ambiguous items after the verb are settled, and the change stays for later
        // searches.
        if (IsAmbiguous(context, e) != 0 && e > v && readingsToSettle) {
            const bool n = Has(context, e, Reading::N);
            if (InSet("bghmp", v13) && n && !Has(context, e, Reading::A) &&
                Has(context, e, Reading::E) && ReadingFeatureV0Is1(context, e) != 0)
                continue;
            if ((cv == 0xEF || HasClassEFOrPV(context, v) != 0) && n &&
                ResolveNounsInRange(context, a, b) == e)
                continue;
            if (cv == 0xEE && n && (Has(context, e, Reading::A) || Has(context, e, Reading::E))) {
                if (TryReadings(context, v, e))
                    return g;
                continue;
            }
            bool settled = true;
            // ResolveNounsInRange is more than a test: it settles nouns and can merge groups. It
            // runs here only when the finder has no reading to keep, and n is kept only if it did
            // not decide this item.
            if (const FinderKeep keep = ReadingToSettleAfterVerb(context, e); keep.Any())
                KeepFinderReading(context, keep);
            else if (n && ResolveNounsInRange(context, a, b) != e)
                KeepFinderReading(context, {e, 'n'});
            else
                settled = false;
            // Stepping back makes the loop land on the same group, now with one reading. An item
            // still ambiguous is passed instead.
            if (settled && IsAmbiguous(context, e) == 0)
                --g; // the settled item is looked at again
            continue;
        }
        // Only groups that no case above took get here. For a verb in group 3, group 8 may still
        // be passed and group 9 ends the walk.
        if (Has(context, e, Reading::V) ||
            (HasReadingC(context, e) != 0 && IsNegativeItem(context, e) == 0) ||
            Code(context, e, 0) == ',' || g > gv + 5)
            break;
    }
    const std::int16_t startGroup = k > 0 ? GroupOfItem(context, clauseStart) : std::int16_t{0};
    const std::int16_t startEnd = EndOfGroup(context, startGroup);
    if (kept != 0 && k > 0 && Code(context, startEnd, 0) == 'o' &&
        clauses::FindNominalCandidate(context, startEnd) != -1)
        return GroupOfItem(context, kept);
    // For 0xEE the opening o item is the answer when a different group already is the subject.
    if (cv == 0xEE && k > 0 && HasSubjectBeforeVerb(context, v) != 0 && startGroup > 0 &&
        Code(context, startEnd, 0) == 'o' && startGroup != FindSubjectGroupBeforeVerb(context, v))
        return startGroup;
    if (v13 == 'k' && kept != 0)
        return GroupOfItem(context, kept);
    return adverb > 0 ? adverb : std::int16_t{-1};
}

// Weighs one candidate on each side of the verb, so the group answered can also stand after it.
// The left one normally wins, and the right one serves when there is none.
std::int16_t FindSubjectGroupBeforeVerb(TranslationContext &context, std::int16_t v) {
    const std::int16_t gv = GroupOfItem(context, v);
    const std::int16_t p = GroupOfItem(context, PhraseStart(context, v));
    if (gv <= 0 || p <= 0)
        return 0;
    const VerbClause c = ClauseOfVerb(context, v);
    const std::int16_t t = LeftCandidate(context, v, c, p);
    // A missing right candidate, 0, also takes part in the distance test below. With the verb in
    // group 5 and 2 on the left, 6 on the right wins because 1 < 3, and 0 wins because -5 < 3,
    // which means no subject. With 4 on the left, 6 loses because 1 < 1 fails.
    const std::int16_t r = RightCandidate(context, v, c);
    // After "que" or a connector an inverted subject nearer than the one before wins; without
    // one there is none.
    if (SubordinateMarks(context, v, c) && r - gv < gv - t)
        return r;
    return t > 0 ? t : r;
}

// Also 1 for an inverted subject after the verb, since the finder looks on both sides.
std::int16_t HasSubjectBeforeVerb(TranslationContext &context, std::int16_t v) {
    return FindSubjectGroupBeforeVerb(context, v) > 0 ? 1 : 0;
}

std::int16_t HasSubjectBeforeVerbB(TranslationContext &context, std::int16_t v) {
    return HasSubjectBeforeVerb(context, v);
}

// Code 26 of the verb gives the class of its subject; the group sought ends in an item of that
// class with S at 11. 0 means none.
std::int16_t FindMarkedSubjectGroup(TranslationContext &context, std::int16_t v,
                                    std::int16_t limit) {
    const unsigned char mark = Code(context, v, 26);
    if (!CodeIn(context, v, 0,
                "\xEE\xEF\xA3"
                "vbgye") ||
        !InSet("eynaomhsd", mark))
        return 0;
    const std::int16_t k = ClauseOfItem(context, v);
    const auto &w = context.clauses;
    const std::int16_t c =
        k > 0 ? EndOfGroup(context, GroupOfItem(context, clauses::BoundaryAt(context, k - 1)))
              : clauses::BoundaryAt(context, w.boundaryCount - 1);
    // A relative pronoun that opens the clause and is its marked subject.
    if (Code(context, c, 0) == 'o' && Code(context, c, 11) == 'S' && Code(context, c, 0) == mark) {
        // The opening item counts only when v is the first verb after it, so a later verb does not
        // claim it.
        const std::int16_t first = FindFirstVerbGroup(context, c, limit);
        if (first > 0 && EndOfGroup(context, first) == v)
            return GroupOfItem(context, c);
    }
    const std::int16_t gv = GroupOfItem(context, v);
    const std::int16_t last = GroupOfItem(context, limit);
    // Starts at the verb's phrase, so groups inside the phrase are seen too.
    for (std::int16_t g = GroupOfItem(context, PhraseStart(context, v)); g >= 1 && g <= last; ++g) {
        const std::int16_t e = EndOfGroup(context, g);
        if (Code(context, e, 11) != 'S' || Code(context, e, 0) != mark)
            continue;
        // A verb can itself be of class e or y and so match its own mark; with the marks e, y, a
        // and s its own group is therefore passed over.
        if (InSet("eyas", mark) ? g != gv : InSet("nomhd", mark))
            return g;
    }
    return 0;
}

// Looks for a plural-kind group of compatible number without an object role: first the one
// directly before the phrase of x, then, only within a clause, those after the phrase's first
// group. 0 means none.
std::int16_t FindMarkedNeighbourGroup(TranslationContext &context, std::int16_t x) {
    const std::int16_t r = GroupOfItem(context, PhraseStart(context, x));
    if (r <= 0)
        return 0;
    const std::int16_t k = ClauseOfItem(context, x);
    const std::int16_t startGroup =
        k > 0 ? GroupOfItem(context, clauses::BoundaryAt(context, k - 1)) : std::int16_t{1};
    const auto inObjectSets = [&](std::int16_t e) {
        return clauses::FindDirectObject(context, e) != -1 ||
               clauses::FindIndirectObject(context, e) != -1;
    };
    // Keeps the group before the phrase inside the clause; without a clause it keeps the number at
    // 1 or more.
    if (r > startGroup) {
        const std::int16_t p = EndOfGroup(context, P16(r - 1));
        if (IsPluralKindItem(context, p) != 0 && !inObjectSets(p) &&
            clauses::AreNumbersCompatible(context, p, EndOfGroup(context, r), ' ') != 0)
            return P16(r - 1);
    }
    if (k <= 0)
        return 0;
    const std::int16_t last = GroupOfItem(context, clauses::BoundaryAt(context, k));
    for (std::int16_t g = P16(r + 1); g >= 1 && g <= last; ++g) {
        const std::int16_t e = EndOfGroup(context, g);
        const std::int16_t before = EndOfGroup(context, P16(g - 1));
        // Groups led by a P reading are passed over, and so is a group with + at 23 that follows
        // an n, m or h group led by one. Number is compared with x here, but with the end of the
        // phrase's first group on the left side.
        if (IsPluralKindItem(context, e) == 0 ||
            Has(context, StartOfGroup(context, g), Reading::P) ||
            (Code(context, e, 23) == '+' && CodeIn(context, before, 0, "nmh") &&
             Has(context, StartOfGroup(context, P16(g - 1)), Reading::P)) ||
            inObjectSets(e) || clauses::AreNumbersCompatible(context, x, e, ' ') == 0)
            continue;
        return g;
    }
    return 0;
}

} // namespace fexlat
