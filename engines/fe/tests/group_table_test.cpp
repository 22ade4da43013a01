// The GroupTable operations, the noun-group extent and the noun-group formation on small word
// lists, with the sample's noun-group network.
#include "presyntax/group_table.h"
#include "presyntax/noun_group_extent.h"

#include "presyntax/presyntax_driver.h"
#include "presyntax_words.h"
#include "tokens.h"

#include <gtest/gtest.h>

namespace fexlat::testing {
namespace {

// Fixture for tests that read the group table back as text such as "(1,2)(3,3)", the first and
// last item of each group. Items and groups are numbered from 1, while the arrays of the table
// count from 0, so group 10 is found in slot 9.
class GroupOps : public PreSyntaxTest {
protected:
    // Replaces the whole table. The pairs are added in the order given, and that order matters,
    // because a later pair can swallow earlier ones. The words must be set separately.
    void Table(std::initializer_list<std::pair<int, int>> groups) {
        context->groups = GroupTable{};
        for (auto [start, end] : groups)
            AddGroup(*context, static_cast<std::int16_t>(start), static_cast<std::int16_t>(end));
    }
    // Item i is the sole member of group i and reads "w" plus its number, so a text still tells
    // where an item came from after others have shifted.
    void OneItemGroups(int n) {
        std::vector<Word> words;
        for (int i = 0; i < n; ++i)
            words.push_back(Unknown("w" + std::to_string(i + 1)));
        Words(words);
        context->groups = GroupTable{};
        for (int i = 1; i <= n; ++i)
            AddGroup(*context, static_cast<std::int16_t>(i), static_cast<std::int16_t>(i));
    }
};

TEST_F(GroupOps, AddGroupSwallowsWhatItCovers) {
    Words({Noun(), Noun(), Noun(), Noun()});
    Table({{1, 1}, {2, 2}, {1, 3}});
    EXPECT_EQ(Groups(), "(1,3)");
    // A stale entry behind the count that the new group covers goes.
    Table({{1, 1}});
    // With one group counted, the next one goes into slot 1, so this entry in slot 2 lies just
    // behind it. Its span 2 to 3 falls inside the new 2 to 4, and its end must be reset to 0.
    context->groups.starts[2] = 2;
    context->groups.ends[2] = 3;
    AddGroup(*context, 2, 4);
    EXPECT_EQ(Groups(), "(1,1)(2,4)");
    EXPECT_EQ(context->groups.ends[2], 0);
}

TEST_F(GroupOps, AFullTableRefusesAGroupAndKeepsEveryGroupOnAPrefix) {
    // 250 groups fill the table, so the next one has to be turned away without touching the count
    // or the last slot.
    OneItemGroups(250);
    ASSERT_EQ(context->groups.count, 250);
    AddGroup(*context, 250, 250);
    EXPECT_EQ(context->groups.count, 250);
    EXPECT_EQ(context->groups.ends[249], 250);
    // The copy of item 10 goes in front of group 10, which grows; the last group is kept.
    PrefixGroupWithCopyOfEnd(*context, 10);
    // The word list grows to 251 items though the table cannot grow. Group 10 absorbs the copy and
    // becomes 10 to 11, and the groups behind it move up by one, so the last goes from item 250 to
    // 251.
    EXPECT_EQ(Count(), 251);
    EXPECT_EQ(context->groups.count, 250);
    EXPECT_EQ(context->groups.starts[9], 10);
    EXPECT_EQ(context->groups.ends[9], 11);
    EXPECT_EQ(context->groups.starts[249], 251);
    EXPECT_EQ(context->groups.ends[249], 251);
    EXPECT_EQ(Text(10), "w10");
    EXPECT_EQ(Text(11), "w10");
    EXPECT_EQ(Text(251), "w250");
}

TEST_F(GroupOps, PrefixCopiesTheEndInFrontWithoutItsMarks) {
    Words({Det(), Adj(), Noun("chat")});
    Table({{1, 1}, {2, 3}});
    // The marks are set on the noun while it is item 3. The copy goes in at item 2, before the
    // adjective, which pushes the marked original to item 4.
    context->lexColl->TermAt(3)->codes[28] = '"';
    context->lexColl->TermAt(3)->codes[29] = 'L';
    PrefixGroupWithCopyOfEnd(*context, 2);
    EXPECT_EQ(Groups(), "(1,1)(2,4)");
    EXPECT_EQ(Text(2), "chat");
    EXPECT_EQ(Item(2).codes[28], ' ');
    EXPECT_EQ(Item(2).codes[29], ' ');
    EXPECT_EQ(Item(4).codes[29], 'L');
}

TEST_F(GroupOps, RemovingMergingAndDeleting) {
    struct Case {
        const char *what;
        // A plain function pointer, so the lambdas below cannot capture and receive the context as
        // their argument.
        void (*edit)(TranslationContext &);
        const char *groups;
        int count;
    };
    // Removing an item shortens the word list as well as its group, and later groups move down:
    // without item 3, (3,4)(5,5) becomes (3,3)(4,4). The swap has to stay the last case, since the
    // checks after the loop read the list it leaves.
    const Case cases[] = {
        {"the only item of the last group",
         [](TranslationContext &c) { RemoveItemFromGroups(c, 5); }, "(1,2)(3,4)", 4},
        {"an item of a longer group", [](TranslationContext &c) { RemoveItemFromGroups(c, 3); },
         "(1,2)(3,3)(4,4)", 4},
        {"an item of the first group", [](TranslationContext &c) { RemoveItemFromGroups(c, 1); },
         "(1,1)(2,3)(4,4)", 4},
        {"merge", [](TranslationContext &c) { MergeGroups(c, 1, 2); }, "(1,4)(5,5)", 5},
        {"delete a group and its items", [](TranslationContext &c) { DeleteGroupAndTerms(c, 2); },
         "(1,2)(3,3)", 3},
        {"swap", [](TranslationContext &c) { SwapAdjacentGroups(c, 1); }, "(1,2)(3,4)(5,5)", 5},
    };
    for (const Case &c : cases) {
        // Each edit changes the words or the table, so both are rebuilt for every case.
        Words({Det("a"), Noun("b"), Adj("c"), Noun("d"), Num("e")});
        Table({{1, 2}, {3, 4}, {5, 5}});
        c.edit(*context);
        EXPECT_EQ(Groups(), c.groups) << c.what;
        EXPECT_EQ(Count(), c.count) << c.what;
    }
    // The swap moved the items of group 2 in front of those of group 1.
    EXPECT_EQ(Text(1), "c");
    // Both swapped groups hold two items, so the table looks the same as before and only the texts
    // show the move: a b c d e became c d a b e.
    EXPECT_EQ(Text(3), "a");
    EXPECT_EQ(FindGroupOfItem(*context, 4), 2);
    EXPECT_EQ(FindGroupOfItem(*context, 6), 0);
}

TEST_F(GroupOps, NounGroupExtent) {
    struct Case {
        const char *what;
        std::vector<Word> words;
        std::int16_t start;
        std::int16_t bound;
        std::int16_t head;
        std::int16_t last;
    };
    const Case cases[] = {
        {"determiner, adjective, noun", {Det(), Adj(), Noun()}, 1, 0, 3, 3},
        {"a de complement extends it",
         {Det(), Adj(), Noun(), Prep(), Noun("maison", "b")},
         1,
         0,
         3,
         5},
        {"a pronoun before the noun ends the span",
         {{"il", Codes("m0", "  a")}, Noun()},
         1,
         0,
         1,
         1},
        {"a number after the group joins it", {Det(), Noun(), Num()}, 1, 0, 2, 3},
        {"a caller's bound leaves the noun out", {Det(), Noun()}, 1, 2, 0, 0},
        {"a start of de needs a head that can be feminine", {Prep(), Adj(), Noun()}, 1, 0, 0, 0},
        {"no noun", {Det(), Adj()}, 1, 0, 0, 0},
    };
    for (const Case &c : cases) {
        Words(c.words);
        // The argument works both ways: it brings in the bound, 0 for none, and returns the last
        // item of the group. With bound 2 the noun at item 2 is already outside, and both results
        // are 0.
        std::int16_t last = c.bound;
        EXPECT_EQ(FindNounGroupExtent(*context, c.start, 0, last), c.head) << c.what;
        EXPECT_EQ(last, c.last) << c.what;
    }
    // A start outside the list leaves the caller's last item.
    Words({Det(), Noun()});
    // Unlike a search that finds no noun and sets the last item to 0, these starts must leave the
    // 7 alone.
    for (std::int16_t start : {0, 3, -1}) {
        std::int16_t last = 7;
        EXPECT_EQ(FindNounGroupExtent(*context, start, 0, last), 0);
        EXPECT_EQ(last, 7);
    }
    EXPECT_EQ(FindNounGroupFrom(*context, 1), 2);
}

TEST_F(GroupOps, FormNounGroupsWithTheSampleNetwork) {
    struct Case {
        const char *what;
        std::vector<Word> words;
        const char *groups;
    };
    const Case cases[] = {
        {"mes trois grands chats",
         {{"mes", Codes("t0", "p"), "my#"}, Num(), Adj("grands", "c a"), Noun("chats", "c")},
         "(1,4)"},
        {"no noun-like word",
         {Unknown("vite"), Comma(), {"va", Codes("v0"), "goes#"}},
         "(1,1)(2,2)(3,3)"},
        {"determiner and adjective without a noun", {Det(), Adj(), Comma()}, "(1,1)(2,2)(3,3)"},
        {"le chat de la maison",
         {Det(), Noun(), Prep(), Det("la"), Noun("maison", "b")},
         "(1,2)(3,3)(4,5)"},
        {"an adjective after the noun", {Det(), Noun(), Adj("noir")}, "(1,3)"},
    };
    for (const Case &c : cases) {
        Words(c.words);
        // Emptied first, so that the groups compared are those the formation itself builds.
        context->groups = GroupTable{};
        FormNounGroups(*context);
        EXPECT_EQ(Groups(), c.groups) << c.what;
    }
}

// The sample's words as the lexical stage looks them up, through all the passes.
TEST_F(GroupOps, TheSampleWordsFormTheirGroups) {
    struct Case {
        const char *text;
        const char *groups;
    };
    const Case cases[] = {
        // The chunk's sentence end is a group of its own.
        {"mes trois grands chats", "(1,4)(5,5)"},
        // The group-table rebuild joins the preposition with its noun group.
        {"le chat de la rue", "(1,2)(3,5)(6,6)"},
        // No noun: a group per item.
        {"oui, merci", nullptr},
    };
    for (const Case &c : cases) {
        Chunk(c.text);
        TokenizeSentence(*context);
        RunPreSyntaxPasses(*context);
        // Built only after the passes have run, because the number of items is not known before.
        std::string each;
        for (int i = 1; i <= Count(); ++i)
            each += "(" + std::to_string(i) + "," + std::to_string(i) + ")";
        EXPECT_EQ(Groups(), c.groups != nullptr ? std::string(c.groups) : each) << c.text;
    }
}

TEST_F(GroupOps, QuotesAroundAGroupJoinIt) {
    Words({Det(), Quote(), Adj(), Noun(), Quote()});
    context->groups = GroupTable{};
    FormNounGroups(*context);
    // Five items become three: each quote gives its text to the neighbour inside the quotes and
    // disappears as an item, leaving '~' in code 19 of that neighbour.
    EXPECT_EQ(Count(), 3);
    EXPECT_EQ(Groups(), "(1,3)");
    EXPECT_EQ(Parts(2), "\"|tall");
    EXPECT_EQ(Parts(3), "cat|\"");
    EXPECT_EQ(Item(2).codes[19], '~');
    EXPECT_EQ(Item(3).codes[19], '~');
    // A one-item group between brackets is not joined with them; the opening bracket after
    // the determiner goes into the noun's text.
    Words({Det(), {"(", Codes("( "), "(#", 'Z'}, Noun(), {")", Codes(") "), ")#", 'Z'}});
    context->groups = GroupTable{};
    FormNounGroups(*context);
    EXPECT_EQ(Count(), 3);
    EXPECT_EQ(Parts(2), "(|cat");
    EXPECT_EQ(Item(2).codes[19], '(');
    EXPECT_EQ(Text(3), ")");
}

} // namespace
} // namespace fexlat::testing
