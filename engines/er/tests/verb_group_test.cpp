// The verb-group walk over hand-written networks: how nodes, calls and
// returns are followed, how a damaged network ends the walk, and what the
// actions do to the group code and the items.
#include "wordclass/verb_group.h"

#include "verb_network_fixture.h"

#include "platform/oem_literal.h"

#include <gtest/gtest.h>

#include <optional>

namespace erxlat::testing {
namespace {

namespace verb_group_test {

// Tests the verb-group walk on small networks and item chunks written by hand, comparing the
// cursor, auxiliary, head, group code and items with expected values. A walking test fills the
// network, sets the items, closes the chunk and only then calls Walk, which hands the context's
// group code to WalkVerbGroupNetwork. The first tests cover routing and the ways a walk ends, the
// table of phrases covers the actions, and the last tests call the negation, auxiliary and
// complement functions directly on prepared state. Table cases share one context, so each sets up
// again what it reads.
#define RU(text) std::string(platform::oem866(text).view())

// Item numbers as the walk leaves them. Auxiliary and head can both still be the start item, as in
// the untested-node case, which starts at 1 and ends with {2, 1, 1}.
struct WalkResult {
    std::int16_t cursor;
    std::int16_t auxiliary;
    std::int16_t head;
};

class VerbWalkTest : public NetworkChunk {
protected:
    // The start item goes in through cursor, and the final position comes back through the same
    // variable. Auxiliary and head begin at -7, which is no item number, so an expected value can
    // match only if the walk has written it.
    WalkResult Walk(std::int16_t start) {
        std::int16_t cursor = start;
        std::int16_t auxiliary = -7;
        std::int16_t head = -7;
        WalkVerbGroupNetwork(*context, cursor, auxiliary, head, G());
        return {cursor, auxiliary, head};
    }
    // Points into the context's own buffer, so the bytes that actions write during a walk are the
    // ones GroupCode reads afterwards.
    char *G() { return context->verbGroup.groupCode.data(); }
    // The explicit length takes all kCodeLength bytes and does not rely on a terminator.
    std::string GroupCode() { return std::string(G(), kCodeLength); }
    // Fills items 1 to n with identical verbs of form 2, for tests where the route through the
    // network matters more than the words. A form other than 2 after the walk therefore comes from
    // an action.
    void Verbs(int n) {
        for (int k = 1; k <= n; ++k)
            Set(k, Code("v"), "a#", {{450, 2}});
        Chunk(n);
    }
};

// Each case checks one routing rule through the item numbers it leaves. Action 9 steps the cursor
// by one; action 60 does so too and leaves the head on the item it stepped from, so cursor and
// head together tell which nodes ran.
TEST_F(VerbWalkTest, NodesTestsCallsAndReturns) {
    const struct {
        const char *name;
        // A row holds the node number, next node, called node, test, action, the character the
        // test wants, and a return mark of '1'. On a node that returns from a call, the next field
        // is an offset added to the calling node: 3 after a call at node 1 leads to node 4.
        std::vector<NodeRow> nodes;
        int items;
        // In the failed-test case node 1 does not run its action, so node 2 still finds the cursor
        // on item 1; its action 60 steps to 2 with the head on 1, giving {2, 1, 1}. In the
        // passed-test case action 9 runs first, and the same action 60 gives {3, 1, 2}.
        WalkResult want;
    } kCases[] = {
        // No test: the action runs on any item; a return at depth 0 ends.
        {"untested node", {{1, 2, 0, 0, 9, '0', '1'}}, 3, {2, 1, 1}},
        // A failed test goes to the next node by number, not by its next.
        {"failed test", {{1, 50, 0, 1, 9, 'x', '0'}, {2, 0, 0, 0, 60, '0', '1'}}, 3, {2, 1, 1}},
        {"passed test",
         {{1, 3, 0, 1, 9, 'v', '0'}, {2, 0, 0, 0, 60, '0', '1'}, {3, 0, 0, 0, 60, '0', '1'}},
         3,
         {3, 1, 2}},
        // Node 5 returns with offset 3: node 1 + 3 runs its action at once,
        // although its own test would fail and the cursor passed the end.
        {"return offset",
         {{1, 0, 5, 0, 0, '0', '0'},
          {4, 7, 0, 1, 60, 'Q', '0'},
          {5, 3, 0, 0, 9, '0', '1'},
          {7, 0, 0, 0, 14, '0', '1'}},
         1,
         {3, 1, 2}},
        // After the return the auxiliary item comes back from the stack.
        {"auxiliary restored",
         {{1, 0, 2, 0, 0, '0', '0'},
          {2, 3, 0, 0, 9, '0', '0'},
          {3, 4, 0, 0, 11, '0', '1'},
          {5, 0, 0, 0, 0, '0', '1'}},
         3,
         {2, 1, 2}},
        // A cursor past the last item ends the walk at the next node.
        {"cursor past the end",
         {{1, 2, 0, 0, 9, '0', '0'}, {2, 0, 0, 0, 60, '0', '1'}},
         1,
         {2, 1, 1}},
    };
    for (const auto &c : kCases) {
        Network(c.nodes);
        // The chunk's length is part of the case: with a single item, one step already puts the
        // cursor past the end.
        Verbs(c.items);
        const WalkResult got = Walk(1);
        EXPECT_EQ(got.cursor, c.want.cursor) << c.name;
        EXPECT_EQ(got.auxiliary, c.want.auxiliary) << c.name;
        EXPECT_EQ(got.head, c.want.head) << c.name;
    }
}

// Nodes 1 to depth each call the node after them, so the number of open calls equals depth when
// the innermost node is reached.
TEST_F(VerbWalkTest, TenNestedCallsAreAllowedAndTheEleventhEndsTheWalk) {
    for (const int depth : {10, 11}) {
        std::vector<NodeRow> nodes;
        for (int k = 1; k <= depth; ++k)
            nodes.push_back({k, 0, k + 1, 0, 0, '0', '0'});
        // The innermost node steps the cursor with action 60, and its successor writes 'i' at
        // position 18 with action 14. These are two separate traces of whether the deepest call
        // was entered.
        nodes.push_back({depth + 1, depth + 2, 0, 0, 60, '0', '0'});
        nodes.push_back({depth + 2, 0, 0, 0, 14, '0', '1'});
        Network(nodes);
        Verbs(3);
        const WalkResult got = Walk(1);
        // At depth 10 the cursor goes from 1 to 2. At depth 11 the walk ends before the innermost
        // node, and the cursor stays on the start item, since action 0 of the calling nodes does
        // not step it.
        EXPECT_EQ(got.cursor, depth == 10 ? 2 : 1) << depth;
        EXPECT_EQ(GroupCode()[18], depth == 10 ? 'i' : '0') << depth;
    }
}

// These networks hold a bad node number, run in circles or step off the front of the chunk. The
// walk has to come back to its caller each time, so an endless loop would show as a test that
// hangs.
TEST_F(VerbWalkTest, ADamagedNetworkEndsTheWalk) {
    const struct {
        const char *name;
        // Node 203 is the last of the table, so 204 and 300 lie past it. In the return case 250 is
        // an offset: from the call at node 1 it leads to 251.
        std::vector<NodeRow> nodes;
    } kCases[] = {
        {"next past the table", {{1, 204, 0, 0, 9, '0', '0'}}},
        {"negative next", {{1, -5, 0, 0, 9, '0', '0'}}},
        {"next 0", {{1, 0, 0, 0, 9, '0', '0'}}},
        {"sub-network past the table", {{1, 0, 300, 0, 9, '0', '0'}}},
        {"failed test on the last node",
         {{203, 0, 0, 1, 9, 'x', '0'}, {1, 203, 0, 0, 9, '0', '0'}}},
        {"return lands past the table", {{1, 0, 2, 0, 0, '0', '0'}, {2, 250, 0, 0, 9, '0', '1'}}},
        // A network that calls itself without consuming an item.
        {"self call", {{1, 0, 1, 0, 0, '0', '0'}}},
        // A call and a return that land on the calling node again.
        {"call and return loop", {{1, 1, 2, 0, 0, '0', '0'}, {2, 0, 0, 0, 0, '0', '1'}}},
        // A loop with no call at all.
        {"plain loop", {{1, 1, 0, 0, 0, '0', '0'}}},
        // The cursor walked back before the chunk.
        {"cursor before the chunk", {{1, 1, 0, 0, 32, '0', '0'}}},
    };
    for (const auto &c : kCases) {
        Network(c.nodes);
        Verbs(3);
        // Item 0 lies before the chunk, which starts at 1. Its code and text are kept to show that
        // a cursor moving backwards changes nothing there.
        const std::string before = CodeOf(0) + TextOf(0);
        // Starting at item 2 gives action 32 one valid step back to item 1 before the next step
        // reaches 0.
        Walk(2);
        EXPECT_EQ(CodeOf(0) + TextOf(0), before) << c.name;
        // Whatever ran before the walk stopped, the group keeps its class byte.
        EXPECT_EQ(GroupCode()[0], 'v') << c.name;
    }
}

TEST_F(VerbWalkTest, ActionsWithoutEffectStillFollowNextAndReturn) {
    // The numbers lie between working actions as well as above them, up to 255. Each must leave
    // the data alone without stopping the route.
    for (const int action : {0, 1, 23, 44, 48, 49, 58, 70, 74, 200, 255}) {
        // Node 2 steps the cursor with action 9. A final cursor of 2 therefore shows both that the
        // tested action left it at 1 and that the walk went on to the next node.
        Network({{1, 2, 0, 0, action, '0', '0'}, {2, 0, 0, 0, 9, '0', '1'}});
        Verbs(3);
        const WalkResult got = Walk(1);
        EXPECT_EQ(got.cursor, 2) << action;
        EXPECT_EQ(GroupCode(), Code("v")) << action;
        EXPECT_EQ(TextOf(1), "a#") << action;
        EXPECT_EQ(PairsOf(1), Pairs({{450, 2}})) << action;
    }
}

// An item of the action cases: code, text and its first pair.
struct CaseItem {
    std::string code;
    std::string text;
    // One pair of paradigm and form for each item, even where the text holds two readings, as in
    // "мог#смог#".
    Pair pair;
};

// The expectations are lists of places to look at. An empty list or an absent walk checks nothing,
// so a case states just the effects it is about.
struct ActionCase {
    const char *name;
    // Run in the order given. For example 9, 9, 32, 10 from item 1 take the cursor to 2, 3, back
    // to 2 and on to 3, and the last one leaves the head on item 2, hence {3, 1, 2}.
    std::vector<int> actions;
    std::vector<CaseItem> items;
    // Not always 1: the question with an adverb before its auxiliary starts at 2 and the pronoun
    // joined by «и» at 4, because the outcome depends on items in front of the cursor.
    int start;
    // Without a value, the cursor, auxiliary and head of the case are not compared.
    std::optional<WalkResult> walk;
    // The byte \xEF at position 26 marks a negated group. It is expected when «не» was an item of
    // its own and also when the auxiliary's text already began with it, as in "не б#".
    std::vector<std::pair<int, char>> group; // positions of the group code
    // A moved negation shows in two texts. In "does not sleep" the empty auxiliary becomes "не#"
    // and the old item "@#"; in the "did" case "дела#" becomes "не дела#". In "does never sleep"
    // the auxiliary stays empty, and the adverb's item becomes "никогда не#".
    std::vector<std::pair<int, std::string>> texts;
    // Codes above 1000 carry the reflexive flag, which has to survive the change: 21 becomes 6 in
    // the reading case, and 1021 becomes 1006 in the laughing one.
    std::vector<std::pair<int, std::int16_t>> forms; // first form codes
    // These concern the item's own code, not the group's: the adverb "on" enters as "d000l" and
    // leaves as "a000000000".
    std::vector<std::pair<int, std::string>> codes;  // starts of item codes
};

// Runs chains of actions over short phrases and checks their combined effect. In "does not sleep"
// the chain 2, 37, 7, 14 takes the cursor from the auxiliary over «не» to the verb on item 3; by
// the end the verb's form 2 has become 6 and position 18 holds 'i'.
TEST_F(VerbWalkTest, ActionsBuildTheGroup) {
    // Serves as input and as expected text: an empty auxiliary that takes the negation ends up
    // holding exactly this string.
    const std::string notHash = RU("не#");
    // Neighbouring cases often differ in one item to pin down a choice. In "has come", with or
    // without a plain «не», action 33 turns form 2 into 101, but "никогда#" makes it 7, whether it
    // stands after the auxiliary or before it. Likewise the present of "be" before an adjective
    // becomes "-#" after a noun, after a pronoun joined by «и» or at the start of the chunk, and
    // stays "@#" after a lone pronoun.
    const ActionCase kCases[] = {
        {"does not sleep: 3rd person, negation moved onto the auxiliary",
         {2, 37, 7, 14},
         {{Code("v3003"), "@#", {kFixedTextParadigm, 0}},
          {Code("d"), notHash, {kFixedTextParadigm, 0}},
          {Code("v"), RU("сп#"), {450, 2}}},
         1,
         WalkResult{3, 1, 3},
         {{0, 'v'}, {1, '3'}, {2, 'm'}, {18, 'i'}, {26, '\xEF'}},
         {{1, notHash}, {2, "@#"}},
         {{3, 6}},
         {}},
        {"does never sleep: the adverb takes the negation",
         {2, 45, 7, 14},
         {{Code("v3003"), "@#", {kFixedTextParadigm, 0}},
          {Code("d0000n"), RU("никогда#"), {kFixedTextParadigm, 0}},
          {Code("v"), RU("сп#"), {450, 2}}},
         1,
         WalkResult{3, 1, 3},
         {{26, '\xEF'}},
         {{1, "@#"}, {2, RU("никогда не#")}},
         {{3, 6}},
         {}},
        {"do plural: form 2",
         {2, 7},
         {{Code("v3003e"), "@#", {kFixedTextParadigm, 0}}, {Code("v"), RU("сп#"), {450, 2}}},
         1,
         WalkResult{2, 1, 2},
         {{2, 'e'}},
         {},
         {{2, 3}},
         {}},
        {"has been reading: the present of the -ing form",
         {5, 60, 6, 16},
         {{Code("v2003"), "@#", {kFixedTextParadigm, 0}},
          {Code("v"), "@#", {kFixedTextParadigm, 0}},
          {Code("v", {{8, 't'}}), RU("чита#"), {450, 21}}},
         1,
         WalkResult{3, 1, 3},
         {{1, '3'}, {2, 'm'}, {7, 'h'}, {10, '\xE9'}, {18, 'i'}},
         {},
         {{3, 6}},
         {}},
        {"has been laughing: a reflexive verb keeps its flag",
         {5, 60, 6, 16},
         {{Code("v2003"), "@#", {kFixedTextParadigm, 0}},
          {Code("v"), "@#", {kFixedTextParadigm, 0}},
          {Code("v", {{8, 't'}}), RU("сме#"), {450, 1021}}},
         1,
         WalkResult{3, 1, 3},
         {},
         {},
         {{3, 1006}},
         {}},
        {"infinitive item: form 1 and class i",
         {2},
         {{Code("i"), "a#", {450, 2}}, {Code("v"), "b#", {450, 2}}},
         1,
         WalkResult{2, 1, 1},
         {{0, 'i'}, {1, 'e'}, {10, '\xE9'}},
         {},
         {},
         {}},
        {"will: future, an own negation stays with the auxiliary",
         {3, 7, 14},
         {{Code("v1003"), RU("не б#"), {kFixedTextParadigm, 0}}, {Code("v"), RU("сп#"), {450, 2}}},
         1,
         WalkResult{2, 1, 2},
         {{4, 'f'}, {1, '3'}, {26, '\xEF'}},
         {{1, RU("не б#")}},
         {{2, 2}},
         {}},
        {"will never: the simple future keeps the adverb's words before «не»",
         {3, 45, 39, 7, 54},
         {{Code("v1003"), RU("б#"), {729, 105}},
          {Code("d"), RU("никогда#"), {kFixedTextParadigm, 0}},
          {Code("v"), RU("забыва#"), {450, 2}}},
         1,
         WalkResult{3, 1, 3},
         {{4, 'f'}, {26, '\xEF'}},
         {{1, RU("никогда не#")}, {2, "@#"}},
         {{3, 105}},
         {}},
        {"will not: the simple future keeps «не» alone",
         {3, 37, 39, 7, 54},
         {{Code("v1003"), RU("б#"), {729, 105}},
          {Code("f"), RU("не#"), {kFixedTextParadigm, 0}},
          {Code("v"), RU("прид#"), {450, 2}}},
         1,
         WalkResult{3, 1, 3},
         {{4, 'f'}, {26, '\xEF'}},
         {{1, RU("не#")}, {2, "@#"}},
         {{3, 105}},
         {}},
        {"will: the simple future empties the auxiliary",
         {3, 7, 54},
         {{Code("v1003"), RU("б#"), {729, 105}}, {Code("v"), RU("прид#"), {450, 2}}},
         1,
         WalkResult{2, 1, 2},
         {{4, 'f'}},
         {{1, "@#"}},
         {{2, 105}},
         {}},
        {"modal after 'if': бы on every group",
         {4},
         {{Code("j000w"), "if#", {kFixedTextParadigm, 0}},
          {Code("m"), "he#", {kFixedTextParadigm, 0}},
          {Code("v", {{7, 'c'}}), RU("мог#") + RU("смог#"), {450, 2}}},
         3,
         WalkResult{4, 3, 3},
         {{4, 'm'}},
         {{3, RU("мог&бы#") + RU("смог&бы#")}},
         {},
         {}},
        {"have of kind 5 before an infinitive: б on the next item",
         {5},
         {{Code("v5003"), "@#", {kFixedTextParadigm, 0}}, {Code("i"), "go#", {450, 2}}},
         1,
         WalkResult{2, 1, 1},
         {{24, 'd'}, {7, 'h'}},
         {{2, RU("б#")}},
         {{2, 2}},
         {{2, "v00000r0s00t"}}},
        {"did: past end, negation put before the auxiliary's text",
         {2, 45, 8},
         {{Code("v3003"), RU("дела#"), {450, 2}},
          {Code("d"), notHash, {kFixedTextParadigm, 0}},
          {Code("v"), RU("сп#"), {450, 2}}},
         1,
         WalkResult{3, 1, 1},
         {{8, '1'}, {13, 'r'}, {26, '\xEF'}},
         {{1, RU("не дела#")}, {2, "@#"}},
         {{1, 6}},
         {}},
        {"present be after a noun before an adjective: the dash",
         {9, 19},
         {{Code("n"), RU("друзья#"), {101, 7}},
          {Code("v1"), "@#", {729, 2}},
          {Code("a"), RU("хорош#"), {201, 7}},
          {Code("n"), RU("студент#"), {101, 7}}},
         2,
         std::nullopt,
         {{13, 'r'}, {18, 't'}},
         {{2, "-#"}},
         {},
         {}},
        {"present be after a pronoun before an adjective: no dash",
         {9, 19},
         {{Code("m"), RU("они#"), {kFixedTextParadigm, 0}},
          {Code("v1"), "@#", {729, 2}},
          {Code("a"), RU("хорош#"), {201, 7}},
          {Code("n"), RU("друз#"), {101, 7}}},
         2,
         std::nullopt,
         {{13, 'r'}, {18, 't'}},
         {{2, "@#"}},
         {},
         {}},
        {"present be after a pronoun joined by and: the dash",
         {9, 19},
         {{Code("n"), RU("брат#"), {101, 7}},
          {Code("c"), RU("и#"), {kFixedTextParadigm, 0}},
          {Code("m"), RU("я#"), {kFixedTextParadigm, 0}},
          {Code("v1"), "@#", {729, 2}},
          {Code("a"), RU("хорош#"), {201, 7}},
          {Code("n"), RU("друз#"), {101, 7}}},
         4,
         std::nullopt,
         {{13, 'r'}, {18, 't'}},
         {{4, "-#"}},
         {},
         {}},
        {"present be opening the chunk: the dash",
         {9, 19},
         {{Code("v1"), "@#", {729, 2}},
          {Code("a"), RU("хорош#"), {201, 7}},
          {Code("n"), RU("друз#"), {101, 7}}},
         1,
         std::nullopt,
         {{13, 'r'}, {18, 't'}},
         {{1, "-#"}},
         {},
         {}},
        {"has come: the perfective past",
         {9, 33},
         {{Code("v6"), "@#", {kFixedTextParadigm, 0}}, {Code("v"), RU("приход#"), {450, 2}}},
         1,
         WalkResult{2, 1, 2},
         {},
         {},
         {{2, 101}},
         {}},
        {"has not come: the perfective past",
         {9, 37, 33},
         {{Code("v6"), "@#", {kFixedTextParadigm, 0}},
          {Code("f"), notHash, {kFixedTextParadigm, 0}},
          {Code("v"), RU("приход#"), {450, 2}}},
         1,
         WalkResult{3, 1, 3},
         {},
         {},
         {{3, 101}},
         {}},
        {"has never come: the imperfective past",
         {9, 45, 33},
         {{Code("v6"), "@#", {kFixedTextParadigm, 0}},
          {Code("d0f"), RU("никогда#"), {kFixedTextParadigm, 0}},
          {Code("v"), RU("приход#"), {450, 2}}},
         1,
         WalkResult{3, 1, 3},
         {},
         {},
         {{3, 7}},
         {}},
        {"never before the auxiliary of a question: the imperfective past",
         {9, 33},
         {{Code("d0f"), RU("никогда#"), {kFixedTextParadigm, 0}},
          {Code("v6"), "@#", {kFixedTextParadigm, 0}},
          {Code("v"), RU("приход#"), {450, 2}}},
         2,
         WalkResult{3, 2, 3},
         {},
         {},
         {{3, 7}},
         {}},
        {"has written: the past series of the perfective",
         {9, 26, 7},
         {{Code("v6"), "@#", {kFixedTextParadigm, 0}}, {Code("e"), RU("написа#"), {450, 2}}},
         1,
         std::nullopt,
         {},
         {},
         {{2, 101}},
         {}},
        {"has never written: the past series of the imperfective",
         {9, 45, 26, 7},
         {{Code("v6"), "@#", {kFixedTextParadigm, 0}},
          {Code("d0f"), RU("никогда#"), {kFixedTextParadigm, 0}},
          {Code("e"), RU("писа#"), {450, 2}}},
         1,
         std::nullopt,
         {},
         {},
         {{3, 7}},
         {}},
        {"an adverb of kind 1 inside the group: the cursor steps past it",
         {46},
         {{Code("d0001"), RU("ещё#"), {kFixedTextParadigm, 0}},
          {Code("v"), RU("пришл#"), {450, 2}}},
         1,
         WalkResult{2, 1, 1},
         {},
         {{1, RU("ещё#")}},
         {},
         {}},
        {"a pronoun of the first person is no such adverb: the cursor stays on it",
         {46},
         {{Code("m00m1"), RU("мы#"), {kFixedTextParadigm, 0}}, {Code("v"), RU("пришл#"), {450, 2}}},
         1,
         WalkResult{1, 1, 1},
         {},
         {{1, RU("мы#")}},
         {},
         {}},
        {"cursor steps and head",
         {9, 9, 32, 10},
         {{Code("v"), "a#", {450, 2}}, {Code("v"), "b#", {450, 2}}, {Code("v"), "c#", {450, 2}}},
         1,
         WalkResult{3, 1, 2},
         {},
         {},
         {},
         {}},
        {"on and off after to be",
         {18},
         {{Code("v"), "@#", {kFixedTextParadigm, 0}},
          {Code("d000l"), "on#", {kFixedTextParadigm, 0}},
          {Code("c"), RU("и#"), {kFixedTextParadigm, 0}},
          {Code("d000c"), "off#", {kFixedTextParadigm, 0}},
          {Code("."), ".#", {kFixedTextParadigm, 0}}},
         2,
         WalkResult{2, 2, 2},
         {{13, 'r'}, {15, '0'}, {18, 't'}},
         {{2, RU("включен#")}, {4, RU("выключен#")}},
         {{2, 1}, {4, 1}},
         {{2, "a000000000"}, {4, "a000000000"}}},
        {"on and off through the be auxiliary",
         {21},
         {{Code("v"), "@#", {kFixedTextParadigm, 0}},
          {Code("d000l"), "on#", {kFixedTextParadigm, 0}},
          {Code("c"), RU("и#"), {kFixedTextParadigm, 0}},
          {Code("d000c"), "off#", {kFixedTextParadigm, 0}},
          {Code("."), ".#", {kFixedTextParadigm, 0}}},
         2,
         WalkResult{2, 2, 2},
         {{10, '\xE9'}, {18, 't'}},
         {{2, RU("включен#")}, {4, RU("выключен#")}},
         {{2, 1}, {4, 1}},
         {{2, "a000000000"}, {4, "a000000000"}}},
        {"have to: име with the next form",
         {2, 22},
         {{Code("v3003"), notHash, {450, 2}}, {Code("."), ".#", {kFixedTextParadigm, 0}}},
         1,
         WalkResult{2, 1, 1},
         {{15, 'b'}, {19, '\xA8'}, {26, '\xEF'}},
         {{1, RU("не име#")}},
         {{1, 6}},
         {}},
        {"may: можно with было бы for a plural past",
         {2, 40},
         {{Code("v301", {{6, 'p'}}), "may#", {kFixedTextParadigm, 0}}, {Code("v"), "a#", {450, 2}}},
         1,
         WalkResult{2, 1, 1},
         {{3, 'p'}, {18, 'i'}},
         {{1, RU("можно было бы#")}},
         {},
         {}},
        {"must not: нельзя",
         {9, 37, 40},
         {{Code("v3002"), "must#", {kFixedTextParadigm, 0}},
          {Code("d"), notHash, {kFixedTextParadigm, 0}},
          {Code("v"), "a#", {450, 2}}},
         1,
         std::nullopt,
         {},
         {{1, RU("нельзя#")}, {2, "@#"}},
         {},
         {}},
        {"already inside the group, then a negation after it",
         {9, 63, 65},
         {{Code("v"), notHash, {kFixedTextParadigm, 0}},
          {Code("d"), "already#", {kFixedTextParadigm, 0}},
          {Code("."), ".#", {kFixedTextParadigm, 0}}},
         1,
         WalkResult{3, 1, 1},
         {{26, '\xEF'}},
         {{1, RU("уже не#")}, {2, "@#"}},
         {},
         {}},
        {"will have to: придется",
         {69},
         {{Code("v0000000m"), "will#", {kFixedTextParadigm, 0}}, {Code("v"), "a#", {450, 2}}},
         1,
         WalkResult{2, 1, 1},
         {{5, 'c'}, {13, 'o'}},
         {{1, RU("придется#")}},
         {},
         {}},
        // A modal, "have" and a past form: the walk stands on the past form as the head
        // (actions 11, 9, 9, 36) when action 67 runs.
        {"could have helped: the perfective past becomes the perfective infinitive",
         {11, 9, 9, 36, 67},
         {{Code("v30100pd"), RU("мо#"), {417, 7}},
          {Code("v"), "@#", {kFixedTextParadigm, 0}},
          {Code("v009"), RU("помо#"), {447, 101}}},
         1,
         WalkResult{3, 1, 3},
         {},
         {},
         {{3, 100}},
         {}},
        {"should have told: the infinitive also without the perfective mark, был on the modal",
         {11, 9, 9, 36, 67},
         {{Code("v30200p0s"), RU("долж#"), {313, 28}},
          {Code("v"), "@#", {kFixedTextParadigm, 0}},
          {Code("v009"), RU("сказа#"), {450, 101}}},
         1,
         WalkResult{3, 1, 3},
         {},
         {{1, RU("долж&б#")}},
         {{3, 100}},
         {}},
        {"should have laughed: an imperfective reflexive past becomes its infinitive",
         {11, 9, 9, 36, 67},
         {{Code("v30200p0s"), RU("долж#"), {313, 28}},
          {Code("v"), "@#", {kFixedTextParadigm, 0}},
          {Code("v009"), RU("сме#"), {450, 1007}}},
         1,
         WalkResult{3, 1, 3},
         {},
         {},
         {{3, 1002}},
         {}},
        // "have lived here for twelve years": the perfect before "for" and a numeral is the
        // present, and "for" loses its word; without the numeral it is the perfective past.
        {"perfect with a duration: the present, for without a word",
         {26},
         {{Code("v"), RU("жи#"), {415, 2}},
          {Code("d"), "here#", {kFixedTextParadigm, 0}},
          {Code("p001t"), RU("в течение#"), {kFixedTextParadigm, 0}},
          {Code("h"), RU("двенадцат#"), {94, 1}}},
         1,
         std::nullopt,
         {{3, 'r'}},
         {{3, "@#"}},
         {},
         {{3, "d001t"}}},
        {"perfect before for and a noun: the perfective past",
         {26},
         {{Code("v"), RU("жи#"), {415, 2}},
          {Code("p001t"), RU("в течение#"), {kFixedTextParadigm, 0}},
          {Code("n"), RU("лет#"), {1, 1}}},
         1,
         std::nullopt,
         {{3, 'p'}, {6, 'p'}},
         {{2, RU("в течение#")}},
         {},
         {{2, "p001t"}}},
        {"could not have helped: the negation goes onto the modal, not the infinitive",
         {11, 9, 37, 9, 36, 67},
         {{Code("v30100pd"), RU("мо#"), {417, 7}},
          {Code("d"), notHash, {kFixedTextParadigm, 0}},
          {Code("v"), "@#", {kFixedTextParadigm, 0}},
          {Code("v009"), RU("помо#"), {447, 101}}},
         1,
         std::nullopt,
         {},
         {{1, RU("не мо#")}, {2, "@#"}},
         {{4, 100}},
         {}},
        {"must have helped: the supposition keeps the perfective past",
         {11, 9, 9, 36, 67},
         {{Code("v30200p0i"), RU("долж#"), {313, 28}},
          {Code("v"), "@#", {kFixedTextParadigm, 0}},
          {Code("v009"), RU("помо#"), {447, 101}}},
         1,
         WalkResult{3, 1, 3},
         {{3, 'p'}},
         {},
         {{3, 101}},
         {}},
        {"adverb before a participle loses its word readings",
         {73},
         {{Code("v"), "a#", {450, 2}},
          {Code("a", {{11, 't'}}), RU("быстр#") + "x#", {350, 1}},
          {Code("."), ".#", {kFixedTextParadigm, 0}}},
         1,
         WalkResult{1, 1, 1},
         {},
         {},
         {},
         {}},
    };
    // The context is shared by all cases, so network, items and chunk are built again before each
    // walk.
    for (const ActionCase &c : kCases) {
        // The actions form one chain without calls, so they run in the listed order and the call
        // stack stays empty.
        Straight(c.actions);
        int k = 0;
        // Items are numbered from 1, and after the loop k is the chunk's length.
        for (const CaseItem &item : c.items)
            Set(++k, item.code, item.text, {item.pair});
        Chunk(k);
        const WalkResult got = Walk(static_cast<std::int16_t>(c.start));
        if (c.walk) {
            EXPECT_EQ(got.cursor, c.walk->cursor) << c.name;
            EXPECT_EQ(got.auxiliary, c.walk->auxiliary) << c.name;
            EXPECT_EQ(got.head, c.walk->head) << c.name;
        }
        // Only the listed positions are compared; other bytes of the group code may have changed
        // too.
        for (const auto &[p, ch] : c.group)
            EXPECT_EQ(GroupCode()[static_cast<std::size_t>(p)], ch) << c.name << " G[" << p << "]";
        for (const auto &[item, text] : c.texts)
            EXPECT_EQ(TextOf(item), text) << c.name << " item " << item;
        // This is the form of the item's first reading. After a modal with "have", 101 becomes 100
        // and the reflexive 1007 becomes 1002, while "must have helped" keeps 101, because a
        // supposition leaves the verb in the past.
        for (const auto &[item, form] : c.forms)
            EXPECT_EQ(Item(item).forms[0], form) << c.name << " item " << item;
        // Only as many bytes are compared as the expected string has. In the duration case "p001t"
        // becomes "d001t" and loses its words because a numeral follows; before a noun both the
        // code and "в течение#" stay.
        for (const auto &[item, code] : c.codes)
            EXPECT_EQ(CodeOf(item).substr(0, code.size()), code) << c.name << " item " << item;
    }
}

// The same form is reached by two routes: action 12 after a return from a call, and action 13 in a
// plain chain. Both turn form 2 into 7.
TEST_F(VerbWalkTest, PassiveHeadChangesTheSavedFormOnlyWithAStack) {
    // Inside a call, action 27 writes its form code into the stack entry, so
    // it survives the return; at the top level there is no entry to change.
    Network({{1, 0, 2, 0, 0, '0', '0'}, {2, 2, 0, 0, 27, '0', '1'}, {3, 0, 0, 0, 12, '0', '1'}});
    // Node 2 returns with offset 2 to the call at node 1, so node 3 runs next. Action 27 has moved
    // the cursor on from item 1 by then, which is why item 2 is the one that changes.
    Verbs(3);
    Walk(1);
    // F 6 comes back from the stack and is lowered by one: 2 + 5.
    EXPECT_EQ(Item(2).forms[0], 7);

    Straight({27, 13});
    // Needed again because the first walk has already changed the form of item 2.
    Verbs(3);
    Walk(1);
    EXPECT_EQ(Item(2).forms[0], 7);
}

// Calls MoveNegation directly with the target at item 1. The texts depend on whether the target
// has words and whether the negation is also the particle; in each case the pending number is
// cleared, the target recorded and the group marked as negated.
TEST_F(VerbWalkTest, NegationMoves) {
    const std::string notHash = RU("не#");
    const struct {
        const char *name;
        std::string targetText;
        // With a particle, item 2 holds "уже#" and «не» is added behind it. An empty target leaves
        // "уже не#" in item 2; the target "спит#" takes both words in front of its own, and item 2
        // is emptied.
        bool negationIsParticle;
        // pendingNegation then names the target itself, so there is nothing to move and its text
        // has to stay as it is.
        bool negationIsTarget;
        std::string wantTarget;
        // Not compared when the negation is the target, since item 1 is then both and wantTarget
        // covers it.
        std::string wantNegation;
    } kCases[] = {
        {"empty target", "@#", false, false, notHash, "@#"},
        {"target with words", RU("спит#"), false, false, RU("не спит#"), "@#"},
        {"particle, empty target", "@#", true, false, "@#", RU("уже не#")},
        {"particle before words", RU("спит#"), true, false, RU("уже не спит#"), "@#"},
        {"negation is the target", RU("спит#"), false, true, RU("спит#"), RU("спит#")},
    };
    for (const auto &c : kCases) {
        Set(1, Code("v"), c.targetText, {{450, 5}});
        Set(2, Code("d"), c.negationIsParticle ? RU("уже#") : notHash, {{kFixedTextParadigm, 0}});
        Chunk(2);
        // No walk runs here, so the state is written by hand. Without an active group code, the
        // mark is expected in groupCode itself.
        context->verbGroup.activeGroupCode = nullptr;
        // Removes the \xEF that the previous case left at position 26, so that the check below
        // proves this call wrote it.
        context->verbGroup.groupCode.fill('0');
        context->verbGroup.pendingNegation = c.negationIsTarget ? 1 : 2;
        // 0 stands for no particle, as item numbers start at 1.
        context->verbGroup.particleItem = c.negationIsParticle ? 2 : 0;
        MoveNegation(*context, 1);
        EXPECT_EQ(TextOf(1), c.wantTarget) << c.name;
        if (!c.negationIsTarget) {
            EXPECT_EQ(TextOf(2), c.wantNegation) << c.name;
        }
        EXPECT_EQ(context->verbGroup.pendingNegation, 0) << c.name;
        EXPECT_EQ(context->verbGroup.negationTarget, 1) << c.name;
        EXPECT_EQ(context->verbGroup.groupCode[26], '\xEF') << c.name;
    }
}

// A question of "have" with "not" after its pronoun subject: the empty auxiliary stays
// empty and «не» stays before the verb ("Has she not come?" «Она не пришла?»); a negation
// right after the auxiliary still moves onto it.
TEST_F(VerbWalkTest, NegationAfterAPronounSubjectStaysInPlace) {
    const std::string notHash = RU("не#");
    const struct {
        const char *name;
        std::string secondCode;
        std::string thirdCode;
        // The item number of «не», which also decides where the texts go. With 3 the pronoun
        // stands in between and nothing moves; with 2 the auxiliary takes "не#" and item 2 is
        // emptied.
        int negation;
        std::string want[3];
    } kCases[] = {
        {"has she not", Code("m"), Code("f"), 3, {"@#", RU("она#"), notHash}},
        {"has not she", Code("f"), Code("m"), 2, {notHash, "@#", RU("она#")}},
    };
    for (const auto &c : kCases) {
        Set(1, Code("v6"), "@#", {{kFixedTextParadigm, 0}});
        Set(2, c.secondCode, c.negation == 2 ? notHash : RU("она#"), {{kFixedTextParadigm, 0}});
        Set(3, c.thirdCode, c.negation == 3 ? notHash : RU("она#"), {{kFixedTextParadigm, 0}});
        Chunk(3);
        context->verbGroup.activeGroupCode = nullptr;
        context->verbGroup.groupCode.fill('0');
        context->verbGroup.pendingNegation = static_cast<std::int16_t>(c.negation);
        context->verbGroup.particleItem = 0;
        MoveNegation(*context, 1);
        // All three items are compared, since a wrong move would show in the item it left as well
        // as in the one it reached.
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(TextOf(k), c.want[k - 1]) << c.name << " item " << k;
        // Leaving «не» in place still settles the negation: the pending number is cleared and the
        // group is marked in both cases.
        EXPECT_EQ(context->verbGroup.pendingNegation, 0) << c.name;
        EXPECT_EQ(context->verbGroup.groupCode[26], '\xEF') << c.name;
    }
}

// Each helper adds a stem to what the item already holds and replaces its pairs. A "не" that is
// already there is kept: "не#" becomes "не б#".
TEST_F(VerbWalkTest, AuxiliaryWords) {
    Set(1, Code("v"), RU("не#"), {{450, 5}});
    Set(2, Code("v"), "", {{450, 5}});
    Chunk(2);
    // SetBeAuxiliary takes the form from this field, so the 4 turns up in the pair {729, 4} that
    // replaces {450, 5}.
    context->verbGroup.formCode = 4;
    SetBeAuxiliary(*context, 1);
    EXPECT_EQ(TextOf(1), RU("не б#"));
    EXPECT_EQ(PairsOf(1), Pairs({{729, 4}}));

    // The call changes this variable from 9 to 10, and the new value is the one stored in the
    // first pair.
    std::int16_t form = 9;
    AppendBeDolzh(*context, 2, form);
    // The '&' joins two words under a single '#', and each word has its own pair: form 10 for the
    // first and 31 for the second.
    EXPECT_EQ(TextOf(2), RU("б&долж#"));
    EXPECT_EQ(form, 10);
    EXPECT_EQ(PairsOf(2), Pairs({{729, 10}, {313, 31}}));

    // This text ends in a blank and has no closing '#'. The stem goes straight behind the blank,
    // and the mark is added after it.
    Set(2, Code("v"), RU("не "), {{450, 5}});
    // The byte at position 2 of the code picks the form: 'e' gives 28 here, and 'm' gives 31
    // below.
    AppendDolzh(*context, 2, Code("v0e").c_str());
    EXPECT_EQ(TextOf(2), RU("не долж#"));
    EXPECT_EQ(PairsOf(2)[0], (Pair{313, 28}));

    // A long text is cut at the text capacity, never written past it.
    Set(2, Code("v"), std::string(kItemTextLength, 'x'), {{450, 5}});
    AppendDolzh(*context, 2, Code("v0m").c_str());
    EXPECT_EQ(TextOf(2), std::string(kItemTextLength, 'x'));
    // No byte of the stem fits into the full text, yet the pair is still replaced.
    EXPECT_EQ(PairsOf(2)[0], (Pair{313, 31}));
}

// Uses a head verb, its object and the word after the object. The class of that third item decides
// which of the two test functions answers 1, and the matching function then rewrites the head and
// the third item.
TEST_F(VerbWalkTest, ComplementsOfTheHead) {
    // "make it done": a participle two items on merges into the head.
    Set(1, Code("v"), RU("дела#"), {{450, 2}});
    Set(2, Code("m"), RU("это#"), {{kFixedTextParadigm, 0}});
    // Position 8 holds the 's' that is expected at position 15 of the group code after the merge.
    Set(3, Code("z0000000s"), RU("сдела#"), {{460, 7}});
    Set(4, Code("."), ".#", {{kFixedTextParadigm, 0}});
    Chunk(4);
    EXPECT_EQ(TestComplementZE(*context, 1), 1);
    EXPECT_EQ(TestComplementVY(*context, 1), 0);
    // One byte longer than a code and zeroed, so the string stays terminated after memcpy copies
    // exactly kCodeLength bytes.
    char code[kCodeLength + 1] = {};
    std::memcpy(code, Code("v").data(), kCodeLength);
    char result = ' ';
    MergeComplementZE(*context, 1, code, result);
    EXPECT_EQ(TextOf(1), RU("сдела#"));
    // The merged pair draws on both items: paradigm 460 comes from the participle and form 2 from
    // the head.
    EXPECT_EQ(PairsOf(1)[0], (Pair{460, 2}));
    EXPECT_EQ(code[15], 's');
    EXPECT_EQ(code[18], 't');
    EXPECT_EQ(CodeOf(3).substr(0, 14), "d000000       ");
    // The participle's item stays in the chunk but is blanked, as its word now stands in the head.
    EXPECT_EQ(TextOf(3), "#");
    EXPECT_EQ(context->verbGroup.formCode, 2);

    // "make him go": a verb after the object gives "сдела так".
    Set(1, Code("v"), RU("дела#"), {{450, 2}});
    Set(2, Code("m"), RU("его#"), {{kFixedTextParadigm, 0}});
    // Class 'v' in place of 'z' swaps the answers of the two test functions.
    Set(3, Code("v"), RU("ид#"), {{470, 2}});
    Set(4, Code("."), ".#", {{kFixedTextParadigm, 0}});
    Chunk(4);
    EXPECT_EQ(TestComplementZE(*context, 1), 0);
    EXPECT_EQ(TestComplementVY(*context, 1), 1);
    // Overwrites the bytes that the merge put at positions 15 and 18, so the second build starts
    // from a fresh code.
    std::memcpy(code, Code("v00p").data(), kCodeLength);
    BuildComplementVY(*context, 1, code);
    EXPECT_EQ(TextOf(1), RU("сдела&так#"));
    EXPECT_EQ(PairsOf(1)[0], (Pair{693, 101}));
    EXPECT_EQ(code[11], 'w');
    EXPECT_EQ(code[12], 'a');
    // Unlike the participle, this verb keeps its class and its place as a word of its own; the
    // build marks it at position 3 instead.
    EXPECT_EQ(CodeOf(3)[0], 'v');
    EXPECT_EQ(CodeOf(3)[1], '0');
    // A plain char may be signed and would then compare as a negative number, never equal to 0xE9.
    EXPECT_EQ(static_cast<unsigned char>(CodeOf(3)[3]), 0xE9);

    // No complement at the chunk's end: nothing is merged.
    Set(1, Code("v"), RU("дела#"), {{450, 2}});
    Set(2, Code("m"), RU("это#"), {{kFixedTextParadigm, 0}});
    // With a chunk of two items, nothing stands after the object, whatever the earlier parts put
    // at item 3.
    Chunk(2);
    EXPECT_EQ(TestComplementZE(*context, 1), 0);
    EXPECT_EQ(TestComplementVY(*context, 1), 0);
    // Called although the test function answered 0: the merge itself has to leave the head's text
    // alone when there is no complement.
    MergeComplementZE(*context, 1, code, result);
    EXPECT_EQ(TextOf(1), RU("дела#"));
}

} // namespace verb_group_test
} // namespace
} // namespace erxlat::testing
