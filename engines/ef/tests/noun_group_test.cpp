// The noun-group matcher on items built here: whole groups, the head noun and the end of the
// group at a word, chains of groups joined by "of", the allowed-reading pattern of each mode,
// and positions outside the chunk.
#include "item_builder.h"

#include "wordclass/noun_group.h"

#include <gtest/gtest.h>

#include <vector>

namespace efxlat::testing {
namespace {
namespace noun_group_test {

class NounGroupTest : public ::testing::Test {
protected:
    void Put(const std::vector<BuiltItem> &items) { PutItems(context, items); }
    TranslationContext context;
};

const BuiltItem kThe{"t0", "le#"};
const BuiltItem kA{"t0", "un#", {{3, 'e'}}};
const BuiltItem kOld{"a0", "vieux#"};
const BuiltItem kMan{"n0", "homme#"};
const BuiltItem kHouse{"n0", "maison#"};
const BuiltItem kOf{"p0", "de#", {{4, 'h'}}};
const BuiltItem kWith{"p0", "avec#", {{4, 'c'}}};
const BuiltItem kAnd{"c0", "et#"};
const BuiltItem kHe{"m0", "il#"};
const BuiltItem kFive{"h0", "cinq#"};
const BuiltItem kSees{"v0", "voit#"};
const BuiltItem kStop{".0", "#"};

// "the old man ." for every type, with last beyond the group and on it.
TEST_F(NounGroupTest, TheOldManIsOneGroupWithItsNounAsHeadAndEnd) {
    Put({kThe, kOld, kMan, kStop});
    struct Case {
        int type;
        int first;
        int last;
        int expected;
    };
    const Case cases[] = {
        {kGroupExact, 1, 3, 1},
        {kGroupExact, 2, 3, 1},
        {kGroupExact, 1, 2, 0},
        {kGroupExact, 1, 4, 0},
        {kGroupHeadNoun, 1, 0, 3},
        {kGroupHeadNoun, 1, 4, 3},
        {kGroupEnd, 1, 0, 3},
        {kGroupEnd, 1, 4, 3},
        {kGroupEnd, 2, 0, 3},
        // The types 3 and 4 match below last: with last on the noun, type 3 finds no head
        // noun, and type 4 scans back from the word after the match and finds it there.
        {kGroupHeadNoun, 1, 3, 0},
        {kGroupEnd, 1, 3, 3},
        // Type 2 is never asked for.
        {2, 1, 3, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MatchNounGroup(context, c.type, 2, c.first, c.last), c.expected)
            << "type " << c.type << " " << c.first << ".." << c.last;
}

TEST_F(NounGroupTest, OneWordSpans) {
    struct Case {
        BuiltItem word;
        int first;
        int type;
        int expected;
    };
    const Case cases[] = {
        {kHe, 1, kGroupExact, 1},
        {kFive, 1, kGroupExact, 1},
        {kMan, 1, kGroupExact, 1},
        {kSees, 1, kGroupExact, 0},
        // Type 4 on a pronoun gives the position before it.
        {kHe, 1, kGroupEnd, 0},
        {kHe, 2, kGroupEnd, 1},
    };
    for (const Case &c : cases) {
        if (c.first == 1)
            Put({c.word, kStop});
        else
            Put({kSees, c.word, kStop});
        EXPECT_EQ(MatchNounGroup(context, c.type, 2, c.first, c.first), c.expected) << c.word.text;
        if (c.type == kGroupEnd) {
            EXPECT_EQ(MatchNounGroup(context, c.type, 2, c.first), c.expected) << c.word.text;
        }
    }
}

// With the flag, a final noun reading is the head only when the group may end there: after
// "a" a noun whose first feature is 'm' needs a noun before it that breaks the group.
TEST_F(NounGroupTest, TheFlagAsksForAValidHead) {
    const BuiltItem kManM{"n0", "homme#", {{3, 'm'}}};
    Put({kA, kManM, kStop});
    EXPECT_EQ(MatchNounGroup(context, kGroupExact, 2, 1, 2, 0), 1);
    EXPECT_EQ(MatchNounGroup(context, kGroupExact, 2, 1, 2, 1), 0);
    EXPECT_EQ(MatchNounGroup(context, kGroupEnd, 2, 1, 0, 0), 2);
    EXPECT_EQ(IsValidGroupHead(context, 1, 2), 0);
    Put({kThe, kManM, kStop});
    EXPECT_EQ(MatchNounGroup(context, kGroupExact, 2, 1, 2, 1), 1);
    // A noun with 's' as its second feature before the head makes it valid again.
    const BuiltItem kPlural{"n0", "maison#", {{4, 's'}}};
    Put({kA, kPlural, kManM, kStop});
    EXPECT_EQ(IsValidGroupHead(context, 1, 3), 1);
    EXPECT_EQ(IsValidGroupHead(context, 1, 1), 0) << "an article is no head";
    EXPECT_EQ(IsValidGroupHead(context, 3, 2), 0) << "k before first";
}

TEST_F(NounGroupTest, AChainOfGroupsNeedsAnOfBetweenThem) {
    Put({kThe, kMan, kOf, kThe, kHouse, kStop});
    EXPECT_EQ(MatchNounGroup(context, kGroupChain, 2, 1, 5), 1);
    EXPECT_EQ(MatchNounGroup(context, kGroupExact, 2, 1, 5), 0);
    Put({kThe, kMan, kWith, kThe, kHouse, kStop});
    EXPECT_EQ(MatchNounGroup(context, kGroupChain, 2, 1, 5), 0);
    // Without a 'p' word the chain is the single group.
    Put({kThe, kOld, kMan, kStop});
    EXPECT_EQ(MatchNounGroup(context, kGroupChain, 2, 1, 3), 1);
}

// Mode 0 cuts the pattern before '&': a gerund (class 'g') is refused, so "the running" is no
// group there; mode 2 takes it.
TEST_F(NounGroupTest, ModeZeroRefusesTheClassesAfterTheAmpersand) {
    Put({kThe, {"g0", "course#"}, kStop});
    EXPECT_EQ(MatchNounGroup(context, kGroupExact, 2, 1, 2), 1);
    EXPECT_EQ(MatchNounGroup(context, kGroupExact, 0, 1, 2), 0);
    EXPECT_EQ(MatchNounGroup(context, kGroupExact, 1, 1, 2), 0);
}

TEST_F(NounGroupTest, AFinalConjunctionIsNotPartOfTheGroup) {
    // "the old and ...": the conjunction after the adjective is taken and given back.
    Put({kThe, kOld, kAnd, kStop});
    int position = 1;
    EXPECT_EQ(MatchClassStep(context, &position, 3, 't', "#naeshtc,"), 1);
    EXPECT_EQ(position, 3);
}

TEST_F(NounGroupTest, PositionsOutsideTheChunkMatchNothing) {
    Put({kThe, kMan, kStop});
    EXPECT_EQ(MatchNounGroup(context, kGroupExact, 2, 0, 2), 0);
    EXPECT_EQ(MatchNounGroup(context, kGroupExact, 2, 4, 4), 0);
    EXPECT_EQ(MatchNounGroup(context, kGroupEnd, 2, 3, 2), 0);
    // A last past the count is the count: the group can still be found.
    EXPECT_EQ(MatchNounGroup(context, kGroupEnd, 2, 1, 200), 2);
    int position = 4;
    EXPECT_EQ(MatchClassStep(context, &position, 10, 'n', "#naeshtc,"), 0);
    EXPECT_EQ(position, 4);
}

TEST_F(NounGroupTest, TheReadingPattern) {
    constexpr char kWhole[] = "#naeshtc,\xAF"
                              "0 89\xA1"
                              "&2tqsr@p g03rgcf x6 y6vabn z05nqecim";
    constexpr char kCutAtAmpersand[] = "#naeshtc,\xAF"
                                       "0 89\xA1";
    struct Case {
        char classLetter;
        char subClass;
        const char *pattern;
        int expected;
    };
    const Case cases[] = {
        {'n', 'x', kWhole, 1},
        {'#', 'x', kWhole, 1},
        {'g', '0', kWhole, 1},
        {'g', 'v', kWhole, 0},
        {'8', 't', kWhole, 1},
        {'8', 't', kCutAtAmpersand, 0},
        {'8', '9', kCutAtAmpersand, 1},
        {'z', '5', kWhole, 1},
        {'z', '1', kWhole, 0},
        {'p', '0', kWhole, 1},
        {'p', '0', kCutAtAmpersand, 0},
        {'d', '0', kWhole, 0},
        {0, '0', kWhole, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(IsReadingAllowed(c.classLetter, c.subClass, c.pattern), c.expected)
            << c.classLetter << c.subClass;
    EXPECT_EQ(FirstCommonChar("vna", "xn"), 'n');
    EXPECT_EQ(FirstCommonChar("vna", "xy"), 0);
    EXPECT_EQ(FirstCommonChar(nullptr, "xy"), 0);
}

TEST_F(NounGroupTest, NonFiniteVerbs) {
    struct Case {
        BuiltItem word;
        int expected;
    };
    const Case cases[] = {
        {{"i0", "manger#"}, 1},
        {{"v5", "manger#"}, 1},
        {{"v0", "manger#", {{3, 'p'}}}, 1},
        {{"v0", "manger#", {{3, 'r'}}}, 1},
        {{"v0", "mange#"}, 0},
        {kMan, 0},
    };
    for (const Case &c : cases) {
        Put({c.word, kStop});
        EXPECT_EQ(IsNonFiniteVerb(context, 1), c.expected) << c.word.classPair;
    }
    EXPECT_EQ(IsNonFiniteVerb(context, 3), 0);
}

} // namespace noun_group_test
} // namespace
} // namespace efxlat::testing
