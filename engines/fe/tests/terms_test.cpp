// Terms from lookup records, Terms written back into records, and the sentence items.
#include "lexical_fixture.h"

#include "terms.h"

#include "term_literals.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace fexlat::testing {
namespace {

using feframework::testing::MakeTerm;
using feframework::testing::Variants;

LookupRecord Record(const char *text, const char *translation) {
    LookupRecord record{};
    std::strcpy(record.Text, text);
    std::memset(record.Codes, ' ', 30);
    std::strcpy(record.Translation, translation);
    for (int k = 0; k < kPairs; ++k)
        record.Paradigms[k] = static_cast<std::int16_t>(100 + k);
    record.DictIndex = -1;
    return record;
}

class Terms : public LexicalTest {
protected:
    void SetUp() override {
        LexicalTest::SetUp();
        Chunk("");
    }
};

TEST_F(Terms, TheFlatTranslationSplitsIntoVariantsOfParts) {
    struct Case {
        const char *translation;
        const char *variants;
    };
    const Case kCases[] = {
        {"A&B#", "100:0:A,101:0:B"},
        {"#", "100:0:"},
        {"@#", "100:0:@"},
        {"", ""},
        {"   ", ""},
        {"A&B#C#", "100:0:A,101:0:B;102:0:C"},
        {"A&&C", "100:0:A,101:0:,102:0:C"},
        {"A&", "100:0:A"},
    };
    for (const Case &c : kCases) {
        feframework::WordForm form;
        WordFormFromLookup(form, Record("mot   ", c.translation));
        EXPECT_EQ(Variants(form), c.variants) << c.translation;
        EXPECT_STREQ(form.text.data(), "mot");
    }
}

TEST_F(Terms, ASpanIdTravelsInTheTenthSlot) {
    struct Case {
        std::int16_t ninth, tenth;
        std::int32_t spanId;
    };
    const Case kCases[] = {
        {0, 10005, 10005}, {0, 31999, 31999}, {0, 32000, -1}, {0, 9999, -1}, {1, 10005, -1}};
    for (const Case &c : kCases) {
        LookupRecord record = Record("mot", "a#");
        record.Paradigms[8] = c.ninth;
        record.Paradigms[9] = c.tenth;
        feframework::WordForm form;
        WordFormFromLookup(form, record);
        EXPECT_EQ(form.spanId, c.spanId) << c.ninth << " " << c.tenth;
    }
}

TEST_F(Terms, ATermWritesAtMostTenPartsIntoItsRecord) {
    auto term = MakeTerm("1:1:a,2:1:b,3:1:c,4:1:d;5:1:e,6:1:f,7:1:g,8:1:h;9:1:i,10:1:j,11:1:k");
    term->spanId = 10007;
    LookupRecord record{};
    TermToLookupRecord(*term, record);
    EXPECT_STREQ(record.Translation, "a&b&c&d#e&f&g&h#");
    for (int k = 0; k < kPairs; ++k)
        EXPECT_EQ(record.Paradigms[k], k + 1) << k;
    EXPECT_STREQ(record.Text, "mot");

    auto spanned = MakeTerm("1:1:a");
    spanned->spanId = 10007;
    TermToLookupRecord(*spanned, record);
    EXPECT_EQ(record.Paradigms[9], 10007);
}

TEST_F(Terms, AnAddedTermIsAppendedOrReplacesTheOneAtItsPosition) {
    EXPECT_EQ(AddTermFromLookup(*context, Record("un", "a#"), 1), 1);
    EXPECT_EQ(AddTermFromLookup(*context, Record("deux", "b#"), 2), 1);
    EXPECT_EQ(AddTermFromLookup(*context, Record("trois", "c#"), 1), 1);
    EXPECT_EQ(AddTermFromLookup(*context, Record("quatre", "d#"), 4), 0);
    EXPECT_EQ(AddTermFromLookup(*context, Record("zero", "d#"), 0), 0);
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(Text(1), "trois");
    EXPECT_EQ(Text(2), "deux");
}

TEST_F(Terms, TheCapitalMarkAndAHyphenGoIntoTheCodes) {
    context->lexical.capitalMark = 'L';
    ASSERT_EQ(AddTermFromLookup(*context, Record("peut-être", "maybe#"), 1), 1);
    EXPECT_EQ(Item(1).codes[29], 'L');
    EXPECT_EQ(Item(1).codes[27], '-');
}

TEST_F(Terms, APairTermTakesThePhraseText) {
    ExtendedLookupRecord unit{};
    std::memset(unit.Codes, ' ', 30);
    std::strcpy(unit.Translation, "thank you very much#");
    struct Case {
        const char *phrase;
        const char *text;
    };
    const Case kCases[] = {{"beaucoup", "merci beaucoup"}, {"merci beaucoup", "merci beaucoup"}};
    for (const Case &c : kCases) {
        std::strcpy(unit.PhraseText, c.phrase);
        ASSERT_EQ(AddTermFromLookupPair(*context, Record("merci     ", "x#"), unit, 1), 1);
        EXPECT_EQ(Text(1), c.text) << c.phrase;
        EXPECT_EQ(Variants(Item(1)), "0:0:thank you very much");
    }
}

TEST_F(Terms, TheSentenceItemsOfTheList) {
    std::int16_t count = -1;
    FillSentenceItems(*context->lexColl, count);
    EXPECT_EQ(count, 0);
    const auto *items = context->itemArea.get();
    EXPECT_EQ(items[1].bytes[2], 0) << "the class byte of item 1";

    LookupRecord record = Record("chat", "cat&s#");
    record.Codes[0] = 'n';
    context->lexical.sentencePos = 4;
    ASSERT_EQ(AddTermFromLookup(*context, record, 1), 1);
    FillSentenceItems(*context->lexColl, count);
    ASSERT_EQ(count, 1);
    SentenceItem item;
    std::memcpy(&item, items[1].bytes, sizeof item);
    EXPECT_EQ(item.position, 4);
    EXPECT_EQ(item.code[0], 'n');
    EXPECT_STREQ(item.text, "cat&s#");
    EXPECT_EQ(item.paradigms[1], 101);
    EXPECT_EQ(items[2].bytes[2], 0);
}

TEST_F(Terms, AtMost249TermsBecomeItems) {
    for (std::int16_t p = 1; p <= 250; ++p)
        ASSERT_EQ(AddTermFromLookup(*context, Record("a", "a#"), p), 1);
    std::int16_t count = 0;
    FillSentenceItems(*context->lexColl, count);
    EXPECT_EQ(count, 249);
    EXPECT_EQ(context->itemArea[250].bytes[2], 0);
}

} // namespace
} // namespace fexlat::testing
