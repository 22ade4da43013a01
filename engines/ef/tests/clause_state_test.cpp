// The clause state on a chunk of items built here: commits to the sequence, clause opening,
// group starts, group exchanges and moves, and the save and restore of the clause passes.
#include "item_builder.h"

#include "frame/clause_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace efxlat::testing {
namespace {
namespace clause_state_test {

// Each test gets a fresh context, so state carries over only between the Put calls of one test.
// Put lays out the items and Groups then cuts them; Texts joins the item texts in order, which
// shows at once how an exchange or a move has permuted them.
class ClauseStateTest : public ::testing::Test {
protected:
    void Put(const std::vector<BuiltItem> &items) { PutItems(context, items); }
    // Groups 1..n ending at the given items (group end[0] stays 0); each group's recorded
    // start is its first item.
    void Groups(const std::vector<int> &ends) {
        ClauseState &c = context.clause;
        c.groupCount = static_cast<std::int16_t>(ends.size());
        c.groupEnd[0] = 0;
        // Groups count from 1 and the list from 0. Ends {2, 5} give group 1 items 1..2 and group 2
        // items 3..5; the 0 in groupEnd[0] lets group 1 start at item 1 by the same sum.
        for (std::size_t g = 1; g <= ends.size(); ++g) {
            c.groupEnd[g] = static_cast<std::int16_t>(ends[g - 1]);
            c.groupStart[g] = static_cast<std::int16_t>(c.groupEnd[g - 1] + 1);
        }
    }
    std::string Texts() const { return ItemTexts(context); }
    SentenceItem &At(int k) { return (*context.sentenceItems)[static_cast<std::size_t>(k)]; }
    TranslationContext context;
};

// The digits of the template equal their position modulo 10, so a shifted copy would show. It has
// '7', '8' and 'N' at positions 27 to 29, where the item's own marks must survive, and ends at 32;
// position 33 therefore still holds the builder's '0'.
TEST_F(ClauseStateTest, CommitWritesTheTemplateButKeepsTheItemsMarks) {
    Put({{"n0", "chat#", {{27, '\\'}, {28, '"'}, {29, 'L'}, {40, 'x'}}}, {"a0", "noir#"}});
    ASSERT_EQ(CommitItem(context, "v1234567890123456789012345678NQRz", 7, 1), 1);
    const SentenceItem &item = At(1);
    EXPECT_EQ(std::string(item.code, 27), "v12345678901234567890123456");
    EXPECT_EQ(item.code[27], '\\') << "a '\\' at 27 is kept";
    EXPECT_EQ(item.code[28], '"');
    EXPECT_EQ(item.code[29], 'L');
    EXPECT_EQ(std::string(item.code + 30, 4), "QRz0") << "past the template nothing changes";
    EXPECT_EQ(item.code[40], 'x');
    EXPECT_EQ(context.clause.sequenceLength, 1);
    EXPECT_EQ(context.clause.sequenceValue[1], 7);
    EXPECT_EQ(context.clause.sequenceItem[1], 1);
    EXPECT_EQ(context.clause.lastVerbEntry, 1);

    // Any other character at 27 gives way to the template's: 'N' drops the item.
    ASSERT_EQ(CommitItem(context, "a00000000000000000000000000N", 2, 2), 1);
    EXPECT_EQ(At(2).code[27], 'N');
    EXPECT_EQ(context.clause.lastVerbEntry, 1) << "only 'v' and 'i' templates are verbs";
    // Item 2 is committed a second time and gets an entry of its own. The result 3 is thus the
    // place in the sequence, not the item number.
    ASSERT_EQ(CommitItem(context, "i0", 2, 2), 1);
    EXPECT_EQ(context.clause.lastVerbEntry, 3);
}

TEST_F(ClauseStateTest, CommitRefusesPastTheSequenceAndOutsideTheChunk) {
    Put({{"n0", "a#"}});
    // With one item in the chunk, item 1 is the sole valid number; 2 is already one too many.
    for (const int bad : {0, 2, -1, 251})
        EXPECT_EQ(CommitItem(context, "v", 1, bad), 0) << bad;
    EXPECT_EQ(CommitItem(context, nullptr, 1, 1), 0);
    EXPECT_EQ(context.clause.sequenceLength, 0);
    for (int k = 0; k < kSequenceCapacity; ++k)
        ASSERT_EQ(CommitItem(context, "n", k, 1), 1) << k;
    // The 251st neither appends nor writes the template.
    EXPECT_EQ(CommitItem(context, "v", 99, 1), 0);
    // The refused template begins with 'v', so a write made before the capacity check would show
    // in the item's class or in lastVerbEntry, which the 'n' commits left at 0.
    EXPECT_EQ(context.clause.sequenceLength, kSequenceCapacity);
    EXPECT_EQ(At(1).code[0], 'n');
    EXPECT_EQ(context.clause.lastVerbEntry, 0);
}

// The counter, class and count are passed by reference and belong to the caller: a success
// advances the first and resets the other two, a refusal leaves them as they were.
TEST_F(ClauseStateTest, OpenClauseStartsAtTheNextEntryAndRefusesPastItsTable) {
    Put({{"n0", "a#"}});
    CommitItem(context, "n", 1, 1);
    CommitItem(context, "n", 1, 1);
    std::int16_t counter = 0;
    char cls = 'v';
    std::int16_t count = 5;
    ASSERT_EQ(OpenClause(context, counter, cls, count), 1);
    EXPECT_EQ(counter, 1);
    // Two entries are committed, so the clause starts at entry 2 + 1 = 3, which is not filled yet.
    EXPECT_EQ(context.clause.clauseStart[1], 3);
    EXPECT_EQ(cls, '0');
    EXPECT_EQ(count, 0);

    counter = kClauseStartCapacity;
    cls = 'v';
    count = 5;
    EXPECT_EQ(OpenClause(context, counter, cls, count), 0);
    EXPECT_EQ(counter, kClauseStartCapacity);
    EXPECT_EQ(cls, 'v');
    EXPECT_EQ(count, 5);
    counter = -1;
    EXPECT_EQ(OpenClause(context, counter, cls, count), 0);
}

TEST_F(ClauseStateTest, GroupStartFollowsTheClassOfTheGroupsLastItem) {
    Put({{"t0", "le#"}, {"n0", "chat#"}, {"t0", "le#"}, {"v0", "dort#"}, {"a0", "noir#"}});
    Groups({2, 4, 5});
    // The recorded starts are set to differ from the computed ones, so each result tells which
    // source was used: group 1 gives 0 + 1 = 1 and not 2, group 2 gives 4 and not 2 + 1 = 3, group
    // 3 gives 4 + 1 = 5 and not 3.
    context.clause.groupStart[1] = 2;
    context.clause.groupStart[2] = 4;
    context.clause.groupStart[3] = 3;
    struct Case {
        int group;
        int want;
    };
    const Case cases[] = {
        {1, 1}, // ends on a noun: the item after the previous group's end
        {2, 4}, // ends on a verb: the recorded start
        {3, 5}, // ends on an adjective
        {-1, 0}, {kClauseGroupCapacity + 1, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ClauseGroupStart(context, c.group), c.want) << c.group;
    // A group end outside the chunk reads the recorded start.
    context.clause.groupEnd[4] = 9;
    // Group 4 ends at item 9 of a chunk of five, so there is no last item whose class could
    // decide.
    context.clause.groupStart[4] = 7;
    EXPECT_EQ(ClauseGroupStart(context, 4), 7);
}

TEST_F(ClauseStateTest, AdjacentGroupsExchange) {
    Put({{"n0", "A"}, {"n0", "B"}, {"v0", "C"}, {"v0", "D"}, {"v0", "E"}});
    Groups({2, 5});
    context.clause.boundaryCount = 3;
    // Entries 1 and 2 name the exchanged groups and must trade numbers; 7 names neither and must
    // stay.
    context.clause.boundary = {1, 2, 7};
    // A group number the rules watch follows its group as the verb-group list does.
    std::int16_t watched = 1;
    std::int16_t other = 3;
    context.transfer.watched[0] = {&watched, 0};
    context.transfer.watched[1] = {&other, 0};
    context.transfer.watchedCount = 2;
    // The higher group is given first: the order of the two arguments does not matter.
    ASSERT_EQ(SwapClauseGroups(context, 2, 1), 1);
    // The watch entries point at this test's local variables, so the list is emptied before they
    // go out of scope.
    context.transfer.watchedCount = 0;
    EXPECT_EQ(watched, 2);
    EXPECT_EQ(other, 3);
    EXPECT_EQ(Texts(), "CDEAB");
    EXPECT_EQ(context.clause.groupEnd[1], 3);
    EXPECT_EQ(context.clause.groupEnd[2], 5);
    EXPECT_EQ(context.clause.groupStart[1], 1);
    EXPECT_EQ(context.clause.groupStart[2], 4);
    EXPECT_EQ(context.clause.boundary[0], 2);
    EXPECT_EQ(context.clause.boundary[1], 1);
    EXPECT_EQ(context.clause.boundary[2], 7);
}

TEST_F(ClauseStateTest, DistantGroupsExchangeAroundTheGroupsBetween) {
    Put({{"n0", "A"}, {"n0", "B"}, {"p0", "C"}, {"v0", "D"}, {"v0", "E"}, {"v0", "F"}});
    Groups({2, 3, 6});
    // Starts a distance from their ends: group 1 one item, group 3 two items.
    context.clause.groupStart[1] = 1;
    // The distance from start to end travels with the group. DEF spans 6 - 4 = 2, so in place 1,
    // ending at 3, it starts at 1; AB spans 2 - 1 = 1, so in place 3, ending at 6, it starts at 5.
    context.clause.groupStart[3] = 4;
    ASSERT_EQ(SwapClauseGroups(context, 1, 3), 1);
    EXPECT_EQ(Texts(), "DEFCAB");
    const ClauseState &c = context.clause;
    EXPECT_EQ(c.groupEnd[1], 3);
    EXPECT_EQ(c.groupStart[1], 1);
    EXPECT_EQ(c.groupEnd[2], 4);
    EXPECT_EQ(c.groupStart[2], 4);
    EXPECT_EQ(c.groupEnd[3], 6);
    EXPECT_EQ(c.groupStart[3], 5);
}

TEST_F(ClauseStateTest, ExchangesOfGroupsOutsideTheChunkChangeNothing) {
    Put({{"n0", "A"}, {"n0", "B"}, {"v0", "C"}});
    // Group 3 ends at 0 and group 4 at 9, one below and one above the chunk's items 1..3. The
    // other refused pairs are a group with itself and numbers outside the table.
    Groups({2, 3, 0});
    context.clause.groupEnd[4] = 9;
    context.clause.boundaryCount = 1;
    context.clause.boundary[0] = 1;
    struct Case {
        int g1, g2;
    };
    const Case cases[] = {{1, 1}, {1, 3}, {1, 4}, {-1, 2}, {1, kClauseGroupCapacity + 1}};
    for (const Case &c : cases)
        EXPECT_EQ(SwapClauseGroups(context, c.g1, c.g2), 0) << c.g1 << ',' << c.g2;
    EXPECT_EQ(Texts(), "ABC");
    EXPECT_EQ(context.clause.boundary[0], 1);
    EXPECT_EQ(context.clause.groupEnd[1], 2);
    EXPECT_EQ(MoveClauseGroup(context, 1, 2, 4), 0);
    // The block may only move towards the end: a target group before it is refused.
    EXPECT_EQ(MoveClauseGroup(context, 2, 2, 1), 0);
    EXPECT_EQ(Texts(), "ABC");
}

// Groups a..b go behind group e, and the groups between close up in front. With ends 1, 3, 4, 7
// the groups are A, BC, D, EFG; moving 1..2 behind 4 gives D, EFG, A, BC.
TEST_F(ClauseStateTest, MovedGroupsKeepTheirInnerOrder) {
    struct Case {
        std::vector<int> ends;
        int a, b, e;
        const char *want;
    };
    // Items A..G; the groups as their ends cut them.
    const Case cases[] = {
        {{1, 3, 4, 7}, 1, 2, 4, "DEFGABC"},
        {{1, 3, 4, 7}, 1, 1, 4, "BCDEFGA"},
        {{1, 3, 4, 7}, 2, 2, 3, "ADBCEFG"},
        {{2, 3, 4, 5, 7}, 1, 3, 5, "EFGABCD"},
    };
    for (const Case &c : cases) {
        Put({{"n0", "A"},
             {"n0", "B"},
             {"n0", "C"},
             {"v0", "D"},
             {"n0", "E"},
             {"n0", "F"},
             {"n0", "G"}});
        Groups(c.ends);
        ASSERT_EQ(MoveClauseGroup(context, c.a, c.b, c.e), 1) << c.want;
        EXPECT_EQ(Texts(), c.want);
        // Only items within groups a..e change places, so group e still ends at the same item.
        EXPECT_EQ(context.clause.groupEnd[static_cast<std::size_t>(c.e)],
                  c.ends[static_cast<std::size_t>(c.e - 1)])
            << c.want;
    }
}

// Position 29 holds the capital mark. Group 1 is AB and moves behind C, so item 1 is then C and
// item 2 is A, the old first word.
TEST_F(ClauseStateTest, TheClausesCapitalGoesToItsNewFirstWord) {
    struct Case {
        const char *what;
        int clauseStartItem;
        char position8;
        char newFirstMark;
        char wantOld, wantNew;
    };
    // In the second case the old word loses its 'L' although the new one keeps its own 'C'. In the
    // last, clauseStartItem 1 means the clause opens at item 2, so a group starting at item 1 does
    // not open it.
    const Case cases[] = {
        {"moved", 0, '0', ' ', ' ', 'L'},
        {"the new first word has a mark of its own", 0, '0', 'C', ' ', 'C'},
        {"a name keeps its capital", 0, 'g', ' ', 'L', ' '},
        {"not the clause's first group", 1, '0', ' ', 'L', ' '},
    };
    for (const Case &c : cases) {
        Put({{"n0", "A", {{29, 'L'}, {8, c.position8}}},
             {"n0", "B"},
             {"v0", "C", {{29, c.newFirstMark}}}});
        Groups({2, 3});
        context.clause.clauseStartItem = static_cast<std::int16_t>(c.clauseStartItem);
        ASSERT_EQ(MoveClauseGroup(context, 1, 1, 2), 1) << c.what;
        EXPECT_EQ(Texts(), "CAB") << c.what;
        EXPECT_EQ(At(1).code[29], c.wantNew) << c.what;
        EXPECT_EQ(At(2).code[29], c.wantOld) << c.what;
    }
}

TEST_F(ClauseStateTest, RestoreUndoesOnlyWhatTheLogHolds) {
    ClauseState &c = context.clause;
    c.spanCounter = 4;
    c.boundaryIndex = {1, 2, 3};
    c.boundaryCount = 4;
    c.boundary = {10, 11, 12, 13};
    c.undoCount = 5;
    // Saving also clears the log, so that a later restore undoes only what was logged since.
    SaveClauseState(context);
    EXPECT_EQ(c.undoCount, 0);
    c.spanCounter = 9;
    RestoreClauseState(context);
    EXPECT_EQ(c.spanCounter, 9) << "an empty log changes nothing";
    EXPECT_EQ(c.boundaryCount, 4);

    c.boundaryIndex = {7, 7, 7};
    // The log holds places in the boundary table, counted from 0 before anything is removed.
    // Taking out 1 and 3 from {10, 11, 12, 13} leaves {10, 12}; were place 3 looked up after the
    // first removal, 13 would remain.
    c.undoLog[0] = 1;
    c.undoLog[1] = 3;
    c.undoLog[2] = 29; // past the table's entries: skipped
    c.undoCount = 3;
    RestoreClauseState(context);
    EXPECT_EQ(c.spanCounter, 4);
    EXPECT_EQ(c.boundaryIndex[0], 1);
    EXPECT_EQ(c.boundaryIndex[2], 3);
    EXPECT_EQ(c.boundaryCount, 2);
    EXPECT_EQ(c.boundary[0], 10);
    EXPECT_EQ(c.boundary[1], 12);
    EXPECT_EQ(c.undoCount, 0);
}

} // namespace clause_state_test
} // namespace
} // namespace efxlat::testing
