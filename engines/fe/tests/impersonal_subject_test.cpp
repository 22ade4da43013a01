// The English subject of French impersonal constructions, on hand-analysed clauses: "there"
// with be, the formal subject's own impersonal rendering, and the logical subject moved.
#include "clause_builder.h"

#include "synthesis/impersonal_subject.h"

#include <memory>
#include <string>

namespace fexlat::testing {
namespace {

class ImpersonalSubjectTest : public ClauseTest {
protected:
    // "il y a <determiner> <noun> .": the formal subject, a verb of construction class '3',
    // and the logical subject group, a nominal candidate.
    void ThereClause(char nounLetter) {
        Items({{"m0", "il", "L:0:he|L:0:\xF0it"},
               {Code0("v0", {{14, '3'}}), "a", "V29:2:ha"},
               {"t0", "un", "L:0:a"},
               {Code0("n0", {{3, nounLetter}}), "chat", "N0:1:cat"},
               {".", "."}});
        Groups({{1, 1}, {2, 2}, {3, 4}, {5, 5}});
        Boundaries({1, 5});
        Fill(W().nominalCandidates, {4});
        Fill(W().subjects, {1});
    }
};

TEST_F(ImpersonalSubjectTest, WithoutALogicalSubjectTheImpersonalRenderingStays) {
    ThereClause('a');
    EXPECT_EQ(RenderGroupWithVariant(*context, 1, 2, 0, nullptr), 1);
    EXPECT_EQ(Variants(1), "32000:0:it"); // the kept variant loses its marker
    // A rendering given is taken over.
    ThereClause('a');
    std::unique_ptr<feframework::VariantPart> it(feframework::NewVariantPart("it", 92, 1));
    EXPECT_EQ(RenderGroupWithVariant(*context, 1, 2, 0, std::move(it)), 1);
    EXPECT_EQ(Variants(1), "92:1:it");
}

TEST_F(ImpersonalSubjectTest, ThereWithBeByTheNumberOfTheLogicalSubject) {
    for (const char letter : {'a', 'c'}) {
        ThereClause(letter);
        EXPECT_EQ(RenderGroupWithVariant(*context, 1, 2, 3, nullptr), 1);
        EXPECT_EQ(Variants(1), "32000:0:there");
        EXPECT_EQ(CodeAt(1, 12), letter == 'a' ? '1' : '2');
        EXPECT_EQ(Variants(2), "130:2:ha|170:1:-");
        EXPECT_EQ(static_cast<unsigned char>(CodeAt(2, 7)), 0xEB);
    }
}

TEST_F(ImpersonalSubjectTest, ALogicalSubjectAfterTheVerbTakesTheSubjectsPlace) {
    // "il arrive un homme": a verb of no there-class; the noun becomes the subject.
    Items({{"m0", "il", "L:0:he"},
           {"v0", "arrive", "V0:2:arrive"},
           {Code0("n0", {{3, 'a'}}), "homme", "N0:1:man"},
           {".", "."}});
    OneItemGroups();
    Boundaries({1, 4});
    Fill(W().subjects, {1});
    Phrase(2, 2, 3);
    EXPECT_EQ(RenderGroupWithVariant(*context, 1, 2, 3, nullptr), 3);
    EXPECT_EQ(Variants(1), "32000:0:@");
    EXPECT_EQ(SetItems(W().subjects), std::vector<int>{3});
    EXPECT_EQ(W().phraseEnd[2], 2);
}

} // namespace
} // namespace fexlat::testing
