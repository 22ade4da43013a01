// The inline rules of the sentence walk on small chunks of items.
#include "driver_rules.h"

#include "synthesis_prepass.h"
#include "walk_class_rules.h"
#include "work_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace driver_rules_test {

using namespace regenmod;
using regenmod::testing::Code;
using regenmod::testing::kAdjectives;
using regenmod::testing::kVerbs;
using regenmod::testing::ParadigmBounds;
using regenmod::testing::WorkFixture;

// Each test lays out a small chunk of coded items in a WorkFixture, points a SentenceWalk at one
// of them and calls a single rule directly, with no loop around it. The rule's effects are then
// read back from the item slots (text, code, paradigm pairs), from the order entries it pushed,
// and from the walk's own fields. Items must come first, since it lays the slots. Entry then adds
// what counts as already pushed, for rules that look back. A new fixture and walk for nearly every
// case keep marks and waiting items from leaking into the next one.
class DriverRules : public ::testing::Test {
protected:
    // A sentence of items given by their codes, starting at item 1.
    static void Items(WorkFixture &g, const std::vector<std::string> &codes) {
        // The n-th code becomes item n, counting from 1. An item that gets no SetItem call
        // afterwards reads "w#", so "w#" in an expectation means that the rule left the text
        // alone. No order entry is made here.
        g.SetItems(codes);
        g.context->sentenceStart = 1;
    }
    // Writes order entry e as if the walk had already pushed the item. The slot is not touched, so
    // a test that needs both to agree passes the same code to Items and to Entry.
    static void Entry(WorkFixture &g, int e, int item, const std::string &code) {
        g.context->orderItems[e] = static_cast<std::int16_t>(item);
        // Entry codes are stored from index 1, so position p of the string lands at index p + 1.
        // Nothing is cleared behind a shorter string, and the row must have room for the whole
        // code after that shift.
        std::copy(code.begin(), code.end(), g.context->orderCodes[e].begin() + 1);
        // The length only grows, so entries can be written in any order. With entry 1 set in a new
        // fixture the length is 1, and the rule's own push lands in entry 2.
        g.context->orderLength =
            std::max<std::int16_t>(g.context->orderLength, static_cast<std::int16_t>(e));
    }
    // No test names this member. As part of the fixture it is constructed before each test body
    // and destroyed after it.
    ParadigmBounds bounds;
};

// Position 3 of the coordinator's code chooses the pair of words. One call at the first member
// does the work for both: it finds the same kind at item 4, records 4 in walk.partner, and numbers
// the two members '1' and '2' at position 6.
TEST_F(DriverRules, PairedCoordinators) {
    struct Case {
        char kind;
        const char *first;
        const char *second;
    };
    // For 'p' the second word is the untouched "w#": the rule writes "either#" at the first
    // member, but leaves the text of the second, though it still gets its '2'.
    for (const Case &c :
         {Case{'g', "both#", "and#"}, Case{'n', "neither#", "nor#"}, Case{'p', "either#", "w#"}}) {
        SCOPED_TRACE(c.kind);
        WorkFixture g;
        // c m , c m .   the two members of the pair are pronouns alike
        Items(g, {Code({{0, 'c'}, {3, c.kind}}), Code({{0, 'm'}, {1, '1'}}), Code({{0, ','}}),
                  Code({{0, 'c'}, {3, c.kind}}), Code({{0, 'm'}, {1, '1'}}), Code({{0, '.'}})});
        SentenceWalk walk;
        walk.position = 1;
        CoordinatorRule(*g.context, walk);
        EXPECT_EQ(g.Text(1), c.first);
        EXPECT_EQ(g.Text(4), c.second);
        EXPECT_EQ(walk.partner, 4);
        EXPECT_EQ(CodeAt(*g.context, 1, 6), '1');
        EXPECT_EQ(CodeAt(*g.context, 4, 6), '2');
        // The second member is already paired: it is left as it is.
        SentenceWalk second;
        // This walk is new and has no partner recorded, so what shows that item 4 is already
        // paired must be kept in the items themselves. The text "x#" is put in so that a second
        // rewrite to "and#" or "nor#" would be seen.
        second.position = 4;
        g.SetItem(4, "x#", {{32000, 0}});
        CoordinatorRule(*g.context, second);
        EXPECT_EQ(g.Text(4), "x#");
    }
}

// The same coordinator, kind 'g' with 'k' at position 5, stands between different neighbours. When
// it turns into "also#" it becomes an adverb: class 'd', with positions 3 and 5 reset to '0' so
// that it no longer carries its coordinator marks. Otherwise its whole code must stay as it was.
TEST_F(DriverRules, AlsoOnlyWhereOneOfItsConditionsHolds) {
    struct Case {
        const char *name;
        char before;
        char after;
        int depth;
        bool also;
    };
    // The first two rows differ only in depth, so a following verb counts only while no clause is
    // open. The fifth row shows that depth 0 alone is not enough: with 'd' before and 'm' after,
    // the word stays.
    const std::vector<Case> cases = {
        {"no clause open, verb after", 'x', 'v', 0, true},
        {"clause open, verb after", 'x', 'v', 1, false},
        {"after a verb before a noun", 'v', 'n', 1, true},
        {"after a question word before a pronoun", 'j', 'm', 1, true},
        {"between an adverb and a pronoun", 'd', 'm', 0, false},
        {"between pronouns", 'm', 'm', 1, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        WorkFixture g;
        Items(g,
              {Code({{0, c.before}}), Code({{0, 'c'}, {3, 'g'}, {5, 'k'}}), Code({{0, c.after}})});
        // The number of open clauses is read from verbGroupMarkCount. Only the count is set, and
        // the marks themselves are not filled in.
        g.context->verbGroupMarkCount = static_cast<std::int16_t>(c.depth);
        const std::string before = g.SlotCode(2);
        SentenceWalk walk;
        walk.position = 2;
        CoordinatorRule(*g.context, walk);
        if (c.also) {
            EXPECT_EQ(g.Text(2), "also#");
            EXPECT_EQ(CodeAt(*g.context, 2, 0), 'd');
            EXPECT_EQ(CodeAt(*g.context, 2, 3), '0');
            EXPECT_EQ(CodeAt(*g.context, 2, 5), '0');
        } else {
            EXPECT_EQ(g.Text(2), "w#");
            EXPECT_EQ(g.SlotCode(2), before);
        }
    }
}

// The word put in place of the object depends on the item before the preposition as well as on the
// object's own code. The object is item 3, so its text is changed while the walk stands on item 2.
TEST_F(DriverRules, PrepositionObjectWords) {
    struct Case {
        const char *name;
        std::string before; // the item before the preposition
        std::string object;
        const char *text;
    };
    // The first three rows share the object 0xE7 and differ in the item before, which alone
    // decides between "what#", "&nothing#" and "something#". In the same way 'm' with 'p' and 'q'
    // gives "somebody#" after a 't' item with 'k', but keeps its "w#" after 'x'.
    const std::vector<Case> cases = {
        {"what after a plain preposition", Code({{0, 'x'}}), Code({{0, H(0xE7)}}), "what#"},
        {"nothing after a negation", Code({{0, 't'}, {5, 'u'}}), Code({{0, H(0xE7)}}), "&nothing#"},
        {"something after a particle", Code({{0, 't'}, {3, 'k'}}), Code({{0, H(0xE7)}}),
         "something#"},
        {"somebody for a person", Code({{0, 't'}, {3, 'k'}}), Code({{0, 'm'}, {4, 'p'}, {5, 'q'}}),
         "somebody#"},
        {"what for a relative pronoun", Code({{0, 'x'}}), Code({{0, 'm'}, {5, 'q'}}), "what#"},
        {"a person's relative is kept", Code({{0, 'x'}}), Code({{0, 'm'}, {4, 'p'}, {5, 'q'}}),
         "w#"},
        {"any after a negating conjunction", Code({{0, 'c'}, {3, 'n'}}), Code({{0, 'a'}, {5, 'q'}}),
         "any#"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        WorkFixture g;
        Items(g, {c.before, Code({{0, 'p'}, {6, '2'}}), c.object, Code({{0, 'x'}})});
        // The item before is given both as slot 1 and as entry 1, as it would stand once pushed.
        // The preposition therefore becomes entry 2.
        Entry(g, 1, 1, c.before);
        SentenceWalk walk;
        walk.position = 2;
        PrepositionRule(*g.context, walk);
        EXPECT_EQ(g.Text(3), c.text);
        // The preposition is pushed and its case governs the clause walk.
        EXPECT_EQ(g.context->orderItems[2], 2);
        // The '2' comes from position 6 of the preposition's code.
        EXPECT_EQ(g.context->caseGovernor, '2');
        // Only a move past the preposition is required, because how many items the rule takes may
        // differ from case to case.
        EXPECT_GT(walk.position, 2);
    }
    // "what" after a plain preposition takes the fixed pronoun code.
    WorkFixture g;
    Items(g,
          {Code({{0, 'x'}}), Code({{0, 'p'}}), Code({{0, H(0xE7)}, {29, 'L'}}), Code({{0, 'x'}})});
    SentenceWalk walk;
    walk.position = 2;
    PrepositionRule(*g.context, walk);
    // The complete code is compared rather than single positions, so anything left over from the
    // object's old code would show, unless kPronounCode has the same value there.
    std::string expected = kPronounCode;
    expected[1] = 'v';
    expected[10] = 'w';
    EXPECT_EQ(g.SlotCode(3), expected);
    EXPECT_EQ(g.Pair(3, 1).paradigm, 32000);
}

// Position 2 with an order length of 1 means that the preposition was pushed and the 0xED item was
// not. That item is left for the next step of the walk; pushing it here as well would put it in
// the order twice.
TEST_F(DriverRules, PrepositionBeforePredicativeVerbLeavesTheWalkThere) {
    WorkFixture g;
    Items(g, {Code({{0, 'p'}, {6, '4'}}), Code({{0, H(0xED)}}), Code({{0, '.'}})});
    SentenceWalk walk;
    walk.position = 1;
    PrepositionRule(*g.context, walk);
    EXPECT_EQ(walk.position, 2);
    EXPECT_EQ(g.context->orderLength, 1);
}

TEST_F(DriverRules, AdverbAfterPrepositionIsMarkedForTheClauseWalk) {
    // p6 '2' with an agreeing adjective after: the "$", 0xE7 and "?" groups go.
    WorkFixture g;
    Items(g, {Code({{0, 'p'}}), Code({{0, 'd'}, {6, '2'}}), Code({{0, 'x'}})});
    // Three groups, each closed by '#', with one pair for each. The groups opened by '$' and '?'
    // are dropped and the unmarked "c#" remains.
    g.SetItem(2, "$a#?b#c#", {{32000, 0}, {32000, 0}, {32000, 0}});
    SentenceWalk walk;
    walk.position = 1;
    PrepositionRule(*g.context, walk);
    EXPECT_EQ(g.Text(2), "c#");
    // The '2' at position 6 is used up and becomes '0'. The 0xA1 at position 7 and the 't' at
    // position 10 are the marks that stay on the item.
    EXPECT_EQ(CodeAt(*g.context, 2, 6), '0');
    EXPECT_EQ(CodeAt(*g.context, 2, 7), H(0xA1));
    EXPECT_EQ(CodeAt(*g.context, 2, 10), 't');
}

// The '*' at position 27 of item 1 changes what happens to item 2. Its '[' would otherwise lead to
// another reading, as in the next test, but here its code stays whole and no clause mark is added.
// Instead the information flows backwards, from the predicative to the verb already pushed.
TEST_F(DriverRules, VerbAfterAStarredItemIsPushedUnchanged) {
    WorkFixture g;
    Items(g, {Code({{0, 'v'}, {27, '*'}}), Code({{0, H(0xED)}, {5, H(0xEF)}, {7, 'k'}, {27, '['}}),
              Code({{0, '.'}})});
    Entry(g, 1, 1, Code({{0, 'v'}}));
    const std::string before = g.SlotCode(2);
    SentenceWalk walk;
    walk.position = 2;
    VerbRule(*g.context, walk);
    EXPECT_EQ(walk.position, 3);
    EXPECT_EQ(g.context->orderLength, 2);
    EXPECT_EQ(g.SlotCode(2), before);
    EXPECT_EQ(g.context->verbGroupMarkCount, 0);
    // The verb entry before takes the predicative's class and marks.
    EXPECT_EQ(EntryCodeAt(*g.context, 1, 0), H(0xED));
    EXPECT_EQ(EntryCodeAt(*g.context, 1, 5), H(0xEF));
    EXPECT_EQ(EntryCodeAt(*g.context, 1, 7), 'k');
    // The mark has to reach the slot of item 1 as well as its entry, since rules read from both.
    EXPECT_EQ(CodeAt(*g.context, 1, 5), H(0xEF));
}

// A '[' at position 27 goes with a second reading stored in positions 11 to 25. Taking it means
// moving those 15 characters to the front, dropping the first text group with its pair, and
// replacing the '[' with 'v' so that the same reading is not taken again.
TEST_F(DriverRules, VerbOpensAClauseAndTakesItsSecondReading) {
    WorkFixture g;
    // Positions 11 to 25 get the distinct letters 'a' to 'o', so a move by the wrong distance
    // would show. Position 11 must arrive at 0 and position 25 at 14, and positions 15 to 25 must
    // then be blank.
    std::string code = Code({{0, 'v'}, {27, '['}});
    for (int pos = 11; pos <= 25; ++pos)
        code[pos] = static_cast<char>('a' + pos - 11);
    Items(g, {Code({{0, 'm'}}), code, Code({{0, '.'}})});
    // The first group has one word and one pair; the second has two words joined by '&' and so two
    // pairs. Once "nice#" is gone, the pairs move down by one: kVerbs + 4 goes from pair 2 to pair
    // 1, and the forms 3 and 2 are both reset to 1.
    g.SetItem(2, "nice#go&on#", {{kAdjectives + 5, 1}, {kVerbs + 4, 3}, {kVerbs + 9, 2}});
    Entry(g, 1, 1, Code({{0, 'm'}}));
    SentenceWalk walk;
    walk.position = 2;
    // Set to 0 beforehand so that the 1 expected at the end can only come from the rule.
    walk.continuation = 0;
    VerbRule(*g.context, walk);
    EXPECT_EQ(g.SlotCode(2).substr(0, 15), "abcdefghijklmno");
    EXPECT_EQ(g.SlotCode(2).substr(15, 11), std::string(11, ' '));
    EXPECT_EQ(CodeAt(*g.context, 2, 27), 'v');
    EXPECT_EQ(g.Text(2), "go&on#");
    EXPECT_EQ(g.Pair(2, 1).paradigm, kVerbs + 4);
    EXPECT_EQ(g.Pair(2, 1).form, 1);
    EXPECT_EQ(g.Pair(2, 2).form, 1);
    EXPECT_EQ(g.context->orderLength, 2);
    EXPECT_EQ(g.context->verbGroupMarkCount, 1);
    EXPECT_EQ(walk.position, 3);
    EXPECT_EQ(walk.continuation, 1);
}

TEST_F(DriverRules, VerbBeforeJoinedWordChangesPlaces) {
    WorkFixture g;
    Items(g, {Code({{0, 'v'}}), Code({{0, 'j'}, {7, 'b'}}), Code({{0, '.'}})});
    // Gives item 2 a text of its own. Item 1 keeps "w#", so the exchange can be read from the
    // texts.
    g.SetItem(2, "j#", {{32000, 0}});
    SentenceWalk walk;
    walk.position = 1;
    VerbRule(*g.context, walk);
    EXPECT_EQ(g.Text(1), "j#");
    EXPECT_EQ(g.Text(2), "w#");
    // Both items are pushed in the one call and the walk goes on at item 3. Stopping at 2 would
    // meet the moved verb a second time.
    EXPECT_EQ(g.context->orderLength, 2);
    EXPECT_EQ(walk.position, 3);
}

TEST_F(DriverRules, PronounCaseAfterPreposition) {
    struct Case {
        std::string before;
        char expected;
    };
    // Position 6 of the preposition selects the pronoun's new value at position 1: '3' gives '6'
    // and 'r' gives '5'. Without a preposition the result is '5' too, so the starting '1' is
    // replaced in all three rows.
    for (const Case &c : {Case{Code({{0, 'p'}, {6, 'r'}}), '5'},
                          Case{Code({{0, 'p'}, {6, '3'}}), '6'}, Case{Code({{0, 'x'}}), '5'}}) {
        WorkFixture g;
        Items(g, {c.before, Code({{0, 'm'}, {1, '1'}, {7, H(0xE7)}})});
        SentenceWalk walk;
        walk.position = 2;
        PronounRule(*g.context, walk);
        EXPECT_EQ(CodeAt(*g.context, 2, 1), c.expected);
        EXPECT_EQ(CodeAt(*g.context, 2, 7), '0');
    }
}

// A question word is either settled at once or remembered by its item number in walk.whatItem or
// walk.howItem, to be settled later. 0 means that nothing is waiting, which works because items
// are numbered from 1.
TEST_F(DriverRules, QuestionWords) {
    // 0xE7 before a negation: "what" at once.
    {
        WorkFixture g;
        Items(g, {Code({{0, H(0xE7)}}), Code({{0, 't'}})});
        SentenceWalk walk;
        walk.position = 1;
        QuestionWordRule(*g.context, walk);
        EXPECT_EQ(g.Text(1), "what#");
        EXPECT_EQ(walk.whatItem, 0);
    }
    // At the sentence start before a short adjective: "what" and the copula.
    {
        WorkFixture g;
        Items(g, {Code({{0, H(0xE7)}}), Code({{0, 'a'}, {1, '1'}, {3, 'n'}}),
                  Code({{0, 'n'}, {10, '0'}})});
        SentenceWalk walk;
        walk.position = 1;
        QuestionWordRule(*g.context, walk);
        EXPECT_EQ(g.Text(1), "what#");
        // The copula takes over the slot of the short adjective: the item gets a verb code, and
        // its first pair becomes kVerbs + 70, the paradigm used for "be" throughout these tests.
        // The noun after it is changed as well, from '0' to 'a' at position 10.
        EXPECT_EQ(g.SlotCode(2).substr(0, 15), "v3re0l100000000");
        EXPECT_EQ(g.Pair(2, 1).paradigm, kVerbs + 70);
        EXPECT_EQ(CodeAt(*g.context, 3, 10), 'a');
    }
    // Anywhere else it waits for a final "?".
    {
        WorkFixture g;
        Items(g, {Code({{0, 'm'}}), Code({{0, H(0xE7)}}), Code({{0, 'v'}})});
        SentenceWalk walk;
        walk.position = 2;
        QuestionWordRule(*g.context, walk);
        EXPECT_EQ(g.Text(2), "w#");
        EXPECT_EQ(walk.whatItem, 2);
    }
    // A 0xAA question word first in the chunk waits for "how#".
    {
        WorkFixture g;
        Items(g, {Code({{0, 'j'}, {7, H(0xAA)}}), Code({{0, 'v'}})});
        SentenceWalk walk;
        walk.position = 1;
        QuestionWordRule(*g.context, walk);
        EXPECT_EQ(walk.howItem, 1);
    }
    // After a verb it becomes a preposition.
    {
        WorkFixture g;
        Items(g, {Code({{0, 'v'}}), Code({{0, 'j'}, {3, 'k'}, {6, '5'}, {7, H(0xAA)}})});
        // The verb before is what makes the difference from the case above, where the same 0xAA
        // word was left waiting. Here its class becomes 'p', and the 'k' at position 3 and the '5'
        // at position 6 both turn into '0'.
        Entry(g, 1, 1, Code({{0, 'v'}}));
        SentenceWalk walk;
        walk.position = 2;
        QuestionWordRule(*g.context, walk);
        EXPECT_EQ(g.SlotCode(2).substr(0, 7), "p  01 0");
        EXPECT_EQ(walk.howItem, 0);
    }
}

TEST_F(DriverRules, RelativeWordsAfterAComma) {
    // "that" after a comma and a verb with a relative antecedent code.
    {
        WorkFixture g;
        // The verb counts as an antecedent because of the 'g' at position 10. The comma stands
        // between it and the question word, so the rule has to look back two items.
        Items(g, {Code({{0, 'x'}}), Code({{0, 'v'}, {10, 'g'}}), Code({{0, ','}}),
                  Code({{0, 'j'}, {7, H(0xA9)}})});
        SentenceWalk walk;
        walk.position = 4;
        QuestionWordRule(*g.context, walk);
        EXPECT_EQ(g.Text(4), "that#");
        EXPECT_EQ(CodeAt(*g.context, 4, 6), H(0xA1));
    }
    // "how" after a comma and a definite pronoun, which goes with the
    // preposition before it.
    {
        WorkFixture g;
        Items(g, {Code({{0, 'p'}}), Code({{0, 'm'}, {8, 't'}}), Code({{0, ','}}),
                  Code({{0, 'j'}, {7, H(0xAA)}})});
        Entry(g, 1, 1, Code({{0, 'p'}}));
        Entry(g, 2, 2, Code({{0, 'm'}}));
        Entry(g, 3, 3, Code({{0, ','}}));
        SentenceWalk walk;
        walk.position = 4;
        // The word is entered as already waiting, so the test can see that settling it as "how#"
        // sets howItem back to 0. Otherwise it could be settled a second time.
        walk.howItem = 4;
        QuestionWordRule(*g.context, walk);
        EXPECT_EQ(g.Text(4), "how#");
        // A word that goes is not removed from the chunk: its text is cut to a bare "#" and its
        // slot stays, so item numbers held in entries and in the walk remain valid. The pronoun is
        // also recoded as 'd', in slot and entry alike.
        EXPECT_EQ(g.Text(2), "#");
        EXPECT_EQ(g.Text(1), "#");
        EXPECT_EQ(CodeAt(*g.context, 2, 0), 'd');
        EXPECT_EQ(EntryCodeAt(*g.context, 2, 0), 'd');
        EXPECT_EQ(walk.howItem, 0);
    }
}

TEST_F(DriverRules, ComparativeMoreAfterComparativeAdverb) {
    WorkFixture g;
    Items(g, {Code({{0, 'd'}, {1, H(0xE9)}, {3, '0'}}), Code({{0, 'd'}, {3, '0'}, {6, '2'}})});
    // The '$' and '?' groups are dropped first, leaving "much#". "more" is then joined to it with
    // '&', while the comparative adverb before it is emptied, so the comparison is expressed only
    // once.
    g.SetItem(2, "$x#?y#much#", {{32000, 0}, {32000, 0}, {32000, 0}});
    Entry(g, 1, 1, Code({{0, 'd'}}));
    SentenceWalk walk;
    walk.position = 2;
    AdverbRule(*g.context, walk);
    EXPECT_EQ(g.Text(1), "#");
    EXPECT_EQ(g.Text(2), "much&more#");
    EXPECT_EQ(g.context->orderLength, 2);
    EXPECT_EQ(walk.position, 3);
}

TEST_F(DriverRules, MarkedAdverbJoinsTheAdjectiveAfterIt) {
    WorkFixture g;
    Items(g, {Code({{0, 'd'}, {3, '0'}, {4, 'x'}, {6, '3'}}), Code({{0, 'a'}, {4, 'z'}}),
              Code({{0, 'n'}}), Code({{0, '.'}})});
    // Here the '?' group is the one that is used: "very" is joined to the adjective with a space
    // and "quite#" is dropped. With '2' at position 6, in the tests above, the '?' group is the
    // one that goes.
    g.SetItem(1, "?very#quite#", {{32000, 0}, {32000, 0}});
    g.SetItem(2, "good#", {{kAdjectives + 1, 1}});
    SentenceWalk walk;
    walk.position = 1;
    AdverbRule(*g.context, walk);
    EXPECT_EQ(g.Text(1), "#");
    EXPECT_EQ(g.Text(2), "very good#");
    EXPECT_EQ(CodeAt(*g.context, 1, 6), '0');
    // A join past 86 characters leaves both texts.
    WorkFixture h;
    // 50 and 40 letters make 90, which is over the limit of 86. The direct call shows that the
    // merge refuses with false, and the rule then runs on the same items. Neither text may be cut
    // short or emptied.
    Items(h, {Code({{0, 'd'}, {3, '0'}, {4, 'x'}}), Code({{0, 'a'}}), Code({{0, 'n'}})});
    h.SetItem(1, std::string(50, 'a') + "#");
    h.SetItem(2, std::string(40, 'b') + "#");
    EXPECT_FALSE(MergeTextIntoNext(*h.context, 1));
    // The walk is reused from the first part, so it has to be put back on item 1.
    walk.position = 1;
    AdverbRule(*h.context, walk);
    EXPECT_EQ(h.Text(1), std::string(50, 'a') + "#");
    EXPECT_EQ(h.Text(2), std::string(40, 'b') + "#");
}

// The return value tells the caller what to do next. On true the item still has class 0xA3 and is
// to be handled again; on false it has been recoded with "be" as its first pair. The position does
// not move in either case, so the caller must not take it as a sign of progress.
TEST_F(DriverRules, PredicativeRedoOrRecode) {
    struct Case {
        const char *name;
        std::vector<std::string> codes;
        int at;
        int depth;
        bool redo;
    };
    // The second and third rows differ only in the class after the predicative, noun or pronoun,
    // and the last two only in the number of open clauses. Each pair isolates one condition.
    const std::vector<Case> cases = {
        {"a verb follows", {Code({{0, H(0xA3)}}), Code({{0, 'v'}})}, 1, 0, true},
        {"first, before an agreeing noun",
         {Code({{0, H(0xA3)}}), Code({{0, 'n'}, {1, '1'}, {3, 'n'}})},
         1,
         0,
         false},
        {"first, before a pronoun",
         {Code({{0, H(0xA3)}}), Code({{0, 'm'}, {1, '1'}, {3, 'n'}})},
         1,
         0,
         true},
        {"after a preposition",
         {Code({{0, 'p'}}), Code({{0, H(0xA3)}}), Code({{0, 'x'}})},
         2,
         0,
         true},
        {"after a noun", {Code({{0, 'n'}}), Code({{0, H(0xA3)}}), Code({{0, '.'}})}, 2, 0, false},
        {"clause open without a comma",
         {Code({{0, 'n'}}), Code({{0, H(0xA3)}}), Code({{0, '.'}})},
         2,
         1,
         true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        WorkFixture g;
        Items(g, c.codes);
        g.context->verbGroupMarkCount = static_cast<std::int16_t>(c.depth);
        // Mark 1 leads to order entry 1, and that entry to item 1, so the open clause of the last
        // row starts at the first item. In the other rows the count is 0 and no clause is open.
        g.context->verbGroupMarks[1] = 1;
        g.context->orderItems[1] = 1;
        SentenceWalk walk;
        walk.position = static_cast<std::int16_t>(c.at);
        walk.continuation = 0;
        const bool redo = PredicativeRule(*g.context, walk);
        EXPECT_EQ(redo, c.redo);
        EXPECT_EQ(walk.position, c.at);
        if (!redo) {
            // Recoded as the clause's predicate with "be" in front.
            EXPECT_NE(CodeAt(*g.context, c.at, 0), H(0xA3));
            EXPECT_EQ(g.Pair(c.at, 1).paradigm, kVerbs + 70);
            EXPECT_EQ(walk.continuation, 1);
        } else {
            EXPECT_EQ(CodeAt(*g.context, c.at, 0), H(0xA3));
        }
    }
}

TEST_F(DriverRules, AdjectiveOpeningAClause) {
    // After a comma and a definite pronoun: "what", and the two go.
    {
        WorkFixture g;
        Items(g, {Code({{0, 'm'}, {8, 't'}}), Code({{0, ','}}),
                  Code({{0, 'a'}, {1, '1'}, {5, 'q'}, {7, H(0xA1)}}), Code({{0, 'x'}})});
        Entry(g, 1, 1, Code({{0, 'm'}, {8, 't'}}));
        Entry(g, 2, 2, Code({{0, ','}}));
        SentenceWalk walk;
        walk.position = 3;
        ClauseStartAdjectiveRule(*g.context, walk);
        EXPECT_EQ(g.Text(3), "what#");
        EXPECT_EQ(g.Text(2), "#");
        EXPECT_EQ(g.Text(1), "#");
        // The pronoun's entry is marked at position 5 as well as having its text emptied, while
        // the adjective that became "what#" keeps its own 'q' there.
        EXPECT_EQ(EntryCodeAt(*g.context, 1, 5), 'w');
        EXPECT_EQ(CodeAt(*g.context, 3, 5), 'q');
    }
    // Before a noun it agrees with it is its determiner; before one it does
    // not agree with it stays as it is.
    for (const auto &[nounCase, agrees] :
         std::vector<std::pair<char, bool>>{{'1', true}, {'4', false}}) {
        SCOPED_TRACE(nounCase);
        WorkFixture g;
        // Both items have 'm' at position 3, so the noun's value at position 1 alone decides: '1'
        // matches the adjective and '4' does not.
        Items(g, {Code({{0, 'a'}, {1, '1'}, {3, 'm'}, {5, 'q'}, {7, H(0xA1)}}),
                  Code({{0, 'n'}, {1, nounCase}, {3, 'm'}})});
        SentenceWalk walk;
        walk.position = 1;
        ClauseStartAdjectiveRule(*g.context, walk);
        // On agreement the 'q' is moved rather than lost: position 5 becomes 'a', position 4
        // becomes 't', and the 'q' is kept at position 11. Without agreement all three positions
        // stay as they were.
        EXPECT_EQ(CodeAt(*g.context, 1, 5), agrees ? 'a' : 'q');
        EXPECT_EQ(CodeAt(*g.context, 1, 4), agrees ? 't' : ' ');
        EXPECT_EQ(CodeAt(*g.context, 1, 11), agrees ? 'q' : ' ');
        EXPECT_EQ(g.Text(1), "w#");
    }
}

// Here the '[' does not lead to the second reading. After the noun the first one, "kind#", is kept
// and "go#" is dropped with its pair. "be" is put in front as an empty word before '&', whose form
// comes from pair 1, so the adjective's pair moves to place 2.
TEST_F(DriverRules, VerbAfterANounTakesBeWithItsAdjectiveReading) {
    WorkFixture g;
    std::string code = Code({{0, 'v'}, {6, '5'}, {7, '3'}, {27, '['}});
    // Positions 8 to 25 are filled so that clearing them can be seen: all 18 must be blank
    // afterwards, and the '5' and '3' at positions 6 and 7 must become '0'.
    for (int pos = 8; pos <= 25; ++pos)
        code[pos] = 'k';
    Items(g, {Code({{0, 'n'}, {1, '1'}, {3, 'm'}}), code, Code({{0, '.'}})});
    g.SetItem(2, "kind#go#", {{kAdjectives + 5, 1}, {kVerbs + 4, 3}});
    Entry(g, 1, 1, Code({{0, 'n'}, {1, '1'}, {3, 'm'}}));
    SentenceWalk walk;
    walk.position = 2;
    VerbRule(*g.context, walk);
    EXPECT_EQ(g.Text(2), "&kind#");
    EXPECT_EQ(g.Pair(2, 1).paradigm, kVerbs + 70);
    EXPECT_EQ(g.Pair(2, 1).form, 2);
    EXPECT_EQ(g.Pair(2, 2).paradigm, kAdjectives + 5);
    EXPECT_EQ(g.SlotCode(2).substr(0, 8), "v     00");
    EXPECT_EQ(g.SlotCode(2).substr(8, 18), std::string(18, ' '));
    EXPECT_EQ(CodeAt(*g.context, 2, 27), 'v');
}

// The 0xEF at position 7 of the first verb reaches forward to a later verb, which becomes class
// 'i'. In the second row it does so across a pronoun.
TEST_F(DriverRules, VerbOfWishMakesTheNextVerbAnInfinitive) {
    const std::string wish = Code({{0, 'v'}, {7, H(0xEF)}});
    const std::string second = Code({{0, 'v'}, {1, '1'}, {2, 'f'}, {3, 'p'}});
    struct Case {
        const char *name;
        std::vector<std::string> codes;
        int infinitive;
    };
    const std::vector<Case> cases = {
        {"right after it", {wish, second, Code({{0, '.'}})}, 2},
        {"one item later", {wish, Code({{0, 'm'}}), second, Code({{0, '.'}})}, 3},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        WorkFixture g;
        Items(g, c.codes);
        // The infinitive loses the word before it: "you" goes together with its pair, so kVerbs +
        // 4 moves from pair 2 to pair 1 and its form 3 becomes 1.
        g.SetItem(c.infinitive, "you&go#", {{32000, 0}, {kVerbs + 4, 3}});
        SentenceWalk walk;
        walk.position = 1;
        VerbRule(*g.context, walk);
        // The walk moves past the wishing verb only. The infinitive has been recoded ahead of time
        // and is still to be visited.
        EXPECT_EQ(walk.position, 2);
        EXPECT_EQ(CodeAt(*g.context, c.infinitive, 0), 'i');
        EXPECT_EQ(g.Text(c.infinitive), "go#");
        EXPECT_EQ(g.Pair(c.infinitive, 1).paradigm, kVerbs + 4);
        EXPECT_EQ(g.Pair(c.infinitive, 1).form, 1);
    }
}

TEST_F(DriverRules, MarkedAdverbAsThePredicate) {
    struct Case {
        const char *name;
        std::vector<std::string> codes;
        bool predicate;
    };
    const std::string adverb = Code({{0, 'd'}, {3, 'k'}});
    // The first row is the only one that passes: the adverb has 'k' at position 3, a pronoun with
    // '3' at position 1 stands before it, and no verb follows. Each later row breaks one of these
    // conditions.
    const std::vector<Case> cases = {
        {"after a third-person pronoun",
         {Code({{0, 'm'}, {1, '3'}}), adverb, Code({{0, '.'}})},
         true},
        {"after a first-person pronoun",
         {Code({{0, 'm'}, {1, '1'}}), adverb, Code({{0, '.'}})},
         false},
        {"after a verb", {Code({{0, 'v'}}), adverb, Code({{0, '.'}})}, false},
        {"before a verb", {Code({{0, 'x'}}), adverb, Code({{0, 'v'}})}, false},
        {"an ordinary adverb",
         {Code({{0, 'm'}, {1, '3'}}), Code({{0, 'd'}, {3, '0'}}), Code({{0, '.'}})},
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        WorkFixture g;
        Items(g, c.codes);
        Entry(g, 1, 1, c.codes[0]);
        SentenceWalk walk;
        walk.position = 2;
        AdverbRule(*g.context, walk);
        EXPECT_EQ(walk.position, 3);
        // The adverb is pushed once whether or not it becomes the predicate; the outcome shows in
        // its class, in its first pair and in the clause mark.
        EXPECT_EQ(g.context->orderLength, 2);
        EXPECT_EQ(g.context->orderItems[2], 2);
        EXPECT_EQ(CodeAt(*g.context, 2, 0), c.predicate ? H(0xED) : 'd');
        EXPECT_EQ(g.context->verbGroupMarkCount, c.predicate ? 1 : 0);
        EXPECT_EQ(g.Pair(2, 1).paradigm, c.predicate ? kVerbs + 70 : 32000);
    }
    // First after a conjunction and before a comma, in the genitive: pushed
    // at once with its clause mark.
    WorkFixture g;
    Items(g, {Code({{0, 'c'}}), Code({{0, 'd'}, {3, 'k'}, {6, '2'}}), Code({{0, ','}})});
    // The entry has a '2' at position 1 that the slot lacks, so here the two descriptions of item
    // 1 differ on purpose of the set-up.
    Entry(g, 1, 1, Code({{0, 'c'}, {1, '2'}}));
    SentenceWalk walk;
    walk.position = 2;
    AdverbRule(*g.context, walk);
    EXPECT_EQ(walk.position, 3);
    EXPECT_EQ(g.context->orderLength, 2);
    EXPECT_EQ(g.context->verbGroupMarkCount, 1);
    EXPECT_EQ(CodeAt(*g.context, 2, 0), H(0xED));
}

// The letter counts only at the position that belongs to the item's class: 'g' at 4 for 'a', but
// 'f' or 'w' at 10 for 'v' and 0xED. Item 5 has 'g' at 10 and still fails because its class is
// 'm'.
TEST_F(DriverRules, CodeTests) {
    WorkFixture g;
    Items(g, {Code({{0, 'a'}, {4, 'g'}}), Code({{0, 'v'}, {10, 'f'}}), Code({{0, 'n'}, {4, 'x'}}),
              Code({{0, H(0xED)}, {10, 'w'}}), Code({{0, 'm'}, {10, 'g'}})});
    EXPECT_TRUE(IsRelativeAntecedent(*g.context, 1));
    EXPECT_TRUE(IsRelativeAntecedent(*g.context, 2));
    EXPECT_FALSE(IsRelativeAntecedent(*g.context, 3));
    EXPECT_TRUE(IsRelativeAntecedent(*g.context, 4));
    EXPECT_FALSE(IsRelativeAntecedent(*g.context, 5));
    EXPECT_TRUE(IsCodeF(*g.context, 2));
    EXPECT_FALSE(IsCodeF(*g.context, 4));
    EXPECT_TRUE(IsCodeXwli(*g.context, 4));
    EXPECT_FALSE(IsCodeXwli(*g.context, 2));
    // Past the last slot every test reads a blank code.
    EXPECT_FALSE(IsRelativeAntecedent(*g.context, 251));
    EXPECT_FALSE(IsCodeXwli(*g.context, 300));
}

} // namespace driver_rules_test
} // namespace
