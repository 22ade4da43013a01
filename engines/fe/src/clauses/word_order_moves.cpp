/*
 * Changes the order of items and keeps the clause workspace in step. MoveItem moves a run of items
 * with their phrase entries, and MoveGroup builds on it to bring the last item of two groups to
 * the front. ShiftPositions renumbers the stored positions for inserted items but does not insert
 * them. JoinTranslation, after asking CanJoinTranslation, hands the parts of one item's
 * translation to another.
 */
#include "clauses/word_order_moves.h"

#include "clauses/clause_items.h"
#include "clauses/clause_workspace.h"
#include "clauses/rule_library_standins.h"
#include "fe_context.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace fexlat::clauses {

namespace {

using feframework::Term;
using feframework::TranslationVariant;
using P = std::int16_t;

std::size_t U(int i) {
    return static_cast<std::size_t>(i);
}

// Positions at or after the insertion point move up by n: with position 5 and n 2, 7 becomes 9 and
// 4 stays 4.
P Grown(P value, P position, P n) {
    return value >= position ? P16(value + n) : value;
}

void ShiftSet(PositionSet &set, P position, P n) {
    for (int k = 0; k < set.count && k < kSetCapacity; ++k)
        set.elements[U(k)] = Grown(set.elements[U(k)], position, n);
}

void ShiftRoles(RoleList &list, P position, P n) {
    for (int k = 0; k < list.count && k < kRoleListCapacity; ++k)
        list.items[U(k)] = Grown(list.items[U(k)], position, n);
}

} // namespace

// Puts items first to last before the item now at to, so count + 1 means the end of the list.
void MoveItem(TranslationContext &context, std::int16_t to, std::int16_t first, std::int16_t last) {
    const P count = std::min<P>(Count(context), kMaxItemPosition);
    // A target inside the run or right behind it changes nothing: items 3 to 5 moved to 6 stay
    // where they are.
    if (last == 0 || (first <= to && to <= last + 1))
        return;
    if (first < 1 || last < first || last > count || to < 1 || to > count + 1)
        return;
    ClauseWorkspace &w = context.clauses;
    const int length = last - first + 1;
    // The range the move touches, and the old position of the item that ends at each place.
    const int lo = std::min<int>(to, first);
    const int hi = to < first ? last : to - 1;
    // from[i] is the old position of the item that ends up at i. Moving 5 to 6 before 2 fills
    // places 2 to 6 with 5, 6, 2, 3, 4; moving 2 to 3 before 7 fills them with 4, 5, 6, 2, 3.
    std::array<P, kItemEntries> from{};
    int k = lo;
    if (to < first) {
        for (int i = first; i <= last; ++i)
            from[U(k++)] = P16(i);
        for (int i = to; i < first; ++i)
            from[U(k++)] = P16(i);
    } else {
        for (int i = last + 1; i < to; ++i)
            from[U(k++)] = P16(i);
        for (int i = first; i <= last; ++i)
            from[U(k++)] = P16(i);
    }
    // Copies are needed because the loop overwrites entries that it reads again for a later place.
    const std::array<P, kItemEntries> starts = w.phraseStart;
    const std::array<P, kItemEntries> ends = w.phraseEnd;
    const P raise = to < first ? to : P16(to - 1);
    for (int i = lo; i <= hi; ++i) {
        const P old = from[U(i)];
        w.phraseStart[U(i)] = starts[U(old)];
        P end = ends[U(old)];
        // The entries travel with their items and keep their values, except that a moved item's
        // end is raised to at least to, or to - 1 when moving forward.
        if (old >= first && old <= last && end < raise)
            end = raise;
        w.phraseEnd[U(i)] = end;
    }
    for (int i = 0; i < length; ++i) {
        // The collection counts from 0. Moving back, the last item goes first and the rest of the
        // run slides into its place, so the same index serves each time; moving forward, the same
        // holds for the first.
        const P element = to < first ? P16(last - 1) : P16(first - 1);
        if (context.lexColl->MoveItem(element, P16(to - 1)) == 0)
            return;
    }
}

// x and y may come in either order, and nothing happens if either is in no group.
void MoveGroup(TranslationContext &context, std::int16_t x, std::int16_t y) {
    const P gx = GroupOfItem(context, x);
    const P gy = GroupOfItem(context, y);
    if (gx == 0 || gy == 0 || x == y)
        return;
    const P s = std::min(StartOfGroup(context, gx), StartOfGroup(context, gy));
    const P e = std::max(EndOfGroup(context, gx), EndOfGroup(context, gy));
    const int n = e - s;
    if (n <= 0)
        return;
    const P from = x < y ? StartOfGroup(context, gx) : StartOfGroup(context, gy);
    // Each pass sends the front item behind e. For groups 3 to 5 and 6 to 6, three passes give the
    // order 6, 3, 4, 5: the last item leads and the others keep their order.
    for (int i = 0; i < n; ++i)
        MoveItem(context, P16(e + 1), from, from);
    // Two neighbouring groups of which the later holds one item: that item now stands first,
    // so the two entries trade their lengths.
    const P early = std::min(gx, gy);
    const P late = std::max(gx, gy);
    if (late == early + 1 && StartOfGroup(context, late) == EndOfGroup(context, late) &&
        StartOfGroup(context, early) == s && EndOfGroup(context, late) == e) {
        // In that example the spans become 3 to 3 and 4 to 6.
        SetGroupSpan(context, early, s, s);
        SetGroupSpan(context, late, P16(s + 1), e);
    }
}

// Makes room for n items at position p inside group g. Answers 0, with nothing changed, for a
// negative argument or when the last item would pass kMaxItemPosition. With g or n zero, only
// lastItem is updated.
int ShiftPositions(TranslationContext &context, std::int16_t n, std::int16_t p, std::int16_t g) {
    ClauseWorkspace &w = context.clauses;
    if (n < 0 || p < 0 || g < 0 || w.lastItem < 0 || w.lastItem + n > kMaxItemPosition)
        return 0;
    const P oldLast = w.lastItem;
    w.lastItem = P16(w.lastItem + n);
    if (g == 0 || n == 0)
        return 1;
    w.firstItem = Grown(w.firstItem, p, n);
    // Values below 1 are left alone, since with p = 0 a 0 would otherwise grow into a real
    // position.
    if (w.currentSubject >= 1)
        w.currentSubject = Grown(w.currentSubject, p, n);
    if (w.currentPredicate >= 1)
        w.currentPredicate = Grown(w.currentPredicate, p, n);
    for (PositionSet *set : {&w.predicateCandidates, &w.nominalCandidates, &w.subjects,
                             &w.assignedPredicates, &w.directObjects, &w.indirectObjects})
        ShiftSet(*set, p, n);
    // Runs from the top down, so that writing entry i + n does not destroy one still to be read.
    for (int i = oldLast; i >= 1; --i) {
        if (i >= p) {
            // A start behind its own item is pulled back to the item before shifting.
            const P start = std::min<P>(w.phraseStart[U(i)], P16(i));
            w.phraseStart[U(i + n)] = Grown(start, p, n);
            w.phraseEnd[U(i + n)] = Grown(w.phraseEnd[U(i)], p, n);
        } else {
            // An item before p keeps its place, but its phrase may reach across the insertion:
            // with p 5 and n 2, an end of 6 becomes 8.
            w.phraseEnd[U(i)] = Grown(w.phraseEnd[U(i)], p, n);
        }
    }
    // The inserted items head phrases of their own until the caller says otherwise.
    for (int i = std::max<int>(p, 1); i < p + n; ++i) {
        w.phraseStart[U(i)] = P16(i);
        w.phraseEnd[U(i)] = P16(i);
    }
    // Clause bounds move by index, not by comparison with p: the current clause grows at its end,
    // later ones move whole, and earlier ones keep their bounds. The role lists are compared with
    // p in each record.
    for (int i = 1; i < w.boundaryCount && i < kMaxBoundaries; ++i) {
        ClauseRecord &record = w.clauses[U(i)];
        if (i > w.currentClause)
            record.start = P16(record.start + n);
        if (i >= w.currentClause) {
            record.end = P16(record.end + n);
            w.boundaries[U(i)] = P16(w.boundaries[U(i)] + n);
        }
        ShiftRoles(record.predicates, p, n);
        ShiftRoles(record.subjects, p, n);
        ShiftRoles(record.complements, p, n);
    }
    for (int i = 0; i < w.detachedCount && i < kMaxBoundaries; ++i)
        w.detachedBoundaries[U(i)] = Grown(w.detachedBoundaries[U(i)], p, n);
    w.segmentEnd = P16(w.segmentEnd + n);
    GroupTable &t = context.groups;
    // The insertion is taken to lie in g, so g gets longer and the groups after it move.
    if (g <= t.count && g <= kGroupEntries) {
        SetGroupSpan(context, g, StartOfGroup(context, g), P16(EndOfGroup(context, g) + n));
        for (int k = g + 1; k <= t.count && k <= kGroupEntries; ++k)
            SetGroupSpan(context, P16(k), P16(StartOfGroup(context, P16(k)) + n),
                         P16(EndOfGroup(context, P16(k)) + n));
    }
    return 1;
}

std::int16_t CanJoinTranslation(TranslationContext &context, std::int16_t item,
                                const TranslationVariant *variant) {
    const Term *term = item == -1 ? nullptr : ItemAt(context, item);
    if (term == nullptr)
        return 0;
    if (term->GetCount() > 10)
        return 0;
    int parts = 0;
    int text = 0;
    // The counters are shared by all calls, so the limits apply to the sum over the item's
    // variants and then the joining variant, not to each alone.
    const auto within = [&](const TranslationVariant &v) {
        for (P j = 0; j < v.Count(); ++j) {
            const feframework::VariantPart *part = v.Part(j);
            ++parts;
            text += part == nullptr ? 0 : static_cast<int>(std::strlen(part->text));
            if (parts > kJoinMaxParts || text > kJoinMaxText)
                return false;
        }
        return true;
    };
    for (P i = 0; i < term->GetCount(); ++i)
        if (term->Variant(i) != nullptr && !within(*term->Variant(i)))
            return 0;
    // Without a variant only the item's present size is tested, not kJoinMaxVariants.
    if (variant == nullptr)
        return 1;
    if (term->GetCount() > kJoinMaxVariants)
        return 0;
    return within(*variant) ? 1 : 0;
}

// The source must have exactly one variant, as its parts are added to all variants of the target.
// Joining an item to itself answers 1 and changes nothing.
std::int16_t JoinTranslation(TranslationContext &context, std::int16_t target,
                             std::int16_t source) {
    Term *from = ItemAt(context, source);
    if (from == nullptr || from->GetCount() != 1)
        return 0;
    if (target == source)
        return 1;
    Term *to = ItemAt(context, target);
    TranslationVariant *v = from->Variant(0);
    if (to == nullptr || v == nullptr || CanJoinTranslation(context, target, v) == 0)
        return 0;
    // Taking part 0 each time keeps the parts in order; the part is removed only after its text
    // has been handed over.
    while (v->Count() > 0) {
        const feframework::VariantPart *part = v->Part(0);
        to->AddPartToAllVariants(part->paradigm, part->formCode, SkipTagChars(context, part->text),
                                 1);
        v->RemoveAt(0);
    }
    // The emptied variant gets a literal "@" part, so the source does not stay without parts.
    v->AppendPart("@", feframework::kLiteralParadigm, 0);
    return 1;
}

} // namespace fexlat::clauses
