// The walk of the verb-group network: nodes that test one code character of
// the cursor item and run an action, sub-network calls with a ten-deep
// stack, and returns that land at an offset from the calling node.
#include "wordclass/verb_group.h"

#include "data_files.h"
#include "wordclass/verb_group_walk.h"

#include <cstring>

namespace erxlat {

namespace {

using verbrules::Flow;
using verbrules::VerbWalk;

const GrammarNode *NodeAt(int number) {
    if (number < 1 || number > kVerbGroupNodes)
        return nullptr;
    return &Tables().verbGroup[static_cast<std::size_t>(number - 1)];
}

void StartWalk(VerbWalk &walk, int cursor) {
    VerbGroupState &state = walk.state;
    walk.c = walk.a = walk.h = cursor;
    state.formCode = 0;
    state.particleItem = 0;
    state.pendingNegation = 0;
    state.activeGroupCode = walk.g;
    std::memset(walk.g, '0', kCodeLength);
    walk.g[kCodeLength] = 0;
    // An adverb of kind 0xA8 before the verb keeps only its word readings.
    const int before = cursor - 1;
    if (walk.At(before, 1) == 0xA8) {
        walk.Select(before, 31000, 32001, ' ');
        walk.Put(before, 0, 'd');
        walk.Put(before, 1, '0');
    }
    walk.SetG(0, 'v');
}

// Runs the network from node 1; returns when the walk ends.
void RunNodes(VerbWalk &walk) {
    int node = 1;
    for (int steps = 0; steps < kVerbWalkStepCap; ++steps) {
        // The cursor never leaves the chunk: past its end the group is done,
        // before its start there is nothing to walk.
        if (walk.c > walk.Count() || walk.c < 1)
            return;
        const GrammarNode *current = NodeAt(node);
        if (current == nullptr)
            return;
        if (current->subNetwork > 0) {
            if (walk.depth >= kVerbWalkStackDepth)
                return;
            walk.stack[static_cast<std::size_t>(walk.depth++)] = {
                static_cast<std::int16_t>(node), static_cast<std::int16_t>(walk.a), walk.F()};
            node = current->subNetwork;
            walk.a = walk.h;
            continue;
        }
        if (current->position != 0 && walk.At(walk.c, current->position - 1) != current->expected) {
            ++node;
            continue;
        }
        // The action, then the returns it leads to: a return runs the action
        // of its landing node at once, untested.
        for (;;) {
            if (verbrules::RunVerbGroupAction(walk, current->action) == Flow::kEnd)
                return;
            if (current->returnFlag != '1') {
                node = current->next;
                break;
            }
            if (walk.depth == 0)
                return;
            const verbrules::WalkFrame frame = walk.stack[static_cast<std::size_t>(--walk.depth)];
            node = frame.node + current->next;
            walk.a = frame.auxiliary;
            walk.F() = frame.formCode;
            current = NodeAt(node);
            if (current == nullptr || ++steps >= kVerbWalkStepCap)
                return;
        }
    }
}

} // namespace

void WalkVerbGroupNetwork(TranslationContext &context, std::int16_t &cursor,
                          std::int16_t &auxiliary, std::int16_t &head, char *groupCode) {
    VerbWalk walk(context, groupCode);
    StartWalk(walk, cursor);
    RunNodes(walk);
    context.verbGroup.negationTarget = static_cast<std::int16_t>(walk.a);
    cursor = static_cast<std::int16_t>(walk.c);
    auxiliary = static_cast<std::int16_t>(walk.a);
    head = static_cast<std::int16_t>(walk.h);
}

} // namespace erxlat
