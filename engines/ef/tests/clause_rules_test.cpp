// The clause rule driver on levels built here, on the sample's inflection table: the relative
// word after a preposition («qui», «dont», «lequel», «auquel»), the text put before a level,
// a level opened by "si", «quel» before a question mark, a direct-object relative whose
// participle agrees, and a preposition before a relative que-word.
#include "context_fixture.h"
#include "item_builder.h"

#include "clause/clause_access.h"
#include "clause/clause_rules.h"
#include "lexical/lexical_services.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace efxlat::testing {
namespace {
namespace clause_rules_test {

class ClauseRulesTest : public EfContextTest {
protected:
    // Each item its own group, literal; the verb groups are the items listed.
    void Put(const std::vector<BuiltItem> &items, const std::vector<int> &verbGroups = {}) {
        ClauseState &c = PutItemsOneGroupEach(*context, items);
        c.boundaryCount = static_cast<std::int16_t>(verbGroups.size());
        for (std::size_t v = 0; v < verbGroups.size(); ++v)
            c.boundary[v] = static_cast<std::int16_t>(verbGroups[v]);
        c.boundaryIndex[0] = static_cast<std::int16_t>(verbGroups.size());
        c.spanCounter = 0;
        context->transfer.currentSubClause = 1;
        SubClauseLevel &level = context->transfer.levels[1];
        level = SubClauseLevel{};
        level.firstGroup = 1;
        level.lastGroup = static_cast<std::int16_t>(context->itemCount);
        level.scanTo = level.lastGroup;
    }
    SubClauseLevel &Row() { return context->transfer.levels[1]; }
    void Pair(int k, std::int16_t paradigm, std::int16_t slot) {
        At(k).paradigms[0] = paradigm;
        At(k).formCodes[0] = slot;
    }
    // The French form of item k's first part.
    std::string Form(int k) {
        std::string stem = At(k).text;
        stem = stem.substr(0, stem.find_first_of("#&"));
        char out[feframework::kText86 + 1] = {};
        BuildEnglishWordForm(*context, stem.c_str(), At(k).paradigms[0], At(k).formCodes[0], out,
                             0);
        return out;
    }
    void Run() { RunClauseRules(*context, context->itemCount, 0); }
    SentenceItem &At(int k) { return (*context->sentenceItems)[static_cast<std::size_t>(k)]; }
};

TEST_F(ClauseRulesTest, TheRelativeWordAfterAPreposition) {
    struct Case {
        const char *name;
        const char *antecedent;
        const char *preposition;
        const char *left; // what is left of the preposition
        const char *word; // the relative word's form
    };
    const std::vector<Case> cases = {
        {"a person", "n00ec0p000m", "avec", "avec", "qui"},
        {"de", "n00ec000o0f", "pr\x8As de", "pr\x8As", "dont"},
        {"\x85, feminine", "n00ec000o0f", "\x85", "", "\x85 laquelle"},
        {"\x85, masculine plural", "n00mc000o0m", "\x85", "", "auxquels"},
        {"another, masculine", "n00ec000o0m", "sur", "sur", "lequel"},
        {"another, feminine plural", "n00mc000o0f", "sur", "sur", "lesquelles"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Put({{"jj", "#"}});
        std::string p = c.preposition;
        std::string code(c.antecedent);
        code.resize(30, ' ');
        SetRelativePronoun(*context, code.c_str(), p, 1);
        EXPECT_EQ(p, c.left);
        EXPECT_EQ(Form(1), c.word);
    }
    // Without a preposition a word of another class is preceded by «que»; an interrogative
    // word is left alone.
    Put({{"m0", "il#"}});
    std::string none;
    SetRelativePronoun(*context, "n00ec000o0m                   ", none, 1);
    EXPECT_STREQ(At(1).text, "que il#");
    Put({{"jh", "quoi#"}});
    std::string sur = "sur";
    SetRelativePronoun(*context, "n00ec000o0m                   ", sur, 1);
    EXPECT_STREQ(At(1).text, "quoi#");
}

TEST_F(ClauseRulesTest, TextBeforeALevel) {
    struct Case {
        const char *text;
        std::int16_t paradigm;
        const char *after;
    };
    const std::vector<Case> cases = {
        {"il#", 32000, "sur il#"},
        {", il#", 32000, ", sur il#"},
        {"@#", 32000, "sur#"},
        {"@#", 1, "sur #"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        Put({{"n0", "maison#"}, {"m0", c.text}});
        At(2).paradigms[0] = c.paradigm;
        PrefixLevelFirstItem(*context, 2, "sur", 0);
        EXPECT_STREQ(At(2).text, c.after);
    }
    Put({{"m0", "il#"}});
    PrefixLevelFirstItem(*context, 1, "", 0);
    EXPECT_STREQ(At(1).text, "il#") << "an empty text puts nothing";
    PrefixLevelFirstItem(*context, 1, "sur", 0);
    EXPECT_STREQ(At(1).text, "sur il#") << "group 1: the item after the clause start";
}

TEST_F(ClauseRulesTest, SiTakesThePresentOfTheAuxiliary) {
    for (const char mark : {'s', '0'}) {
        SCOPED_TRACE(mark);
        Put({{"jj", "si#"}, {"m0", "il#"}, {"v0", "#", {{200, mark}}}, {".0", ".#"}}, {3});
        Pair(3, 241, 28);
        Row().linkKind = 'j';
        Run();
        // The que-word's level flags the verb's slots (1000) as well.
        EXPECT_EQ(At(3).formCodes[0] % 1000, mark == 's' ? 6 : 28);
    }
}

// "Which house is red?": the interrogative subject word before a question mark becomes «quel»
// agreeing with the noun after the verb, which becomes the level's subject.
TEST_F(ClauseRulesTest, QuelBeforeAQuestionMark) {
    Put({{"jh", "which#"},
         {"v0", "est#", {{13, 'r'}}},
         {"n0", "maison#", {{10, 'f'}, {3, 'e'}}},
         {"?0", "?#"}},
        {2});
    Row().linkKind = 'k';
    Row().subjectGroup = 1;
    Run();
    EXPECT_STREQ(At(1).text, "quel#");
    EXPECT_EQ(At(1).paradigms[0], 97);
    EXPECT_EQ(Form(1), "quelle");
    EXPECT_EQ(Row().subjectGroup, 3);
}

// "the house (that) he has eaten": an unmarked direct-object relative; the participle agrees
// with the feminine antecedent, and «que» opens the level.
TEST_F(ClauseRulesTest, ADirectObjectRelativeMakesTheParticipleAgree) {
    Put({{"n0", "maison#", {{10, 'f'}, {3, 'e'}}},
         {"m0", "il#"},
         {"v0", "#"},
         {"v0", "mang#", {{3, 'p'}, {18, 'x'}}},
         {".0", ".#"}},
        {4});
    Pair(1, 2, 1);
    Pair(3, 241, 3);
    Pair(4, 144, 36);
    context->clause.groupStart[4] = 3;
    Row().firstGroup = 2;
    Row().linkKind = 'd';
    Run();
    // The verb rules may flag the slot (an offset of 1000); the form is the same.
    EXPECT_EQ(At(4).formCodes[0] % 1000, 38);
    EXPECT_EQ(Form(4), "mang\x82"
                       "e");
}

// "the table on which": the preposition goes before the relative que-word, whose blank
// agreement codes take the antecedent's, and which takes the form of «lequel»; the
// preposition item says nothing.
TEST_F(ClauseRulesTest, APrepositionBeforeARelativeQueWord) {
    Put({{"n0", "table#", {{10, 'f'}, {3, 'e'}}},
         {"p0", "sur#"},
         {"j\xA1", "#", {{10, ' '}}},
         {"m0", "il#"},
         {"v0", "dor#"},
         {".0", ".#"}},
        {5});
    Pair(1, 2, 1);
    Row().firstGroup = 2;
    Row().linkKind = 'p';
    Run();
    EXPECT_STREQ(At(2).text, "@#");
    EXPECT_EQ(Form(3), "sur laquelle");
}

} // namespace clause_rules_test
} // namespace
} // namespace efxlat::testing
