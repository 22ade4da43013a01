// The clause network's walk over small injected networks, with actions that
// consume, record and end the walk.
#include "clause_network.h"
#include "module_tables.h"
#include "work_area.h"
#include "work_fixture.h"

#include "tvdata/re_tables.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace clause_network_test {

using namespace regenmod;

// Test actions: 5 consumes the item, 11 consumes it and ends the walk, 7
// only records, 8 marks the clause code with 'h', 9 with 'x', 49 goes on
// at node 39. Every call is recorded with the item, node and case governor.
enum TestAction { kConsume = 5, kRecord = 7, kMarkH = 8, kMarkX = 9, kEmit = 11, kJump = 49 };

// A snapshot taken when an action is entered, so item is the value before the action consumes
// anything.
struct Call {
    int action;
    int item;
    int node;
    char governor;
    int phraseHead;
};
// Kept outside the fixture because TestActions is a plain function with no access to it. SetUp
// empties it, and tests that walk more than once clear it themselves where they compare.
std::vector<Call> calls;

// Stands in for the module's own actions. It moves the walk on by raising item and steers it by
// its result: kContinue goes on to the next node, kEndWalk stops, and kRunNode39 carries on at
// node 39.
ClauseActionResult TestActions(SynthesisContext &context, std::int16_t &item, int action) {
    calls.push_back({action, item, context.clause.currentNode, context.caseGovernor,
                     context.clause.phraseHeadItem});
    switch (action) {
    case kConsume:
        ++item;
        break;
    case kEmit:
        ++item;
        return ClauseActionResult::kEndWalk;
    case kMarkH:
        context.clause.clauseCode[5] = 'h';
        break;
    case kMarkX:
        context.clause.clauseCode[5] = 'x';
        break;
    case kJump:
        return ClauseActionResult::kRunNode39;
    default:
        break;
    }
    return ClauseActionResult::kContinue;
}

// One network node in the order the tests list it. A position of 0 means no test; otherwise the
// item's code at that position, counted from 1, must equal expected. A sub of 0 calls no
// sub-network. When returns is '1', next is added to the number of the calling node instead of
// naming a node itself.
struct Node {
    int number;
    int next;
    int sub;
    int position;
    int action;
    char expected;
    char returns;
};

class ClauseWalk : public ::testing::Test {
protected:
    // The network is shared by the whole module, so it is saved, emptied for the test and put back
    // in TearDown. All four items begin as "n4 m", a noun with case '4'; tests change only the
    // codes they depend on.
    void SetUp() override {
        saved_ = Tables().clauseNetwork;
        Tables().clauseNetwork = ClauseNetwork{};
        calls.clear();
        work_.context->itemCount = 4;
        work_.context->sentenceStart = 1;
        work_.context->caseGovernor = '0';
        work_.context->governorLetter = '0';
        for (int k = 1; k <= 4; ++k)
            work_.SetCode(k, "n4 m");
    }
    void TearDown() override { Tables().clauseNetwork = saved_; }

    // Sets only the nodes listed and leaves the others as they are, so a test can load twice and
    // build on its first network.
    void Load(std::initializer_list<Node> nodes) {
        ClauseNetwork &net = Tables().clauseNetwork;
        for (const Node &n : nodes) {
            tvformats::NetworkNode &node = net[static_cast<std::size_t>(n.number)];
            node.next = static_cast<std::int16_t>(n.next);
            node.subNetwork = static_cast<std::int16_t>(n.sub);
            node.position = static_cast<std::int16_t>(n.position);
            node.action = static_cast<std::int16_t>(n.action);
            node.expected = static_cast<unsigned char>(n.expected);
            node.returnFlag = static_cast<unsigned char>(n.returns);
        }
    }
    // Returns the item at which the walk stopped, that is, the first one it did not take.
    int Walk(int from) {
        std::int16_t item = static_cast<std::int16_t>(from);
        RestructureClausesWith(*work_.context, item, TestActions);
        return item;
    }
    std::vector<int> Actions() const {
        std::vector<int> out;
        for (const Call &c : calls)
            out.push_back(c.action);
        return out;
    }

    ClauseNetwork saved_;
    regenmod::testing::WorkFixture work_;
};

// The 'q' stands at position 6 of the code. Item 2 goes straight into the order list as entry 1
// and the result is 3. Node 1 would record a call if a walk took place, so the empty list shows
// that none did.
TEST_F(ClauseWalk, AQuantifierAdjectiveIsOrderedUnchangedWithoutAWalk) {
    Load({{1, 2, 0, 0, kConsume, ' ', ' '}});
    work_.SetCode(2, "a    q");
    EXPECT_EQ(Walk(2), 3);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(work_.context->orderLength, 1);
    EXPECT_EQ(work_.context->orderItems[1], 2);
    EXPECT_EQ(work_.context->orderCodes[1][6], 'q');
}

// The mark in the last of the thirty code positions is blanked only if it is 'L' and the group
// begins at the sentence start. The other two rows each break one of these conditions and keep
// their mark.
TEST_F(ClauseWalk, AGroupAtTheSentenceStartLosesOnlyAnLCapitalMark) {
    Load({{1, 0, 0, 0, kEmit, ' ', ' '}});
    const struct {
        char mark;
        int start;
        char want;
    } cases[] = {{'L', 1, ' '}, {'C', 1, 'C'}, {'L', 2, 'L'}};
    for (const auto &c : cases) {
        work_.area->codes[1][30] = c.mark;
        work_.context->sentenceStart = static_cast<std::int16_t>(c.start);
        Walk(1);
        EXPECT_EQ(work_.area->codes[1][30], c.want) << c.mark << " start " << c.start;
    }
}

// Node 1 finds 'n' on item 1, consumes it and goes to node 2. There item 2 has 'v' instead of 'x',
// so the walk tries node 3, the next by number, and not node 4, which is where node 2 would lead
// after a success.
TEST_F(ClauseWalk, NodesTestTheItemCodeAndAFailedTestTriesTheNextNode) {
    work_.SetCode(2, "v");
    Load({{1, 2, 0, 1, kConsume, 'n', ' '},
          {2, 4, 0, 1, kEmit, 'x', ' '},
          {3, 0, 0, 0, kEmit, ' ', ' '}});
    EXPECT_EQ(Walk(1), 3);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].action, kConsume);
    EXPECT_EQ(calls[0].item, 1);
    EXPECT_EQ(calls[1].node, 3);
    EXPECT_EQ(calls[1].item, 2);
}

TEST_F(ClauseWalk, AHashOrStarNodeTestsAgreementWhateverItsPosition) {
    // The item's case '4' agrees with the governor '4'; '2' does not.
    Load({{1, 0, 0, 99, kEmit, '#', ' '}, {2, 0, 0, 0, kRecord, ' ', ' '}});
    work_.context->caseGovernor = '4';
    Walk(1);
    EXPECT_EQ(Actions(), std::vector<int>{kEmit});
    calls.clear();
    work_.SetCode(1, "n2 m");
    // Set again so that the second walk does not depend on what the first one left here.
    work_.context->caseGovernor = '4';
    Walk(1);
    EXPECT_EQ(Actions(), std::vector<int>{kRecord});
}

// Node 1 calls node 20, which consumes item 1 and returns with next 3, so the walk goes on at 1 +
// 3 = 4. Item 2 is a noun and would fail the 'z' test of node 4, yet the node's action runs and
// takes the item, which gives 3.
TEST_F(ClauseWalk, AReturnGoesOnAtTheCallerPlusTheReturningNodesNextWithoutATest) {
    work_.context->governorLetter = 'r';
    work_.context->caseGovernor = '3';
    Load({{1, 0, 20, 0, 0, ' ', ' '},
          {4, 0, 0, 1, kEmit, 'z', ' '}, // never tested: reached by the return
          {20, 3, 0, 0, kConsume, ' ', '1'}});
    EXPECT_EQ(Walk(1), 3);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].governor, 'r'); // the sub-network runs under the governor letter
    EXPECT_EQ(calls[1].node, 4);
    EXPECT_EQ(calls[1].governor, '3'); // and the caller's governor comes back
    EXPECT_EQ(work_.context->clause.stackDepth, 0);
}

TEST_F(ClauseWalk, AReturnRestoresTheClauseCodeOnlyWhenOneWasSaved) {
    // Without a saved code the sub-network's 'h' stays; with a saved 'x' it
    // comes back.
    Load({{1, 0, 20, 0, 0, ' ', ' '},
          {4, 0, 0, 0, kEmit, ' ', ' '},
          {20, 3, 0, 0, kMarkH, ' ', '1'}});
    Walk(1);
    EXPECT_EQ(work_.context->clause.clauseCode[5], 'h');
    // Node 20 stays from the first load. Node 1 now sets 'x' and leads to node 2, which calls node
    // 20. That sets 'h' and returns to 2 + 3 = 5, with the 'x' back in place.
    Load({{1, 2, 0, 0, kMarkX, ' ', ' '},
          {2, 0, 20, 0, 0, ' ', ' '},
          {5, 0, 0, 0, kEmit, ' ', ' '}});
    Walk(1);
    EXPECT_EQ(work_.context->clause.clauseCode[5], 'x');
}

// With depth 10, nodes 1 to 10 each call the next one and node 11 emits, taking item 2. With depth
// 11, node 11 asks for an eleventh call, so the walk ends before any action, but still moves past
// item 2. Neither walk returns from its calls, which is why the stack depth is 10 both times.
TEST_F(ClauseWalk, SubNetworkCallsNestTenDeepAndTheEleventhEndsTheWalk) {
    for (int depth : {10, 11}) {
        Tables().clauseNetwork = ClauseNetwork{};
        calls.clear();
        for (int n = 1; n <= depth; ++n)
            Load({{n, 0, n + 1, 0, 0, ' ', ' '}});
        Load({{depth + 1, 0, 0, 0, kEmit, ' ', ' '}});
        EXPECT_EQ(Walk(2), 3) << depth;
        EXPECT_EQ(work_.context->clause.stackDepth, 10) << depth;
        EXPECT_EQ(Actions(), depth == 10 ? std::vector<int>{kEmit} : std::vector<int>{}) << depth;
    }
}

// Node 20 leads back to itself and consumes items 1 and 2. With none left, the walk returns as if
// from node 17, whose next is 5, so it goes on at 1 + 5 = 6. Node 6 is reached by a return, so its
// 'z' is not tested.
TEST_F(ClauseWalk, ItemsRunningOutInsideASubNetworkReturnAsNode17) {
    work_.context->itemCount = 2;
    Load({{1, 0, 20, 0, 0, ' ', ' '},
          {17, 5, 0, 0, 0, ' ', ' '},
          {6, 0, 0, 1, kRecord, 'z', ' '},
          {20, 20, 0, 0, kConsume, ' ', ' '}});
    EXPECT_EQ(Walk(1), 3);
    EXPECT_EQ(Actions(), (std::vector<int>{kConsume, kConsume, kRecord}));
    EXPECT_EQ(calls.back().node, 6);
    EXPECT_EQ(work_.context->clause.itemsExhausted, 1);
}

// Node 39 expects 'z', which a noun does not have. Its action runs all the same, because the jump
// skips the test.
TEST_F(ClauseWalk, ActionFortyNineGoesOnWithNode39sAction) {
    Load({{1, 2, 0, 0, kJump, ' ', ' '}, {39, 0, 0, 1, kEmit, 'z', ' '}});
    EXPECT_EQ(Walk(1), 2);
    EXPECT_EQ(Actions(), (std::vector<int>{kJump, kEmit}));
}

// A damaged network must neither hang the walk nor leave it where it began, or a caller stepping
// from group to group would make no progress. Each case starts at item 3 and has to come back with
// 4.
TEST_F(ClauseWalk, BadNetworksEndTheWalkPastItsFirstItem) {
    const struct {
        const char *what;
        Node node;
    } cases[] = {
        {"next node past 106", {1, 107, 0, 0, kRecord, ' ', ' '}},
        {"next node 0", {1, 0, 0, 0, kRecord, ' ', ' '}},
        {"negative next node", {1, -3, 0, 0, kRecord, ' ', ' '}},
        {"sub-network past 106", {1, 2, 200, 0, kRecord, ' ', ' '}},
        {"loop without consuming", {1, 1, 0, 0, kRecord, ' ', ' '}},
        {"action number out of range", {1, 1, 0, 0, 300, ' ', ' '}},
        {"failing tests off the end", {1, 1, 0, 1, kEmit, 'z', ' '}},
    };
    for (const auto &c : cases) {
        Tables().clauseNetwork = ClauseNetwork{};
        Load({c.node});
        EXPECT_EQ(Walk(3), 4) << c.what;
    }
    // A walk that moved back before its start still ends past its start.
    Tables().clauseNetwork = ClauseNetwork{};
    Load({{1, 0, 0, 0, 0, ' ', ' '}});
    EXPECT_EQ(Walk(2), 3);
}

// The entry written is for the item before the current one. Starting at item 2, the entries name
// items 1, 2 and 3, and the walk stops at item 5, one past the item count of 4.
TEST_F(ClauseWalk, TheRealModuleActionsEmitAndMoveOnUntilTheItemsRunOut) {
    // Emit the group entry, then a clause boundary that consumes the item:
    // one entry per item until the items run out.
    Load({{1, 2, 0, 0, 1, ' ', ' '}, {2, 1, 0, 0, 72, ' ', ' '}});
    std::int16_t item = 2;
    RestructureClauses(*work_.context, item);
    EXPECT_EQ(item, 5);
    EXPECT_EQ(work_.context->orderLength, 3);
    EXPECT_EQ(work_.context->orderItems[1], 1);
    EXPECT_EQ(work_.context->orderItems[3], 3);
}

TEST_F(ClauseWalk, ANetworkLoadedFromAGrammarFileWalksItsSubNetwork) {
    // Node 1 calls the noun sub-network at node 20, which takes one noun and
    // returns to node 1 + 3, where the group is emitted.
    const char source[] = "header 0\n"
                          "node 1 0 20 0 0 0 0\n"
                          "node 4 0 0 0 11 0 0\n"
                          "node 20 3 0 1 5 n 1\n";
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("clause-walk-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "grammar.re";
    ASSERT_TRUE(tvdata::BuildReGrammarFromText(source, file));
    // Four bytes of header, then 106 nodes of 10 bytes: four 16-bit numbers and two characters
    // each. This is also why 106 is the highest node number.
    EXPECT_EQ(std::filesystem::file_size(file), 4u + 1060u);
    const std::string stem = (folder / "grammar").string();
    ModuleTables &tables = Tables();
    // The loader takes the path without its extension from this buffer and gets "re" separately.
    // Filling it with zeros and copying at most one byte less than its size keeps the path
    // terminated.
    tables.nameBuffer.fill(0);
    stem.copy(tables.nameBuffer.data(), tables.nameBuffer.size() - 1);
    ASSERT_EQ(LoadClauseNetwork("re", tables), kStatusLoaded);
    // The network is in memory by now, so the files can go before the walk.
    std::filesystem::remove_all(folder);
    EXPECT_EQ(Walk(2), 4);
    EXPECT_EQ(Actions(), (std::vector<int>{kConsume, kEmit}));
    EXPECT_EQ(calls[1].node, 4);
}

// The preposition that opened a phrase in an earlier group of the chunk names no item of the
// next group: a walk starts without it, while the other values an earlier walk left (the
// group's start item, the phrase's count) stay until an action sets them.
TEST_F(ClauseWalk, AWalkStartsWithoutThePhraseHeadOfAnEarlierGroup) {
    Load({{1, 2, 0, 0, kConsume, 0, 0}, {2, 0, 0, 0, kEmit, 0, 0}});
    work_.context->clause.phraseHeadItem = 3;
    work_.context->clause.groupStartItem = 3;
    work_.context->clause.phraseCount = 2;
    EXPECT_EQ(Walk(1), 3);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].phraseHead, 0);
    EXPECT_EQ(work_.context->clause.groupStartItem, 3);
    EXPECT_EQ(work_.context->clause.phraseCount, 2);
}

// Values set in the first context must not appear in the second, and a new chunk passed through
// XsintRe must clear those left by an earlier one. The single noun is just enough input for a
// chunk.
TEST(ClauseWalkState, StartsAfreshWithEachChunkAndIsKeptPerContext) {
    auto first = std::make_unique<SynthesisContext>();
    auto second = std::make_unique<SynthesisContext>();
    InitSynthesisContext(*first, 0);
    InitSynthesisContext(*second, 0);
    first->clause.bookmarkItem = 7;
    first->clause.groupStartItem = 3;
    first->clause.phraseHeadItem = 4;
    EXPECT_EQ(second->clause.bookmarkItem, 0);
    auto items = std::make_unique<rupair::SentenceItem[]>(251);
    std::memset(items.get(), 0, 251 * sizeof(rupair::SentenceItem));
    std::memcpy(items[1].code, "n4 m                          ", 30);
    std::strcpy(items[1].text, "book#");
    std::int16_t count = 1;
    XsintRe(*first, &count, items.get());
    EXPECT_EQ(first->clause.bookmarkItem, 0);
    EXPECT_EQ(first->clause.groupStartItem, 0);
    EXPECT_EQ(first->clause.phraseHeadItem, 0);
}

} // namespace clause_network_test
} // namespace
