// The English negation of a verb group, the "any"-words, the "only" variant, the marked "ne"
// and the do-support of questions, on hand-made verb groups with the sample inflection table
// (verb base 100: 146 go, 104 eat, 122 do, 170 be).
#include "clause_builder.h"

#include "synthesis/negation.h"
#include "unknown_words.h"

#include <string>

namespace fexlat::testing {
namespace {

namespace negation_test {

std::string Narrow(const vocab32::CWideString &wide) {
    std::string out;
    for (int i = 0; i < wide.Length(); ++i)
        out += static_cast<char>(wide.CharAt(i));
    return out;
}

} // namespace negation_test

class NegationTest : public ClauseTest {
protected:
    // One verb item of the given codes and variants, alone in its group.
    void Verb(const std::string &code, const std::string &variants) {
        Items({{code, "mot", variants}});
        OneItemGroups();
        Boundaries({1, 1});
    }
    std::string Negate() { return negation_test::Narrow(PlaceNegation(*context, 1)); }
};

TEST_F(NegationTest, NotFollowsTheAuxiliaryOrADoForm) {
    struct Case {
        const char *name;
        std::string code;
        std::string variants;
        std::string expected;
    };
    const std::string finite = "v0";
    const Case cases[] = {
        {"literal auxiliary", finite, "L:0:is going", "32000:0:\xAAis not going|32000:0:is going"},
        {"present: does not", finite, "V45:2:",
         "32000:0:\xAA"
         "does not;32000:0:go|146:2:"},
        {"past: did not", finite, "V45:3:",
         "32000:0:\xAA"
         "did not;32000:0:go|146:3:"},
        {"be needs no do", finite, "V69:2:", "32000:0:\xAAis not|170:2:"},
        // A form whose ending is empty ("talk" of "& s ed ed ing") is its stem.
        {"stem alone: do not", finite, "V:1:talk",
         "32000:0:\xAA"
         "do not;32000:0:talk|101:1:talk"},
        {"empty rendering", finite, "L:0:@|L:0:is",
         "32000:0:\xAAnot|32000:0:\xAAis not|32000:0:@|32000:0:is"},
        {"imperative let us", Code0("v0", {{2, 'I'}}), "V45:1:let us ",
         "32000:0:\xAAlet us not go|146:1:let us "},
        {"literal let us", Code0("v0", {{2, 'I'}}), "L:0:let us go",
         "32000:0:\xAAlet us not go|32000:0:let us go"},
        {"imperative: do not", Code0("v0", {{2, 'I'}}), "V45:1:",
         "32000:0:\xAA"
         "do not;32000:0:go|146:1:"},
        {"non-finite", "b0", "V3:4:", "32000:0:\xAAnot eaten|104:4:"},
        {"behind the preposition", Code0("b0", {{3, '1'}}), "L:0:to eat",
         "32000:0:\xAAto not eat|32000:0:to eat"},
    };
    for (const Case &c : cases) {
        Verb(c.code, c.variants);
        EXPECT_EQ(Negate(), "OK") << c.name;
        EXPECT_EQ(Variants(1), c.expected) << c.name;
    }
}

TEST_F(NegationTest, AMarkedGroupOrAnEmptyOneIsLeftAlone) {
    // 'N' at index 24: the negation is rendered elsewhere.
    Verb(Code0("v0", {{24, 'N'}}), "L:0:is going");
    EXPECT_EQ(Negate(), "OK");
    EXPECT_EQ(Variants(1), "32000:0:is going");
    // An empty translation: the negation is not in place.
    Verb("v0", "L:0:@");
    EXPECT_EQ(Negate(), "");
    EXPECT_EQ(Variants(1), "32000:0:@");
}

TEST_F(NegationTest, ASecondCallNegatesTheCopiesAfresh) {
    Verb("v0", "V45:2:");
    ASSERT_EQ(Negate(), "OK");
    const std::string once = Variants(1);
    EXPECT_EQ(Negate(), "OK");
    EXPECT_EQ(Variants(1), once);
    // The "only" variant carries the marker but no "not": the second call changes nothing.
    Verb("v0", "L:0:is going");
    EXPECT_EQ(AddOnlyVariant(*context, 1), 1);
    EXPECT_EQ(CodeAt(1, 24), 'W');
    EXPECT_EQ(Variants(1), "32000:0:is going|32000:0:\xAAonly");
    EXPECT_EQ(Negate(), "OK");
    EXPECT_EQ(Variants(1), "32000:0:is going|32000:0:\xAAonly");
}

TEST_F(NegationTest, ALongTextIsCutAtTheEndOfItsPart) {
    const std::string longText = "is " + std::string(82, 'x');
    Verb("v0", "L:0:" + longText);
    EXPECT_EQ(Negate(), "OK");
    const feframework::VariantPart *part = TermAt(1).GetVariantPart(0, 0);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(std::string(part->text), ("\xAAis not " + std::string(82, 'x')).substr(0, 86));
}

TEST_F(NegationTest, NegativeWordsBecomeAnyWords) {
    struct Case {
        std::string text;
        std::string result;
        std::string after;
    };
    const Case cases[] = {
        {"nothing", "anything", "anything"},
        {"nobody", "anybody", "anybody"},
        {"no one", "any one", "any one"},
        {"no", "any", "any"},
        {"for no reason", "for any reason", "for any reason"},
        // Only a word that begins with "no" counts.
        {"piano stool", "", "piano stool"},
        {"none", "", "none"},
    };
    for (const Case &c : cases) {
        Items({{"m0", "mot", "L:0:" + c.text}});
        OneItemGroups();
        EXPECT_EQ(negation_test::Narrow(NegativeToAny(*context, 1)), c.result) << c.text;
        EXPECT_EQ(Variants(1), "32000:0:" + c.after) << c.text;
    }
}

TEST_F(NegationTest, SomeWordsBecomeAnyWords) {
    struct Case {
        std::string text;
        std::string after;
    };
    const Case cases[] = {
        {"someone", "anyone"},
        {"something", "anything"},
        {"some", "any"},
        {"for some time", "for any time"},
        {"\xF0something", "\xF0"
                          "anything"},
        {"sometimes", "sometimes"},
        {"a handsome man", "a handsome man"},
    };
    for (const Case &c : cases) {
        Items({{"m0", "mot", "L:0:" + c.text}, {"n0", "mot", "L:0:some bread"}});
        Groups({{1, 1}, {2, 2}});
        SomeToAny(*context, 1);
        EXPECT_EQ(Variants(1), "32000:0:" + c.after) << c.text;
        EXPECT_EQ(Variants(2), "32000:0:some bread") << "another group stays";
    }
}

TEST_F(NegationTest, MarkedNeText) {
    Items({{"d0", "ne",
            "L:0:\xEE"
            "ne"},
           {"d0", "ne", "L:0:ne"}});
    OneItemGroups();
    EXPECT_EQ(HasMarkedNeText(*context, 1), 1);
    EXPECT_EQ(HasMarkedNeText(*context, 2), 0);
}

TEST_F(NegationTest, QuestionDoSupport) {
    // "mange-t-il": the inverted subject asks for "does he eat".
    const std::string subject = Code0("m0", {{9, '-'}});
    Items({{"v0", "mange", "V3:2:"}, {subject, "il", "L:0:he"}});
    OneItemGroups();
    Boundaries({1, 2});
    EXPECT_EQ(RenderQuestionVerbGroup(*context, 1, 2), 1);
    EXPECT_EQ(Variants(1), "122:2:d;32000:0:eat");
    // An auxiliary needs no do.
    Items({{"v0", "est", "L:0:is going"}, {subject, "il", "L:0:he"}});
    OneItemGroups();
    Boundaries({1, 2});
    EXPECT_EQ(RenderQuestionVerbGroup(*context, 1, 2), 0);
    EXPECT_EQ(Variants(1), "32000:0:is going");
    // A subject that is not inverted, or a relative one, changes no verb.
    Items({{"v0", "mange", "V3:2:"}, {"m0", "il", "L:0:he"}});
    OneItemGroups();
    Boundaries({1, 2});
    EXPECT_EQ(RenderQuestionVerbGroup(*context, 1, 2), 0);
    EXPECT_EQ(Variants(1), "104:2:");
    Items({{Code0("j0", {{4, 'e'}, {9, '-'}}), "que", "L:0:that"}, {"v0", "mange", "V3:2:"}});
    OneItemGroups();
    Boundaries({1, 2});
    EXPECT_EQ(RenderQuestionVerbGroup(*context, 2, 1), 0);
    EXPECT_EQ(Variants(2), "104:2:");
}

} // namespace
} // namespace fexlat::testing
