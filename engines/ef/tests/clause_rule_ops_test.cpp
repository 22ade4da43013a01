// The small clause rules the rule driver and the group parse share: the preposition a verb
// governs, an adverb inserted at its mark inside the next word, and the verb form after a
// que-link.
#include "item_builder.h"

#include "clause/clause_rule_ops.h"
#include "frame/data_files.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace efxlat::testing {
namespace {
namespace clause_rule_ops_test {

class ClauseRuleOpsTest : public ItemChunkTest {
protected:
    void SetUp() override {
        ItemChunkTest::SetUp();
        Tables().bounds.nounParadigmCount = 59;
        Tables().bounds.verbEnd = 340;
    }
    // The items, each a literal unless a pair is set afterwards, and one group over them all.
    void Put(const std::vector<BuiltItem> &items) {
        PutItems(context, items);
        for (int k = 1; k <= context.itemCount; ++k)
            At(k).paradigms[0] = 32000;
        context.clause.groupStart[1] = 1;
        context.clause.groupEnd[1] = static_cast<std::int16_t>(context.itemCount);
    }
    void Pair(int k, std::int16_t paradigm, std::int16_t slot) {
        At(k).paradigms[0] = paradigm;
        At(k).formCodes[0] = slot;
    }
};

TEST_F(ClauseRuleOpsTest, TheAdverbGoesInAtTheMark) {
    struct Case {
        const char *name;
        BuiltItem adverb;
        const char *word;
        const char *adverbAfter;
        const char *wordAfter;
    };
    const std::vector<Case> cases = {
        {"a superlative, masculine",
         {"d0", "plus#", {{5, 'g'}, {7, 's'}}},
         "\x17 grand#",
         "#",
         "le plus grand#"},
        {"a manner, feminine",
         {"d0", "de mani\x8Are#", {{5, 'b'}, {7, 'c'}}},
         "\x11 polie#",
         "#",
         "d'une mani\x8Are polie#"},
        {"a plain adverb", {"d0", "tr\x8As#", {{5, 'd'}}}, "\x17 grand#", "#", "tr\x8As grand#"},
        {"no adverb before", {"n0", "chat#"}, "\x17 grand#", "chat#", " grand#"},
        {"an adverb of another kind", {"d0", "ici#", {{5, 'a'}}}, "\x17 grand#", "ici#", " grand#"},
        {"an adverb of two words stays",
         {"d0", "tout&fait#", {{5, 'g'}}},
         "\x17 grand#",
         "tout&fait#",
         " grand#"},
        {"no mark", {"d0", "plus#", {{5, 'g'}}}, "grand#", "plus#", "grand#"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Put({c.adverb, {"a0", c.word}});
        if (std::strchr(c.adverb.text.c_str(), '&') != nullptr)
            At(1).paradigms[1] = 32000;
        MergeAdverbAtMark(context, 2);
        EXPECT_STREQ(At(1).text, c.adverbAfter);
        EXPECT_STREQ(At(2).text, c.wordAfter);
    }
}

TEST_F(ClauseRuleOpsTest, TheFormAfterAQueLink) {
    // The auxiliary takes form 34 and ends the walk: the participle stays.
    Put({{"v0", "#"}, {"v0", "mang#"}});
    Pair(1, 241, 3);
    Pair(2, 144, 36);
    EXPECT_EQ(ApplyQueLinkRule(context, 1), 1);
    EXPECT_EQ(At(1).formCodes[0], 34);
    EXPECT_EQ(At(2).formCodes[0], 36);

    struct Case {
        std::int16_t slot;
        std::int16_t after;
    };
    for (const Case &c :
         std::vector<Case>{{3, 34}, {1003, 1034}, {36, 36}, {41, 41}, {1041, 1041}}) {
        SCOPED_TRACE(c.slot);
        Put({{"v0", "dor#"}});
        Pair(1, 145, c.slot);
        EXPECT_EQ(ApplyQueLinkRule(context, 1), 1);
        EXPECT_EQ(At(1).formCodes[0], c.after);
    }

    // A modal head (code position 4 'm') puts form 34 on the group's first item.
    Put({{"v0", "#"}, {"i0", "dormir#", {{4, 'm'}}}});
    Pair(1, 196, 3);
    EXPECT_EQ(ApplyQueLinkRule(context, 1), 1);
    EXPECT_EQ(At(1).formCodes[0], 34);

    // A head that is not the verb, with no verb item before it: no verb.
    Put({{"n0", "chat#", {{194, 'x'}}}});
    EXPECT_EQ(ApplyQueLinkRule(context, 1), 0);
}

TEST_F(ClauseRuleOpsTest, ThePrepositionAVerbGoverns) {
    Put({{"n0", "jardin#"}});
    struct Case {
        char c15;
        char c18;
        const char *text;
        std::int16_t value;
    };
    const std::vector<Case> cases = {
        {'3', '1', "\x85", 0}, // the table's entry
        {'3', '0', "", -1},    // no government
        {'3', 'i', "", -1},    {'f', '1', "", 3}, {'q', '1', "en", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.c15);
        char code[32] = "v0000000000000000000000000000";
        code[15] = c.c15;
        code[18] = c.c18;
        std::int16_t value = -1;
        char text[kItemPrepositionText + 1] = "x";
        GovernedPrepositionOfVerb(context, code, value, text, 1);
        EXPECT_STREQ(text, c.text);
        EXPECT_EQ(value, c.value);
    }
    EXPECT_EQ(At(1).code[9], 'X') << "a noun after \"en\"";
}

} // namespace clause_rule_ops_test
} // namespace
} // namespace efxlat::testing
namespace efxlat::testing {
namespace {
namespace clause_rule_ops_test {

// The subject pronoun of a question goes behind its verb; a subject before the group that
// precedes the verb takes the verb and the pronoun into its own place.
TEST_F(ClauseRuleOpsTest, TheSubjectPronounGoesBehindTheVerb) {
    struct Case {
        const char *name;
        std::vector<BuiltItem> items;
        int subjectGroup;
        int g;
        std::vector<std::string> texts;
        std::vector<char> inverted; // code position 2 of each item
    };
    const std::vector<Case> cases = {
        {"the subject's pronoun",
         {{"m0", "il#", {{6, 'p'}}}, {"v0", "dor#"}},
         1,
         2,
         {"#", "dor&il#"},
         {'0', 'I'}},
        {"a noun subject: by the verb's agreement",
         {{"n0", "maisons#"}, {"v0", "dor#", {{162, 'f'}, {164, 'm'}}}},
         1,
         2,
         {"maisons#", "dor&elles#"},
         {'0', 'I'}},
        {"the subject further before takes the verb",
         {{"m0", "il#", {{6, 'p'}}}, {"d0", "ici#"}, {"v0", "dor#"}},
         1,
         3,
         {"dor&il#", "ici#", "#"},
         {'I', '0', '0'}},
        {"a subject pronoun of two parts puts nothing",
         {{"m0", "il&lui#", {{6, 'p'}}}, {"v0", "dor#"}},
         1,
         2,
         {"il&lui#", "dor#"},
         {'0', '0'}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Put(c.items);
        for (int k = 1; k <= context.itemCount; ++k) {
            context.clause.groupStart[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(k);
            context.clause.groupEnd[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(k);
            for (int j = 0; j < 2; ++j)
                At(k).paradigms[j] = 32000;
        }
        Pair(context.itemCount, 145, 3);
        context.transfer.currentSubClause = 1;
        context.transfer.levels[1].subjectGroup = static_cast<std::int16_t>(c.subjectGroup);
        InvertSubjectPronoun(context, c.g);
        for (int k = 1; k <= context.itemCount; ++k) {
            EXPECT_EQ(At(k).text, c.texts[static_cast<std::size_t>(k - 1)]) << k;
            EXPECT_EQ(At(k).code[2], c.inverted[static_cast<std::size_t>(k - 1)]) << k;
        }
    }
}

} // namespace clause_rule_ops_test
} // namespace
} // namespace efxlat::testing
