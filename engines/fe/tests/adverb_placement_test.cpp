// Adverbs written into the English verb group and the say verbs, on hand-made groups with the
// sample inflection table (verb base 100: 108 say with the stem "sa", 146 go).
#include "clause_builder.h"

#include "synthesis/adverb_placement.h"

#include <string>

namespace fexlat::testing {
namespace {

class AdverbPlacementTest : public ClauseTest {};

TEST_F(AdverbPlacementTest, AFrequencyAdverbGoesBehindTheFirstAuxiliary) {
    // "a souvent parlé": "often" leaves the adverb, which renders empty.
    Items({{"v0", "a", "L:0:has spoken"}, {"d0", "souvent", "L:0:often"}});
    OneItemGroups();
    Boundaries({1, 2});
    EXPECT_EQ(InsertAdverbIntoVerbGroup(*context, 1, 2, nullptr), 0);
    EXPECT_EQ(Variants(1), "32000:0:has often spoken");
    EXPECT_EQ(Variants(2), "32000:0:@");
}

TEST_F(AdverbPlacementTest, VeryOftenLeavesVeryBehind) {
    Items({{"v0", "a", "L:0:has spoken"}, {"d0", "souvent", "L:0:very often"}});
    OneItemGroups();
    Boundaries({1, 2});
    EXPECT_EQ(InsertAdverbIntoVerbGroup(*context, 1, 2, nullptr), 0);
    EXPECT_EQ(Variants(1), "32000:0:has often spoken");
    EXPECT_EQ(Variants(2), "32000:0:very ");
}

// «mangé bien»: an adverb that is no frequency adverb goes behind the main verb; as the
// variant's last part it holds no trailing blank, which would stand before the full stop.
TEST_F(AdverbPlacementTest, AnAdverbAfterTheLastPartHoldsNoTrailingBlank) {
    Items({{"v0", FR("mangé"), "V3:3:"}, {"d0", "bien", "L:0:well"}});
    OneItemGroups();
    Boundaries({1, 2});
    EXPECT_EQ(InsertAdverbIntoVerbGroup(*context, 1, 2, nullptr), 0);
    EXPECT_EQ(Variants(1), std::to_string(ParadigmOf("V3")) + ":3:;32000:0:well");
    EXPECT_EQ(Variants(2), "32000:0:@");
}

TEST_F(AdverbPlacementTest, AnEmptyAdverbPlacesNothing) {
    Items({{"v0", "a", "L:0:has spoken"}, {"d0", "ne", "L:0:@"}});
    OneItemGroups();
    Boundaries({1, 2});
    EXPECT_EQ(InsertAdverbIntoVerbGroup(*context, 1, 2, nullptr), 1);
    EXPECT_EQ(Variants(1), "32000:0:has spoken");
}

TEST_F(AdverbPlacementTest, SayVerbsTakeTo) {
    struct Case {
        const char *name;
        std::string variants;
        int isSay;
        std::string rendered;
    };
    const Case cases[] = {
        {"say and an object", "V7:1:sa;N0:1:book", 1, "108:1:sa;32000:0:to;51:1:book"},
        {"say to him", "V7:1:sa;L:0:to him", 1, "108:1:sa;32000:0:to him"},
        {"say alone", "V7:1:sa", 0, "108:1:sa;32000:0:to"},
        {"no say verb", "V45:1:;N0:1:book", 1, "146:1:;51:1:book"},
    };
    for (const Case &c : cases) {
        Items({{"v0", "dit", c.variants}});
        OneItemGroups();
        if (std::string(c.name) != "no say verb")
            EXPECT_EQ(IsSayVerb(*context, 1), c.isSay) << c.name;
        else
            EXPECT_EQ(IsSayVerb(*context, 1), 0) << c.name;
        RenderSayVerb(*context, 1);
        EXPECT_EQ(Variants(1), c.rendered) << c.name;
    }
}

TEST_F(AdverbPlacementTest, FixedAdverbs) {
    Items({{"d0", "demain", "L:0:tomorrow"}, {"d0", "souvent", "L:0:often"}});
    OneItemGroups();
    EXPECT_EQ(IsFixedAdverbTranslation(*context, 1), 1);
    EXPECT_EQ(IsFixedAdverbTranslation(*context, 2), 0);
}

} // namespace
} // namespace fexlat::testing
