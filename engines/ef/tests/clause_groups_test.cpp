// The clause groups of a committed clause built here: prepositions, time adverbials and the
// French preposition they take, counted time nouns, manner nouns, predicative adjectives
// folded into their verb group, and the bounds of the group table.
#include "item_builder.h"

#include "clause/clause_groups.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace efxlat::testing {
namespace {
namespace clause_groups_test {

class ClauseGroupsTest : public ::testing::Test {
protected:
    // The items, each committed as its own sequence entry with its own position as value.
    void Commit(const std::vector<BuiltItem> &items) {
        PutItems(context, items);
        ClauseState &c = context.clause;
        c.sequenceLength = context.itemCount;
        for (int k = 1; k <= context.itemCount; ++k) {
            c.sequenceItem[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(k);
            c.sequenceValue[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(k);
        }
    }
    void Build() { BuildClauseGroups(context, context.itemCount, 0); }
    SentenceItem &At(int k) { return (*context.sentenceItems)[static_cast<std::size_t>(k)]; }
    std::string Text(int k) { return At(k).text; }
    int Groups() const { return context.clause.groupCount; }
    int Head(int g) const { return context.clause.groupEnd[static_cast<std::size_t>(g)]; }
    int Value(int g) const { return context.clause.groupStart[static_cast<std::size_t>(g)]; }
    TranslationContext context;
};

BuiltItem Preposition(char letter, const char *text = "dans#") {
    return {"p0", text, {{4, letter}}};
}
BuiltItem TimeNoun(char kind, const char *text) {
    return {"n0", text, {{5, kind}, {6, 't'}}};
}

// "in spring", "in summer", "on Monday", "in January".
TEST_F(ClauseGroupsTest, APrepositionAndItsTimeNounBecomeOneTimeAdverbial) {
    struct Case {
        char letter;
        char kind;
        const char *noun;
        const char *preposition;
        char article;
    };
    const Case cases[] = {
        {'l', '\xA3', "printemps#", "au#", 'X'}, {'l', '\xA3', "\x82t\x82#", "en#", 'X'},
        {'f', 'a', "lundi#", "@#", 'X'},         {'l', '\xA1', "janvier#", "en#", 'X'},
        {'f', '\xEF', "matin#", "@#", '0'},
    };
    for (const Case &c : cases) {
        Commit({Preposition(c.letter), TimeNoun(c.kind, c.noun)});
        Build();
        ASSERT_EQ(Groups(), 1) << c.noun;
        EXPECT_EQ(Value(1), 1) << c.noun << ": the adverbial starts at the preposition";
        EXPECT_EQ(Head(1), 2) << c.noun;
        EXPECT_EQ(std::string(At(2).code, 2), "dt") << c.noun;
        EXPECT_EQ(At(2).code[9], c.article) << c.noun;
        EXPECT_EQ(Text(1), c.preposition) << c.noun;
        EXPECT_EQ(Text(2), c.noun);
    }
}

TEST_F(ClauseGroupsTest, AnOtherPrepositionKeepsItsOwnGroup) {
    Commit({Preposition('0'), TimeNoun('\xA3', "printemps#")});
    Build();
    ASSERT_EQ(Groups(), 2);
    EXPECT_EQ(Text(1), "dans#");
    EXPECT_EQ(At(2).code[0], 'n');
}

// "out of the house": both prepositions are groups, then the noun group.
TEST_F(ClauseGroupsTest, TwoPrepositionsInARow) {
    Commit({Preposition('o', "hors#"), Preposition('1', "de#"), {"t0", "la#"}, {"n0", "maison#"}});
    Build();
    ASSERT_EQ(Groups(), 3);
    EXPECT_EQ(Head(1), 1);
    EXPECT_EQ(Head(2), 2);
    EXPECT_EQ(Head(3), 4);
    EXPECT_EQ(At(4).code[0], 'n');
}

// "what are you looking at": no predicate linking for a clause that ends at a preposition.
TEST_F(ClauseGroupsTest, AClauseEndingInAPrepositionReturnsAtIt) {
    Commit({{"f0", "pas#"}, Preposition('a')});
    Build();
    EXPECT_EQ(Groups(), 2);
    EXPECT_EQ(context.groups.negationItem, 0) << "the linking did not run";

    Commit({{"f0", "pas#"}, Preposition('a'), {"n0", "chat#"}});
    Build();
    EXPECT_EQ(context.groups.negationItem, 1);
}

// "three times a week", "three times a year", "three times a May".
TEST_F(ClauseGroupsTest, ATimeNounCountedAfterANumeralTakesPar) {
    struct Case {
        const char *noun;
        const char *article;
        const char *head;
    };
    const Case cases[] = {
        {"semaine#", "par#", "semaine#"},
        {"ann\x82"
         "e#",
         "par#", "an#"},
        {"mai#", "en#", "mai#"},
    };
    for (const Case &c : cases) {
        Commit(
            {{"h0", "trois#"}, {"n0", "fois#"}, {"t0", "@#", {{3, 'e'}}}, TimeNoun('b', c.noun)});
        Build();
        ASSERT_EQ(Groups(), 2) << c.noun;
        EXPECT_EQ(Head(2), 4) << c.noun;
        EXPECT_EQ(std::string(At(4).code, 2), "dt") << c.noun;
        EXPECT_EQ(Text(3), c.article) << c.noun;
        EXPECT_EQ(Text(4), c.head) << c.noun;
    }
    // An article that has a text takes the prefix in front of it.
    Commit(
        {{"h0", "trois#"}, {"n0", "fois#"}, {"t0", "un#", {{3, 'e'}}}, TimeNoun('b', "semaine#")});
    Build();
    EXPECT_EQ(Text(3), "par un#");
}

// "he works this way, he says": a manner noun after a verb group is an adverbial.
TEST_F(ClauseGroupsTest, AMannerNounAfterAVerbReadsDeCetteFacon) {
    Commit({{"v0", "travaille#", {{5, '1'}}},
            {"s0", "ce#", {{3, 'e'}}},
            {"n0", "mani\x8Are#", {{5, '\xE4'}}},
            {"m0", "il#"}});
    Build();
    ASSERT_EQ(Groups(), 3);
    EXPECT_EQ(At(3).code[0], 'd');
    EXPECT_EQ(Text(2), "de cette#");
    EXPECT_EQ(Text(3), "fa\x87on#");

    // Before the manner noun there is no verb group: nothing changes.
    Commit({{"c0", "et#"},
            {"s0", "ce#", {{3, 'e'}}},
            {"n0", "mani\x8Are#", {{5, '\xE4'}}},
            {"m0", "il#"}});
    Build();
    EXPECT_EQ(At(3).code[0], 'n');
    EXPECT_EQ(Text(2), "ce#");
}

// "is big and strong": each predicative adjective folds into the verb's group in turn.
TEST_F(ClauseGroupsTest, PredicativeAdjectivesFoldIntoTheVerbGroup) {
    const std::vector<std::pair<int, char>> predicative = {{6, '5'}};
    Commit({{"v0", "est#", {{13, 'r'}}},
            {"a0", "grand#", predicative},
            {"c0", "et#"},
            {"a0", "fort#", predicative},
            {".0", ".#"}});
    Build();
    ASSERT_EQ(Groups(), 4);
    EXPECT_EQ(Head(1), 2) << "the verb's group ends at the first adjective";
    EXPECT_EQ(Head(3), 4);
    EXPECT_EQ(At(2).code[0], 'v') << "the adjective carries the verb group's code";
    EXPECT_EQ(At(4).code[0], 'v');
    EXPECT_EQ(At(2).code[194], 'b');
    EXPECT_EQ(At(4).code[194], 'e');
    EXPECT_EQ(At(1).code[1], '1') << "the verb before the span is marked";
    ASSERT_EQ(context.clause.boundaryCount, 2);
    EXPECT_EQ(context.clause.boundary[0], 1);
    EXPECT_EQ(context.clause.boundary[1], 3);

    // Without the predicative mark nothing is folded.
    Commit({{"v0", "est#", {{13, 'r'}}}, {"a0", "grand#"}, {".0", ".#"}});
    Build();
    EXPECT_EQ(Groups(), 3);
    EXPECT_EQ(At(2).code[0], 'a');
}

TEST_F(ClauseGroupsTest, PastTheLastGroupTheLastGroupIsOverwritten) {
    std::vector<BuiltItem> items(110, BuiltItem{"b0", "x#"});
    items[100] = {"v0", "est#"};
    Commit(items);
    Build();
    EXPECT_EQ(Groups(), kClauseGroupCapacity);
    EXPECT_EQ(Head(kClauseGroupCapacity), 110);
    EXPECT_EQ(Value(kClauseGroupCapacity), 110);
    // The verb was group 101 when it was recorded; the groups written over it took it away.
    EXPECT_EQ(context.clause.boundaryCount, 0);
}

TEST_F(ClauseGroupsTest, AnEmptySequenceGivesNoGroups) {
    Commit({{"n0", "chat#"}});
    context.clause.groupCount = 5;
    context.clause.boundaryCount = 3;
    context.clause.sequenceLength = 0;
    Build();
    EXPECT_EQ(Groups(), 0);
    EXPECT_EQ(context.clause.boundaryCount, 0);
    EXPECT_EQ(At(1).code[184], '0') << "no item was touched";
}

} // namespace clause_groups_test
} // namespace
} // namespace efxlat::testing
