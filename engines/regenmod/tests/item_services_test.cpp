// Editing an item's groups, words and pairs in the work area, and the order
// list append.
#include "item_services.h"
#include "module_tables.h"

#include "work_fixture.h"

#include "platform/message_sink.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

namespace {

namespace item_services_test {

using namespace regenmod;
using regenmod::testing::WorkFixture;

// Compares paradigm and form but not the spare field. The text in what is printed on failure,
// since one test often checks several pairs.
void ExpectPair(const PairTriple &pair, int paradigm, int form, const char *what) {
    EXPECT_EQ(pair.paradigm, paradigm) << what;
    EXPECT_EQ(pair.form, form) << what;
}

// Pairs are numbered by word across the whole text, so "a&b#c#" has a and b in group 1 with pairs
// 1 and 2, and c in group 2 with pair 3. Mark '1' keeps the groups with a paradigm inside the
// range, and ' ' keeps the others.
TEST(SelectVariantsByParadigm, KeepsTheGroupsOfTheWantedMark) {
    struct Case {
        char mark;
        const char *text;
        int pair1;
        int pair2;
    };
    // Only the third word's paradigm (150) lies strictly between 100 and 200.
    const Case cases[] = {{'1', "c#", 150, 0}, {' ', "a&b#", 10, 20}};
    for (const Case &c : cases) {
        WorkFixture f;
        f.SetItem(3, "a&b#c#", {{10, 1}, {20, 2}, {150, 3}});
        // Pair 10 lies beyond the three words of the text. It is filled to show that closing up
        // the kept pairs does not overwrite it.
        f.area->pairs[3][10] = {0, 777, 5};
        EXPECT_EQ(SelectVariantsByParadigm(*f.context, 3, 100, 200, c.mark), 1);
        EXPECT_EQ(f.Text(3), c.text) << c.mark;
        EXPECT_EQ(f.Pair(3, 1).paradigm, c.pair1) << c.mark;
        // After c moves from pair 3 to pair 1, pair 2 must be cleared; a leftover 20 would belong
        // to a word that is gone.
        EXPECT_EQ(f.Pair(3, 2).paradigm, c.pair2) << c.mark;
        ExpectPair(f.Pair(3, 10), 777, 5, "the caller's value in pair 10 stays");
    }
}

TEST(SelectVariantsByParadigm, NoGroupLeftChangesNothing) {
    WorkFixture f;
    f.SetItem(2, "a#b#", {{10, 1}, {20, 1}});
    // Neither 10 nor 20 lies between 100 and 200, so mark '1' would leave no group. The call
    // returns 0 and keeps the text instead of emptying the item.
    EXPECT_EQ(SelectVariantsByParadigm(*f.context, 2, 100, 200, '1'), 0);
    EXPECT_EQ(f.Text(2), "a#b#");
    // Bounds are strict: a paradigm equal to a bound does not mark.
    EXPECT_EQ(SelectVariantsByParadigm(*f.context, 2, 10, 20, '1'), 0);
    // Slots outside the work area are never touched.
    EXPECT_EQ(SelectVariantsByParadigm(*f.context, 0, 0, 30, '1'), 0);
    EXPECT_EQ(SelectVariantsByParadigm(*f.context, 251, 0, 30, '1'), 0);
}

TEST(KeepGroupsWithForm, BracketAlsoEndsAWord) {
    WorkFixture f;
    // Words: "x]" ends word 1 at "]", "y" word 2 (end "#"), "z" word 3.
    f.SetItem(1, "x]y#z#", {{1, 4}, {2, 7}, {3, 9}});
    // Form 9 belongs to word 3. If "]" did not end a word, z would be counted as word 2 and
    // compared with form 7, and its group would not be found.
    KeepGroupsWithForm(*f.context, 1, 9);
    EXPECT_EQ(f.Text(1), "z#");
    ExpectPair(f.Pair(1, 1), 3, 9, "pair of the kept word");
}

TEST(FilterGroupsByMarker, KeepsOrDropsMarkedGroups) {
    struct Case {
        const char *what;
        const char *text;
        int keep;
        char marker;
        int result;
        const char *after;
        int pair1;
    };
    // With keep 1 the groups holding the marker stay, and with keep 0 they go. The marker may
    // stand anywhere inside a group and is cut out of the kept text, so "t*wo" becomes "two". A
    // result that would have no groups left gives 0 and leaves the item as it was.
    const Case cases[] = {
        {"kept without its marker", "$one#two#", 1, '$', 1, "one#", 10},
        {"second kept", "one#t*wo#", 1, '*', 1, "two#", 20},
        {"marked dropped", "one#t?wo#", 0, '?', 1, "one#", 10},
        {"every group marked: no change", "?a#?b#", 0, '?', 0, "?a#?b#", 10},
        {"no group marked: no change", "a#b#", 1, '$', 0, "a#b#", 10},
        {"no closing #: no change", "$a", 1, '$', 0, "$a", 10},
        {"a marker in a later group only", "a#b$#", 0, '$', 1, "a#", 10},
        {"the group end marks no group", "a#b#", 1, '#', 0, "a#b#", 10},
        {"unmarked groups after a marked one", "$a#b#c#", 0, '$', 1, "b#c#", 20},
        {"a marker after the last group only", "a#b$", 1, '$', 0, "a#b$", 10},
        {"a marker in the last group only", "a#b$#", 1, '$', 1, "b#", 20},
    };
    for (const Case &c : cases) {
        WorkFixture f;
        // The first word has paradigm 10 and the second 20, so pair 1 afterwards tells which word
        // was moved to the front. Dropping "$a" from "$a#b#c#" brings b forward, hence 20.
        f.SetItem(4, c.text, {{10, 1}, {20, 2}});
        EXPECT_EQ(FilterGroupsByMarker(*f.context, c.keep, c.marker, 4), c.result) << c.what;
        EXPECT_EQ(f.Text(4), c.after) << c.what;
        EXPECT_EQ(f.Pair(4, 1).paradigm, c.pair1) << c.what;
    }
}

TEST(FilterGroupsByMarker, PairsFollowTheWordsOfKeptGroups) {
    WorkFixture f;
    f.SetItem(5, "a&b#c&$d#", {{1, 1}, {2, 2}, {3, 3}, {4, 4}});
    f.area->pairs[5][10] = {0, 900, 1};
    // The first group holds words 1 and 2, so dropping it moves pairs 3 and 4 down to 1 and 2.
    // Pair 3 onwards is cleared, except for pair 10.
    EXPECT_EQ(FilterGroupsByMarker(*f.context, 1, '$', 5), 1);
    EXPECT_EQ(f.Text(5), "c&d#");
    ExpectPair(f.Pair(5, 1), 3, 3, "first kept word");
    ExpectPair(f.Pair(5, 2), 4, 4, "second kept word");
    ExpectPair(f.Pair(5, 3), 0, 0, "nothing else");
    ExpectPair(f.Pair(5, 10), 900, 1, "pair 10 keeps its value");
}

// Dropping the groups that a marker marks, when none holds it (or the marker is NUL): the text
// stays and the item keeps the pairs of its words and pair 10; triple 0 and the triples after
// its words are cleared. A text whose last group has no closing '#' or an empty one stays
// whole, pairs and all.
TEST(FilterGroupsByMarker, DroppingAMarkerNoGroupHoldsKeepsThePairsOfTheWords) {
    struct Case {
        std::string text;
        int result;
        int words; // the pairs kept, 1..words (and 10); -1: nothing changes
    };
    // Empty words count too: "a#&#" has a plus the two empty words around '&', so three pairs
    // stay. With eleven words, pair 10 is an ordinary word's pair; with nine, it is kept although
    // no word uses it.
    const Case cases[] = {
        {"a#b#", 1, 2},
        {"a&b&c#", 1, 3},
        {"a#&#", 1, 3},
        {"a&b&c&d&e&f&g&h&i#j&k#", 1, 11},
        {"a&b&c&d&e&f&g&h&i#", 1, 9},
        {std::string(85, 'x') + "#", 1, 1},
        {"a#b", 0, -1},
        {"", 0, -1},
    };
    for (const char marker : {'$', '\0'}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(c.text + (marker == 0 ? " NUL" : " $"));
            WorkFixture f;
            f.SetItem(3, c.text);
            // Each triple gets its own values in its three fields, so a shifted or half-cleared
            // one shows up. In triple 0 paradigm and form are 0 from the start, and the spare
            // value 100 is what reveals whether it was cleared.
            for (int t = 0; t < kSlotTriples; ++t)
                f.area->pairs[3][t] = {static_cast<std::int16_t>(100 + t),
                                       static_cast<std::int16_t>(10 * t),
                                       static_cast<std::int16_t>(t)};
            EXPECT_EQ(FilterGroupsByMarker(*f.context, 0, marker, 3), c.result);
            EXPECT_EQ(f.Text(3), c.text);
            for (int t = 0; t < kSlotTriples; ++t) {
                const PairTriple &pair = f.area->pairs[3][t];
                // A words value of -1 means that nothing may change, triple 0 included. Otherwise
                // pairs 1 to words and pair 10 stay and the rest must be zero.
                const bool kept = c.words < 0 || t == 10 || (t >= 1 && t <= c.words);
                EXPECT_EQ(pair.spare, kept ? 100 + t : 0) << t;
                EXPECT_EQ(pair.paradigm, kept ? 10 * t : 0) << t;
                EXPECT_EQ(pair.form, kept ? t : 0) << t;
            }
        }
    }
}

TEST(SetItemTranslation, SetsTextAndFirstPairsAndKeepsTheRest) {
    WorkFixture f;
    f.SetItem(1, "old#", {{1, 1}, {2, 2}, {3, 3}, {4, 4}});
    // The text is passed without its closing '#', which the function adds. Pair 1 takes the given
    // paradigm and form, pairs 2 and 3 are cleared, and pair 4 onwards is not touched.
    SetItemTranslation(*f.context, 1, 32000, 0, "o'clock");
    EXPECT_EQ(f.Text(1), "o'clock#");
    ExpectPair(f.Pair(1, 1), 32000, 0, "pair 1");
    ExpectPair(f.Pair(1, 2), 0, 0, "pair 2");
    ExpectPair(f.Pair(1, 3), 0, 0, "pair 3");
    ExpectPair(f.Pair(1, 4), 4, 4, "pair 4");
}

TEST(SetItemTranslation, NullTextIsEmptyAndReported) {
    platform::RecordingMessageSink sink;
    // The recording sink has to be in place before the call, or the report about the null text
    // would go elsewhere.
    platform::ScopedMessageSink scoped(sink);
    WorkFixture f;
    f.SetItem(1, "old#");
    SetItemTranslation(*f.context, 1, 5, 1, nullptr);
    EXPECT_EQ(f.Text(1), "#");
    const auto messages = sink.Messages();
    // Calling back() on an empty list is undefined, so the test stops here if nothing was
    // reported.
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back().caption, u"FF2");
    EXPECT_EQ(messages.back().text, u"FF2: osn = null");
}

TEST(ItemEdits, ResultsThatDoNotFitLeaveTheItem) {
    // With its '#' this text is 86 characters long, which is the limit, so any added character is
    // one too many.
    const std::string long85(85, 'w');
    WorkFixture f;
    struct Case {
        const char *what;
        // A lambda without captures converts to this plain function pointer. The fixture and the
        // long text are therefore passed as arguments.
        void (*edit)(WorkFixture &, const std::string &);
    };
    const Case cases[] = {
        {"set",
         [](WorkFixture &w, const std::string &t) {
             // 85 letters and the extra x make 86, and the closing '#' would make 87.
             SetItemTranslation(*w.context, 1, 1, 1, (t + "x").c_str());
         }},
        {"prepend",
         [](WorkFixture &w, const std::string &) { PrependWord(*w.context, 1, "a", 1, 1); }},
        {"append",
         [](WorkFixture &w, const std::string &) {
             // The word is a writable array because the function may trim it in place, which a
             // string literal would not allow.
             char word[] = "b";
             AppendWordToGroups(*w.context, 1, word, 1, 1);
         }},
        {"prefix",
         [](WorkFixture &w, const std::string &) {
             char word[] = "c";
             // This function works on the bare text and not on an item, so its last argument is a
             // paradigm and not a form.
             PrefixWordToText(word, w.area->texts[1], 1);
         }},
    };
    for (const Case &c : cases) {
        // The item is refilled for each edit, so one edit that did get through cannot affect the
        // next case.
        f.SetItem(1, long85 + "#", {{7, 7}});
        c.edit(f, long85);
        EXPECT_EQ(f.Text(1), long85 + "#") << c.what;
        ExpectPair(f.Pair(1, 1), 7, 7, c.what);
    }
    // Exactly 86 characters still fit.
    f.SetItem(1, std::string(84, 'w') + "#");
    // An empty word still costs its '&': 84 letters, '&' and '#' make 86.
    PrependWord(*f.context, 1, "", 1, 1);
    EXPECT_EQ(f.Text(1).size(), 86u);
}

TEST(PrependWord, MovesThePairsUp) {
    WorkFixture f;
    f.SetItem(1, "word#", {{30, 3}});
    // Prepending an empty word leaves a leading '&' and gives the empty word pair 1, so the old
    // pair 1 must become pair 2 to stay with its word.
    PrependWord(*f.context, 1, "", 32000, 0);
    EXPECT_EQ(f.Text(1), "&word#");
    ExpectPair(f.Pair(1, 1), 32000, 0, "new word");
    ExpectPair(f.Pair(1, 2), 30, 3, "old pair 1");

    // Pair 9 not in use: pair 10 keeps the caller's value.
    f.SetItem(2, "a#", {{1, 1}});
    f.area->pairs[2][10] = {0, 555, 2};
    PrependWord(*f.context, 2, "will", 32000, 0);
    EXPECT_EQ(f.Text(2), "will&a#");
    ExpectPair(f.Pair(2, 10), 555, 2, "pair 10 stays");

    // Pair 9 in use: it moves into pair 10.
    f.SetItem(3, "a#", {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}});
    // The text has a single word, yet nine pairs are filled. The shift depends on pair 9 being in
    // use, not on the number of words, and here the caller's 555 gives way to it.
    f.area->pairs[3][10] = {0, 555, 2};
    PrependWord(*f.context, 3, "x", 32000, 0);
    ExpectPair(f.Pair(3, 10), 9, 9, "pair 9 moved");
    ExpectPair(f.Pair(3, 2), 1, 1, "pair 1 moved");
}

TEST(PrependWordAtEntry, UsesTheItemAfterThePreviousEntry) {
    WorkFixture f;
    // An entry begins at the item after the previous entry's number: entry 1 at 0 + 1 = 1, entry 2
    // at 3 + 1 = 4.
    f.context->orderItems[0] = 0; // the sentence starts at item 1
    f.context->orderItems[1] = 3;
    f.SetItem(1, "he#");
    f.SetItem(4, "go#");
    PrependWordAtEntry(*f.context, 1, "so", 32000, 0);
    PrependWordAtEntry(*f.context, 2, "will", 32000, 0);
    // Entry 0 has no previous entry to start from. The call must leave items 1 and 4 with just the
    // words added above.
    PrependWordAtEntry(*f.context, 0, "never", 32000, 0);
    EXPECT_EQ(f.Text(1), "so&he#");
    EXPECT_EQ(f.Text(4), "will&go#");
}

TEST(AppendWordToGroups, EveryGroupGetsTheWord) {
    WorkFixture f;
    f.SetItem(1, "look&at#see#", {{1, 1}, {2, 2}, {3, 3}});
    f.area->pairs[1][10] = {0, 444, 0};
    char word[] = "up ";
    // The word goes in before each '#', so each insertion pushes the later pairs up by one: "see"
    // moves from pair 3 to pair 4 and the second "up" gets pair 5. The trailing blank is trimmed
    // in the caller's buffer as well.
    AppendWordToGroups(*f.context, 1, word, 32000, 0);
    EXPECT_STREQ(word, "up");
    EXPECT_EQ(f.Text(1), "look&at&up#see&up#");
    ExpectPair(f.Pair(1, 2), 2, 2, "second word");
    ExpectPair(f.Pair(1, 3), 32000, 0, "appended to the first group");
    ExpectPair(f.Pair(1, 4), 3, 3, "second group's word");
    ExpectPair(f.Pair(1, 5), 32000, 0, "appended to the second group");
    ExpectPair(f.Pair(1, 10), 444, 0, "pair 10 stays");
}

TEST(RemoveFirstWord, DropsUpToTheFirstAmpersand) {
    WorkFixture f;
    f.SetItem(1, "will&go#", {{32000, 0}, {50, 1}});
    f.area->pairs[1][10] = {0, 321, 0};
    RemoveFirstWordOfItem(*f.context, 1);
    EXPECT_EQ(f.Text(1), "go#");
    ExpectPair(f.Pair(1, 1), 50, 1, "moved down");
    ExpectPair(f.Pair(1, 10), 321, 0, "pair 10 stays");
    // After the first call there is no '&' left. The second call must not take away the last word
    // or its pair.
    RemoveFirstWordOfItem(*f.context, 1);
    EXPECT_EQ(f.Text(1), "go#");
    ExpectPair(f.Pair(1, 1), 50, 1, "one word: unchanged");
}

TEST(RemoveWordWithForm, TheWordBeforeEndsTheGroup) {
    WorkFixture f;
    f.SetItem(1, "go&up#up#", {{1, 1}, {2, 5}, {2, 5}});
    // Text and form must both match. "up" is cut from the first group, and the second group, which
    // held nothing else, disappears with its '#'.
    EXPECT_EQ(RemoveWordWithForm(f.area->texts[1], f.area->pairs[1], "up", 5), 1);
    EXPECT_EQ(f.Text(1), "go#");
    ExpectPair(f.Pair(1, 1), 1, 1, "kept word");
    ExpectPair(f.Pair(1, 2), 0, 0, "no more");
    // "go" with form 1 does match, but it is the one word left, so the call returns 0 and keeps
    // it.
    EXPECT_EQ(RemoveWordWithForm(f.area->texts[1], f.area->pairs[1], "go", 1), 0);
    EXPECT_EQ(f.Text(1), "go#");
}

TEST(PrefixWordToText, PlacesTheWordByTheText) {
    struct Case {
        const char *word;
        const char *text;
        int paradigm;
        const char *want;
    };
    // The separator depends on how the text begins: none before an empty text or a comma, and one
    // blank before an ordinary word. A leading '@' gives way to a blank, so "@#" becomes "the #".
    // The trailing blank of "the " is dropped.
    const Case cases[] = {
        {"the ", "#", 32000, "the#"},
        {"the", "@#", 5, "the #"},
        {"so", ",then#", 5, "so,then#"},
        {"so", "then#", 5, "so then#"},
    };
    for (const Case &c : cases) {
        // The function needs a writable word, so the literal is copied into a buffer first;
        // snprintf keeps the copy within the array and terminates it.
        char word[16];
        std::snprintf(word, sizeof word, "%s", c.word);
        std::array<char, kSlotTextSize> text{};
        std::snprintf(text.data(), text.size(), "%s", c.text);
        PrefixWordToText(word, text, static_cast<std::int16_t>(c.paradigm));
        EXPECT_STREQ(text.data(), c.want) << c.word << c.text;
    }
}

TEST(HasSeveralWords, SeesTheAmpersand) {
    // Just '&' separates words inside a group. "a#b#" is two groups of one word each, which does
    // not count as several words.
    EXPECT_EQ(HasSeveralWords("a&b#"), 1);
    EXPECT_EQ(HasSeveralWords("a#b#"), 0);
    EXPECT_EQ(HasSeveralWords(nullptr), 0);
}

TEST(PushOrderedItem, AppendsUpTo108Entries) {
    WorkFixture f;
    char code[kOrderCodeSize];
    // The code is a block of characters filled to the end without a terminator, so it has to be
    // compared by position and not as a string.
    std::memset(code, 'c', sizeof code);
    for (int k = 1; k <= 108; ++k) {
        // The digit varies with k, so each stored code can be told apart from its neighbours; for
        // 108 it is 108 % 10 = 8.
        code[1] = static_cast<char>('0' + k % 10);
        PushOrderedItem(*f.context, static_cast<std::int16_t>(k), code);
    }
    EXPECT_EQ(f.context->orderLength, 108);
    EXPECT_EQ(f.context->orderItems[108], 108);
    EXPECT_EQ(f.context->orderCodes[108][1], '8');
    EXPECT_EQ(f.context->orderCodes[108][30], 'c');
    code[1] = 'X';
    // The list is full. The call must change neither the length nor slot 109 nor the last stored
    // code, which would show 'X' had it been overwritten.
    PushOrderedItem(*f.context, 109, code);
    EXPECT_EQ(f.context->orderLength, 108);
    EXPECT_EQ(f.context->orderItems[109], 0);
    EXPECT_EQ(f.context->orderCodes[108][1], '8');
}

TEST(VerbFormCodes, ShiftAndSetTouchVerbParadigmsOnly) {
    WorkFixture f;
    // The verb bound comes from the loaded inflection table; 0 before any
    // load, so every non-fixed, non-negative paradigm counts as a verb here.
    Tables().flex.header[17] = 100;
    f.SetItem(1, "a&b#c#", {{150, 2}, {160, 2}, {32000, 0}});
    // The shift adds to the form of the first verb word in the group: 2 + 3 = 5. The second verb
    // word of the same group keeps its 2.
    ShiftVerbFormCode(*f.context, 1, 3);
    ExpectPair(f.Pair(1, 1), 150, 5, "first verb word of group 1");
    ExpectPair(f.Pair(1, 2), 160, 2, "second verb word untouched");
    ExpectPair(f.Pair(1, 3), 32000, 0, "fixed word untouched");
    f.area->pairs[1][2].form = 1002;
    // Unlike the shift, this sets both verb words of the group. A form above 1000 keeps that mark
    // and just its remainder is replaced, so 1002 becomes 1004.
    SetVerbFormCodes(*f.context, 1, 4);
    ExpectPair(f.Pair(1, 1), 150, 4, "set");
    ExpectPair(f.Pair(1, 2), 160, 1004, "the 1000 mark kept");
    ExpectPair(f.Pair(1, 3), 32000, 0, "fixed");
    // This one ignores the words altogether: pair 10 gets the form although the text has three
    // words.
    SetAllFormCodes(*f.context, 1, 9);
    EXPECT_EQ(f.Pair(1, 10).form, 9);
    // The table is shared by the whole process, so the bound is put back to 0 for the tests that
    // run later. A failed EXPECT does not leave the function, so this line is still reached.
    Tables().flex.header[17] = 0;
}

} // namespace item_services_test
} // namespace
