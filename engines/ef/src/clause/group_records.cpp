/*
 * Shifts entries of the clause's group table up or down by one place and renumbers the stored
 * group numbers that this makes stale. Both operations check the range before writing, move the
 * start and end arrays together, update the count, then visit the verb-group list, the transfer
 * levels, the caller's variables and the watched positions. The watch functions keep a stack of
 * addresses in the transfer state, so a number held in a local variable can follow changes made by
 * nested calls.
 */
#include "clause/group_records.h"

#include <algorithm>

namespace efxlat {

namespace {

int GroupCount(const ClauseState &clause) {
    return std::clamp<int>(clause.groupCount, 0, kClauseGroupCapacity);
}

int VerbCount(const ClauseState &clause) {
    return std::clamp<int>(clause.boundaryCount, 0, kBoundaryCapacity);
}

} // namespace

// With g = 4, a stored 6 becomes 5 and a stored 2 stays; a stored 4 becomes 0 in mode 0, 3 in mode
// 2, and falls through unchanged in mode 1.
void AdjustGroupNumber(std::int16_t *position, int mode, int g) {
    if (position == nullptr)
        return;
    if (*position > g)
        --*position;
    else if (*position == g && mode == 0)
        *position = 0;
    else if (*position == g && mode != 1)
        *position = static_cast<std::int16_t>(g - 1);
}

int RemoveGroupRecord(TranslationContext &context, int g,
                      std::initializer_list<WatchedPosition> callers) {
    ClauseState &clause = context.clause;
    const int count = GroupCount(clause);
    if (g < 1 || g > count)
        return 0;
    // Runs upward so that each record is read before it is overwritten: with five records and g =
    // 3, record 4 moves to 3, then 5 to 4, and place 5 is cleared below.
    for (int k = g; k < count; ++k) {
        const auto to = static_cast<std::size_t>(k);
        clause.groupStart[to] = clause.groupStart[to + 1];
        clause.groupEnd[to] = clause.groupEnd[to + 1];
    }
    // The place the last record left reads as the end mark.
    clause.groupStart[static_cast<std::size_t>(count)] = 0;
    clause.groupEnd[static_cast<std::size_t>(count)] = 0;
    clause.groupCount = static_cast<std::int16_t>(count - 1);

    for (int k = 0; k < VerbCount(clause); ++k) {
        std::int16_t &entry = clause.boundary[static_cast<std::size_t>(k)];
        // An entry equal to g drops to g - 1 here, with no mode to choose otherwise; the entry
        // itself stays in the list.
        if (entry >= g)
            --entry;
    }
    TransferState &transfer = context.transfer;
    for (int L = 1; L <= kSubClauseLevels; ++L) {
        SubClauseLevel &level = transfer.levels[static_cast<std::size_t>(L)];
        const int subjects = std::clamp<int>(level.subjectCount, 0, kSubjectListCapacity);
        for (int k = 0; k < subjects; ++k) {
            std::int16_t &entry = level.subjectList[static_cast<std::size_t>(k)];
            if (entry >= g)
                --entry;
        }
        // The two bounds differ at g: a level 3..5 becomes 3..4 whether group 3 or group 5 goes,
        // and a level holding only g ends up empty, as g..g - 1.
        if (level.firstGroup > g)
            --level.firstGroup;
        if (level.lastGroup >= g)
            --level.lastGroup;
    }
    // A variable passed here must not be watched as well, or it is adjusted twice: with g = 4, a 6
    // would end as 4.
    int taken = 0;
    for (const WatchedPosition &caller : callers) {
        if (caller.position == nullptr || taken++ == kCallerPositionLimit)
            break;
        AdjustGroupNumber(caller.position, caller.mode, g);
    }
    const int watched = std::clamp<int>(transfer.watchedCount, 0, kWatchCapacity);
    for (int k = 0; k < watched; ++k) {
        const WatchedPosition &entry = transfer.watched[static_cast<std::size_t>(k)];
        AdjustGroupNumber(entry.position, entry.mode, g);
    }
    return 1;
}

int InsertGroupRecord(TranslationContext &context, int g, int after,
                      std::initializer_list<std::int16_t *> callers) {
    ClauseState &clause = context.clause;
    const int count = GroupCount(clause);
    const int at = after != 0 ? g + 1 : g;
    if (at < 1 || at > count + 1 || count >= kClauseGroupCapacity)
        return 0;
    // Runs downward, since going upward would copy the first record over all the later ones; when
    // at is count + 1 nothing moves and the record is appended.
    for (int k = count; k >= at; --k) {
        const auto from = static_cast<std::size_t>(k);
        clause.groupStart[from + 1] = clause.groupStart[from];
        clause.groupEnd[from + 1] = clause.groupEnd[from];
    }
    clause.groupStart[static_cast<std::size_t>(at)] = 0;
    clause.groupEnd[static_cast<std::size_t>(at)] = 0;
    clause.groupCount = static_cast<std::int16_t>(count + 1);

    // A number equal to at also rises, because the record it names has moved up; the watch modes
    // therefore play no part in an insertion.
    const auto raise = [at](std::int16_t *position) {
        if (position != nullptr && *position >= at)
            ++*position;
    };
    for (int k = 0; k < VerbCount(clause); ++k)
        raise(&clause.boundary[static_cast<std::size_t>(k)]);
    TransferState &transfer = context.transfer;
    for (int L = 1; L <= kSubClauseLevels; ++L) {
        SubClauseLevel &level = transfer.levels[static_cast<std::size_t>(L)];
        const int subjects = std::clamp<int>(level.subjectCount, 0, kSubjectListCapacity);
        for (int k = 0; k < subjects; ++k)
            raise(&level.subjectList[static_cast<std::size_t>(k)]);
        // A level that begins at the insertion place keeps its first number and so takes in the
        // new record: 3..5 with at = 3 becomes 3..6.
        if (level.firstGroup > at)
            ++level.firstGroup;
        raise(&level.lastGroup);
    }
    int taken = 0;
    for (std::int16_t *caller : callers) {
        if (caller == nullptr || taken++ == kCallerPositionLimit)
            break;
        raise(caller);
    }
    const int watched = std::clamp<int>(transfer.watchedCount, 0, kWatchCapacity);
    for (int k = 0; k < watched; ++k)
        raise(transfer.watched[static_cast<std::size_t>(k)].position);
    return 1;
}

// The address itself is stored, so the variable must outlive its entry; each successful push needs
// a matching pop.
int WatchGroupPosition(TranslationContext &context, std::int16_t *position, int mode) {
    TransferState &transfer = context.transfer;
    if (position == nullptr || transfer.watchedCount < 0 || transfer.watchedCount >= kWatchCapacity)
        return 0;
    transfer.watched[static_cast<std::size_t>(transfer.watchedCount++)] = {position, mode};
    return 1;
}

// Pops must come in the reverse order of the pushes: a position that is not on top is left
// registered.
void UnwatchGroupPosition(TranslationContext &context, std::int16_t *position) {
    TransferState &transfer = context.transfer;
    if (transfer.watchedCount <= 0 || transfer.watchedCount > kWatchCapacity)
        return;
    WatchedPosition &top = transfer.watched[static_cast<std::size_t>(transfer.watchedCount - 1)];
    if (top.position != position)
        return;
    top = {};
    --transfer.watchedCount;
}

} // namespace efxlat
