// The pre-pass over small chunks of items and the default choice among an
// item's marked alternatives.
#include "synthesis_prepass.h"

#include "module_tables.h"
#include "work_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace synthesis_prepass_test {

using namespace regenmod;
using regenmod::testing::Code;
using regenmod::testing::kAdjectives;
using regenmod::testing::kNouns;
using regenmod::testing::kVerbs;
using regenmod::testing::ParadigmBounds;
using regenmod::testing::WorkFixture;

class PrePass : public ::testing::Test {
protected:
    char At(int item, int pos) const { return f.area->codes[item][1 + pos]; }
    void Chunk(int count) { f.context->itemCount = static_cast<std::int16_t>(count); }
    ParadigmBounds bounds;
    WorkFixture f;
};

struct MarkerCase {
    const char *name;
    std::string code;
    std::string text;
    int form;
    std::string expected;
};

TEST_F(PrePass, ResolveGroupMarkersChoosesByMarkers) {
    const std::vector<MarkerCase> cases = {
        {"comparison keeps star", Code({{22, 'c'}}), "$one#*two#", 1, "two#"},
        {"comparison falls back to dollar", Code({{22, 'c'}}), "$one#two#", 1, "one#"},
        {"comparison drops question at form 2", Code({{22, 'c'}}), "?one#two#", 2, "two#"},
        {"comparison keeps question at form 1", Code({{22, 'c'}}), "?one#two#", 1, "?one#two#"},
        {"default keeps dollar", Code({}), "$one#*two#", 1, "one#"},
        {"default falls back to star", Code({}), "one#*two#", 1, "two#"},
        {"marked x keeps question", Code({{19, 'x'}}), "?one#two#", 1, "one#"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        WorkFixture g;
        g.SetCode(1, c.code);
        g.SetItem(1, c.text, {{32000, c.form}, {32000, c.form}});
        ResolveGroupMarkers(*g.context, 1);
        EXPECT_EQ(g.Text(1), c.expected);
    }
}

TEST_F(PrePass, ResolveGroupMarkersPairsFollowTheKeptGroup) {
    f.SetItem(1, "$one#*two#", {{101, 1}, {205, 3}});
    f.SetCode(1, Code({{22, 'c'}}));
    ResolveGroupMarkers(*f.context, 1);
    EXPECT_EQ(f.Text(1), "two#");
    EXPECT_EQ(f.Pair(1, 1).paradigm, 205);
    EXPECT_EQ(f.Pair(1, 1).form, 3);
}

TEST_F(PrePass, ResolveGroupMarkersWithoutMarkersSetsFormFour) {
    f.SetItem(1, "one#two#", {{101, 1}, {102, 2}});
    f.SetCode(1, Code({}));
    ResolveGroupMarkers(*f.context, 1);
    EXPECT_EQ(f.Text(1), "one#two#");
    for (int j = 1; j <= 10; ++j)
        EXPECT_EQ(f.Pair(1, j).form, 4) << j;
}

TEST_F(PrePass, ResolveGroupMarkersMarkedXAndAdjectiveLayout) {
    f.SetCode(1, Code({{19, 'x'}}));
    f.SetItem(1, "?one#two#", {{32000, 0}, {32000, 0}});
    ResolveGroupMarkers(*f.context, 1);
    EXPECT_EQ(At(1, 4), 'x');
    EXPECT_EQ(At(1, 7), H(0xA1));

    // Class 0xA3 takes its positions 0-9 from 15-24 first.
    std::string layout = Code({{0, H(0xA3)}, {1, 'b'}, {5, 'f'}});
    const std::string tail = "dqrstuvwxy";
    std::copy(tail.begin(), tail.end(), layout.begin() + 15);
    f.SetCode(2, layout);
    f.SetItem(2, "$one#two#", {{32000, 0}, {32000, 0}});
    ResolveGroupMarkers(*f.context, 2);
    EXPECT_EQ(std::string(f.area->codes[2].data() + 1, 10), "dqrstuvwxy");
    EXPECT_EQ(f.Text(2), "one#");
}

TEST_F(PrePass, NounStartAndAdjectiveLayoutAfterNoun) {
    // 0xE9 at the start becomes a noun; after an ordinary noun it becomes
    // class 0xA3 in the adjective layout without its noun groups.
    Chunk(2);
    const std::string e9 = Code({{0, 'x'}, {11, 'A'}, {12, 'B'}, {27, H(0xE9)}});
    f.SetCode(1, e9);
    f.SetItem(1, "house#big#", {{101, 1}, {201, 1}});
    f.SetCode(2, e9);
    f.SetItem(2, "house#big#", {{101, 1}, {201, 1}});
    // Item 1 becomes a noun at once, so item 2 follows a noun of class 'x'
    // whose p7 is blank: the adjective layout.
    std::int16_t pending = 0;
    SynthesisPrePass(*f.context, &pending);
    EXPECT_EQ(At(1, 27), 'n');
    EXPECT_EQ(f.Text(1), "house#");
    EXPECT_EQ(At(1, 11), ' ');
    EXPECT_EQ(At(2, 27), H(0xA3));
    EXPECT_EQ(At(2, 0), 'A');
    EXPECT_EQ(At(2, 1), 'B');
    EXPECT_EQ(f.Text(2), "big#");
    EXPECT_EQ(f.context->sentenceStart, 1);
}

TEST_F(PrePass, DeterminerJDecisions) {
    struct Case {
        const char *name;
        char prev0;
        char next0;
        std::string text;
        char class0;
        char class27;
    };
    const std::vector<Case> cases = {
        // after a comma: the empty fixed text
        {"after comma", ',', 'n', "#", ',', ' '},
        // before a comma: a pronoun with "th"
        {"before comma", 'v', ',', "th#", 'm', 'm'},
        // otherwise an adjective "th", examined again
        {"otherwise", 'v', 'n', "th#", 'a', 'a'},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        WorkFixture g;
        g.context->itemCount = 3;
        g.SetCode(1, Code({{0, c.prev0}}));
        g.SetCode(2, Code({{0, 'z'}, {7, H(0xA1)}, {27, 'j'}}));
        g.SetItem(2, "that#", {{101, 1}});
        g.SetCode(3, Code({{0, c.next0}, {3, 'm'}}));
        std::int16_t pending = 0;
        SynthesisPrePass(*g.context, &pending);
        EXPECT_EQ(g.Text(2), c.text);
        if (c.class27 != ' ') {
            EXPECT_EQ(g.area->codes[2][1 + 0], c.class0);
            EXPECT_EQ(g.area->codes[2][1 + 27], c.class27);
        }
    }
}

TEST_F(PrePass, PairedTheAfterComma) {
    // A comparison's first half recorded in PendingThe and an 0xEF item
    // after a comma: both become "the".
    Chunk(4);
    f.SetCode(1, Code({{0, 'c'}, {7, H(0xEC)}}));
    f.SetItem(1, "the more#", {{32000, 0}});
    f.SetCode(2, Code({{0, 'n'}}));
    f.SetItem(2, "work#", {{101, 1}});
    f.SetCode(3, Code({{0, ','}}));
    f.SetItem(3, ",#", {{32000, 0}});
    f.SetCode(4, Code({{0, 'z'}, {1, '2'}, {27, H(0xEF)}}));
    f.SetItem(4, "that#", {{101, 1}});
    std::int16_t pending = 1;
    SynthesisPrePass(*f.context, &pending);
    // The pair is used up; the second "the", now a comparison half itself,
    // waits for a pair of its own.
    EXPECT_EQ(pending, 4);
    EXPECT_EQ(f.Text(1), "the#");
    EXPECT_EQ(f.Text(4), "the#");
    EXPECT_EQ(At(4, 0), 'c');
    EXPECT_EQ(At(4, 7), H(0xEC));
    EXPECT_EQ(At(4, 27), 'c');
}

TEST_F(PrePass, PairedTheWithoutPendingAndDeterminerOtherwise) {
    // Before a 'd' item with p3 0xA1 the 0xEF item becomes "the" on its own;
    // before a plain noun it becomes the determiner "th".
    for (const auto &[next3, expected] :
         std::vector<std::pair<char, std::string>>{{H(0xA1), "the#"}, {'m', "th#"}}) {
        WorkFixture g;
        g.context->itemCount = 2;
        g.SetCode(1, Code({{0, 'z'}, {1, '2'}, {27, H(0xEF)}}));
        g.SetItem(1, "that#", {{101, 1}});
        g.SetCode(2, Code({{0, 'd'}, {3, next3}}));
        std::int16_t pending = 0;
        SynthesisPrePass(*g.context, &pending);
        EXPECT_EQ(g.Text(1), expected);
    }
}

TEST_F(PrePass, QuantifierAfterVerbBecomesAdverb) {
    // With '$' groups they stay; without, the adjective groups stay with
    // their verb form codes raised by three.
    Chunk(2);
    f.SetCode(1, Code({{0, 'v'}}));
    f.SetCode(2, Code({{0, 'z'}, {3, 'm'}, {27, 'q'}}));
    f.SetItem(2, "much#$a lot#", {{201, 1}, {32000, 0}});
    SynthesisPrePass(*f.context, nullptr);
    EXPECT_EQ(At(2, 0), 'd');
    EXPECT_EQ(At(2, 3), '0');
    EXPECT_EQ(f.Text(2), "a lot#");

    WorkFixture g;
    g.context->itemCount = 2;
    g.SetCode(1, Code({{0, 'v'}}));
    g.SetCode(2, Code({{0, 'z'}, {27, 'q'}}));
    g.SetItem(2, "much&go#run#", {{201, 1}, {305, 1}, {306, 1}});
    SynthesisPrePass(*g.context, nullptr);
    EXPECT_EQ(g.Text(2), "much&go#");
    EXPECT_EQ(g.Pair(2, 1).form, 1);
    EXPECT_EQ(g.Pair(2, 2).form, 4);
}

TEST_F(PrePass, ShortFormBeforeFullStopIsNoun) {
    Chunk(2);
    f.SetCode(1, Code({{0, 'z'}, {11, 'k'}, {27, H(0xA2)}}));
    f.SetItem(1, "home#at home#", {{101, 1}, {32000, 0}});
    f.SetCode(2, Code({{0, '.'}}));
    SynthesisPrePass(*f.context, nullptr);
    EXPECT_EQ(At(1, 27), 'n');
    EXPECT_EQ(At(1, 11), ' ');
    EXPECT_EQ(f.Text(1), "home#");
}

TEST_F(PrePass, NeighbourTestsStopAtTheLastSlot) {
    // The last item of a full chunk looks two slots ahead of a 'b' code in
    // slot 250: the slot after it does not exist and reads as a blank, so
    // the item is decided as the first item of a two-item chunk with a blank
    // third slot is, and slot 250 is not written.
    const std::string participle = Code({{0, 'z'}, {6, '2'}, {8, 'p'}, {27, H(0xE6)}});
    const std::string conjunction = Code({{0, 'b'}, {1, '0'}, {3, 'm'}});
    Chunk(249);
    for (int k = 1; k <= 248; ++k) {
        f.SetCode(k, Code({{0, 'z'}, {1, '1'}, {3, 'm'}, {7, '0'}, {27, H(0xA7)}}));
        f.SetItem(k, "$so#such#", {{32000, 0}, {32000, 0}});
    }
    f.SetCode(249, participle);
    f.SetItem(249, "!having#had#", {{301, 1}, {302, 1}});
    f.SetCode(250, conjunction);
    const auto slot250 = f.area->codes[250];
    SynthesisPrePass(*f.context, nullptr);
    EXPECT_EQ(At(248, 27), 'd');
    EXPECT_EQ(f.Text(248), "so#");
    EXPECT_EQ(f.area->codes[250], slot250);

    WorkFixture small;
    small.context->itemCount = 2;
    small.SetCode(1, participle);
    small.SetItem(1, "!having#had#", {{301, 1}, {302, 1}});
    small.SetCode(2, conjunction);
    SynthesisPrePass(*small.context, nullptr);
    EXPECT_EQ(f.Text(249), small.Text(1));
    EXPECT_EQ(std::string(f.area->codes[249].data() + 1, 30),
              std::string(small.area->codes[1].data() + 1, 30));
}

TEST_F(PrePass, PredicateAfterPronounGetsBe) {
    // A short adjective after a first-person pronoun gets an empty word of
    // "be" in front and takes its code from positions 11-25.
    Chunk(2);
    f.SetCode(1, Code({{0, 'm'}, {1, '3'}, {2, '1'}, {3, 'm'}}));
    f.SetItem(1, "I#", {{32000, 0}});
    f.SetCode(2, Code({{0, 'z'}, {1, '1'}, {11, 'a'}, {12, '1'}, {14, 'm'}, {27, 'k'}}));
    f.SetItem(2, "glad#!gladly#", {{201, 1}, {202, 1}});
    SynthesisPrePass(*f.context, nullptr);
    EXPECT_EQ(f.Text(2), "am&glad#");
    EXPECT_EQ(f.Pair(2, 1).paradigm, 32000);
    EXPECT_EQ(f.Pair(2, 2).paradigm, 201);
    EXPECT_EQ(At(2, 0), 'a');
    EXPECT_EQ(At(2, 1), '1');
}

TEST_F(PrePass, PronounItemFiltersByNumber) {
    // Plural: the 0xAC groups stay and a noun paradigm takes the plural form;
    // singular: they go, and so do the '!' groups.
    f.SetCode(1, Code({{0, 'a'}, {1, '1'}, {3, 'p'}, {5, 's'}, {7, H(0xA1)}}));
    f.SetItem(1, std::string("one#") + H(0xAC) + "ones#", {{201, 1}, {101, 1}});
    MakePronounItem(*f.context, 1);
    EXPECT_EQ(f.Text(1), "ones#");
    EXPECT_EQ(f.Pair(1, 1).form, 2);
    EXPECT_EQ(At(1, 0), 'm');
    EXPECT_EQ(At(1, 7), '0');
    EXPECT_EQ(At(1, 5), '0');
    EXPECT_EQ(At(1, 10), 't');

    f.SetCode(2, Code({{0, 'a'}, {3, 'm'}}));
    f.SetItem(2, std::string("!self#other#") + H(0xAC) + "others#",
              {{32000, 0}, {222, 1}, {101, 1}});
    MakePronounItem(*f.context, 2);
    EXPECT_EQ(f.Text(2), "other#");
    EXPECT_EQ(f.Pair(2, 1).form, 4);

    // A p1 of 0xA8 becomes 'v' with the gender 'm', unless after a preposition.
    for (const auto &[prev0, p1] : std::vector<std::pair<char, char>>{{'v', 'v'}, {'p', H(0xA8)}}) {
        WorkFixture g;
        g.SetCode(3, Code({{0, prev0}}));
        g.SetCode(4, Code({{0, 'a'}, {1, H(0xA8)}, {3, 'p'}}));
        g.SetItem(4, "one#", {{201, 1}});
        MakePronounItem(*g.context, 4);
        EXPECT_EQ(g.area->codes[4][1 + 1], p1);
    }
}

TEST_F(PrePass, PredicateJoinThatWouldNotFitLeavesTexts) {
    // The adverb's text and the predicate's together pass 86 characters:
    // both stay as they were, and the "be" word still goes in front.
    Chunk(2);
    const std::string adverb(60, 'v');
    const std::string predicate(40, 'p');
    f.SetCode(1, Code({{0, 'd'}, {3, '0'}, {4, 'x'}}));
    f.SetItem(1, adverb + "#", {{32000, 0}});
    f.SetCode(2, Code({{0, 'z'}, {1, '1'}, {27, 'k'}}));
    f.SetItem(2, predicate + "#", {{201, 1}});
    SynthesisPrePass(*f.context, nullptr);
    EXPECT_EQ(f.Text(1), adverb + "#");
    EXPECT_EQ(f.Text(2), "&" + predicate + "#");
    EXPECT_EQ(f.Pair(2, 1).paradigm, kVerbs + 70);

    WorkFixture g;
    g.context->itemCount = 2;
    g.SetCode(1, Code({{0, 'd'}, {3, '0'}, {4, 'x'}}));
    g.SetItem(1, "?very#much#", {{32000, 0}, {32000, 0}});
    g.SetCode(2, Code({{0, 'z'}, {1, '1'}, {27, 'k'}}));
    g.SetItem(2, "glad#", {{201, 1}});
    SynthesisPrePass(*g.context, nullptr);
    EXPECT_EQ(g.Text(1), "#");
    EXPECT_EQ(g.Text(2), "&very glad#");
}

TEST_F(PrePass, AgreementScanDecidesAdjectiveOrNoun) {
    struct Case {
        const char *name;
        std::vector<std::string> after;
        char class27;
        std::string text;
    };
    const std::string word = Code({{0, 'z'}, {1, '1'}, {3, 'm'}, {15, 'k'}, {27, H(0xEB)}});
    const std::vector<Case> cases = {
        {"agreeing noun", {Code({{0, 'x'}}), Code({{0, 'n'}, {1, '1'}, {3, 'm'}})}, 'a', "new#"},
        {"verb first", {Code({{0, 'v'}}), Code({{0, 'n'}, {1, '1'}, {3, 'm'}})}, 'n', "news#"},
        {"end of chunk", {Code({{0, 'x'}})}, H(0xEB), "news#new#"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        WorkFixture g;
        g.context->itemCount = static_cast<std::int16_t>(1 + c.after.size());
        g.SetCode(1, word);
        g.SetItem(1, "news#new#", {{101, 1}, {201, 1}});
        for (std::size_t k = 0; k < c.after.size(); ++k)
            g.SetCode(static_cast<int>(k + 2), c.after[k]);
        SynthesisPrePass(*g.context, nullptr);
        EXPECT_EQ(g.area->codes[1][1 + 27], c.class27);
        EXPECT_EQ(g.Text(1), c.text);
        if (c.class27 == 'n') {
            EXPECT_EQ(g.area->codes[1][1 + 0], 'n');
            EXPECT_EQ(g.area->codes[1][1 + 4], 'k');
        }
    }
}

TEST(ItemOperations, SwapKeepsCapitalMarks) {
    WorkFixture f;
    f.SetCode(1, Code({{0, 'n'}, {29, '1'}}));
    f.SetItem(1, "one#", {{101, 1}});
    f.SetCode(2, Code({{0, 'v'}, {29, '0'}}));
    f.SetItem(2, "two#", {{301, 2}});
    f.area->positions[1] = 5;
    f.area->positions[2] = 9;
    SwapItemContents(*f.context, 1, 2);
    EXPECT_EQ(f.area->codes[1][1], 'v');
    EXPECT_EQ(f.area->codes[1][30], '1');
    EXPECT_EQ(f.area->codes[2][30], '0');
    EXPECT_EQ(f.Text(1), "two#");
    EXPECT_EQ(f.Pair(1, 1).paradigm, 301);
    EXPECT_EQ(f.area->positions[1], 5);
    // Outside the work area nothing happens.
    SwapItemContents(*f.context, 2, 251);
    EXPECT_EQ(f.Text(2), "one#");
}

TEST(ItemOperations, GenderLetterTable) {
    const std::vector<std::pair<std::pair<char, char>, char>> cases = {
        {{'f', 'm'}, 'f'}, {{'k', 'z'}, 'm'}, {{'k', 'p'}, 'n'}, {{'r', 'z'}, 'z'},
        {{'r', 'm'}, 'n'}, {{'0', 'p'}, 'p'}, {{'0', 'x'}, '0'},
    };
    for (const auto &[in, out] : cases) {
        WorkFixture f;
        f.SetCode(1, Code({{3, in.first}, {14, in.second}}));
        TakeGenderLetter(*f.context, 1);
        EXPECT_EQ(f.area->codes[1][1 + 3], out) << in.first << in.second;
    }
}

TEST(ItemOperations, CodeReadsOutsideTheWorkAreaAreBlank) {
    WorkFixture f;
    EXPECT_EQ(CodeAt(*f.context, -1, 0), ' ');
    EXPECT_EQ(CodeAt(*f.context, 251, 0), ' ');
    EXPECT_EQ(CodeAt(*f.context, 1, 30), ' ');
    SetCodeAt(*f.context, 0, 0, 'x');
    EXPECT_EQ(CodeAt(*f.context, 0, 0), ' ');
    EXPECT_EQ(CommaBetween(*f.context, 1, 3), 0);
    SetCodeAt(*f.context, 2, 0, ',');
    EXPECT_EQ(CommaBetween(*f.context, 1, 3), 1);
    EXPECT_EQ(CommaBetween(*f.context, 1, 2), 0);
}

} // namespace synthesis_prepass_test
} // namespace
