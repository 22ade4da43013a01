// The rules of "that" on chunks built here: the determiner «ce» and the pronoun «cela» at the
// head of a clause, the conjunction «que» after a reporting or governing verb (and a second
// coordinated "that"), the relative «qui» after a noun, «si» before "much", and the tests of
// the decision.
#include "item_builder.h"

#include "wordclass/class_that.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace efxlat::testing {
namespace {
namespace class_that_test {

const BuiltItem kThat{"\xAF"
                      "0",
                      "que#"};

class ThatTest : public ItemChunkTest {
protected:
    void Put(const std::vector<BuiltItem> &items) {
        PutOnFreshWalk(items);
        context.presyntax.clauseEnds[2] = static_cast<std::int16_t>(context.itemCount + 1);
        opener = 'x';
        openerValue = 7;
    }
    void Handle(int i, int start = 0, int clauseVerb = 0) {
        HandleClassAF(context, i, start, clauseVerb, &opener, &openerValue);
    }
    char opener = 'x';
    std::int16_t openerValue = 7;
};

struct Outcome {
    const char *name;
    std::vector<BuiltItem> items;
    int that;
    std::string code; // the start of the code of "that" after the rules
    std::string text;
    bool opens;
};

// Each outcome with the code and text it gives "that", and whether the clause opens before
// it; "that" is committed in every case.
TEST_F(ThatTest, TheOutcomes) {
    const Outcome cases[] = {
        {"That man sleeps",
         {kThat, {"n0", "homme#"}, {"v0", "dort#"}, {".0", ".#"}},
         1,
         "s00e00000",
         "ce#",
         false},
        {"That is good",
         {kThat, {"v1", "est#"}, {"a0", "bon#"}, {".0", ".#"}},
         1,
         "m00e3mps000",
         "cela#",
         false},
        {"That he sleeps", {kThat, {"m0", "il#"}, {"v0", "dort#"}}, 1, "j00", "que#", true},
        {"He said that he sleeps",
         {{"m0", "il#"}, {"v0", "dit#", {{16, 'b'}}}, kThat, {"m0", "il#"}, {"v0", "dort#"}},
         3,
         "jj",
         "que#",
         true},
        {"He said that came",
         {{"m0", "il#"}, {"v0", "dit#", {{16, 'b'}}}, kThat, {"v0", "vient#"}},
         3,
         "m00e3mps000",
         "cela#",
         false},
        {"He hopes that he sleeps",
         {{"m0", "il#"}, {"v0", "esp#", {{16, 'g'}}}, kThat, {"m0", "il#"}, {"v0", "dort#"}},
         3,
         "jj",
         "que#",
         true},
        {"the man that came",
         {{"t0", "@#"}, {"n0", "homme#"}, kThat, {"v0", "venu#"}, {".0", ".#"}},
         3,
         "j\xA1",
         "qui#",
         true},
        {"the book that you want",
         {{"t0", "@#"}, {"n0", "livre#"}, kThat, {"m0", "vous#"}, {"v0", "voul#"}},
         3,
         "\xAF"
         "0",
         "que#",
         true},
        {"not that much",
         {{"m0", "il#"}, kThat, {"0q", "beaucoup#", {{4, '\xA8'}}}, {".0", ".#"}},
         2,
         "d0000000",
         "si#",
         true},
        {"I know that.",
         {{"m0", "je#"}, {"v0", "sais#"}, kThat, {".0", ".#"}},
         3,
         "m00e3mps000",
         "cela#",
         false},
        {"Who is that man?",
         {{"j0", "qui#"}, {"v1", "est#"}, kThat, {"n0", "homme#"}, {"?0", "?#"}},
         3,
         "s00e00000",
         "ce#",
         false},
        {"Who is that?",
         {{"j0", "qui#"}, {"v1", "est#"}, kThat, {"?0", "?#"}},
         3,
         "m00e3mps000",
         "cela#",
         false},
        {"the way that he",
         {{"n0", "fa\x87on#", {{5, '\xE4'}}}, kThat, {"m0", "il#"}},
         2,
         "j\xA1",
         "que#",
         true},
    };
    for (const Outcome &c : cases) {
        Put(c.items);
        const int before = context.clause.clauseCount;
        Handle(c.that);
        EXPECT_EQ(std::string(At(c.that).code, c.code.size()), c.code) << c.name;
        EXPECT_EQ(std::string(At(c.that).text), c.text) << c.name;
        EXPECT_EQ(context.clause.clauseCount, before + (c.opens ? 1 : 0)) << c.name;
        EXPECT_EQ(At(c.that).code[192], 'b') << c.name;
        ASSERT_EQ(context.clause.sequenceLength, 1) << c.name;
        EXPECT_EQ(context.clause.sequenceItem[1], c.that) << c.name;
    }
}

// An -ing word that governs a que-clause ('c' at position 9) between the clause verb and
// "that" makes it the conjunction; one before the clause start does not count.
TEST_F(ThatTest, AnIngWordOfTheClauseGovernsThat) {
    const std::vector<BuiltItem> items = {{"m0", "il#"},    {"g0", "esp#", {{9, 'c'}}},
                                          {"n0", "homme#"}, kThat,
                                          {"m0", "elle#"},  {"v0", "dort#"}};
    Put(items);
    Handle(4);
    EXPECT_EQ(std::string(At(4).code, 2), "jj");
    Put(items);
    Handle(4, 2);
    EXPECT_EQ(std::string(At(4).code, 2), "\xAF"
                                          "0");
}

// «ce» and «cela» take the demonstrative paradigms (82 agrees with the noun: «cet», «cette»,
// «ces»; 338 is the pronoun).
TEST_F(ThatTest, TheDemonstrativesTakeTheirParadigms) {
    Put({kThat, {"n0", "homme#"}, {"v0", "dort#"}});
    Handle(1);
    EXPECT_EQ(At(1).paradigms[0], 82);
    EXPECT_EQ(At(1).formCodes[0], 1);
    Put({kThat, {"v1", "est#"}, {"a0", "bon#"}});
    Handle(1);
    EXPECT_EQ(At(1).paradigms[0], 338);
    // After a preposition the pronoun loses its case mark.
    Put({{"p0", "avec#"}, {"v0", "x#"}});
    SetDemonstrativePronoun(context, 1, 338, 1, "cela");
    EXPECT_EQ(At(1).code[5], 'm');
    Put({{"p0", "avec#"}, kThat, {".0", ".#"}});
    SetDemonstrativePronoun(context, 2, 338, 1, "cela");
    EXPECT_EQ(At(2).code[5], '0');
}

// A second "that" after "and" within the window becomes the conjunction too, unless a verb
// follows it.
TEST_F(ThatTest, ASecondCoordinatedThatIsAConjunctionToo) {
    struct Case {
        const char *after;
        bool conjunction;
    };
    for (const Case &c : {Case{"m0", true}, Case{"v0", false}}) {
        Put({{"m0", "il#"},
             {"v0", "dit#", {{16, 'b'}}},
             kThat,
             {"m0", "il#"},
             {"v0", "dort#"},
             {"c0", "et#"},
             kThat,
             {c.after, "x#"},
             {"v0", "mange#"}});
        Handle(3);
        EXPECT_EQ(std::string(At(3).code, 2), "jj") << c.after;
        EXPECT_EQ(std::string(At(7).code, 2), c.conjunction ? "jj"
                                                            : "\xAF"
                                                              "0")
            << c.after;
    }
}

// «ce» before an adjective and a singular noun, before a noun, and before an -ing word at the
// sentence end; «cela» otherwise, and always at the clause end.
TEST_F(ThatTest, ChooseCeOrCela) {
    struct Case {
        const char *name;
        std::vector<BuiltItem> items;
        const char *text;
    };
    const Case cases[] = {
        {"that big man", {kThat, {"a0", "grand#"}, {"n0", "homme#", {{3, 'e'}}}}, "ce#"},
        {"that man", {kThat, {"n0", "homme#", {{3, 'e'}}}}, "ce#"},
        {"that sleeping.", {kThat, {"v0", "x#"}, {"g0", "dormant#"}, {".0", ".#"}}, "ce#"},
        {"that big", {kThat, {"a0", "grand#"}, {".0", ".#"}}, "cela#"},
        {"that sleeps", {kThat, {"v0", "dort#"}}, "cela#"},
    };
    for (const Case &c : cases) {
        Put(c.items);
        ChooseCeOrCela(context, 1);
        EXPECT_STREQ(At(1).text, c.text) << c.name;
    }
    // Past the clause end the noun test is not made.
    Put({kThat, {"n0", "homme#", {{3, 'e'}}}});
    context.presyntax.clauseEnds[2] = 1;
    ChooseCeOrCela(context, 1);
    EXPECT_STREQ(At(1).text, "cela#");
}

TEST_F(ThatTest, ThatTakesNounGroupAndNoClauseFollows) {
    struct Case {
        const char *name;
        std::vector<BuiltItem> items;
        int takesNounGroup;
        int noClause;
    };
    const Case cases[] = {
        {"before a plural noun", {kThat, {"n0", "x#", {{3, 'm'}}}, {".0", ".#"}}, 1, 1},
        {"before a pronoun", {kThat, {"m0", "il#"}, {"v0", "dort#"}}, 1, 0},
        {"before an article", {kThat, {"t0", "le#"}, {"n0", "x#"}}, 1, 0},
        {"before a singular noun and a verb",
         {kThat, {"n0", "x#", {{3, 'a'}}}, {"v0", "dort#"}},
         0,
         0},
        {"before a full stop", {kThat, {".0", ".#"}}, 1, 1},
        {"before a verb after the particle",
         {kThat, {"n0", "x#"}, {"=0", "de#"}, {"v0", "dort#"}, {".0", ".#"}},
         0,
         1},
        {"five words without a clause",
         {kThat, {"n0", "x#"}, {"n0", "x#"}, {"n0", "x#"}, {"n0", "x#"}, {"n0", "x#"}},
         0,
         0},
    };
    for (const Case &c : cases) {
        Put(c.items);
        EXPECT_EQ(ThatTakesNounGroup(context, 1), c.takesNounGroup) << c.name;
        EXPECT_EQ(NoClauseFollows(context, 1), c.noClause) << c.name;
    }
}

TEST_F(ThatTest, AnItemOutsideTheChunkIsLeftAlone) {
    Put({kThat});
    Handle(0);
    Handle(4);
    EXPECT_EQ(context.clause.sequenceLength, 0);
    EXPECT_EQ(context.clause.clauseCount, 0);
    MakeConjunctionQue(context, 9);
    SetDemonstrativeDeterminer(context, 9);
    EXPECT_EQ(context.clause.sequenceLength, 0);
}

} // namespace class_that_test
} // namespace
} // namespace efxlat::testing
