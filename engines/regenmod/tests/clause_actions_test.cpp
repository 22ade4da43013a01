// The clause network's actions through networks built as grammar files, and
// the group-attachment steps on small work areas.
#include "clause_actions.h"
#include "clause_network.h"
#include "module_tables.h"
#include "work_area.h"
#include "work_fixture.h"

#include "tvdata/re_tables.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace clause_actions_test {

using namespace regenmod;
using regenmod::testing::Code;

// The cast lets byte values above 127 stand in the braced code lists below, where they would
// otherwise narrow on platforms with signed char.
constexpr char L(unsigned value) {
    return static_cast<char>(value);
}

// A code of '0' positions with the given ones set; position 28 blank, as in
// the codes the analysis hands over.
std::string ItemCode(std::initializer_list<std::pair<int, char>> positions) {
    std::string code = Code(positions, '0');
    // Blanks the position only while it still holds the filler, so a test can put its own letter
    // there.
    if (code[28] == '0')
        code[28] = ' ';
    return code;
}

class ClauseActions : public ::testing::Test {
protected:
    // The network is process-wide and is saved before it is emptied. The context is initialised
    // before its fields are set, so that initialising cannot undo them. Governor '0' stands for no
    // governing case: ResolveGovernedCase then returns the letter it is given.
    void SetUp() override {
        saved_ = Tables().clauseNetwork;
        Tables().clauseNetwork = ClauseNetwork{};
        InitSynthesisContext(c(), 0);
        c().workArea = work_.area.get();
        c().orderCodes[0].fill('0');
        c().sentenceStart = 1;
        c().caseGovernor = c().governorLetter = '0';
    }
    void TearDown() override { Tables().clauseNetwork = saved_; }

    SynthesisContext &c() { return *work_.context; }

    // Builds the network's grammar file from its source (a file of 4 + 1060
    // bytes) and loads it as the module does.
    void LoadNetwork(const std::string &nodes) {
        // The test name in the folder keeps tests that run at the same time from overwriting each
        // other's grammar.re. A test that loads several networks uses the same folder again, which
        // is removed after every successful load.
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path() /
            ("clause-actions-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
        const std::filesystem::path file = folder / "grammar.re";
        // A failed ASSERT returns from this helper alone, which is why the helper has to return
        // void.
        ASSERT_TRUE(tvdata::BuildReGrammarFromText("header 0\n" + nodes, file));
        ASSERT_EQ(std::filesystem::file_size(file), 4u + 1060u);
        const std::string stem = (folder / "grammar").string();
        Tables().nameBuffer.fill(0);
        // The buffer takes the path without its extension, since "re" is passed separately.
        // Copying at most size - 1 characters into the zeroed buffer keeps a terminating zero even
        // for a long path.
        stem.copy(Tables().nameBuffer.data(), Tables().nameBuffer.size() - 1);
        ASSERT_EQ(LoadClauseNetwork("re", Tables()), kStatusLoaded);
        std::filesystem::remove_all(folder);
    }
    // Items 1.. with text, code and end position 10 + k.
    void Items(std::vector<std::pair<std::string, std::string>> items) {
        int k = 0;
        for (const auto &[text, code] : items) {
            ++k;
            work_.SetItem(k, text, {{32000, 0}});
            work_.SetCode(k, code);
            work_.area->positions[k] = static_cast<std::int16_t>(10 + k);
        }
        // The count is what shortens the list: slots written by an earlier, longer call are not
        // cleared here.
        c().itemCount = static_cast<std::int16_t>(k);
    }
    // RestructureClauses moves the item it is given, so the result is the item where the walk
    // stopped and the next walk would start.
    int Walk(int from) {
        std::int16_t item = static_cast<std::int16_t>(from);
        RestructureClauses(c(), item);
        return item;
    }
    std::string Text(int k) const { return work_.Text(k); }

    ClauseNetwork saved_;
    regenmod::testing::WorkFixture work_;
    regenmod::testing::ParadigmBounds bounds_;
};

// A noun group with its attributes, then genitive nouns behind "of" with
// their article, each in a sub-network called again while one follows.
constexpr char kGenitiveNetwork[] = "node 1 2 0 0 2 0 0\n"
                                    "node 2 2 0 1 40 a 0\n"
                                    "node 3 5 0 1 7 n 0\n"
                                    "node 4 0 0 0 11 0 0\n"
                                    "node 5 6 0 0 59 0 0\n"
                                    "node 6 7 0 0 14 0 0\n"
                                    "node 7 8 0 0 45 0 0\n"
                                    "node 8 9 0 0 1 0 0\n"
                                    "node 9 0 20 0 0 0 0\n"
                                    "node 10 9 0 0 0 0 0\n"
                                    "node 11 0 0 0 0 0 1\n"
                                    "node 17 2 0 0 0 0 0\n"
                                    "node 20 22 0 1 0 n 0\n"
                                    "node 21 2 0 0 0 0 1\n"
                                    "node 22 24 0 2 0 * 0\n"
                                    "node 23 2 0 0 0 0 1\n"
                                    "node 24 25 0 0 2 0 0\n"
                                    "node 25 26 0 0 7 0 0\n"
                                    "node 26 27 0 0 59 0 0\n"
                                    "node 27 28 0 0 14 0 0\n"
                                    "node 28 29 0 0 45 0 0\n"
                                    "node 29 1 0 0 3 0 1\n";

TEST_F(ClauseActions, AGenitiveGroupFollowsItsHeadBehindOfWithItsArticle) {
    // A node line gives its number, next node, sub-network, code position counted from 1, action,
    // expected letter and return flag. Line "2 2 0 1 40 a 0" therefore stays on node 2 while the
    // items have class 'a', and a noun goes on to node 3.
    LoadNetwork(kGenitiveNetwork);
    Items({{"new#", ItemCode({{0, 'a'}, {1, '1'}, {3, 'f'}, {7, L(0xA1)}})},
           {"book#", ItemCode({{0, 'n'}, {1, '1'}, {3, 'f'}})},
           {"cat#", ItemCode({{0, 'n'}, {1, '2'}, {3, 'm'}, {10, 'z'}})},
           {"lies#", ItemCode({{0, 'v'}})},
           {".#", ItemCode({{0, '.'}})}});
    // The walk takes the adjective, its noun and the genitive noun in one go and stops at the
    // verb. Preposition and article are written into the text of cat# itself, so no slot is added
    // and the later items keep their numbers.
    EXPECT_EQ(Walk(1), 4);
    EXPECT_EQ(Text(1), "new#");
    EXPECT_EQ(Text(2), "book#");
    EXPECT_EQ(Text(3), "of the cat#");
    EXPECT_EQ(Text(4), "lies#");
    // One entry for the whole group, which ends at the genitive noun.
    ASSERT_EQ(c().orderLength, 1);
    // Order entries count from 1, and the entry names the last item of the group, 3, rather than
    // its head noun.
    EXPECT_EQ(c().orderItems[1], 3);
    EXPECT_EQ(c().orderCodes[1][1], 'n');
    // The written slots keep their items' own end positions.
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(work_.area->positions[k], 10 + k) << k;
}

// The same network meets cat# with case '1' instead of '2'. The group closes after book#, and cat#
// is left for the next walk.
TEST_F(ClauseActions, ANounThatIsNotGenitiveStartsNoAttachment) {
    LoadNetwork(kGenitiveNetwork);
    Items({{"book#", ItemCode({{0, 'n'}, {1, '1'}, {3, 'f'}})},
           {"cat#", ItemCode({{0, 'n'}, {1, '1'}, {3, 'm'}})},
           {".#", ItemCode({{0, '.'}})}});
    EXPECT_EQ(Walk(1), 2);
    EXPECT_EQ(Text(2), "cat#");
    ASSERT_EQ(c().orderLength, 1);
    EXPECT_EQ(c().orderItems[1], 1);
}

// Class 'd' matches neither the 'a' of node 2 nor the 'n' of node 3, which leaves node 4 with
// action 11. That action must still order the item and move past it, or a caller looping over the
// sentence would stand still.
TEST_F(ClauseActions, AnItemThatStartsNoGroupIsOrderedAndPassed) {
    LoadNetwork(kGenitiveNetwork);
    Items({{"here#", ItemCode({{0, 'd'}, {7, L(0xA1)}})}, {".#", ItemCode({{0, '.'}})}});
    EXPECT_EQ(Walk(1), 2);
    ASSERT_EQ(c().orderLength, 1);
    EXPECT_EQ(c().orderItems[1], 1);
    EXPECT_EQ(Text(1), "here#");
}

TEST_F(ClauseActions, AParticiplePhraseBecomesARelativeClauseBetweenCommas) {
    // Head noun, participle, its object, flush, emit.
    LoadNetwork("node 1 2 0 0 2 0 0\n"
                "node 2 3 0 1 40 n 0\n"
                "node 3 4 0 1 8 s 0\n"
                "node 4 5 0 1 43 n 0\n"
                "node 5 6 0 0 45 0 0\n"
                "node 6 0 0 0 1 0 1\n");
    Items({{"man#", ItemCode({{0, 'n'}, {1, '1'}, {3, 'm'}})},
           {"written#", ItemCode({{0, 's'}, {1, '1'}, {3, 'm'}, {5, 'w'}, {6, '4'}})},
           {"letter#", ItemCode({{0, 'n'}, {1, '4'}, {3, 'n'}, {10, 'z'}})},
           {"sleeps#", ItemCode({{0, 'v'}})},
           {".#", ItemCode({{0, '.'}})}});
    // Replaces the placeholder reading 32000 with a verb paradigm. It has to follow Items, which
    // writes that placeholder for every item.
    work_.SetItem(2, "written#", {{regenmod::testing::kVerbs + 5, 3}});
    EXPECT_EQ(Walk(1), 4);
    EXPECT_EQ(Text(1), "man&,#");
    EXPECT_EQ(Text(2), "which ha&written#");
    // The auxiliary in front of the participle takes reading 1, and the participle's form is found
    // in reading 2, changed from 3 to 4.
    EXPECT_EQ(work_.Pair(2, 1).paradigm, regenmod::testing::kVerbs + 30);
    EXPECT_EQ(work_.Pair(2, 1).form, 2);
    EXPECT_EQ(work_.Pair(2, 2).form, 4);
    EXPECT_EQ(Text(3), "the letter&,#");
    EXPECT_EQ(c().orderLength, 1);
}

// The participle after a comma (action 33) opens the phrase behind its noun unless the word
// after it agrees with it, which it then stands before as an attribute; a noun in the case the
// participle governs is its object all the same («женщину, несущую сумку»).
TEST_F(ClauseActions, AParticipleBeforeANounInTheCaseItGovernsOpensThePhrase) {
    // The rows vary what the participle governs and the word after it. In the first row bag#
    // agrees with the participle in case and gender and is also in the governed case '4', and
    // being its object wins. With nothing governed, or with an adjective, agreement decides and
    // the phrase stays closed.
    const struct {
        const char *what;
        char governs;
        char nextClass;
        char nextGender;
        bool opens;
    } kCases[] = {
        {"an object of the participle's own case and gender", '4', 'n', 'g', true},
        {"an object of another gender", '4', 'n', 'm', true},
        {"a noun after a participle that governs nothing", '0', 'n', 'g', false},
        {"an adjective of the participle's case and gender", '4', 'a', 'g', false},
    };
    for (const auto &test : kCases) {
        SCOPED_TRACE(test.what);
        Items({{"woman#", ItemCode({{0, 'n'}, {1, '4'}, {3, 'g'}})},
               {",#", ItemCode({{0, ','}})},
               {"carrying#", ItemCode({{0, 's'}, {1, '4'}, {3, 'g'}, {6, test.governs}})},
               {"bag#", ItemCode({{0, test.nextClass}, {1, '4'}, {3, test.nextGender}})},
               {".#", ItemCode({{0, '.'}})}});
        ClauseWalkState &s = c().clause;
        s = ClauseWalkState{};
        // The clause codes count from 0, like the positions in ItemCode, so these lines repeat the
        // case '4' and gender 'g' of woman#.
        s.clauseCode = s.scratchCode = ZeroCode();
        s.clauseCode[1] = s.scratchCode[1] = '4';
        s.clauseCode[3] = s.scratchCode[3] = 'g';
        // Item 2 is the comma. When the participle is refused, the action goes back to this
        // bookmark, so p ends at 2; when it is accepted, p moves past the participle to 4.
        s.bookmarkItem = 2;
        std::int16_t p = 3;
        RunClauseAction(c(), p, 33);
        EXPECT_EQ(p, test.opens ? 4 : 2);
        EXPECT_EQ(s.participleItem, test.opens ? 3 : 0);
    }
}

// Networks that would walk without end or leave the network: with the real
// actions the walk still ends and the caller's item moves past its start.
TEST_F(ClauseActions, AFaultyNetworkEndsTheWalkPastItsFirstItem) {
    // The nodes break the walk in different ways: an endless loop between nodes 1 and 2, next or
    // sub-network numbers outside the network, unbounded recursion, and a return to a missing
    // bookmark.
    struct Case {
        const char *what;
        const char *nodes;
    };
    constexpr Case kCases[] = {
        {"a loop that gives back the item it takes", "node 1 2 0 0 9 0 0\nnode 2 1 0 0 41 0 0\n"},
        {"a next node past the network", "node 1 107 0 0 9 0 0\n"},
        {"a negative next node", "node 1 -3 0 0 4 0 0\n"},
        {"a sub-network past the network", "node 1 0 200 0 0 0 0\n"},
        {"a sub-network that calls itself", "node 1 0 1 0 0 0 0\n"},
        {"a jump back to a bookmark never set", "node 1 0 0 0 34 0 1\n"},
        {"a return past the network", "node 1 0 2 0 0 0 0\nnode 2 500 0 0 0 0 1\n"},
    };
    for (const Case &test : kCases) {
        SCOPED_TRACE(test.what);
        LoadNetwork(test.nodes);
        Items({{"book#", ItemCode({{0, 'n'}, {1, '1'}})},
               {"cat#", ItemCode({{0, 'n'}, {1, '1'}})},
               {".#", ItemCode({{0, '.'}})}});
        c().orderLength = 0;
        // Starting at item 2 leaves an item in front of the start, so a walk that steps back, or
        // gives back what it took, is caught by the comparison.
        EXPECT_GT(Walk(2), 2);
        EXPECT_EQ(Text(3), ".#");
    }
}

// Node 1 sets the bookmark at item 1, and the second action 63 ends the walk before node 3 is
// reached. So nothing is ordered and the first bookmark stays, but the result is still past the
// start.
TEST_F(ClauseActions, ASecondBookmarkEndsTheWalk) {
    LoadNetwork("node 1 2 0 0 63 0 0\nnode 2 3 0 0 63 0 0\nnode 3 0 0 0 11 0 0\n");
    Items({{"a#", ItemCode({{0, 'n'}})}, {"b#", ItemCode({{0, 'n'}})}, {"c#", ItemCode({})}});
    EXPECT_EQ(Walk(1), 2);
    EXPECT_EQ(c().clause.bookmarkItem, 1);
    EXPECT_EQ(c().orderLength, 0);
}

// Numerals: "1#" before a noun takes the noun's case; another numeral makes
// the group plural and genitive-governing.
TEST_F(ClauseActions, ANumeralSetsTheCaseItsNounMustTake) {
    struct Case {
        const char *text;
        char governor;
        char headNumber;
        int numeralSeen;
    };
    // The item codes are the same in all rows, so the text alone tells the numerals apart. "1#"
    // and "one#" take over '4' from dog#, while "five#" sets the genitive '2' and the plural 'p'.
    constexpr Case kCases[] = {{"1#", '4', '0', 0}, {"one#", '4', '0', 0}, {"five#", '2', 'p', 1}};
    for (const Case &test : kCases) {
        SCOPED_TRACE(test.text);
        Items({{test.text, ItemCode({{0, '7'}, {1, 'v'}})},
               {"dog#", ItemCode({{0, 'n'}, {1, '4'}, {3, '0'}})}});
        // The action adds to the group buffer and sets the governor, so both are reset for every
        // row; otherwise the expected count of 1 would hold for the first row alone.
        c().clause = ClauseWalkState{};
        c().caseGovernor = '0';
        std::int16_t p = 1;
        RunClauseAction(c(), p, 50);
        // The action reads the noun's case ahead but consumes just the numeral, leaving p on the
        // noun.
        EXPECT_EQ(p, 2);
        EXPECT_EQ(c().caseGovernor, test.governor);
        EXPECT_EQ(c().clause.headCode[3], test.headNumber);
        EXPECT_EQ(c().clause.numeralSeen, test.numeralSeen);
        EXPECT_EQ(c().clause.afterNumeral, '1');
        EXPECT_EQ(c().clause.groupBuffer.count, 1);
    }
}

TEST_F(ClauseActions, AWordBeforeOfBecomesADefiniteNoun) {
    Items({{"poor#", ItemCode({{0, 'a'}, {1, 'x'}})}, {"from#", ItemCode({{0, 'p'}})}});
    // Stands for the adjective already collected into the group. The action has to take it back,
    // which the final count of 0 checks.
    c().clause.groupBuffer.count = 1;
    std::int16_t p = 2;
    RunClauseAction(c(), p, 61);
    // The action steps back to item 1, so that the walk can read the word again under its new noun
    // code.
    EXPECT_EQ(p, 1);
    EXPECT_EQ(Text(2), "of#");
    // Stored codes count from 1 and the clause code from 0, so the 't' at index 11 here is the
    // same position as clauseCode[10] below.
    const auto &code = work_.area->codes[1];
    EXPECT_EQ(code[1], 'n');
    EXPECT_EQ(code[2], 'v');
    EXPECT_EQ(code[11], 't');
    EXPECT_EQ(code[25], 's');
    EXPECT_EQ(work_.area->codes[2][5], '2');
    EXPECT_EQ(c().clause.clauseCode[0], 'n');
    EXPECT_EQ(c().clause.clauseCode[10], 't');
    EXPECT_EQ(c().clause.groupBuffer.count, 0);
}

} // namespace clause_actions_test
} // namespace

namespace {

namespace clause_actions_test {

// Networks and items made of arbitrary values: whatever the data, every walk
// ends past its first item, slot 0 is never written and every text stays
// within its 86 characters.
TEST_F(ClauseActions, ArbitraryNetworksAndItemsStayWithinTheWorkArea) {
    std::uint32_t seed = 12345;
    auto next = [&](int n) {
        // A fixed seed and a local generator repeat the same rounds on every run. Adding, removing
        // or reordering a call changes all the data after it. The unsigned arithmetic wraps by
        // definition, and the shift drops the low bits, which repeat soonest in such a generator.
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 16) % static_cast<std::uint32_t>(n));
    };
    constexpr char kLetters[] =
        "0123456nasehdcpvjm7,.wtzuqkxrgi\xA1\xA3\xA6\xA8\xAB\xAF\xE8\xE9\xEE* ";
    // Leaves out the terminating zero, so no zero byte gets into a code or an expected letter.
    constexpr int kLetterCount = sizeof kLetters - 1;
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        ClauseNetwork &net = Tables().clauseNetwork;
        net = ClauseNetwork{};
        for (int k = 1; k <= kClauseNodes; ++k) {
            tvformats::NetworkNode &node = net[static_cast<std::size_t>(k)];
            // The ranges overshoot on purpose: next runs from -5 to 114, the sub-network up to 114
            // and the position from -1 to 31, so nodes also point outside the network and the
            // codes.
            node.next = static_cast<std::int16_t>(next(120) - 5);
            node.subNetwork = static_cast<std::int16_t>(next(4) == 0 ? next(115) : 0);
            node.position = static_cast<std::int16_t>(next(33) - 1);
            node.action = static_cast<std::int16_t>(next(76));
            node.expected = static_cast<unsigned char>(kLetters[next(kLetterCount)]);
            node.returnFlag = next(3) == 0 ? '1' : '0';
        }
        const int count = 1 + next(12);
        std::vector<std::pair<std::string, std::string>> items;
        for (int k = 1; k <= count; ++k) {
            std::string code(30, '0');
            for (char &ch : code)
                ch = kLetters[next(kLetterCount)];
            // About one text in five has 86 characters and no '#', so anything the actions add
            // meets a slot that is already full.
            const std::string text =
                next(5) == 0 ? std::string(86, 'w') : std::string(1 + next(6), 'a') + "#";
            items.push_back({text, code});
        }
        Items(items);
        c().clause = ClauseWalkState{};
        c().orderLength = 0;
        c().sentenceStart = 1;
        // A copy, not a reference, so the comparison after the walks is made with the original
        // content.
        const auto slot0 = work_.area->texts[0];
        for (int start = 1; start <= count; ++start) {
            // The governors are reset for every start, while the clause state and the order list
            // carry over from walk to walk. That lets the entries pile up against the capacity
            // checked below.
            c().caseGovernor = c().governorLetter = '0';
            EXPECT_GT(Walk(start), start);
        }
        EXPECT_EQ(work_.area->texts[0], slot0);
        // A zero within the slot's size shows that the text still ends inside it. All slots up to
        // the last are searched, since a walk may write beyond the items it was given.
        for (int k = 0; k <= kLastWorkSlot; ++k)
            ASSERT_NE(std::memchr(work_.area->texts[k].data(), 0, kSlotTextSize), nullptr) << k;
        EXPECT_LE(c().orderLength, kOrderCapacity);
    }
}

} // namespace clause_actions_test
} // namespace
