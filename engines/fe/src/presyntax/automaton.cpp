// The grammar automaton interpreter on the shared network walker.
#include "automaton.h"

#include "data_files.h"
#include "fe_context.h"
#include "noun_group_automaton.h"

#include <array>

namespace fexlat {
namespace {

// Walks a pass may make: every item may be started from a few times over; only a network
// whose actions keep moving the walk back needs the bound.
inline constexpr int kWalksPerItem = 4;
// Added once on top of the per-item allowance, so that even a short list has room for repeated
// walks.
inline constexpr int kExtraWalks = 64;

struct StackEntry {
    int node = 0;
    std::int16_t item = 0;
};

// Both ends belong to the range. A default NodeRange runs from 0 to -1 and so holds no node, which
// is how an automaton leaves its second range unused.
bool InRange(const NodeRange &range, int node) {
    return range.first <= node && node <= range.last;
}

// The callbacks WalkNetwork drives. The item is a reference to the local of WalkAutomaton, so a
// move made by an action is seen by the next test and by the caller at the end.
struct AutomatonRules {
    TranslationContext &context;
    const Automaton &automaton;
    std::int16_t &item;
    std::int16_t furthest;
    std::array<StackEntry, kAutomatonStackDepth> stack{};

    tvformats::EnterResult Enter(int node) const {
        if (InRange(automaton.live, node) || InRange(automaton.liveToo, node))
            return {};
        return {tvformats::EnterFlow::kStop};
    }
    bool Headway() {
        // Only an item beyond the furthest one so far counts. From a start at 5, reaching 6 is
        // headway, but going back to 5 and on to 6 again is not, so a walk that swings between
        // items still runs into the step cap.
        if (item <= furthest)
            return false;
        furthest = item;
        return true;
    }
    bool Holds(const tvformats::NetworkNode &node) const {
        const int position = node.position & 0xFF;
        // Position 0 makes the node unconditional: the automaton's test is not called.
        if (position == 0)
            return true;
        return automaton.test(context, item, position, node.expected) != 0;
    }
    tvformats::ActionResult Act(int, const tvformats::NetworkNode &node) {
        automaton.action(context, node.action & 0xFF, item);
        return {};
    }
    void Push(int level, int caller) {
        // The level is used as an index without a check; it relies on the walker keeping to the
        // stack depth passed in WalkAutomaton, which is also the size of this array.
        stack[static_cast<std::size_t>(level)] = StackEntry{caller, item};
    }
    // A return with a next goes back to the item of the call and on at the calling node plus
    // that next; without one the calling node is performed on the item reached.
    tvformats::Landing Return(int level, int, const tvformats::NetworkNode &returning) {
        const StackEntry caller = stack[static_cast<std::size_t>(level)];
        // With a call made from node 30 on item 4, a next of 2 leads to node 32 on item 4,
        // wherever the called nodes had moved; a next of 0 leads back to node 30 on the item they
        // reached.
        if (returning.next != 0) {
            item = caller.item;
            return {caller.node + returning.next, tvformats::LandingKind::kVisit};
        }
        return {caller.node, tvformats::LandingKind::kPerform};
    }
};

std::span<const tvformats::NetworkNode> Numbered(std::span<const tvformats::NetworkNode> table) {
    // Record 0 of the table is skipped, so that record k becomes nodes[k - 1]. The table must hold
    // at least one record.
    return table.subspan(1);
}

} // namespace

std::int16_t WalkAutomaton(TranslationContext &context, const Automaton &automaton,
                           std::int16_t start, tvformats::WalkOutcome *outcome) {
    std::int16_t item = start;
    // Without a test or an action no node can be run, so the start item comes back unchanged.
    if (automaton.test == nullptr || automaton.action == nullptr) {
        if (outcome != nullptr)
            *outcome = tvformats::WalkOutcome::kStopped;
        return item;
    }
    AutomatonRules rules{context, automaton, item, start};
    const tvformats::WalkOutcome result =
        tvformats::WalkNetwork(tvformats::NetworkTable(automaton.nodes),
                               {.stackDepth = kAutomatonStackDepth,
                                .stepCap = kAutomatonStepCap,
                                .calls = tvformats::CallRule::kNonZero,
                                .firstNode = automaton.firstNode},
                               rules);
    if (outcome != nullptr)
        *outcome = result;
    return item;
}

void RunAutomatonPass(TranslationContext &context, const Automaton &automaton, StartPolicy policy,
                      void (*beforeWalk)(TranslationContext &, std::int16_t)) {
    std::int16_t start = 1;
    const int maxWalks = kWalksPerItem * feframework::kItemSlots + kExtraWalks;
    for (int walks = 0; walks < maxWalks; ++walks) {
        // Actions can join items and shorten the list, so the count from before the last walk
        // cannot be reused.
        if (context.lexColl == nullptr || start < 1 || start > context.lexColl->GetCount())
            return;
        if (beforeWalk != nullptr)
            beforeWalk(context, start);
        const std::int16_t reached = WalkAutomaton(context, automaton, start);
        // After a walk from 5 that reaches 3, kAfterStart goes on at 4 and kAnyMove at 3. A walk
        // that ends on its start item moves on by one under both.
        const bool moved = policy == StartPolicy::kAfterStart ? reached > start : reached != start;
        start = moved ? reached : static_cast<std::int16_t>(reached + 1);
    }
}

Automaton NounGroupAutomaton() {
    return Automaton{Numbered(Tables().nounGram), 1,
                     {1, kNounGramRecords},       {},
                     TestNounGroupNode,           DoNounGroupAction};
}

Automaton VerbGroupAutomatonA(NodeTest test, NodeAction action) {
    // Nodes 47 to 113 lie in neither range, so entering one of them ends a walk of this pass.
    return Automaton{Numbered(Tables().verbGram), 1,    {1, 46},
                     {114, kVerbGramRecords},     test, action};
}

Automaton VerbGroupAutomatonB(NodeTest test, NodeAction action) {
    // Only the first node sets this pass apart in the table: with every node from 1 up live, a
    // walk may also go back into the nodes before 47.
    return Automaton{Numbered(Tables().verbGram), 47, {1, kVerbGramRecords}, {}, test, action};
}

Automaton AdjectiveAutomaton(NodeTest test, NodeAction action) {
    return Automaton{Numbered(Tables().adjGram), 1, {1, kAdjGramRecords}, {}, test, action};
}

} // namespace fexlat
