// The clause workspace of a chunk: the six position sets of candidates and role holders, the
// phrase extents of every item, the clause-boundary list of the segment and the boundaries
// detached from it, one record per clause with its role lists, and the two per-item caches
// that turn an item into its group and its clause. The operations here are the shared access
// layer of the clause stage over these fields and over the chunk's GroupTable.
//
// Item positions are 1-based (0 no item, -1 none where a field says so); every per-item array
// holds kItemEntries entries, indexed directly by the position, so that position 250 fits.
#pragma once

#include <array>
#include <cstdint>

namespace fexlat {

struct TranslationContext;

namespace clauses {

// The largest item position: the word list holds at most 250 entries.
inline constexpr std::int16_t kMaxItemPosition = 250;
inline constexpr int kItemEntries = kMaxItemPosition + 1;
inline constexpr std::int16_t kSetCapacity = 250;
inline constexpr std::int16_t kRoleListCapacity = 250;
inline constexpr std::int16_t kMaxBoundaries = 31;
inline constexpr int kClauseRecords = 31;

// A sorted set of item positions, strictly ascending; entries from count on mean nothing.
struct PositionSet {
    std::array<std::int16_t, kSetCapacity> elements{};
    std::int16_t count = 0;
};

// A role list of a clause record, in the order found; entries past the count are -1 once the
// list has been cleared. Entries are written only below the count (an append writes the entry
// at the count and then counts it), so after a Clear the entries from the count on stay -1
// until the list is cleared again or assigned another list's entries.
struct RoleList {
    std::array<std::int16_t, kRoleListCapacity> items{};
    std::int16_t count = 0;
    // Whether every entry from the count on is -1 (set by Clear, and copied with the entries).
    bool tailCleared = false;

    std::int16_t First() const { return count > 0 ? items[0] : std::int16_t{-1}; }
    // Appends the item; false (nothing changed) when the list is full.
    bool Append(std::int16_t item);
    // The index of the item, -1 when absent.
    std::int16_t Find(std::int16_t item) const;
    // Count 0, every entry -1; only the counted entries are written when the rest are -1
    // already (the workspace clears 90 lists a segment).
    void Clear();
};

struct ClauseRecord {
    std::int16_t start = 0;
    std::int16_t end = 0;
    RoleList subjects;
    RoleList predicates;
    RoleList complements;
    // -1 not set; 0 plain, 1 attached or continuing, 2 dependent, 3 interrogative.
    std::int32_t kind = -1;
    // 0 plain, 1 impersonal, 2 without a subject of its own; -1 not yet stored.
    std::int32_t mode = 0;
    // Nesting level 0..5.
    std::int32_t level = 0;
};

// The workspace, then the fields of the context that belong to it.
struct ClauseWorkspace {
    std::int16_t currentClause = 0;
    std::int16_t firstItem = 0;
    std::int16_t lastItem = 0;
    std::int16_t currentSubject = 0;
    std::int16_t currentPredicate = 0;
    PositionSet predicateCandidates;
    PositionSet nominalCandidates;
    std::array<std::int16_t, kItemEntries> phraseStart{};
    std::array<std::int16_t, kItemEntries> phraseEnd{};
    std::array<std::int16_t, kMaxBoundaries> boundaries{};
    std::int16_t boundaryCount = 0;
    std::array<std::int16_t, kMaxBoundaries> detachedBoundaries{};
    std::int16_t detachedCount = 0;
    PositionSet subjects;
    PositionSet assignedPredicates;
    PositionSet directObjects;
    PositionSet indirectObjects;
    // Record 0 summarises the segment's main clause; records 1..30 are its clauses.
    std::array<ClauseRecord, kClauseRecords> clauses{};
    std::int16_t questionClause = 0;
    std::int16_t segmentEnd = 0;

    std::int32_t impersonalMode = 0;
    // Set by the clause stage for an imperative clause.
    std::int32_t imperativeMode = 0;
    std::int32_t subjectlessMode = 0;
    std::int32_t waitingSubjectCount = 0;
    std::int32_t segmentClauseKind = 0;
    std::array<std::int16_t, kItemEntries> groupCache{};
    std::array<std::int16_t, kItemEntries> clauseCache{};
};

// The set family. Add: 0 when the set is full (even for an item it holds) or the item lies
// outside 1..250, else 1 (an item already held changes nothing). Find: the index, -1 when
// absent. RemoveAt: nothing for an index outside 0..count-1.
std::int16_t SetAdd(PositionSet &set, std::int16_t item);
std::int16_t SetFind(const PositionSet &set, std::int16_t item);
void SetRemoveAt(PositionSet &set, std::int16_t index);

#define FEXLAT_POSITION_SET(Name)                                                                  \
    std::int16_t Add##Name(TranslationContext &context, std::int16_t item);                        \
    std::int16_t Find##Name(TranslationContext &context, std::int16_t item);                       \
    void Remove##Name##At(TranslationContext &context, std::int16_t index);
FEXLAT_POSITION_SET(PredicateCandidate)
FEXLAT_POSITION_SET(NominalCandidate)
FEXLAT_POSITION_SET(Subject)
FEXLAT_POSITION_SET(AssignedPredicate)
FEXLAT_POSITION_SET(DirectObject)
FEXLAT_POSITION_SET(IndirectObject)
#undef FEXLAT_POSITION_SET

// Roles and clauses.
std::int16_t ReplaceSubject(TranslationContext &context, std::int16_t oldSubject,
                            std::int16_t newSubject);
std::int16_t FindClauseOfItem(TranslationContext &context, std::int16_t item, std::int16_t lo,
                              std::int16_t hi);
std::int16_t FindInClauseSubjects(TranslationContext &context, std::int16_t clause,
                                  std::int16_t item);
std::int16_t FindNominalInClause(TranslationContext &context, std::int16_t clause);
std::int16_t FindClauseOfPredicate(TranslationContext &context, std::int16_t item, std::int16_t lo,
                                   std::int16_t hi);
std::int16_t IsInvertedClause(TranslationContext &context);
// The record of a clause index, null outside 0..30.
ClauseRecord *RecordOf(TranslationContext &context, std::int16_t clause);

// Boundary lists.
std::int16_t AddClauseBoundary(TranslationContext &context, std::int16_t item);
void InsertClauseBoundary(TranslationContext &context, std::int16_t item);
void AddDetachedBoundary(TranslationContext &context, std::int16_t item);
void RemoveBoundaryAt(TranslationContext &context, std::int16_t index);
void RemoveDetachedBoundaryAt(TranslationContext &context, std::int16_t index);
std::int16_t FindBoundary(TranslationContext &context, std::int16_t item);
std::int16_t FindDetachedBoundary(TranslationContext &context, std::int16_t item);
// boundaries[index], 0 outside the list.
std::int16_t BoundaryAt(const TranslationContext &context, int index);
void ResetClauseSets(TranslationContext &context);
// The start of a chunk: clause 1, items 1..count, every phrase its own item, records cleared,
// one boundary at the first item. The start of a segment at its first item: boundaries,
// detached boundaries, records 1..30 and the sets cleared.
void PrepareChunkWorkspace(TranslationContext &context);
void PrepareSegmentWorkspace(TranslationContext &context, std::int16_t first);

// Group table.
// The group of the item, 0 when none. Inline, defined with the context: the rules ask for it
// in their innermost loops, and the per-item cache answers nearly every time.
inline std::int16_t GroupOfItem(TranslationContext &context, std::int16_t item);
// The table search behind GroupOfItem, which refills the cache.
std::int16_t SearchGroupOfItem(TranslationContext &context, std::int16_t item);
std::int16_t DeleteGroup(TranslationContext &context, std::int16_t group);
std::int16_t MergeGroupsSpan(TranslationContext &context, std::int16_t from, std::int16_t to);
void NormaliseGroups(TranslationContext &context);
// Group g's start or end item, 0 outside 1..250; and the writer (nothing outside 1..250).
// Inline, defined with the context: the rules read them in their innermost loops.
inline std::int16_t StartOfGroup(const TranslationContext &context, std::int16_t group);
inline std::int16_t EndOfGroup(const TranslationContext &context, std::int16_t group);
void SetGroupSpan(TranslationContext &context, std::int16_t group, std::int16_t start,
                  std::int16_t end);

} // namespace clauses
} // namespace fexlat
