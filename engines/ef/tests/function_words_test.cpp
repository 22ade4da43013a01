// The handler of function words: the dispatch on the sub-class, the plain function word, the
// preposition or clause opener, the noun-or-adverb word, the word without readings, "not",
// and the noun-or-adjective and noun, adjective or preposition homonyms.
#include "function_word_fixture.h"

#include "wordclass/function_words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace efxlat::testing {
namespace {
namespace function_words_test {

// Every sub-class commits its item once, at the walk position, which stays.
TEST_F(FunctionWordTest, SubClassesWithoutAFamilyAreCommittedUnchanged) {
    for (const char *pair : {"0d", "0x", "0w", "0k"}) {
        SCOPED_TRACE(pair);
        Put({{"t0", "le#"}, {pair, "mot#"}, {"v0", "est#"}});
        const std::string before(At(2).code, sizeof At(2).code);
        EXPECT_EQ(Handle(2), 2);
        EXPECT_EQ(std::string(At(2).code, sizeof At(2).code), before);
        EXPECT_EQ(context->clause.sequenceLength, 1);
    }
}

TEST_F(FunctionWordTest, ThePlainFunctionWord) {
    struct Case {
        const char *name;
        std::vector<BuiltItem> items;
        std::vector<Mark> marks;
    };
    const std::vector<Case> cases = {
        {"capitalised after an article, before a verb: a noun",
         {{"t0", "le#"}, {"00", "Zorblat#", {{29, 'L'}}}, {"v0", "est#"}},
         {{2, 0, 'n'}, {2, 3, 'e'}, {2, 9, '0'}}},
        {"after a preposition it is marked 'X'",
         {{"p0", "de#"}, {"00", "Zorblat#", {{29, 'L'}}}, {"v0", "est#"}},
         {{2, 0, 'n'}, {2, 3, 'e'}, {2, 9, 'X'}}},
        {"in lower case it stays",
         {{"t0", "le#"}, {"00", "zorblat#", {{29, ' '}}}, {"v0", "est#"}},
         {{2, 0, '0'}, {2, 1, '0'}}},
        {"before a noun: an adjective",
         {{"t0", "le#"}, {"00", "zorblat#", {{29, ' '}}}, {"n0", "chat#"}},
         {{2, 0, 'a'}}},
        {"before a homonym in lower case: a noun",
         {{"t0", "le#"}, {"00", "zorblat#", {{29, ' '}}}, {"x0", "est#"}},
         {{2, 0, 'n'}}},
        {"at the sentence start it stays",
         {{"00", "Zorblat#", {{29, 'L'}}}, {"v0", "est#"}},
         {{1, 0, '0'}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Put(c.items);
        const int i = c.items.size() == 2 ? 1 : 2;
        Handle(i);
        ExpectMarks(c.marks);
        EXPECT_EQ(context->clause.sequenceLength, 1);
    }
}

TEST_F(FunctionWordTest, APrepositionOrClauseOpener) {
    // At a clause end it stays a preposition.
    Put({{"n0", "chat#"}, {"0l", "dedans#", {{2, 'f'}}}, {".0", ".#"}});
    Handle(2);
    EXPECT_EQ(Code(2, 2), "p0");
    ExpectMarks({{2, 6, 'b'}, {2, 2, '0'}});
    EXPECT_EQ(context->clause.clauseCount, 1);

    // Before a pronoun it opens a new clause.
    Put({{"v0", "dort#"}, {"0l", "quand#"}, {"m0", "il#", {{5, 'r'}}}, {"v0", "dort#"}});
    Handle(2);
    ExpectMarks({{2, 0, 'j'}});
    EXPECT_EQ(context->clause.clauseCount, 2);

    // A second opener after it becomes its preposition.
    Put({{"v0", "dort#"}, {"0l", "avant#"}, {"0l", "que#"}, {"m0", "il#"}});
    Handle(2);
    ExpectMarks({{2, 0, 'j'}, {3, 0, 'p'}});

    // Code position 4 0xE2: the words "that" after it say nothing.
    Put({{"0l", "sauf#", {{4, '\xE2'}}},
         {"n0", "chat#"},
         {"\xAF"
          "0",
          "que#"},
         {".0", ".#"}});
    Handle(1);
    ExpectMarks({{3, 0, 'j'}});
    EXPECT_STREQ(At(3).text, "@#");
}

TEST_F(FunctionWordTest, TheWordWithoutReadingsAndTheNounOrAdverbWord) {
    // Without a rule the word is taken as a noun-or-adjective word, and not handled again.
    Put({{"n0", "chat#"}, {"0\xEF", "mot#"}, {"a0", "noir#"}, {"n0", "chien#"}});
    EXPECT_EQ(Handle(2), 2);
    ExpectMarks({{2, 0, '0'}, {2, 1, '8'}});
    EXPECT_EQ(context->clause.sequenceLength, 1);

    // At a group's end (before an article) it becomes a preposition.
    Put({{"n0", "chat#"}, {"0\xEF", "hors#"}, {"t0", "le#"}, {"n0", "jardin#"}});
    Handle(2);
    EXPECT_EQ(Code(2, 10), "p00100k000");

    // A noun-or-adverb word after a determiner at a group's end is a noun.
    Put({{"s0", "ce#"}, {"0\xA1", "matin#"}, {"t0", "le#"}});
    Handle(2);
    ExpectMarks({{2, 0, 'n'}, {2, 7, 'w'}});
}

TEST_F(FunctionWordTest, NotAfterAVerbAndAtTheStart) {
    Put({{"v0", "dort#"}, {"d0", "not#"}, {"v0", "dort#"}});
    HandleNot(*context, 2);
    ExpectMarks({{1, 26, '2'}});
    EXPECT_EQ(Code(2, 8), "d0000000");
    EXPECT_STREQ(At(2).text, "#");

    Put({{"v0", "est#"}, {"d0", "not#"}, {"0r", "plus#", {{3, 'm'}}}});
    HandleNot(*context, 2);
    ExpectMarks({{1, 26, '1'}});

    Put({{"d0", "not#"}, {"n0", "chat#"}});
    HandleNot(*context, 1);
    EXPECT_EQ(Code(1, 3), "f00");
    EXPECT_STREQ(At(1).text, "pas#");
}

// The noun-or-adjective word ('8'): the fixed texts and the readings its neighbours choose.
TEST_F(FunctionWordTest, TheNounOrAdjectiveWord) {
    struct Case {
        const char *name;
        std::vector<BuiltItem> items;
        int clauseStart;
        std::vector<Mark> marks;
        const char *text; // item 2's text after the rule
    };
    const std::vector<Case> cases = {
        {"second, first in its clause and before a comma",
         {{".0", ".#"}, {"08", "second#", {{12, '\xA4'}}}, {",0", ",#"}},
         1,
         {{2, 0, 'd'}},
         "deuxi\x8Amement#"},
        {"second after a noun, before a comma, is a noun",
         {{"n0", "chat#"}, {"08", "second#", {{12, '\xA4'}}}, {",0", ",#"}},
         0,
         {{2, 0, 'n'}},
         "second#"},
        {"directly before a preposition",
         {{"v0", "va#"}, {"08", "droit#", {{9, 'r'}}}, {"p0", "vers#"}},
         0,
         {{2, 0, 'd'}},
         "directement#"},
        {"a tag question after a comma",
         {{",0", ",#"}, {"08", "right#", {{2, 'z'}}}, {"?0", "?#"}},
         0,
         {{2, 0, 'd'}},
         "n'est-ce pas#"},
        {"after a noun, before an adjective, it stays",
         {{"n0", "chat#"}, {"08", "mot#"}, {"a0", "noir#"}},
         0,
         {{2, 0, '0'}, {2, 1, '8'}},
         "mot#"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Put(c.items);
        Handle(2, c.clauseStart);
        ExpectMarks(c.marks);
        EXPECT_STREQ(At(2).text, c.text);
        EXPECT_EQ(context->clause.sequenceLength, 1);
    }
}

// "be right": the verb says nothing but «avoir» and the word is «raison».
TEST_F(FunctionWordTest, BeRightIsAvoirRaison) {
    for (const bool adverb : {false, true}) {
        SCOPED_TRACE(adverb);
        std::vector<BuiltItem> items = {{"m0", "il#"}, {"v0", "est#", {{13, 'r'}}}};
        if (adverb)
            items.push_back({"d0", "toujours#"});
        items.push_back({"08", "right#", {{9, 'r'}}});
        items.push_back({".0", ".#"});
        Put(items);
        At(2).paradigms[0] = 240;
        At(2).formCodes[0] = 3;
        const int word = adverb ? 4 : 3;
        Handle(word);
        EXPECT_STREQ(At(word).text, "raison#");
        EXPECT_STREQ(At(2).text, "#");
        EXPECT_EQ(At(2).paradigms[0], 241);
        EXPECT_EQ(At(2).formCodes[0], 3);
    }
}

// The noun, adjective or preposition word ('2').
TEST_F(FunctionWordTest, TheNounAdjectiveOrPrepositionWord) {
    // After an article it keeps its noun reading.
    Put({{"t0", "le#"}, {"02", "fond#"}, {"v0", "est#"}});
    Handle(2);
    ExpectMarks({{2, 0, 'n'}});

    // Before a numeral, with code position 12 't', it exchanges its text with the numeral's.
    Put({{"v0", "a#"}, {"02", "premier#", {{12, 't'}}}, {"h0", "deux#"}});
    Handle(2);
    EXPECT_EQ(Code(2, 2), "s0");
    EXPECT_STREQ(At(2).text, "deux#");
    EXPECT_STREQ(At(3).text, "premier#");

    // With code position 16 '4' before a preposition of kind 'h' the two change places: the
    // preposition becomes an empty adverb, committed, and the word is handled next.
    Put({{"v0", "va#"},
         {"02", "dehors#", {{16, '4'}}},
         {"p0", "de#", {{4, 'h'}}},
         {"n0", "maison#"}});
    EXPECT_EQ(Handle(2), 2);
    EXPECT_EQ(Code(2, 8), "d0000000");
    EXPECT_STREQ(At(2).text, "@#");
    EXPECT_STREQ(At(3).text, "dehors#");
    ExpectMarks({{3, 0, 'p'}});
    EXPECT_EQ(context->clause.sequenceLength, 1);

    // Otherwise it is an adverb.
    Put({{"v0", "va#"}, {"02", "dehors#"}, {".0", ".#"}});
    Handle(2);
    EXPECT_EQ(Code(2, 27), "d0000000                   ");
}

} // namespace function_words_test
} // namespace
} // namespace efxlat::testing
