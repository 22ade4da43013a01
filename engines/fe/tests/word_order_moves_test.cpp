// Word-order moves and translation joins: items and their phrase extents move together, every
// stored position follows an insertion, and a one-variant translation joins another item's.
#include "clause_builder.h"

#include "clauses/word_order_moves.h"

#include <string>
#include <vector>

namespace fexlat::testing {
namespace {

using namespace clauses;
using V = std::vector<int>;

// Changes the order, the positions or the translations of a few items and reads the list and the
// workspace back. The tests of moves and shifts name the items by their first position, so the
// word list shows directly where each one went. Phrases, groups, clauses and boundaries are then
// set over the finished list, because they refer to items by number. Refused calls are tested as
// closely as successful ones: they must leave the checked state as it was.
class WordOrderMovesTest : public ClauseTest {
protected:
    // Items named "1" to "n", each its own group.
    void Numbered(int n) {
        Items({});
        for (int i = 1; i <= n; ++i) {
            auto term = std::make_unique<feframework::Term>();
            std::memcpy(term->codes.data(), Code0("n0").data(), 30);
            std::strcpy(term->text.data(), std::to_string(i).c_str());
            // A failed ASSERT returns from this helper only; the calling test would run on with a
            // shorter list.
            ASSERT_GE(context->lexColl->Add(term.release()), 0);
        }
        // The workspace and the groups are set up after the loop, when the list has its full
        // length.
        PrepareChunkWorkspace(*context);
        PrepareSegmentWorkspace(*context, 1);
        OneItemGroups();
    }
    V Entries(const std::array<std::int16_t, kItemEntries> &a, int n) {
        // Entry 0 is skipped because items count from 1; n must stay below kItemEntries.
        return V(a.begin() + 1, a.begin() + 1 + n);
    }
};

TEST_F(WordOrderMovesTest, ABlockMovedLeftTakesItsPhraseEntriesAlong) {
    Numbered(7);
    Phrase(5, 5, 6);
    MoveItem(*context, 3, 5, 6);
    EXPECT_EQ(Words(), "1 2 5 6 3 4 7");
    EXPECT_EQ(Entries(W().phraseStart, 7), (V{1, 2, 5, 6, 3, 4, 7}));
    // The entries travel with their items but keep their old numbers: item "5" now stands third
    // and still says 5 to 6.
    EXPECT_EQ(Entries(W().phraseEnd, 7), (V{1, 2, 6, 6, 3, 4, 7}));
}

TEST_F(WordOrderMovesTest, ABlockMovedRightEndsItsPhrasesBeforeTheTarget) {
    Numbered(7);
    MoveItem(*context, 7, 2, 3);
    EXPECT_EQ(Words(), "1 4 5 6 2 3 7");
    EXPECT_EQ(Entries(W().phraseStart, 7), (V{1, 4, 5, 6, 2, 3, 7}));
    // The moved items' phrase ends are raised to the item before the target.
    EXPECT_EQ(Entries(W().phraseEnd, 7), (V{1, 4, 5, 6, 6, 6, 7}));
}

TEST_F(WordOrderMovesTest, MovesToTheEndAndToTheFront) {
    Numbered(5);
    // One past the last item is a valid target and means the end of the list. The next call counts
    // positions in the new order, so its item 5 is the word "2".
    MoveItem(*context, 6, 1, 2);
    EXPECT_EQ(Words(), "3 4 5 1 2");
    MoveItem(*context, 1, 5, 5);
    EXPECT_EQ(Words(), "2 3 4 5 1");
}

TEST_F(WordOrderMovesTest, AMoveIntoItselfOrOutsideTheListChangesNothing) {
    struct Case {
        int to;
        int first;
        int last;
    };
    // The targets 2 to 4 lie in the block and 5 is where it already ends. The other rows have a
    // target outside 1 to 7, a block running past item 6, or a last item before the first.
    const Case cases[] = {{3, 2, 4}, {2, 2, 4}, {4, 2, 4}, {5, 2, 4}, {1, 3, 0},
                          {0, 2, 3}, {8, 2, 3}, {1, 6, 7}, {1, 3, 2}};
    for (const Case &c : cases) {
        Numbered(6);
        Phrase(3, 2, 4);
        MoveItem(*context, static_cast<std::int16_t>(c.to), static_cast<std::int16_t>(c.first),
                 static_cast<std::int16_t>(c.last));
        EXPECT_EQ(Words(), "1 2 3 4 5 6") << c.to << " " << c.first << " " << c.last;
        EXPECT_EQ(Entries(W().phraseEnd, 6), (V{1, 2, 4, 4, 5, 6}));
    }
}

TEST_F(WordOrderMovesTest, MoveGroupBringsAOneItemGroupInFrontOfItsNeighbour) {
    Numbered(5);
    Groups({{1, 1}, {2, 4}, {5, 5}});
    // The arguments are items, not groups: item 5 brings its group in front of the group that
    // holds item 3. The groups are renumbered, so the single item becomes group 2 and the three
    // others become group 3.
    MoveGroup(*context, 3, 5);
    EXPECT_EQ(Words(), "1 5 2 3 4");
    EXPECT_EQ(StartOfGroup(*context, 2), 2);
    EXPECT_EQ(EndOfGroup(*context, 2), 2);
    EXPECT_EQ(StartOfGroup(*context, 3), 3);
    EXPECT_EQ(EndOfGroup(*context, 3), 5);
    // The same item twice, or an item in no group: nothing.
    MoveGroup(*context, 3, 3);
    // Lowering the count leaves item 4 in no group, which makes the next call do nothing.
    context->groups.count = 1;
    MoveGroup(*context, 1, 4);
    EXPECT_EQ(Words(), "1 5 2 3 4");
}

TEST_F(WordOrderMovesTest, ShiftPositionsWithGroupZeroOnlyGrowsTheLastItem) {
    Numbered(5);
    AddSubject(*context, 4);
    ShiftPositions(*context, 2, 3, 0);
    EXPECT_EQ(W().lastItem, 7);
    // Subject 4 lies after the insertion at 3, yet without a group it is not moved.
    EXPECT_EQ(SetItems(W().subjects), (V{4}));
    EXPECT_EQ(W().segmentEnd, 5);
}

TEST_F(WordOrderMovesTest, ShiftPositionsMovesEveryStoredPositionAtOrAfterTheInsertion) {
    Numbered(8);
    Groups({{1, 2}, {3, 4}, {5, 6}, {7, 8}});
    Boundaries({1, 4, 8});
    Record(1, 1, 4, {2}, {3});
    Record(2, 4, 8, {6}, {7});
    W().clauses[2].complements.Append(8);
    W().currentClause = 1;
    W().currentSubject = 6;
    W().currentPredicate = 3;
    AddSubject(*context, 2);
    AddSubject(*context, 6);
    AddDirectObject(*context, 8);
    AddNominalCandidate(*context, 5);
    AddDetachedBoundary(*context, 6);
    Phrase(3, 3, 6);
    Phrase(6, 5, 8);
    // Two items were inserted at position 5, in group 2 (3..4 becomes 3..6).
    ASSERT_EQ(ShiftPositions(*context, 2, 5, 2), 1);
    EXPECT_EQ(W().lastItem, 10);
    EXPECT_EQ(W().segmentEnd, 10);
    EXPECT_EQ(W().currentSubject, 8);
    EXPECT_EQ(W().currentPredicate, 3);
    EXPECT_EQ(SetItems(W().subjects), (V{2, 8}));
    EXPECT_EQ(SetItems(W().directObjects), (V{10}));
    EXPECT_EQ(SetItems(W().nominalCandidates), (V{7}));
    EXPECT_EQ(W().detachedBoundaries[0], 8);
    // Boundary 4 lies before the insertion but ends the group that grew, so it follows that
    // group's end to 6. Both clauses that share it must follow too, or a gap would open between
    // them.
    EXPECT_EQ(BoundaryList(), (V{1, 6, 10}));
    EXPECT_EQ(W().clauses[1].end, 6);
    EXPECT_EQ(W().clauses[2].start, 6);
    EXPECT_EQ(W().clauses[2].end, 10);
    EXPECT_EQ(W().clauses[2].subjects.First(), 8);
    EXPECT_EQ(W().clauses[2].predicates.First(), 9);
    EXPECT_EQ(W().clauses[2].complements.First(), 10);
    EXPECT_EQ(W().clauses[1].subjects.First(), 2);
    std::vector<std::pair<int, int>> groups;
    for (std::int16_t g = 1; g <= context->groups.count; ++g)
        groups.emplace_back(StartOfGroup(*context, g), EndOfGroup(*context, g));
    EXPECT_EQ(groups, (std::vector<std::pair<int, int>>{{1, 2}, {3, 6}, {7, 8}, {9, 10}}));
    // Item 3's phrase reached 6: now 8. Item 6 (now 8) keeps its start 5, now 7.
    EXPECT_EQ(W().phraseEnd[3], 8);
    EXPECT_EQ(W().phraseStart[8], 7);
    EXPECT_EQ(W().phraseEnd[8], 10);
    // The inserted items head phrases of their own.
    EXPECT_EQ(W().phraseStart[5], 5);
    EXPECT_EQ(W().phraseEnd[6], 6);
    for (int i = 1; i <= 10; ++i) {
        EXPECT_GE(W().phraseStart[static_cast<std::size_t>(i)], 1) << i;
        EXPECT_LE(W().phraseEnd[static_cast<std::size_t>(i)], 10) << i;
    }
}

TEST_F(WordOrderMovesTest, AShiftThatWouldPassThe250thItemIsRefused) {
    Numbered(248);
    AddSubject(*context, 200);
    // 248 + 3 is 251, one too many, so nothing may change. Two more items reach exactly 250 and
    // are accepted below, and subject 200 becomes 202.
    EXPECT_EQ(ShiftPositions(*context, 3, 100, 1), 0);
    EXPECT_EQ(W().lastItem, 248);
    EXPECT_EQ(SetItems(W().subjects), (V{200}));
    EXPECT_EQ(ShiftPositions(*context, -1, 100, 1), 0);
    EXPECT_EQ(ShiftPositions(*context, 2, 100, 1), 1);
    EXPECT_EQ(W().lastItem, 250);
    EXPECT_EQ(SetItems(W().subjects), (V{202}));
    EXPECT_EQ(W().phraseEnd[250], 250);
}

TEST_F(WordOrderMovesTest, JoinMovesTheSourcesSingleVariantIntoEveryTargetVariant) {
    Items({{"n0", "chat", "N:1:cat|L:0:^puss"}, {"a0", "noir", "L:0:^black;L:0:ish"}});
    EXPECT_EQ(JoinTranslation(*context, 1, 2), 1);
    const std::string n = std::to_string(ParadigmOf("N"));
    // Both target variants get the two source parts at their end. The '^' of "black" is dropped in
    // each copy, while "^puss" keeps its own. The source is left with "@" as its only part.
    EXPECT_EQ(Variants(1),
              n + ":1:cat;32000:0:black;32000:0:ish|32000:0:^puss;32000:0:black;" + "32000:0:ish");
    EXPECT_EQ(Variants(2), "32000:0:@");
    // Now the source has one variant "@"; joining an item into itself changes nothing.
    EXPECT_EQ(JoinTranslation(*context, 2, 2), 1);
    EXPECT_EQ(Variants(2), "32000:0:@");
}

TEST_F(WordOrderMovesTest, ASourceWithTwoVariantsIsNotJoined) {
    Items({{"n0", "chat", "N:1:cat"}, {"a0", "noir", "L:0:black|L:0:dark"}});
    EXPECT_EQ(JoinTranslation(*context, 1, 2), 0);
    EXPECT_EQ(Variants(2), "32000:0:black|32000:0:dark");
    EXPECT_EQ(CanJoinTranslation(*context, -1, nullptr), 0);
    // A null variant is accepted when the target item is valid.
    EXPECT_EQ(CanJoinTranslation(*context, 1, nullptr), 1);
}

TEST_F(WordOrderMovesTest, TheJoinLimitsOfVariantsPartsAndText) {
    struct Case {
        const char *name;
        std::string target;
        std::string source;
        int answer;
    };
    const std::string text40(40, 'x');
    const std::string text45(45, 'y');
    // Parts are counted over the whole target plus the source: 4 + 4 + 1 = 9 passes and 4 + 4 + 2
    // = 10 does not. Text adds up the same way: 40 + 45 = 85 passes, 41 + 45 = 86 does not.
    const Case cases[] = {
        {"8 variants", "L:0:a|L:0:b|L:0:c|L:0:d|L:0:e|L:0:f|L:0:g|L:0:h", "L:0:z", 1},
        {"9 variants", "L:0:a|L:0:b|L:0:c|L:0:d|L:0:e|L:0:f|L:0:g|L:0:h|L:0:i", "L:0:z", 0},
        {"9 parts", "L:0:a;L:0:b;L:0:c;L:0:d|L:0:e;L:0:f;L:0:g;L:0:h", "L:0:z", 1},
        {"10 parts", "L:0:a;L:0:b;L:0:c;L:0:d|L:0:e;L:0:f;L:0:g;L:0:h", "L:0:y;L:0:z", 0},
        {"85 characters", "L:0:" + text40, "L:0:" + text45, 1},
        {"86 characters", "L:0:" + text40 + "x", "L:0:" + text45, 0},
    };
    for (const Case &c : cases) {
        Items({{"n0", "cible", c.target}, {"a0", "source", c.source}});
        const std::string before = Variants(1);
        // The question has to come before the join, because a successful join lengthens the target
        // and replaces the source's variant.
        EXPECT_EQ(CanJoinTranslation(*context, 1, TermAt(2).Variant(0)), c.answer) << c.name;
        EXPECT_EQ(JoinTranslation(*context, 1, 2), c.answer) << c.name;
        if (c.answer == 0) {
            EXPECT_EQ(Variants(1), before) << c.name;
        }
    }
}

} // namespace
} // namespace fexlat::testing
