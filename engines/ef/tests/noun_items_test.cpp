// The noun rules on chunks built here: «façon» before the particle and a verb, «à demi»,
// the "times" noun («fois» after a number, «chaque fois», «cette fois», «ce» before it), the
// time marks, the name mark, and the noun or verb reading of an "n7" word.
#include "item_builder.h"

#include "wordclass/noun_items.h"

#include "platform/oem_literal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace efxlat::testing {
namespace {
namespace noun_items_test {

// The "times" noun: «temps» of the dictionary, marked 0xEF, a noun of time.
BuiltItem Times(char number = 'm') {
    return {"n0", "temps#", {{3, number}, {5, '\xEF'}, {6, 't'}}};
}

class NounItemsTest : public ItemChunkTest {
protected:
    void SetUp() override {
        ItemChunkTest::SetUp();
        Tables().bounds.verbEnd = 340;
    }
    void Put(const std::vector<BuiltItem> &items) { PutOnFreshWalk(items); }
};

// After a number the noun is «fois», invariable and feminine (slot 1 singular, 2 plural);
// unless a full stop or colon follows one word on, the mark is then cleared with 0xE2 at
// position 11.
TEST_F(NounItemsTest, TimesAfterANumberIsFois) {
    struct Case {
        const char *name;
        std::vector<BuiltItem> items;
        int slot;
        char mark;
    };
    const Case cases[] = {
        {"three times", {{"h0", "trois#"}, Times()}, 2, '0'},
        {"one time", {{"h0", "une#"}, Times('e')}, 1, '0'},
        {"three big times", {{"h0", "trois#"}, {"a0", "grand#"}, Times()}, 2, '0'},
        {"three times in", {{"h0", "trois#"}, Times(), {"p0", "en#"}, {".0", ".#"}}, 2, '\xEF'},
    };
    for (const Case &c : cases) {
        Put(c.items);
        const int i = static_cast<int>(c.items.size()) - (c.mark == '\xEF' ? 2 : 0);
        HandleNounItem(context, i, 0);
        EXPECT_STREQ(At(i).text, "fois#") << c.name;
        EXPECT_EQ(At(i).paradigms[0], 2) << c.name;
        EXPECT_EQ(At(i).formCodes[0], c.slot) << c.name;
        EXPECT_EQ(At(i).code[5], c.mark) << c.name;
        EXPECT_EQ(At(i).code[11], c.mark == '0' ? '\xE2' : '0') << c.name;
    }
    // "a quantity of times" after a noun that is not a number: the text stays.
    Put({{"n0", "nombre#"}, Times()});
    HandleNounItem(context, 2, 0);
    EXPECT_STREQ(At(2).text, "temps#");
    EXPECT_EQ(At(2).code[11], '\xE2');
}

// "every time": «chaque fois»; before "that" the word becomes the conjunction «que», before a
// pronoun the noun itself carries «que».
TEST_F(NounItemsTest, EveryTimeIsChaqueFois) {
    Put({{"s0", "tout#", {{6, 't'}}},
         Times('a'),
         {"\xAF"
          "0",
          "cela#"},
         {"m0", "il#"}});
    HandleNounItem(context, 2, 0);
    EXPECT_STREQ(At(1).text, "chaque#");
    EXPECT_EQ(At(1).paradigms[0], 62);
    EXPECT_STREQ(At(2).text, "fois#");
    EXPECT_EQ(At(2).formCodes[0], 1);
    EXPECT_EQ(At(2).code[5], '0');
    EXPECT_STREQ(At(3).text, "que#");
    EXPECT_EQ(std::string(At(3).code, 2), "j0");

    Put({{"s0", "tout#", {{6, 't'}}}, Times('a'), {"m0", "il#"}, {"v0", "dort#"}});
    HandleNounItem(context, 2, 0);
    EXPECT_STREQ(At(2).text, "fois&que#");
    EXPECT_EQ(At(2).code[1], 'g');
    EXPECT_EQ(At(2).code[8], '\xEF');
}

// "this time" at the head of a clause: «cette fois» as one adverb; the determiner says
// nothing. After a preposition the rule does not apply.
TEST_F(NounItemsTest, ThisTimeIsCetteFois) {
    Put({{"s0", "ce#", {{4, 'c'}}}, Times('a'), {"m0", "il#"}});
    HandleNounItem(context, 2, 0);
    EXPECT_STREQ(At(2).text, "cette fois#");
    EXPECT_EQ(std::string(At(2).code, 8), "d00t0000");
    EXPECT_STREQ(At(1).text, "#");
    EXPECT_EQ(At(1).code[0], 'd');
    Put({{"p0", "en#"}, {"s0", "ce#", {{4, 'c'}}}, Times('a'), {"m0", "il#"}});
    HandleNounItem(context, 3, 0);
    EXPECT_STREQ(At(3).text, "temps#");
    EXPECT_EQ(At(2).code[0], 's');
}

// "at the time": the article before the noun becomes «ce» when a preposition of kind 'z' goes
// before it and a verb after it; the «ce» stays when the rule for a full stop ends the rest.
TEST_F(NounItemsTest, TheArticleBeforeTimesBecomesCe) {
    Put({{"p0", "@#", {{4, 'z'}}}, {"t0", "le#"}, Times('a'), {"v0", "dort#"}, {".0", ".#"}});
    HandleNounItem(context, 3, 0);
    EXPECT_STREQ(At(2).text, "ce#");
    EXPECT_EQ(At(2).code[0], 's');
    EXPECT_EQ(At(3).code[5], '\xEF') << "the full stop two on keeps the mark";
}

// The 0xEF noun as the first item gets no text of its own.
TEST_F(NounItemsTest, TimesAsTheFirstItem) {
    Put({Times('a'), {"v0", "est#"}, {"a0", "long#"}});
    HandleNounItem(context, 1, 0);
    EXPECT_STREQ(At(1).text, "temps#");
    EXPECT_EQ(At(1).code[5], '0');
    EXPECT_EQ(At(1).code[11], '\xE2');
}

// «façon» before the particle and a verb; «à demi» before an -ing word.
TEST_F(NounItemsTest, FaconAndADemi) {
    Put({{"n0", "mani#", {{5, '\xE4'}}}, {"=0", "de#"}, {"i0", "faire#"}});
    At(1).formCodes[0] = 2;
    HandleNounItem(context, 1, 0);
    EXPECT_EQ(std::string(At(1).text), std::string(platform::oem850("façon").data()) + "#");
    EXPECT_EQ(At(1).paradigms[0], 4);
    EXPECT_EQ(At(1).formCodes[0], 2) << "the old slot stays";
    Put({{"n0", "moiti#", {{5, '\xC5'}}}, {"g0", "fait#"}});
    HandleNounItem(context, 1, 0);
    EXPECT_EQ(std::string(At(1).text), std::string(platform::oem850("à demi").data()) + "#");
    EXPECT_EQ(std::string(At(1).code, 10), "d000000000");
    // Before a noun neither rule applies.
    Put({{"n0", "moiti#", {{5, '\xC5'}}}, {"n0", "pomme#"}});
    HandleNounItem(context, 1, 0);
    EXPECT_STREQ(At(1).text, "moiti#");
}

// The other time marks: moved to position 12, kept in position 5 as well, or cleared.
TEST_F(NounItemsTest, TimeMarks) {
    struct Case {
        const char *name;
        std::vector<BuiltItem> items;
        char five;
        char twelve;
    };
    const BuiltItem summer{"n0", "printemps#", {{5, 'y'}, {6, 't'}}};
    const Case cases[] = {
        {"after a number", {{"h0", "deux#"}, summer}, '0', 'y'},
        {"after an article", {{"t0", "le#", {{3, 'e'}}}, summer}, 'y', '0'},
        {"after a verb and an article",
         {{"v0", "x#"}, {"t0", "le#", {{3, 'e'}}}, summer},
         '0',
         '0'},
        {"before an adverb of kind 'j'",
         {{"h0", "deux#"}, summer, {"d0", "x#", {{5, 'j'}}}},
         '*',
         '0'},
        {"after a preposition",
         {{"p0", "en#"}, {"n0", "mai#", {{5, '\xA1'}, {6, 't'}}}},
         '\xA1',
         '\xA1'},
        {"after a pronoun", {{"m0", "il#"}, {"n0", "mai#", {{5, 'a'}, {6, 't'}}}}, '0', 'a'},
    };
    for (const Case &c : cases) {
        Put(c.items);
        const int i = c.items[0].classPair == "h0" && c.items.size() == 3
                          ? 2
                          : static_cast<int>(c.items.size());
        HandleNounItem(context, i, 0);
        EXPECT_EQ(At(i).code[5], c.five) << c.name;
        EXPECT_EQ(At(i).code[12], c.twelve) << c.name;
    }
    // A kept mark after «dernier» clears the adjective's position 4.
    Put({{"a0", "derni#", {{4, 'x'}, {6, 't'}}}, {"n0", "mai#", {{5, '\xA3'}, {6, 't'}}}});
    HandleNounItem(context, 2, 0);
    EXPECT_EQ(At(2).code[12], '\xA3');
    EXPECT_EQ(At(1).code[4], '0');
}

// A capitalised noun between words in lower case inside the clause takes the name mark.
TEST_F(NounItemsTest, TheNameMark) {
    struct Case {
        const char *name;
        std::vector<BuiltItem> items;
        int start;
        char mark;
    };
    const BuiltItem capital{"n0", "x#", {{29, 'L'}}};
    const Case cases[] = {
        {"inside the clause", {{"m0", "il#"}, {"v0", "voit#"}, capital, {".0", ".#"}}, 0, 'g'},
        {"second item of the clause", {{"m0", "il#"}, capital, {".0", ".#"}}, 1, '0'},
        {"after a capital", {{"m0", "il#"}, {"n0", "x#", {{29, 'C'}}}, capital}, 0, '0'},
        {"before a capital",
         {{"m0", "il#"}, {"v0", "voit#"}, capital, {"n0", "y#", {{29, 'L'}}}},
         0,
         '0'},
        {"in lower case", {{"m0", "il#"}, {"v0", "voit#"}, {"n0", "x#"}}, 0, '0'},
        {"marked 'p'",
         {{"m0", "il#"}, {"v0", "voit#"}, {"n0", "x#", {{29, 'L'}, {8, 'p'}}}},
         0,
         'p'},
    };
    for (const Case &c : cases) {
        Put(c.items);
        HandleNounItem(context, c.start == 1 ? 2 : 3, c.start);
        EXPECT_EQ(At(c.start == 1 ? 2 : 3).code[8], c.mark) << c.name;
    }
}

// An "n7" word is a noun or a verb by its neighbours; either way the walk steps back by one.
TEST_F(NounItemsTest, NounClassSevenChoosesItsReading) {
    struct Case {
        const char *name;
        std::vector<BuiltItem> items;
        char reading;
    };
    const BuiltItem word{"n7", "x#", {{3, 'm'}}};
    const Case cases[] = {
        {"after a verb, plural", {{"v0", "voit#"}, word, {"t0", "le#"}}, 'n'},
        {"after a subject pronoun", {{"m0", "il#", {{5, 'r'}}}, word, {"t0", "le#"}}, 'v'},
        {"before an article after a conjunction", {{"c0", "et#"}, word, {"t0", "le#"}}, 'v'},
        {"before an article after an article", {{"t0", "le#"}, word, {"t0", "le#"}}, 'n'},
        {"before a verb", {{"c0", "et#"}, word, {"v0", "dort#"}}, 'n'},
    };
    for (const Case &c : cases) {
        Put(c.items);
        int i = 2;
        HandleNounClass7(context, &i);
        EXPECT_EQ(i, 1) << c.name;
        EXPECT_EQ(At(2).code[0], c.reading) << c.name;
        EXPECT_NE(At(2).code[1], '7') << c.name << ": the next dispatch is a plain one";
    }
    // Outside the chunk only the position moves.
    Put({word});
    int i = 5;
    HandleNounClass7(context, &i);
    EXPECT_EQ(i, 4);
    HandleNounItem(context, 5, 0);
}

} // namespace noun_items_test
} // namespace
} // namespace efxlat::testing
