// The clause groups: the patterns that cut a clause into groups over a
// hand-written noun network, the adverbial groups made from a preposition
// and a noun group, the phrase mover, the bounds of the group stack and of
// the verb list, and the agreement characters of the top group.
#include "transfer/clause_groups.h"

#include "noun_network_fixture.h"

#include <gtest/gtest.h>

#include <cstring>

namespace erxlat::testing {
namespace {

class ClauseGroupsTest : public NounNetworkChunk {
protected:
    void SetUp() override {
        NounNetworkChunk::SetUp();
        SimpleNounNetwork();
        Tables().flex.agreement[2 * (5 - 1)] = 'g';
        Tables().flex.agreement[2 * (5 - 1) + 1] = '5';
    }
    void Build(int endItem) { BuildClauseGroups(*context, endItem); }
    std::vector<int> Verbs() {
        std::vector<int> verbs;
        const ClauseTransferState &t = context->transfer;
        for (int k = 1; k <= t.verbGroupCount; ++k)
            verbs.push_back(t.verbGroup[static_cast<std::size_t>(k)]);
        return verbs;
    }
};

TEST_F(ClauseGroupsTest, AnEmptyClauseHasNoGroupsAndNoVerbs) {
    Items({{Code("."), ".#"}});
    context->clause.sequenceLength = 0;
    Stack().top = 7;
    context->transfer.verbGroupCount = 5;
    Build(0);
    EXPECT_EQ(Stack().top, 0);
    EXPECT_EQ(context->transfer.verbGroupCount, 0);
}

TEST_F(ClauseGroupsTest, PatternsCutTheClause) {
    const struct {
        const char *name;
        std::vector<Row> items;
        int endItem;
        std::vector<int> lasts;
        std::vector<int> verbs;
    } kCases[] = {
        {"modifiers and a noun make one group, the verb is noted",
         {{Code("t"), "the#"}, {Code("a"), "big#"}, {Code("n"), "dog#"}, {Code("v"), "runs#"}},
         4,
         {3, 4},
         {2}},
        // The clause-end preposition ends the pass: the noun after it is
        // never pushed.
        {"a preposition at the clause end",
         {{Code("v"), "go#"}, {Code("p"), "in#"}, {Code("n"), "x#"}},
         2,
         {1, 2},
         {1}},
        // An adjective of position 2 's' after a preposition is a group of
        // its own; no walk joins it to the noun after it.
        {"preposition and adjective 's'",
         {{Code("p"), "of#"}, {Code("a0s"), "such#"}, {Code("n"), "dogs#"}},
         3,
         {1, 2, 3},
         {}},
        {"preposition and its noun group",
         {{Code("p"), "of#"}, {Code("t"), "the#"}, {Code("n"), "dog#"}, {Code("v"), "runs#"}},
         4,
         {1, 3, 4},
         {3}},
        {"two adverbs make one group",
         {{Code("d"), "very#"}, {Code("d"), "fast#"}, {Code("v"), "runs#"}},
         3,
         {2, 3},
         {2}},
        {"an adverb before a 'w' adverb stays alone",
         {{Code("d"), "very#"}, {Code("d00w"), "how#"}, {Code("v"), "runs#"}},
         3,
         {1, 2, 3},
         {3}},
    };
    for (const auto &c : kCases) {
        Items(std::initializer_list<Row>{});
        int k = 0;
        for (const Row &row : c.items)
            Set(++k, row.code, row.text, {{kFixedTextParadigm, 0}});
        Chunk(k);
        Sequence();
        Build(c.endItem);
        EXPECT_EQ(Lasts(), c.lasts) << c.name;
        EXPECT_EQ(Verbs(), c.verbs) << c.name;
    }
}

TEST_F(ClauseGroupsTest, ANounGroupIsRecordedWithItsCodeAndAgreement) {
    Items({{Code("t"), "the#"},
           {Code("n0r0000t", {{28, 'L'}, {29, 'C'}}), "x#", {{5, 1}}},
           {Code("v"), "b#"}});
    Sequence();
    Build(3);
    ASSERT_EQ(Lasts(), (std::vector<int>{2, 3}));
    EXPECT_EQ(Stack().lead[1], 1); // the item before the noun
    // The group code: class 'n', position 1 by the class-1 rule ('r' at
    // position 2 gives 'g'), positions 3..14 of the noun, 28 and 29 of the
    // group end, and the noun's agreement letter and digit at 9 and 10.
    EXPECT_EQ(CodeOf(2), Code("ng00000t0g5", {{28, 'L'}, {29, 'C'}}));
}

TEST_F(ClauseGroupsTest, APrepositionMergesIntoAnAdverbialGroup) {
    const struct {
        char kind;
        std::string text;
    } kCases[] = {
        {'\xA3', "@#"},     {'a', RU("в#")}, {'\xEF', RU("в#")}, {'b', RU("на#")},
        {'\xA1', RU("в#")}, {'y', RU("в#")}, {'*', "in#"},
    };
    for (const auto &c : kCases) {
        Items({{Code("p000l"), "in#"},
               {Code("n0000", {{5, c.kind}, {6, 't'}}), "x#"},
               {Code("v"), "go#"}});
        Sequence();
        Build(3);
        const std::string kind(1, c.kind);
        // The preposition has no group of its own.
        EXPECT_EQ(Lasts(), (std::vector<int>{2, 3})) << kind;
        EXPECT_EQ(Stack().lead[1], 1) << kind;
        // The preposition's text (the noun-group transfer may move it
        // behind the noun inside the group).
        EXPECT_TRUE(TextOf(1) == c.text || TextOf(2) == c.text)
            << kind << ": " << TextOf(1) << " / " << TextOf(2);
        EXPECT_TRUE(TextOf(1) == "x#" || TextOf(2) == "x#") << kind;
        EXPECT_EQ(CodeOf(2), Code("d")) << kind;
        EXPECT_EQ(Verbs(), (std::vector<int>{2})) << kind;
    }
}

TEST_F(ClauseGroupsTest, AnAdverbialNounGroupTakesItsPreposition) {
    // "last year": a noun group of kind 'a' opening the clause becomes an
    // adverbial group with "в" in front.
    Items({{Code("a00000t"), "last#"},
           {Code("n0000a", {{6, 't'}}), "year#"},
           {Code("d"), "then#"},
           {Code("v"), "go#"}});
    Sequence();
    Build(4);
    EXPECT_EQ(Lasts(), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(TextOf(1), RU("в ") + "last#");
    EXPECT_EQ(CodeOf(2), Code("d"));
}

class PhraseMover : public ClauseGroupsTest {
protected:
    // Item 1 a preposition (group 1), items 2..k+1 the phrase (group 2),
    // item k+2 a noun, item k+3 a verb.
    void Phrase(int k) {
        Items(std::initializer_list<Row>{});
        Set(1, Code("p"), "in#", {{kFixedTextParadigm, 0}});
        for (int i = 2; i <= k + 1; ++i)
            Set(i, Code(i == k + 1 ? "d" : "a"), "w" + std::to_string(i) + "#",
                {{static_cast<std::int16_t>(300 + i), static_cast<std::int16_t>(i)}});
        Set(k + 2, Code("n"), "noun#", {{5, 1}});
        Set(k + 3, Code("v"), "go#", {{450, 1}});
        Chunk(k + 3);
        Stack().top = 2;
        Stack().last[0] = 0;
        Stack().last[1] = 1;
        Stack().lead[1] = 1;
        Stack().last[2] = static_cast<std::int16_t>(k + 1);
        Stack().lead[2] = 1;
        context->groups.groupEnd = static_cast<std::int16_t>(k + 1);
        context->groups.groupCode.fill('0');
    }
};

TEST_F(PhraseMover, FiveItemsMoveBehindTheNextNounGroup) {
    const int k = 5;
    Phrase(k);
    MovePhraseBehindNextGroup(*context, k + 3);
    // Group 2 is the noun, now at item 2; the phrase follows it as an
    // adverbial group ending at the old group end.
    EXPECT_EQ(Lasts(), (std::vector<int>{1, 2, k + 2}));
    EXPECT_EQ(Stack().lead[2], 1);
    EXPECT_EQ(TextOf(2), "noun#");
    EXPECT_EQ(PairsOf(2)[0], (Pair{5, 1}));
    EXPECT_EQ(CodeOf(2)[0], 'n');
    for (int i = 2; i <= k + 1; ++i) {
        EXPECT_EQ(TextOf(i + 1), "w" + std::to_string(i) + "#");
        EXPECT_EQ(PairsOf(i + 1)[0],
                  (Pair{static_cast<std::int16_t>(300 + i), static_cast<std::int16_t>(i)}));
    }
    EXPECT_EQ(CodeOf(k + 2), Code("d"));
}

TEST_F(PhraseMover, SixItemsStayWhereTheyAre) {
    const int k = 6;
    Phrase(k);
    MovePhraseBehindNextGroup(*context, k + 3);
    EXPECT_EQ(Lasts(), (std::vector<int>{1, k + 1}));
    for (int i = 2; i <= k + 1; ++i)
        EXPECT_EQ(TextOf(i), "w" + std::to_string(i) + "#");
    EXPECT_EQ(TextOf(k + 2), "noun#");
}

TEST_F(ClauseGroupsTest, AFullStackReplacesItsLastEntry) {
    Items({{Code("n", {{28, 'L'}, {29, 'C'}}), "a#"}, {Code("v"), "b#"}});
    Stack().top = 0;
    char code[kCodeLength + 1];
    for (int push = 1; push <= 102; ++push) {
        std::string text = Code("x");
        std::memcpy(code, text.data(), kCodeLength);
        RecordGroup(*context, code, push, push == 102 ? 1 : 2);
    }
    EXPECT_EQ(Stack().top, 101);
    EXPECT_EQ(Stack().last[101], 1);
    EXPECT_EQ(Stack().lead[101], 102);
    // The code takes positions 28 and 29 of its last item.
    EXPECT_EQ(CodeOf(1), Code("x", {{28, 'L'}, {29, 'C'}}));
}

TEST_F(ClauseGroupsTest, TheVerbListStopsAtSixtyVerbs) {
    std::vector<Row> rows;
    Items(std::initializer_list<Row>{});
    for (int k = 1; k <= 61; ++k)
        Set(k, Code("v"), "go#", {{450, 1}});
    Chunk(61);
    Sequence();
    Build(61);
    EXPECT_EQ(Stack().top, 61);
    ASSERT_EQ(context->transfer.verbGroupCount, 60);
    EXPECT_EQ(context->transfer.verbGroup[60], 60);
}

TEST_F(ClauseGroupsTest, AWayNounBeforeAPronounBecomesAnAdverb) {
    // "this way he": the noun of kind 0xE4 takes the instrumental as an
    // adverb, its determiner too.
    Items({{Code("s"), "this#", {{301, 1}}},
           {Code("n0000\xE4"), "way#", {{6, 1}}},
           {Code("m"), "he#", {{250, 1}}},
           {Code("v"), "go#"}});
    Sequence();
    Build(4);
    ASSERT_EQ(Lasts(), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(At(2, 0), 'd');
    EXPECT_EQ(PairsOf(2)[0], (Pair{6, 5}));
    EXPECT_EQ(PairsOf(1)[0], (Pair{301, 6}));
    EXPECT_EQ(At(3, 9), 'm');
    EXPECT_EQ(At(3, 10), '1');
}

} // namespace
} // namespace erxlat::testing
