// The network walker over small tables: how a node is visited, performed and returned
// from, the landing kinds, and the named outcomes of a damaged network.
#include "formats/network_walk.h"

#include <gtest/gtest.h>

#include <vector>

namespace tvformats {
namespace {

// Rules of a test network: a node's test holds when its expected character is 'y' (or it
// has no position); its action is logged; actions 90 and 91 end the walk and perform
// node 1; a return lands at the caller plus the returning node's next.
struct LogRules {
    std::vector<int> acted;
    std::vector<int> pushed;
    std::vector<int> stack;
    LandingKind kind = LandingKind::kPerform;
    int stopAt = -1;       // Enter stops at this node
    int returnFromAt = -1; // Enter makes this node return

    EnterResult Enter(int node) {
        if (node == stopAt)
            return {EnterFlow::kStop};
        if (node == returnFromAt)
            return {EnterFlow::kReturnFrom, node};
        return {};
    }
    bool Holds(const NetworkNode &node) const { return node.position == 0 || node.expected == 'y'; }
    ActionResult Act(int node, const NetworkNode &n) {
        acted.push_back(node);
        if (n.action == 90)
            return {ActionFlow::kEnd};
        if (n.action == 91)
            return {ActionFlow::kPerform, 1};
        return {};
    }
    void Push(int level, int caller) {
        EXPECT_EQ(level, static_cast<int>(stack.size()));
        stack.push_back(caller);
        pushed.push_back(caller);
    }
    Landing Return(int level, int, const NetworkNode &returning) {
        EXPECT_EQ(level + 1, static_cast<int>(stack.size()));
        const int caller = stack.back();
        stack.pop_back();
        return {caller + returning.next, kind};
    }
};

// {next, sub, position, action, expected, return flag}
NetworkNode N(int next, int sub, int position, int action, char expected, char flag) {
    return NetworkNode{static_cast<std::int16_t>(next),     static_cast<std::int16_t>(sub),
                       static_cast<std::int16_t>(position), static_cast<std::int16_t>(action),
                       static_cast<std::uint8_t>(expected), static_cast<std::uint8_t>(flag)};
}

template <typename Rules>
WalkOutcome Walk(const std::vector<NetworkNode> &nodes, Rules &rules, WalkLimits limits = {}) {
    return WalkNetwork(NetworkTable(nodes), limits, rules);
}

TEST(NetworkWalk, FailedTestsTryTheNextNodeAndAReturnPerformsTheLanding) {
    // Node 1 calls 4; node 4 fails, node 5 holds and returns with next 1: the walk lands on
    // node 2 (caller 1 + 1) and performs it untested; node 2 returns with an empty stack.
    const std::vector<NetworkNode> nodes = {N(0, 4, 0, 0, 0, '0'), N(0, 0, 1, 2, 'n', '1'),
                                            N(0, 0, 0, 3, 0, '0'), N(0, 0, 1, 4, 'n', '0'),
                                            N(1, 0, 1, 5, 'y', '1')};
    LogRules rules;
    EXPECT_EQ(Walk(nodes, rules), WalkOutcome::kReturnedEmpty);
    EXPECT_EQ(rules.pushed, (std::vector<int>{1}));
    EXPECT_EQ(rules.acted, (std::vector<int>{5, 2}));
}

TEST(NetworkWalk, LandingKindsDecideWhatHappensAtTheLanding) {
    // Node 1 calls 3, which returns with next 1: the walk lands on node 2, whose own test
    // fails ('n'), whose return flag is set and whose next is node 4 (action 90 ends).
    const std::vector<NetworkNode> nodes = {N(0, 3, 0, 0, 0, '0'), N(4, 0, 1, 2, 'n', '1'),
                                            N(1, 0, 0, 3, 0, '1'), N(0, 0, 0, 90, 0, '0')};
    const struct {
        LandingKind kind;
        WalkOutcome outcome;
        std::vector<int> acted;
    } kCases[] = {
        // Visiting node 2 tests it: it fails, node 3 holds and returns with an empty stack.
        {LandingKind::kVisit, WalkOutcome::kReturnedEmpty, {3, 3}},
        // Performing node 2 runs its action; its return flag returns with an empty stack.
        {LandingKind::kPerform, WalkOutcome::kReturnedEmpty, {3, 2}},
        // Performing it and going on at its next reaches node 4, whose action ends the walk.
        {LandingKind::kPerformThenNext, WalkOutcome::kActionEnded, {3, 2, 4}},
    };
    for (const auto &c : kCases) {
        LogRules rules;
        rules.kind = c.kind;
        EXPECT_EQ(Walk(nodes, rules), c.outcome);
        EXPECT_EQ(rules.acted, c.acted);
    }
}

TEST(NetworkWalk, DamagedNetworksEndWithANamedOutcome) {
    const struct {
        const char *name;
        std::vector<NetworkNode> nodes;
        WalkOutcome outcome;
        std::size_t pushes;
    } kCases[] = {
        {"next node outside the table", {N(9, 0, 0, 0, 0, '0')}, WalkOutcome::kNodeOutside, 0},
        {"next node 0", {N(0, 0, 0, 0, 0, '0')}, WalkOutcome::kNodeOutside, 0},
        {"failed test on the last node", {N(1, 0, 1, 0, 'n', '0')}, WalkOutcome::kNodeOutside, 0},
        // A call outside the table is refused before anything is saved.
        {"call outside the table", {N(0, 7, 0, 0, 0, '0')}, WalkOutcome::kNodeOutside, 0},
        {"landing outside the table",
         {N(0, 2, 0, 0, 0, '0'), N(40, 0, 0, 0, 0, '1')},
         WalkOutcome::kNodeOutside,
         1},
        {"a call of itself", {N(0, 1, 0, 0, 0, '0')}, WalkOutcome::kStackOverflow, 3},
        {"a loop", {N(2, 0, 0, 0, 0, '0'), N(1, 0, 0, 0, 0, '0')}, WalkOutcome::kStepCap, 0},
        {"an empty table", {}, WalkOutcome::kNodeOutside, 0},
    };
    for (const auto &c : kCases) {
        LogRules rules;
        EXPECT_EQ(Walk(c.nodes, rules, WalkLimits{.stackDepth = 3, .stepCap = 50}), c.outcome)
            << c.name;
        EXPECT_EQ(rules.pushed.size(), c.pushes) << c.name;
    }
}

TEST(NetworkWalk, TheStepCapCountsNodesAndHeadwayResetsIt) {
    // 1 -> 2 -> 1 ... : every visit is a step, and performing a node is part of its visit.
    const std::vector<NetworkNode> loop = {N(2, 0, 0, 0, 0, '0'), N(1, 0, 0, 0, 0, '0')};
    LogRules rules;
    EXPECT_EQ(Walk(loop, rules, WalkLimits{.stepCap = 10}), WalkOutcome::kStepCap);
    EXPECT_EQ(rules.acted.size(), 10u);

    // A walk that keeps making headway is not cut off by the cap; here the engine's guard
    // ends it after 100 visits.
    struct Moving : LogRules {
        int visits = 0;
        bool Headway() { return true; }
        EnterResult Enter(int) {
            return ++visits > 100 ? EnterResult{EnterFlow::kStop} : EnterResult{};
        }
    } moving;
    EXPECT_EQ(Walk(loop, moving, WalkLimits{.stepCap = 10}), WalkOutcome::kStopped);
    EXPECT_EQ(moving.acted.size(), 100u);
}

TEST(NetworkWalk, TheEnginesGuardStopsOrReturnsFromANode) {
    // Node 1 calls 2; node 2 goes on at 3, where the guard makes node 3 return as if it had,
    // without running its action: the walk lands on caller 1 + node 3's next (0) and
    // performs node 1, whose next 0 lies outside the table.
    const std::vector<NetworkNode> nodes = {N(0, 2, 0, 0, 0, '0'), N(3, 0, 0, 0, 0, '0'),
                                            N(0, 0, 0, 90, 0, '0')};
    LogRules rules;
    rules.returnFromAt = 3;
    EXPECT_EQ(Walk(nodes, rules), WalkOutcome::kNodeOutside);
    EXPECT_EQ(rules.acted, (std::vector<int>{2, 1}));

    LogRules stopping;
    stopping.stopAt = 3;
    EXPECT_EQ(Walk(nodes, stopping), WalkOutcome::kStopped);
    EXPECT_EQ(stopping.acted, (std::vector<int>{2}));
}

TEST(NetworkWalk, AnActionMayPerformAnotherNodeAtOnce) {
    // Node 2's action performs node 1 (untested), whose action ends the walk.
    const std::vector<NetworkNode> nodes = {N(0, 0, 1, 90, 'n', '0'), N(0, 0, 0, 91, 0, '0')};
    LogRules rules;
    EXPECT_EQ(Walk(nodes, rules, WalkLimits{.firstNode = 2}), WalkOutcome::kActionEnded);
    EXPECT_EQ(rules.acted, (std::vector<int>{2, 1}));
}

TEST(NetworkWalk, TheCallRuleDecidesWhatANegativeSubNetworkIs) {
    // With kPositive a negative start is an ordinary node; with kNonZero it is a call
    // outside the table.
    const std::vector<NetworkNode> nodes = {N(0, -3, 0, 90, 0, '0')};
    LogRules positive;
    EXPECT_EQ(Walk(nodes, positive), WalkOutcome::kActionEnded);
    LogRules nonZero;
    EXPECT_EQ(Walk(nodes, nonZero, WalkLimits{.calls = CallRule::kNonZero}),
              WalkOutcome::kNodeOutside);
    EXPECT_TRUE(nonZero.acted.empty());
}

} // namespace
} // namespace tvformats
