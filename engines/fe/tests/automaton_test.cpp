// The grammar automaton interpreter on tiny networks: how nodes are tested, performed and
// returned from, the live node ranges, the start policies of a pass, and the walks of damaged
// networks, which always end.
#include "presyntax/automaton.h"

#include "lexical_fixture.h"
#include "terms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fexlat::testing {
namespace {

using tvformats::NetworkNode;
using tvformats::WalkOutcome;

// What the test network's walk did, for the node test and action below.
struct Log {
    std::vector<int> tested;        // the positions tested
    std::vector<std::string> acted; // "action@item"
};
Log gLog;

// The test holds when the expected character is 'y', or when it is 'i' and the item is the
// one the position names.
int LoggedTest(TranslationContext &, std::int16_t item, int position, unsigned char expected) {
    gLog.tested.push_back(position);
    return expected == 'y' || (expected == 'i' && item == position);
}

// Action k moves the item k / 10 on (minus for codes from 100) and is logged.
void LoggedAct(TranslationContext &, int action, std::int16_t &item) {
    gLog.acted.push_back(std::to_string(action) + "@" + std::to_string(item));
    if (action >= 100)
        item = static_cast<std::int16_t>(item - (action - 100) / 10);
    else
        item = static_cast<std::int16_t>(item + action / 10);
}

NetworkNode N(int next, int sub, int position, int action, char expected, char flag) {
    return NetworkNode{static_cast<std::int16_t>(next),     static_cast<std::int16_t>(sub),
                       static_cast<std::int16_t>(position), static_cast<std::int16_t>(action),
                       static_cast<std::uint8_t>(expected), static_cast<std::uint8_t>(flag)};
}

class AutomatonWalk : public LexicalTest {
protected:
    void SetUp() override {
        LexicalTest::SetUp();
        Chunk("");
        gLog = {};
    }
    std::int16_t Walk(const std::vector<NetworkNode> &nodes, std::int16_t start,
                      WalkOutcome *outcome = nullptr, NodeRange live = {1, 1000},
                      NodeRange liveToo = {}, int first = 1) {
        const Automaton automaton{nodes, first, live, liveToo, LoggedTest, LoggedAct};
        return WalkAutomaton(*context, automaton, start, outcome);
    }
};

TEST_F(AutomatonWalk, PositionZeroPassesWithoutTheTest) {
    // Node 1 calls 3; node 3 (position 0, expected 'n') returns at once, with next 0: node 1's
    // action runs on the item reached.
    const std::vector<NetworkNode> nodes = {N(0, 3, 0, 10, 'n', '0'), N(0, 0, 0, 0, 0, 0),
                                            N(0, 0, 0, 20, 'n', '1')};
    WalkOutcome outcome{};
    EXPECT_EQ(Walk(nodes, 1, &outcome), 4);
    EXPECT_TRUE(gLog.tested.empty());
    EXPECT_EQ(gLog.acted, (std::vector<std::string>{"20@1", "10@3"}));
    // Node 1 then goes on at its next, 0, which is outside the live nodes.
    EXPECT_EQ(outcome, WalkOutcome::kStopped);
}

TEST_F(AutomatonWalk, AFailedTestTriesTheNextNodeOnTheSameItem) {
    const std::vector<NetworkNode> nodes = {N(0, 0, 5, 10, 'n', '1'), N(0, 0, 6, 10, 'n', '1'),
                                            N(0, 0, 7, 30, 'y', '1')};
    EXPECT_EQ(Walk(nodes, 2), 5);
    EXPECT_EQ(gLog.tested, (std::vector<int>{5, 6, 7}));
    EXPECT_EQ(gLog.acted, (std::vector<std::string>{"30@2"}));
}

TEST_F(AutomatonWalk, ReturnsLandByTheirNext) {
    struct Case {
        const char *what;
        std::vector<NetworkNode> nodes;
        std::int16_t reached;
        std::vector<std::string> acted;
    };
    const Case cases[] = {
        // Next 0: node 1 is performed with the item the sub-network reached (3 + 10), then its
        // own return flag ends the walk.
        {"next 0 performs the caller",
         {N(0, 3, 0, 10, 'y', '1'), N(0, 0, 0, 0, 0, 0), N(0, 0, 0, 20, 'y', '1')},
         4,
         {"20@1", "10@3"}},
        // Next 2: node 2 calls 5, which moves the item to 6 and returns with next 2: the item
        // goes back to the one of the call (1) and the walk goes on at node 2 + 2.
        {"next non-zero restores the item",
         {N(2, 0, 0, 0, 'y', '0'), N(0, 5, 0, 0, 'y', '0'), N(0, 0, 0, 0, 0, 0),
          N(0, 0, 0, 70, 'y', '1'), N(2, 0, 0, 50, 'y', '1')},
         8,
         {"0@1", "50@1", "70@1"}},
        // Two levels unwind at once: 3 returns with next 0 into 2, whose own return flag then
        // returns into 1.
        {"a chain of returns",
         {N(0, 2, 0, 10, 'y', '1'), N(0, 3, 0, 10, 'y', '1'), N(0, 0, 0, 10, 'y', '1')},
         4,
         {"10@1", "10@2", "10@3"}},
        // A return with an empty stack ends the walk even with a next.
        {"empty stack", {N(5, 0, 0, 10, 'y', '1'), N(0, 0, 0, 90, 'y', '1')}, 2, {"10@1"}},
    };
    for (const Case &c : cases) {
        gLog = {};
        EXPECT_EQ(Walk(c.nodes, 1), c.reached) << c.what;
        EXPECT_EQ(gLog.acted, c.acted) << c.what;
    }
}

TEST_F(AutomatonWalk, VerbPassANeverRunsNodes47To113) {
    // Node 1 goes on at 47: pass A stops there; the same table from node 47 runs it.
    std::vector<NetworkNode> nodes(262);
    nodes[0] = N(47, 0, 0, 10, 'y', '0');
    nodes[46] = N(114, 0, 0, 20, 'y', '0');
    nodes[113] = N(0, 0, 0, 30, 'y', '1');
    WalkOutcome outcome{};
    EXPECT_EQ(Walk(nodes, 1, &outcome, {1, 46}, {114, 262}), 2);
    EXPECT_EQ(outcome, WalkOutcome::kStopped);
    EXPECT_EQ(gLog.acted, (std::vector<std::string>{"10@1"}));
    gLog = {};
    EXPECT_EQ(Walk(nodes, 1, nullptr, {1, 262}, {}, 47), 6);
    EXPECT_EQ(gLog.acted, (std::vector<std::string>{"20@1", "30@3"}));
}

TEST_F(AutomatonWalk, DamagedNetworksEndTheWalk) {
    struct Case {
        const char *what;
        std::vector<NetworkNode> nodes;
        WalkOutcome outcome;
    };
    // A sub-network that calls itself, a next and a landing past the table, a loop that never
    // moves the item, a call outside the table, a table of zeros.
    const Case cases[] = {
        {"push past 19 entries", {N(0, 1, 0, 0, 'y', '0')}, WalkOutcome::kStackOverflow},
        {"next past the end", {N(9, 0, 0, 0, 'y', '0')}, WalkOutcome::kStopped},
        {"landing past the end",
         {N(0, 2, 0, 0, 'y', '0'), N(40, 0, 0, 0, 'y', '1')},
         WalkOutcome::kStopped},
        {"loop in place", {N(1, 0, 0, 0, 'y', '0')}, WalkOutcome::kStepCap},
        {"call outside", {N(0, -4, 0, 0, 'y', '0')}, WalkOutcome::kNodeOutside},
        {"a file of zeros", std::vector<NetworkNode>(115), WalkOutcome::kStopped},
    };
    for (const Case &c : cases) {
        WalkOutcome outcome{};
        Walk(c.nodes, 1, &outcome, {1, static_cast<int>(c.nodes.size())});
        EXPECT_EQ(outcome, c.outcome) << c.what;
    }
}

TEST_F(AutomatonWalk, PassesMoveTheirStartByTheirPolicy) {
    // Five items; the walk's only node moves the item by the action of the item's position.
    for (int i = 0; i < 5; ++i) {
        ResetLookupRecord(*context, "mot");
        ASSERT_EQ(AddTermFromLookup(*context, context->lookup.lookupRecord,
                                    static_cast<std::int16_t>(i + 1)),
                  1);
    }
    struct Case {
        StartPolicy policy;
        int action;
        std::vector<std::string> acted;
    };
    const Case cases[] = {
        // A walk that stays: the next start is one item on.
        {StartPolicy::kAfterStart, 0, {"0@1", "0@2", "0@3", "0@4", "0@5"}},
        {StartPolicy::kAnyMove, 0, {"0@1", "0@2", "0@3", "0@4", "0@5"}},
        // A walk that advances two: the next walk starts where it ended.
        {StartPolicy::kAfterStart, 20, {"20@1", "20@3", "20@5"}},
    };
    for (const Case &c : cases) {
        gLog = {};
        const std::vector<NetworkNode> nodes = {N(0, 0, 0, c.action, 'y', '1')};
        const Automaton automaton{nodes, 1, {1, 1}, {}, LoggedTest, LoggedAct};
        RunAutomatonPass(*context, automaton, c.policy);
        EXPECT_EQ(gLog.acted, c.acted) << c.action;
    }
    // A walk that keeps moving back ends with the pass's bound.
    gLog = {};
    const std::vector<NetworkNode> back = {N(0, 0, 0, 110, 'y', '1')};
    RunAutomatonPass(*context, Automaton{back, 1, {1, 1}, {}, LoggedTest, LoggedAct},
                     StartPolicy::kAnyMove);
    EXPECT_LT(gLog.acted.size(), 2000u);
}

} // namespace
} // namespace fexlat::testing
