/*
 * Works out, for a span of groups, the item at which each head's phrase ends, and stores it in
 * context.clauses.phraseEnd. ExtendVerbPhraseEnds checks the span and runs one PhraseEnds walk
 * from left to right. From each head the walk scans the groups to its right until one stops the
 * phrase, and ExtendVerbPhrase then trims the end found there back over closing groups. A head can
 * stay pending in b_ so that a later head hands it its own end, which makes the order of visits
 * matter. IsClosedVerbGroup tells the scan whether a verb group met on the way is finished.
 */
#include "clauses/verb_phrase_extents.h"

#include "clauses/analysis_support.h"
#include "clauses/clause_items.h"
#include "clauses/clause_relations.h"
#include "clauses/clause_workspace.h"
#include "clauses/item_compatibility.h"
#include "clauses/rule_library_standins.h"
#include "readings.h"
#include "synthesis/prepositions.h"

#include <algorithm>

namespace fexlat::clauses {

namespace {

using support::Cls;
using support::End;
using support::Grp;
using support::Has;
using support::In;
using support::Start;

// The walks go up a chain of governing verbs or over a span's groups: never more steps than
// the table has groups.
constexpr int kMaxSteps = kItemEntries;

// Looks only at the first code of the item, not at its readings; the scan in Visit tests
// Reading::C separately.
bool IsPhraseCloser(const TranslationContext &context, std::int16_t item) {
    return CodeIn(context, item, 0, ",") || IsBracketOrQuoteChar(context, Code(context, item, 0));
}

bool VerbLike(TranslationContext &context, std::int16_t item) {
    return Has(context, item, Reading::V) || Has(context, item, Reading::E) ||
           Has(context, item, Reading::A);
}

// A group without a verb answers 0 in place of a mark.
unsigned char GroupVerbMark(TranslationContext &context, std::int16_t group) {
    const std::int16_t verb = FindGroupVerb(context, group);
    return verb >= 1 ? Code(context, verb, 1) : 0;
}

// A head outside 1 to kMaxItemPosition is ignored, so the table is never written out of bounds.
void SetPhraseEnd(TranslationContext &context, std::int16_t head, std::int16_t end) {
    if (head >= 1 && head <= kMaxItemPosition)
        context.clauses.phraseEnd[static_cast<std::size_t>(head)] = end;
}

// One walk over groups gF_ to gL_. A group is represented by its last item: h is that item for the
// visited group a, y the one for the scanned group d.
class PhraseEnds {
public:
    PhraseEnds(TranslationContext &context, std::int16_t gF, std::int16_t gL)
        : c_(context), gF_(gF), gL_(gL), gLEnd_(End(context, gL)) {}

    void Run();

private:
    // The visit of group a; answers the next group to visit.
    std::int16_t Visit(std::int16_t a);
    std::int16_t Jump(std::int16_t d, std::int16_t h) const;
    // y depends on a in the infinitive way: governed by a through an infinitive of sub-class
    // 'z' or 'Y' of a head that takes one.
    bool InfinitiveOf(std::int16_t a, std::int16_t h, std::int16_t d, std::int16_t y) const {
        return FindGoverningGroup(c_, y) == a && InSet("zY", GroupVerbMark(c_, d)) &&
               CodeIn(c_, h, 18, "bB") && HasOpenValencyCode(c_, h) != 0;
    }
    // Ends h's phrase at (or, with before, just before) y: answers the next group to visit.
    std::int16_t EndAt(std::int16_t a, std::int16_t h, std::int16_t y, std::int16_t e, bool before);
    void Propagate(std::int16_t a, std::int16_t h);
    // Drops the pending head when a is the first group of h's conjuncts, then makes h pending if
    // its code 18 is 'B'. Both steps need h to be the current predicate or not marked '@', so any
    // other '@' head leaves b_ as it was.
    void ReleasePending(std::int16_t a, std::int16_t h) {
        if (b_ >= 1 && a == FindFirstConjunct(c_, h, gLEnd_, 1) &&
            (Code(c_, h, 1) != '@' || h == c_.clauses.currentPredicate))
            b_ = -1;
        if (Code(c_, h, 18) == 'B' && (Code(c_, h, 1) != '@' || h == c_.clauses.currentPredicate))
            b_ = h;
    }

    TranslationContext &c_;
    std::int16_t gF_;
    std::int16_t gL_;
    // Last item of group gL_, the limit given to the conjunct and subject lookups.
    std::int16_t gLEnd_;
    // The pending head as an item position, not a group; -1 for none. It outlives a single Visit,
    // which is how a later head can still move its end.
    std::int16_t b_ = -1;
};

void PhraseEnds::Run() {
    std::int16_t a = gF_;
    for (int steps = 0; steps < kMaxSteps && a >= gF_ && a <= gL_; ++steps) {
        const std::int16_t next = Visit(a);
        // An answer at or before a is replaced by a + 1, so the walk goes forward at each step.
        a = next > a ? next : P16(a + 1);
    }
}

// Lets the scan leap over the whole phrase of an '@' verb when h is not '@' itself. With gL_ = 9
// and a phrase ending in group 6 the scan goes on at 7, or at 8 if group 7 ends in a comma. A
// phrase end in no group, or in the last one, gives gL_.
std::int16_t PhraseEnds::Jump(std::int16_t d, std::int16_t h) const {
    const std::int16_t y = End(c_, d);
    if (!Has(c_, y, Reading::V) || Code(c_, y, 1) != '@' || Code(c_, h, 1) == '@')
        return d;
    const std::int16_t holder = Grp(c_, syntax::PhraseEnd(c_, y));
    d = holder >= 1 && holder < gL_ ? P16(holder + 1) : gL_;
    while (d < gL_ && Cls(c_, End(c_, d)) == ',')
        d = P16(d + 1);
    return d;
}

// e is the first nested group the scan noted, or a when it noted none. A noted group is visited
// next, so that its head gets an end too; otherwise the walk resumes after the group in which the
// phrase ended.
std::int16_t PhraseEnds::EndAt(std::int16_t a, std::int16_t h, std::int16_t y, std::int16_t e,
                               bool before) {
    const std::int16_t start = syntax::PhraseStart(c_, y);
    // A bracket or quote that opens y's phrase stays inside h's phrase unless before is set. With
    // y's phrase starting at item 8, the end is 8 for a kept mark and 7 otherwise.
    const bool keep = !before && IsBracketOrQuoteChar(c_, Code(c_, start, 0)) != 0;
    std::int16_t end = keep ? start : P16(start - 1);
    // The provisional end is in the table while ExtendVerbPhrase runs; the trimmed one then
    // replaces it.
    SetPhraseEnd(c_, h, end);
    end = ExtendVerbPhrase(c_, a, Grp(c_, end), gF_, gL_);
    SetPhraseEnd(c_, h, end);
    if (e != a)
        return e;
    return P16(Grp(c_, end) + 1);
}

// Gives the end of h to the pending head and to each verb governing it, as long as these have 'B'
// at code 18. Nothing happens unless group a carries the mark 'Y' or 'z'. b_ is left at the
// highest head reached.
void PhraseEnds::Propagate(std::int16_t a, std::int16_t h) {
    if (!InSet("Yz", GroupVerbMark(c_, a)) || b_ < 1 || Code(c_, b_, 18) != 'B')
        return;
    const std::int16_t end = syntax::PhraseEnd(c_, h);
    SetPhraseEnd(c_, b_, end);
    for (int steps = 0; steps < kMaxSteps; ++steps) {
        const std::int16_t up = FindGoverningGroup(c_, b_);
        const std::int16_t head = up >= 1 ? End(c_, up) : std::int16_t{0};
        // The climb stops at a head that governs itself, and the step limit ends a longer ring of
        // governing verbs.
        if (head < 1 || head == b_ || !Has(c_, head, Reading::V) || Code(c_, head, 18) != 'B')
            break;
        SetPhraseEnd(c_, head, end);
        b_ = head;
    }
}

std::int16_t PhraseEnds::Visit(std::int16_t a) {
    const ClauseWorkspace &w = c_.clauses;
    const std::int16_t h = End(c_, a);
    // An item can be in both sets; the subject rules then win.
    const bool subject = In(w.subjects, h);
    const bool assigned = !subject && In(w.assignedPredicates, h);
    if (!subject && !assigned && !VerbLike(c_, h))
        return P16(a + 1);
    // Nothing follows the last group, so the phrase is the head alone. A head in neither set first
    // passes this end to the pending head, then clears it.
    if (a == gL_) {
        SetPhraseEnd(c_, h, h);
        if (!subject && !assigned) {
            Propagate(a, h);
            b_ = -1;
        }
        return P16(a + 1);
    }
    std::int16_t e = a;
    for (std::int16_t d = P16(a + 1); d <= gL_; d = P16(d + 1)) {
        d = Jump(d, h);
        const std::int16_t y = End(c_, d);
        if (subject) {
            // A subject's phrase runs up to the next subject or to a verb whose code 2 is not 'A'.
            if (In(w.subjects, y) || (Has(c_, y, Reading::V) && Code(c_, y, 2) != 'A'))
                return EndAt(a, h, y, e, false);
            // Here open means that the group may still take material of its own; only the first
            // such group is kept in e.
            const bool open = Code(c_, y, 2) == 'A' || IsClosedVerbGroup(c_, d, gLEnd_) == 0 ||
                              InSet("Z\xC3", GroupVerbMark(c_, d));
            if ((Has(c_, y, Reading::E) || Has(c_, y, Reading::A) || Has(c_, y, Reading::V)) &&
                open) {
                if (e == a)
                    e = d;
            } else if (d == gL_) {
                SetPhraseEnd(c_, h, ExtendVerbPhrase(c_, a, d, gF_, gL_));
            }
            continue;
        }
        // A comma or conjunction before the phrase end already held for h lies inside the phrase
        // and does not close it. With that end at item 9, a comma at 7 is passed over and one at 9
        // stops the scan.
        const bool closerAfter =
            (IsPhraseCloser(c_, y) || Has(c_, y, Reading::C)) && y >= syntax::PhraseEnd(c_, h);
        const bool queConjunction = IsQueItem(c_, y) != 0 && Has(c_, y, Reading::C);
        if (assigned) {
            // An infinitive depending on a is part of its phrase, so it is the one kind of verb
            // that does not stop the scan here.
            if (In(w.subjects, y) || (Has(c_, y, Reading::V) && !InfinitiveOf(a, h, d, y)) ||
                closerAfter || queConjunction) {
                if (Code(c_, h, 18) == 'B')
                    b_ = h;
                return EndAt(a, h, y, e, false);
            }
            if (VerbLike(c_, y)) {
                if (e == a)
                    e = d;
            } else if (d == gL_) {
                SetPhraseEnd(c_, h, ExtendVerbPhrase(c_, a, d, gF_, gL_));
            }
            continue;
        }
        // Stricter than for an assigned predicate: items with the readings E and A stop the phrase
        // too, unless InfinitiveOf holds.
        const bool stops = In(w.subjects, y) || queConjunction || closerAfter ||
                           (VerbLike(c_, y) && !InfinitiveOf(a, h, d, y));
        if (stops) {
            const std::int16_t m = FindMarkedSubjectGroup(c_, h, gLEnd_);
            const bool inRole =
                In(w.subjects, y) || In(w.directObjects, y) || In(w.indirectObjects, y);
            // The item belongs to the marked subject of h and fills no role itself, so the phrase
            // runs on over it.
            if (m > 0 && !inRole && m == FindFirstConjunct(c_, y, gLEnd_, 0))
                continue;
            // The order counts: EndAt sets the end of h, Propagate copies it to the pending head,
            // and only then may ReleasePending replace that head.
            const std::int16_t next = EndAt(a, h, y, e, false);
            Propagate(a, h);
            ReleasePending(a, h);
            return next;
        }
        const bool sameLevel = AreInSameParenthetical(c_, h, y, 0, 0, 1) != 0;
        // Unlike in the subject branch, true here sends y on to the tests below; false notes the
        // group as nested and scans on.
        const bool open =
            (!VerbLike(c_, y) && (Code(c_, y, 2) != 'A' || !sameLevel)) ||
            (IsClosedVerbGroup(c_, d, gLEnd_) != 0 && !InSet("Z\xC3", GroupVerbMark(c_, d)));
        if (!open) {
            if (e == a)
                e = d;
            continue;
        }
        const std::int16_t governing = FindGoverningGroup(c_, h);
        // The next conjunct of the verb governing h belongs to that verb, so h's phrase ends
        // before it, without an opening bracket.
        if (governing >= 1 && d == FindNextConjunct(c_, governing, gLEnd_))
            return EndAt(a, h, y, e, true);
        const std::int16_t yGoverning = FindGoverningGroup(c_, y);
        // y is governed by a verb to the left of a, so it cannot be part of h's phrase.
        if (CodeIn(c_, y, 11, "DIS") && yGoverning >= 1 && yGoverning < a &&
            Has(c_, End(c_, yGoverning), Reading::V))
            return EndAt(a, h, y, e, true);
        // Outside an insertion, or at the same level as h, the item is simply taken in; an
        // insertion at another level ends the phrase below.
        if (IsInParenthetical(c_, y, Start(c_, gF_), gLEnd_) == 0 || sameLevel) {
            if (d == gL_) {
                SetPhraseEnd(c_, h, ExtendVerbPhrase(c_, a, d, gF_, gL_));
                Propagate(a, h);
                ReleasePending(a, h);
            }
            continue;
        }
        return EndAt(a, h, y, e, false);
    }
    return P16(a + 1);
}

} // namespace

// Any open relation answers 0: a marked subject, an infinitive complement with 'b' or 'B' at code
// 18, an earlier conjunct, or two objects. A single object must have the reading M, not V, and
// must not start with a preposition.
std::int16_t IsClosedVerbGroup(TranslationContext &context, std::int16_t g, std::int16_t limit) {
    const std::int16_t v = End(context, g);
    if (v < 1)
        return 0;
    std::int16_t o = -1;
    if (Has(context, v, Reading::V)) {
        if (const std::int16_t d = FindDirectObjectGroup(context, v); d >= 1) {
            o = End(context, d);
        } else if (Code(context, v, 17) == '!') {
            // No direct object was found for a '!' verb, but the item at the clause boundary may
            // be it; the verb is then not complete.
            const std::int16_t b = BoundaryAt(context, context.clauses.currentClause);
            if (IsQueItem(context, b) != 0 ||
                (Cls(context, b) == 'o' && CanBeDirectObject(context, b, v) != 0))
                return 0;
        }
    }
    if (const std::int16_t i = FindIndirectObjectGroup(context, v, 0); i >= 1) {
        if (o >= 1)
            return 0;
        o = End(context, i);
    }
    if (FindMarkedSubjectGroup(context, v, limit) > 0 ||
        (FindInfinitiveComplement(context, v, limit) > 0 && CodeIn(context, v, 18, "bB")) ||
        FindFirstConjunct(context, v, limit, 1) != g)
        return 0;
    if (o >= 1 && (Has(context, o, Reading::V) || !Has(context, o, Reading::M) ||
                   fexlat::StartsWithPreposition(context, o) != 0))
        return 0;
    // Both the computed and the recorded phrase end must be the verb itself, so a verb with
    // anything attached after it is not closed.
    return FindPhraseEnd(context, v, limit) == v && syntax::PhraseEnd(context, v) == v ? 1 : 0;
}

// Steps back one group at a time while the last group reached is of a kind that does not belong to
// the phrase, but not below gF. If groups 5 and 6 end at items 12 and 13 and item 13 is a comma, a
// start at 6 gives 12. The maximum keeps the end from falling before the verb itself.
std::int16_t ExtendVerbPhrase(TranslationContext &context, std::int16_t verbGroup, std::int16_t a,
                              std::int16_t gF, std::int16_t gL) {
    const std::int16_t v = End(context, verbGroup);
    const std::int16_t gLEnd = End(context, gL);
    const std::int16_t segmentEnd = context.clauses.segmentEnd;
    for (int steps = 0; steps < kMaxSteps && a > gF && a <= context.groups.count; ++steps) {
        const std::int16_t e = End(context, a);
        const std::int16_t first = Start(context, a);
        const std::int16_t before = End(context, P16(a - 1));
        const bool sameLevel = AreInSameParenthetical(context, v, e, 0, 0, 1) != 0;
        const bool closes =
            CodeIn(context, e, 0, "ojQc.!?;:,") || IsCoordinatingConjunction(context, e) != 0;
        // A relative group is dropped only as the last group of the span; elsewhere it stays in
        // the phrase.
        const bool relativeOpener = a == gL && IsRelativeGroup(context, a) != 0;
        const bool pulledAdverb = Has(context, e, Reading::D) &&
                                  IsTimeExpression(context, e) == 0 && Code(context, e, 5) == 'b';
        const bool insertedComplement =
            Has(context, first, Reading::P) && Code(context, first, 3) == 0xA3 &&
            !Has(context, v, Reading::V) &&
            IsBetweenCommas(context, e, 1, Start(context, gF), gLEnd) != 0 && !sameLevel;
        // A bracket or quote that bounds the insertion around v encloses the phrase and is not
        // part of it.
        const bool ownInsertionEnd =
            IsBracketOrQuoteChar(context, Code(context, e, 0)) != 0 &&
            IsInParenthetical(context, v, BoundaryAt(context, 0), segmentEnd) != 0 &&
            (e == FindParentheticalEnd(context, v, Start(context, gF), gLEnd) ||
             e == FindParentheticalStart(context, v, Start(context, gF), gLEnd)) &&
            sameLevel;
        // The item goes only if a coordinator or punctuation precedes it, which the next step can
        // then drop as well.
        const bool coordinatedK =
            IsKItemOfKindA(context, e) != 0 && a - 1 > gF &&
            (Has(context, before, Reading::C) || CodeIn(context, before, 0, "ojQ.!?;:,") ||
             IsCoordinatingConjunction(context, before) != 0);
        if (!(closes || relativeOpener || pulledAdverb || insertedComplement || ownInsertionEnd ||
              coordinatedK))
            break;
        a = P16(a - 1);
    }
    return std::max(v, End(context, a));
}

void ExtendVerbPhraseEnds(TranslationContext &context, std::int16_t firstGroup,
                          std::int16_t lastGroup) {
    // An empty or out-of-range span leaves all phrase ends untouched.
    if (firstGroup < 1 || lastGroup < firstGroup || lastGroup > context.groups.count)
        return;
    PhraseEnds(context, firstGroup, lastGroup).Run();
}

} // namespace fexlat::clauses
