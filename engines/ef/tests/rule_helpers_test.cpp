// The shared rule helpers on items built here: the text comparisons, the empty translation,
// the tests on the word after a position, the pair searches, the variant table of an item
// and the noun recoded as an adverbial phrase (on the sample's inflection table).
#include "context_fixture.h"
#include "item_builder.h"

#include "wordclass/rule_helpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace efxlat::testing {
namespace {
namespace rule_helpers_test {

// A bare context without language data is enough for helpers that read nothing but the items.
// Those that need the inflection table are tested on RuleHelpersDataTest below.
class RuleHelpersTest : public ::testing::Test {
protected:
    void Put(const std::vector<BuiltItem> &items) { PutItems(context, items); }
    SentenceItem &At(int k) { return (*context.sentenceItems)[static_cast<std::size_t>(k)]; }
    TranslationContext context;
};

// The word has to equal the whole translation, and its closing '#' may be given or left out. A
// second group, a second part behind '&', or one letter more or less makes the comparison fail.
TEST_F(RuleHelpersTest, TranslationComparisons) {
    struct Case {
        const char *text;
        const char *word;
        int want;
    };
    const Case cases[] = {
        {"de#", "de", 1},     {"de#du#", "de", 0}, {"de&la#", "de", 0}, {"de#", "de#", 1},
        {"de#du#", "de#", 0}, {"#", "", 1},        {"dee#", "de", 0},   {"d#", "de", 0},
    };
    for (const Case &c : cases) {
        Put({{"p0", c.text}});
        EXPECT_EQ(ItemTranslationIs(context, 1, c.word), c.want) << c.text << " / " << c.word;
    }
    // The last case put in a single item, so index 2 is past the end and matches nothing.
    EXPECT_EQ(ItemTranslationIs(context, 2, "de"), 0) << "no item 2";
}

// "@#" counts as empty under either paradigm, a bare "#" just under the literal one, 32000.
TEST_F(RuleHelpersTest, EmptyTranslation) {
    struct Case {
        const char *text;
        std::int16_t paradigm;
        int want;
    };
    const Case cases[] = {
        {"@#", 5, 1}, {"@#", 32000, 1}, {"#", 32000, 1}, {"#", 5, 0}, {"le#", 32000, 0},
    };
    for (const Case &c : cases) {
        Put({{"t0", c.text}});
        At(1).paradigms[0] = c.paradigm;
        EXPECT_EQ(HasEmptyTranslation(context, 1), c.want) << c.text << " " << c.paradigm;
    }
}

// The answer depends on the item behind the given position, here item 2. The third item keeps item
// 2 from being the last word, which would be a different case.
TEST_F(RuleHelpersTest, GroupEndAfterAPosition) {
    struct Case {
        const char *next;
        std::vector<std::pair<int, char>> codes;
        int want;
    };
    // A 'z' homonym ends the group if its second letter is '6' or if it has 'r' at position 3; a
    // plain "z0" does not. With '0' in front the second letter decides.
    const std::vector<Case> cases = {
        {"v0", {}, 1},
        {"c0", {}, 1},
        {"n0", {}, 0},
        {"a0", {}, 0},
        {"z0", {{3, 'r'}}, 1},
        {"z6", {}, 1},
        {"z0", {}, 0},
        {"0l", {}, 1},
        {"0\xA8", {}, 1},
        {"08", {}, 0},
        {"\xAF"
         "0",
         {},
         1},
    };
    for (const Case &c : cases) {
        Put({{"n0", "chat#"}, {c.next, "x#", c.codes}, {"n0", "chien#"}});
        EXPECT_EQ(IsGroupEndAfter(context, 1), c.want) << c.next;
    }
    // Nothing follows item 3, and the end of the items counts as a group end.
    EXPECT_EQ(IsGroupEndAfter(context, 3), 1) << "the last word";
    // An 's' word separates the two tests: it does not end the group, but the variant that also
    // accepts articles says yes.
    Put({{"n0", "chat#"}, {"s0", "tout#"}});
    EXPECT_EQ(IsGroupEndAfter(context, 1), 0);
    EXPECT_EQ(IsGroupEndOrArticleAfter(context, 1), 1);
}

TEST_F(RuleHelpersTest, SlotSearchAndAdjectiveKinds) {
    Put({{"a0", "grand#", {{4, 'p'}}}, {"e0", "fini#"}, {"a0", "rouge#"}});
    // The search returns the index of the matching form code, counted from 0: between 30 and 40 it
    // passes over the 3 and finds 36 at index 1.
    At(1).formCodes[0] = 3;
    At(1).formCodes[1] = 36;
    int index = -1;
    EXPECT_EQ(FindSlotInRange(context, 1, 30, 40, &index), 1);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(FindSlotInRange(context, 1, 40, 50, &index), 0);
    // Item 4 does not exist, so even a range wide enough for both form codes finds nothing.
    EXPECT_EQ(FindSlotInRange(context, 4, 0, 100, &index), 0);
    // The 'p' at position 4 puts item 1 in the first group and thereby out of the second. The
    // participle "e0" and the adjective without such a letter fall into the second.
    EXPECT_EQ(IsAdjectiveKindBPQ(context, 1), 1);
    EXPECT_EQ(IsOtherAdjectiveOrParticiple(context, 1), 0);
    EXPECT_EQ(IsOtherAdjectiveOrParticiple(context, 2), 1);
    EXPECT_EQ(IsOtherAdjectiveOrParticiple(context, 3), 1);
}

TEST_F(RuleHelpersTest, ATextThatBeginsWithDollarIsReadWithoutMarkers) {
    Put({{"n0",
          "$\x03"
          "abc#",
          {{27, ' '}}},
         {"n1",
          "\x03"
          "abc#",
          {{27, ' '}}}});
    // One table serves both loads on purpose: the second has to clear the flag that the '$' of the
    // first text set.
    feframework::VariantTable table;
    LoadItemVariantTable(context, table, 1);
    EXPECT_EQ(table.literalFlag, 1);
    EXPECT_STREQ(table.GroupMarkers(0, true), "");
    LoadItemVariantTable(context, table, 2);
    EXPECT_EQ(table.literalFlag, 0);
    EXPECT_STREQ(table.GroupMarkers(0, true), "\x03");
}

TEST_F(RuleHelpersTest, DefaultCode) {
    // Built with an explicit length, so that all 256 bytes are compared: 26 zeros and 230 blanks.
    const std::string code(DefaultCodeString(), feframework::kCodeAreaSize);
    EXPECT_EQ(code.substr(0, 26), std::string(26, '0'));
    EXPECT_EQ(code.substr(26), std::string(230, ' '));
}

class RuleHelpersDataTest : public EfContextTest {
protected:
    SentenceItem &At(int k) { return (*context->sentenceItems)[static_cast<std::size_t>(k)]; }
};

// Paradigms and form codes run parallel to the parts, so "vite" has index 0 and "chat" index 1.
// The literal first part is passed over, and the result is the pair of the second.
TEST_F(RuleHelpersDataTest, FirstNounPart) {
    PutItems(*context, {{"n0", "vite&chat#"}});
    At(1).paradigms[0] = 32000;
    At(1).paradigms[1] = 1;
    At(1).formCodes[1] = 2;
    std::int16_t paradigm = 0;
    std::int16_t slot = 0;
    EXPECT_EQ(FirstNounPart(*context, 1, paradigm, slot), 1);
    EXPECT_EQ(paradigm, 1);
    EXPECT_EQ(slot, 2);

    // Paradigm 0 is no noun's, so no part qualifies now. The slot held 2 from the call before; its
    // change to 1 proves that the outputs are written on failure too.
    At(1).paradigms[1] = 0;
    EXPECT_EQ(FirstNounPart(*context, 1, paradigm, slot), 0);
    EXPECT_EQ(paradigm, 1) << "both outputs are 1 without a noun part";
    EXPECT_EQ(slot, 1);
}

// The first group is put into form 2, "matins", behind the given words, and the second group is
// dropped. Paradigm 32000 and form code 0 then mark the finished phrase as literal text, and the
// code becomes a plain "d0".
TEST_F(RuleHelpersDataTest, ANounRecodedAsAnAdverbialPhrase) {
    PutItems(*context, {{"n0", "matin#t\x93t#"}});
    At(1).paradigms[0] = 1;
    At(1).formCodes[0] = 1;
    At(1).paradigms[1] = 32000;
    RecodeNounAsAdverbPhrase(*context, 1, 2, "tous les ");
    EXPECT_STREQ(At(1).text, "tous les matins#");
    EXPECT_EQ(At(1).paradigms[0], 32000);
    EXPECT_EQ(At(1).formCodes[0], 0);
    EXPECT_EQ(std::string(At(1).code, 8), "d0000000");
}

} // namespace rule_helpers_test
} // namespace
} // namespace efxlat::testing
