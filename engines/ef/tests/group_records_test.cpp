// The removal and insertion of group records: every stored group number (the verb-group
// list, the levels' bounds and subject lists, the caller's variables in their modes and the
// watched positions) still names its group, or the defined neighbour when its group went.
#include "clause/group_records.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace efxlat::testing {
namespace {
namespace group_records_test {

class GroupRecordsTest : public ::testing::Test {
protected:
    // Five groups, group g headed by item 10 g with value 10 g - 1; verb groups 2, 4 and 5;
    // level 1 covers groups 1..3, level 2 groups 3..5 with subjects 3 and 4.
    void SetUp() override {
        // Groups and levels count from 1, but the verb-group list and the subject lists start at
        // place 0. Head values of 10 g let a test see which record now stands at a number.
        ClauseState &c = context.clause;
        c.groupCount = 5;
        for (int g = 1; g <= 5; ++g) {
            c.groupEnd[static_cast<std::size_t>(g)] = static_cast<std::int16_t>(10 * g);
            c.groupStart[static_cast<std::size_t>(g)] = static_cast<std::int16_t>(10 * g - 1);
        }
        c.boundaryCount = 3;
        // The whole list is cleared first because SetUp also runs again in the middle of a test.
        c.boundary = {};
        c.boundary[0] = 2;
        c.boundary[1] = 4;
        c.boundary[2] = 5;
        SubClauseLevel &one = context.transfer.levels[1];
        one.firstGroup = 1;
        one.lastGroup = 3;
        SubClauseLevel &two = context.transfer.levels[2];
        two.firstGroup = 3;
        two.lastGroup = 5;
        two.subjectCount = 2;
        two.subjectList[0] = 3;
        two.subjectList[1] = 4;
    }
    // The list is as long as groupCount, so comparing it checks the count together with the order
    // of the records.
    std::vector<int> Heads() const {
        std::vector<int> out;
        for (int g = 1; g <= context.clause.groupCount; ++g)
            out.push_back(context.clause.groupEnd[static_cast<std::size_t>(g)]);
        return out;
    }
    std::vector<int> Verbs() const {
        std::vector<int> out;
        for (int k = 0; k < context.clause.boundaryCount; ++k)
            out.push_back(context.clause.boundary[static_cast<std::size_t>(k)]);
        return out;
    }
    TranslationContext context;
};

TEST_F(GroupRecordsTest, RemovalRenumbersEveryStoredGroupNumber) {
    struct Case {
        int g;
        std::vector<int> heads;
        std::vector<int> verbs;
        int first1, last1, first2, last2, subject1, subject2;
    };
    // Numbers above the removed group drop by one. Without group 3 the verb groups 2, 4 and 5
    // become 2, 3 and 4. A number equal to the removed group depends on its use: a level's first
    // group keeps its number and so names the next record, while a last group or a subject drops
    // to the one before. Without group 5 the verb list keeps three entries, and 4 stands there
    // twice.
    const Case cases[] = {
        // The last record: only the numbers equal to it change.
        {5, {10, 20, 30, 40}, {2, 4, 4}, 1, 3, 3, 4, 3, 4},
        // Level 2's first group goes: the level starts at the following group; level 1,
        // which ended there, ends one group earlier.
        {3, {10, 20, 40, 50}, {2, 3, 4}, 1, 2, 3, 4, 2, 3},
        {1, {20, 30, 40, 50}, {1, 3, 4}, 1, 2, 2, 4, 2, 3},
    };
    for (const Case &c : cases) {
        // Each removal changes the tables, so every case starts again from the five groups.
        SetUp();
        ASSERT_EQ(RemoveGroupRecord(context, c.g), 1) << c.g;
        EXPECT_EQ(Heads(), c.heads) << c.g;
        EXPECT_EQ(Verbs(), c.verbs) << c.g;
        const SubClauseLevel &one = context.transfer.levels[1];
        const SubClauseLevel &two = context.transfer.levels[2];
        EXPECT_EQ(one.firstGroup, c.first1) << c.g;
        EXPECT_EQ(one.lastGroup, c.last1) << c.g;
        EXPECT_EQ(two.firstGroup, c.first2) << c.g;
        EXPECT_EQ(two.lastGroup, c.last2) << c.g;
        EXPECT_EQ(two.subjectList[0], c.subject1) << c.g;
        EXPECT_EQ(two.subjectList[1], c.subject2) << c.g;
        EXPECT_EQ(context.clause.groupEnd[static_cast<std::size_t>(5)], 0)
            << "the freed place reads as the end mark";
    }
}

TEST_F(GroupRecordsTest, CallerVariablesFollowTheirModes) {
    std::int16_t none = 3;
    std::int16_t following = 3;
    std::int16_t before = 3;
    std::int16_t above = 4;
    std::int16_t below = 2;
    std::int16_t untouched = 5;
    // The mode matters only for a variable that names the removed group: 0 clears it, 1 leaves it
    // on the group that followed, 2 moves it to the one before. Otherwise the number follows its
    // group, so 4 becomes 3 even in mode 0, and 2 stays 2.
    ASSERT_EQ(RemoveGroupRecord(context, 3,
                                {{&none, 0},
                                 {&following, 1},
                                 {&before, 2},
                                 {&above, 0},
                                 {&below, 2},
                                 {nullptr, 0},
                                 {&untouched, 0}}),
              1);
    EXPECT_EQ(none, 0);
    EXPECT_EQ(following, 3) << "now the group that followed";
    EXPECT_EQ(before, 2);
    EXPECT_EQ(above, 3);
    EXPECT_EQ(below, 2);
    EXPECT_EQ(untouched, 5) << "the list ends at the first null pointer";
}

TEST_F(GroupRecordsTest, AGroupOutsideTheTableChangesNothing) {
    std::int16_t variable = 5;
    // The tables are not rebuilt between the three calls, so a refused call that changed something
    // would show in the checks.
    for (const int g : {0, 6, -1}) {
        EXPECT_EQ(RemoveGroupRecord(context, g, {{&variable, 0}}), 0) << g;
        EXPECT_EQ(context.clause.groupCount, 5);
        EXPECT_EQ(Verbs(), (std::vector<int>{2, 4, 5}));
        EXPECT_EQ(variable, 5);
    }
}

TEST_F(GroupRecordsTest, WatchedPositionsMoveAndEndWithTheirScope) {
    std::int16_t cursor = 4;
    {
        // While the watch lives, removals and insertions adjust the cursor without its being
        // passed to them: removing group 2 takes it from 4 to 3, and inserting at 1 brings it back
        // to 4.
        const GroupPositionWatch watch(context, cursor, 2);
        ASSERT_TRUE(watch.Registered());
        EXPECT_EQ(context.transfer.watchedCount, 1);
        RemoveGroupRecord(context, 2);
        EXPECT_EQ(cursor, 3);
        InsertGroupRecord(context, 1, 0);
        EXPECT_EQ(cursor, 4);
    }
    EXPECT_EQ(context.transfer.watchedCount, 0) << "the watch ends with its scope";
    RemoveGroupRecord(context, 1);
    // A variable still watched would read 3 here.
    EXPECT_EQ(cursor, 4) << "no longer watched";

    // At most 100 watches: the 101st is refused and its scope's end pops nothing.
    std::array<std::int16_t, kWatchCapacity + 1> positions{};
    for (int k = 0; k < kWatchCapacity; ++k)
        ASSERT_EQ(WatchGroupPosition(context, &positions[static_cast<std::size_t>(k)], 0), 1);
    {
        const GroupPositionWatch refused(context, positions[kWatchCapacity], 0);
        EXPECT_FALSE(refused.Registered());
    }
    // The refused watch must not lower the count when its scope ends, or it would take away the
    // last entry, which belongs to another variable.
    EXPECT_EQ(context.transfer.watchedCount, kWatchCapacity);
    EXPECT_EQ(WatchGroupPosition(context, nullptr, 0), 0);
}

TEST_F(GroupRecordsTest, InsertionMakesRoomAndRaisesTheNumbers) {
    std::int16_t variable = 2;
    // The new record takes number 2 with an empty head, and numbers from 2 upwards rise by one,
    // the one equal to the place included. Level 1 therefore still starts at 1 but now ends at 4.
    ASSERT_EQ(InsertGroupRecord(context, 2, 0, {&variable}), 1);
    EXPECT_EQ(Heads(), (std::vector<int>{10, 0, 20, 30, 40, 50}));
    EXPECT_EQ(Verbs(), (std::vector<int>{3, 5, 6}));
    EXPECT_EQ(variable, 3);
    EXPECT_EQ(context.transfer.levels[1].firstGroup, 1);
    EXPECT_EQ(context.transfer.levels[1].lastGroup, 4);
    EXPECT_EQ(context.transfer.levels[2].subjectList[0], 4);

    // The last argument 1 puts the new record behind group 6, as number 7; with 0, as above, it
    // takes the given number itself.
    ASSERT_EQ(InsertGroupRecord(context, 6, 1), 1) << "after the last record";
    EXPECT_EQ(context.clause.groupCount, 7);
    EXPECT_EQ(InsertGroupRecord(context, 9, 0), 0) << "past s_IS + 1";
    EXPECT_EQ(InsertGroupRecord(context, 0, 0), 0);
    // Setting the count alone is enough, since a full table is refused before any record moves,
    // and the count stays at the capacity.
    context.clause.groupCount = kClauseGroupCapacity;
    EXPECT_EQ(InsertGroupRecord(context, 1, 0), 0) << "a full table";
    EXPECT_EQ(context.clause.groupCount, kClauseGroupCapacity);
}

} // namespace group_records_test
} // namespace
} // namespace efxlat::testing
