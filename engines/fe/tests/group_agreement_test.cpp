// Group agreement on hand-made heads. Verb letters at index 3: 'h' present third singular,
// 'q' present first plural, 's' present second plural, 'v' present third plural, 0xAD present
// indicative-or-subjunctive first-or-third singular; noun letters 'a' masculine singular;
// pronoun letters 'g' third person of either number.
#include "clause_builder.h"

#include "syntax/group_agreement.h"

#include <string>

namespace fexlat::testing {
namespace {

class GroupAgreementTest : public ClauseTest {
protected:
    // One head alone in group 1.
    void Head(const std::string &code, const std::string &variants = "L:0:word") {
        Items({{code, "mot", variants}});
        OneItemGroups();
        Boundaries({1, 1});
    }
};

TEST_F(GroupAgreementTest, SetGroupAgreementWritesTheLettersOfEachClass) {
    // A verb head with number 3: no verb letter fits, the old one stays; index 20 takes the
    // person-number letter, unless it holds one already.
    Head(Code0("v0", {{3, 'h'}}));
    SetGroupAgreement(*context, 1, 3, 0, 4, 1, 3, 0);
    EXPECT_EQ(CodeAt(1, 3), 'h');
    EXPECT_EQ(CodeAt(1, 20), '3');
    Head(Code0("v0", {{3, 'h'}, {20, 'm'}}));
    SetGroupAgreement(*context, 1, 3, 0, 4, 1, 3, 0);
    EXPECT_EQ(CodeAt(1, 20), 'm');
    // A verb head with a letter that fits: first person singular present.
    Head(Code0("v0", {{3, 'h'}}));
    SetGroupAgreement(*context, 1, 1, 0, 1, 1, 3, 0);
    EXPECT_EQ(static_cast<unsigned char>(CodeAt(1, 3)), 0xEF);
    EXPECT_EQ(CodeAt(1, 20), 'm');
    // A noun: plural feminine. A pronoun: third person singular feminine.
    Head(Code0("n0", {{3, 'a'}}));
    SetGroupAgreement(*context, 1, 2, 2, 4, 0, -1, -1);
    EXPECT_EQ(CodeAt(1, 3), 'd');
    Head(Code0("m0", {{3, 'c'}}));
    SetGroupAgreement(*context, 1, 1, 2, 4, 0, -1, -1);
    EXPECT_EQ(CodeAt(1, 3), 'o');
}

TEST_F(GroupAgreementTest, RefreshAndRecode) {
    // First-or-third singular of the present indicative-or-subjunctive reads as the second
    // person singular present.
    Head(Code0("v0", {{3, '\xAD'}}));
    RefreshGroupAgreement(*context, 1);
    EXPECT_EQ(static_cast<unsigned char>(CodeAt(1, 3)), 0xE2);
    // Tense class 11 marks index 19 and leaves the letter; tense class 3 (imperfect) of a
    // first person plural.
    Head(Code0("v0", {{3, 'q'}}));
    RecodeGroupVerbForm(*context, 1, 11);
    EXPECT_EQ(CodeAt(1, 19), '*');
    EXPECT_EQ(CodeAt(1, 3), 'q');
    RecodeGroupVerbForm(*context, 1, 3);
    EXPECT_EQ(CodeAt(1, 3), 'x');
    RecodeGroupVerbForm(*context, 1, 8);
    EXPECT_EQ(CodeAt(1, 3), 'x');
    RecodeGroupVerbForm(*context, 1, 0);
    EXPECT_EQ(CodeAt(1, 3), '0');
}

TEST_F(GroupAgreementTest, SetGroupPersonUsesTheFallbackNumber) {
    // A head without a number: the fallback 2 stands in.
    Head(Code0("v0", {{3, '1'}}));
    SetGroupPerson(*context, 1, 4, 2);
    EXPECT_EQ(CodeAt(1, 20), 's');
    // A singular head made first person.
    Head(Code0("v0", {{3, 'h'}}));
    SetGroupPerson(*context, 1, 1, 0);
    EXPECT_EQ(CodeAt(1, 20), 'm');
    EXPECT_EQ(static_cast<unsigned char>(CodeAt(1, 3)), 0xEF);
}

TEST_F(GroupAgreementTest, SubjectAndVerbAgree) {
    // "ils viennent": a pronoun of either number takes the verb's plural.
    Items({{Code0("m0", {{3, 'g'}}), "ils", "L:0:they"}, {Code0("v0", {{3, 'v'}}), "viennent"}});
    OneItemGroups();
    Boundaries({1, 2});
    ApplySubjectAgreement(*context, 1, 2);
    EXPECT_EQ(CodeAt(1, 3), 'u');
    EXPECT_EQ(CodeAt(2, 3), 'v');
    // A singular noun and a plural verb do not agree: each keeps its own number.
    Items({{Code0("n0", {{3, 'a'}}), "chat"}, {Code0("v0", {{3, 's'}}), "venez"}});
    OneItemGroups();
    Boundaries({1, 2});
    ApplySubjectAgreement(*context, 1, 2);
    EXPECT_EQ(CodeAt(1, 3), 'a');
    EXPECT_EQ(CodeAt(2, 3), 's');
}

TEST_F(GroupAgreementTest, SubjectAgreementKeepsTheRenderingsOfItsNumberAndGender) {
    // A masculine singular subject: the plural-only and the feminine renderings go.
    Items({{Code0("n0", {{3, 'a'}}), "chat",
            "L:0:cat|L:0:{cats|L:0:\x7F"
            "she-cat"},
           {Code0("v0", {{3, 'h'}}), "vient", "L:0:comes"}});
    OneItemGroups();
    Boundaries({1, 2});
    ApplySubjectAgreement(*context, 1, 2);
    EXPECT_EQ(Variants(1), "32000:0:cat");
    EXPECT_EQ(Variants(2), "32000:0:comes");
}

} // namespace
} // namespace fexlat::testing
