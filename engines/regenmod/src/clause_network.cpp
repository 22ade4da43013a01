#include "clause_network.h"

#include "agreement_tables.h"
#include "case_resolution.h"
#include "clause_buffers.h"
#include "item_services.h"
#include "module_tables.h"
#include "work_area.h"

#include "formats/network_walk.h"
#include "rupair/code_positions.h"

#include <algorithm>
#include <span>

namespace regenmod {

namespace {

constexpr int kNodeOfExhaustedItems = 17;
constexpr int kJumpNode = 39;
constexpr int kLastAction = 72;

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
    // The preposition that opened an earlier group's phrase is no item of this group: kept, it
    // would clear the preposition of this group's phrase object and rewrite an entry of a
    // phrase buffer that no longer holds that phrase.
    s.phraseHeadItem = 0;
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
        const int touched = std::min<int>(buffer->touched, kClauseBufferEntries);
        for (int k = 1; k <= touched; ++k) {
            ClauseBufferEntry &entry = buffer->entries[k];
            entry.codeTail = {'0', '0', '0'};
            entry.featureLetter = entry.classLetter = entry.position4Letter = '0';
        }
        buffer->touched = 0;
    }
    ResetClauseGroup(context);
}

// The clause network's rules for the shared walker: when the items run out the
// buffers are flushed and node 17 returns as if it had; a call saves the caller
// with the sub-network's start item, the case governor and the clause code on
// the module's return stack; a return lands at the caller plus the returning
// node's next and runs the landing node's action at once; action 49 can run
// node 39's action straight away.
struct ClauseRules {
    SynthesisContext &context;
    std::int16_t &item;
    ClauseActionRunner runAction;

    ClauseWalkState &State() { return context.clause; }

    tvformats::EnterResult Enter(int node) {
        ClauseWalkState &s = State();
        s.currentNode = static_cast<std::int16_t>(node);
        if (item <= context.itemCount)
            return {};
        s.itemsExhausted = 1;
        FlushClauseBuffers(context);
        s.currentNode = kNodeOfExhaustedItems;
        return {tvformats::EnterFlow::kReturnFrom, kNodeOfExhaustedItems};
    }
    bool Holds(const tvformats::NetworkNode &node) {
        if (node.position <= 0)
            return true;
        const char expected = static_cast<char>(node.expected);
        if (expected == '*' || expected == '#' || expected == 0)
            return CodeLettersAgree(context.caseGovernor, State().requiredGender,
                                    SlotCodeAt(context, item, rupair::ru::kCase),
                                    SlotCodeAt(context, item, rupair::ru::kGender), 1) != 0;
        if (node.position > 30)
            return false;
        return SlotCodeAt(context, item, node.position - 1) == expected;
    }
    tvformats::ActionResult Act(int node, const tvformats::NetworkNode &record) {
        State().currentNode = static_cast<std::int16_t>(node);
        if (record.action < 1 || record.action > kLastAction)
            return {};
        switch (runAction(context, item, record.action)) {
        case ClauseActionResult::kContinue:
            break;
        case ClauseActionResult::kEndWalk:
            return {tvformats::ActionFlow::kEnd};
        case ClauseActionResult::kRunNode39:
            return {tvformats::ActionFlow::kPerform, kJumpNode};
        }
        return {};
    }
    void Push(int level, int caller) {
        ClauseWalkState &s = State();
        s.stackDepth = static_cast<std::int16_t>(level + 1);
        ClauseStackLevel &saved = s.returnStack[static_cast<std::size_t>(s.stackDepth)];
        saved.callerNode = static_cast<std::int16_t>(caller);
        saved.savedSubnetworkStart = s.subnetworkStart;
        saved.savedCaseGovernor = context.caseGovernor;
        saved.savedClauseCode = s.clauseCode;
        s.subnetworkStart = item;
        context.caseGovernor = context.governorLetter;
    }
    tvformats::Landing Return(int level, int, const tvformats::NetworkNode &returning) {
        ClauseWalkState &s = State();
        const ClauseStackLevel &saved = s.returnStack[static_cast<std::size_t>(level + 1)];
        s.currentNode = static_cast<std::int16_t>(saved.callerNode + returning.next);
        s.subnetworkStart = saved.savedSubnetworkStart;
        context.caseGovernor = saved.savedCaseGovernor;
        if (saved.savedClauseCode != ZeroCode())
            s.clauseCode = saved.savedClauseCode;
        s.stackDepth = static_cast<std::int16_t>(level);
        return {s.currentNode, tvformats::LandingKind::kPerform};
    }
};

// The walk proper; returns when one of its ending steps is reached.
void Walk(SynthesisContext &context, std::int16_t &item, ClauseActionRunner runAction) {
    ClauseRules rules{context, item, runAction};
    tvformats::WalkNetwork(tvformats::NetworkTable(std::span(Tables().clauseNetwork).subspan(1)),
                           {.stackDepth = kClauseStackLevels, .stepCap = kMaxClauseWalkSteps},
                           rules);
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
    if (SlotCodeAt(context, item, rupair::kCodeClass) == 'a' &&
        SlotCodeAt(context, item, 5) == 'q') {
        PushOrderedItem(context, item, context.workArea->codes[item].data());
        item = static_cast<std::int16_t>(item + 1);
        return;
    }
    if (item == context.sentenceStart && SlotCodeAt(context, item, rupair::kCodeCaseMark) == 'L')
        SetSlotCodeAt(context, item, rupair::kCodeCaseMark, ' ');
    Walk(context, item, runAction);
    // The sentence walk goes on where this walk stops: a walk that ends
    // before it has consumed its first item moves past it, so that the same
    // item is never walked again.
    if (item <= start)
        item = static_cast<std::int16_t>(start + 1);
}

} // namespace regenmod
