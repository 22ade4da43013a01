// Noun groups put into Russian order and case: small clauses of items with
// their group stack, checked on the texts and form codes after the transfer.
#include "transfer/noun_group.h"

#include "clause_builder.h"
#include "data_files.h"
#include "rupair/code_positions.h"

#include <gtest/gtest.h>

namespace erxlat::testing {
namespace {

class NounGroup : public ClauseChunk {
protected:
    void SetUp() override {
        ClauseChunk::SetUp();
        // Noun paradigms 5 (masculine) and 6 (feminine) in the agreement table.
        Tables().flex.agreement[2 * 4] = 'm';
        Tables().flex.agreement[2 * 4 + 1] = '1';
        Tables().flex.agreement[2 * 5] = 'g';
        Tables().flex.agreement[2 * 5 + 1] = '5';
    }
    std::int16_t Transfer(int group, int caseNo, int endItem) {
        return TransferNounGroup(*context, group, caseNo, endItem, 0, noVerb.data());
    }
    std::int16_t Form(int k, int part = 0) { return Item(k).forms[part]; }
    std::string noVerb = Code("0");
};

TEST_F(NounGroup, ChainOfNounsPutsTheHeadFirstAndTheOthersInTheGenitive) {
    struct Case {
        int caseNo;
        std::int16_t headForm;
    };
    for (const Case &c : {Case{0, 1}, Case{2, 3}, Case{4, 5}}) {
        Items({{Code("n"), "a#", {{5, 1}}},
               {Code("n"), "b#", {{5, 1}}},
               {Code("n"), "head#", {{5, 1}}},
               {Code("."), ".#"}});
        Groups({3, 4});
        Transfer(1, c.caseNo, 4);
        EXPECT_EQ(TextOf(1), "head#") << c.caseNo;
        EXPECT_EQ(TextOf(2), "b#") << c.caseNo;
        EXPECT_EQ(TextOf(3), "a#") << c.caseNo;
        EXPECT_EQ(Form(1), c.headForm) << c.caseNo;
        EXPECT_EQ(Form(2), 2) << c.caseNo;
        EXPECT_EQ(Form(3), 2) << c.caseNo;
    }
}

TEST_F(NounGroup, NumeralTwoToFourGivesGenitiveSingularAndGenitivePluralAdjectives) {
    Items({{Code("h"), RU("два#")},
           {Code("a"), "new#", {{310, 1}}},
           {Code("n2"), "house#", {{5, 7}}},
           {Code("."), ".#"}});
    Groups({3, 4}, 0, {2, 3});
    Transfer(1, 0, 4);
    EXPECT_EQ(Form(3), 2);
    EXPECT_EQ(Form(2), 21);
}

TEST_F(NounGroup, APersonCountedByTwoToFourAsAnObjectTakesTheGenitiveWithItsNumeral) {
    struct Case {
        const char *name;
        char person; // noun code position 8
        int caseNo;
        std::int16_t numeralForm;
        std::int16_t nounForm;
    };
    const std::vector<Case> cases = {
        {"вижу трёх мальчиков", 'p', 3, 2, 8},
        {"вижу три дома", '0', 3, 4, 2},
        {"три мальчика спят", 'p', 0, 1, 2},
        {"с тремя мальчиками", 'p', 4, 5, 11},
    };
    for (const Case &c : cases) {
        Items({{Code("h0003"), RU("тр#"), {{91, 1}}},
               {Code("n3", {{8, c.person}}), "boy#", {{5, 7}}},
               {Code("."), ".#"}});
        Groups({2, 3}, 0, {1, 2});
        Transfer(1, c.caseNo, 3);
        EXPECT_EQ(Form(1), c.numeralForm) << c.name;
        EXPECT_EQ(Form(2), c.nounForm) << c.name;
    }
}

TEST_F(NounGroup, AdjectivesAgreeWithAFeminineHead) {
    struct Case {
        int caseNo;
        std::int16_t adjective;
        std::int16_t noun;
    };
    for (const Case &c : {Case{0, 8, 1}, Case{1, 9, 2}, Case{4, 12, 5}}) {
        Items({{Code("a"), "new#", {{310, 1}}}, {Code("n"), "book#", {{6, 1}}}, {Code("."), ".#"}});
        Groups({2, 3}, 0, {1, 2});
        Transfer(1, c.caseNo, 3);
        EXPECT_EQ(Form(1), c.adjective) << c.caseNo;
        EXPECT_EQ(Form(2), c.noun) << c.caseNo;
        EXPECT_EQ(At(2, 0), 'n');
    }
}

TEST_F(NounGroup, PossessiveNounWithItsAdjectiveMovesBehindTheHead) {
    Items({{Code("a"), "old#", {{310, 1}}},
           {Code("n"), "man#", {{5, 1}}},
           {Code("a"), "new#", {{310, 1}}},
           {Code("n"), "house#", {{5, 1}}},
           {Code("."), ".#"}});
    Groups({4, 5}, 0, {3, 4});
    Transfer(1, 0, 5);
    EXPECT_EQ(TextOf(1), "new#");
    EXPECT_EQ(TextOf(2), "house#");
    EXPECT_EQ(TextOf(3), "old#");
    EXPECT_EQ(TextOf(4), "man#");
    // The English analysis stays where it was.
    EXPECT_EQ(At(2, 0), 'n');
    EXPECT_EQ(At(3, 0), 'a');
}

// "My father's car": the possessive noun right before the head leaves the noun chain and takes
// the words before it along behind the head, in its own case («машина моего отца»); the
// sentence's capital stays on the group's first word.
TEST_F(NounGroup, PossessiveNounBeforeTheHeadTakesItsDeterminerAlong) {
    struct Case {
        const char *name;
        int caseNo;
        std::int16_t headForm;
    };
    for (const Case &c : {Case{"машина моего отца", 0, 1}, Case{"в машине моего отца", 5, 6}}) {
        Items({{Code("s", {{rupair::kCodeCaseMark, '1'}}), "my#", {{310, 1}}},
               {Code("n", {{rupair::kCodePossessive, 's'}}), "father#", {{5, 2}}},
               {Code("n"), "car#", {{6, 1}}},
               {Code("."), ".#"}});
        Groups({3, 4}, 0, {1, 3});
        Transfer(1, c.caseNo, 4);
        EXPECT_EQ(TextOf(1), "car#") << c.name;
        EXPECT_EQ(TextOf(2), "my#") << c.name;
        EXPECT_EQ(TextOf(3), "father#") << c.name;
        EXPECT_EQ(Form(1), c.headForm) << c.name;
        EXPECT_EQ(Form(2), 2) << c.name; // masculine genitive, as the owner
        EXPECT_EQ(Form(3), 2) << c.name;
        EXPECT_EQ(At(1, rupair::kCodeCaseMark), '1') << c.name;
        EXPECT_NE(At(2, rupair::kCodeCaseMark), '1') << c.name;
    }
}

// "Father's car is red": the chain turns round («Машина отца»), and the capital of the word
// that opens the sentence stays on the group's first word; inside a sentence ("I saw Father's
// car") the capital travels with its word.
TEST_F(NounGroup, TurnedChainLeavesTheSentenceCapitalAtItsStart) {
    Items({{Code("n", {{rupair::kCodePossessive, 's'}, {rupair::kCodeCaseMark, 'L'}}),
            "father#",
            {{5, 1}}},
           {Code("n"), "car#", {{6, 1}}},
           {Code("."), ".#"}});
    Groups({2, 3});
    Transfer(1, 0, 3);
    EXPECT_EQ(TextOf(1), "car#");
    EXPECT_EQ(TextOf(2), "father#");
    EXPECT_EQ(At(1, rupair::kCodeCaseMark), 'L');
    EXPECT_NE(At(2, rupair::kCodeCaseMark), 'L');

    Items({{Code("v"), "saw#", {{426, 7}}},
           {Code("n", {{rupair::kCodePossessive, 's'}, {rupair::kCodeCaseMark, 'L'}}),
            "father#",
            {{5, 1}}},
           {Code("n"), "car#", {{6, 1}}},
           {Code("."), ".#"}});
    Groups({1, 3, 4});
    Transfer(2, 3, 4);
    EXPECT_EQ(TextOf(2), "car#");
    EXPECT_EQ(TextOf(3), "father#");
    EXPECT_EQ(At(3, rupair::kCodeCaseMark), 'L');
}

TEST_F(NounGroup, ParticipleWithoutComplementMovesInFrontWithOneStaysBehind) {
    struct Case {
        const char *name;
        std::string after;
        std::string first;
        std::string second;
    };
    for (const Case &c : {Case{"bare", ".", "built#", "house#"},
                          Case{"with complement", "p", "house#", ", built#"}}) {
        Items({{Code("n"), "house#", {{5, 1}}},
               {Code("e"), "built#", {{450, 21}}},
               {Code(c.after), "x#"},
               {Code("."), ".#"}});
        Groups({1, 2, 3, 4});
        Transfer(1, 0, 4);
        EXPECT_EQ(TextOf(1), c.first) << c.name;
        EXPECT_EQ(TextOf(2), c.second) << c.name;
    }
}

TEST_F(NounGroup, PrepositionBeforeTheGroupTakesItsEuphonicForm) {
    struct Case {
        std::string preposition;
        std::string noun;
        std::string want;
    };
    const std::vector<Case> cases = {
        {RU("с#"), RU("всем#"), RU("со#")},
        {RU("с#"), RU("вами#"), RU("с#")},
        {RU("с#"), RU("стеной#"), RU("со#")},
        {RU("в#"), RU("втором#"), RU("во#")},
        {RU("в#"), RU("воде#"), RU("в#")},
        {RU("о#"), RU("окне#"), RU("об#")},
        {RU("о#"), RU("доме#"), RU("о#")},
        {RU("к#"), RU("всем#"), RU("к#")},
        // A phrase whose fixed text ends in the preposition keeps the words before it.
        {RU("рядом с#"), RU("станцией#"), RU("рядом со#")},
        {RU("рядом с#"), RU("вокзалом#"), RU("рядом с#")},
        {RU("вместе с#"), RU("всеми#"), RU("вместе со#")},
        {RU("рядом с#"), RU("домом#"), RU("рядом с#")},
        {RU("вместе с#"), RU("вами#"), RU("вместе с#")},
        {RU("недалеко от#"), RU("станции#"), RU("недалеко от#")},
        // A word that merely ends in the letter is no preposition.
        {RU("напротив#"), RU("входа#"), RU("напротив#")},
    };
    for (const Case &c : cases) {
        Items({{Code("p"), c.preposition}, {Code("n"), c.noun, {{5, 1}}}, {Code("."), ".#"}});
        Groups({1, 2, 3});
        Transfer(2, 4, 3);
        EXPECT_EQ(TextOf(1), c.want) << c.noun;
    }
}

TEST_F(NounGroup, HeadOfFormCode34OnlyGetsTheCaseAdded) {
    Items({{Code("n"), "x#", {{5, 34}}}, {Code("."), ".#"}});
    Groups({1, 2});
    Transfer(1, 3, 2);
    EXPECT_EQ(Form(1), 37);
}

TEST_F(NounGroup, GroupOutsideTheStackOrValueBeyondTheHeadIsHarmless) {
    Items({{Code("a"), "a#", {{310, 1}}}, {Code("n"), "b#", {{5, 1}}}, {Code("."), ".#"}});
    Groups({2, 3}, 0, {7, 3});
    EXPECT_EQ(Transfer(5, 0, 3), 5);
    EXPECT_EQ(Transfer(-1, 0, 3), -1);
    EXPECT_EQ(TextOf(1), "a#");
    // A value past the head counts as a chain of the head alone.
    Transfer(1, 1, 3);
    EXPECT_EQ(TextOf(2), "b#");
    EXPECT_EQ(Form(2), 2);
}

} // namespace
} // namespace erxlat::testing
