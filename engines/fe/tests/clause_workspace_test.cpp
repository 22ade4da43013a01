// The clause workspace: the position sets, the boundary lists, the group lookups with their
// cache, group merges and deletions, and the role and clause lookups.
#include "clause_builder.h"

#include "clauses/clause_workspace.h"

#include <vector>

namespace fexlat::testing {
namespace {

using namespace clauses;
using V = std::vector<int>;

// Fixture for answers that depend on positions: the items from Nouns all carry the same code, so
// what differs between them is their place in the list and their group. Tests whose answers depend
// on word class or text build their lists with Items instead.
class ClauseWorkspaceTest : public ClauseTest {
protected:
    // n plain noun items, one group each.
    void Nouns(int n) {
        // Starts again from an empty list, so a test that calls Nouns several times gets positions
        // from 1 each time.
        Items({});
        for (int i = 1; i <= n; ++i) {
            auto term = std::make_unique<feframework::Term>();
            // Copies the first 30 code letters; the string that Code0 returns lives until the end
            // of this statement, so its data may be read here.
            std::memcpy(term->codes.data(), Code0("n0").data(), 30);
            ASSERT_GE(context->lexColl->Add(term.release()), 0);
        }
        // The workspaces are prepared again once the terms are in, because Items({}) ran on an
        // empty list; values such as lastItem must follow the new count. The one-item groups come
        // last, on top of the prepared state.
        PrepareChunkWorkspace(*context);
        PrepareSegmentWorkspace(*context, 1);
        OneItemGroups();
    }
};

// The capacity test comes before the search for a duplicate. That is why a full set answers 0 for
// an item it holds, while a set with room answers 1 for one.
TEST_F(ClauseWorkspaceTest, ASetHolds250ItemsInOrderAndRefusesAnyAddWhenFull) {
    PositionSet set;
    // Adding from 250 down to 1 puts each new item in front of all the others, so every add has to
    // shift the whole set.
    for (int i = 250; i >= 1; --i)
        ASSERT_EQ(SetAdd(set, static_cast<std::int16_t>(i)), 1);
    EXPECT_EQ(set.count, 250);
    EXPECT_EQ(set.elements[0], 1);
    EXPECT_EQ(set.elements[249], 250);
    EXPECT_EQ(SetFind(set, 250), 249);
    // Full: refused even for an item the set holds.
    EXPECT_EQ(SetAdd(set, 17), 0);
    // Removal closes the gap: 17 was at index 16, and 18 moves into that place. With 249 items
    // there is room again, and adding 17 pushes 18 back to index 17.
    SetRemoveAt(set, SetFind(set, 17));
    EXPECT_EQ(set.count, 249);
    EXPECT_EQ(SetFind(set, 17), -1);
    EXPECT_EQ(SetFind(set, 18), 16);
    EXPECT_EQ(SetAdd(set, 17), 1);
    EXPECT_EQ(SetFind(set, 17), 16);
}

TEST_F(ClauseWorkspaceTest, AddKeepsTheOrderAndTakesNoDuplicateOrPositionOutsideTheList) {
    Nouns(3);
    // The list has three nouns, yet 9 and 5 are taken: the limit is the fixed range of positions,
    // not the current item count. 0, -1 and 251 fall outside that range, and the second 3 is a
    // duplicate.
    for (int item : {9, 3, 5, 3, 0, -1, 251})
        AddSubject(*context, static_cast<std::int16_t>(item));
    EXPECT_EQ(SetItems(W().subjects), (V{3, 5, 9}));
    // Answer 1 means that the item is in the set afterwards, not that it was newly added.
    EXPECT_EQ(AddSubject(*context, 5), 1);
    EXPECT_EQ(SetItems(W().subjects), (V{3, 5, 9}));
}

TEST_F(ClauseWorkspaceTest, RemoveAtOutsideTheSetChangesNothing) {
    Nouns(3);
    for (int item : {2, 4, 6})
        AddDirectObject(*context, static_cast<std::int16_t>(item));
    // Three elements have the indexes 0 to 2, so 3 is the first index past the end.
    for (int index : {-1, 3, 100})
        RemoveDirectObjectAt(*context, static_cast<std::int16_t>(index));
    // The search for 5 answers -1, and the removal ignores it. A find can therefore be passed
    // straight to a removal without a test in between.
    RemoveDirectObjectAt(*context, FindDirectObject(*context, 5));
    EXPECT_EQ(SetItems(W().directObjects), (V{2, 4, 6}));
    RemoveDirectObjectAt(*context, 2);
    EXPECT_EQ(SetItems(W().directObjects), (V{2, 4}));
}

TEST_F(ClauseWorkspaceTest, TheLastItemPositionHasItsOwnEntryInEveryPerItemArray) {
    Nouns(250);
    EXPECT_EQ(W().lastItem, 250);
    // The arrays are indexed by the item position itself, counted from 1, so item 250 needs entry
    // 250 and an array of 250 elements would be one too short.
    EXPECT_EQ(W().phraseStart[250], 250);
    EXPECT_EQ(W().phraseEnd[250], 250);
    EXPECT_EQ(GroupOfItem(*context, 250), 250);
    // Read after the lookup of item 250, which must leave its answer in the cache entry of that
    // item.
    EXPECT_EQ(W().groupCache[250], 250);
    EXPECT_EQ(GroupOfItem(*context, 251), 0);
}

TEST_F(ClauseWorkspaceTest, ABoundaryEqualToTheLastEntryIsAcceptedAndTheListStays) {
    Nouns(6);
    Boundaries({1, 4});
    EXPECT_EQ(AddClauseBoundary(*context, 4), 1);
    EXPECT_EQ(BoundaryList(), (V{1, 4}));
}

TEST_F(ClauseWorkspaceTest, AFullBoundaryListRefusesEveryItem) {
    Nouns(40);
    Boundaries({});
    // Writes the entries directly, because AddClauseBoundary would apply its clause tests to each
    // of these nouns.
    for (int i = 1; i <= 31; ++i)
        W().boundaries[static_cast<std::size_t>(W().boundaryCount++)] =
            static_cast<std::int16_t>(i);
    EXPECT_EQ(AddClauseBoundary(*context, 35), 0);
    // Item 31 equals the last entry, which a list with room accepts with 1. Here the test for a
    // full list comes first and the answer is 0.
    EXPECT_EQ(AddClauseBoundary(*context, 31), 0);
    InsertClauseBoundary(*context, 36);
    // Detached boundaries have their own list and count, so a full boundary list does not stop
    // this add.
    AddDetachedBoundary(*context, 2);
    EXPECT_EQ(W().boundaryCount, 31);
    EXPECT_EQ(W().detachedCount, 1);
}

// An item before the last entry (or in a group not after the last entry's) must open a clause.
TEST_F(ClauseWorkspaceTest, AnEarlierItemIsTakenOnlyWhenItOpensAClause) {
    // The boundaries are 1 and 5 and the item is 3, so an accepted item must land between them and
    // a refused one leaves the list as it was.
    struct Case {
        const char *code;
        bool formsClause;
        int answer;
        V boundaries;
    };
    const Case cases[] = {
        {"n0", false, 0, {1, 5}},    // a word that forms no clause
        {"n0", true, 1, {1, 3, 5}},  // the span from it forms a clause
        {"j0", false, 1, {1, 3, 5}}, // que-word
        {"o0", false, 1, {1, 3, 5}}, // subordinator
        {";", false, 1, {1, 3, 5}},  // sentence mark
        {"(", false, 1, {1, 3, 5}},  // bracket
    };
    for (const Case &c : cases) {
        // With a finite verb after it, the noun and the verb form a clause.
        Items({{"n0"}, {"n0"}, {c.code}, {c.formsClause ? "v0" : "n0"}, {"n0"}, {"n0"}});
        OneItemGroups();
        Boundaries({1, 5});
        EXPECT_EQ(AddClauseBoundary(*context, 3), c.answer) << c.code;
        EXPECT_EQ(BoundaryList(), c.boundaries) << c.code;
    }
    // A quote mark at code[19] opens a clause too.
    Items({{"n0"}, {"n0"}, {Code0("n0", {{19, '"'}})}, {"n0"}, {"n0"}});
    // The other items are plain nouns with no verb, so the quote mark alone decides the answer.
    OneItemGroups();
    Boundaries({1, 5});
    EXPECT_EQ(AddClauseBoundary(*context, 3), 1);
    EXPECT_EQ(BoundaryList(), (V{1, 3, 5}));
}

TEST_F(ClauseWorkspaceTest, AfterAnOpeningBracketTheNextGroupIsRefusedAndALaterOneAppended) {
    Items({{"n0"}, {"("}, {"n0"}, {"n0"}, {"n0"}});
    // The bracket is group 2 and the last boundary. Items 3 and 4 share group 3, directly after
    // it, and are both refused; item 5 in group 4 is one group further on and is appended.
    Groups({{1, 1}, {2, 2}, {3, 4}, {5, 5}});
    Boundaries({1, 2});
    EXPECT_EQ(AddClauseBoundary(*context, 3), 0);
    EXPECT_EQ(AddClauseBoundary(*context, 4), 0);
    EXPECT_EQ(BoundaryList(), (V{1, 2}));
    EXPECT_EQ(AddClauseBoundary(*context, 5), 1);
    EXPECT_EQ(BoundaryList(), (V{1, 2, 5}));
}

TEST_F(ClauseWorkspaceTest, AnItemInALaterGroupIsAppendedWithoutTheClauseTests) {
    Items({{"n0"}, {"n0"}, {"n0"}, {"n0"}});
    // Item 3 is in group 2 and the last entry, item 1, in group 1. The span has no verb and would
    // fail the clause test, but an append does not ask for it.
    Groups({{1, 2}, {3, 4}});
    Boundaries({1});
    EXPECT_EQ(AddClauseBoundary(*context, 3), 1);
    EXPECT_EQ(BoundaryList(), (V{1, 3}));
    EXPECT_EQ(CodeAt(3, 0), 'n');
}

// An adverb with code[5] 'b' that takes its sorted place becomes a conjunction unless it is
// a time expression.
TEST_F(ClauseWorkspaceTest, AnAdverbBoundaryInItsSortedPlaceIsRecodedAsAConjunction) {
    for (bool time : {false, true}) {
        // An adverb rendered by an English noun is a time expression.
        // The span from the adverb holds a subject and its verb.
        Items({{"n0"},
               {"n0"},
               {Code0("d0", {{5, 'b'}}), "alors", time ? "N:1:moment" : "L:0:then"},
               {"n0"},
               {"v0"}});
        // Item 3 lies inside group 2, before the group of the last entry 5, so it goes to its
        // sorted place between 1 and 5 rather than to the end.
        Groups({{1, 1}, {2, 4}, {5, 5}});
        Boundaries({1, 5});
        EXPECT_EQ(AddClauseBoundary(*context, 3), 1);
        EXPECT_EQ(BoundaryList(), (V{1, 3, 5}));
        // Both runs accept the boundary; the time expression affects the recoding alone. "d0"
        // becomes "cd" for the plain adverb and stays "d0" for the time expression.
        EXPECT_EQ(CodeAt(3, 0), time ? 'd' : 'c');
        EXPECT_EQ(CodeAt(3, 1), time ? '0' : 'd');
    }
}

TEST_F(ClauseWorkspaceTest, InsertClauseBoundaryKeepsOrderAndRecodesConnectors) {
    // An adverb of kind 9 (its d feature 1, code[4]) and a conjunction.
    Items({{"n0"}, {Code0("d0", {{4, '9'}})}, {"c0"}, {"n0"}, {"n0"}});
    OneItemGroups();
    Boundaries({1, 5});
    InsertClauseBoundary(*context, 2);
    InsertClauseBoundary(*context, 3);
    // Ignored: no item, the last item and past it.
    for (int item : {-1, 0, 5, 6})
        InsertClauseBoundary(*context, static_cast<std::int16_t>(item));
    EXPECT_EQ(BoundaryList(), (V{1, 2, 3, 5}));
    // Code[0] turns from 'd' to 'j', code[3] becomes 'd' and code[4] changes from '9' to 'c'. The
    // conjunction at item 3 keeps its code.
    EXPECT_EQ(std::string(TermAt(2).codes.data(), 5), "j0 dc");
    EXPECT_EQ(std::string(TermAt(3).codes.data(), 5), "c0   ");
    // The detached list is kept sorted too: 4 then 2 gives 2 at index 0 and 4 at index 1. The last
    // item, 5, is not taken.
    AddDetachedBoundary(*context, 4);
    AddDetachedBoundary(*context, 2);
    AddDetachedBoundary(*context, 5);
    EXPECT_EQ(FindDetachedBoundary(*context, 2), 0);
    EXPECT_EQ(FindDetachedBoundary(*context, 4), 1);
    EXPECT_EQ(FindDetachedBoundary(*context, 5), -1);
    // Index 7 is past the four entries and changes nothing; index 1 then removes item 2.
    RemoveBoundaryAt(*context, 7);
    RemoveBoundaryAt(*context, 1);
    EXPECT_EQ(BoundaryList(), (V{1, 3, 5}));
}

TEST_F(ClauseWorkspaceTest, AStaleCacheEntryIsNotUsedAndAnUncoveredItemLeavesTheCache) {
    Nouns(6);
    Groups({{1, 2}, {3, 4}, {5, 6}});
    EXPECT_EQ(GroupOfItem(*context, 4), 2);
    // Item 3 was not asked for, but it shares group 2 with item 4 and its cache entry holds the
    // group as well.
    EXPECT_EQ(W().groupCache[3], 2);
    // The later group moves down: {5, 6} becomes group 2. The cached 2 of item 4 now names a group
    // that does not hold it, so a cached number must be checked against the group's bounds before
    // use.
    EXPECT_EQ(DeleteGroup(*context, 2), 1);
    EXPECT_EQ(context->groups.count, 2);
    EXPECT_EQ(GroupOfItem(*context, 4), 0);
    EXPECT_EQ(W().groupCache[4], 2);
    EXPECT_EQ(GroupOfItem(*context, 5), 2);
    EXPECT_EQ(GroupOfItem(*context, 1), 1);
    EXPECT_EQ(GroupOfItem(*context, 0), 0);
    EXPECT_EQ(GroupOfItem(*context, -3), 0);
}

TEST_F(ClauseWorkspaceTest, MergeGroupsSpanOverOneGroupOrAReversedSpan) {
    Nouns(6);
    Groups({{1, 2}, {3, 4}, {5, 6}});
    // The span is exactly group 2, so its number comes back and the table stays as it is. A
    // reversed span answers 0, even for 4 and 3, which lie in the same group.
    EXPECT_EQ(MergeGroupsSpan(*context, 3, 4), 2);
    EXPECT_EQ(MergeGroupsSpan(*context, 5, 2), 0);
    EXPECT_EQ(MergeGroupsSpan(*context, 4, 3), 0);
    EXPECT_EQ(context->groups.count, 3);
    EXPECT_EQ(StartOfGroup(*context, 2), 3);
    EXPECT_EQ(EndOfGroup(*context, 2), 4);
}

// Every merge leaves an ordered table in which each item lies in exactly one group.
TEST_F(ClauseWorkspaceTest, MergeGroupsSpanCutsTheGroupsAtItsEnds) {
    struct Case {
        int from;
        int to;
        int answer;
        std::vector<std::pair<int, int>> groups;
    };
    // The answer is the number of the merged group after the cuts. For 4..5, group {3, 4} keeps
    // {3, 3} and {5, 6} keeps {6, 6}; the new {4, 5} goes between them as group 3, and the table
    // grows from four groups to five.
    const Case cases[] = {
        {3, 6, 2, {{1, 2}, {3, 6}, {7, 8}}},
        {3, 7, 2, {{1, 2}, {3, 7}, {8, 8}}},
        {2, 6, 2, {{1, 1}, {2, 6}, {7, 8}}},
        {2, 5, 2, {{1, 1}, {2, 5}, {6, 6}, {7, 8}}},
        {4, 5, 3, {{1, 2}, {3, 3}, {4, 5}, {6, 6}, {7, 8}}},
        {7, 7, 4, {{1, 2}, {3, 4}, {5, 6}, {7, 7}, {8, 8}}},
    };
    for (const Case &c : cases) {
        // Each merge changes the table, so the items and groups are built afresh for every case.
        Nouns(8);
        Groups({{1, 2}, {3, 4}, {5, 6}, {7, 8}});
        EXPECT_EQ(MergeGroupsSpan(*context, static_cast<std::int16_t>(c.from),
                                  static_cast<std::int16_t>(c.to)),
                  c.answer)
            << c.from << ".." << c.to;
        std::vector<std::pair<int, int>> got;
        for (std::int16_t g = 1; g <= context->groups.count; ++g)
            got.emplace_back(StartOfGroup(*context, g), EndOfGroup(*context, g));
        EXPECT_EQ(got, c.groups) << c.from << ".." << c.to;
        // Looks each item up through the cache as well, since the bounds compared above do not
        // show a stale cached number.
        for (int i = 1; i <= 8; ++i)
            EXPECT_NE(GroupOfItem(*context, static_cast<std::int16_t>(i)), 0) << i;
    }
}

TEST_F(ClauseWorkspaceTest, AMergeInsideTheLastGroupCanFillTheTableToItsLastEntry) {
    Nouns(250);
    Groups({});
    for (int g = 1; g <= 248; ++g)
        GroupAt(++context->groups.count, g, g);
    // With this group the table has 249 entries. Cutting item 250 off leaves {249, 249} and adds
    // {250, 250}, which makes 250 entries.
    GroupAt(++context->groups.count, 249, 250);
    EXPECT_EQ(MergeGroupsSpan(*context, 250, 250), 250);
    EXPECT_EQ(context->groups.count, 250);
    EXPECT_EQ(StartOfGroup(*context, 249), 249);
    EXPECT_EQ(EndOfGroup(*context, 249), 249);
    EXPECT_EQ(StartOfGroup(*context, 250), 250);
    EXPECT_EQ(GroupOfItem(*context, 250), 250);
}

TEST_F(ClauseWorkspaceTest, NormaliseGroupsRepairsOverlapsAndOrder) {
    Nouns(8);
    Groups({{1, 3}, {2, 4}, {6, 8}, {5, 5}, {5, 6}});
    NormaliseGroups(*context);
    std::vector<std::pair<int, int>> got;
    for (std::int16_t g = 1; g <= context->groups.count; ++g)
        got.emplace_back(StartOfGroup(*context, g), EndOfGroup(*context, g));
    // Checks the rule rather than one exact table: each group ends before the next begins, which
    // excludes both overlap and wrong order.
    for (std::size_t k = 1; k < got.size(); ++k)
        EXPECT_LT(got[k - 1].second, got[k].first);
}

TEST_F(ClauseWorkspaceTest, IsInvertedClauseNeedsASubjectAndAPredicate) {
    Items({{Code0("m0", {{9, '-'}})}, {"v0"}, {"n0"}, {Code0("v0", {{17, '-'}})}});
    struct Case {
        int subject;
        int predicate;
        int answer;
    };
    // Subject 3 with predicate 2 is inverted by position. Subject 1 stands before predicate 2, but
    // its code[9] is '-'; subject 3 stands before predicate 4, whose code[17] is '-'. Either mark
    // is enough, and a missing subject or predicate gives 0.
    const Case cases[] = {{-1, 2, 0}, {3, -1, 0}, {-1, -1, 0}, {3, 2, 1}, {1, 2, 1}, {3, 4, 1}};
    for (const Case &c : cases) {
        W().currentSubject = static_cast<std::int16_t>(c.subject);
        W().currentPredicate = static_cast<std::int16_t>(c.predicate);
        EXPECT_EQ(IsInvertedClause(*context), c.answer) << c.subject << " " << c.predicate;
    }
    // A subject in front of its verb with neither mark is the plain order and answers 0.
    Items({{"n0"}, {"v0"}});
    W().currentSubject = 1;
    W().currentPredicate = 2;
    EXPECT_EQ(IsInvertedClause(*context), 0);
}

TEST_F(ClauseWorkspaceTest, ReplaceSubjectPutsTheNewItemInEveryPlaceOfTheOld) {
    Nouns(6);
    Boundaries({1, 3, 6});
    Record(1, 1, 3, {2}, {3});
    Record(2, 3, 6, {5, 2}, {6});
    AddSubject(*context, 2);
    AddDirectObject(*context, 4);
    AddIndirectObject(*context, 4);
    W().currentSubject = 2;
    // Item 4 becomes the subject and leaves both object sets. In the second record the old item is
    // the second subject, so every entry must be searched, not just the first.
    EXPECT_EQ(ReplaceSubject(*context, 2, 4), 1);
    EXPECT_EQ(W().clauses[1].subjects.First(), 4);
    EXPECT_EQ(W().clauses[2].subjects.items[1], 4);
    EXPECT_EQ(W().currentSubject, 4);
    EXPECT_EQ(SetItems(W().subjects), (V{4}));
    EXPECT_EQ(W().directObjects.count, 0);
    EXPECT_EQ(W().indirectObjects.count, 0);
}

TEST_F(ClauseWorkspaceTest, AClauseOfAnItemIsFoundBySubjectOrByPosition) {
    Items({{"n0"}, {"v0"}, {","}, {"o0"}, {"n0"}, {"v0"}, {"."}});
    OneItemGroups();
    Boundaries({1, 3, 7});
    Record(1, 1, 3, {1}, {2});
    Record(2, 3, 7, {}, {6});
    W().currentClause = 2;
    // The current clause is 2, but item 1 is a subject of record 1 and that record is found. Item
    // 5 is a subject of no record, so its position between the boundaries 3 and 7 gives clause 2.
    EXPECT_EQ(FindClauseOfItem(*context, 1, 0, 0), 1);
    EXPECT_EQ(FindClauseOfItem(*context, 5, 0, 0), 2);
    EXPECT_EQ(FindInClauseSubjects(*context, 1, 1), 0);
    EXPECT_EQ(FindInClauseSubjects(*context, 2, 1), -1);
    // A clause number beyond the records answers -1, as does a clause that lacks the subject.
    EXPECT_EQ(FindInClauseSubjects(*context, 40, 1), -1);
    EXPECT_EQ(FindClauseOfPredicate(*context, 6, 0, 0), 2);
    EXPECT_EQ(FindClauseOfPredicate(*context, 2, 0, 0), 1);
    EXPECT_EQ(ClauseOfItem(*context, 4), 2);
    EXPECT_EQ(ClauseOfItem(*context, 2), 1);
    EXPECT_EQ(W().clauseCache[4], 2);
    // A moved boundary turns the cached clause stale; the answer follows the boundaries.
    Boundaries({1, 5, 7});
    // With boundaries 1, 5 and 7 item 4 lies before the second clause, so the 2 in its cache entry
    // must not be returned.
    EXPECT_EQ(ClauseOfItem(*context, 4), 1);
    AddNominalCandidate(*context, 5);
    EXPECT_EQ(FindNominalInClause(*context, 2), 5);
    EXPECT_EQ(FindNominalInClause(*context, 9), -1);
}

TEST_F(ClauseWorkspaceTest, ResetClauseSetsEmptiesTheSetsAndTheClauseFields) {
    Nouns(4);
    AddPredicateCandidate(*context, 2);
    AddAssignedPredicate(*context, 2);
    AddNominalCandidate(*context, 1);
    W().currentSubject = 1;
    W().impersonalMode = 1;
    W().segmentClauseKind = 2;
    ResetClauseSets(*context);
    EXPECT_EQ(W().predicateCandidates.count + W().assignedPredicates.count +
                  W().nominalCandidates.count,
              0);
    // The resting values differ: no subject, predicate or clause kind is -1, while the impersonal
    // mode goes back to 0.
    EXPECT_EQ(W().currentSubject, -1);
    EXPECT_EQ(W().currentPredicate, -1);
    EXPECT_EQ(W().impersonalMode, 0);
    EXPECT_EQ(W().segmentClauseKind, -1);
}

// A cleared role list holds -1 in every entry, whatever it held before: entries never
// written (a fresh list holds zeros), entries appended up to the capacity, entries copied
// from another list, and a list appended to again after a clear.
TEST_F(ClauseWorkspaceTest, AClearedRoleListHoldsMinusOneInEveryEntry) {
    // The list is passed by value, so "cleared" can serve as the start of several cases without
    // being changed. The appended values begin at 1 and cannot be mistaken for the -1 of a cleared
    // entry.
    const auto appended = [](RoleList list, int n) {
        for (int i = 1; i <= n; ++i)
            list.Append(static_cast<std::int16_t>(i));
        return list;
    };
    RoleList cleared;
    cleared.Clear();
    RoleList clearedTwice = appended(cleared, 7);
    clearedTwice.Clear();
    struct Case {
        const char *name;
        RoleList list;
    };
    // The fresh lists matter most: their unused entries are zeros, so a clear that wrote just the
    // first "count" entries would leave zeros behind them.
    const Case cases[] = {
        {"a fresh list", RoleList{}},
        {"a fresh list with three entries", appended(RoleList{}, 3)},
        {"a full list", appended(RoleList{}, kRoleListCapacity)},
        {"a cleared list with three entries", appended(cleared, 3)},
        {"a cleared list filled up", appended(cleared, kRoleListCapacity)},
        {"a list cleared twice with two entries", appended(clearedTwice, 2)},
        {"a copy of a fresh list with an entry", appended(ClauseRecord{}.subjects, 1)},
    };
    for (const Case &c : cases) {
        RoleList list = c.list;
        list.Clear();
        EXPECT_EQ(list.count, 0) << c.name;
        for (std::size_t k = 0; k < list.items.size(); ++k)
            ASSERT_EQ(list.items[k], -1) << c.name << " entry " << k;
        // Cleared again after appends, only -1 is left.
        list = appended(list, 5);
        list.Clear();
        for (std::size_t k = 0; k < list.items.size(); ++k)
            ASSERT_EQ(list.items[k], -1) << c.name << " again, entry " << k;
    }
    // A segment's start clears the lists of every record, whatever the chunk left in them.
    Nouns(4);
    // Gives each record a different fill: subjects built on a fresh list, with zeros behind the
    // entries, and complements on a cleared one, with -1 behind them.
    for (int r = 1; r < kClauseRecords; ++r) {
        W().clauses[static_cast<std::size_t>(r)].subjects = appended(RoleList{}, r);
        W().clauses[static_cast<std::size_t>(r)].complements = appended(cleared, 2 * r);
    }
    PrepareSegmentWorkspace(*context, 1);
    for (int r = 1; r < kClauseRecords; ++r) {
        const ClauseRecord &record = W().clauses[static_cast<std::size_t>(r)];
        for (const RoleList *list : {&record.subjects, &record.predicates, &record.complements}) {
            EXPECT_EQ(list->count, 0) << "record " << r;
            for (std::size_t k = 0; k < list->items.size(); ++k)
                ASSERT_EQ(list->items[k], -1) << "record " << r << " entry " << k;
        }
    }
}

} // namespace
} // namespace fexlat::testing
