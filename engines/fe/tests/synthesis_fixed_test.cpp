// Fixed constructions on hand-analysed segments.
#include "clause_builder.h"

#include "syntax/word_class_predicates.h"
#include "synthesis/fixed_constructions.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include <string>

namespace fexlat::testing {
namespace {

using SynthesisFixedTest = ClauseTest;

// «Veuillez agréer, Madame, l'expression de mes sentiments distingués.»: items 1 to 12 of a
// 13-item chunk leave two Terms.
TEST_F(SynthesisFixedTest, TheLetterClosingBecomesOneItem) {
    struct Case {
        int before; // items before the formula
        int end;    // the segment's end item afterwards
    };
    for (const Case c : {Case{0, 2}, Case{2, 4}}) {
        std::initializer_list<ItemLine> none{};
        Items(none);
        for (int i = 1; i <= 13 + c.before; ++i) {
            auto term = std::make_unique<feframework::Term>();
            std::memcpy(term->codes.data(), Code0("n0").data(), 30);
            std::snprintf(term->text.data(), feframework::kWordTextLength, "w%d", i);
            AddVariants(*term, "L:0:w" + std::to_string(i));
            ASSERT_GE(context->lexColl->Add(term.get()), 0);
            term.release();
        }
        W().segmentEnd = static_cast<std::int16_t>(13 + c.before);
        RenderLetterClosing(*context, static_cast<std::int16_t>(1 + c.before),
                            static_cast<std::int16_t>(12 + c.before));
        ASSERT_EQ(Count(), 2 + c.before);
        EXPECT_EQ(Variants(1 + c.before), "32000:0:sincerely Yours");
        EXPECT_EQ(CodeAt(1 + c.before, 0), 'd');
        EXPECT_EQ(std::string(TermAt(1 + c.before).codes.data() + 1, 9), "000000000");
        EXPECT_EQ(Variants(2 + c.before), "32000:0:w" + std::to_string(13 + c.before));
        if (c.before > 0) {
            EXPECT_EQ(Variants(1), "32000:0:w1");
        }
        EXPECT_EQ(W().segmentEnd, c.end);
    }
}

TEST_F(SynthesisFixedTest, TheSecondGroupIsMarkedPlus) {
    // «ils viennent»: the two groups agree (the pronoun of either number takes the verb's
    // plural) and the second group's end is marked.
    Items({{Code0("m0", {{3, 'g'}}), "ils", "L:0:they"},
           {Code0("v0", {{3, 'v'}}), "viennent", "L:0:come"}});
    OneItemGroups();
    EXPECT_EQ(MarkSecondGroupPlus(*context, 1, 2), 2);
    EXPECT_EQ(CodeAt(1, 3), 'u');
    EXPECT_EQ(CodeAt(2, 3), 'v');
    EXPECT_EQ(CodeAt(2, 23), '+');
    EXPECT_EQ(CodeAt(1, 23), ' ');
}

// «soit deux hommes»: the negative verb-like item becomes a conjunction rendered "that is".
TEST_F(SynthesisFixedTest, ThatIsRecodesANegativeItem) {
    Items({{Code0("\xEE", {{3, 'n'}, {12, 'x'}, {27, 'N'}}), "soit", "L:0:be"},
           {Code0("h0"), "deux", "L:0:two"}});
    OneItemGroups();
    ASSERT_NE(IsNegativeItem(*context, 1), 0);
    RenderThatIs(*context, 1);
    EXPECT_EQ(Variants(1), "32000:0:that is");
    EXPECT_EQ(std::string(TermAt(1).codes.data(), 30), Code0("c00asc0000"));
    // A conjunction reading keeps its codes.
    Items({{Code0("c0 0s", {{12, 'x'}}), "soit", "L:0:whether"}, {Code0("h0"), "deux", "L:0:two"}});
    OneItemGroups();
    ASSERT_NE(IsNegativeItem(*context, 1), 0);
    RenderThatIs(*context, 1);
    EXPECT_EQ(Variants(1), "32000:0:that is");
    EXPECT_EQ(CodeAt(1, 12), 'x');
    // A group whose last item is not negative is left.
    Items({{Code0("n0"), "chose", "L:0:thing"}});
    OneItemGroups();
    RenderThatIs(*context, 1);
    EXPECT_EQ(Variants(1), "32000:0:thing");
}

// «lui aussi»: the connector's Term comes first, the pronoun follows it and reads "too".
TEST_F(SynthesisFixedTest, TooMovesThePronounBehindTheConnector) {
    Items({{Code0("m0", {{5, 'f'}}), "lui", "L:0:he"},
           {Code0("d0"), "aussi", "L:0:also"},
           {Code0("v"), "vient", "L:0:comes"}});
    OneItemGroups();
    Boundaries({0, 3});
    W().currentClause = 1;
    W().currentSubject = 1;
    Fill(W().subjects, {1});
    RenderToo(*context, 1);
    EXPECT_EQ(Words(), "aussi lui vient");
    EXPECT_EQ(Variants(1), "32000:0:@");
    EXPECT_EQ(Variants(2), "32000:0:too");
    EXPECT_EQ(CodeAt(2, 4), 'M');
    EXPECT_EQ(CodeAt(2, 5), 'f');
    EXPECT_EQ(W().currentSubject, 2);
    EXPECT_EQ(SetItems(W().subjects), std::vector<int>{2});
    ASSERT_EQ(context->groups.count, 2);
    EXPECT_EQ(clauses::EndOfGroup(*context, 1), 2);
    // The last group of a clause: nothing.
    Items({{Code0("m0", {{5, 'f'}}), "lui", "L:0:he"}, {Code0("d0"), "aussi", "L:0:also"}});
    OneItemGroups();
    Boundaries({0, 1});
    W().currentClause = 1;
    RenderToo(*context, 1);
    EXPECT_EQ(Words(), "lui aussi");
}

} // namespace
} // namespace fexlat::testing

namespace fexlat::testing {
namespace {

using CleftTimeTest = ClauseTest;

// «il y a presque un an que»: "it", have + been, "nearly", and que as "that".
TEST_F(CleftTimeTest, ItHasNearly) {
    for (const char kind : {'q', 'j'}) {
        Items({{Code0("m0", {{4, 'L'}}), "il", "L:0:he"},
               {Code0("v", {{3, 'h'}}), "a", "L:0:has"},
               {Code0("d0 b", {{4, kind}}), "presque", "L:0:almost"},
               {Code0("n0"), "an", "N:0:year"},
               {Code0("j0 0e"), "que", "L:0:which"}});
        OneItemGroups();
        Boundaries({0, 5});
        W().currentClause = 1;
        Phrase(2, 1, 4);
        EXPECT_EQ(RenderItHasNearly(*context, 1, 2, 5), 1);
        EXPECT_EQ(Variants(1), std::to_string(Tables().bounds.adjBase + 22) + ":1:it");
        EXPECT_EQ(Variants(5), "32000:0:that");
        EXPECT_EQ(Variants(3), kind == 'q' ? "32000:0:nearly" : "32000:0:already");
        // have + been, agreed with "it" by the predicate: "has been" (form 2 of have).
        EXPECT_EQ(Variants(2),
                  std::to_string(Tables().bounds.verbBase + 30) + ":2:ha;32000:0:been");
    }
}

} // namespace
} // namespace fexlat::testing
