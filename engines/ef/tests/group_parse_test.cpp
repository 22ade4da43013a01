// The noun-group parse on items built here: where a group ends, its head and the value
// before its head noun run, and what the composition writes into the group's items and its
// code template.
#include "item_builder.h"

#include "clause/group_parse.h"
#include "wordclass/rule_helpers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace efxlat::testing {
namespace {
namespace group_parse_test {

class GroupParseTest : public ::testing::Test {
protected:
    // Parses from item `from` up to the end item (the last item unless given); the template
    // starts as the default code.
    void Parse(const std::vector<BuiltItem> &items, int from = 1, int end = 0) {
        PutItems(context, items);
        std::memcpy(templateCode, DefaultCodeString(), sizeof templateCode - 1);
        cursor = static_cast<std::int16_t>(from);
        ParseGroup(context, cursor, value, head, templateCode, end == 0 ? context.itemCount : end);
    }
    SentenceItem &At(int k) { return (*context.sentenceItems)[static_cast<std::size_t>(k)]; }
    std::string Text(int k) { return At(k).text; }
    TranslationContext context;
    char templateCode[feframework::kCodeAreaSize] = {};
    std::int16_t cursor = 0;
    std::int16_t value = 0;
    std::int16_t head = 0;
};

// "the three big dogs" (the article before a numeral is a class 's' word by then).
TEST_F(GroupParseTest, ANounGroupEndsAtItsNounAndTakesItsGender) {
    struct Case {
        char adjectiveGender;
        char want;
    };
    for (const Case c : {Case{'0', 'm'}, Case{'f', 'f'}}) {
        Parse({{"s0", "les#", {{9, 't'}}},
               {"h0", "trois#"},
               {"a0", "grand#", {{2, c.adjectiveGender}}},
               {"n0", "chien#", {{2, 'm'}}}});
        EXPECT_EQ(head, 4);
        EXPECT_EQ(value, 3);
        EXPECT_EQ(cursor, 5);
        EXPECT_EQ(templateCode[0], 'n');
        EXPECT_EQ(templateCode[2], c.want) << "an earlier word of code[2] 'f' makes it feminine";
        EXPECT_EQ(At(4).code[184], '0') << "the group has a determiner";
    }
}

TEST_F(GroupParseTest, AGroupWithoutADeterminerIsMarked) {
    struct Case {
        const char *first;
        char want;
    };
    for (const Case c : {Case{"n0", '+'}, Case{"a0", '+'}, Case{"t0", '0'}, Case{"s0", '0'}}) {
        Parse({{c.first, "x#"}, {"n0", "chien#"}});
        EXPECT_EQ(At(2).code[184], c.want) << c.first;
    }
}

// "two of the men".
TEST_F(GroupParseTest, ANumeralBeforeOfBecomesTheNounHead) {
    Parse({{"h0", "deux#"}, {"p0", "de#", {{4, 'h'}}}, {"t0", "les#"}, {"n0", "hommes#"}});
    EXPECT_EQ(head, 1);
    EXPECT_EQ(cursor, 2) << "the preposition is left to the walk";
    EXPECT_EQ(At(1).code[0], 'n');
    EXPECT_EQ(At(1).code[3], 'm');
    EXPECT_EQ(At(1).code[24], 's');
    EXPECT_EQ(At(1).code[9], 'X');
    EXPECT_EQ(At(2).code[24], 'h');
    EXPECT_EQ(templateCode[9], 'X');
}

// "the two": a numeral head is a noun code, singular for one and zero.
TEST_F(GroupParseTest, ANumeralThatEndsTheGroupIsItsHead) {
    struct Case {
        const char *text;
        const char *code;
        char article;
    };
    const Case cases[] = {
        {"deux#", "n00mc000o", '0'},
        {"1#", "n00ec000o", 'X'},
        {"0#", "n00ec000o", 'X'},
    };
    for (const Case &c : cases) {
        Parse({{"s0", "les#"}, {"h0", c.text}});
        EXPECT_EQ(head, 2) << c.text;
        EXPECT_EQ(std::string(At(2).code, 9), c.code) << c.text;
        EXPECT_EQ(At(2).code[9], c.article) << c.text;
    }
}

// "all the people".
TEST_F(GroupParseTest, AQuantifierTakesTheDeterminerAfterIt) {
    Parse({{"s0", "tous#", {{4, 's'}}}, {"t0", "les#"}, {"n0", "gens#"}});
    EXPECT_EQ(head, 3);
    EXPECT_EQ(value, 2);
    EXPECT_EQ(cursor, 4);
}

// "the house here" and an adverb the group keeps.
TEST_F(GroupParseTest, ATrailingAdverbIsGivenBack) {
    Parse({{"t0", "la#"}, {"n0", "maison#", {{4, 's'}}}, {"d0", "ici#"}});
    EXPECT_EQ(head, 2);
    EXPECT_EQ(cursor, 3) << "the adverb goes back to the walk";

    // An adverb of kind 'v' after the determiner stays, and the noun after it heads the group;
    // any other is given back, and without a noun the determiner alone is the group.
    struct Case {
        char adverbKind;
        int head;
    };
    for (const Case c : {Case{'v', 3}, Case{'x', 1}}) {
        Parse({{"t0", "le#"}, {"d0", "tr\x8As#", {{4, c.adverbKind}}}, {"n0", "chat#"}});
        EXPECT_EQ(head, c.head) << c.adverbKind;
    }
}

TEST_F(GroupParseTest, ANounRunStopsAtABreakNounAndAfterATimeNoun) {
    Parse({{"t0", "le#"}, {"n0", "bus#"}, {"n0", "arr\x88t#"}, {"n0", "fa\x87on#", {{5, '\xE4'}}}});
    EXPECT_EQ(head, 3) << "the manner noun breaks the run";
    EXPECT_EQ(cursor, 4);

    Parse({{"t0", "le#"}, {"n0", "lundi#", {{5, 't'}}}, {"n0", "matin#"}});
    EXPECT_EQ(head, 2) << "a noun of code[5] 't' ends the run";
}

TEST_F(GroupParseTest, TheParseStopsAtTheClauseEnd) {
    Parse({{"t0", "le#"}, {"n0", "bus#"}, {"n0", "arr\x88t#"}}, 1, 2);
    EXPECT_EQ(head, 2);
    EXPECT_EQ(cursor, 3);
    EXPECT_EQ(At(3).code[0], 'n') << "the item past the end is not touched";
    EXPECT_EQ(At(3).code[184], '0');
}

// "some water".
TEST_F(GroupParseTest, APartitiveQuantifierTakesDe) {
    Parse({{"s0", "du#", {{6, 'o'}}}, {"n0", "eau#"}});
    EXPECT_EQ(head, 2);
    EXPECT_EQ(Text(1), "de\x01"
                       "du#");
    EXPECT_EQ(templateCode[9], 'X');
}

// "three years".
TEST_F(GroupParseTest, ACountedYearIsAn) {
    struct Case {
        char number;
        std::int16_t slot;
    };
    for (const Case c : {Case{'m', 2}, Case{'e', 1}}) {
        Parse({{"h0", "trois#"},
               {"n0",
                "ann\x82"
                "e#",
                {{3, c.number}, {6, 't'}}}});
        EXPECT_EQ(head, 2);
        EXPECT_EQ(Text(2), "an#");
        EXPECT_EQ(At(2).paradigms[0], 1) << "the first noun paradigm";
        EXPECT_EQ(At(2).formCodes[0], c.slot);
    }
    // Not counted: the year keeps its word.
    Parse({{"t0", "l'#"},
           {"n0",
            "ann\x82"
            "e#",
            {{6, 't'}}}});
    EXPECT_EQ(Text(2), "ann\x82"
                       "e#");
}

TEST_F(GroupParseTest, ArticleKindMerge) {
    struct Case {
        char code5;
        char code9;
        char kind;
        char want;
    };
    const Case cases[] = {
        {'0', '0', 'N', 'N'}, {'0', 'U', 'X', 'X'}, {'0', '0', 'd', 'd'}, {'P', '0', 'd', 'N'},
        {'U', '0', 'i', 'U'}, {'0', 'X', 'd', 'X'}, {'0', 'N', 'i', 'N'},
    };
    for (const Case &c : cases) {
        char code[16] = "n0000000000";
        code[5] = c.code5;
        code[9] = c.code9;
        SetArticleKind(code, c.kind);
        EXPECT_EQ(code[9], c.want) << c.code5 << c.code9 << c.kind;
    }
}

TEST_F(GroupParseTest, MarkerAtTheStartOfAWord) {
    PutItems(context, {{"d0", "\x0F"
                              "bien#\x03\x0F"
                              "mal#"},
                       {"d0", "pas\x0F#"},
                       {"d0",
                        "\x0F"
                        "bien#",
                        {{27, 'N'}}}});
    EXPECT_EQ(ItemTextHasMarkerAtWord(context, 1, '\x0F'), 1);
    EXPECT_EQ(ItemTextHasMarkerAtWord(context, 1, '\x03'), 1) << "after a '#'";
    EXPECT_EQ(ItemTextHasMarkerAtWord(context, 2, '\x0F'), 0) << "inside a word";
    EXPECT_EQ(ItemTextHasMarkerAtWord(context, 3, '\x0F'), 0) << "a dropped item";
    EXPECT_EQ(ItemTextHasMarkerAtWord(context, 9, '\x0F'), 0);
}

} // namespace group_parse_test
} // namespace
} // namespace efxlat::testing
