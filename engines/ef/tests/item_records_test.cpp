// Items made again from a record, a literal text or a dictionary lookup: what they take from
// the record, what they keep of the item they replace, and the places they refuse.
#include "context_fixture.h"

#include "frame/terms.h"
#include "lexical/compound_parts.h"
#include "lexical/lexical_items.h"
#include "lexical/lexical_services.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace efxlat::testing {
namespace {
namespace item_records_test {

class ItemRecordsTest : public EfChunkTest {
protected:
    // The chunk's words with made-up spans 101, 102 ... so that a kept span shows.
    void Words(const char *text) {
        AnalyzeChunk(text);
        for (int i = 1; i <= Count(); ++i)
            At(i)->spanId = 100 + i;
    }
    std::string Renderings() const {
        std::string out;
        for (int i = 1; i <= Count(); ++i)
            out += (i == 1 ? "" : " ") + Rendering(i, "&");
        return out;
    }
};

TEST_F(ItemRecordsTest, ReplaceItemFromRecordStripsMarkersAndKeepsTheSpan) {
    Words("the cat is here");
    const std::int16_t source = At(2)->SourcePosition();
    feframework::LookupRecord record{};
    ResetLookupRecord(*context, "dog");
    record = context->dictionary.wordRecord;
    std::strcpy(record.Translation, "=chien#");
    context->itemCount = 2;
    ASSERT_EQ(ReplaceItemFromRecord(*context, record, '-'), 1);
    EXPECT_EQ(Rendering(2), "chien");
    EXPECT_EQ(At(2)->codes[27], '-');
    EXPECT_EQ(At(2)->spanId, 102);
    EXPECT_EQ(At(2)->SourcePosition(), source);
    EXPECT_EQ(Count(), 4);
    // Outside the list (and past the place after it) nothing is written.
    for (const int at : {0, -1, 6, 300}) {
        context->itemCount = static_cast<std::int16_t>(at);
        EXPECT_EQ(ReplaceItemFromRecord(*context, record, '-'), 0) << at;
        EXPECT_EQ(Count(), 4) << at;
    }
    // The place after the last item appends.
    context->itemCount = 5;
    EXPECT_EQ(ReplaceItemFromRecord(*context, record, '/'), 1);
    EXPECT_EQ(Count(), 5);
    EXPECT_EQ(At(5)->codes[27], '/');
}

TEST_F(ItemRecordsTest, ALiteralItemWithAMark) {
    struct Case {
        const char *text;
        char mark;
        char classLetter;
    };
    // A hyphen marked '-' is a hyphen item; any other literal keeps the class of no entry.
    const Case cases[] = {{"-", '-', '-'}, {"-", '/', '0'}, {"xyz", '-', '0'}};
    for (const Case &c : cases) {
        Words("the cat");
        context->itemCount = 2;
        ASSERT_EQ(AddLiteralItemWithMark(*context, c.text, c.mark), 1) << c.text;
        EXPECT_EQ(Rendering(2), c.text);
        EXPECT_EQ(At(2)->codes[27], c.mark) << c.text;
        EXPECT_EQ(At(2)->codes[0], c.classLetter) << c.text << c.mark;
        EXPECT_EQ(At(2)->spanId, 102);
    }
}

TEST_F(ItemRecordsTest, LookupIntoCurrentItem) {
    Words("the cat is here");
    ASSERT_EQ(LookupIntoCurrentItem(*context, "dog", 2), 1);
    EXPECT_EQ(Renderings(), "@ chien  ici");
    EXPECT_EQ(At(2)->spanId, 102);
    // A word the dictionary does not hold, an over-long text and places outside the list:
    // nothing changes.
    const std::string longText(300, 'a');
    EXPECT_EQ(LookupIntoCurrentItem(*context, "zorblat", 2), 0);
    EXPECT_EQ(LookupIntoCurrentItem(*context, longText.c_str(), 2), 0);
    EXPECT_EQ(LookupIntoCurrentItem(*context, "dog", 0), 0);
    EXPECT_EQ(LookupIntoCurrentItem(*context, "dog", 6), 0);
    EXPECT_EQ(Renderings(), "@ chien  ici");
}

TEST_F(ItemRecordsTest, TheFrenchTakesTheCasingOfTheEnglish) {
    struct Case {
        const char *text;
        char casing; // 0: the item's own case mark, set to `own`
        char own;
        int answer;
        const char *french; // every rendering's first part, joined by '|'
    };
    const Case cases[] = {
        {"coat", 'L', ' ', 1, "Manteau|Pardessus"},
        {"coat", 'C', ' ', 1, "MANTEAU|PARDESSUS"},
        {"cinema", 'C', ' ', 1, "CIN\x90MA"},
        {"cinema", 0, 'L', 1, "Cin\x82ma"},
        // Any other casing changes nothing, the item's case mark stays.
        {"cat", 'x', ' ', 0, "chat"},
        {"cat", 0, ' ', 0, "chat"},
    };
    for (const Case &c : cases) {
        Words(c.text);
        At(1)->codes[29] = c.own;
        EXPECT_EQ(ApplyCasingToTranslation(*context, 1, c.casing), c.answer) << c.text;
        std::string french;
        for (std::int16_t v = 0; v < At(1)->Count(); ++v)
            french += (v == 0 ? "" : "|") + std::string(At(1)->GetVariantPart(v, 0)->text);
        EXPECT_EQ(french, c.french) << c.text << " " << c.casing;
        EXPECT_EQ(At(1)->spanId, 101) << c.text;
        EXPECT_EQ(At(1)->codes[29], c.answer == 1 ? ' ' : c.own) << c.text;
    }
    // No item there.
    EXPECT_EQ(ApplyCasingToTranslation(*context, 0, 'C'), 0);
    EXPECT_EQ(ApplyCasingToTranslation(*context, 9, 'C'), 0);
}

} // namespace item_records_test
} // namespace
} // namespace efxlat::testing
