// The interpreter of the three grammar automata (noun groups, adjective groups, verb groups):
// one walk over a network from a start item, and the passes that choose the start items. It
// is the shared network walker with this engine's return rule: a return whose node has a
// non-zero next goes back to the item of the call and on at the calling node plus that next;
// a return with next 0 performs the calling node on the item reached. Each automaton brings
// its node test, its action routine, its first node and the node numbers that are live; a
// walk ends when it leaves them.
#pragma once

#include "formats/grammar_network.h"
#include "formats/network_walk.h"

#include <cstdint>
#include <span>

namespace fexlat {

struct TranslationContext;

// Entries of a walk's return stack.
inline constexpr int kAutomatonStackDepth = 19;
// Steps one walk may take without reaching an item further on.
inline constexpr int kAutomatonStepCap = 8192;

using NodeTest = int (*)(TranslationContext &context, std::int16_t item, int position,
                         unsigned char expected);
using NodeAction = void (*)(TranslationContext &context, int action, std::int16_t &item);

struct NodeRange {
    int first = 0;
    int last = -1;
};

struct Automaton {
    // Node k is nodes[k - 1].
    std::span<const tvformats::NetworkNode> nodes;
    int firstNode = 1;
    // The live node numbers; a walk that reaches any other node ends.
    NodeRange live{};
    NodeRange liveToo{};
    NodeTest test = nullptr;
    NodeAction action = nullptr;
};

// One walk from the start item; the item reached. The outcome, when asked for, says how the
// walk ended.
std::int16_t WalkAutomaton(TranslationContext &context, const Automaton &automaton,
                           std::int16_t start, tvformats::WalkOutcome *outcome = nullptr);

// How a pass moves from one walk to the next: after a walk from S reaching R, the next walk
// starts at R when R is after S (kAfterStart) or differs from S (kAnyMove), else at R + 1.
enum class StartPolicy { kAfterStart, kAnyMove };

// Walks from item 1 until the next start lies beyond the word list's count (read again before
// every walk). beforeWalk, when given, runs before each walk with its start item. A pass
// whose walks keep moving back ends after a bounded number of walks.
void RunAutomatonPass(TranslationContext &context, const Automaton &automaton, StartPolicy policy,
                      void (*beforeWalk)(TranslationContext &, std::int16_t) = nullptr);

// The engine's three automata on the loaded tables.
Automaton NounGroupAutomaton();
// Verb pass A runs nodes 1 to 46 and 114 to 262; pass B from node 47.
Automaton VerbGroupAutomatonA(NodeTest test, NodeAction action);
Automaton VerbGroupAutomatonB(NodeTest test, NodeAction action);
Automaton AdjectiveAutomaton(NodeTest test, NodeAction action);

} // namespace fexlat
