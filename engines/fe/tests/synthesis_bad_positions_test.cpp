// The rules of the range decisions, agreement, negation, verb group, adverb, complement and
// impersonal Parts called with positions outside the chunk (0, -1, past the last item or
// group): nothing is written and nothing crashes.
#include "clause_builder.h"

#include "syntax/group_agreement.h"
#include "syntax/phrase_extents.h"
#include "syntax/postponed_subject.h"
#include "syntax/range_decisions.h"
#include "synthesis/adverb_placement.h"
#include "synthesis/impersonal_constructions.h"
#include "synthesis/impersonal_subject.h"
#include "synthesis/negation.h"
#include "synthesis/verb_complements.h"
#include "synthesis/verb_group.h"

#include <string>

namespace fexlat::testing {
namespace {

// Calls many clause and synthesis functions with item or group numbers that do not exist, on one
// small analysed chunk. Functions with a checked result must give their own "nothing found" or
// "nothing done" value; the others are covered by comparing the renderings before and after the
// loop. The chunk is built once, so a write made by any call in any round stays there until that
// comparison.
class SynthesisBadPositionsTest : public ClauseTest {};

TEST_F(SynthesisBadPositionsTest, PositionsOutsideTheChunkChangeNothing) {
    Items({{"m0", "il", "L:0:he"}, {"v0", "mange", "V3:2:"}, {".", "."}});
    OneItemGroups();
    Boundaries({1, 3});
    // The snapshot joins the renderings of all three items, so a change to a neighbour of the bad
    // position shows up too.
    const std::string before = Variants(1) + "/" + Variants(2) + "/" + Variants(3);
    // With three items in three groups, 0 and -1 lie below the first number, 4 is one past the
    // last, and 300 exceeds even the 250 items a full list holds.
    for (const std::int16_t bad :
         {std::int16_t{0}, std::int16_t{-1}, std::int16_t{4}, std::int16_t{300}}) {
        // The answer for a missing group is the limit passed in, here 3, not 0 or -1.
        EXPECT_EQ(FindGroupPhraseEnd(*context, bad, 3), 3) << bad;
        // Here the group is real and the limit is bad; the call only has to return and leave the
        // renderings alone.
        FindGroupPhraseEnd(*context, 1, bad);
        EXPECT_EQ(ResolveNounsInRange(*context, bad, bad), -1) << bad;
        EXPECT_EQ(ResolveVerbsInRange(*context, bad, bad), -1) << bad;
        EXPECT_EQ(SelectFiniteVerbInRange(*context, bad, bad), -1) << bad;
        InsertCommaAfterItem(*context, bad);
        EXPECT_EQ(LinkCorrelativeQue(*context, bad, 3, '0', vocab32::CWideString()), 0) << bad;
        SetGroupAgreement(*context, bad, 1, 1, 4, 1, 3, 0);
        RefreshGroupAgreement(*context, bad);
        SetGroupPerson(*context, bad, 4, 1);
        RecodeGroupVerbForm(*context, bad, 3);
        // Only the first number is bad: 2 is the real group of "mange", whose rendering must stay
        // as it was.
        ApplySubjectAgreement(*context, bad, 2);
        SetGroupFormKind(*context, bad, 3);
        EXPECT_EQ(FindPostponedSubjectGroup(*context, bad), 0) << bad;
        EXPECT_TRUE(PlaceNegation(*context, bad).IsEmpty() != 0) << bad;
        EXPECT_TRUE(NegativeToAny(*context, bad).IsEmpty() != 0) << bad;
        SomeToAny(*context, bad);
        EXPECT_EQ(HasMarkedNeText(*context, bad), 0) << bad;
        EXPECT_EQ(RenderQuestionVerbGroup(*context, bad, bad), 0) << bad;
        BuildEnglishVerbGroup(*context, bad, 1, 0, VerbFeatures{});
        EXPECT_EQ(ChooseFormCode(*context, bad, 1, 0, VerbFeatures{}), 0) << bad;
        EXPECT_EQ(ShiftTenseForGroup(*context, bad), 0) << bad;
        EXPECT_EQ(ShiftTenseWithBe(*context, bad), 0) << bad;
        ContractSubjectAndBe(*context, bad, bad);
        EXPECT_EQ(PlaceAdverbInVerbGroup(*context, bad, 0, 3), 0) << bad;
        // This one answers 1 where its neighbours answer 0, and it gets a null adverb along with
        // the bad positions.
        EXPECT_EQ(InsertAdverbIntoVerbGroup(*context, bad, bad, nullptr), 1) << bad;
        EXPECT_EQ(IsSayVerb(*context, bad), 0) << bad;
        RenderSayVerb(*context, bad);
        EXPECT_EQ(RenderVerbComplements(*context, bad, bad, bad), 0) << bad;
        RenderEnInfinitiveConstruction(*context, bad, bad);
        RenderGroupWithVariant(*context, bad, bad, bad, nullptr);
        RenderImpersonal(*context, bad, bad, bad);
    }
    EXPECT_EQ(Variants(1) + "/" + Variants(2) + "/" + Variants(3), before);
}

} // namespace
} // namespace fexlat::testing
