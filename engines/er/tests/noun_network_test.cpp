// The noun-group walk over hand-written networks: how nodes, calls and
// returns are followed, how a damaged network ends the walk without losing
// the start item's code, and what some actions do to the group code and the
// items.
#include "transfer/noun_network.h"

#include "noun_network_fixture.h"

#include <gtest/gtest.h>

#include <cstring>

namespace erxlat::testing {
namespace {

namespace noun_network_test {

struct WalkResult {
    std::int16_t current;
    std::int16_t lead;
    std::int16_t end;
    bool operator==(const WalkResult &) const = default;
};

std::ostream &operator<<(std::ostream &out, const WalkResult &r) {
    return out << "{current " << r.current << ", lead " << r.lead << ", end " << r.end << "}";
}

class NounWalkTest : public NounNetworkChunk {
protected:
    WalkResult Walk(int start, int endItem) {
        std::memset(code, '0', kCodeLength);
        code[kCodeLength] = 0;
        std::int16_t current = static_cast<std::int16_t>(start);
        std::int16_t lead = -7;
        std::int16_t end = -7;
        WalkNounGroupNetwork(*context, current, lead, end, code, endItem);
        return {current, lead, end};
    }
    std::string GroupCode() const { return std::string(code, kCodeLength); }

    char code[kCodeLength + 1] = {};
};

TEST_F(NounWalkTest, NodesCallsReturnsAndTheClosingStep) {
    const std::string own = Code("tabc", {{28, 'L'}, {29, 'x'}});
    const struct {
        const char *name;
        std::vector<NounNode> nodes;
        int start;
        int end;
        WalkResult want;
        std::string code;
    } kCases[] = {
        // Past the end at once, no noun before it, no head: the start item's
        // own code.
        {"start past the end",
         {{1, 0, 0, 0, 22, '0', '1'}},
         3,
         2,
         {3, 3, 3},
         Code("ngb0", {{5, 'y'}, {28, 'M'}, {29, 'y'}})},
        // A noun before the stop item closes the group there.
        {"noun before the end",
         {{1, 0, 0, 0, 22, '0', '1'}},
         4,
         3,
         {4, 4, 3},
         Code("0gb0", {{5, 'y'}, {28, 'M'}, {29, 'y'}})},
        // Ten open calls are the limit; the eleventh ends the walk, and
        // positions 28 and 29 are still taken from the group end.
        {"eleventh call",
         {{1, 0, 1, 0, 0, '0', '0'}},
         2,
         4,
         {2, 2, 2},
         Code("00000", {{28, 'L'}, {29, 'x'}})},
        // Node 5 (action 9 with no head) sets the return offset to 1: the
        // action of node 2 runs untested although its test would fail.
        {"return offset 1",
         {{1, 0, 5, 0, 0, '0', '0'}, {2, 0, 0, 1, 19, 'Q', '0'}, {5, 0, 0, 0, 9, '0', '1'}},
         1,
         4,
         {2, 1, 1},
         Code("nnb0", {{5, 'y'}, {28, 'N'}, {29, 'z'}})},
        // Action 3 sets the offset to 0: the calling node's own action runs.
        {"return offset 0",
         {{1, 0, 5, 0, 22, '0', '1'}, {5, 0, 0, 0, 3, '0', '1'}},
         2,
         4,
         {4, 1, 2},
         Code("n", {{28, 'L'}, {29, 'x'}})},
        // A modifier before two nouns: the lead is the item before the first
        // noun, the end the last noun; the verb after them stops the group.
        {"simple network", {}, 2, 4, {4, 2, 3}, Code("nn000y", {{28, 'M'}, {29, 'y'}})},
    };
    for (const auto &c : kCases) {
        Items({{Code("nnb0", {{5, 'y'}, {28, 'N'}, {29, 'z'}}), "a#"},
               {own, "b#"},
               {Code("ngb0", {{5, 'y'}, {28, 'M'}, {29, 'y'}}), "c#"},
               {Code("v"), "d#"}});
        if (c.nodes.empty()) {
            // Item 2 is a modifier, item 3 a noun.
            Set(2, Code("a"), "b#");
            Set(3, Code("nnb0", {{5, 'y'}, {28, 'M'}, {29, 'y'}}), "c#");
            Set(4, Code("v"), "d#");
            SimpleNounNetwork();
        } else {
            Network(c.nodes);
        }
        EXPECT_EQ(Walk(c.start, c.end), c.want) << c.name;
        EXPECT_EQ(GroupCode(), c.code) << c.name;
    }
}

TEST_F(NounWalkTest, ADamagedNetworkEndsTheWalkAndKeepsTheStartItem) {
    const std::string own = Code("n1234", {{28, 'L'}});
    const struct {
        const char *name;
        std::vector<NounNode> nodes;
    } kCases[] = {
        {"next node outside the table", {{1, 99, 0, 0, 22, '0', '0'}}},
        {"next node 0", {{1, 0, 0, 0, 22, '0', '0'}}},
        {"sub-network outside the table", {{1, 0, 76, 0, 0, '0', '0'}}},
        {"failed test on the last node", {{75, 0, 0, 1, 22, 'Q', '0'}, {1, 75, 0, 0, 0, '0', '0'}}},
        {"return landing outside the table",
         {{1, 75, 0, 0, 0, '0', '0'}, {75, 0, 74, 0, 0, '0', '0'}, {74, 0, 0, 0, 9, '0', '1'}}},
        {"a loop without end", {{1, 2, 0, 0, 14, '0', '0'}, {2, 1, 0, 0, 24, '0', '0'}}},
        {"no network at all", {}},
    };
    for (const auto &c : kCases) {
        Items({{own, "a#"}, {Code("n"), "b#"}, {Code("v"), "c#"}});
        Network(c.nodes);
        EXPECT_EQ(Walk(1, 3), (WalkResult{1, 1, 1})) << c.name;
        EXPECT_EQ(GroupCode(), own) << c.name;
        EXPECT_EQ(CodeOf(1), own) << c.name;
    }
}

TEST_F(NounWalkTest, AnActionNumberOutsideTheTableDoesNothing) {
    Items({{Code("n", {{28, 'L'}}), "a#"}, {Code("v"), "b#"}});
    Network({{1, 2, 0, 0, 99, '0', '0'}, {2, 0, 0, 0, 0, '0', '1'}});
    EXPECT_EQ(Walk(1, 2), (WalkResult{1, 1, 1}));
    EXPECT_EQ(GroupCode(), Code("0", {{28, 'L'}}));
    EXPECT_EQ(TextOf(1), "a#");
}

TEST_F(NounWalkTest, ActionsRewriteItems) {
    // Action 21: the preposition two back is dropped, and the two items
    // before the stop change texts: the second takes the first's text with
    // its paradigm and the next form code, the first the second's as fixed
    // text.
    Items({{Code("p"), "of#"}, {Code("n"), "x#", {{300, 2}}}, {Code("n"), "y#", {{12, 1}}}});
    Network({{1, 0, 0, 0, 21, '0', '1'}});
    EXPECT_EQ(Walk(3, 3), (WalkResult{3, 2, 3}));
    EXPECT_EQ(GroupCode().substr(0, 14), "d0000000000000");
    EXPECT_EQ(At(1, 0), 'd');
    EXPECT_EQ(TextOf(1), "@#");
    EXPECT_EQ(TextOf(3), "x#");
    EXPECT_EQ(PairsOf(3)[0], (Pair{300, 3}));
    EXPECT_EQ(TextOf(2), "y#");
    EXPECT_EQ(PairsOf(2)[0], (Pair{kFixedTextParadigm, 0}));

    // Action 10: "из" for the item at the stop, the group before it.
    Items({{Code("n"), "a#"}, {Code("n0002"), "b#"}, {Code("p"), "of#"}});
    Network({{1, 0, 0, 0, 10, '0', '1'}});
    EXPECT_EQ(Walk(3, 3), (WalkResult{3, 1, 2}));
    EXPECT_EQ(TextOf(3), RU("из#"));
    EXPECT_EQ(GroupCode().substr(0, 7), "n0s000&");
}

TEST_F(NounWalkTest, PossessivesFollowTheirNoun) {
    Tables().flex.agreement[2 * (5 - 1)] = 'g';
    Tables().flex.agreement[2 * (6 - 1)] = 'm';
    const std::string his = RU("его#");
    const std::string her = RU("ее#");
    const struct {
        const char *name;
        std::vector<Row> items;
        int top; // last item of the top group
        int possessive;
        std::string want;
    } kCases[] = {
        {"no noun anywhere", {{Code("s00i"), "its#"}, {Code("v"), "go#"}}, 0, 1, his},
        {"a feminine noun to the left",
         {{Code("n"), "a#", {{5, 1}}}, {Code("v"), "b#"}, {Code("s00i"), "its#"}},
         2,
         3,
         her},
        {"a masculine noun to the left",
         {{Code("n"), "a#", {{6, 1}}}, {Code("v"), "b#"}, {Code("s00i"), "its#"}},
         2,
         3,
         his},
        // A plural noun is no antecedent; the noun after the comma is.
        {"past a plural noun to the noun after a comma",
         {{Code("n00m"), "a#", {{6, 1}}},
          {Code("v"), "b#"},
          {Code("s00i"), "its#"},
          {Code("a"), "x#"},
          {Code(","), ",#"},
          {Code("n"), "c#", {{5, 1}}},
          {Code("v"), "d#"}},
         2,
         3,
         her},
        {"the noun after the comma is followed by another noun",
         {{Code("s00i"), "its#"},
          {Code("a"), "x#"},
          {Code(","), ",#"},
          {Code("n"), "c#", {{5, 1}}},
          {Code("n"), "d#", {{5, 1}}},
          {Code("v"), "e#"}},
         0,
         1,
         his},
    };
    for (const auto &c : kCases) {
        Items(std::initializer_list<Row>{});
        int k = 0;
        for (const Row &row : c.items) {
            ++k;
            Set(k, row.code, row.text);
            const std::vector<Pair> pairs =
                row.pairs.empty() ? std::vector<Pair>{{kFixedTextParadigm, 0}} : row.pairs;
            for (std::size_t s = 0; s < pairs.size(); ++s) {
                Item(k).paradigms[s] = pairs[s].first;
                Item(k).forms[s] = pairs[s].second;
            }
        }
        Chunk(k);
        std::memset(Item(0).code, '0', kCodeLength); // the sentinel as the walk sets it
        Stack().top = c.top == 0 ? 0 : 1;
        Stack().last[0] = 0;
        Stack().last[1] = static_cast<std::int16_t>(c.top);
        ResolvePossessivePronoun(*context, c.possessive);
        EXPECT_EQ(TextOf(c.possessive), c.want) << c.name;
        EXPECT_EQ(PairsOf(c.possessive)[0], (Pair{kFixedTextParadigm, 0})) << c.name;
    }
}

TEST_F(NounWalkTest, APossessiveGivesALaterPossessiveItsText) {
    Items({{Code("s00i"), "its#"},
           {Code("n"), "a#"},
           {Code("c"), "and#"},
           {Code("s00i"), "its#"},
           {Code("n"), "b#"},
           {Code("v"), "go#"}});
    std::memset(Item(0).code, '0', kCodeLength);
    Stack().top = 0;
    ResolvePossessivePronoun(*context, 1);
    EXPECT_EQ(TextOf(4), RU("его#"));
    EXPECT_EQ(At(4, 3), '0');
}

// "his", "her", "their" after a verb of the subject "he", "she", "they", and "my", "our",
// "your" after a verb of "I", "we", "you", are «свой» (paradigm 321, stem «св»): another
// pronoun, no verb between them, a comma between them, the verb of an object clause (its
// group's position 12 'a') or a verb after the possessive's own group (the subject of a clause
// of its own) keep the possessive's own text.
TEST_F(NounWalkTest, APossessiveOfTheSubjectBecomesSvoi) {
    const std::string his = RU("его#");
    const std::string her = RU("её#");
    const std::string their = RU("их#");
    const std::string my = RU("м#");
    const std::string our = RU("наш#");
    const std::string your = RU("ваш#");
    const std::string own = RU("св#");
    const Row i{Code("m00e1mp0000я"), "#", {{257, 1}}};
    const Row we{Code("m00m1mp"), "#", {{257, 7}}};
    const Row you{Code("m00m2m"), "#", {{255, 7}}};
    const Row verb{Code("v"), "w#"};
    const Row boy{Code("n00e"), "a#", {{5, 1}}};
    const Row boys{Code("n00m"), "a#", {{5, 1}}};
    // Noun paradigm 6 is feminine and 54 plural only in the agreement table.
    Tables().flex.agreement[2 * 5] = 'g';
    Tables().flex.agreement[2 * 5 + 1] = '5';
    Tables().flex.agreement[2 * 53] = '0';
    Tables().flex.agreement[2 * 53 + 1] = '2';
    const Row girl{Code("n00e"), "a#", {{6, 1}}};
    const Row money{Code("n00e"), "a#", {{54, 1}}};
    const std::vector<Row> noun = {{Code("n"), "a#", {{5, 1}}}};
    const std::vector<Row> subject = {{Code("n"), "a#", {{5, 1}}}, {Code("v"), "is#"}};
    const std::vector<Row> bodyPart = {{Code("n00e00000000\xE2" /* т */), "a#", {{5, 1}}}};
    const std::vector<Pair> fixed = {{kFixedTextParadigm, 0}};
    const std::vector<Pair> declined = {{321, 1}};
    const std::vector<Pair> declinedLikeOur = {{322, 1}};
    const struct {
        const char *name;
        std::vector<Row> items;
        std::string possessive;
        std::string want;
        std::vector<Pair> pairs;
        std::vector<Row> after;
    } kCases[] = {
        {"he and his", {{Code("m00e3mp"), "#", {{194, 1}}}, verb}, his, own, fixed, noun},
        {"she and her", {{Code("m00e3mp"), "#", {{251, 1}}}, verb}, her, own, fixed, noun},
        {"they and their", {{Code("m00m3mp"), "#", {{194, 7}}}, verb}, their, own, fixed, noun},
        {"she and his", {{Code("m00e3mp"), "#", {{251, 1}}}, verb}, his, his, fixed, noun},
        {"no verb between",
         {{Code("m00e3mp"), "#", {{194, 1}}}, {Code("c"), "and#"}},
         his,
         his,
         fixed,
         noun},
        {"a comma between",
         {{Code("m00e3mp"), "#", {{194, 1}}}, verb, {Code(","), ",#"}},
         his,
         his,
         fixed,
         noun},
        {"the object of want",
         {{Code("m00e3mp"), "#", {{251, 1}}}, {Code("v", {{12, 'a'}}), "w#"}},
         her,
         her,
         fixed,
         noun},
        {"an object pronoun", {{Code("m00e3"), "#", {{194, 1}}}, verb}, his, his, fixed, noun},
        {"the thing compared after than",
         {{Code("m00e3mp"), "#", {{194, 1}}}, verb, {Code("c0"), RU("чем#")}},
         his,
         his,
         fixed,
         noun},
        {"I and my", {i, verb}, my, own, declined, noun},
        {"we and our", {we, verb}, our, own, declinedLikeOur, noun},
        {"you and your", {you, verb}, your, own, declinedLikeOur, noun},
        {"I and your", {i, verb}, your, your, declinedLikeOur, noun},
        {"you and my", {you, verb}, my, my, declined, noun},
        {"you as the object before my", {i, verb, you}, my, my, declined, noun},
        {"my group before a verb of its own", {i, verb}, my, my, declined, subject},
        {"I and my hands: a part of the body has no possessive",
         {i, verb},
         my,
         "#",
         declined,
         bodyPart},
        {"she and her arm", {{Code("m00e3mp"), "#", {{251, 1}}}, verb}, her, "#", fixed, bodyPart},
        {"no subject before your hand", {verb}, your, your, declinedLikeOur, bodyPart},
        {"a masculine noun subject and his", {boy, verb}, his, own, fixed, noun},
        {"a feminine noun subject and her", {girl, verb}, her, own, fixed, noun},
        {"a plural noun subject and their", {boys, verb}, their, own, fixed, noun},
        {"a plural-only noun subject and their", {money, verb}, their, own, fixed, noun},
        {"a plural-only noun subject and his", {money, verb}, his, his, fixed, noun},
        {"a masculine noun subject and her", {boy, verb}, her, her, fixed, noun},
        {"a feminine noun subject and their", {girl, verb}, their, their, fixed, noun},
        {"a noun object between the verb and her", {boy, verb, girl}, her, her, fixed, noun},
        {"a noun behind a preposition is no subject",
         {{Code("p"), "in#"}, {Code("t"), "#"}, girl, verb},
         her,
         her,
         fixed,
         noun},
        {"a feminine noun subject and her arm", {girl, verb}, her, "#", fixed, bodyPart},
        {"his group before a verb of its own",
         {{Code("m00e3mp"), "#", {{194, 1}}}, verb},
         his,
         his,
         fixed,
         subject},
    };
    for (const auto &c : kCases) {
        std::vector<Row> rows = c.items;
        rows.push_back({Code("s0"), c.possessive});
        const int possessive = static_cast<int>(rows.size());
        rows.insert(rows.end(), c.after.begin(), c.after.end());
        Items(std::initializer_list<Row>{});
        int k = 0;
        for (const Row &row : rows) {
            ++k;
            Set(k, row.code, row.text);
            const std::vector<Pair> pairs = k == possessive ? c.pairs
                                            : row.pairs.empty()
                                                ? std::vector<Pair>{{kFixedTextParadigm, 0}}
                                                : row.pairs;
            for (std::size_t p = 0; p < pairs.size(); ++p) {
                Item(k).paradigms[p] = pairs[p].first;
                Item(k).forms[p] = pairs[p].second;
            }
        }
        Chunk(k);
        UseReflexivePossessive(*context, possessive);
        EXPECT_EQ(TextOf(possessive), c.want) << c.name;
        if (c.want == own) {
            EXPECT_EQ(PairsOf(possessive)[0], (Pair{321, 1})) << c.name;
        }
    }
}

// A noun subject before the verb owns "his" when masculine, "her" when feminine and "their"
// when plural («Мальчик взял свою сумку», «Дети взяли свои сумки»); a noun of another gender
// or number, a noun after a preposition ("the mother of the boy") and "my" keep their word,
// and a noun between the verb and the possessive is passed over for the subject before it.
TEST_F(NounWalkTest, APossessiveOfANounSubjectBecomesSvoi) {
    const auto file = folder.File("FLEX.");
    ASSERT_TRUE(
        tvdata::BuildFlexFromText(
            "bases 0 0 0 0 0 400 0 0 0 0 0 0 0 0 0 0 300 400\ngender 5 m1\ngender 6 g5\n", file)
            .ok);
    ASSERT_EQ(LoadFlexTables(Tables(), file.string().c_str()), kLoaded);
    const std::string his = RU("его#");
    const std::string her = RU("её#");
    const std::string their = RU("их#");
    const std::string my = RU("м#");
    const std::string own = RU("св#");
    const Row boy{Code("n"), "a#", {{5, 1}}};
    const Row girl{Code("n"), "b#", {{6, 1}}};
    const Row children{Code("n", {{3, 'm'}}), "c#", {{5, 7}}};
    const Row verb{Code("v"), "w#"};
    const Row of{Code("p"), "of#"};
    const Row the{Code("t"), "@#"};
    const struct {
        const char *name;
        std::vector<Row> items;
        std::string possessive;
        std::int16_t paradigm;
        std::string want;
    } kCases[] = {
        {"the boy and his", {boy, verb}, his, kFixedTextParadigm, own},
        {"the girl and her", {girl, verb}, her, kFixedTextParadigm, own},
        {"the children and their", {children, verb}, their, kFixedTextParadigm, own},
        {"the boy and her", {boy, verb}, her, kFixedTextParadigm, her},
        {"the girl and his", {girl, verb}, his, kFixedTextParadigm, his},
        {"the boy and their", {boy, verb}, their, kFixedTextParadigm, their},
        {"the children and his", {children, verb}, his, kFixedTextParadigm, his},
        {"the mother of the boy and his", {girl, of, the, boy, verb}, his, kFixedTextParadigm, his},
        {"the girl, a verb, the boy and her", {girl, verb, boy}, her, kFixedTextParadigm, own},
        {"the boy and my", {boy, verb}, my, 321, my},
    };
    for (const auto &c : kCases) {
        std::vector<Row> rows = c.items;
        rows.push_back({Code("s0"), c.possessive, {{c.paradigm, 1}}});
        const int possessive = static_cast<int>(rows.size());
        rows.push_back({Code("n"), "d#", {{5, 1}}});
        Items(std::initializer_list<Row>{});
        int k = 0;
        for (const Row &row : rows) {
            Set(++k, row.code, row.text);
            const Pair pair = row.pairs.empty() ? Pair{kFixedTextParadigm, 0} : row.pairs[0];
            Item(k).paradigms[0] = pair.first;
            Item(k).forms[0] = pair.second;
        }
        Chunk(k);
        UseReflexivePossessive(*context, possessive);
        EXPECT_EQ(TextOf(possessive), c.want) << c.name;
    }
}

} // namespace noun_network_test
} // namespace
} // namespace erxlat::testing
