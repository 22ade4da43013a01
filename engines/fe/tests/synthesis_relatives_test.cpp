// Relative pronouns and the words they refer back to on hand-analysed segments.
#include "clause_builder.h"

#include "synthesis/possessive_relatives.h"
#include "synthesis/relatives.h"

#include <string>

namespace fexlat::testing {
namespace {

namespace synthesis_relatives_test {

std::string RelLit(const std::string &text) {
    return "32000:0:" + text;
}
std::string RelWho(int form) {
    return std::to_string(Tables().bounds.adjBase + 21) + ":" + std::to_string(form) + ":who";
}
std::string RelWhich() {
    return std::to_string(Tables().bounds.adjBase + 1) + ":1:which";
}

} // namespace synthesis_relatives_test

using synthesis_relatives_test::RelLit;
using synthesis_relatives_test::RelWhich;
using synthesis_relatives_test::RelWho;

using SynthesisRelativesTest = ClauseTest;

// «qui» without antecedent: "who" as subject, the object form otherwise; 0xAA and 0xEC
// renderings follow, the 0xAA one first.
TEST_F(SynthesisRelativesTest, WhoWithoutAntecedentTakesItsFormFromTheSubjectSet) {
    for (const bool subject : {true, false}) {
        Items({{Code0("o0"), "qui",
                "L:0:\xEC"
                "whoever|L:0:whom|L:0:\xAAnobody"}});
        OneItemGroups();
        Fill(W().subjects, subject ? std::initializer_list<int>{1} : std::initializer_list<int>{});
        EXPECT_EQ(RenderRelativeWho(*context, 1, -1), 1);
        EXPECT_EQ(Variants(1), RelWho(subject ? 1 : 2) + "|" + RelLit("\xAAnobody") + "|" +
                                   RelLit("\xEC"
                                          "whoever"));
        EXPECT_EQ(CodeAt(1, 8), 'a');
    }
}

TEST_F(SynthesisRelativesTest, ThatOrWhichByTheRelativeAndItsAntecedent) {
    // A que item without antecedent: "that"; a plain relative: "which".
    Items({{Code0("j0", {{4, 'e'}}), "que", "L:0:that"}});
    OneItemGroups();
    RenderRelativeThatWhich(*context, 1, -1);
    EXPECT_EQ(Variants(1), RelLit("that"));
    EXPECT_EQ(CodeAt(1, 8), 'i');
    Items({{Code0("o0"), "lequel", "L:0:the one"}});
    OneItemGroups();
    RenderRelativeThatWhich(*context, 1, -1);
    EXPECT_EQ(Variants(1), RelWhich());
    // A pronoun antecedent: "that", and the antecedent is marked 'M' at index 16.
    Items({{Code0("m0"), "celui", "L:0:the one"}, {Code0("o0"), "que", "L:0:whom"}});
    OneItemGroups();
    RenderRelativeThatWhich(*context, 2, 1);
    EXPECT_EQ(Variants(2), RelLit("that"));
    EXPECT_EQ(CodeAt(1, 16), 'M');
    // 0xF0 renderings: kept by that/which, dropped by who.
    Items({{Code0("o0"), "qui", "L:0:\xF0which|L:0:who"}});
    OneItemGroups();
    RenderRelativeThatWhich(*context, 1, -1);
    EXPECT_EQ(Variants(1), RelLit("which"));
    Items({{Code0("o0"), "qui", "L:0:\xF0which|L:0:who"}});
    OneItemGroups();
    RenderRelativeWho(*context, 1, -1);
    EXPECT_EQ(Variants(1), RelLit("who"));
}

// «le jour où»: with a noun antecedent "which" comes first and the 0xAE "when" last; alone,
// or after an adverb, plain "when" / "where".
TEST_F(SynthesisRelativesTest, WhenAndWhereByTheirAntecedent) {
    Items({{Code0("n0"), "jour", "N:0:day"}, {Code0("o0"), FR("où"), "L:0:where"}});
    OneItemGroups();
    EXPECT_EQ(RenderWhen(*context, 2, 1), 1);
    EXPECT_EQ(Variants(2), RelWhich() + "|" + RelLit("\xAEwhen"));
    Items({{Code0("o0"), FR("où"), "L:0:in which"}});
    OneItemGroups();
    RenderWhere(*context, 1, -1);
    EXPECT_EQ(Variants(1), RelLit("where"));
    // A relative that is the direct object of its clause keeps "that"/"which" and adds "when".
    Items({{Code0("o0", {{11, 'D'}}), "que", "L:0:which"}});
    OneItemGroups();
    RenderWhen(*context, 1, -1);
    EXPECT_EQ(Variants(1), RelLit("which") + "|" + RelLit("\xAEwhen"));
}

// «d'autres que»: "others than", the two groups one.
TEST_F(SynthesisRelativesTest, OthersThanMergesTheGroups) {
    Items({{Code0("m0", {{3, 'd'}, {4, 'h'}, {24, '-'}}), "autres", "L:0:others"},
           {Code0("j0", {{4, 'e'}}), "que", "L:0:that"},
           {Code0("v"), "viennent", "L:0:come"}});
    OneItemGroups();
    EXPECT_EQ(RenderOtherThan(*context, 1, 2), 1);
    EXPECT_EQ(Variants(1), std::to_string(Tables().bounds.nounBase + 19) + ":2:others");
    EXPECT_EQ(Variants(2), RelLit("than"));
    EXPECT_EQ(CodeAt(2, 0), 'c');
    EXPECT_EQ(CodeAt(2, 1), 'Q');
    EXPECT_EQ(CodeAt(2, 24), '-');
    ASSERT_EQ(context->groups.count, 2);
    EXPECT_EQ(clauses::StartOfGroup(*context, 1), 1);
    EXPECT_EQ(clauses::EndOfGroup(*context, 1), 2);
}

TEST_F(SynthesisRelativesTest, TheOneThatAndOnlyThat) {
    Items({{Code0("m0", {{3, 'a'}, {4, 'e'}}), "celui", "L:0:the one"},
           {Code0("j0", {{4, 'e'}}), "que", "L:0:which"}});
    OneItemGroups();
    RenderTheOneThat(*context, 1, 2);
    EXPECT_EQ(Variants(1), std::to_string(Tables().bounds.nounBase + 1) + ":1:the one");
    EXPECT_EQ(Variants(2), RelLit("that"));
    // «le seul que»: "that" for the relative, "only" twice on the word before it.
    Items({{Code0("m0", {{4, 'r'}}), "seul", "L:0:alone"},
           {Code0("j0", {{4, 'e'}}), "que", "L:0:which"}});
    OneItemGroups();
    RenderOnlyThat(*context, 1, 2);
    EXPECT_EQ(Variants(1), RelLit("alone") + "|" + RelLit("only") + "|" + RelLit("\xAAonly"));
    EXPECT_EQ(Variants(2), RelLit("that"));
    const std::string codes(TermAt(1).codes.data() + 9, 21);
    EXPECT_EQ(codes, "p0b00b00000    -     ");
    EXPECT_EQ(CodeAt(1, 1), 'd');
}

TEST_F(SynthesisRelativesTest, CopyVariantsStopsAtTheJoinLimits) {
    std::string many;
    for (int i = 0; i < 12; ++i)
        many += (i > 0 ? "|" : "") + std::string("L:0:w") + std::to_string(i);
    Items({{Code0("o0"), "qui", many}, {Code0("o0"), "qui", "L:0:x"}});
    OneItemGroups();
    EXPECT_EQ(CopyVariants(*context, 2, 1), 1);
    EXPECT_EQ(TermAt(2).GetCount(), 10);
    EXPECT_EQ(Variants(2).substr(0, 21), RelLit("w0") + "|" + RelLit("w1"));
    EXPECT_EQ(CopyVariants(*context, 2, 2), 0);
    EXPECT_EQ(CopyVariants(*context, -1, 1), 0);
    EXPECT_EQ(CopyVariants(*context, 2, 9), 0);
}

} // namespace
} // namespace fexlat::testing

namespace fexlat::testing {
namespace {

using synthesis_relatives_test::RelLit;
using synthesis_relatives_test::RelWhich;

using PartitiveRelativeTest = ClauseTest;

// «parmi lesquels»: alone, "that" becomes "which" with "among" before it; for a plural
// phrase, "among which" or "among who".
TEST_F(PartitiveRelativeTest, AmongByThePhrase) {
    Items({{Code0("o0"), "dont", "L:0:that"}});
    OneItemGroups();
    RenderAmong(*context, 1, 0);
    EXPECT_EQ(Variants(1), RelLit("among") + ";" + RelWhich());
    Items({{Code0("n0", {{3, 'c'}}), "livres", "N:0:book"}, {Code0("o0"), "dont", "L:0:of which"}});
    OneItemGroups();
    Boundaries({0, 2});
    W().currentClause = 1;
    RenderAmong(*context, 2, 1);
    EXPECT_EQ(Variants(2), std::to_string(Tables().bounds.adjBase + 1) + ":1:among which");
}

} // namespace
} // namespace fexlat::testing
