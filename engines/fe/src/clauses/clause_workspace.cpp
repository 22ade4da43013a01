/*
 * Keeps the working state of clause analysis in context.clauses and edits the group table in
 * context.groups. PrepareChunkWorkspace sets the item range that boundary insertion relies on, and
 * PrepareSegmentWorkspace then empties the lists for one segment and puts its first item in as the
 * first boundary. Each further boundary closes a clause: clause i runs from boundaries[i - 1] to
 * boundaries[i], and its roles stand in clauses[i]. The lookups combine those spans with the role
 * lists to place an item in a clause. The group functions keep spans in item order, which the
 * binary search in SearchGroupOfItem depends on.
 */
#include "clauses/clause_workspace.h"

#include "clauses/clause_items.h"
#include "clauses/item_compatibility.h"
#include "clauses/rule_library_standins.h"
#include "fe_context.h"
#include "presyntax/group_table.h"
#include "readings.h"

#include <algorithm>

namespace fexlat::clauses {

namespace {

using P = std::int16_t;

std::size_t U(int i) {
    return static_cast<std::size_t>(i);
}

ClauseWorkspace &W(TranslationContext &context) {
    return context.clauses;
}

bool IsItemPosition(int item) {
    return item >= 1 && item <= kMaxItemPosition;
}

// Inserts the item into an ascending list of count entries (capacity kMaxBoundaries) before
// the first entry greater than it; an item the list holds already is not added again.
void InsertSorted(std::array<P, kMaxBoundaries> &list, P &count, P item) {
    // A full list refuses the item without a signal, so callers that report success test the
    // capacity first.
    if (count >= kMaxBoundaries || count < 0)
        return;
    int at = 0;
    while (at < count && list[U(at)] < item)
        ++at;
    if (at < count && list[U(at)] == item)
        return;
    // Shifts from the back so that no entry is overwritten before it is copied: putting 7 into {1,
    // 5, 9} stops at index 2, moves 9 to index 3 and gives {1, 5, 7, 9}.
    for (int k = count; k > at; --k)
        list[U(k)] = list[U(k - 1)];
    list[U(at)] = item;
    ++count;
}

void RemoveFromList(std::array<P, kMaxBoundaries> &list, P &count, int index) {
    // An index of -1 changes nothing, so the answer of FindInList can be passed on without a test.
    if (index < 0 || index >= count)
        return;
    for (int k = index; k + 1 < count; ++k)
        list[U(k)] = list[U(k + 1)];
    --count;
    // The vacated slot goes back to 0, the value for no item: removing index 1 from {1, 5, 9}
    // leaves {1, 9} with a 0 behind it.
    list[U(count)] = 0;
}

P FindInList(const std::array<P, kMaxBoundaries> &list, P count, P item) {
    for (int k = 0; k < count && k < kMaxBoundaries; ++k)
        if (list[U(k)] == item)
            return P16(k);
    return -1;
}

// The clause's own boundaries, or the limits given.
P SpanStart(const ClauseWorkspace &w, int clause, P lo) {
    // Positions start at 1, so a limit of 0 can stand for "not given". The clause must be at least
    // 1, because its start is the entry before its own index.
    return lo != 0 ? lo : w.boundaries[U(clause - 1)];
}
P SpanEnd(const ClauseWorkspace &w, int clause, P hi) {
    return hi != 0 ? hi : w.boundaries[U(clause)];
}

// Loops over clauses run from 1 to below this value, so both boundaries[i - 1] and boundaries[i]
// are listed entries. A list with a single boundary has no clause yet.
int ClauseLimit(const ClauseWorkspace &w) {
    return std::min<int>(w.boundaryCount, kMaxBoundaries);
}

// The first predicate of the record is missing or set apart ('@' at code[1]).
bool HasNoRealPredicate(TranslationContext &context, const ClauseRecord &record) {
    // The count is tested first because First() answers -1 for an empty list, which is no position
    // to read a code from.
    return record.predicates.count == 0 || Code(context, record.predicates.First(), 1) == '@';
}

} // namespace

// Unlike SetAdd, this neither sorts nor looks for duplicates. Writing exactly at the count keeps
// the entries behind it at -1, which Clear relies on.
bool RoleList::Append(std::int16_t item) {
    if (count < 0 || count >= kRoleListCapacity)
        return false;
    items[U(count)] = item;
    ++count;
    return true;
}

std::int16_t RoleList::Find(std::int16_t item) const {
    for (int k = 0; k < count && k < kRoleListCapacity; ++k)
        if (items[U(k)] == item)
            return P16(k);
    return -1;
}

void RoleList::Clear() {
    // A count outside 0..kRoleListCapacity is clamped and so differs from the stored one, which
    // forces the full fill below.
    const int counted = count < 0 ? 0 : count > kRoleListCapacity ? kRoleListCapacity : count;
    // After an earlier Clear only the entries below the count can differ from -1, so a list of 3
    // items needs 3 writes. A new list holds zeros and has tailCleared false, so its first Clear
    // writes every entry.
    if (tailCleared && counted == count)
        std::fill_n(items.begin(), counted, std::int16_t{-1});
    else
        items.fill(-1);
    count = 0;
    tailCleared = true;
}

std::int16_t SetAdd(PositionSet &set, std::int16_t item) {
    if (set.count >= kSetCapacity || set.count < 0 || !IsItemPosition(item))
        return 0;
    int at = 0;
    while (at < set.count && set.elements[U(at)] < item)
        ++at;
    if (at < set.count && set.elements[U(at)] == item)
        return 1;
    // The loop above stopped at the first greater element, so moving the rest up by one keeps the
    // set strictly ascending: adding 6 to {3, 8} gives {3, 6, 8}.
    for (int k = set.count; k > at; --k)
        set.elements[U(k)] = set.elements[U(k - 1)];
    set.elements[U(at)] = item;
    ++set.count;
    return 1;
}

std::int16_t SetFind(const PositionSet &set, std::int16_t item) {
    for (int k = 0; k < set.count && k < kSetCapacity; ++k)
        if (set.elements[U(k)] == item)
            return P16(k);
    return -1;
}

void SetRemoveAt(PositionSet &set, std::int16_t index) {
    if (index < 0 || index >= set.count)
        return;
    for (int k = index; k + 1 < set.count; ++k)
        set.elements[U(k)] = set.elements[U(k + 1)];
    // The old last element stays in its slot, unlike in RemoveFromList, so elements may be read
    // only below the count.
    --set.count;
}

// Generates Add, Find and Remove...At for one set of the workspace. The header declares the same
// functions through a macro of the same name without the field, so a new set needs a line in both
// places and an entry in ResetClauseSets.
#define FEXLAT_POSITION_SET(Name, field)                                                           \
    std::int16_t Add##Name(TranslationContext &context, std::int16_t item) {                       \
        return SetAdd(W(context).field, item);                                                     \
    }                                                                                              \
    std::int16_t Find##Name(TranslationContext &context, std::int16_t item) {                      \
        return SetFind(W(context).field, item);                                                    \
    }                                                                                              \
    void Remove##Name##At(TranslationContext &context, std::int16_t index) {                       \
        SetRemoveAt(W(context).field, index);                                                      \
    }
FEXLAT_POSITION_SET(PredicateCandidate, predicateCandidates)
FEXLAT_POSITION_SET(NominalCandidate, nominalCandidates)
FEXLAT_POSITION_SET(Subject, subjects)
FEXLAT_POSITION_SET(AssignedPredicate, assignedPredicates)
FEXLAT_POSITION_SET(DirectObject, directObjects)
FEXLAT_POSITION_SET(IndirectObject, indirectObjects)
#undef FEXLAT_POSITION_SET

ClauseRecord *RecordOf(TranslationContext &context, std::int16_t clause) {
    if (clause < 0 || clause >= kClauseRecords)
        return nullptr;
    return &W(context).clauses[U(clause)];
}

std::int16_t ReplaceSubject(TranslationContext &context, std::int16_t oldSubject,
                            std::int16_t newSubject) {
    ClauseWorkspace &w = W(context);
    // The new subject takes the old one's index in each record, which keeps the order of the role
    // list. The records take it unchecked, so it must be a valid item position.
    for (int i = 1; i < ClauseLimit(w); ++i) {
        RoleList &subjects = w.clauses[U(i)].subjects;
        const P at = subjects.Find(oldSubject);
        if (at >= 0)
            subjects.items[U(at)] = newSubject;
    }
    if (w.currentSubject == oldSubject)
        w.currentSubject = newSubject;
    // The set is sorted, so the old item is removed and the new one added rather than overwritten:
    // 12 for 3 in {3, 8} has to give {8, 12}. Removing first also frees a place in a full set. An
    // absent old subject is no obstacle, as the new one is still added.
    SetRemoveAt(w.subjects, SetFind(w.subjects, oldSubject));
    // The new subject gives up its object roles here, so it is not held as subject and object at
    // once.
    SetRemoveAt(w.directObjects, SetFind(w.directObjects, newSubject));
    SetRemoveAt(w.indirectObjects, SetFind(w.indirectObjects, newSubject));
    return SetAdd(w.subjects, newSubject);
}

std::int16_t FindClauseOfItem(TranslationContext &context, std::int16_t item, std::int16_t lo,
                              std::int16_t hi) {
    ClauseWorkspace &w = W(context);
    P found = 0;
    // This is only the fallback. A record that lists the item as a subject, or an open clause that
    // covers it, takes precedence in the loop below.
    if (lo <= item && item <= hi)
        found = ClauseOfItem(context, item);
    for (int i = 1; i < ClauseLimit(w); ++i) {
        const ClauseRecord &record = w.clauses[U(i)];
        if (record.subjects.Find(item) >= 0)
            return P16(i);
        const P s = SpanStart(w, i, lo);
        const P e = SpanEnd(w, i, hi);
        // A clause is open while it has no subject; the current clause also counts as open while
        // its predicate is missing or set apart.
        const bool open = record.subjects.count == 0 ||
                          (i == w.currentClause && HasNoRealPredicate(context, record));
        // The end boundary also starts the next clause, so an item there counts for this one only
        // if its class is not 'o'. With boundaries {1, 6, 12}, no limits and no subjects listed,
        // item 8 falls to clause 2, while item 6 falls to clause 1 unless its class is 'o'. The
        // boundary tests matter only when limits are given, and pass over clauses that start
        // before lo or end before hi.
        if (open && s <= item && (item < e || (item == e && Code(context, item, 0) != 'o')) &&
            w.boundaries[U(i - 1)] >= s && w.boundaries[U(i)] >= e)
            return P16(i);
    }
    return found;
}

std::int16_t FindInClauseSubjects(TranslationContext &context, std::int16_t clause,
                                  std::int16_t item) {
    const ClauseRecord *record = RecordOf(context, clause);
    return record == nullptr ? std::int16_t{-1} : record->subjects.Find(item);
}

std::int16_t FindNominalInClause(TranslationContext &context, std::int16_t clause) {
    ClauseWorkspace &w = W(context);
    // The clause needs a listed boundary on both sides, so the last valid number is one less than
    // the boundary count.
    if (clause < 1 || clause >= ClauseLimit(w))
        return -1;
    const P s = w.boundaries[U(clause - 1)];
    for (int k = 0; k < w.nominalCandidates.count; ++k) {
        const P n = w.nominalCandidates.elements[U(k)];
        if (FindClauseOfItem(context, n, s, s) != 0)
            return n;
    }
    return -1;
}

std::int16_t FindClauseOfPredicate(TranslationContext &context, std::int16_t item, std::int16_t lo,
                                   std::int16_t hi) {
    ClauseWorkspace &w = W(context);
    // Unlike FindClauseOfItem, an item inside the limits is answered at once, without looking at
    // the records. With both limits given, an item outside them can therefore be found only
    // through a predicate list.
    if (lo <= item && item <= hi)
        return ClauseOfItem(context, item);
    for (int i = 1; i < ClauseLimit(w); ++i) {
        const ClauseRecord &record = w.clauses[U(i)];
        if (record.predicates.Find(item) >= 0)
            return P16(i);
        const P s = SpanStart(w, i, lo);
        const P e = SpanEnd(w, i, hi);
        if (HasNoRealPredicate(context, record) && s <= item && item <= e &&
            w.boundaries[U(i - 1)] >= s && w.boundaries[U(i)] >= e)
            return P16(i);
    }
    return 0;
}

std::int16_t IsInvertedClause(TranslationContext &context) {
    const ClauseWorkspace &w = W(context);
    // Both roles must be set, since -1 is no position to read codes from.
    if (w.currentPredicate == -1 || w.currentSubject == -1)
        return 0;
    // Either '-' mark is enough whatever the word order. Without one the positions decide:
    // predicate 3 with subject 5 is inverted, predicate 5 with subject 3 is not.
    return Code(context, w.currentSubject, 9) == '-' ||
                   Code(context, w.currentPredicate, 17) == '-' ||
                   w.currentPredicate < w.currentSubject
               ? 1
               : 0;
}

std::int16_t AddClauseBoundary(TranslationContext &context, std::int16_t c) {
    ClauseWorkspace &w = W(context);
    // Testing the capacity here means that each InsertSorted below has room, so an answer of 1 is
    // true. A full list answers 0 even for an item it holds.
    if (w.boundaryCount >= kMaxBoundaries)
        return 0;
    if (!IsItemPosition(c) || (w.lastItem > 0 && c > w.lastItem))
        return 0;
    if (w.boundaryCount <= 0) {
        w.boundaries[0] = c;
        w.boundaryCount = 1;
        return 1;
    }
    const P last = w.boundaries[U(w.boundaryCount - 1)];
    // A boundary the list holds already stays as it is.
    if (FindInList(w.boundaries, w.boundaryCount, c) >= 0)
        return 1;
    const P g = GroupOfItem(context, c);
    // An item before the last boundary, or one whose group does not come after that boundary's
    // group, must show that it can open a clause: by its class, by a bracket or quote, or by
    // forming a clause with the span up to the last boundary.
    if (c <= last || GroupOfItem(context, last) >= g) {
        const bool opens = CodeIn(context, c, 0, "jo;:?!.") ||
                           IsBracketOrQuoteChar(context, Code(context, c, 0)) != 0 ||
                           IsBracketOrQuoteChar(context, Code(context, c, 19)) != 0 ||
                           SpanFormsClause(context, c, last) != 0;
        if (!opens)
            return 0;
    }
    const unsigned char lastClass = Code(context, last, 0);
    // After a last boundary of one of these classes, the new one is taken only if the group before
    // it reaches beyond that boundary. With groups 1..3 and 4..6 and c = 4, a last boundary of 2
    // is accepted and one of 3 is refused.
    if (InSet("<+-&({[\"", lastClass)) {
        if (g <= 1 || last >= EndOfGroup(context, P16(g - 1)))
            return 0;
        InsertSorted(w.boundaries, w.boundaryCount, c);
        return 1;
    }
    // Appending keeps the list ascending only for an item behind the last entry; an earlier
    // one takes its sorted place below.
    if (c > last && last < EndOfGroup(context, g)) {
        InsertSorted(w.boundaries, w.boundaryCount, c);
        return 1;
    }
    // Reached by an item placed before the last boundary or belonging to no group. The recoding
    // changes the item itself, so later readers of its class see 'c'. A boundary already in the
    // list returned earlier and is not recoded here.
    if (HasReadingD(context, c) != 0 && Code(context, c, 5) == 'b' &&
        IsTimeExpression(context, c) == 0) {
        SetCode(context, c, 0, 'c');
        SetCode(context, c, 1, 'd');
    }
    InsertSorted(w.boundaries, w.boundaryCount, c);
    return 1;
}

void InsertClauseBoundary(TranslationContext &context, std::int16_t c) {
    ClauseWorkspace &w = W(context);
    // The last item itself is refused here, while AddClauseBoundary accepts it. No group or class
    // tests are made.
    if (c < 1 || c >= w.lastItem || w.boundaryCount >= kMaxBoundaries)
        return;
    InsertSorted(w.boundaries, w.boundaryCount, c);
    // This runs even when the list already held the item. Class 'j' is among those that
    // AddClauseBoundary accepts as opening a clause.
    if ((IsAdverbKind9(context, c) != 0 && HasReadingD(context, c) != 0) ||
        IsConnectorKindC(context, c) != 0) {
        SetCode(context, c, 0, 'j');
        SetCode(context, c, 3, 'd');
        SetCode(context, c, 4, 'c');
    }
}

void AddDetachedBoundary(TranslationContext &context, std::int16_t c) {
    ClauseWorkspace &w = W(context);
    if (c < 1 || c >= w.lastItem || w.detachedCount >= kMaxBoundaries)
        return;
    InsertSorted(w.detachedBoundaries, w.detachedCount, c);
}

void RemoveBoundaryAt(TranslationContext &context, std::int16_t index) {
    ClauseWorkspace &w = W(context);
    // Indexes are also clause numbers, so removing one renumbers the clauses behind it: {1, 6, 12,
    // 20} without index 1 makes 12..20 clause 2 instead of 3. The records are not moved along, so
    // a caller that has filled them must allow for that.
    RemoveFromList(w.boundaries, w.boundaryCount, index);
}

void RemoveDetachedBoundaryAt(TranslationContext &context, std::int16_t index) {
    ClauseWorkspace &w = W(context);
    RemoveFromList(w.detachedBoundaries, w.detachedCount, index);
}

std::int16_t FindBoundary(TranslationContext &context, std::int16_t item) {
    const ClauseWorkspace &w = W(context);
    // An index k from here means that the item ends clause k and starts clause k + 1; index 0 only
    // starts clause 1.
    return FindInList(w.boundaries, w.boundaryCount, item);
}

std::int16_t FindDetachedBoundary(TranslationContext &context, std::int16_t item) {
    const ClauseWorkspace &w = W(context);
    return FindInList(w.detachedBoundaries, w.detachedCount, item);
}

std::int16_t BoundaryAt(const TranslationContext &context, int index) {
    const ClauseWorkspace &w = context.clauses;
    if (index < 0 || index >= w.boundaryCount || index >= kMaxBoundaries)
        return 0;
    return w.boundaries[U(index)];
}

void ResetClauseSets(TranslationContext &context) {
    ClauseWorkspace &w = W(context);
    for (PositionSet *set : {&w.predicateCandidates, &w.nominalCandidates, &w.subjects,
                             &w.assignedPredicates, &w.directObjects, &w.indirectObjects})
        *set = PositionSet{};
    // -1 means that no role is chosen yet, which IsInvertedClause tests for. currentClause is left
    // as it is.
    w.currentSubject = -1;
    w.currentPredicate = -1;
    w.impersonalMode = 0;
    w.imperativeMode = 0;
    w.subjectlessMode = 0;
    w.segmentClauseKind = -1;
}

void PrepareChunkWorkspace(TranslationContext &context) {
    ClauseWorkspace &w = W(context);
    w.currentClause = 1;
    w.firstItem = 1;
    // Items beyond the per-item arrays are left out by capping the count. segmentEnd below copies
    // this value, so it must be set first.
    w.lastItem = std::min<P>(Count(context), kMaxItemPosition);
    for (int i = 0; i < kItemEntries; ++i) {
        w.phraseStart[U(i)] = P16(i);
        w.phraseEnd[U(i)] = P16(i);
    }
    // Record 0 is skipped here and in PrepareSegmentWorkspace, so what it holds survives both
    // calls.
    for (int i = 1; i < kClauseRecords; ++i) {
        ClauseRecord &record = w.clauses[U(i)];
        record.subjects.Clear();
        record.predicates.Clear();
        record.complements.Clear();
        record.kind = -1;
        record.mode = 0;
        record.level = 0;
    }
    w.boundaries.fill(0);
    w.boundaryCount = 1;
    w.boundaries[0] = w.firstItem;
    w.detachedCount = 0;
    w.segmentEnd = w.lastItem;
    w.questionClause = 0;
}

void PrepareSegmentWorkspace(TranslationContext &context, std::int16_t first) {
    ClauseWorkspace &w = W(context);
    w.boundaries.fill(0);
    w.detachedBoundaries.fill(0);
    w.detachedCount = 0;
    for (int i = 1; i < kClauseRecords; ++i) {
        ClauseRecord &record = w.clauses[U(i)];
        record.start = 0;
        record.end = 0;
        record.subjects.Clear();
        record.predicates.Clear();
        record.complements.Clear();
        record.kind = -1;
        // A new segment marks the mode as not yet stored, whereas a new chunk sets it to plain.
        // The item range and the phrase extents from PrepareChunkWorkspace stay in force.
        record.mode = -1;
        record.level = 0;
    }
    w.boundaries[0] = first;
    w.boundaryCount = 1;
    ResetClauseSets(context);
}

void SetGroupSpan(TranslationContext &context, std::int16_t group, std::int16_t start,
                  std::int16_t end) {
    if (group < 1 || group > kGroupEntries)
        return;
    // Groups are numbered from 1 and the arrays from 0, so group 3 is stored at index 2. The count
    // is left to the caller, and groupCache needs no clearing because SearchGroupOfItem checks a
    // cached group before using it.
    context.groups.starts[U(group - 1)] = start;
    context.groups.ends[U(group - 1)] = end;
}

std::int16_t SearchGroupOfItem(TranslationContext &context, std::int16_t item) {
    if (!IsItemPosition(item))
        return 0;
    const P count = std::min<P>(context.groups.count, kGroupEntries);
    const P cached = W(context).groupCache[U(item)];
    // The cached number is checked against the present spans, so an entry left over from before a
    // merge or deletion is not taken unless that group still covers the item.
    if (cached >= 1 && cached <= count && StartOfGroup(context, cached) <= item &&
        item <= EndOfGroup(context, cached))
        return cached;
    if (count < 1)
        return 0;
    // Group g cannot start after item g: every group holds at least one item.
    int lo = 1;
    int hi = std::min<int>(item, count);
    // Finds the first group that ends at or after the item, which needs ascending groups without
    // overlap. For item 4 in 1..2, 3..5, 6..9, hi starts at 3, mid 2 lowers it to 2, mid 1 raises
    // lo to 2, and group 2 covers the item.
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (EndOfGroup(context, P16(mid)) < item)
            lo = mid + 1;
        else
            hi = mid;
    }
    const P start = StartOfGroup(context, P16(lo));
    const P end = EndOfGroup(context, P16(lo));
    // The group found may start behind the item when the item lies in a gap, and the last group
    // may end before it. Both cases answer 0 and leave the cache alone.
    if (item < start || item > end)
        return 0;
    // One search fills the cache for the whole group, so its other items are answered without
    // another search.
    for (int i = std::max<int>(start, 1); i <= end && i <= kMaxItemPosition; ++i)
        W(context).groupCache[U(i)] = P16(lo);
    return P16(lo);
}

std::int16_t DeleteGroup(TranslationContext &context, std::int16_t group) {
    GroupTable &t = context.groups;
    if (group < 1 || group > t.count || t.count > kGroupEntries)
        return 0;
    // Moves the later groups down by one. The items of the deleted group pass to no neighbour, so
    // a caller that wants to keep them must widen another span first.
    for (int g = group; g < t.count; ++g)
        SetGroupSpan(context, P16(g), StartOfGroup(context, P16(g + 1)),
                     EndOfGroup(context, P16(g + 1)));
    SetGroupSpan(context, t.count, 0, 0);
    --t.count;
    return 1;
}

// The table is rebuilt as: the groups before gi, the rest of gi before `from`, the merged
// span, the rest of gj after `to`, the groups after gj. With both ends inside one group that
// gives three entries in place of one; a table that cannot take them refuses.
std::int16_t MergeGroupsSpan(TranslationContext &context, std::int16_t from, std::int16_t to) {
    const P gi = GroupOfItem(context, from);
    const P gj = GroupOfItem(context, to);
    if (gi == 0 || gj == 0 || gj < gi || to < from)
        return 0;
    const P count = context.groups.count;
    const P startI = StartOfGroup(context, gi);
    const P endJ = EndOfGroup(context, gj);
    const int before = from > startI ? 1 : 0;
    const int after = to < endJ ? 1 : 0;
    // For groups 1..4, 5..6, 7..10 and the span 3..8 this is 0 + 1 + 1 + 1 + 0 = 3: the result is
    // 1..2, 3..8, 9..10, and the answer is group 2. The size is tested before anything is written,
    // so a refusal leaves the table unchanged.
    const int newCount = (gi - 1) + before + 1 + after + (count - gj);
    if (newCount > kGroupEntries)
        return 0;
    // The new table is built aside because the old spans are still being read, and a split can put
    // new entries ahead of the reading position.
    std::array<P, kGroupEntries> starts{};
    std::array<P, kGroupEntries> ends{};
    int n = 0;
    const auto put = [&](P s, P e) {
        starts[U(n)] = s;
        ends[U(n)] = e;
        ++n;
    };
    for (int g = 1; g < gi; ++g)
        put(StartOfGroup(context, P16(g)), EndOfGroup(context, P16(g)));
    if (before != 0)
        put(startI, P16(from - 1));
    // n counts the entries already placed, so the merged span, which is put next, gets the number
    // n + 1.
    const P r = P16(n + 1);
    put(from, to);
    if (after != 0)
        put(P16(to + 1), endJ);
    for (int g = gj + 1; g <= count; ++g)
        put(StartOfGroup(context, P16(g)), EndOfGroup(context, P16(g)));
    // Runs to the larger of the two counts, so that entries left over from a longer old table
    // become 0. The count is stored only after the spans are in place.
    for (int g = 1; g <= std::max<int>(count, n); ++g)
        SetGroupSpan(context, P16(g), g <= n ? starts[U(g - 1)] : P{0},
                     g <= n ? ends[U(g - 1)] : P{0});
    context.groups.count = P16(n);
    return r;
}

void NormaliseGroups(TranslationContext &context) {
    GroupTable &t = context.groups;
    // Each step deletes a group, swaps an unordered pair or moves on, so the walk ends; the
    // cap guards a table that some step could keep swapping.
    int steps = 0;
    const int cap = kGroupEntries * kGroupEntries * 4;
    for (int i = 1; i < t.count && steps < cap; ++steps) {
        const P s1 = StartOfGroup(context, P16(i));
        const P e1 = EndOfGroup(context, P16(i));
        const P s2 = StartOfGroup(context, P16(i + 1));
        const P e2 = EndOfGroup(context, P16(i + 1));
        if (s1 < s2) {
            // The next group lies wholly inside this one, as 5..7 does in 3..9, and is dropped.
            // The index stays, because the group that moves up must be compared too.
            if (e1 >= e2) {
                DeleteGroup(context, P16(i + 1));
                continue;
            }
            // A partial overlap goes to the later group: 3..6 and 5..9 become 3..4 and 5..9.
            if (e1 >= s2)
                SetGroupSpan(context, P16(i), s1, P16(s2 - 1));
            ++i;
            continue;
        }
        // From here the next group starts no later than this one. Separate spans are swapped, so
        // 7..9 and 2..4 change places; overlapping ones are joined, so 5..9 and 3..6 become 3..9.
        if (e2 < e1) {
            if (e2 < s1) {
                SetGroupSpan(context, P16(i), s2, e2);
                SetGroupSpan(context, P16(i + 1), s1, e1);
            } else {
                // The span is widened before the deletion, so the items of the deleted group stay
                // covered.
                SetGroupSpan(context, P16(i), s2, e1);
                DeleteGroup(context, P16(i + 1));
            }
        } else if (e2 == e1) {
            SetGroupSpan(context, P16(i), s2, e1);
            DeleteGroup(context, P16(i + 1));
        } else {
            // This group lies inside the next one, as 4..5 does in 3..9, so the next one alone is
            // kept.
            DeleteGroup(context, P16(i));
        }
        // The changed span may now clash with groups already passed, so the walk starts again from
        // the first pair.
        i = 1;
    }
}

} // namespace fexlat::clauses
