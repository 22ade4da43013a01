// The item operations on a chunk of items built here: record moves, partner links, the class
// tests and the preposition table.
#include "engine_fixture.h"
#include "item_builder.h"

#include "frame/item_operations.h"

#include "platform/oem_literal.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace efxlat::testing {
namespace {
namespace item_operations_test {

using Built = BuiltItem;

// The tests number items from 1, as the engine does: the first item given to Put is At(1). Texts
// gives the item texts in chunk order, so a string such as "CDEAB" shows where each record went.
class ItemOperationsTest : public ::testing::Test {
protected:
    // Gives the context an empty chunk with its item array in place, since At dereferences that
    // array without a check.
    void SetUp() override {
        context.sentenceItems = std::make_unique<SentenceItems>();
        context.itemCount = 0;
    }
    void Put(const std::vector<Built> &items) { PutItems(context, items); }
    std::string Texts() const { return ItemTexts(context); }
    // The item number is the array index itself, with nothing subtracted and no test against
    // itemCount; callers must stay within the items they put.
    const SentenceItem &At(int k) const {
        return (*context.sentenceItems)[static_cast<std::size_t>(k)];
    }
    TranslationContext context;
};

TEST_F(ItemOperationsTest, RecordsMoveAndIndicesOutsideTheChunkAreRefused) {
    Put({{"n0", "A"}, {"v0", "B"}, {"a0", "C"}, {"d0", "D"}, {"t0", "E"}});
    // The arguments are the first item, the last of the front block and the last of the whole
    // range. Items 1 to 2 change places with items 3 to 5, and both blocks keep their inner order:
    // AB CDE becomes CDE AB.
    EXPECT_EQ(RotateItems(context, 1, 2, 5), 1);
    EXPECT_EQ(Texts(), "CDEAB");
    // A front block reaching to the end of the range leaves nothing to rotate with, and a range
    // ending at 6 passes the five items; both answer 0.
    EXPECT_EQ(RotateItems(context, 1, 5, 5), 0);
    EXPECT_EQ(RotateItems(context, 1, 2, 6), 0);
    EXPECT_EQ(SwapItems(context, 1, 2), 1);
    EXPECT_EQ(Texts(), "DCEAB");
    // One below the first item, one past the last, a negative number and one far beyond the count.
    // The texts are compared again after the loop because a refused swap must also leave the order
    // alone.
    for (const int bad : {0, 6, -1, 251})
        EXPECT_EQ(SwapItems(context, 1, bad), 0) << bad;
    EXPECT_EQ(Texts(), "DCEAB");
    EXPECT_EQ(IsValidItemIndex(context, 5), 1);
    EXPECT_EQ(IsValidItemIndex(context, 6), 0);
}

TEST_F(ItemOperationsTest, SwappedTranslationsLeaveTheCodesButTakeTheirMarks) {
    // Item 1 starts with marks at 27 and 29, item 2 with one at 28, so each mark's final place
    // shows what travelled. Positions 27 to 29 go with the text and its source position; the class
    // pair and position 4 stay with the item.
    Put({{"n0", "chat#", {{27, 'L'}, {29, 'C'}, {4, 's'}}}, {"v0", "est#", {{28, '"'}}}});
    ASSERT_EQ(SwapItemTranslations(context, 1, 2), 1);
    EXPECT_STREQ(At(1).text, "est#");
    EXPECT_EQ(At(1).sourcePosition, 2);
    EXPECT_EQ(std::string(At(1).code, 2), "n0");
    EXPECT_EQ(At(1).code[4], 's');
    EXPECT_EQ(At(1).code[28], '"');
    // Item 2 was given nothing at 29, so item 1 ends with '0' there and its own 'C' is found on
    // item 2.
    EXPECT_EQ(At(1).code[29], '0');
    EXPECT_EQ(std::string(At(2).code, 2), "v0");
    EXPECT_EQ(At(2).code[27], 'L');
    EXPECT_EQ(At(2).code[29], 'C');
}

TEST_F(ItemOperationsTest, PartnersAndNeighbours) {
    // Position 185 holds the link: items 1 and 3 share 'x' and so find each other, while the 'y'
    // of item 4 has no second holder.
    Put({{"n0", "a", {{185, 'x'}}},
         {"f0", "b"},
         {"v0", "c", {{185, 'x'}}},
         {"n0", "d", {{185, 'y'}}},
         {"?0", "?"},
         {".0", "."}});
    EXPECT_EQ(FindPartnerItem(context, 1), 3);
    EXPECT_EQ(FindPartnerItem(context, 3), 1);
    // A link no other item holds is cleared; '0' is no link.
    EXPECT_EQ(FindPartnerItem(context, 4), 0);
    // The search writes to the chunk: a link without a partner is blanked, so a later search from
    // item 4 starts without it.
    EXPECT_EQ(At(4).code[185], ' ');
    EXPECT_EQ(FindPartnerItem(context, 2), 0);
    // Item 2 has class f and is stepped over, so the search from 3 lands on 1. From 4 the direct
    // neighbour counts, and from 1 there is nothing before it, hence 0.
    EXPECT_EQ(PreviousItemSkippingFD(context, 3), 1);
    EXPECT_EQ(PreviousItemSkippingFD(context, 4), 3);
    EXPECT_EQ(PreviousItemSkippingFD(context, 1), 0);
    // From item 1 the search passes items 2 to 4 and meets the question mark at 5; from item 6
    // that mark lies behind.
    EXPECT_EQ(QuestionFollows(context, 1), 1);
    EXPECT_EQ(QuestionFollows(context, 6), 0);
}

TEST_F(ItemOperationsTest, ClassTests) {
    struct Case {
        const char *what;
        int (*test)(const TranslationContext &, int);
        Built item;
        int want;
    };
    // The two-letter string fills code positions 0 and 1, and the braces set further positions by
    // number. Near pairs show what decides: a noun passes the first test only with 's' at 4, and
    // 'q' at 12 turns the pronoun with 'r' at 5 away.
    const Case cases[] = {
        {"article", IsItemClassTas, {"t0", ""}, 1},
        {"noun of class s", IsItemClassTas, {"n0", "", {{4, 's'}}}, 1},
        {"plain noun", IsItemClassTas, {"n0", ""}, 0},
        {"'0' with sub-class q", IsItemClassTasp, {"0q", ""}, 1},
        {"preposition", IsItemClassTasp, {"p0", ""}, 1},
        {"pronoun r", IsPronounRm, {"m0", "", {{5, 'r'}}}, 1},
        {"pronoun r with q", IsPronounRm, {"m0", "", {{5, 'r'}, {12, 'q'}}}, 0},
        {"plural noun", IsPronounRmOrNounP, {"n0", "", {{6, 'p'}}}, 1},
        {"ils", IsThirdPluralPronoun, {"m0", "", {{3, 'm'}, {4, '3'}, {6, 'p'}}}, 1},
        {"adjective-like sub-class", IsItemAdjectiveLike, {"x9", ""}, 1},
        {"the article te", IsItemClassTE, {"t0", "", {{3, 'e'}}}, 1},
    };
    for (const Case &c : cases) {
        Put({c.item});
        EXPECT_EQ(c.test(context, 1), c.want) << c.what;
        // Put leaves one item in the chunk, so number 2 must answer 0 whatever the item before it
        // is.
        EXPECT_EQ(c.test(context, 2), 0) << c.what << " past the chunk";
    }
}

TEST_F(ItemOperationsTest, VerbFormCodes) {
    // Letter and digit count together: g1 and g6 pass but g2 does not, and z6 passes where z1
    // fails. An empty or one-letter code, in the list below, is refused as well.
    for (const char *yes : {"e1", "g1", "g6", "i1", "v1", "v6", "z6"})
        EXPECT_EQ(IsVerbFormCode(yes), 1) << yes;
    for (const char *no : {"e2", "g2", "i6", "v0", "v7", "z1", "n1", "", "v"})
        EXPECT_EQ(IsVerbFormCode(no), 0) << no;
    EXPECT_EQ(IsVerbFormCode(nullptr), 0);
}

TEST_F(ItemOperationsTest, MergedFeaturesComeFromTheLiveItem) {
    struct Case {
        const char *what;
        Built item;
        char templateNegation; // the template's position 26
        bool featureBlock;     // positions 11-21 take the item's 4-14
        char wantNegation;
    };
    const Case cases[] = {
        {"noun", {"n0", "", {{4, 's'}, {14, 'q'}, {26, '6'}}}, '0', true, '6'},
        {"verb form", {"v3", "", {{4, 's'}, {14, 'q'}, {26, '6'}}}, ' ', false, '6'},
        {"a negation mark of its own", {"n0", "", {{26, '2'}}}, '4', true, '4'},
        {"no negation mark to take", {"n0", "", {{26, '9'}}}, ' ', true, '0'},
    };
    // Each case's item also gets marks at positions outside the feature block, so one pass checks
    // the block, the moved positions and those copied in place.
    for (const Case &c : cases) {
        Built item = c.item;
        for (const auto &[position, ch] : std::vector<std::pair<int, char>>{
                 {2, 'f'}, {11, 'k'}, {27, '\\'}, {28, '"'}, {29, 'L'}, {30, 'x'}, {200, 'y'}})
            item.codes.push_back({position, ch});
        Put({item, {"n0", "", {{27, 'N'}}}});
        char code[feframework::kCodeAreaSize];
        // Filling the template with 'T' makes every position the merge leaves alone recognisable
        // afterwards.
        std::memset(code, 'T', sizeof code);
        code[26] = c.templateNegation;
        ASSERT_EQ(MergeItemFeatures(context, code, 1), 1) << c.what;
        // The block moves up by seven: the noun's 's' at 4 arrives at 11 and its 'q' at 14 arrives
        // at 21. Positions 10 and 22 guard both edges, and for the verb form the whole block stays
        // 'T'.
        EXPECT_EQ(code[11], c.featureBlock ? At(1).code[4] : 'T') << c.what;
        EXPECT_EQ(code[21], c.featureBlock ? At(1).code[14] : 'T') << c.what;
        EXPECT_EQ(code[10], 'T') << c.what;
        EXPECT_EQ(code[22], 'T') << c.what;
        // Two features change place: the item's position 2 goes to 23 and its position 11 to 176.
        // Positions 27 to 30 and 200 keep their numbers.
        EXPECT_EQ(code[23], 'f') << c.what;
        EXPECT_EQ(code[176], 'k') << c.what;
        EXPECT_EQ(code[27], '\\') << c.what;
        EXPECT_EQ(code[28], '"') << c.what;
        EXPECT_EQ(code[29], 'L') << c.what;
        EXPECT_EQ(code[30], 'x') << c.what;
        EXPECT_EQ(code[200], 'y') << c.what;
        // A template with '0' or a blank takes the item's '6', one with '4' keeps it against the
        // item's '2', and the item's '9' is not taken, so the blank becomes '0'.
        EXPECT_EQ(code[26], c.wantNegation) << c.what;
        EXPECT_EQ(code[0], 'T') << c.what;
        // A dropped item and one outside the chunk give nothing.
        std::memset(code, 'T', sizeof code);
        EXPECT_EQ(MergeItemFeatures(context, code, 2), 0) << c.what;
        EXPECT_EQ(MergeItemFeatures(context, code, 3), 0) << c.what;
        EXPECT_EQ(code[30], 'T') << c.what;
    }
}

TEST_F(ItemOperationsTest, PrepositionTable) {
    // Starting from -1 shows that the 0 expected below was really written.
    std::int16_t value = -1;
    char text[kPrepositionText + 1];
    ASSERT_EQ(PrepositionForCode('s', value, text), 1);
    EXPECT_STREQ(text, "par");
    EXPECT_EQ(value, 0);
    ASSERT_EQ(PrepositionForCode('c', value, text), 1);
    // The table's text is in code page 850, so the expected accents are converted before
    // comparing.
    EXPECT_EQ(std::string(text), std::string(platform::oem850("à l'égard").view()));
    // An unknown code empties the text buffer, unlike the item search below, which leaves "kept"
    // in place when it finds nothing.
    EXPECT_EQ(PrepositionForCode('x', value, text), 0);
    EXPECT_STREQ(text, "");
    EXPECT_EQ(PrepositionForCode(0, value, text), 0);
    Put({{"p0", "de#"}});
    char itemText[kItemPrepositionText + 1] = "kept";
    // The item's search ends at the first part of the table: 's' lies after it.
    EXPECT_EQ(ItemPrepositionForCode(context, 's', 1, value, itemText), 0);
    EXPECT_STREQ(itemText, "kept");
    ASSERT_EQ(ItemPrepositionForCode(context, 'w', 1, value, itemText), 1);
    EXPECT_STREQ(itemText, "en faveur de");
    EXPECT_EQ(ItemPrepositionForCode(context, '1', 2, value, itemText), 0);
}

} // namespace item_operations_test
} // namespace
} // namespace efxlat::testing
