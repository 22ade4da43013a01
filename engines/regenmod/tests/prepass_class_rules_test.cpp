// The pre-pass rules by class letter, run through the whole pass on small
// chunks of items.
#include "prepass_class_rules.h"

#include "driver_rules.h"
#include "synthesis_prepass.h"
#include "work_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

namespace prepass_class_rules_test {

using namespace regenmod;
using regenmod::testing::Code;
using regenmod::testing::kAdjectives;
using regenmod::testing::kVerbs;
using regenmod::testing::ParadigmBounds;
using regenmod::testing::WorkFixture;

class ClassRules : public ::testing::Test {
protected:
    // As a member it is in place before the test body starts and goes away after it. The
    // WorkFixture objects are made inside the tests instead, because a pass changes the items and
    // a second scenario needs new ones.
    ParadigmBounds bounds;
};

struct TextCase {
    const char *name;
    std::vector<std::string> codes;
    // Items count from 1, while codes is a vector from 0: item 1 is codes[0].
    int item;
    std::string text;
    char class0; // the item's class afterwards
};

TEST_F(ClassRules, QuantifierRenderings) {
    // These three codes differ in two places: position 1 ('g' or 'v') and the negation mark 0xEF
    // at position 13. Together with the item that follows, they decide between "all", "not all",
    // "only" and "in total".
    const std::string all = Code({{0, 'a'}, {1, 'g'}, {3, 'k'}, {5, 'r'}});
    const std::string notAll = Code({{0, 'a'}, {1, 'v'}, {3, 'k'}, {5, 'r'}, {13, H(0xEF)}});
    const std::string notOnly = Code({{0, 'a'}, {1, 'g'}, {3, 'k'}, {5, 'r'}, {13, H(0xEF)}});
    // The 'p' at position 4 is the whole difference between person and thing, and so between
    // "everyone" and "everything".
    const std::string person = Code({{0, 'm'}, {4, 'p'}, {5, 'q'}});
    const std::string thing = Code({{0, 'm'}, {5, 'q'}});
    const std::string x = Code({{0, 'x'}});
    // The same code reads differently by its surroundings: notOnly before a full stop is "only",
    // but after a full stop, at the start of a sentence, it is "in total", both with class 'd'.
    // The last row cuts out position 13 and puts a blank there, which removes the negation and
    // gives plain "all". The readings of class 'm' stand for a pronoun.
    const std::vector<TextCase> cases = {
        {"everyone after a comma", {all, Code({{0, ','}}), person, x, x}, 1, "everyone#", 'm'},
        {"everything after a comma", {all, Code({{0, ','}}), thing, x, x}, 1, "everything#", 'm'},
        {"not everyone", {notAll, Code({{0, ','}}), person, x, x}, 1, "not everyone#", 'm'},
        {"all before a verb",
         {Code({{0, 'a'}, {1, 'v'}, {5, 'r'}}), Code({{0, 'v'}})},
         1,
         "all#",
         'm'},
        {"not all before a verb", {notAll, Code({{0, 'v'}})}, 1, "not all#", 'm'},
        {"everyone before a third-person verb",
         {Code({{0, 'a'}, {1, 'v'}, {5, 'r'}}), Code({{0, 'v'}, {1, '3'}, {3, 'p'}})},
         1,
         "everyone#",
         'm'},
        {"only before a full stop", {notOnly, Code({{0, '.'}})}, 1, "only#", 'd'},
        {"in total at a sentence start", {x, Code({{0, '.'}}), notOnly, x}, 3, "in total#", 'd'},
        {"all inside a sentence",
         {x, notOnly.substr(0, 13) + ' ' + notOnly.substr(14), x},
         2,
         "all#",
         'm'},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // New for each row, since the pass rewrites both the items and the state of the context.
        WorkFixture g;
        g.SetItems(c.codes);
        std::int16_t pending = 0;
        SynthesisPrePass(*g.context, &pending);
        EXPECT_EQ(g.Text(c.item), c.text);
        EXPECT_EQ(CodeAt(*g.context, c.item, 0), c.class0);
        EXPECT_EQ(g.context->sentenceStart, 1);
    }
}

TEST_F(ClassRules, ComparativeAdverbRenderings) {
    const std::string more = Code({{0, 'd'}, {1, H(0xE9)}});
    WorkFixture g;
    // "more" before a comparison item changes places with it.
    g.SetItems({more, Code({{0, 'h'}}), Code({{0, 'a'}, {1, '2'}, {3, 'p'}})});
    // SetItems has to come first: it gives the items their codes and a default text, which this
    // call then replaces for item 2.
    g.SetItem(2, "than#", {{32000, 0}});
    SynthesisPrePass(*g.context, nullptr);
    EXPECT_EQ(g.Text(1), "than#");
    EXPECT_EQ(g.Text(2), "more");
    // The moved word becomes an adjective, and its '2' comes from position 1 of the adjective in
    // item 3.
    EXPECT_EQ(CodeAt(*g.context, 2, 0), 'a');
    EXPECT_EQ(CodeAt(*g.context, 2, 1), '2');

    // "else" after an indefinite adjective, appended after a pronoun.
    WorkFixture h;
    h.SetItems({Code({{0, 'a'}, {1, '4'}, {3, 'm'}, {5, 'q'}}), more});
    SynthesisPrePass(*h.context, nullptr);
    EXPECT_EQ(h.Text(2), "else#");
    EXPECT_EQ(CodeAt(*h.context, 2, 0), 'a');
    // The case '4' is copied from the indefinite adjective before it.
    EXPECT_EQ(CodeAt(*h.context, 2, 1), '4');
    WorkFixture k;
    k.SetItems({Code({{0, 'm'}, {5, 'q'}}), more});
    k.SetItem(1, "who#what#", {{32000, 0}, {32000, 0}});
    SynthesisPrePass(*k.context, nullptr);
    // The word is joined to both readings of the pronoun, not just the first, and item 2 is
    // emptied because its word now lives in item 1.
    EXPECT_EQ(k.Text(1), "who&else#what&else#");
    EXPECT_EQ(k.Text(2), "#");

    // "some more" before a noun in the genitive.
    WorkFixture m;
    m.SetItems({more, Code({{0, 'n'}, {1, '2'}, {3, 'n'}})});
    SynthesisPrePass(*m.context, nullptr);
    EXPECT_EQ(m.Text(1), "some more#");
    // The phrase now governs the noun: position 6 carries '2', the case found at position 1 of the
    // noun.
    EXPECT_EQ(CodeAt(*m.context, 1, 6), '2');
}

TEST_F(ClassRules, PairedTheAndWhatOfAComparison) {
    const std::string half = Code({{0, 'c'}, {7, H(0xEC)}});
    // At the start it waits for its pair.
    WorkFixture g;
    g.SetItems({half, Code({{0, 'x'}})});
    std::int16_t pending = 0;
    SynthesisPrePass(*g.context, &pending);
    // The pointer reports a first half still without its partner; in the next scenario, where the
    // word is read as a pronoun, it stays 0. Callers that pass nullptr do without this report.
    EXPECT_EQ(pending, 1);
    // After a preposition it is the pronoun "what".
    WorkFixture h;
    h.SetItems({Code({{0, 'x'}}), Code({{0, 'p'}, {6, '3'}}), half, Code({{0, 'x'}})});
    pending = 0;
    SynthesisPrePass(*h.context, &pending);
    EXPECT_EQ(h.Text(3), "what#");
    std::string expected = kPronounCode;
    // The whole code is compared with kPronounCode, so position 1 is the one place allowed to
    // differ. It becomes '6' although the preposition has '3' at position 6.
    expected[1] = '6';
    EXPECT_EQ(h.SlotCode(3), expected);
    EXPECT_EQ(pending, 0);
    // After a negating conjunction and a preposition: "anything".
    WorkFixture k;
    k.SetItems({Code({{0, 'c'}, {3, 'n'}}), Code({{0, 'p'}, {6, 'r'}}), half, Code({{0, 'x'}})});
    SynthesisPrePass(*k.context, nullptr);
    EXPECT_EQ(k.Text(3), "anything#");
    // The negating conjunction is emptied. The preposition between them has 'r' at position 6, and
    // the pronoun gets '5' at position 1.
    EXPECT_EQ(k.Text(1), "#");
    EXPECT_EQ(CodeAt(*k.context, 3, 1), '5');
    // After a comma and a definite pronoun: "what" with case '5'.
    WorkFixture m;
    m.SetItems({Code({{0, 'x'}}), Code({{0, 'm'}, {8, 't'}}), Code({{0, ','}}), half});
    SynthesisPrePass(*m.context, nullptr);
    EXPECT_EQ(m.Text(4), "what#");
    EXPECT_EQ(CodeAt(*m.context, 4, 1), '5');
}

TEST_F(ClassRules, DashAfterPronounBecomesBe) {
    WorkFixture g;
    g.SetItems({Code({{0, 'b'}, {12, '1'}, {14, 'n'}}), Code({{0, '-'}}), Code({{0, 'n'}})});
    SynthesisPrePass(*g.context, nullptr);
    // The dash turns into a full verb code: third person at position 1, present at 2 and 'e' at 3.
    // Form 2 of paradigm 70 goes with it; the plural counterpart further down has 'p' at position
    // 3 and form 3.
    EXPECT_EQ(g.SlotCode(2).substr(0, 15), "v3re0l100000000");
    EXPECT_EQ(g.Pair(2, 1).paradigm, kVerbs + 70);
    EXPECT_EQ(g.Pair(2, 1).form, 2);
    EXPECT_EQ(CodeAt(*g.context, 1, 0), 'm');
    // This '1' comes from position 12 of the old code, where the pronoun carried it before its
    // class changed from 'b' to 'm'.
    EXPECT_EQ(CodeAt(*g.context, 1, 1), '1');
    EXPECT_EQ(CodeAt(*g.context, 1, 10), 't');
}

TEST_F(ClassRules, SeveralAfterAnAdjectiveAndConjunction) {
    WorkFixture g;
    // The adverb copies the adjective on the far side of the conjunction: class 'a', the '1' of
    // position 1 and the 'h' of position 5.
    g.SetItems({Code({{0, 'a'}, {1, '1'}, {3, 'p'}, {5, 'h'}}), Code({{0, 'c'}}),
                Code({{0, 'd'}, {3, H(0xAD)}}), Code({{0, 'x'}})});
    SynthesisPrePass(*g.context, nullptr);
    EXPECT_EQ(g.Text(3), "several#");
    EXPECT_EQ(g.Pair(3, 1).paradigm, kVerbs + 1);
    EXPECT_EQ(CodeAt(*g.context, 3, 0), 'a');
    EXPECT_EQ(CodeAt(*g.context, 3, 5), 'h');
    EXPECT_EQ(CodeAt(*g.context, 3, 7), H(0xA1));
    EXPECT_EQ(CodeAt(*g.context, 3, 1), '1');
    // The 'h' is moved rather than copied, so the first adjective no longer has it.
    EXPECT_EQ(CodeAt(*g.context, 1, 5), '0');
}

TEST_F(ClassRules, MarksForTheWalk) {
    struct Case {
        const char *name;
        std::vector<std::string> codes;
        int item;
        int pos;
        char expected;
    };
    // Two rows guard against too much being changed: a digit after a noun keeps its class, and a
    // class letter without a rule keeps position 1. The digit at the start shows the other side,
    // with 't' set at position 10.
    const std::vector<Case> cases = {
        {"digit at the start is a noun", {Code({{0, '7'}}), Code({{0, 'x'}})}, 1, 10, 't'},
        {"digit after a noun stays", {Code({{0, 'n'}}), Code({{0, '7'}})}, 2, 0, '7'},
        {"marked adverb before an adjective",
         {Code({{0, 'd'}, {3, 'k'}}), Code({{0, 'a'}, {1, '4'}}), Code({{0, 'x'}})},
         1,
         4,
         'x'},
        {"noun before a comparison", {Code({{0, 'n'}, {5, 'n'}}), Code({{0, 'h'}})}, 1, 10, 't'},
        {"comparison word", {Code({{0, 'h'}}), Code({{0, 'x'}})}, 1, 5, 'h'},
        {"short adverb after a preposition",
         {Code({{0, 'p'}}), Code({{0, 'l'}, {3, 'k'}})},
         2,
         0,
         'd'},
        {"predicative before an adjective opens a clause",
         {Code({{0, H(0xA3)}}), Code({{0, 's'}, {1, '3'}}), Code({{0, 'x'}})},
         1,
         7,
         H(0xA1)},
        {"a letter with no rule", {Code({{0, 'e'}, {1, 'j'}}), Code({{0, 'n'}})}, 1, 1, 'j'},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        WorkFixture g;
        g.SetItems(c.codes);
        SynthesisPrePass(*g.context, nullptr);
        EXPECT_EQ(CodeAt(*g.context, c.item, c.pos), c.expected);
    }
}

struct RuleCase {
    const char *name;
    std::vector<std::string> codes;
    std::vector<std::pair<int, std::string>> texts; // items whose text is not "w#"
    int item;
    // Positions count from 0, without the length byte of the slot.
    std::vector<std::pair<int, char>> positions; // expected code positions of item
    std::string text;                            // expected text; empty: not checked
};

TEST_F(ClassRules, RulesByClassLetter) {
    const std::string x = Code({{0, 'x'}});
    // Leading signs in the texts mark readings for one use. With "!a#b#" the short form keeps "b#"
    // after a preposition, where it is an adverb, but "a#" when it governs the noun after it and
    // becomes class 'p'. Before a full stop "!a#?b#c#" loses both marked readings and leaves "c#".
    // In "$so#thus#" the marked one wins, and "?very#much#" gives "very" when it joins the adverb
    // after it. Rows that swap two items check item 1, where the word from item 2 must now stand
    // with the noun's case, number or gender letters.
    const std::vector<RuleCase> cases = {
        {"short adverb after a preposition",
         {Code({{0, 'p'}}), Code({{0, 'l'}, {3, 'k'}, {4, 'x'}, {6, '3'}})},
         {{2, "!a#b#"}},
         2,
         {{0, 'd'}, {3, '0'}, {6, '0'}, {7, H(0xA1)}},
         "b#"},
        {"short form governing the noun after it",
         {Code({{0, 'l'}, {6, '2'}}), Code({{0, 'n'}, {1, '2'}})},
         {{1, "!a#b#"}},
         1,
         {{0, 'p'}},
         "a#"},
        {"short form before a full stop",
         {x, Code({{0, 'l'}, {3, 'k'}, {5, 'k'}, {7, 'k'}}), Code({{0, '.'}})},
         {{2, "!a#?b#c#"}},
         2,
         {{0, 'd'}, {3, '0'}, {5, '0'}, {7, '0'}, {27, '0'}},
         "c#"},
        {"short form inside a clause",
         {x, Code({{0, 'l'}, {3, 'k'}, {4, 'x'}, {6, '5'}}), Code({{0, 'v'}})},
         {},
         2,
         {{0, 'd'}, {3, '0'}, {6, '0'}, {7, H(0xA1)}},
         ""},
        {"noun takes the case of the verb's object",
         {Code({{0, 'x'}, {6, '4'}}), Code({{0, 'n'}, {1, 'j'}})},
         {},
         2,
         {{1, '4'}},
         ""},
        {"noun first in the chunk", {Code({{0, 'n'}, {1, 'j'}})}, {}, 1, {{1, 'v'}}, ""},
        {"adjective before a noun takes its case row",
         {Code({{0, 'a'}, {1, H(0xA6)}}), Code({{0, 'n'}, {1, '5'}})},
         {},
         1,
         {{1, '5'}, {3, 'k'}},
         ""},
        {"postposed determiner goes before its noun",
         {Code({{0, 'n'}, {1, '2'}, {3, 'm'}}), Code({{0, 'a'}, {1, 'g'}, {5, 'q'}})},
         {{1, "dog#"}, {2, "that#"}},
         1,
         {{0, 'a'}, {1, '2'}, {3, 'm'}, {4, 't'}, {5, 'a'}, {11, 'q'}},
         "that#"},
        {"adjective marked 0xE4 goes before the noun",
         {Code({{0, 'n'}, {1, '3'}, {3, 'f'}}), Code({{0, 'a'}, {7, H(0xE4)}})},
         {{2, "own#"}},
         1,
         {{0, 'a'}, {1, '3'}, {3, 'f'}, {7, H(0xA1)}},
         "own#"},
        {"demonstrative after an agreeing pronoun goes",
         {Code({{0, 'm'}, {3, 'f'}}), Code({{0, 'a'}, {3, 'f'}, {5, H(0xA9)}})},
         {},
         2,
         {{5, '0'}},
         "#"},
        {"demonstrative before a noun marks the article",
         {Code({{0, 'a'}, {5, H(0xA9)}}), Code({{0, 'n'}})},
         {},
         1,
         {{4, 'z'}},
         "#"},
        {"demonstrative after a preposition takes its place",
         {Code({{0, 'p'}, {6, '6'}}), Code({{0, 'a'}, {5, H(0xA9)}}), Code({{0, 'm'}})},
         {{1, "about#"}},
         2,
         {{0, 'p'}, {5, '0'}, {6, '6'}},
         "about#"},
        {"adverb after an adjective keeps the dollar reading",
         {Code({{0, 's'}}), Code({{0, 'd'}, {3, H(0xE8)}})},
         {{2, "$so#thus#"}},
         2,
         {},
         "so#"},
        {"marked adverb joins the adverb after it",
         {Code({{0, 's'}}), Code({{0, 'd'}, {3, 'k'}, {4, 'x'}, {6, '4'}}),
          Code({{0, 'd'}, {3, '0'}})},
         {{2, "?very#much#"}, {3, "well#"}},
         3,
         {},
         "very well#"},
        {"pronoun before a noun becomes its adjective",
         {Code({{0, 'b'}, {1, '0'}, {9, 'z'}}), Code({{0, 'n'}, {1, '3'}, {3, 'f'}})},
         {{1, "!its#it#"}},
         1,
         {{0, 'a'}, {1, '3'}, {3, 'f'}, {9, ' '}},
         "its#"},
        {"pronoun standing alone",
         {Code({{0, 'b'},
                {1, '9'},
                {3, 'q'},
                {12, '1'},
                {13, '2'},
                {14, '3'},
                {15, '4'},
                {16, '5'},
                {17, '6'},
                {18, '7'}}),
          x},
         {},
         1,
         {{0, 'm'}, {1, '1'}, {2, '2'}, {3, '3'}, {6, '6'}, {7, '0'}, {8, ' '}, {10, 't'}},
         ""},
        {"pronoun before a noun phrase is the copula",
         {x, Code({{0, 'b'}, {1, 'v'}, {3, 'n'}}), Code({{0, 'n'}, {3, 'm'}})},
         {},
         2,
         {{0, H(0xED)}, {1, '0'}, {2, 'r'}, {6, '1'}},
         "#"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        WorkFixture g;
        g.SetItems(c.codes);
        // Three pairs cover the longest text here, "!a#?b#c#", with one word in each of its three
        // readings. This has to follow SetItems, which fills in the default texts.
        for (const auto &[item, text] : c.texts)
            g.SetItem(item, text, {{32000, 0}, {32000, 0}, {32000, 0}});
        SynthesisPrePass(*g.context, nullptr);
        for (const auto &[pos, expected] : c.positions)
            EXPECT_EQ(CodeAt(*g.context, c.item, pos), expected) << "position " << pos;
        // An empty string switches the check off, so a row that expects an emptied item has to say
        // "#".
        if (!c.text.empty()) {
            EXPECT_EQ(g.Text(c.item), c.text);
        }
    }
}

TEST_F(ClassRules, DashBeforePronounBecomesBe) {
    WorkFixture g;
    // The dash takes its number from the noun two items on: 'p' at position 3 of the noun gives
    // 'p' in the verb and form 3, although the pronoun between them has 'n'.
    g.SetItems({Code({{0, 'x'}}), Code({{0, '-'}}), Code({{0, 'b'}, {1, 'v'}, {3, 'n'}}),
                Code({{0, 'n'}, {1, '3'}, {3, 'p'}, {10, 'z'}})});
    g.SetItem(2, "-#", {{32000, 0}});
    SynthesisPrePass(*g.context, nullptr);
    EXPECT_EQ(g.SlotCode(2).substr(0, 3), "v3r");
    EXPECT_EQ(CodeAt(*g.context, 2, 3), 'p');
    EXPECT_EQ(g.Pair(2, 1).paradigm, kVerbs + 70);
    EXPECT_EQ(g.Pair(2, 1).form, 3);
    // The pronoun gives up its text and is left as an adjective that agrees with the noun, taking
    // the case '3' from it.
    EXPECT_EQ(g.Text(3), "#");
    EXPECT_EQ(CodeAt(*g.context, 3, 0), 'a');
    EXPECT_EQ(CodeAt(*g.context, 3, 1), '3');
    EXPECT_EQ(CodeAt(*g.context, 3, 4), '0');
    EXPECT_EQ(CodeAt(*g.context, 3, 7), H(0xA1));
}

TEST_F(ClassRules, NeighbourTestsAtTheEndOfAFullChunk) {
    // The last items of a 249-item chunk test i+2 and i+3: slots past 250
    // read blank and nothing past the last item is written.
    WorkFixture g;
    std::vector<std::string> codes(249, Code({{0, 'x'}}));
    // Index 246 is item 247, so the adjective, conjunction and adverb are the last three items,
    // and a look at i + 2 from item 249 already reaches slot 251.
    codes[246] = Code({{0, 'a'}, {5, 'h'}});
    codes[247] = Code({{0, 'c'}});
    codes[248] = Code({{0, 'd'}, {3, '0'}, {5, 'd'}});
    g.SetItems(codes);
    SynthesisPrePass(*g.context, nullptr);
    // Slot 250 is the first one behind the chunk; its 30 positions after byte 0 must still be
    // blank.
    EXPECT_EQ(std::string(g.area->codes[250].data() + 1, 30), std::string(30, ' '));
    // The adverb has no item after it, and position 7 must not receive the 0xA1 that the "several"
    // rule sets.
    EXPECT_EQ(CodeAt(*g.context, 249, 7), ' ');
}

} // namespace prepass_class_rules_test
} // namespace
