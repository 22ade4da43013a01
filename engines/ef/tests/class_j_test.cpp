// The class-j rules on chunks built here: the infinitive group after a wh-word ("how to do",
// "to be", "to have", "to do"), "whether ... or", "Well, ...", «branché» and «débranché»
// after on/off, the opening of a sub-clause, the wh-word texts and the pronoun mark.
#include "item_builder.h"

#include "wordclass/class_j.h"

#include "platform/oem_literal.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace efxlat::testing {
namespace {
namespace class_j_test {

class ClassJTest : public ItemChunkTest {
protected:
    void SetUp() override {
        ItemChunkTest::SetUp();
        Tables().bounds.verbEnd = 340;
    }
    void Put(const std::vector<BuiltItem> &items) {
        PutOnFreshWalk(items);
        context.presyntax.clauseEnds[2] = static_cast<std::int16_t>(context.itemCount + 1);
        clauseVerb = 0;
        opener = 'x';
        openerValue = 7;
    }
    // The handler at item i with the clause start; the walk position it leaves.
    int Handle(int i, int start = 0) {
        HandleClassJ(context, &i, &clauseVerb, &opener, start, &openerValue);
        return i;
    }
    std::pair<int, int> Entry(int e) {
        return {context.clause.sequenceValue[static_cast<std::size_t>(e)],
                context.clause.sequenceItem[static_cast<std::size_t>(e)]};
    }
    std::int16_t clauseVerb = 0;
    char opener = 'x';
    std::int16_t openerValue = 7;
};

// "how to do": the verb takes the infinitive-group template under the wh-word's position, the
// walk goes on after the verb, which becomes the clause verb; an adverb between them moves
// the verb one on. Verbs of classes 'v', 'y' and 'z' all take the template.
TEST_F(ClassJTest, TheVerbAfterAnInfinitiveMarkerTakesTheGroupTemplate) {
    struct Case {
        const char *name;
        std::vector<BuiltItem> items;
        int verb;
    };
    const Case cases[] = {
        {"how to do", {{"j0", "comment#", {{5, 't'}}}, {"v0", "fair#"}, {".0", ".#"}}, 2},
        {"how to quickly do",
         {{"j0", "comment#", {{5, 't'}}}, {"d0", "vite#"}, {"v0", "fair#"}, {".0", ".#"}},
         3},
        {"a 'y' verb", {{"j0", "comment#", {{5, 't'}}}, {"yv", "ouvr#"}, {".0", ".#"}}, 2},
        {"a 'z' verb", {{"j0", "comment#", {{5, 't'}}}, {"z0", "ferm#"}, {".0", ".#"}}, 2},
    };
    for (const Case &c : cases) {
        Put(c.items);
        At(c.verb).paradigms[0] = 141;
        At(c.verb).formCodes[0] = 1;
        At(c.verb).code[28] = '"';
        EXPECT_EQ(Handle(1), c.verb) << c.name;
        EXPECT_EQ(clauseVerb, c.verb) << c.name;
        EXPECT_EQ(std::string(At(c.verb).code, 2), "ij") << c.name;
        EXPECT_EQ(At(c.verb).code[28], '"') << c.name << ": the quote mark stays";
        ASSERT_EQ(context.clause.sequenceLength, 1) << c.name;
        EXPECT_EQ(Entry(1), std::make_pair(1, c.verb)) << c.name;
    }
    // The 'z' verb's first form code moves by 41.
    EXPECT_EQ(At(2).formCodes[0], 42);
}

// "to be" and "to have": with a participle after them the group takes the participle in
// (the walk passes it); without one the group is the auxiliary alone, marked as such.
TEST_F(ClassJTest, ToBeAndToHaveTakeTheirParticiple) {
    struct Case {
        const char *name;
        const char *auxiliary;
        const char *after;
        int walk;
        int position;
        char mark;
    };
    const Case cases[] = {
        {"to be closed", "v1", "e0", 3, 5, 'a'},
        {"to be + noun", "v1", "n0", 2, 15, 's'},
        {"to have closed", "v6", "z0", 3, 6, 'p'},
        {"to have + noun", "v6", "n0", 2, 15, 't'},
    };
    for (const Case &c : cases) {
        Put({{"j0", "comment#", {{5, 't'}}},
             {c.auxiliary, "@#"},
             {c.after, "ferm#"},
             {".0", ".#"}});
        EXPECT_EQ(Handle(1), c.walk) << c.name;
        EXPECT_EQ(clauseVerb, c.walk) << c.name;
        ASSERT_EQ(context.clause.sequenceLength, 1) << c.name;
        EXPECT_EQ(Entry(1), std::make_pair(1, c.walk)) << c.name;
        EXPECT_EQ(At(c.walk).code[c.position], c.mark) << c.name;
        EXPECT_EQ(std::string(At(c.walk).code, 2), "ij") << c.name;
    }
    Put({{"j0", "comment#", {{5, 't'}}}, {"v1", "@#"}, {"n0", "chat#"}, {".0", ".#"}});
    Handle(1);
    EXPECT_EQ(At(2).code[13], 'r');
    EXPECT_EQ(At(2).code[18], 't');
}

// "to" before "do" (sub-class '5'): the verb is the literal "f" of paradigm 213, the
// infinitive.
TEST_F(ClassJTest, ToDoGivesTheInfinitiveOfFaire) {
    Put({{"j0", "comment#", {{5, 't'}}}, {"v5", "@#"}, {".0", ".#"}});
    EXPECT_EQ(Handle(1), 2);
    EXPECT_STREQ(At(2).text, "f#");
    EXPECT_EQ(At(2).paradigms[0], 213);
    EXPECT_EQ(At(2).formCodes[0], 41);
    EXPECT_EQ(At(2).code[15], 't');
    EXPECT_EQ(Entry(1), std::make_pair(1, 2));
}

// A 'j' item right after the clause start does not open a sub-clause; elsewhere it does, and
// the opener state goes back to '0' and 0. Either way the item is committed with its own code.
TEST_F(ClassJTest, AWordOpensASubClauseUnlessItHeadsTheClause) {
    for (const int start : {0, 1}) {
        Put({{"m0", "il#"}, {"j0", "quand#"}, {"m0", "elle#"}, {"v0", "dort#"}});
        const int before = context.clause.clauseCount;
        EXPECT_EQ(Handle(2, start), 2);
        EXPECT_EQ(context.clause.clauseCount, before + (start == 0 ? 1 : 0)) << start;
        EXPECT_EQ(opener, start == 0 ? '0' : 'x') << start;
        EXPECT_EQ(openerValue, start == 0 ? 0 : 7) << start;
        EXPECT_EQ(Entry(context.clause.sequenceLength), std::make_pair(2, 2)) << start;
    }
}

// A wh-word of sub-class 'h' ("how", "what") keeps its literal or its adjective rendering by
// what follows it: «comment» before "be" and a noun group or before a pronoun, «quel» before
// a noun, after an article and in "what a ..."; before the particle it keeps its literal and
// loses its sub-class.
TEST_F(ClassJTest, SubClassHChoosesItsRendering) {
    struct Case {
        const char *name;
        std::vector<BuiltItem> items;
        int word;
        const char *text;
    };
    const BuiltItem how{"jh", "comment#quel#"};
    const Case cases[] = {
        {"how is the man",
         {how, {"v1", "est#", {{5, 'e'}}}, {"t0", "le#"}, {"n0", "homme#"}},
         1,
         "comment#"},
        {"how are you", {how, {"v1", "sont#"}, {"m0", "vous#"}}, 1, "comment#"},
        {"how he sleeps", {how, {"m0", "il#"}, {"v0", "dort#"}}, 1, "comment#"},
        {"what man", {how, {"n0", "homme#"}, {"v0", "dort#"}}, 1, "quel#"},
        {"the what", {{"t0", "le#"}, how, {"v0", "dort#"}}, 2, "quel#"},
        {"how to", {how, {"=0", "@#"}, {"v0", "dormir#"}}, 1, "comment#"},
    };
    for (const Case &c : cases) {
        Put(c.items);
        At(c.word).paradigms[0] = 32000;
        At(c.word).paradigms[1] = 97;
        Handle(c.word);
        EXPECT_STREQ(At(c.word).text, c.text) << c.name;
        ASSERT_GE(context.clause.sequenceLength, 1) << c.name;
        EXPECT_EQ(Entry(context.clause.sequenceLength), std::make_pair(c.word, c.word)) << c.name;
    }
    EXPECT_EQ(At(1).code[1], '0') << "before the particle";
    // "what a man": the word is a determiner and the article an adjective.
    Put({how, {"t0", "un#", {{3, 'e'}}}, {"n0", "homme#"}});
    At(1).paradigms[0] = 32000;
    At(1).paradigms[1] = 97;
    Handle(1);
    EXPECT_STREQ(At(1).text, "quel#");
    EXPECT_EQ(std::string(At(1).code, 9), "s00000000");
    EXPECT_EQ(std::string(At(2).code, 9), "a00000000");
}

// A relative word of sub-class 0xA1: «qui» before a verb outside a question, and before an
// 'x' word marked '5' (which takes its verb reading); after a preposition only its groups
// marked for a question stay.
TEST_F(ClassJTest, SubClassA1ChoosesItsRendering) {
    Put({{"n0", "homme#"}, {"j\xA1", "dont#"}, {"v0", "dort#"}, {".0", ".#"}});
    Handle(2);
    EXPECT_STREQ(At(2).text, "qui#");
    Put({{"n0", "homme#"}, {"j\xA1", "dont#"}, {"x6", "travaill#", {{6, '5'}}}, {".0", ".#"}});
    Handle(2);
    EXPECT_STREQ(At(2).text, "qui#");
    EXPECT_EQ(At(2).code[1], '0');
    EXPECT_EQ(At(3).code[0], 'v');
    Put({{"p0", "avec#"}, {"j\xA1", "}lequel#dont#", {{27, ' '}}}, {"v0", "dort#"}, {".0", ".#"}});
    Handle(2);
    EXPECT_EQ(std::string(At(2).text).find("dont"), std::string::npos) << At(2).text;
    EXPECT_NE(std::string(At(2).text).find("lequel"), std::string::npos) << At(2).text;
}

// "whether ... or": the word two places before the second conjunction becomes «ou».
TEST_F(ClassJTest, WhetherBeforeOrBecomesOu) {
    Put({{"j0", "si#", {{4, 'w'}}}, {"m0", "il#"}, {"c0", "ou#", {{4, 'e'}}}, {".0", ".#"}});
    Handle(1);
    EXPECT_EQ(At(1).code[0], 'c');
    EXPECT_EQ(At(1).code[4], '0');
    EXPECT_STREQ(At(1).text, "ou#");
    // Without the second conjunction the word keeps its text.
    Put({{"j0", "si#", {{4, 'w'}}}, {"m0", "il#"}, {"v0", "dort#"}, {".0", ".#"}});
    Handle(1);
    EXPECT_STREQ(At(1).text, "si#");
    EXPECT_EQ(At(1).code[0], 'j');
}

// "Well, ..." with a capital and a comma after it is the adverb «eh bien», committed without
// a sub-clause; in a question it stays.
TEST_F(ClassJTest, WellBeforeACommaIsEhBien) {
    const BuiltItem well{"j0", "bien#", {{4, '\xE7'}, {29, 'L'}}};
    Put({{"c0", "et#"}, well, {",0", ",#"}, {"m0", "il#"}, {"v0", "dort#"}, {".0", ".#"}});
    const int before = context.clause.clauseCount;
    Handle(2);
    EXPECT_EQ(At(2).code[0], 'd');
    EXPECT_STREQ(At(2).text, "eh bien#");
    EXPECT_EQ(context.clause.clauseCount, before);
    EXPECT_EQ(Entry(1), std::make_pair(2, 2));
    Put({{"c0", "et#"}, well, {",0", ",#"}, {"m0", "il#"}, {"v0", "dort#"}, {"?0", "?#"}});
    Handle(2);
    EXPECT_STREQ(At(2).text, "bien#");
    EXPECT_EQ(context.clause.clauseCount, before + 1) << "it opens as any other 'j' word";
}

// "on"/"off" after a noun and before a preposition of sub-kind 'c' or 'l': the preposition
// becomes the participle «débranché» or «branché».
TEST_F(ClassJTest, OnAndOffBeforeAPrepositionGiveBrancheAndDebranche) {
    struct Case {
        char kind;
        std::string text;
    };
    const Case cases[] = {{'c', std::string(platform::oem850("débranché").data()) + "#"},
                          {'l', std::string(platform::oem850("branché").data()) + "#"}};
    for (const Case &c : cases) {
        Put({{"n0", "lampe#"}, {"j\xA8", "@#"}, {"p0", "de#", {{4, c.kind}}}, {",0", ",#"}});
        Handle(2);
        EXPECT_EQ(std::string(At(3).text), c.text) << c.kind;
        EXPECT_EQ(std::string(At(3).code, 11), "av000000000") << c.kind;
        EXPECT_EQ(At(3).paradigms[0], 61) << c.kind;
    }
    // Before a noun the rule does not apply.
    Put({{"n0", "lampe#"}, {"j\xA8", "@#"}, {"p0", "de#", {{4, 'c'}}}, {"n0", "table#"}});
    Handle(2);
    EXPECT_STREQ(At(3).text, "de#");
}

// The wh-word texts: «à qui» in a question, «où» after a noun of time, «qui» after a
// preposition; otherwise the text stays.
TEST_F(ClassJTest, WhWordTexts) {
    struct Case {
        std::vector<BuiltItem> items;
        std::string text;
    };
    const Case cases[] = {
        {{{"m0", "il#"}, {"jw", "qui#"}, {"v0", "dort#"}, {"?0", "?#"}},
         std::string(platform::oem850("à qui").data()) + "#"},
        {{{"n0", "jour#", {{6, 't'}}}, {"j0", "quand#", {{4, 't'}}}, {"v0", "dort#"}},
         std::string(platform::oem850("où").data()) + "#"},
        {{{"p0", "avec#"}, {"j0", "que#", {{4, 'p'}}}, {"v0", "dort#"}}, "qui#"},
        {{{"m0", "il#"}, {"jw", "qui#"}, {"v0", "dort#"}, {".0", ".#"}}, "qui#"},
        {{{"n0", "jour#"}, {"j0", "quand#", {{4, 't'}}}, {"v0", "dort#"}}, "quand#"},
    };
    for (const Case &c : cases) {
        Put(c.items);
        SetWhQuestionTexts(context, 2);
        EXPECT_EQ(std::string(At(2).text), c.text);
    }
}

// "it is ... that": a pronoun "it" that heads the clause, with a verb after it and a
// preposition after the verb, takes the mark 'C' once the clause has one verb group.
TEST_F(ClassJTest, MarkSubjectPronounMarksTheItOfTheClause) {
    const std::vector<BuiltItem> items = {{"m3", "il#"},
                                          {"v0", "est#", {{13, 'r'}}},
                                          {"p0", "dans#"},
                                          {"n0", "maison#"},
                                          {"\xAF"
                                           "0",
                                           "que#"}};
    Put(items);
    EXPECT_EQ(MarkSubjectPronoun(context, 5, 0), 0) << "no verb group yet";
    EXPECT_EQ(At(1).code[14], '0');
    context.clause.boundaryCount = 1;
    context.clause.boundary[0] = 2;
    EXPECT_EQ(MarkSubjectPronoun(context, 5, 0), 1);
    EXPECT_EQ(At(1).code[14], 'C');
    // A pronoun of another kind is passed over.
    Put(items);
    At(1).code[1] = '0';
    context.clause.boundaryCount = 1;
    EXPECT_EQ(MarkSubjectPronoun(context, 5, 0), 0);
    EXPECT_EQ(At(1).code[14], '0');
}

// An item number outside the chunk is left alone and the walk position stays.
TEST_F(ClassJTest, AnItemOutsideTheChunkIsLeftAlone) {
    Put({{"j0", "quand#"}});
    EXPECT_EQ(Handle(5), 5);
    EXPECT_EQ(context.clause.sequenceLength, 0);
    SetWhQuestionTexts(context, 0);
    EXPECT_EQ(MarkSubjectPronoun(context, 0, 0), 0);
    // An infinitive marker that ends the chunk has no verb to take: it is committed itself.
    Put({{"j0", "comment#", {{5, 't'}}}});
    EXPECT_EQ(Handle(1), 1);
    EXPECT_EQ(clauseVerb, 0);
    ASSERT_EQ(context.clause.sequenceLength, 1);
    EXPECT_EQ(Entry(1), std::make_pair(1, 1));
    EXPECT_EQ(At(1).code[0], 'j');
}

} // namespace class_j_test
} // namespace
} // namespace efxlat::testing
