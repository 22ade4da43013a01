// The one walker of the grammar networks. A walk visits nodes from the first node: a node
// with a sub-network start calls that sub-network (the caller is saved on the stack), any
// other node is tested, and a node whose test holds is performed: its action runs, then it
// either goes on at its next node or, when it is a return node, returns to its caller.
//
// What differs between the networks comes from the engine's rules object:
//   EnterResult Enter(int node)      before each visit: visit, stop, or return from a node
//                                    as if it had returned (the engine's own guards)
//   bool Holds(const NetworkNode &)  the node's test
//   ActionResult Act(int node, const NetworkNode &)
//                                    the action table: go on, end the walk, or perform
//                                    another node at once
//   void Push(int level, int caller) saves a stack level (0-based) for a call from caller
//   Landing Return(int level, int node, const NetworkNode &)
//                                    takes the level back when `node` returns and says
//                                    where the walk lands and what it does there
//   bool Headway()                   optional: true resets the step count (the walk made
//                                    progress the engine counts)
// and from the limits: the stack depth, the step cap and which sub-network numbers call.
//
// The networks come from data files, so every node number is checked: a walk ends with a
// named outcome at a node outside the table, at a call past the stack depth and at the
// step cap, and never reads outside the table or past the stack.
#pragma once

#include "formats/grammar_network.h"

#include <span>

namespace tvformats {

enum class WalkOutcome {
    kReturnedEmpty, // a return node reached with an empty stack
    kActionEnded,   // an action ended the walk
    kStopped,       // the engine's Enter guard ended it
    kNodeOutside,   // a next node, call or landing outside the table
    kStackOverflow, // a call with the stack full
    kStepCap,       // the walk took more steps than the cap allows
};

// Which sub-network numbers make a node a call: greater than 0 (a negative number is an
// ordinary node), or any non-zero number (a negative one is a call outside the table).
enum class CallRule { kPositive, kNonZero };

struct WalkLimits {
    int stackDepth = 10;
    int stepCap = 4096;
    CallRule calls = CallRule::kPositive;
    int firstNode = 1;
};

enum class EnterFlow { kVisit, kStop, kReturnFrom };
struct EnterResult {
    EnterFlow flow = EnterFlow::kVisit;
    int node = 0; // for kReturnFrom: the node that returns
};

enum class ActionFlow { kGoOn, kEnd, kPerform };
struct ActionResult {
    ActionFlow flow = ActionFlow::kGoOn;
    int node = 0; // for kPerform: the node performed next, untested
};

// What the walk does where a return lands.
enum class LandingKind {
    kVisit,           // visits the node: a call, a test
    kPerform,         // runs its action untested, then its return flag and next decide
    kPerformThenNext, // runs its action untested, then goes on at its next node
};
struct Landing {
    int node = 0;
    LandingKind kind = LandingKind::kPerform;
};

// The table of one network: node k is nodes[k - 1].
class NetworkTable {
public:
    explicit NetworkTable(std::span<const NetworkNode> nodes) : nodes_(nodes) {}
    const NetworkNode *Node(int number) const {
        if (number < 1 || static_cast<std::size_t>(number) > nodes_.size())
            return nullptr;
        return &nodes_[static_cast<std::size_t>(number - 1)];
    }
    int Size() const { return static_cast<int>(nodes_.size()); }

private:
    std::span<const NetworkNode> nodes_;
};

template <typename Rules>
WalkOutcome WalkNetwork(NetworkTable table, const WalkLimits &limits, Rules &rules) {
    int node = limits.firstNode;
    int depth = 0;
    int steps = 0;
    // One step per node visited or performed; the engine may count headway instead.
    auto step = [&]() {
        if constexpr (requires { rules.Headway(); }) {
            if (rules.Headway())
                steps = 0;
        }
        return ++steps <= limits.stepCap;
    };
    enum class Phase { kVisit, kPerform, kReturn };
    Phase phase = Phase::kVisit;
    bool thenNext = false;
    const NetworkNode *current = nullptr;
    for (;;) {
        if (phase == Phase::kVisit) {
            if (!step())
                return WalkOutcome::kStepCap;
            const EnterResult enter = rules.Enter(node);
            if (enter.flow == EnterFlow::kStop)
                return WalkOutcome::kStopped;
            if (enter.flow == EnterFlow::kReturnFrom) {
                node = enter.node;
                if ((current = table.Node(node)) == nullptr)
                    return WalkOutcome::kNodeOutside;
                phase = Phase::kReturn;
                continue;
            }
            if ((current = table.Node(node)) == nullptr)
                return WalkOutcome::kNodeOutside;
            const int sub = current->subNetwork;
            if (sub > 0 || (sub != 0 && limits.calls == CallRule::kNonZero)) {
                if (depth >= limits.stackDepth)
                    return WalkOutcome::kStackOverflow;
                if (table.Node(sub) == nullptr)
                    return WalkOutcome::kNodeOutside;
                rules.Push(depth++, node);
                node = sub;
                continue;
            }
            if (!rules.Holds(*current)) {
                ++node;
                continue;
            }
            phase = Phase::kPerform;
            thenNext = false;
        }
        if (phase == Phase::kPerform) {
            ActionResult result = rules.Act(node, *current);
            while (result.flow == ActionFlow::kPerform) {
                node = result.node;
                if ((current = table.Node(node)) == nullptr)
                    return WalkOutcome::kNodeOutside;
                if (!step())
                    return WalkOutcome::kStepCap;
                result = rules.Act(node, *current);
            }
            if (result.flow == ActionFlow::kEnd)
                return WalkOutcome::kActionEnded;
            if (thenNext || !current->Returns()) {
                node = current->next;
                phase = Phase::kVisit;
                continue;
            }
            phase = Phase::kReturn;
        }
        // Phase::kReturn: node returns to its caller.
        if (depth == 0)
            return WalkOutcome::kReturnedEmpty;
        const Landing landing = rules.Return(--depth, node, *current);
        node = landing.node;
        if (landing.kind == LandingKind::kVisit) {
            phase = Phase::kVisit;
            continue;
        }
        if ((current = table.Node(node)) == nullptr)
            return WalkOutcome::kNodeOutside;
        if (!step())
            return WalkOutcome::kStepCap;
        phase = Phase::kPerform;
        thenNext = landing.kind == LandingKind::kPerformThenNext;
    }
}

} // namespace tvformats
