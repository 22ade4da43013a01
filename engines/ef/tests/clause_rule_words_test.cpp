// The word rules the level rule sets share, on groups built here: the case letter of an object
// pronoun, the record of the level's object pronouns, the word put before a group and the
// adjective of likelihood that becomes «probablement».
#include "context_fixture.h"
#include "item_builder.h"

#include "clause/clause_rule_words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace efxlat::testing {
namespace {
namespace clause_rule_words_test {

class ClauseRuleWordsTest : public EfContextTest {
protected:
    // Each item its own group, literal.
    void Put(const std::vector<BuiltItem> &items) {
        ClauseState &c = PutItemsOneGroupEach(*context, items);
        c.clauseStartItem = 0;
        context->transfer.currentSubClause = 1;
        context->transfer.levels[1] = SubClauseLevel{};
        context->transfer.objectGroup = 0;
        context->transfer.secondObjectGroup = 0;
        context->transfer.objectCaseLetter = '0';
    }
    SentenceItem &At(int k) { return (*context->sentenceItems)[static_cast<std::size_t>(k)]; }
};

TEST(ObjectCaseLetterTest, ThePrepositionGivesTheCase) {
    struct Case {
        const char *text;
        char letter;
    };
    const std::vector<Case> cases = {
        {"\x85", 'a'}, {"\x85#", 'a'}, {"", 'a'},   {"de#", 'd'},   {"dans#", 'e'},
        {"sur", 'e'},  {"en#", 'e'},   {"@#", '1'}, {"pour#", '0'}, {"avec", '0'},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ObjectCaseLetter(c.text), c.letter);
    }
}

TEST_F(ClauseRuleWordsTest, TheLevelKeepsItsFirstTwoObjectPronouns) {
    struct Case {
        const char *name;
        std::int16_t objectBefore;
        char letterBefore;
        int pronoun;    // the pronoun's group
        char headClass; // the class of its head
        std::int16_t objectAfter;
        std::int16_t secondAfter;
        char letterAfter;
    };
    const std::vector<Case> cases = {
        {"the first", 0, '0', 4, 'm', 4, 0, 'a'},
        {"a second next to it", 2, '0', 4, 'm', 2, 4, 'a'},
        {"a second too far", 2, '0', 6, 'm', 2, 0, '0'},
        {"after one of a case", 2, 'd', 4, 'm', 2, 0, 'd'},
        {"a noun", 0, '0', 4, 'n', 0, 0, '0'},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // il | donne | à | <pronoun> | ... : the preposition is the group before the pronoun.
        Put({{"m0", "il#"},
             {"v0", "donne#"},
             {"e0", "\x85#"},
             {"e0", "\x85#"},
             {"m0", "lui#"},
             {"e0", "\x85#"},
             {"m0", "lui#"}});
        At(c.pronoun).code[0] = c.headClass;
        context->transfer.objectGroup = c.objectBefore;
        context->transfer.objectCaseLetter = c.letterBefore;
        RecordObjectPronoun(*context, c.pronoun, c.pronoun - 1, 2);
        EXPECT_EQ(context->transfer.objectGroup, c.objectAfter);
        EXPECT_EQ(context->transfer.secondObjectGroup, c.secondAfter);
        EXPECT_EQ(context->transfer.objectCaseLetter, c.letterAfter);
    }
}

// "He eats with us": a pronoun after a preposition whose French word no clitic stands for is
// no object of the verb; it keeps its own word after «avec». After «à» or an emptied
// preposition it is, and so after a word of another class with that text.
TEST_F(ClauseRuleWordsTest, APronounAfterAPrepositionOfNoCaseIsNoObject) {
    struct Case {
        const char *classPair;
        const char *text;
        std::int16_t objectAfter;
        char letterAfter;
    };
    const std::vector<Case> cases = {
        {"p0", "avec#", 0, '0'}, {"p0", "pour#", 0, '0'}, {"p0", "\x85#", 3, 'a'},
        {"p0", "@#", 3, '1'},    {"e0", "avec#", 3, '0'},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.classPair) + " " + c.text);
        Put({{"v0", "mange#"}, {c.classPair, c.text}, {"m0", "nous#", {{6, 'p'}}}});
        RecordObjectPronoun(*context, 3, 2, 1);
        EXPECT_EQ(context->transfer.objectGroup, c.objectAfter);
        EXPECT_EQ(context->transfer.objectCaseLetter, c.letterAfter);
        EXPECT_EQ(At(3).formCodes[0], 4) << "the stressed form";
    }
}

TEST_F(ClauseRuleWordsTest, TheWordGoesBeforeTheGroup) {
    struct Case {
        const char *name;
        BuiltItem before;
        BuiltItem head;
        const char *beforeAfter;
        const char *headAfter;
        std::int16_t flagAfter;
    };
    const std::vector<Case> cases = {
        {"an infinitive", {"n0", "temps#"}, {"i0", "dormir#"}, "temps#", "pour dormir#", 1},
        {"an infinitive after a negation",
         {"f0", "ne pas#"},
         {"i0", "dormir#"},
         "pour ne pas#",
         "dormir#",
         0},
        {"a head that gives no word", {"n0", "temps#"}, {"m0", "@#"}, "temps#", "pour#", 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Put({c.before, c.head});
        std::int16_t flag = 1;
        PrefixGroupWord(*context, 2, "pour", &flag);
        EXPECT_STREQ(At(1).text, c.beforeAfter);
        EXPECT_STREQ(At(2).text, c.headAfter);
        EXPECT_EQ(flag, c.flagAfter);
    }
}

TEST_F(ClauseRuleWordsTest, AnAdjectiveOfLikelihoodBecomesTheAdverb) {
    struct Case {
        const char *adjective;
        const char *adverb;
        char negation;
    };
    const std::vector<Case> cases = {
        {"probable#", "probablement", '0'},
        {"tr\x8As probable#", "tr\x8As probablement", '0'},
        {"peu probable#", "probablement", '2'},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.adjective);
        // ce | est | <adjective> | que | il | dort
        Put({{"m0", "ce#"},
             {"v0", "est#"},
             {"a0", c.adjective, {{194, 'a'}}},
             {"c0", "que#"},
             {"m0", "il#"},
             {"v0", "dort#"}});
        const std::int16_t predicate = 3;
        ApplyLikelihoodRule(*context, 5, &predicate);
        EXPECT_EQ(At(3).code[26], c.negation);
        EXPECT_EQ(std::string(At(5).text).rfind(std::string(c.adverb) + " ", 0), 0U) << At(5).text;
        EXPECT_EQ(std::string(At(3).text).find("probable"), std::string::npos) << At(3).text;
    }
}

} // namespace clause_rule_words_test
} // namespace
} // namespace efxlat::testing
