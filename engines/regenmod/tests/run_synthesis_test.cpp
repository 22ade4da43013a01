// The sentence walk of a chunk: the order list per sentence, the sentence
// ends and what a final "?" writes.
#include "driver_rules.h"
#include "synthesis_prepass.h"
#include "walk_class_rules.h"
#include "work_area.h"
#include "work_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace run_synthesis_test {

using namespace regenmod;
using regenmod::testing::Code;
using regenmod::testing::ParadigmBounds;
using regenmod::testing::WorkFixture;

class Walk : public ::testing::Test {
protected:
    static std::vector<int> Entries(const WorkFixture &g) {
        std::vector<int> items;
        for (int e = 1; e <= g.context->orderLength; ++e)
            items.push_back(g.context->orderItems[e]);
        return items;
    }
    static std::string EntryCode(const WorkFixture &g, int e) {
        return std::string(g.context->orderCodes[e].data() + 1, 30);
    }
    ParadigmBounds bounds;
};

TEST_F(Walk, ItemsWithoutRulesArePushedInOrderAndCloseWithAnEndEntry) {
    WorkFixture g;
    g.SetItems({Code({{0, 'x'}}), Code({{0, 'y'}}), Code({{0, 'z'}})});
    RunSynthesis(*g.context);
    EXPECT_EQ(Entries(g), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(g.context->orderItems[0], 0);
    EXPECT_EQ(g.context->orderItems[4], 0);
    EXPECT_EQ(EntryCode(g, 4), std::string(30, '0'));
    EXPECT_EQ(EntryCode(g, 0), std::string(30, '0'));
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(g.Text(i), "w#");
}

TEST_F(Walk, TheSecondSentenceOfAChunkStartsAFreshList) {
    WorkFixture g;
    g.SetItems({Code({{0, 'x'}}), Code({{0, '.'}}), Code({{0, 'y'}}), Code({{0, 'z'}}),
                Code({{0, '!'}}), Code({{0, 'x'}})});
    RunSynthesis(*g.context);
    // The list after "!" holds only the last item; entry 0 names item 5.
    EXPECT_EQ(Entries(g), (std::vector<int>{6}));
    EXPECT_EQ(g.context->orderItems[0], 5);
    EXPECT_EQ(g.context->sentenceStart, 6);
    EXPECT_EQ(g.context->orderItems[2], 0);
    EXPECT_EQ(g.context->verbGroupMarkCount, 0);
}

TEST_F(Walk, AListEndingWithAFullStopIsNotClosedAgain) {
    WorkFixture g;
    g.SetItems({Code({{0, 'x'}}), Code({{0, 'x'}}), Code({{0, '.'}})});
    g.context->orderCodes[1].fill('q');
    RunSynthesis(*g.context);
    EXPECT_EQ(g.context->orderLength, 0);
    EXPECT_EQ(g.context->sentenceStart, 4);
    EXPECT_EQ(g.context->orderItems[0], 3);
    // Entry 1 still holds the pushed item's code from the one sentence;
    // nothing wrote an end entry over it after the walk.
    EXPECT_EQ(EntryCode(g, 1)[0], 'x');
}

TEST_F(Walk, FinalQuestionMarkWritesThePendingWords) {
    // A question word waiting for "how#" and a pronoun waiting for "what#".
    WorkFixture g;
    g.SetItems({Code({{0, 'j'}, {7, H(0xAA)}}), Code({{0, 'x'}}), Code({{0, H(0xE7)}}),
                Code({{0, 'x'}}), Code({{0, '?'}})});
    RunSynthesis(*g.context);
    EXPECT_EQ(g.Text(1), "how#");
    EXPECT_EQ(g.Text(3), "what#");
    // The same items before a full stop keep their texts.
    WorkFixture h;
    h.SetItems({Code({{0, 'j'}, {7, H(0xAA)}}), Code({{0, 'x'}}), Code({{0, H(0xE7)}}),
                Code({{0, 'x'}}), Code({{0, '.'}})});
    RunSynthesis(*h.context);
    EXPECT_EQ(h.Text(1), "w#");
    EXPECT_EQ(h.Text(3), "w#");
}

TEST_F(Walk, QuestionItemOfThePrePassBecomesWhat) {
    // A comparison's first half at the start is the pre-pass's question item.
    WorkFixture g;
    g.SetItems({Code({{0, 'c'}, {7, H(0xEC)}}), Code({{0, 'x'}}), Code({{0, '?'}})});
    RunSynthesis(*g.context);
    // The sentence has no verb group: the complement steps give the
    // instrumental "what" its preposition and finish the entry.
    EXPECT_EQ(g.Text(1), "by what#");
    std::string expected = kPronounCode;
    expected[1] = '5';
    EXPECT_EQ(EntryCode(g, 1).substr(1, 23), expected.substr(1, 23));
    EXPECT_EQ(EntryCode(g, 1)[0], '0');
    // In a second sentence it is not the sentence start: no "what".
    WorkFixture h;
    h.SetItems(
        {Code({{0, 'c'}, {7, H(0xEC)}}), Code({{0, '.'}}), Code({{0, 'x'}}), Code({{0, '?'}})});
    RunSynthesis(*h.context);
    EXPECT_EQ(h.Text(1), "w#");
}

TEST_F(Walk, PairedConjunctionThroughTheWalk) {
    // "И он, и она здесь."
    WorkFixture g;
    g.SetItems({Code({{0, 'c'}, {3, 'g'}, {29, '1'}}), Code({{0, 'm'}, {1, '1'}}), Code({{0, ','}}),
                Code({{0, 'c'}, {3, 'g'}}), Code({{0, 'm'}, {1, '1'}}), Code({{0, 'd'}, {3, '0'}}),
                Code({{0, '.'}})});
    g.SetItem(2, "he#", {{32000, 0}});
    g.SetItem(3, ",#", {{32000, 0}});
    g.SetItem(5, "she#", {{32000, 0}});
    g.SetItem(6, "here#", {{32000, 0}});
    RunSynthesis(*g.context);
    EXPECT_EQ(g.Text(1), "both#");
    EXPECT_EQ(g.Text(2), "he#");
    EXPECT_EQ(g.Text(3), ",#");
    EXPECT_EQ(g.Text(4), "and#");
    EXPECT_EQ(g.Text(5), "she#");
    EXPECT_EQ(g.Text(6), "here#");
    EXPECT_EQ(CodeAt(*g.context, 1, 29), '1');
}

TEST_F(Walk, PredicativeWhoseSecondReadingIsPredicativeIsExaminedOnceMore) {
    // Item 1's second reading (positions 15-24) is again 0xA3, and so is the
    // one after it: the walk takes it once more and then pushes it.
    WorkFixture g;
    std::string code = Code({{0, H(0xA3)}, {15, H(0xA3)}, {16, '1'}});
    g.SetItems({code, Code({{0, 'v'}}), Code({{0, '.'}})});
    RunSynthesis(*g.context);
    EXPECT_EQ(g.context->sentenceStart, 4);
    EXPECT_EQ(CodeAt(*g.context, 1, 0), H(0xA3));
    EXPECT_EQ(CodeAt(*g.context, 1, 1), '1');
}

TEST_F(Walk, AFullChunkReadsNoSlotPastTheLast) {
    // 249 predicatives and verbs: every neighbour test near the end reads
    // the blank slots; the walk ends.
    WorkFixture g;
    std::vector<std::string> codes;
    for (int i = 1; i <= 249; ++i)
        codes.push_back(i % 3 == 0 ? Code({{0, 'v'}, {27, '['}})
                                   : Code({{0, H(0xA3)}, {15, H(0xA3)}}));
    g.SetItems(codes);
    RunSynthesis(*g.context);
    EXPECT_EQ(g.context->orderLength, 108);
    EXPECT_EQ(std::string(g.area->codes[250].data() + 1, 30), std::string(30, ' '));
}

} // namespace run_synthesis_test
} // namespace
