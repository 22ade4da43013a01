// Negated determiners, coordinated negation and restriction on hand-analysed segments.
#include "clause_builder.h"

#include "synthesis/negated_determiners.h"

#include <string>

namespace fexlat::testing {
namespace {

// Each test builds its items and groups by hand, calls one renderer, then reads back the variants
// and the code at index 24. A literal given to the builder as L is printed by Variants as 32000,
// so "L:0:any" reads back as "32000:0:any".
class NegatedDeterminersTest : public ClauseTest {
protected:
    // Narrows by a plain cast, which loses nothing for the short ASCII results compared here.
    std::string Wide(const vocab32::CWideString &text) {
        std::string out;
        for (int i = 0; i < text.Length(); ++i)
            out += static_cast<char>(text.CharAt(i));
        return out;
    }
};

TEST_F(NegatedDeterminersTest, AnyBecomesNoInFrontOfItsOldRendering) {
    Items({{"s0", "aucun", "L:0:any"}, {"n0", "livre", "N:0:book"}});
    Groups({{1, 2}});
    EXPECT_EQ(Wide(RenderNoDeterminer(*context, 1)), "OK");
    EXPECT_EQ(Variants(1), "32000:0:\xAA"
                           "no|32000:0:any");
    // The text changes in item 1, but the mark goes on item 2, the last item of the group.
    EXPECT_EQ(CodeAt(2, 24), 'N');
    // A second call finds the marked renderings and changes nothing more.
    SetCodeOf(2, 24, ' ');
    EXPECT_EQ(Wide(RenderNoDeterminer(*context, 1)), "OK");
    EXPECT_EQ(Variants(1), "32000:0:\xAA"
                           "no|32000:0:any");
    EXPECT_EQ(CodeAt(2, 24), 'N');
}

TEST_F(NegatedDeterminersTest, AnythingBecomesNothingAndSomeStays) {
    Items({{"s0", "rien", "L:0:anything"}, {"n0"}});
    Groups({{1, 2}});
    EXPECT_EQ(Wide(RenderNoDeterminer(*context, 1)), "OK");
    // Only the "any" part of the word changes, so "anything" gives "nothing", and the old
    // rendering stays behind the marked copy.
    EXPECT_EQ(Variants(1), "32000:0:\xAA"
                           "nothing|32000:0:anything");
    Items({{"s0", "du", "L:0:some"}, {"n0"}});
    Groups({{1, 2}});
    EXPECT_TRUE(RenderNoDeterminer(*context, 1).IsEmpty());
    EXPECT_EQ(Variants(1), "32000:0:some");
    EXPECT_EQ(CodeAt(2, 24), ' ');
    // A pronoun head with an empty translation gets no "no".
    Items({{"m0", "en", "L:0:@"}});
    OneItemGroups();
    EXPECT_TRUE(RenderNoDeterminer(*context, 1).IsEmpty());
    EXPECT_EQ(Variants(1), "32000:0:@");
}

TEST_F(NegatedDeterminersTest, AHeadAlreadyRenderedIsReturnedAtOnce) {
    for (const char mark : {'N', '+'}) {
        Items({{"s0", "aucun",
                "L:0:\xAA"
                "no|L:0:any"},
               {Code0("n0", {{24, mark}})}});
        Groups({{1, 2}});
        // The result is 2, the marked item, whereas the unmarked group in the next test gives back
        // the 1 that was passed in.
        EXPECT_EQ(RenderNeitherNor(*context, 1), 2) << mark;
        EXPECT_EQ(Variants(1), "32000:0:\xAA"
                               "no|32000:0:any")
            << mark;
    }
}

TEST_F(NegatedDeterminersTest, TheNoRenderingIsKeptWithoutACoordinatorBefore) {
    Items({{"s0", "aucun",
            "L:0:\xAA"
            "no|L:0:any"},
           {"n0"}});
    Groups({{1, 2}});
    Boundaries({1, 2});
    W().currentClause = 1;
    EXPECT_EQ(RenderNeitherNor(*context, 1), 1);
    // The choice is final here: the 0xAA variant loses its marker and the plain "any" is dropped.
    EXPECT_EQ(Variants(1), "32000:0:no");
    EXPECT_EQ(CodeAt(2, 24), 'N');
}

TEST_F(NegatedDeterminersTest, TwoConjunctionsGiveNeitherAndNor) {
    const std::string et = Code0("c0", {{4, 'i'}});
    Items({{"n0", "A"},
           {et, "et", "L:0:and"},
           {"n0", "B"},
           {et, "et", "L:0:and"},
           {"n0", "C"},
           {"."}});
    OneItemGroups();
    Boundaries({1, 6});
    W().currentClause = 1;
    // The call is made for the last noun, at 5, and reaches back to both conjunctions: "and" at 2
    // becomes "neither", "and" at 4 becomes "nor".
    EXPECT_EQ(RenderNeitherNor(*context, 5), 5);
    EXPECT_EQ(Variants(2), "32000:0:neither");
    EXPECT_EQ(Variants(4), "32000:0:nor");
    EXPECT_EQ(CodeAt(2, 24), 'N');
    EXPECT_EQ(CodeAt(4, 24), 'N');
}

TEST_F(NegatedDeterminersTest, OnlyDropsTheNoRenderings) {
    // Without 0xAA variants nothing changes, not even the mark.
    Items({{"s0", "du", "L:0:some"}, {"n0"}});
    Groups({{1, 2}});
    RenderOnly(*context, 1);
    EXPECT_EQ(Variants(1), "32000:0:some");
    EXPECT_EQ(CodeAt(2, 24), ' ');
    Items({{"s0", "aucun",
            "L:0:\xAA"
            "no|L:0:any"},
           {"n0"}});
    Groups({{1, 2}});
    RenderOnly(*context, 1);
    EXPECT_EQ(Variants(1), "32000:0:any");
    // This is the reverse of the "no" outcome: "any" survives, and '+' is one of the two marks at
    // which RenderNeitherNor returns at once.
    EXPECT_EQ(CodeAt(2, 24), '+');
}

} // namespace
} // namespace fexlat::testing
