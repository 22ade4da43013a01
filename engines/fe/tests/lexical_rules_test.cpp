// The lexical rule dispatcher with spies in place of the per-class rules: which rule a settled
// word gets, item mode against whole-list mode, and the list-wide steps.
#include "homonym_fixture.h"

#include "homonyms/lexical_rules.h"

#include <string>

namespace fexlat::testing {
namespace {

namespace lexical_rules_test {

// Each hook is replaced by a spy that appends its letter and the position it was given to one
// string, so a test reads from "N1 D3 " both which rules ran and in what order. The spies change
// no codes, so whatever a test finds altered in an item was done by the dispatcher itself.
class Dispatcher : public HomonymTest {
protected:
    std::string log;
    LexicalRuleHooks hooks;

    void SetUp() override {
        HomonymTest::SetUp();
        const auto byValue = [this](const char *name) {
            return [this, name](TranslationContext &, std::int16_t p) {
                log += std::string(name) + std::to_string(p) + " ";
            };
        };
        // These rules take the position by reference and could move it; the spy leaves it alone,
        // so the positions in the log are those of the dispatcher's own walk.
        const auto byReference = [this](const char *name) {
            return [this, name](TranslationContext &, std::int16_t &p) {
                log += std::string(name) + std::to_string(p) + " ";
            };
        };
        hooks.ruleN = byReference("N");
        hooks.ruleA = byReference("A");
        hooks.ruleS = byValue("S");
        hooks.ruleM = byValue("M");
        hooks.ruleT = byValue("T");
        hooks.ruleD = byReference("D");
        hooks.ruleDFeature = byReference("F");
        hooks.ruleJ = byValue("J");
        hooks.ruleV = byValue("V");
        hooks.ruleUnknown = byReference("U");
        hooks.ruleK = byValue("K");
        hooks.ruleH = byValue("H");
        hooks.ruleP = byValue("P");
        // Leaves no trace in the log, so no test here can tell whether it was called.
        hooks.renderToTheFull = [](TranslationContext &, std::int16_t) {};
    }
};

// Closes the lists because the last word gets no rule: without it the word under test would be
// last and the log would stay empty.
const Word kPoint{Codes("."), "."};

TEST_F(Dispatcher, ASettledWordGetsTheRuleOfItsFirstMatchingRow) {
    struct Case {
        std::string codes;
        const char *rule;
    };
    // The class letter alone does not settle the rule: 'p' goes to F with feature 'd' but to P
    // with 'a', while '0' and 'N' share the rule for unknown words.
    const Case cases[] = {
        {Codes("n0"), "N1 "},       {Codes("a0"), "A1 "},       {Codes("s0"), "S1 "},
        {Codes("m0"), "M1 "},       {Codes("t0"), "T1 "},       {Codes("d0"), "D1 "},
        {Codes("p0", " d"), "F1 "}, {Codes("c0", " a"), ""},    {Codes("j0"), "J1 "},
        {Codes("v0", "1"), "V1 "},  {Codes("00"), "U1 "},       {Codes("N0"), "U1 "},
        {Codes("k0", "b"), "K1 "},  {Codes("h0", "02"), "H1 "}, {Codes("p0", " a"), "P1 "},
    };
    for (const Case &c : cases) {
        Words({{c.codes}, kPoint});
        log.clear();
        ApplyLexicalRules(*context, 1, hooks);
        EXPECT_EQ(log, c.rule) << c.codes;
    }
}

TEST_F(Dispatcher, TheWholeListModeFollowsTheDFeatureRuleWithThePRule) {
    // The same codes gave only "F1 " in item mode; position 0 asks for the whole list, where P
    // runs on the word as well.
    Words({{Codes("p0", " d")}, kPoint});
    ApplyLexicalRules(*context, 0, hooks);
    EXPECT_EQ(log, "F1 P1 ");
}

TEST_F(Dispatcher, AnAmbiguousPositionRunsTheWholeList) {
    // A noun, an ambiguous word (article or pronoun), a settled adverb, and the last word.
    Words({{Codes("n0", "a")},
           {With(With(Codes("tm", "a   c"), 15, '*'), 29, ' ')},
           {Codes("d0")},
           {Codes("d0")}});
    // Position 2 is the ambiguous word, so the call for one item turns into a walk from item 1.
    ApplyLexicalRules(*context, 2, hooks);
    EXPECT_EQ(log, "N1 D3 ") << "no rule for the ambiguous word nor for the last";
    EXPECT_EQ(Item(2).codes[23], '*') << "the star is carried to position 24";
    EXPECT_EQ(Item(2).codes[28], '0') << "a blank enclosure mark becomes '0'";
    EXPECT_EQ(Item(4).codes[28], ' ') << "the last word is not visited";
}

TEST_F(Dispatcher, CoordinatedAdjectivesTakeTheGenderNeutralForm) {
    Words({{Codes("a0", "a")}, {Codes("c0", " a")}, {Codes("a0", "a")}, kPoint});
    ApplyLexicalRules(*context, 0, hooks);
    EXPECT_EQ(Item(1).codes[3], '7');
    EXPECT_EQ(Item(3).codes[3], '7');

    // Not when one of them can be plural.
    Words({{Codes("a0", "a")}, {Codes("c0", " a")}, {Codes("a0", "c")}, kPoint});
    // One 'c' is enough to bar both: item 1 keeps its 'a' although it would qualify by itself.
    ApplyLexicalRules(*context, 0, hooks);
    EXPECT_EQ(Item(1).codes[3], 'a');
    EXPECT_EQ(Item(3).codes[3], 'c');
}

TEST_F(Dispatcher, AListOfOneSeesNoRule) {
    Words({{Codes("n0", "a")}});
    ApplyLexicalRules(*context, 0, hooks);
    // Position 5 lies beyond the single item and must be harmless too.
    ApplyLexicalRules(*context, 5, hooks);
    EXPECT_EQ(log, "");
    // The enclosure mark is still blank, not '0', so the list-wide steps were skipped along with
    // the rules.
    EXPECT_EQ(Item(1).codes[28], ' ');
}

} // namespace lexical_rules_test
} // namespace
} // namespace fexlat::testing
