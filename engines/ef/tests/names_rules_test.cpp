// The transliteration rules of the names file: the matcher of one rule on one word, a list of
// rules, and the casing and joining of the words of a text.
#include "engine_fixture.h"

#include "lexical/names_rules.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace efxlat::testing {
namespace {

using feframework::CStrng;

TranslitRule Rule(const char *pattern, std::initializer_list<const char *> replacements) {
    TranslitRule rule;
    rule.pattern = CStrng::FromText(pattern);
    for (const char *r : replacements)
        rule.replacements.push_back(CStrng::FromText(r));
    return rule;
}

TEST(TranslitRule, MatchesTheWholeWordAndReplacesItsRuns) {
    struct Case {
        const char *pattern;
        std::initializer_list<const char *> replacements;
        const char *word;
        const char *result;
    };
    const Case kCases[] = {
        // Without '*' the pattern is the whole word.
        {"PH", {"F"}, "PH", "F"},
        {"PH", {"F"}, "PHIL", "PHIL"},
        {"*PH", {"F"}, "RALPH", "RALF"},
        {"*PH", {"F"}, "PHIL", "PHIL"},
        {"PH*", {"F"}, "PHIL", "FIL"},
        // Every occurrence, each on characters not produced before.
        {"*SH*", {"CH"}, "ASHLEY", "ACHLEY"},
        {"*EE*", {"I"}, "KEELEE", "KILI"},
        // Wildcards match without being replaced: '?' any, '&' a consonant, '#' a vowel.
        {"*&Y", {"I"}, "KELLY", "KELLI"},
        {"*#Y", {"I"}, "RAY", "RAI"},
        {"*#Y", {"I"}, "RHY", "RHY"},
        {"?H*", {"."}, "THOMAS", "TOMAS"},
        // Two literals parted by '*' are two runs even when they stand side by side.
        {"*A*N", {"E", "M"}, "AN", "EM"},
        // As many replacements as runs, or the word stays as it is.
        {"*A*N", {"E"}, "AN", "AN"},
        // "." deletes its run.
        {"*E", {"."}, "ANNE", "ANN"},
        {"*X*", {"KS"}, "ALEXANDER", "ALEKSANDER"},
        // The replacement takes the case of the run it replaces.
        {"*SH*", {"CH"}, "ashley", "achley"},
    };
    for (const Case &c : kCases) {
        TranslitRule rule = Rule(c.pattern, c.replacements);
        MatchState state = MatchState::ForWord(CStrng::FromText(c.word));
        rule.Match(state);
        EXPECT_STREQ(state.output.Text(), c.result) << c.pattern << " on " << c.word;
        EXPECT_EQ(state.mask.Length(), state.output.Length());
        EXPECT_EQ(state.match.Length(), state.output.Length());
    }
}

TEST(TranslitRule, ProducedCharactersAreNeverRewritten) {
    TranslitRuleList list;
    list.rules.push_back(Rule("*PH*", {"F"}));
    list.rules.push_back(Rule("*F*", {"V"}));
    EXPECT_STREQ(list.Apply(CStrng::FromText("JOSEPH")).Text(), "JOSEF");
    EXPECT_STREQ(list.Apply(CStrng::FromText("FRED")).Text(), "VRED");
}

TEST(TranslitRule, CasingFollowsTheReplacedRun) {
    TranslitRuleList list;
    list.rules.push_back(Rule("*PH*", {"F"}));
    EXPECT_STREQ(list.Apply(CStrng::FromText("Philip")).Text(), "Filip");
    EXPECT_STREQ(list.Apply(CStrng::FromText("PHILIP")).Text(), "FILIP");
    EXPECT_STREQ(list.Apply(CStrng::FromText("philip")).Text(), "filip");
}

class TransliterateTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        data.WriteFileFrom("NAMES.", "encoding oem850\n"
                                     "name Anne 0 0 0 0 0\n"
                                     "list FRENCH\n"
                                     "rule *SH* CH\n"
                                     "rule *OO* OU\n");
        ASSERT_EQ(Init(), kStatusLoaded);
    }
};

TEST_F(TransliterateTest, WordsKeepTheirCasingAndHyphensJoin) {
    struct Case {
        const char *list;
        const char *text;
        int found;
        const char *result;
    };
    const Case kCases[] = {
        {"french", "Ashley Moore", 1, "Achley Moure"},
        {"FRENCH", "ASHLEY MOORE", 1, "ACHLEY MOURE"},
        {"French", "ashley", 1, "achley"},
        {"FRENCH", "Shaw - Brooke", 1, "Chaw-Brouke"},
        {"FRENCH", "Shaw-Brooke", 1, "Chaw-Brouke"},
        {"FRENCH", "", 1, ""},
        {"LATIN", "Ashley", 0, ""},
    };
    for (const Case &c : kCases) {
        CStrng out = CStrng::FromText("stale");
        EXPECT_EQ(TransliterateWithRuleList(c.list, c.text, out), c.found) << c.text;
        EXPECT_STREQ(out.Text(), c.result) << c.text;
    }
}

} // namespace
} // namespace efxlat::testing
