// The state of one walk of the verb-group network, shared by the walk loop
// and its action table.
#pragma once

#include "wordclass/verb_group_state.h"
#include "wordclass/verb_rule_items.h"

#include <array>
#include <cstdint>

namespace erxlat::verbrules {

struct WalkFrame {
    std::int16_t node;
    std::int16_t auxiliary;
    std::int16_t formCode;
};

struct VerbWalk : Items {
    VerbWalk(TranslationContext &ctx, char *code) : Items(ctx), state(ctx.verbGroup), g(code) {}

    VerbGroupState &state;
    char *g;   // the group code
    int c = 0; // the cursor
    int a = 0; // the auxiliary item
    int h = 0; // the head item
    int x = 0; // the modal item
    char nMark = '0';
    int tFlag = 0;
    int negatingAdverb = 0; // a negating adverb inside the group ("never"), once passed
    std::array<WalkFrame, kVerbWalkStackDepth> stack{};
    int depth = 0;

    std::int16_t &F() { return state.formCode; }
    std::int16_t &N() { return state.pendingNegation; }
    std::int16_t &P() { return state.particleItem; }
    unsigned char G(int p) const { return static_cast<unsigned char>(g[p]); }
    void SetG(int p, unsigned char v) { g[p] = static_cast<char>(v); }
};

enum class Flow { kContinue, kEnd };

// Runs action 2..73 on the walk; any other number changes nothing.
Flow RunVerbGroupAction(VerbWalk &walk, int action);

} // namespace erxlat::verbrules
