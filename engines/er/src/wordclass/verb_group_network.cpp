// The walk of the verb-group network: nodes that test one code character of
// the cursor item and run an action, sub-network calls with a ten-deep
// stack, and returns that land at an offset from the calling node.
#include "wordclass/verb_group.h"

#include "data_files.h"
#include "wordclass/verb_group_walk.h"

#include "code_positions.h"
#include "formats/network_walk.h"
#include "platform/oem_literal.h"

#include <cstring>

namespace erxlat {

namespace {

using verbrules::Flow;
using verbrules::VerbWalk;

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
    if (walk.At(before, kCodeFeature) == platform::oem866("и")[0]) {
        walk.Select(before, 31000, 32001, ' ');
        walk.Put(before, kCodeClass, 'd');
        walk.Put(before, kCodeFeature, '0');
    }
    // "never" right before the auxiliary (where a question put the auxiliary behind its
    // subject: "Has she never come?") belongs to the group as it does after the auxiliary.
    if (walk.At(before, kCodeClass) == 'd' && walk.At(before, 2) == 'f')
        walk.negatingAdverb = before;
    walk.SetG(0, 'v');
}

// The verb-group network's rules for the shared walker: the walk stays inside
// the chunk, a node tests one code character of the cursor item, a call saves
// the auxiliary item and the form code, and a return lands at the calling node
// plus the returning node's next and runs the landing node's action at once.
// The walk ends in the state it reached whatever ends it.
struct VerbRules {
    VerbWalk &walk;

    tvformats::EnterResult Enter(int) const {
        // Past the chunk's end the group is done; before its start there is
        // nothing to walk.
        if (walk.c > walk.Count() || walk.c < 1)
            return {tvformats::EnterFlow::kStop};
        return {};
    }
    bool Holds(const GrammarNode &node) const {
        return node.position == 0 || walk.At(walk.c, node.position - 1) == node.expected;
    }
    tvformats::ActionResult Act(int, const GrammarNode &node) {
        if (verbrules::RunVerbGroupAction(walk, node.action) == Flow::kEnd)
            return {tvformats::ActionFlow::kEnd};
        return {};
    }
    void Push(int level, int caller) {
        walk.stack[static_cast<std::size_t>(level)] = {static_cast<std::int16_t>(caller),
                                                       static_cast<std::int16_t>(walk.a), walk.F()};
        walk.depth = level + 1;
        walk.a = walk.h;
    }
    tvformats::Landing Return(int level, int, const GrammarNode &returning) {
        const verbrules::WalkFrame frame = walk.stack[static_cast<std::size_t>(level)];
        walk.depth = level;
        walk.a = frame.auxiliary;
        walk.F() = frame.formCode;
        return {frame.node + returning.next, tvformats::LandingKind::kPerform};
    }
};

void RunNodes(VerbWalk &walk) {
    VerbRules rules{walk};
    tvformats::WalkNetwork(tvformats::NetworkTable(Tables().verbGroup),
                           {.stackDepth = kVerbWalkStackDepth, .stepCap = kVerbWalkStepCap}, rules);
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
