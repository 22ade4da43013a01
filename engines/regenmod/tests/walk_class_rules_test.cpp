// Class rules of the ordered walk on small chunks of items and order entries.
#include "walk_class_rules.h"

#include "module_tables.h"
#include "synthesis_prepass.h"
#include "work_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

namespace walk_class_rules_test {

using namespace regenmod;
using regenmod::testing::Code;
using regenmod::testing::kAdjectives;
using regenmod::testing::kNouns;
using regenmod::testing::kVerbs;
using regenmod::testing::ParadigmBounds;
using regenmod::testing::WorkFixture;

// Checks the walk's class rules by building a small chunk by hand, calling a rule directly and
// comparing the state it leaves. Items hold a code, a text and word pairs. Order entries, added
// through Entry where a rule looks back at words already pushed, hold an item number and their own
// copy of a code. The two copies can differ, so a test may give a position in the entry alone and
// must check item and entry separately. Items and entries both count from 1, and code positions
// count from 0.
class WalkRules : public ::testing::Test {
protected:
    // Order entry e for item with the given code.
    static void Entry(WorkFixture &g, int e, int item, const std::string &code) {
        // The code string is copied from element 1 of the row on, so string index 0 lands in
        // element 1. The length only grows here: rewriting entry 1 when two entries exist leaves
        // the length at 2.
        g.context->orderItems[e] = static_cast<std::int16_t>(item);
        std::copy(code.begin(), code.end(), g.context->orderCodes[e].begin() + 1);
        if (g.context->orderLength < e)
            g.context->orderLength = static_cast<std::int16_t>(e);
    }
    // A member rather than a local, so it is constructed before the test body runs and destroyed
    // after it, outliving the WorkFixture objects inside. GoogleTest creates a fresh fixture
    // object for each test.
    ParadigmBounds bounds;
};

TEST_F(WalkRules, AnybodyAfterConjunctionAndPreposition) {
    WorkFixture g;
    g.SetItems(
        {Code({{0, 'c'}, {3, 'n'}}), Code({{0, 'p'}}), Code({{0, 'm'}, {4, 'p'}, {5, 'q'}})});
    // Item 2, the preposition, gets no entry, so the rule meets the conjunction as the last entry
    // while the item before the pronoun is the preposition.
    Entry(g, 1, 1, Code({{0, 'c'}, {3, 'n'}, {5, 'x'}}));
    SetAnybodyOrSomebody(*g.context, 3);
    EXPECT_EQ(g.Text(3), "anybody#");
    EXPECT_EQ(g.Pair(3, 1).paradigm, 32000);
    // Choosing the "any" form also uses up the conjunction: its entry turns into class 'd' and the
    // 'x' at p5 is cleared to '0'.
    EXPECT_EQ(EntryCodeAt(*g.context, 1, 0), 'd');
    EXPECT_EQ(EntryCodeAt(*g.context, 1, 5), '0');

    WorkFixture h;
    h.SetItems(
        {Code({{0, 't'}, {3, 'k'}}), Code({{0, 'p'}}), Code({{0, 'm'}, {4, 'p'}, {5, 'q'}})});
    Entry(h, 1, 1, Code({{0, 't'}, {3, 'k'}, {5, 'x'}}));
    SetAnybodyOrSomebody(*h.context, 3);
    EXPECT_EQ(h.Text(3), "somebody#");
    // With 't' and p3 'k' in place of 'c' and p3 'n', the word becomes "somebody" and the entry
    // keeps its class.
    EXPECT_EQ(EntryCodeAt(*h.context, 1, 0), 't');

    // Runs on g as the first call left it. Entry 1 is already 'd' by now, and the "any" form is
    // still expected. Both calls here replace the text that the previous one wrote.
    SetAnythingOrSomething(*g.context, 3);
    EXPECT_EQ(g.Text(3), "anything#");
    SetAny(*g.context, 3);
    EXPECT_EQ(g.Text(3), "any#");
}

TEST_F(WalkRules, NothingAfterNegationWithFutureAndPastVerb) {
    struct Case {
        char verbTense;
        char objectNumber;
        std::string text;
        int form;
        char tense;
    };
    // The verb's tense at p2 selects the form of "be": 'r' gives "will " with form 1 and tense
    // 'f', 'p' gives an empty first word with form 4 and tense 'p'. The object's p4 selects the
    // pronoun: 's' gives "nothing", 'p' gives "nobody".
    const std::vector<Case> cases = {
        {'r', 's', "will &nothing#", 1, 'f'},
        {'p', 's', "&nothing#", 4, 'p'},
        {'r', 'p', "will &nobody#", 1, 'f'},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        WorkFixture g;
        g.SetItems({Code({{0, 'v'}}), Code({{0, 't'}, {5, 'u'}}), Code({{0, 'p'}}),
                    Code({{0, H(0xE7)}, {4, c.objectNumber}})});
        // The tense is given in the entry alone; the code of item 1 has just its class. The rule
        // therefore has to read p2 from the entry.
        Entry(g, 1, 1, Code({{0, 'v'}, {2, c.verbTense}, {5, 'b'}}));
        Entry(g, 2, 2, Code({{0, 't'}, {5, 'u'}}));
        SetNobodyOrNothing(*g.context, 4);
        EXPECT_EQ(g.Text(4), c.text);
        // The '&' separates the words of one text, and each word has its own pair. In "will
        // &nothing#", pair 1 belongs to "will " and carries the paradigm of "be", while pair 2
        // belongs to "nothing".
        EXPECT_EQ(g.Pair(4, 1).paradigm, kVerbs + 70);
        EXPECT_EQ(g.Pair(4, 1).form, c.form);
        EXPECT_EQ(g.Pair(4, 2).paradigm, 32000);
        EXPECT_EQ(CodeAt(*g.context, 4, 0), H(0xED));
        EXPECT_EQ(CodeAt(*g.context, 4, 2), c.tense);
        EXPECT_EQ(CodeAt(*g.context, 4, 25), H(0xED));
        // The whole phrase now lives in item 4. The verb, negation and preposition are left with
        // empty texts, and their codes or entries are neutralised so that they no longer act as
        // verb, negation or preposition.
        EXPECT_EQ(CodeAt(*g.context, 3, 0), 'd');
        EXPECT_EQ(g.Text(3), "#");
        EXPECT_EQ(g.Text(2), "#");
        EXPECT_EQ(g.Text(1), "#");
        EXPECT_EQ(EntryCodeAt(*g.context, 1, 0), 'd');
        EXPECT_EQ(EntryCodeAt(*g.context, 2, 5), '0');
    }
}

TEST_F(WalkRules, ShortAdjectiveAbsorbsMarkedAdverb) {
    WorkFixture g;
    g.context->itemCount = 2;
    g.SetCode(1, Code({{0, 'd'}, {3, 'k'}, {4, 'x'}}));
    // A text can hold several variants, each ended by '#' and some opened by a mark character. The
    // expected result joins the '?' variant of the adverb, "very", with the unmarked variant of
    // the adjective, "glad".
    g.SetItem(1, "?very#much#", {{32000, 0}, {32000, 0}});
    g.SetCode(2, Code({{0, H(0xA3)}, {10, '0'}}));
    g.SetItem(2, std::string("glad#?happy#") + H(0xE7) + "fine#", {{201, 1}, {202, 1}, {203, 1}});
    Entry(g, 1, 1, Code({{0, 'd'}, {3, 'k'}, {4, 'x'}}));
    std::int32_t flag = 0;
    std::int16_t y = 2;
    MakeBePredicate(*g.context, &flag, &y);
    EXPECT_EQ(flag, 1);
    // The adverb's entry now stands for the predicate, which moved before
    // the emptied adverb.
    EXPECT_EQ(g.Text(1), "&very glad#");
    EXPECT_EQ(g.Pair(1, 1).paradigm, kVerbs + 70);
    EXPECT_EQ(g.Pair(1, 1).form, 2);
    EXPECT_EQ(g.Text(2), "@#");
    EXPECT_EQ(CodeAt(*g.context, 1, 0), 'v');
    EXPECT_EQ(CodeAt(*g.context, 1, 4), H(0xE4));
    // The entry was pushed as an adverb, so its class has to follow the predicate that now
    // occupies item 1; otherwise entry and item would disagree about what was pushed.
    EXPECT_EQ(EntryCodeAt(*g.context, 1, 0), 'v');
}

TEST_F(WalkRules, PredicativeAdverbGetsBeAndClosesItsGroup) {
    WorkFixture g;
    g.SetItems({Code({{0, 'd'}, {1, 'x'}, {3, H(0xE7)}}), Code({{0, '.'}})});
    // The variant kept is the one whose mark, 0xE7, equals p3 of the item's code. "must" is
    // dropped, and an empty first word for "be" is put before "needed".
    g.SetItem(1, std::string("$must#") + H(0xE7) + "needed#", {{32000, 0}, {32000, 0}});
    std::int16_t y = 1;
    PushPredicativeAdverb(*g.context, &y);
    EXPECT_EQ(y, 2);
    EXPECT_EQ(g.Text(1), "&needed#");
    EXPECT_EQ(CodeAt(*g.context, 1, 0), H(0xED));
    // The 0xE7 that stood at p3 is now found at p5, and p3 is cleared to '0'.
    EXPECT_EQ(CodeAt(*g.context, 1, 5), H(0xE7));
    EXPECT_EQ(CodeAt(*g.context, 1, 2), 'r');
    EXPECT_EQ(CodeAt(*g.context, 1, 6), 'k');
    EXPECT_EQ(CodeAt(*g.context, 1, 3), '0');
    // The rule does the whole step itself: it pushes item 1 as entry 1, marks the verb group and
    // moves y on to item 2.
    EXPECT_EQ(g.context->orderLength, 1);
    EXPECT_EQ(g.context->orderItems[1], 1);
    EXPECT_EQ(g.context->verbGroupMarkCount, 1);
}

TEST_F(WalkRules, PairedConjunctionSearch) {
    const std::string both = Code({{0, 'c'}, {3, 'g'}});
    const std::string noun = Code({{0, 'n'}, {1, '1'}});
    const std::string verb = Code({{0, 'v'}, {1, '1'}});
    struct Case {
        const char *name;
        std::vector<std::string> items;
        int result;
    };
    // A second conjunction alone is not enough. The items after the two conjunctions must be of a
    // like class, no bracket may open between them, and a comma is accepted directly before the
    // second conjunction but not earlier, as in the third case, where a noun separates them.
    const std::vector<Case> cases = {
        {"pair of nouns", {both, noun, both, noun, Code({{0, '.'}})}, 1},
        {"comma before the second",
         {both, noun, Code({{0, ','}}), both, noun, Code({{0, '.'}})},
         1},
        {"comma without it", {both, noun, Code({{0, ','}}), noun, both, noun, Code({{0, '.'}})}, 0},
        {"open bracket", {both, Code({{0, '('}}), noun, both, noun, Code({{0, '.'}})}, 0},
        {"not parallel", {both, noun, both, verb, Code({{0, '.'}})}, 0},
        {"no second", {both, noun, noun, Code({{0, '.'}})}, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        WorkFixture g;
        g.SetItems(c.items);
        std::int16_t j = 0;
        EXPECT_EQ(FindPairedConjunction(*g.context, 1, 'g', &j), c.result);
        // The found position is examined on success alone, so the cases set no expectation for j
        // when the search returns 0.
        if (c.result == 1) {
            EXPECT_EQ(CodeAt(*g.context, j, 0), 'c');
        }
    }
}

TEST_F(WalkRules, ContrastPairLooksThreeItemsBack) {
    const std::string negation = Code({{0, 't'}, {5, 'u'}});
    const std::string marked = Code({{0, 'n'}, {1, '1'}, {7, H(0xA1)}});
    const std::string but = Code({{0, 'c'}, {3, 'b'}});
    const std::string other = Code({{0, 'x'}});
    // The index passed is size - 1, the item of "but". With five items that is 4 and the negation
    // at 1 is three back, so the pair is found. With six items it is 5, the negation is four back,
    // and the result is 0.
    for (const auto &[items, expected] : std::vector<std::pair<std::vector<std::string>, int>>{
             {{negation, marked, other, but, marked}, 1},
             {{negation, marked, other, other, but, marked}, 0},
         }) {
        WorkFixture g;
        g.SetItems(items);
        std::int16_t j = 0;
        EXPECT_EQ(FindContrastPair(*g.context, static_cast<int>(items.size()) - 1, &j), expected);
    }
}

TEST_F(WalkRules, EmphaticSelfWordAfterClause) {
    struct Case {
        std::string before; // code of entry L-1
        char selfNumber;
        std::string text;
    };
    // With 's', a noun before gives the word by its p3: 'f' "herself", 'm' "himself", 'n'
    // "itself"; class 'm' before leaves the text empty. With 'z', the noun with p7 'p' gives
    // "himself", and the one without it leaves the text empty.
    const std::vector<Case> cases = {
        {Code({{0, 'm'}}), 's', "#"},
        {Code({{0, 'n'}, {3, 'f'}, {7, 'p'}}), 's', "herself#"},
        {Code({{0, 'n'}, {3, 'm'}, {7, 'p'}}), 's', "himself#"},
        {Code({{0, 'n'}, {3, 'n'}}), 's', "itself#"},
        {Code({{0, 'n'}, {3, 'p'}}), 'z', "#"},
        {Code({{0, 'n'}, {7, 'p'}}), 'z', "himself#"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        WorkFixture g;
        g.SetItems(
            {Code({{0, 'n'}}), Code({{0, 'a'}, {3, c.selfNumber}, {10, 't'}}), Code({{0, '.'}})});
        g.SetItem(2, "self#", {{201, 1}});
        Entry(g, 1, 1, c.before);
        Entry(g, 2, 2, Code({{0, 'a'}, {10, 't'}}));
        // y stands on the full stop, just past the clause, so the word to resolve is the last
        // entry, 2, and the word deciding its form is entry 1.
        std::int16_t y = 3;
        ResolveClauseTailPronoun(*g.context, &y);
        EXPECT_EQ(g.Text(2), c.text);
        // The entry becomes 'd' whether a word was written or the text was emptied.
        EXPECT_EQ(EntryCodeAt(*g.context, 2, 0), 'd');
    }
}

TEST_F(WalkRules, AdjectiveAtClauseEndStandsForNoun) {
    WorkFixture g;
    g.SetItems({Code({{0, 'v'}}), Code({{0, 'a'}}), Code({{0, '.'}})});
    g.SetItem(2, std::string("!other#") + H(0xAC) + "others#", {{205, 1}, {101, 1}});
    Entry(g, 1, 1, Code({{0, 'v'}}));
    // Unlike the self word above, this entry has no 't' at p10 and follows a verb. The same
    // function then takes its other path: it recodes the entry as class 'm' and sets p10 to 't'
    // itself.
    Entry(g, 2, 2, Code({{0, 'a'}, {1, H(0xA8)}, {3, 'p'}, {5, 'h'}}));
    std::int16_t y = 3;
    ResolveClauseTailPronoun(*g.context, &y);
    EXPECT_EQ(EntryCodeAt(*g.context, 2, 0), 'm');
    EXPECT_EQ(EntryCodeAt(*g.context, 2, 1), 'v');
    EXPECT_EQ(EntryCodeAt(*g.context, 2, 3), 'm');
    EXPECT_EQ(EntryCodeAt(*g.context, 2, 10), 't');
}

TEST_F(WalkRules, SmallCodeAndTextRules) {
    // Both conditions are needed: p6 changes from '4' to '2' when p13 is 0xEF. Without that mark
    // '4' stays, and with it '3' stays.
    for (const auto &[p13, p6, expected] : std::vector<std::tuple<char, char, char>>{
             {H(0xEF), '4', '2'}, {'0', '4', '4'}, {H(0xEF), '3', '3'}}) {
        WorkFixture g;
        g.SetItems({Code({{0, 'g'}, {6, p6}, {13, p13}})});
        std::int16_t y = 1;
        FixCaseOfG(*g.context, &y);
        EXPECT_EQ(CodeAt(*g.context, 1, 6), expected);
    }
    // The choice depends on the verb after the comma. It needs 'p' at p4; then p3 'p' gives
    // "those" and p3 'm' gives "the one". A 'v' at p1 or an 's' at p4 leaves the text empty.
    for (const auto &[after, expected] : std::vector<std::pair<std::string, std::string>>{
             {Code({{0, 'v'}, {3, 'p'}, {4, 'p'}}), "those#"},
             {Code({{0, 'v'}, {3, 'm'}, {4, 'p'}}), "the one#"},
             {Code({{0, 'v'}, {1, 'v'}, {4, 'p'}}), "#"},
             {Code({{0, 'v'}, {4, 's'}}), "#"}}) {
        WorkFixture g;
        g.SetItems({Code({{0, 'm'}}), Code({{0, ','}}), after});
        SetTheOneOrThose(*g.context, 1);
        EXPECT_EQ(g.Text(1), expected);
        EXPECT_EQ(g.Text(2), "#");
    }
    WorkFixture g;
    g.SetItems({Code({{0, 'p'}, {7, H(0xAB)}}), Code({{0, 'm'}})});
    SetWhat(*g.context, 2);
    EXPECT_EQ(g.Text(2), "w#");
    // Just the class of item 2 changes, from 'm' to 'a'; the preposition before it stays the same.
    // That alone turns "w" into the full "what".
    g.SetCode(2, Code({{0, 'a'}}));
    SetWhat(*g.context, 2);
    EXPECT_EQ(g.Text(2), "what#");
    g.SetItem(2, "have&been#", {{kVerbs + 30, 1}, {kVerbs + 70, 4}});
    // Text and pairs must shift together: "have" goes along with pair 1, and the pair of "been"
    // moves from place 2 to place 1. Otherwise "been" would be inflected by the paradigm of
    // "have".
    DropItemFirstWord(*g.context, 2);
    EXPECT_EQ(g.Text(2), "been#");
    EXPECT_EQ(g.Pair(2, 1).paradigm, kVerbs + 70);
}

TEST_F(WalkRules, InfinitiveAtStartChangesPlacesWithJoinedWord) {
    WorkFixture g;
    g.SetItems({Code({{0, 'i'}}), Code({{0, 'j'}, {7, 'b'}}), Code({{0, '.'}})});
    g.SetItem(1, "to&go#", {{32000, 0}, {305, 1}});
    std::int16_t y = 1, scratch = 0, the = 0, how = 0, what = 0;
    std::int32_t flag = 1;
    HandleInfinitive(*g.context, &y, &scratch, &the, &how, &what, &flag);
    // The two items swap, so the infinitive is now item 2 and y follows it there. One entry is
    // pushed, for item 2, and the infinitive opens a verb group marked 'j' at p1.
    EXPECT_EQ(y, 2);
    EXPECT_EQ(g.Text(2), "to&go#");
    EXPECT_EQ(CodeAt(*g.context, 2, 0), 'i');
    EXPECT_EQ(CodeAt(*g.context, 2, 1), 'j');
    EXPECT_EQ(g.context->orderLength, 1);
    EXPECT_EQ(g.context->orderItems[1], 2);
    EXPECT_EQ(g.context->verbGroupMarkCount, 1);
}

TEST_F(WalkRules, InfinitiveAfterRelativeWord) {
    struct Case {
        const char *name;
        std::string relative;
        std::string text;
        std::vector<std::pair<int, int>> pairs;
        std::string relativeText;
        std::string infinitive;
        int form;
    };
    // The relative word decides both texts. With p7 'i' the infinitive loses "to" and becomes an
    // "-ing" form: an ordinary verb gets form 5 in its pair, while the empty word for "be" is
    // written out as "being" with form 0. In the "how" and "what" cases the infinitive keeps its
    // text, and pair 1 is still that of "to".
    const std::vector<Case> cases = {
        {"how",
         Code({{0, 'j'}, {7, H(0xAA)}}),
         "to&go#",
         {{32000, 0}, {305, 1}},
         "how#",
         "to&go#",
         0},
        {"being of a verb",
         Code({{0, 'j'}, {7, 'i'}}),
         "to&go#",
         {{32000, 0}, {305, 1}},
         "w#",
         "go#",
         5},
        {"being of be",
         Code({{0, 'j'}, {7, 'i'}}),
         "to&&known#",
         {{32000, 0}, {kVerbs + 70, 1}, {32000, 0}},
         "w#",
         "being&known#",
         0},
        {"what", Code({{0, H(0xE7)}}), "to&do#", {{32000, 0}, {306, 1}}, "what#", "to&do#", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        WorkFixture g;
        g.SetItems({Code({{0, 'v'}}), c.relative, Code({{0, 'i'}}), Code({{0, '.'}})});
        // Pairs are cleared and then written one by one from place 1, so pair k + 1 belongs to
        // word k of the text and nothing is left over beyond the listed words.
        g.area->pairs[3] = {};
        g.SetItem(3, c.text, {});
        for (std::size_t k = 0; k < c.pairs.size(); ++k)
            g.area->pairs[3][k + 1] = {0, static_cast<std::int16_t>(c.pairs[k].first),
                                       static_cast<std::int16_t>(c.pairs[k].second)};
        Entry(g, 1, 1, Code({{0, 'v'}}));
        Entry(g, 2, 2, c.relative);
        std::int16_t y = 3, scratch = 0, the = 0, how = 3, what = 3;
        std::int32_t flag = 1;
        HandleInfinitive(*g.context, &y, &scratch, &the, &how, &what, &flag);
        EXPECT_EQ(g.Text(2), c.relativeText);
        EXPECT_EQ(g.Text(3), c.infinitive);
        EXPECT_EQ(g.Pair(3, 1).form, c.form);
        // The relative word's entry is taken back; the infinitive closes a
        // clause of its own.
        EXPECT_EQ(g.context->orderLength, 2);
        // Two entries, less the one taken back, plus the one pushed, give 2 again, so the length
        // alone would not show the change. The item number 3 in entry 2 does.
        EXPECT_EQ(g.context->orderItems[2], 3);
        EXPECT_EQ(CodeAt(*g.context, 3, 2), ',');
        EXPECT_EQ(g.context->verbGroupMarkCount, 1);
    }
}

TEST_F(WalkRules, InfinitiveOwnGroupOrDependent) {
    // After a conjunction it opens a group; after a modal verb it depends
    // on that verb, which gets p24 'i'.
    WorkFixture g;
    g.SetItems({Code({{0, 'c'}}), Code({{0, 'i'}}), Code({{0, '.'}})});
    Entry(g, 1, 1, Code({{0, 'c'}}));
    std::int16_t y = 2, scratch = 0, the = 0, how = 0, what = 0;
    std::int32_t flag = 1;
    HandleInfinitive(*g.context, &y, &scratch, &the, &how, &what, &flag);
    EXPECT_EQ(g.context->orderLength, 2);
    EXPECT_EQ(EntryCodeAt(*g.context, 2, 1), 'j');
    EXPECT_EQ(g.context->verbGroupMarkCount, 1);

    WorkFixture h;
    h.SetItems({Code({{0, 'v'}, {5, 'm'}}), Code({{0, 'i'}}), Code({{0, '.'}})});
    Entry(h, 1, 1, Code({{0, 'v'}, {5, 'm'}}));
    // The verb's group is marked beforehand, so a final count of 1 means that the infinitive added
    // no group of its own.
    MarkVerbGroup(*h.context);
    // Only y is set again; the other arguments keep whatever the first call left in them.
    y = 2;
    HandleInfinitive(*h.context, &y, &scratch, &the, &how, &what, &flag);
    EXPECT_EQ(h.context->orderLength, 2);
    EXPECT_EQ(EntryCodeAt(*h.context, 1, 24), 'i');
    EXPECT_NE(EntryCodeAt(*h.context, 2, 1), 'j');
    EXPECT_EQ(h.context->verbGroupMarkCount, 1);
}

TEST_F(WalkRules, VerbStepPushesJoinedWordFirst) {
    WorkFixture g;
    g.SetItems({Code({{0, 'v'}}), Code({{0, 'j'}, {7, 'b'}}), Code({{0, H(0xA3)}})});
    g.SetItem(3, "$glad#*happy#", {{201, 1}, {202, 1}});
    std::int16_t y = 1;
    std::int32_t flag = 0;
    PushVerbStep(*g.context, &y, &flag);
    // One call consumes all three items: the joined word and the verb swap places and are pushed
    // in that order, and y ends on the adjective, which is not pushed yet.
    EXPECT_EQ(y, 3);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(g.context->orderLength, 2);
    EXPECT_EQ(CodeAt(*g.context, 1, 0), 'j');
    EXPECT_EQ(CodeAt(*g.context, 2, 0), 'v');
    EXPECT_EQ(g.context->verbGroupMarkCount, 1);
    // The '$' variant is kept and loses its mark. The verb is already there, so no "be" is put
    // before the adjective, unlike in the short adjective test above.
    EXPECT_EQ(g.Text(3), "glad#");
}

} // namespace walk_class_rules_test
} // namespace
