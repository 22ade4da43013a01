// The adjective and verb network walks: one recursive transition network
// interpreter over the chunk's words, with each network's node conditions.
// The tables come from data files, so every node number is checked before it
// is used and a walk that makes no headway is cut off.
#include "re_networks.h"

#include "re_features.h"
#include "re_role_slots.h"
#include "re_syntax_steps.h"
#include "re_word_access.h"

#include "formats/network_walk.h"
#include "platform/oem_literal.h"
#include "rupair/code_positions.h"
#include "rupair/word_list.h"

#include <array>
#include <cstring>

namespace rexlat {

namespace {

using rupair::WordNode;

using wordaccess::Count;
using wordaccess::In;
using wordaccess::kClassPos;
using wordaccess::Word;
constexpr std::int16_t kEndWalkAction = 9;
// Steps a walk from one start word may take without reaching a word further
// on than it reached before, per node of the table: a loop of nodes that
// consumes no word ends there.
constexpr int kStepsPerNode = kNetworkStackDepth + 1;
constexpr int kMaxStartWalks = 8 * (rupair::kWordListCapacity + 1);

using Condition = std::int16_t (*)(TranslationContext &, std::int16_t, std::int16_t, unsigned char);
using Action = std::int16_t (*)(TranslationContext &, std::int16_t, std::int16_t *);

struct Network {
    std::span<const NetworkNode> nodes; // node k at index k, index 0 unused
    Condition condition;
    Action action;
};

struct StackEntry {
    std::int16_t node;
    std::int16_t word;
};

unsigned char At(const WordNode &node, int position) {
    return static_cast<unsigned char>(node.codeString[static_cast<std::size_t>(position)]);
}

unsigned char ClassOf(const WordNode &node) {
    return At(node, kClassPos);
}

// Both networks' rules for the shared walker: a node's condition is tested on
// the current word; a call saves the calling node and the word; a return after
// an action 7 goes back to the word of the call and visits the calling node's
// alternative, any other return runs the calling node's action and goes on at
// its next node. A walk counts its steps only while it reaches no word further
// on than it reached before.
struct NetworkRules {
    TranslationContext &context;
    const Network &network;
    std::int16_t *i;
    std::int16_t furthest;
    std::array<StackEntry, kNetworkStackDepth> stack{};

    tvformats::EnterResult Enter(int) const { return {}; }
    bool Headway() {
        if (*i <= furthest)
            return false;
        furthest = *i;
        return true;
    }
    bool Holds(const NetworkNode &node) const {
        return network.condition(context, *i, node.position, node.expected) != 0;
    }
    tvformats::ActionResult Act(int, const NetworkNode &node) {
        network.action(context, node.action, i);
        if (node.action == kEndWalkAction)
            return {tvformats::ActionFlow::kEnd};
        return {};
    }
    void Push(int level, int caller) {
        stack[static_cast<std::size_t>(level)] = StackEntry{static_cast<std::int16_t>(caller), *i};
    }
    tvformats::Landing Return(int level, int, const NetworkNode &) {
        const StackEntry caller = stack[static_cast<std::size_t>(level)];
        if (context.syntax.networkFailed != 0) {
            *i = caller.word;
            context.syntax.networkFailed = 0;
            return {caller.node + 1, tvformats::LandingKind::kVisit};
        }
        return {caller.node, tvformats::LandingKind::kPerformThenNext};
    }
};

// The walk from the start word *i until an action 9, a node past the table or
// one of the guards ends it.
void WalkFromStart(TranslationContext &context, const Network &network, std::int16_t *i) {
    context.syntax.networkFailed = 0;
    NetworkRules rules{context, network, i, *i};
    const tvformats::NetworkTable table(network.nodes.subspan(1));
    tvformats::WalkNetwork(table,
                           {.stackDepth = kNetworkStackDepth,
                            .stepCap = kStepsPerNode * table.Size(),
                            .calls = tvformats::CallRule::kNonZero},
                           rules);
}

void Walk(TranslationContext &context, const Network &network) {
    std::int16_t i = 1;
    // Every walk moves the start on or deleted words; this bound only holds
    // off a table whose actions keep moving the walk back.
    for (int walks = 0; i >= 1 && i <= Count(context) && walks < kMaxStartWalks; ++walks) {
        const std::int16_t start = i;
        WalkFromStart(context, network, &i);
        if (i == start || i < 1)
            i = static_cast<std::int16_t>(start + 1);
    }
}

// The letters at position 5 that keep the composite test 'a' from taking a
// word of class 'a'.
constexpr auto kNonQualityLetters = platform::oem866("hпйysяrэfzxqтв");

} // namespace

std::int16_t TestAdjectiveCondition(TranslationContext &context, std::int16_t i,
                                    std::int16_t position, unsigned char character) {
    if (position == 0)
        return 1;
    const WordNode *node = Word(context, i);
    if (node == nullptr)
        return 0;
    const unsigned char c = ClassOf(*node);
    if (position == 30) {
        if (character == 'a')
            return c == 'a' && !In(At(*node, 5), kNonQualityLetters.data()) ? 1 : 0;
        if (character == 'v') {
            const bool letters = (At(*node, rupair::kCodeFeature) == 'g' && At(*node, 3) == 'k') ||
                                 (At(*node, rupair::kCodeFeature) == platform::oem866("п")[0] &&
                                  At(*node, 3) == 'p');
            return c == 'a' && At(*node, 5) == 'r' && letters ? 1 : 0;
        }
        return 0;
    }
    if (position >= 31)
        return static_cast<unsigned char>(GetAdverbFeature(
                   context, i, static_cast<std::int16_t>(position - 31))) == character
                   ? 1
                   : 0;
    if (position == 28) {
        if (c != character)
            return 0;
        return character != platform::oem866("щ")[0] || At(*node, 10) != ' ' ? 1 : 0;
    }
    if (!In(c, platform::oem866("aesvkэгщq").data()))
        return 0;
    return static_cast<unsigned char>(GetAdjectiveFeature(
               context, i, static_cast<std::int16_t>(position - 1))) == character
               ? 1
               : 0;
}

std::int16_t TestVerbCondition(TranslationContext &context, std::int16_t i, std::int16_t position,
                               unsigned char character) {
    const WordNode *node = Word(context, i);
    if (node == nullptr)
        return position == 50 ? 1 : 0;
    if (position == 0 || position == 99)
        return 1;
    const unsigned char c = ClassOf(*node);
    const unsigned char p5 = At(*node, 5);
    if (position == 30) {
        switch (character) {
        case 'b':
            return c == 't' && p5 == 'c' ? 1 : 0;
        case 'g':
            return c == 't' && p5 == 'm' ? 1 : 0;
        case 'l':
            return c == 'j' && p5 == 'g' ? 1 : 0;
        case 'n':
            return c == 't' && p5 == 'u' ? 1 : 0;
        case 't':
            return c == 'i' && (p5 == 'b' || p5 == 'l') ? 1 : 0;
        case 'v':
            return c == platform::oem866("ю")[0] &&
                           std::strcmp(node->englishForm.data(),
                                       platform::oem866("вести").data()) == 0
                       ? 1
                       : 0;
        default:
            return 0;
        }
    }
    if (position == 31) {
        if (character == '6')
            return (c == 'v' && p5 == 'd' && At(*node, 4) == '0') || c == platform::oem866("э")[0]
                       ? 1
                       : 0;
        if (character < '1' || character > '5')
            return 0;
        auto v = [&](std::int16_t k) {
            return static_cast<unsigned char>(GetVerbFeaturePtr(context, i, k));
        };
        // Feature 5 (the form) decides most of these; it is read once.
        const unsigned char form = v(5);
        const unsigned char initial = static_cast<unsigned char>(node->englishForm[0]);
        const bool beginsAuxiliary =
            initial == platform::oem866("б")[0] || initial == platform::oem866("с")[0];
        const bool finite = form == 'b' || form == 'l';
        switch (character) {
        case '1':
            return c == 'v' && finite && v(2) != 'p' && v(1) != 'f' && beginsAuxiliary ? 1 : 0;
        case '2':
            return finite && v(2) == 'p' && beginsAuxiliary ? 1 : 0;
        case '3':
            return finite && v(1) == 'f' && beginsAuxiliary ? 1 : 0;
        case '4':
            return (c == 'v' || c == 'i') && form == 'm' && v(2) != 'p' && v(1) != 'f' ? 1 : 0;
        default: // '5'
            return c == 'v' && form == 'm' && v(2) == 'p' ? 1 : 0;
        }
    }
    if (position == 6)
        return c == 'd' && p5 == character && At(*node, 3) == '0' ? 1 : 0;
    if (position == 5)
        return In(c, platform::oem866("vэгxy[kqщ").data()) &&
                       static_cast<unsigned char>(GetAdjectiveFeature(context, i, 4)) == character
                   ? 1
                   : 0;
    if (position == 28) {
        if (character == '.')
            return In(c, ".,?!;:-") ? 1 : 0;
        return c == character || (character == 'v' && CanBeVerb(context, i) != 0) ||
                       (c == platform::oem866("ю")[0] && At(*node, 11) == character) ||
                       (c == 'q' && At(*node, 15) == character) || (character == 'd' && c == 'l')
                   ? 1
                   : 0;
    }
    if ((position >= 1 && position <= 4) || (position >= 7 && position <= 27) || position == 29)
        return At(*node, position - 1) == character ? 1 : 0;
    return position == 50 ? 1 : 0;
}

void WalkAdjectiveNetwork(TranslationContext &context) {
    ClearAdjectiveSlots(context);
    Walk(context, Network{Tables().adjectiveNetwork, TestAdjectiveCondition, RunAdjectiveAction});
}

void WalkVerbNetwork(TranslationContext &context) {
    const WordNode *first = Word(context, 1);
    context.syntax.slots.clauseStartWord = Count(context) > 1 && first != nullptr &&
                                                   ClassOf(*first) == platform::oem866("щ")[0] &&
                                                   first->tokenClass != 'W'
                                               ? 2
                                               : 1;
    ResetVerbGroup(context, 1);
    Walk(context, Network{Tables().verbNetwork, TestVerbCondition, RunVerbAction});
}

} // namespace rexlat
