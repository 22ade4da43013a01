#include "clause_network.h"

#include "agreement_tables.h"
#include "case_resolution.h"
#include "clause_buffers.h"
#include "item_services.h"
#include "module_tables.h"
#include "work_area.h"

namespace regenmod {

namespace {

constexpr int kNodeOfExhaustedItems = 17;
constexpr int kJumpNode = 39;
constexpr int kLastAction = 72;

bool ValidNode(int node) {
    return node >= 1 && node <= kClauseNodes;
}

void StartWalk(SynthesisContext &context, std::int16_t item) {
    ClauseWalkState &s = context.clause;
    s.itemsExhausted = 0;
    s.currentNode = 1;
    s.stackDepth = 0;
    s.lastItem = s.emittedGroupEnd = static_cast<std::int16_t>(item - 1);
    s.subnetworkStart = item;
    s.scratchCode = ZeroCode();
    s.savedWritePosition = s.writePosition = static_cast<std::int16_t>(item - 1);
    s.bookmarkSet = 0;
    s.clauseStart = 0;
    s.headCode = s.clauseCode = ZeroCode();
    s.lastHeadItem = 0;
    s.governedHeadItem = 0;
    s.participleItem = 0;
    s.phraseArticleCount = 0;
    s.requiredGender = '0';
    s.agreementCase = s.agreementGender = '0';
    s.participleGovernedCase = '0';
    s.participleEndClass = ' ';
    s.phraseCase = '0';
    s.phraseArticle = '*';
    s.carriedMark26 = s.carriedMark25 = '0';
    s.numeralSeen = 0;
    s.afterNumeral = '0';
    s.phraseContinues = 0;
    s.pendingPrefix[0] = 0;
    s.pendingPreposition[0] = 0;
    for (ClauseBuffer *buffer : {&s.participleBuffer, &s.invertedBuffer, &s.groupBuffer}) {
        buffer->count = 0;
        for (int k = 1; k <= kClauseBufferEntries; ++k) {
            ClauseBufferEntry &entry = buffer->entries[k];
            entry.codeTail = {'0', '0', '0'};
            entry.featureLetter = entry.classLetter = entry.position4Letter = '0';
        }
    }
    ResetClauseGroup(context);
}

bool NodeTestHolds(SynthesisContext &context, const ClauseNetwork &net, int node,
                   std::int16_t item) {
    const int position = net.position[node];
    if (position <= 0)
        return true;
    const char expected = static_cast<char>(net.expected[node]);
    if (expected == '*' || expected == '#' || expected == 0)
        return CodeLettersAgree(context.caseGovernor, context.clause.requiredGender,
                                SlotCodeAt(context, item, 1), SlotCodeAt(context, item, 3), 1) != 0;
    if (position > 30)
        return false;
    return SlotCodeAt(context, item, position - 1) == expected;
}

// The walk proper; returns when one of its ending steps is reached.
void Walk(SynthesisContext &context, std::int16_t &item, ClauseActionRunner runAction) {
    ClauseWalkState &s = context.clause;
    const ClauseNetwork &net = Tables().clauseNetwork;
    int steps = 0;
    // Runs the action of the current node; false when the walk ends.
    auto act = [&]() {
        for (;;) {
            const int action = net.action[s.currentNode];
            if (action < 1 || action > kLastAction)
                return true;
            switch (runAction(context, item, action)) {
            case ClauseActionResult::kContinue:
                return true;
            case ClauseActionResult::kEndWalk:
                return false;
            case ClauseActionResult::kRunNode39:
                s.currentNode = kJumpNode;
                if (++steps > kMaxClauseWalkSteps)
                    return false;
                break;
            }
        }
    };
    int returning = 0; // a node that ended its sub-network, 0 none
    for (;;) {
        if (++steps > kMaxClauseWalkSteps)
            return;
        if (returning == 0) {
            if (item > context.itemCount) {
                s.itemsExhausted = 1;
                FlushClauseBuffers(context);
                s.currentNode = kNodeOfExhaustedItems;
                returning = kNodeOfExhaustedItems;
            } else {
                if (!ValidNode(s.currentNode))
                    return;
                const int node = s.currentNode;
                const int sub = net.subNetwork[node];
                if (sub > 0) {
                    if (s.stackDepth >= kClauseStackLevels || !ValidNode(sub))
                        return;
                    ClauseStackLevel &level = s.returnStack[++s.stackDepth];
                    level.callerNode = static_cast<std::int16_t>(node);
                    level.savedSubnetworkStart = s.subnetworkStart;
                    level.savedCaseGovernor = context.caseGovernor;
                    level.savedClauseCode = s.clauseCode;
                    s.currentNode = static_cast<std::int16_t>(sub);
                    s.subnetworkStart = item;
                    context.caseGovernor = context.governorLetter;
                    continue;
                }
                if (!NodeTestHolds(context, net, node, item)) {
                    s.currentNode = static_cast<std::int16_t>(node + 1);
                    continue;
                }
                if (!act())
                    return;
                if (net.returnFlag[s.currentNode] != '1') {
                    s.currentNode = net.next[s.currentNode];
                    continue;
                }
                returning = s.currentNode;
            }
        }
        // The return of node `returning` to its caller.
        if (s.stackDepth == 0)
            return;
        const ClauseStackLevel &level = s.returnStack[s.stackDepth];
        s.currentNode = static_cast<std::int16_t>(level.callerNode + net.next[returning]);
        s.subnetworkStart = level.savedSubnetworkStart;
        context.caseGovernor = level.savedCaseGovernor;
        if (level.savedClauseCode != ZeroCode())
            s.clauseCode = level.savedClauseCode;
        --s.stackDepth;
        returning = 0;
        if (!ValidNode(s.currentNode) || !act())
            return;
        if (net.returnFlag[s.currentNode] == '1')
            returning = s.currentNode;
        else
            s.currentNode = net.next[s.currentNode];
    }
}

} // namespace

void RestructureClauses(SynthesisContext &context, std::int16_t &item) {
    RestructureClausesWith(context, item, RunClauseAction);
}

void RestructureClausesWith(SynthesisContext &context, std::int16_t &item,
                            ClauseActionRunner runAction) {
    const std::int16_t start = item;
    if (context.workArea == nullptr || runAction == nullptr || item < 1 || item > kLastWorkSlot) {
        item = static_cast<std::int16_t>(start + 1);
        return;
    }
    StartWalk(context, item);
    ClauseWalkState &s = context.clause;
    s.clauseArticle = TakeArticleMark(context, item);
    s.firstItemMark = TakeFirstItemMark(context, item);
    s.pendingArticle = s.clauseArticle;
    if (SlotCodeAt(context, item, 0) == 'a' && SlotCodeAt(context, item, 5) == 'q') {
        PushOrderedItem(context, item, context.workArea->codes[item].data());
        item = static_cast<std::int16_t>(item + 1);
        return;
    }
    if (item == context.sentenceStart && SlotCodeAt(context, item, 29) == 'L')
        SetSlotCodeAt(context, item, 29, ' ');
    Walk(context, item, runAction);
    // The sentence walk goes on where this walk stops: a walk that ends
    // before it has consumed its first item moves past it, so that the same
    // item is never walked again.
    if (item <= start)
        item = static_cast<std::int16_t>(start + 1);
}

} // namespace regenmod
