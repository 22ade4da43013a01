// The English verb group on hand-made verb groups with the sample inflection table (verb base
// 100: 146 go with an empty stem, 170 be, 117 can with the stem "c").
#include "clause_builder.h"

#include "synthesis/verb_group.h"

#include <string>

namespace fexlat::testing {
namespace {

namespace verb_group_test {

VerbFeatures Features(int person, int tense, int formKind = 3, int auxiliary = 0) {
    VerbFeatures f;
    f.person = person;
    f.tenseClass = tense;
    f.formKind = formKind;
    f.auxiliaryClass = auxiliary;
    return f;
}

} // namespace verb_group_test

using verb_group_test::Features;

class VerbGroupTest : public ClauseTest {
protected:
    // One verb item alone in its group, built for the features.
    std::string Build(const std::string &variants, int number, VerbFeatures f,
                      const std::string &code = "v0") {
        Items({{code, "va", variants}});
        OneItemGroups();
        Boundaries({1, 1});
        BuildEnglishVerbGroup(*context, 1, static_cast<std::int16_t>(number), 0, f);
        return Variants(1);
    }
};

TEST_F(VerbGroupTest, TheLoneVerbTakesItsTenseAndPerson) {
    struct Case {
        const char *name;
        std::string variants;
        int number;
        VerbFeatures features;
        std::string expected;
    };
    const Case cases[] = {
        {"will go", "V45:1:", 1, Features(4, 2), "146:1:will "},
        {"shall go", "V45:1:", 1, Features(1, 2), "146:1:shall "},
        {"goes", "V45:1:", 1, Features(4, 1), "146:2:"},
        {"they go", "V45:1:", 2, Features(4, 1), "146:1:"},
        {"went", "V45:1:", 1, Features(4, 3), "146:3:"},
        {"simple past", "V45:1:", 2, Features(1, 4), "146:3:"},
        {"present subjunctive as present", "V45:1:", 1, Features(4, 6), "146:2:"},
        {"going", "V45:1:", 1, Features(4, 1, 1), "146:5:"},
        {"am", "V69:1:", 1, Features(1, 1), "32000:0:am"},
        {"are (you)", "V69:1:", 1, Features(2, 1), "170:3:"},
        {"is", "V69:1:", 1, Features(4, 1), "170:2:"},
        {"being", "V69:1:", 1, Features(4, 1, 1), "32000:0:being"},
        {"was as is", "L:0:was", 1, Features(4, 1), "32000:0:is"},
        {"was as are", "L:0:was", 2, Features(4, 1), "32000:0:are"},
        {"was as were", "L:0:was", 2, Features(4, 3), "32000:0:were"},
        {"the words after it stay", "L:0:was going", 1, Features(4, 1), "32000:0:is going"},
        {"can go", "V16:1:c;V45:1:", 1, Features(4, 1), "117:2:c;146:1:"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Build(c.variants, c.number, c.features), c.expected) << c.name;
}

// «avoir à manger» with a compound infinitive after it: a have-to verb whose infinitive group
// has its verb before its last item gets "must" as a rendering of its own, led by "%".
TEST_F(VerbGroupTest, HaveToBeforeACompoundInfinitiveGetsMust) {
    Items({{Code0("v0", {{3, 'h'}, {5, 'a'}, {18, 'b'}}), "a", "V29:1:ha;L:0:to"},
           {Code0("\xEE"
                  "Y"),
            FR("être"), "V69:1:"},
           {"b0", "parti", "V3:4:"}});
    Groups({{1, 1}, {2, 3}});
    Boundaries({1, 3});
    BuildEnglishVerbGroup(*context, 1, 1, 0, Features(4, 1));
    ASSERT_EQ(TermAt(1).GetCount(), 2);
    EXPECT_EQ(Variants(1).substr(0, 22), "130:2:ha;32000:0:to|32");
    EXPECT_STREQ(TermAt(1).Variant(1)->Part(0)->text, "%must");
    EXPECT_EQ(TermAt(1).Variant(1)->Count(), 1);
    // With the infinitive alone in its group (its verb is its last item) nothing is added.
    Items({{Code0("v0", {{3, 'h'}, {5, 'a'}, {18, 'b'}}), "a", "V29:1:ha;L:0:to"},
           {Code0("b0", {{1, 'Y'}}), "manger", "V3:1:"}});
    OneItemGroups();
    Boundaries({1, 2});
    BuildEnglishVerbGroup(*context, 1, 1, 0, Features(4, 1));
    EXPECT_EQ(Variants(1), "130:2:ha;32000:0:to");
}

TEST_F(VerbGroupTest, TheMarkOfTenseClass11GivesThePresent) {
    // Index 19 '*': the present forms, whatever tense class is asked for.
    EXPECT_EQ(Build("V45:1:", 1, Features(4, 3), Code0("v0", {{19, '*'}})), "146:2:");
    // A group whose end item is no verb is left as it is.
    EXPECT_EQ(Build("V45:1:", 1, Features(4, 2), "n0"), "146:1:");
}

TEST_F(VerbGroupTest, PartsAfterTheAuxiliary) {
    Items({{"v0", "a", "V29:1:ha"}});
    OneItemGroups();
    feframework::VariantPart *part = TermAt(1).GetVariantPart(0, 0);
    ASSERT_NE(part, nullptr);
    // Tense class 3 on a verb part: the present participle; on be: "being".
    ChooseBeenBeing(*context, part, 1, 0, Features(4, 3));
    EXPECT_EQ(part->formCode, 5);
    ChooseBeenBeing(*context, part, 1, 0, Features(4, 1, 3, 2));
    EXPECT_EQ(part->formCode, 4);
    Items({{"v0", "est", "V69:1:"}});
    OneItemGroups();
    part = TermAt(1).GetVariantPart(0, 0);
    ChooseBeenBeing(*context, part, 1, 0, Features(4, 3));
    EXPECT_EQ(Variants(1), "32000:0:being");
    // The base form after a modal: a literal auxiliary becomes "be" or "have".
    Items({{"v0", "est", "L:0:is not|L:0:has"}});
    OneItemGroups();
    ReduceAuxiliaryToBase(*context, TermAt(1).GetVariantPart(0, 0));
    ReduceAuxiliaryToBase(*context, TermAt(1).GetVariantPart(1, 0));
    EXPECT_EQ(Variants(1), "32000:0:be|32000:0:have");
}

TEST_F(VerbGroupTest, FormCodesOutsideAGroupBuild) {
    Items({{"n0", "chats", "N0:1:cat"}, {"a0", "grands", "A0:1:big"}});
    OneItemGroups();
    EXPECT_EQ(ChooseFormCode(*context, 1, 2, 0, Features(4, 0)), 2);
    EXPECT_EQ(ChooseFormCode(*context, 1, 1, 0, Features(4, 0)), 1);
    EXPECT_EQ(ChooseFormCode(*context, 2, 2, 0, Features(4, 0)), 1);
}

TEST_F(VerbGroupTest, TenseShifts) {
    // Tense class 5 or 10: nothing.
    Items({{Code0("v0", {{3, 'j'}}), "irait", "V45:1:"}});
    OneItemGroups();
    EXPECT_EQ(ShiftTenseForGroup(*context, 1), 0);
    EXPECT_EQ(CodeAt(1, 3), 'j');
    EXPECT_EQ(Variants(1), "146:1:");
    // Tense class 9 (first plural) becomes the imperfect with a be part in front; tense class
    // 7 (second singular) becomes the present and adds nothing.
    Items({{Code0("v0", {{3, '\xA4'}}), "allions", "V45:1:"}});
    OneItemGroups();
    EXPECT_EQ(ShiftTenseWithBe(*context, 1), 0);
    EXPECT_EQ(CodeAt(1, 3), 'x');
    EXPECT_EQ(Variants(1), "170:4:;146:1:");
    Items({{Code0("v0", {{3, '\xA2'}}), "ailles", "V45:1:"}});
    OneItemGroups();
    EXPECT_EQ(ShiftTenseWithBe(*context, 1), 0);
    EXPECT_EQ(static_cast<unsigned char>(CodeAt(1, 3)), 0xE2);
    EXPECT_EQ(Variants(1), "146:1:");
}

TEST_F(VerbGroupTest, SubjectAndBeContract) {
    // "it is" gives "it's"; a verb of two variants is left alone.
    Items({{"m0", "il", "S1:1:it"}, {"v0", "est", "V69:2:"}});
    OneItemGroups();
    ContractSubjectAndBe(*context, 1, 2);
    EXPECT_EQ(Variants(1), "32000:0:it's");
    EXPECT_EQ(Variants(2), "32000:0:@");
    Items({{"m0", "il", "S1:1:it"}, {"v0", "est", "V69:2:|L:0:is"}});
    OneItemGroups();
    ContractSubjectAndBe(*context, 1, 2);
    EXPECT_EQ(Variants(1), std::to_string(Tables().bounds.adjBase + 22) + ":1:it");
}

} // namespace
} // namespace fexlat::testing
