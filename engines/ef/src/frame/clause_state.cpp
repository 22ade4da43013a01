/*
 * Keeps the clause's records in step with the items of the chunk. Committed items are appended to
 * a sequence, and an opened clause starts at the next free entry. Groups are adjoining spans in
 * which each begins after the previous one's end, so exchanging two means rotating items, shifting
 * the ends between them and renumbering whatever refers to them. Moving a run of groups is built
 * from such exchanges. Boundary entries can be taken back to a saved point through an undo log.
 */
#include "frame/clause_state.h"

#include "frame/item_operations.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace efxlat {

namespace {

constexpr int kCodeDropped = 27;
constexpr int kCapitalMark = 29;
constexpr int kTemplateLimit = 256;

// The index is not checked here, so callers must validate it first.
SentenceItem &ItemAt(TranslationContext &context, int i) {
    return (*context.sentenceItems)[static_cast<std::size_t>(i)];
}

bool IsGroupNumber(int g) {
    return g >= 0 && g <= kClauseGroupCapacity;
}

// The first item group g covers: the one after the previous group's end, item 1 for group 0.
int FirstItemOf(const ClauseState &clause, int g) {
    // If group 2 ends at item 7, group 3 begins at item 8.
    return g == 0 ? 1 : clause.groupEnd[static_cast<std::size_t>(g - 1)] + 1;
}

// The group covers at least one item, all of them in the chunk.
bool IsSpanOfChunk(const TranslationContext &context, int g) {
    const int first = FirstItemOf(context.clause, g);
    const int last = context.clause.groupEnd[static_cast<std::size_t>(g)];
    return first <= last && IsValidItemIndex(context, first) != 0 &&
           IsValidItemIndex(context, last) != 0;
}

} // namespace

int CommitItem(TranslationContext &context, const char *code, int value, int i) {
    ClauseState &clause = context.clause;
    if (clause.sequenceLength >= kSequenceCapacity || code == nullptr ||
        IsValidItemIndex(context, i) == 0)
        return 0;
    // The length is raised before it is used, so entries count from 1 and slot 0 is not written
    // here.
    const auto at = static_cast<std::size_t>(++clause.sequenceLength);
    clause.sequenceValue[at] = static_cast<std::int16_t>(value);
    clause.sequenceItem[at] = static_cast<std::int16_t>(i);
    if (code[0] == 'v' || code[0] == 'i')
        clause.lastVerbEntry = clause.sequenceLength;

    char *target = ItemAt(context, i).code;
    const char kept27 = target[kCodeDropped];
    const char kept28 = target[28];
    const char kept29 = target[kCapitalMark];
    // The code area keeps its terminator.
    const std::size_t n =
        strnlen(code, std::min<std::size_t>(kTemplateLimit, feframework::kCodeAreaSize - 1));
    // The code may lie in the item's own code area, hence memmove. Only n bytes are copied,
    // without a terminator, so a short code leaves the rest of the old one standing. Positions 28
    // and 29 then get their old values back, and 27 only if it held a backslash.
    std::memmove(target, code, n);
    target[28] = kept28;
    target[kCapitalMark] = kept29;
    if (kept27 == '\\')
        target[kCodeDropped] = kept27;
    return 1;
}

int OpenClause(TranslationContext &context, std::int16_t &clauseCounter, char &classCharacter,
               std::int16_t &count) {
    if (clauseCounter < 0 || clauseCounter >= kClauseStartCapacity)
        return 0;
    // The counter is raised first, so clauses count from 1. With 4 entries in the sequence the
    // clause starts at 5, the entry the next commit fills. A refused call leaves all three
    // references unchanged.
    ++clauseCounter;
    context.clause.clauseStart[static_cast<std::size_t>(clauseCounter)] =
        static_cast<std::int16_t>(context.clause.sequenceLength + 1);
    classCharacter = '0';
    count = 0;
    return 1;
}

// A group ending in an item of class 'a' or 'n' starts right after the previous group; the others
// use their stored start. A group number out of range gives 0.
int ClauseGroupStart(const TranslationContext &context, int g) {
    if (!IsGroupNumber(g))
        return 0;
    const ClauseState &clause = context.clause;
    const int end = clause.groupEnd[static_cast<std::size_t>(g)];
    if (IsValidItemIndex(context, end) != 0) {
        const char c = (*context.sentenceItems)[static_cast<std::size_t>(end)].code[0];
        if (c == 'a' || c == 'n')
            return FirstItemOf(clause, g);
    }
    return clause.groupStart[static_cast<std::size_t>(g)];
}

int SwapClauseGroups(TranslationContext &context, int g1, int g2) {
    if (!IsGroupNumber(g1) || !IsGroupNumber(g2))
        return 0;
    const int lo = std::min(g1, g2);
    const int hi = std::max(g1, g2);
    if (lo == hi || !IsSpanOfChunk(context, lo) || !IsSpanOfChunk(context, hi))
        return 0;
    ClauseState &clause = context.clause;
    const auto ulo = static_cast<std::size_t>(lo);
    const auto uhi = static_cast<std::size_t>(hi);

    for (int k = 0; k < clause.boundaryCount && k < kBoundaryCapacity; ++k) {
        std::int16_t &entry = clause.boundary[static_cast<std::size_t>(k)];
        if (entry == lo)
            entry = static_cast<std::int16_t>(hi);
        else if (entry == hi)
            entry = static_cast<std::int16_t>(lo);
    }

    // The group numbers the rules watch follow their group too.
    TransferState &transfer = context.transfer;
    // These are pointers to variables held elsewhere, so the exchange changes the callers' own
    // group numbers in place.
    for (int k = 0; k < transfer.watchedCount && k < kWatchCapacity; ++k) {
        std::int16_t *position = transfer.watched[static_cast<std::size_t>(k)].position;
        if (position == nullptr)
            continue;
        if (*position == lo)
            *position = static_cast<std::int16_t>(hi);
        else if (*position == hi)
            *position = static_cast<std::int16_t>(lo);
    }

    // The spans are taken before any end changes. With lo on items 1-2, the groups between on 3-5
    // and hi on 6-8, the first rotation puts lo on 7-8 and hi on 4-6, and the second brings hi to
    // 1-3 and the others to 4-6.
    const int s1 = FirstItemOf(clause, lo);
    const int e1 = clause.groupEnd[ulo];
    const int s2 = FirstItemOf(clause, hi);
    const int e2 = clause.groupEnd[uhi];
    // Group lo goes behind group hi; then group hi comes in front of the groups between.
    RotateItems(context, s1, e1, e2);
    const int between = s2 - e1 - 1;
    if (between > 0)
        RotateItems(context, s1, s1 + between - 1, s1 + (e2 - e1) - 1);

    // The difference in length, 3 - 2 = 1 in that example, shifts everything between and the end
    // of lo. The end of hi stays, as the total length is the same. Each stored start keeps its
    // distance from the end of the group it belongs to.
    const int d = (e2 - s2) - (e1 - s1);
    const int distanceLo = clause.groupEnd[ulo] - clause.groupStart[ulo];
    const int distanceHi = clause.groupEnd[uhi] - clause.groupStart[uhi];
    for (int g = lo + 1; g < hi; ++g) {
        const auto ug = static_cast<std::size_t>(g);
        clause.groupStart[ug] = static_cast<std::int16_t>(clause.groupStart[ug] + d);
        clause.groupEnd[ug] = static_cast<std::int16_t>(clause.groupEnd[ug] + d);
    }
    clause.groupEnd[ulo] = static_cast<std::int16_t>(clause.groupEnd[ulo] + d);
    clause.groupStart[ulo] = static_cast<std::int16_t>(clause.groupEnd[ulo] - distanceHi);
    clause.groupStart[uhi] = static_cast<std::int16_t>(clause.groupEnd[uhi] - distanceLo);
    return 1;
}

int MoveClauseGroup(TranslationContext &context, int a, int b, int e) {
    if (!IsGroupNumber(a) || !IsGroupNumber(e) || !(a <= b && b < e))
        return 0;
    // Every group is checked before anything changes, so a refused move leaves the clause as it
    // was.
    for (int g = a; g <= e; ++g)
        if (!IsSpanOfChunk(context, g))
            return 0;
    ClauseState &clause = context.clause;

    const int before = a == 0 ? 0 : clause.groupEnd[static_cast<std::size_t>(a - 1)];
    const int first = before + 1;
    // When the block opens the clause, the mark 'L' passes to the first item of group b + 1, which
    // will stand first after the move. This must come before the exchanges, while the numbers
    // still describe the old order.
    if (clause.clauseStartItem == before && IsValidItemIndex(context, first) != 0) {
        char *code = ItemAt(context, first).code;
        if (code[kCapitalMark] == 'L' && code[8] != 'g') {
            code[kCapitalMark] = ' ';
            char *next = ItemAt(context, FirstItemOf(clause, b + 1)).code;
            if (next[kCapitalMark] == ' ')
                next[kCapitalMark] = 'L';
        }
    }

    // The block rotation by reversals: a..b, then b+1..e, then a..e, each by exchanges of
    // groups from the outside in.
    const auto reverse = [&context](int from, int to) {
        for (; from < to; ++from, --to)
            SwapClauseGroups(context, from, to);
    };
    // With a = 2, b = 3 and e = 5, the order 2 3 4 5 becomes 3 2 4 5, then 3 2 5 4, then 4 5 2 3.
    reverse(a, b);
    reverse(b + 1, e);
    reverse(a, e);
    return 1;
}

// The boundary list itself is not copied; only the positions logged after this call allow it to be
// restored.
void SaveClauseState(TranslationContext &context) {
    ClauseState &clause = context.clause;
    clause.undoCount = 0;
    clause.savedSpanCounter = clause.spanCounter;
    clause.savedBoundaryIndex = clause.boundaryIndex;
}

void RestoreClauseState(TranslationContext &context) {
    ClauseState &clause = context.clause;
    if (clause.undoCount <= 0)
        return;
    clause.spanCounter = clause.savedSpanCounter;
    clause.boundaryIndex = clause.savedBoundaryIndex;
    // The newest position goes first, because each removal shifts the later entries down. After
    // insertions at 2 and then at 1, removing 1 brings the older entry back to 2.
    for (int k = std::min<int>(clause.undoCount, kUndoCapacity) - 1; k >= 0; --k) {
        const int at = clause.undoLog[static_cast<std::size_t>(k)];
        const int count = std::min<int>(clause.boundaryCount, kBoundaryCapacity);
        if (at < 0 || at >= count)
            continue;
        std::copy(clause.boundary.begin() + at + 1, clause.boundary.begin() + count,
                  clause.boundary.begin() + at);
        clause.boundary[static_cast<std::size_t>(count - 1)] = 0;
        clause.boundaryCount = static_cast<std::int16_t>(count - 1);
    }
    clause.undoCount = 0;
}

} // namespace efxlat
