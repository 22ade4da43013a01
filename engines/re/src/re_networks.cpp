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

// A network's node test, of a word's node (null for no word), and its
// action. The walk is made for each network's own pair, so that the tests,
// which it asks at every node it visits, are compiled into it.
using Condition = bool (*)(const WordNode *, std::int16_t, unsigned char);
using Action = std::int16_t (*)(TranslationContext &, std::int16_t, std::int16_t *);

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
template <Condition condition, Action action> struct NetworkRules {
    // No word's node is kept.
    static constexpr int kNoneKept = -1 - 0x8000;

    TranslationContext &context;
    std::int16_t *i;
    std::int16_t furthest;
    std::array<StackEntry, kNetworkStackDepth> stack{};
    // The node of the word the last test asked about: only an action changes
    // the word list, so it stands until the walk moves to another word or
    // runs an action.
    int keptWord = kNoneKept;
    const WordNode *kept = nullptr;

    tvformats::EnterResult Enter(int) const { return {}; }
    bool Headway() {
        if (*i <= furthest)
            return false;
        furthest = *i;
        return true;
    }
    bool Holds(const NetworkNode &node) {
        if (keptWord != *i) {
            kept = Word(context, *i);
            keptWord = *i;
        }
        return condition(kept, node.position, node.expected);
    }
    tvformats::ActionResult Act(int, const NetworkNode &node) {
        keptWord = kNoneKept;
        action(context, node.action, i);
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
template <Condition condition, Action action>
void WalkFromStart(TranslationContext &context, const tvformats::NetworkTable &table,
                   std::int16_t *i) {
    context.syntax.networkFailed = 0;
    NetworkRules<condition, action> rules{context, i, *i};
    tvformats::WalkNetwork(table,
                           {.stackDepth = kNetworkStackDepth,
                            .stepCap = kStepsPerNode * table.Size(),
                            .calls = tvformats::CallRule::kNonZero},
                           rules);
}

// nodes: node k at index k, index 0 unused.
template <Condition condition, Action action>
void Walk(TranslationContext &context, std::span<const NetworkNode> nodes) {
    const tvformats::NetworkTable table(nodes.subspan(1));
    std::int16_t i = 1;
    // Every walk moves the start on or deleted words; this bound only holds
    // off a table whose actions keep moving the walk back.
    for (int walks = 0; i >= 1 && i <= Count(context) && walks < kMaxStartWalks; ++walks) {
        const std::int16_t start = i;
        WalkFromStart<condition, action>(context, table, &i);
        if (i == start || i < 1)
            i = static_cast<std::int16_t>(start + 1);
    }
}

// The letters at position 5 that keep the composite test 'a' from taking a
// word of class 'a'.
constexpr auto kNonQualityLetters = platform::oem866("hпйysяrэfzxqтв");

// The letter sets of the conditions.
constexpr LetterSet kNonQuality = MakeLetterSet(kNonQualityLetters.view());
constexpr LetterSet kAdjectiveClasses = MakeLetterSet(platform::oem866("aesvkэгщq").view());
constexpr LetterSet kModifierClasses = MakeLetterSet(platform::oem866("vэгxy[kqщ").view());
constexpr LetterSet kPunctuationClasses = MakeLetterSet(".,?!;:-");

// The conditions of the two networks on the node of the word they test. The
// walks ask one at every node they visit, so each is compiled into its walk
// and its cases are one switch.
[[gnu::always_inline]] inline bool
AdjectiveConditionHolds(const WordNode *node, std::int16_t position, unsigned char character) {
    if (position == 0)
        return true;
    if (node == nullptr)
        return false;
    const unsigned char c = ClassOf(*node);
    switch (position) {
    case 30:
        if (character == 'a')
            return c == 'a' && !kNonQuality(static_cast<char>(At(*node, 5)));
        if (character == 'v') {
            const bool letters = (At(*node, rupair::kCodeFeature) == 'g' && At(*node, 3) == 'k') ||
                                 (At(*node, rupair::kCodeFeature) == platform::oem866("п")[0] &&
                                  At(*node, 3) == 'p');
            return c == 'a' && At(*node, 5) == 'r' && letters;
        }
        return false;
    case 28:
        if (c != character)
            return false;
        return character != platform::oem866("щ")[0] || At(*node, 10) != ' ';
    default:
        if (position >= 31)
            return static_cast<unsigned char>(features::AdverbFeatureOf(*node, position - 31)) ==
                   character;
        return kAdjectiveClasses(static_cast<char>(c)) &&
               static_cast<unsigned char>(features::AdjectiveFeatureOf(*node, position - 1)) ==
                   character;
    }
}

// Position 31 of the verb network: the auxiliaries and governing verbs.
[[gnu::always_inline]] inline bool VerbFormHolds(const WordNode &node, unsigned char c,
                                                 unsigned char character) {
    if (character == '6')
        return (c == 'v' && At(node, 5) == 'd' && At(node, 4) == '0') ||
               c == platform::oem866("э")[0];
    auto v = [&node](int k) {
        return static_cast<unsigned char>(features::VerbFeatureOf(node, k));
    };
    const unsigned char initial = static_cast<unsigned char>(node.englishForm[0]);
    const bool beginsAuxiliary =
        initial == platform::oem866("б")[0] || initial == platform::oem866("с")[0];
    // Each test asks its cheapest part first: the headword's initial, the class, then the
    // form (feature 5).
    switch (character) {
    case '1':
        if (!beginsAuxiliary || c != 'v')
            return false;
        break;
    case '2':
    case '3':
        if (!beginsAuxiliary)
            return false;
        break;
    case '4':
        if (c != 'v' && c != 'i')
            return false;
        return v(5) == 'm' && v(2) != 'p' && v(1) != 'f';
    case '5':
        return c == 'v' && v(5) == 'm' && v(2) == 'p';
    default:
        return false;
    }
    const unsigned char form = v(5);
    if (form != 'b' && form != 'l')
        return false;
    if (character == '1')
        return v(2) != 'p' && v(1) != 'f';
    if (character == '2')
        return v(2) == 'p';
    return v(1) == 'f';
}

// Position 30 of the verb network: words of a particular class and kind.
bool VerbKindHolds(const WordNode &node, unsigned char c, unsigned char character) {
    const unsigned char p5 = At(node, 5);
    switch (character) {
    case 'b':
        return c == 't' && p5 == 'c';
    case 'g':
        return c == 't' && p5 == 'm';
    case 'l':
        return c == 'j' && p5 == 'g';
    case 'n':
        return c == 't' && p5 == 'u';
    case 't':
        return c == 'i' && (p5 == 'b' || p5 == 'l');
    case 'v':
        return c == platform::oem866("ю")[0] &&
               std::strcmp(node.englishForm.data(), platform::oem866("вести").data()) == 0;
    default:
        return false;
    }
}

[[gnu::always_inline]] inline bool VerbConditionHolds(const WordNode *node, std::int16_t position,
                                                      unsigned char character) {
    if (node == nullptr)
        return position == 50;
    const unsigned char c = ClassOf(*node);
    switch (position) {
    case 0:
    case 50:
    case 99:
        return true;
    case 5:
        return kModifierClasses(static_cast<char>(c)) &&
               static_cast<unsigned char>(features::AdjectiveFeatureOf(*node, 4)) == character;
    case 6:
        return c == 'd' && At(*node, 5) == character && At(*node, 3) == '0';
    case 28:
        if (character == '.')
            return kPunctuationClasses(static_cast<char>(c));
        return c == character ||
               (character == 'v' && features::CanBeVerbClass(static_cast<char>(c))) ||
               (c == platform::oem866("ю")[0] && At(*node, 11) == character) ||
               (c == 'q' && At(*node, 15) == character) || (character == 'd' && c == 'l');
    case 30:
        return VerbKindHolds(*node, c, character);
    case 31:
        return VerbFormHolds(*node, c, character);
    default:
        if ((position >= 1 && position <= 4) || (position >= 7 && position <= 27) || position == 29)
            return At(*node, position - 1) == character;
        return false;
    }
}

} // namespace

std::int16_t TestAdjectiveCondition(TranslationContext &context, std::int16_t i,
                                    std::int16_t position, unsigned char character) {
    return AdjectiveConditionHolds(Word(context, i), position, character) ? 1 : 0;
}

std::int16_t TestVerbCondition(TranslationContext &context, std::int16_t i, std::int16_t position,
                               unsigned char character) {
    return VerbConditionHolds(Word(context, i), position, character) ? 1 : 0;
}

void WalkAdjectiveNetwork(TranslationContext &context) {
    ClearAdjectiveSlots(context);
    Walk<AdjectiveConditionHolds, RunAdjectiveAction>(context, Tables().adjectiveNetwork);
}

void WalkVerbNetwork(TranslationContext &context) {
    const WordNode *first = Word(context, 1);
    context.syntax.slots.clauseStartWord = Count(context) > 1 && first != nullptr &&
                                                   ClassOf(*first) == platform::oem866("щ")[0] &&
                                                   first->tokenClass != 'W'
                                               ? 2
                                               : 1;
    ResetVerbGroup(context, 1);
    Walk<VerbConditionHolds, RunVerbAction>(context, Tables().verbNetwork);
}

} // namespace rexlat
