// Relative pronouns and the words they refer back to on hand-analysed segments.
#include "clause_builder.h"

#include "synthesis/antecedents.h"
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

// «dont le livre»: "who" before a phrase that begins with an article becomes the possessive
// on that article, with the phrase's preposition in front.
TEST_F(PartitiveRelativeTest, WhoseReplacesTheArticle) {
    const std::string whose = std::to_string(Tables().bounds.adjBase + 21) + ":3:";
    const struct {
        const char *article;
        const char *expected;
    } cases[] = {{"L:0:the", "who"}, {"L:0:a", "who"}, {"L:0:of the", "of who"}};
    for (const auto &c : cases) {
        Items({{Code0("o0"), "dont", "S:1:who"},
               {Code0("t0"), "le", c.article},
               {Code0("n0", {{3, 'a'}}), "livre", "N:0:book"}});
        Groups({{1, 1}, {2, 3}});
        Boundaries({0, 3});
        W().currentClause = 1;
        EXPECT_EQ(RenderWhoseOrOfWhich(*context, 1, 2), 1) << c.article;
        EXPECT_EQ(Variants(1), RelLit("@")) << c.article;
        EXPECT_EQ(Variants(2), whose + c.expected) << c.article;
        EXPECT_EQ(Variants(3), std::to_string(Tables().bounds.nounBase + 1) + ":0:book");
    }
}

// «dont le livre» for a thing, the phrase right after the relative: "of which" at the end of
// the phrase and the relative empty.
TEST_F(PartitiveRelativeTest, OfWhichAfterTheAdjacentPhrase) {
    Items({{Code0("o0"), "dont", "L:0:that"}, {Code0("n0", {{3, 'a'}}), "livre", "N:0:book"}});
    OneItemGroups();
    Boundaries({0, 2});
    W().currentClause = 1;
    EXPECT_EQ(RenderWhoseOrOfWhich(*context, 1, 2), 1);
    EXPECT_EQ(Variants(1), RelLit("@"));
    EXPECT_EQ(Variants(2), std::to_string(Tables().bounds.nounBase + 1) + ":0:book;" +
                               std::to_string(Tables().bounds.adjBase + 1) + ":1:of which");
    // No head, or a head without a noun reading: nothing applies and nothing changes.
    Items({{Code0("o0"), "dont", "L:0:that"}, {Code0("v"), "vient", "L:0:comes"}});
    OneItemGroups();
    EXPECT_EQ(RenderWhoseOrOfWhich(*context, 1, 2), 0);
    EXPECT_EQ(Variants(1), RelLit("that"));
    EXPECT_EQ(RenderWhoseOrOfWhich(*context, 1, 7), 0);
}

// A phrase apart from the relative is copied into one new variant of the relative, at most
// nine parts, each copied item left empty; the copy stops before an item the join limits
// refuse.
TEST_F(PartitiveRelativeTest, WhoseOrOfWhichCopiesThePhraseIntoTheRelative) {
    std::string manyParts;
    for (int i = 0; i < 4; ++i)
        manyParts += (i > 0 ? ";" : "") + std::string("L:0:w") + std::to_string(i);
    Items({{Code0("o0"), "dont", "L:0:that"},
           {Code0("v"), "est", "L:0:is"},
           {Code0("t0"), "le", "L:0:the"},
           {Code0("n0", {{3, 'a'}}), "livre", manyParts}});
    Groups({{1, 1}, {2, 2}, {3, 4}});
    Boundaries({0, 4});
    W().currentClause = 1;
    RenderWhoseOrOfWhich(*context, 1, 3);
    ASSERT_EQ(TermAt(1).GetCount(), 1);
    EXPECT_EQ(Variants(3), RelLit("@"));
    EXPECT_EQ(Variants(4), RelLit("@"));
    EXPECT_EQ(Variants(1), RelLit("the w0 w1 w2 w3") + ";" +
                               std::to_string(Tables().bounds.adjBase + 1) + ":1:of which");

    std::string manyVariants;
    for (int i = 0; i < 11; ++i)
        manyVariants += (i > 0 ? "|" : "") + std::string("N:0:v") + std::to_string(i);
    Items({{Code0("o0"), "dont", "L:0:that"},
           {Code0("v"), "est", "L:0:is"},
           {Code0("t0"), "le", "L:0:the"},
           {Code0("n0", {{3, 'a'}}), "livre", manyVariants}});
    Groups({{1, 1}, {2, 2}, {3, 4}});
    Boundaries({0, 4});
    W().currentClause = 1;
    EXPECT_EQ(RenderWhoseOrOfWhich(*context, 1, 3), 1);
    EXPECT_EQ(TermAt(4).GetCount(), 11);
    EXPECT_EQ(Variants(3), RelLit("@"));
    EXPECT_EQ(Variants(1),
              RelLit("the") + ";" + std::to_string(Tables().bounds.adjBase + 1) + ":1:of which");
}

// A plural partitive pronoun as the subject: the partitive "among".
TEST_F(PartitiveRelativeTest, WhoseOrOfWhichTurnsPartitiveForAPluralSubject) {
    Items({{Code0("o0"), "dont", "L:0:that"},
           {Code0("m0", {{3, 'd'}, {6, 'e'}}), "ceux", "L:0:those"},
           {Code0("v"), "vient", "L:0:comes"}});
    OneItemGroups();
    Boundaries({0, 3});
    W().currentClause = 1;
    W().currentSubject = 2;
    EXPECT_EQ(RenderWhoseOrOfWhich(*context, 1, 2), 1);
    EXPECT_EQ(Variants(1), std::to_string(Tables().bounds.adjBase + 1) + ":1:among which");
}

// A negated que clause with a subject pronoun of kind j and no earlier concessive word: the
// que item becomes "whether" and opens the clause; without the negation nothing applies.
TEST_F(SynthesisRelativesTest, ANegatedQueClauseWithoutAntecedentGivesWhether) {
    for (const bool negated : {true, false}) {
        Items({{"n0", "chat", "L:0:cat"},
               {Code0("j0 0e"), "que", "L:0:that"},
               {Code0("m0", {{4, 'j'}}), "il", "L:0:he"},
               {Code0("\xEE"
                      "0",
                      {{3, negated ? 'n' : ' '}}),
                "soit", "L:0:be"},
               {"."}});
        OneItemGroups();
        Boundaries({1, 5});
        EXPECT_EQ(FindAntecedentGroup(*context, 1, 2, 4, 3), negated ? 2 : 0);
        EXPECT_EQ(Variants(2), negated ? RelLit("whether") : RelLit("that"));
        EXPECT_EQ(CodeAt(4, 1), negated ? '@' : '0');
        EXPECT_EQ(SetItems(W().predicateCandidates),
                  negated ? std::vector<int>{4} : std::vector<int>{});
        EXPECT_EQ(SetItems(W().assignedPredicates),
                  negated ? std::vector<int>{4} : std::vector<int>{});
    }
}

// A noun with a concessive (0xEC) rendering before the que item: taken as the antecedent when
// commas set it apart; otherwise rejected, and it loses that rendering.
TEST_F(SynthesisRelativesTest, AConcessiveNounIsTheAntecedentOnlyWhereAClauseCanOpen) {
    for (const bool comma : {true, false}) {
        Items({{"v0", "sait"},
               {comma ? "," : "d0", comma ? "," : "bien"},
               {Code0("n0", {{3, 'a'}}), "chose",
                "L:0:\xEC"
                "whatever|L:0:thing"},
               {Code0("j0 0e"), "que", "L:0:that"},
               {Code0("n0", {{3, 'a'}}), "il", "L:0:he"},
               {"v0", "dise", "L:0:say"},
               {","},
               {"d0", "bien"},
               {"."}});
        OneItemGroups();
        Boundaries({1, 9});
        W().segmentEnd = 9;
        context->token.preSyntaxDone = 1;
        EXPECT_EQ(FindAntecedentGroup(*context, 1, 4, 6, 5), comma ? 3 : 0) << comma;
        if (comma) {
            // The antecedent keeps its concessive rendering, the que item renders empty.
            EXPECT_EQ(Variants(3), RelLit("whatever"));
            EXPECT_EQ(Variants(4), RelLit("@"));
            EXPECT_EQ(CodeAt(4, 11), '@');
            EXPECT_EQ(CodeAt(6, 1), '@');
        } else {
            EXPECT_EQ(Variants(3), RelLit("thing"));
            EXPECT_EQ(Variants(4), RelLit("that"));
            EXPECT_EQ(CodeAt(6, 1), '0');
        }
    }
}

} // namespace
} // namespace fexlat::testing
