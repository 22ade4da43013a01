// The editing of an item's translation groups on items built here: texts set and prefixed,
// words put in front of every group, the marker filters, and the neighbour search.
#include "item_builder.h"

#include "clause/level_group_walk.h"
#include "frame/item_groups.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace efxlat::testing {
namespace {
namespace item_groups_test {

class ItemGroupsTest : public ::testing::Test {
protected:
    void Put(const std::vector<BuiltItem> &items) { PutItems(context, items); }
    SentenceItem &At(int k) { return (*context.sentenceItems)[static_cast<std::size_t>(k)]; }
    std::string Text(int k) { return At(k).text; }
    TranslationContext context;
};

TEST_F(ItemGroupsTest, SetItemTranslation) {
    Put({{"n0", "chat#chien#"}});
    At(1).paradigms[1] = 4;
    At(1).formCodes[0] = 7;
    EXPECT_EQ(SetItemTranslation(context, 1, -1, -1, "x"), -1);
    EXPECT_EQ(Text(1), "chat#chien#");
    EXPECT_EQ(SetItemTranslation(context, 1, 32000, -1, "an"), 1);
    EXPECT_EQ(Text(1), "an#");
    EXPECT_EQ(At(1).formCodes[0], 7) << "slot -1 keeps the slot";
    EXPECT_EQ(At(1).paradigms[1], 0);
    EXPECT_EQ(SetItemTranslation(context, 1, 32000, 0, ""), 1);
    EXPECT_EQ(Text(1), "#");
    EXPECT_EQ(SetItemTranslation(context, 1, 32000, 0, std::string(120, 'a').c_str()), 1);
    EXPECT_EQ(Text(1).size(), 86u) << "cut to the text's 86 characters";
    EXPECT_EQ(SetItemTranslation(context, 2, 32000, 0, "x"), 0);
}

TEST_F(ItemGroupsTest, PrefixItemText) {
    struct Case {
        BuiltItem item;
        const char *prefix;
        const char *want;
    };
    const std::vector<Case> cases = {
        {{"s0", "du#"},
         "de ",
         "de\x01"
         "du#"},
        {{"t0", "@#"}, "par ", "@par\x01#"},
        {{"\"0", "\"x#"}, "de ", "\"de\x01x#"},
        {{"n0", std::string(84, 'a') + "#"}, "de ", nullptr},
    };
    for (const Case &c : cases) {
        Put({c.item});
        PrefixItemText(context, 1, c.prefix);
        EXPECT_EQ(Text(1), c.want == nullptr ? c.item.text : std::string(c.want)) << c.item.text;
    }
    Put({{"n0", "x#", {{27, '\\'}}}});
    PrefixItemText(context, 1, "de ");
    EXPECT_NE(At(1).code[27], '\\');
}

TEST_F(ItemGroupsTest, PrependWordToGroups) {
    // Position 27 blank: the groups' leading markers are read as markers.
    Put({{"n0", "fa\x87on#\x03mani\x8Are#", {{27, ' '}}}});
    At(1).paradigms[0] = 32000;
    At(1).paradigms[1] = 4;
    At(1).formCodes[1] = 1;
    ASSERT_EQ(PrependWordToGroups(context, 1, "de", 32000, 0), 1);
    EXPECT_EQ(Text(1), "de fa\x87on#\x03"
                       "de&mani\x8Are#")
        << "a literal first part takes the word, a paradigm one a new part";
    EXPECT_EQ(At(1).paradigms[1], 32000);
    EXPECT_EQ(At(1).paradigms[2], 4);
}

TEST_F(ItemGroupsTest, AppendPartToGroups) {
    struct Case {
        BuiltItem item;
        const char *text;
        std::int16_t paradigm;
        int answer;
        const char *want;
    };
    const std::vector<Case> cases = {
        // Each group takes the part behind its last one.
        {{"d0", "environ#vers#", {{27, ' '}}}, "de", 32000, 1, "environ&de#vers&de#"},
        {{"d0", "un&peu#", {{27, ' '}}}, "de", 32000, 1, "un&peu&de#"},
        // An empty literal part adds nothing.
        {{"d0", "environ#", {{27, ' '}}}, "", 32000, 0, "environ#"},
        // A text that would pass 86 characters is not stored.
        {{"d0", std::string(84, 'a') + "#", {{27, ' '}}}, "de", 32000, 0, nullptr},
    };
    for (const Case &c : cases) {
        Put({c.item});
        for (int k = 0; k < 10; ++k)
            At(1).paradigms[static_cast<std::size_t>(k)] = 32000;
        EXPECT_EQ(AppendPartToGroups(context, 1, c.text, c.paradigm, 0), c.answer) << c.item.text;
        EXPECT_EQ(Text(1), c.want == nullptr ? c.item.text : std::string(c.want)) << c.item.text;
    }
    EXPECT_EQ(AppendPartToGroups(context, 2, "de", 32000, 0), 0) << "no item 2";
}

TEST_F(ItemGroupsTest, AddCommaBeforeItem) {
    struct Case {
        std::vector<BuiltItem> items;
        int i;
        int limit;
        std::string texts;
    };
    const std::vector<Case> cases = {
        {{{"n0", "chat#"}, {"j0", "qui#"}}, 2, 0, "chat#,\x01qui#"},
        // A mark or a conjunction before it, or a mark of its own: no comma.
        {{{"n0", "chat#"}, {"(0", "(#"}}, 2, 0, "chat#(#"},
        {{{"c0", "et#"}, {"n0", "chien#"}}, 2, 0, "et#chien#"},
        {{{",0", ",#"}, {"d0", "alors#"}, {"n0", "chien#"}}, 3, 0, ",#alors#chien#"},
        // The nearest word that says something is the first of the clause.
        {{{"n0", "chat#"}, {"j0", "qui#"}}, 2, 1, "chat#qui#"},
        // A relative word whose text holds a comma of its own.
        {{{"n0", "chat#"}, {"j0", "ce qui, dit-il#"}}, 2, 0, "chat#ce qui, dit-il#"},
        // An empty word before it takes the comma in its place.
        {{{"n0", "chat#"}, {"t0", "@#"}, {"n0", "chien#"}}, 3, 0, "chat#, #chien#"},
        // An empty item gets the comma as its text.
        {{{"n0", "chat#"}, {"j0", "@#"}}, 2, 0, "chat#, #"},
        // A word the noun before it already ends with a mark of its own.
        {{{"n0", "chat#", {{8, '\xEF'}}}, {"j0", "qui#"}}, 2, 0, "chat#qui#"},
    };
    for (const Case &c : cases) {
        PutItemsOneGroupEach(context, c.items);
        AddCommaBeforeItem(context, c.i, c.limit);
        EXPECT_EQ(ItemTexts(context), c.texts) << c.items.back().text;
    }
    // An empty word opening a clause only takes the mark at 19.
    PutItemsOneGroupEach(context, {{"n0", "chat#"}, {"j0", "@#", {{13, 'r'}}}});
    AddCommaBeforeItem(context, 2, 0);
    EXPECT_EQ(ItemTexts(context), "chat#@#");
    EXPECT_EQ(At(2).code[19], 'r');
}

TEST_F(ItemGroupsTest, HasInnerComma) {
    const std::vector<std::pair<const char *, int>> cases = {{"a,b", 1}, {",a", 1}, {"ab,", 0},
                                                             {",", 0},   {"", 0},   {"ab", 0}};
    for (const auto &[text, want] : cases)
        EXPECT_EQ(HasInnerComma(text), want) << text;
    EXPECT_EQ(HasInnerComma(nullptr), 0);
}

TEST_F(ItemGroupsTest, MarkerFilters) {
    const auto reset = [&] {
        Put({{"n0",
              "a#\x03"
              "b#\x05"
              "c#",
              {{27, ' '}}}});
        for (int k = 0; k < 3; ++k)
            At(1).paradigms[k] = 32000;
    };
    reset();
    EXPECT_EQ(KeepGroupsWithAnyMarker(context, 1, "\x03", 0), 1);
    EXPECT_EQ(Text(1), "\x03"
                       "b#");
    reset();
    EXPECT_EQ(KeepGroupsWithAnyMarker(context, 1, "\x03", 1), 1);
    EXPECT_EQ(Text(1), "a#\x03"
                       "b#")
        << "with the flag unmarked groups stay";
    reset();
    EXPECT_EQ(KeepGroupsWithAnyMarker(context, 1, "\x11", 0), 0);
    reset();
    DropMarkedGroups(context, 1);
    EXPECT_EQ(Text(1), "a#");
    reset();
    EXPECT_EQ(FilterGroupsByMarker(context, 1, '\x05', 1), 0);
    EXPECT_EQ(Text(1), "c#") << "kept, without its marker";
    reset();
    FilterGroupsByMarker(context, 0, '\x03', 1);
    EXPECT_EQ(Text(1), "a#\x05"
                       "c#");
    Put({{"n0",
          "\x03"
          "b#",
          {{27, ' '}}}});
    FilterGroupsByMarker(context, 0, '\x03', 1);
    EXPECT_EQ(Text(1), "b#") << "the last group only loses the marker";
    reset();
    int out = 0;
    EXPECT_EQ(SelectMarkedGroup(context, 1, '\x05', 1, &out), 1);
    EXPECT_EQ(out, 1);
    EXPECT_EQ(Text(1), "c#");
}

TEST_F(ItemGroupsTest, NeighbourSearch) {
    Put({{"n0", "a#"},
         {"n0", "b#"},
         {"\xAF"
          "0",
          "que#"},
         {".0", ".#"},
         {"\xAF"
          "0",
          "que#"}});
    const char that[] = "\xAF";
    EXPECT_EQ(FindNeighbourByFeature(context, 1, 2, 15, 0, 1, that), 3);
    EXPECT_EQ(FindNeighbourByFeature(context, 4, 0, 15, 0, 1, that), 0)
        << "not past a sentence mark";
    EXPECT_EQ(FindNeighbourByFeature(context, 5, 0, 3, 0, 1, that), 5)
        << "without a mark in the window the last item is tested";
    EXPECT_EQ(FindNeighbourByFeature(context, 5, 1, 4, 1, 1, that), 3);
    context.clause.clauseStartItem = 3;
    EXPECT_EQ(FindNeighbourByFeature(context, 5, 1, 4, 1, 1, that), 0)
        << "not at or before the clause start";
}

} // namespace item_groups_test
} // namespace
} // namespace efxlat::testing
