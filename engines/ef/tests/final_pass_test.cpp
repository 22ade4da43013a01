// The final pass over a transferred clause: the negation around the verb by the group's
// negation code, the adverbs moved behind the French verb, the auxiliary switched by the
// participle after it, "quel" agreeing with its noun, the article of a group without its
// noun, and the per-group clean-up of alternatives and insertion marks.
#include "item_builder.h"

#include "clause/final_pass.h"
#include "frame/data_files.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace efxlat::testing {
namespace {
namespace final_pass_test {

constexpr std::int16_t kLiteral = 32000;

// An item of a clause: its class pair, text, code overrides and (paradigm, slot) pairs, one
// for each part (a literal pair for every part not given).
struct ClauseItem {
    BuiltItem item;
    std::vector<std::pair<std::int16_t, std::int16_t>> pairs = {};
};

class FinalPassTest : public ItemChunkTest {
protected:
    void SetUp() override {
        ItemChunkTest::SetUp();
        Tables().bounds.nounParadigmCount = 59;
        Tables().bounds.verbEnd = 340;
    }

    // The items, and the groups as (first item, head item) pairs; the clause ends at the last
    // item, and the group table keeps its entries for the final pass as the transfer leaves it.
    void Clause(const std::vector<ClauseItem> &items,
                const std::vector<std::pair<int, int>> &groups) {
        std::vector<BuiltItem> built;
        for (const ClauseItem &c : items)
            built.push_back(c.item);
        PutItems(context, built);
        for (std::size_t k = 0; k < items.size(); ++k) {
            SentenceItem &item = At(static_cast<int>(k + 1));
            int parts = 0;
            for (const char *t = item.text; *t != '\0'; ++t)
                parts += *t == '&' || *t == '#' ? 1 : 0;
            for (int j = 0; j < parts && j < 10; ++j) {
                const bool given = static_cast<std::size_t>(j) < items[k].pairs.size();
                item.paradigms[j] = given ? items[k].pairs[j].first : kLiteral;
                item.formCodes[j] = given ? items[k].pairs[j].second : 0;
            }
        }
        ClauseState &c = context.clause;
        c.groupEnd.fill(0);
        c.groupStart.fill(0);
        for (std::size_t g = 0; g < groups.size(); ++g) {
            c.groupStart[g + 1] = static_cast<std::int16_t>(groups[g].first);
            c.groupEnd[g + 1] = static_cast<std::int16_t>(groups[g].second);
        }
        c.groupCount = 0;
        context.transfer.currentSubClause = 1;
        context.transfer.levels[1].subjectGroup = 1;
    }
    void Finish() { FinishClauseTransfer(context, 0, context.itemCount); }
    std::vector<std::string> Texts() {
        std::vector<std::string> out;
        for (int k = 1; k <= context.itemCount; ++k)
            out.emplace_back(At(k).text);
        return out;
    }
};

ClauseItem Il() {
    return {{"m0", "il#"}};
}
ClauseItem Stop() {
    return {{".0", ".#"}};
}
// "dormir" in the present, with the group's negation code at position 26.
ClauseItem Sleep(char negation) {
    return {{"v0", "dor#", {{26, negation}}}, {{145, 3}}};
}

// "He does not sleep." as the verb-group walk leaves it: "does" says nothing and its code
// names "sleep" (c), the head's code names "not" (b); then the other negation codes.
TEST_F(FinalPassTest, TheNegationCodeGivesTheWordsAroundTheVerb) {
    struct Case {
        char headCode;
        const char *notText;
        const char *verb;  // the head's text after the pass
        const char *other; // item 3's text after the pass
    };
    const std::vector<Case> cases = {
        {'b', "pas#", "ne dor&pas#", "#"},       // the negative word behind the verb
        {'b', "jamais#", "ne dor&jamais#", "#"}, // any negative word
        {'1', "@#", "ne dor#", "@#"},            // "ne" alone
        {'3', "@#", "ne dor&plus#", "@#"},       // "ne" ... "plus"
        {'2', "@#", "ne dor&pas#", "@#"},        // any other code: "pas"
        {'6', "@#", "ne dor&pas#", "@#"},        // "pas" on the head's own verb
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.headCode);
        Clause({Il(), {{"v0", "#", {{26, 'c'}}}}, {{"d0", c.notText}}, Sleep(c.headCode), Stop()},
               {{1, 1}, {2, 4}, {5, 5}});
        Finish();
        EXPECT_STREQ(At(4).text, c.verb);
        EXPECT_STREQ(At(3).text, c.other);
        EXPECT_STREQ(At(2).text, "#");
        EXPECT_EQ(At(4).paradigms[0], 145);
        EXPECT_EQ(At(4).code[26], ' ');
        EXPECT_EQ(At(2).code[26], ' ');
    }
}

// Code '4' on the group's first item: "ne" on the verb and "non plus" at the head's end.
TEST_F(FinalPassTest, CodeFourAddsNonPlusAtTheHead) {
    Clause({Il(), {{"v0", "#", {{26, '4'}}}, {{241, 3}}}, {{"v0", "dor#"}, {{145, 3}}}, Stop()},
           {{1, 1}, {2, 3}, {4, 4}});
    Finish();
    // The auxiliary's empty text takes its paradigm's form behind "ne ".
    EXPECT_STREQ(At(2).text, "ne #");
    EXPECT_STREQ(At(3).text, "dor&non plus#");
    EXPECT_EQ(At(2).code[26], ' ');
    EXPECT_EQ(At(3).code[26], ' ');
}

// "He has not eaten.": "ne" goes on the auxiliary, which gives the verb's word (its empty
// text takes the form of its paradigm), and "pas" after it; "not" is emptied.
TEST_F(FinalPassTest, TheNegationGoesOnTheAuxiliaryThatTheCodeNames) {
    Clause({Il(),
            {{"v0", "#", {{26, 'a'}}}, {{241, 3}}},
            {{"d0", "pas#"}},
            {{"v0", "mang#", {{26, 'b'}}}, {{144, 36}}},
            Stop()},
           {{1, 1}, {2, 4}, {5, 5}});
    Finish();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"il#", "ne &pas#", "#", "mang#", ".#"}));
    EXPECT_EQ(At(2).paradigms[0], 241);
    EXPECT_EQ(At(2).paradigms[1], kLiteral);
}

// Code '6' with a head whose position 4 is 'm' puts the negation on the group's second verb.
TEST_F(FinalPassTest, CodeSixOnAModalGroupNegatesTheSecondVerb) {
    for (const char kind : {'m', '0'}) {
        SCOPED_TRACE(kind);
        Clause({Il(),
                {{"v0", "#"}, {{196, 3}}},
                {{"i0", "dorm#", {{26, '6'}, {4, kind}}}, {{145, 41}}},
                Stop()},
               {{1, 1}, {2, 3}, {4, 4}});
        Finish();
        if (kind == 'm')
            EXPECT_EQ(Texts(), (std::vector<std::string>{"il#", "#", "ne dorm&pas#", ".#"}));
        else
            EXPECT_EQ(Texts(), (std::vector<std::string>{"il#", "ne &pas#", "dorm#", ".#"}));
    }
}

// A verb group without a dictionary verb (literal texts only) gets "ne" on its first verb
// item, never on an item outside the group.
TEST_F(FinalPassTest, ALiteralVerbGroupTakesTheNegationWithinTheGroup) {
    Clause({Il(), {{"v0", "fait#", {{26, 'z'}}}}, {{"v0", "dodo#", {{26, '2'}}}}, Stop()},
           {{1, 1}, {2, 3}, {4, 4}});
    Finish();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"il#", "ne fait&pas#", "dodo#", ".#"}));
}

// Every alternative of the negated item gets the words.
TEST_F(FinalPassTest, EveryAlternativeIsNegated) {
    Clause({Il(), {{"v0", "dor#somm#", {{26, '2'}}}, {{145, 3}, {150, 3}}}, Stop()},
           {{1, 1}, {2, 2}, {3, 3}});
    Finish();
    EXPECT_STREQ(At(2).text, "ne dor&pas#ne somm&pas#");
}

// Without a negation code nothing is added.
TEST_F(FinalPassTest, NoNegationCodeLeavesTheVerb) {
    for (const char code : {'0', ' '}) {
        Clause({Il(), Sleep(code), Stop()}, {{1, 1}, {2, 2}, {3, 3}});
        Finish();
        EXPECT_STREQ(At(2).text, "dor#");
    }
}

// "He often sleeps.": an adverb before the verb goes behind it; before a word it opens that
// word's item, and an adverb that goes to the verb's end (position 5 'j') joins the verb.
TEST_F(FinalPassTest, AdverbsBeforeTheVerbGoBehindIt) {
    struct Case {
        const char *name;
        ClauseItem adverb;
        ClauseItem next;
        std::vector<std::string> texts;
    };
    const std::vector<Case> cases = {
        {"before a full stop", {{"d0", "souvent#"}}, Stop(), {"il#", "#", "dor&souvent#", ".#"}},
        {"before a word",
         {{"d0", "souvent#"}},
         {{"n0", "ici#"}},
         {"il#", "#", "dor#", "souvent ici#"}},
        {"to the verb's end",
         {{"d0", "souvent#", {{5, 'j'}}}},
         {{"n0", "ici#"}},
         {"il#", "#", "dor&souvent#", "ici#"}},
        {"two alternatives stay",
         {{"d0", "souvent#parfois#"}},
         Stop(),
         {"il#", "souvent#parfois#", "dor#", ".#"}},
        {"a fixed adverb stays",
         {{"d0", "souvent#", {{19, 't'}}}},
         Stop(),
         {"il#", "souvent#", "dor#", ".#"}},
        {"not a plain adverb", {{"d1", "souvent#"}}, Stop(), {"il#", "souvent#", "dor#", ".#"}},
        {"movable by position 192",
         {{"d1", "souvent#", {{192, 'a'}}}},
         Stop(),
         {"il#", "#", "dor&souvent#", ".#"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Clause({Il(), c.adverb, Sleep('0'), c.next}, {{1, 1}, {2, 2}, {3, 3}, {4, 4}});
        Finish();
        EXPECT_EQ(Texts(), c.texts);
    }
}

// Behind an inverted verb the adverbs go to the front of the next item; two adverbs keep
// their order and the capital mark of the one that carries it.
TEST_F(FinalPassTest, AdverbsBehindAnInvertedVerbOpenTheNextItem) {
    Clause({{{"jh", "pourquoi#"}},
            {{"d0", "souvent#", {{29, 'L'}}}},
            {{"d0", "bien#"}},
            {{"v0", "dor#", {{2, 'I'}}}, {{145, 3}}},
            Il(),
            {{"?0", "?#"}}},
           {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}});
    context.transfer.levels[1].subjectGroup = 5;
    Finish();
    EXPECT_EQ(Texts(),
              (std::vector<std::string>{"pourquoi#", "#", "#", "dor#", "Souvent bien il#", "?#"}));
}

// "does never sleep": the adverb that the negation letter names stays where it stands until
// the negation takes it behind the verb.
TEST_F(FinalPassTest, TheAdverbTheNegationNamesIsNotMoved) {
    Clause({Il(), {{"v0", "#", {{26, 'c'}}}}, {{"d0", "jamais#"}}, Sleep('b'), Stop()},
           {{1, 1}, {2, 4}, {5, 5}});
    Finish();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"il#", "#", "#", "ne dor&jamais#", ".#"}));
}

// The auxiliary before a participle whose verb takes "être" (paradigm base + 150 to 159)
// switches from "avoir" (base + 101) to "être" (base + 100).
TEST_F(FinalPassTest, TheParticipleChoosesTheAuxiliary) {
    struct Case {
        std::int16_t participle;
        std::int16_t slot;
        std::int16_t auxiliary;
    };
    const std::vector<Case> cases = {
        {295, 36, 240}, // venu: être
        {299, 39, 240}, // venues
        {144, 36, 241}, // mangé: avoir stays
        {295, 3, 241},  // not a participle form
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.participle);
        Clause(
            {Il(), {{"v0", "#"}, {{241, 3}}}, {{"v0", "ven#"}, {{c.participle, c.slot}}}, Stop()},
            {{1, 1}, {2, 3}, {4, 4}});
        Finish();
        EXPECT_EQ(At(2).paradigms[0], c.auxiliary);
    }
}

// An interrogative "quel" takes its noun's number and gender and marks the word after it
// (and a noun joined by a conjunction) for the loss of its article; an alternative "quel" is
// left alone.
TEST_F(FinalPassTest, QuelAgreesWithItsNoun) {
    struct Case {
        const char *quel;
        char gender;
        std::int16_t slot;
        char mark;
    };
    const std::vector<Case> cases = {
        {"quel#", 'f', 4, 'Y'},
        {"quel#", 'm', 2, 'Y'},
        {"lequel#quel#", 'f', 1, '0'},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.quel);
        Clause({{{"jh", c.quel}, {{97, 1}, {97, 1}}},
                {{"n0", "maison#", {{10, c.gender}}}, {{2, 1}}},
                {{"c0", "et#"}},
                {{"n0", "rue#"}, {{2, 1}}},
                {{"?0", "?#"}}},
               {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}});
        Finish();
        EXPECT_EQ(At(1).formCodes[0], c.slot);
        EXPECT_EQ(At(2).code[9], c.mark);
        EXPECT_EQ(At(4).code[9], c.mark);
    }
}

// An article group followed by a head that is not a noun puts its article before the first
// word after it; an article item that still gives its word keeps the article to itself.
TEST_F(FinalPassTest, AnArticleGroupWithoutItsNoun) {
    struct Case {
        const char *name;
        ClauseItem article;
        ClauseItem head;
        std::vector<std::string> texts;
    };
    const std::vector<Case> cases = {
        {"definite", {{"t0", "#"}}, {{"a0", "riche#"}, {{61, 1}}}, {"#", "le\x01riche#", ".#"}},
        {"indefinite",
         {{"t0", "#", {{3, 'e'}}}},
         {{"a0", "riche#"}, {{61, 1}}},
         {"#", "un\x01riche#", ".#"}},
        {"plural adjective",
         {{"t0", "#"}},
         {{"a0", "riche#"}, {{61, 5}}},
         {"#", "les\x01riche#", ".#"}},
        {"before a noun", {{"t0", "#"}}, {{"n0", "chat#"}, {{1, 1}}}, {"#", "chat#", ".#"}},
        {"an article of its own",
         {{"t0", "le#"}},
         {{"a0", "riche#"}, {{61, 1}}},
         {"le#", "riche#", ".#"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Clause({c.article, c.head, Stop()}, {{1, 1}, {2, 2}, {3, 3}});
        Finish();
        EXPECT_EQ(Texts(), c.texts);
    }
}

// A preposition before a pronoun with the insertion mark goes inside the pronoun's text at
// the mark; two marks put the word between them in front.
TEST_F(FinalPassTest, ThePronounsInsertionMarks) {
    struct Case {
        const char *name;
        const char *pronoun;
        std::vector<std::string> texts;
    };
    const std::vector<Case> cases = {
        {"one mark", "l'un\x17l'autre#", {"#", "l'un de l'autre#", ".#"}},
        {"two marks",
         "a\x17"
         "b\x17"
         "c#",
         {"#", "a b de c#", ".#"}},
        {"no mark", "nous#", {"de#", "nous#", ".#"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Clause({{{"p0", "de#"}}, {{"m0", c.pronoun}}, Stop()}, {{1, 1}, {2, 2}, {3, 3}});
        Finish();
        EXPECT_EQ(Texts(), c.texts);
    }
    // Without a preposition before it the marks are settled in the text alone.
    Clause({Il(),
            {{"m0", "A\x17"
                    "B\x17"
                    "C#"}},
            Stop()},
           {{1, 1}, {2, 2}, {3, 3}});
    Finish();
    EXPECT_STREQ(At(2).text, "B AC#");
}

// The clause's first word loses its capital mark unless its code keeps it; a group on the
// chunk's last item is not treated.
TEST_F(FinalPassTest, CapitalMarkAndTheLastItem) {
    Clause({{{"m0", "il#", {{29, 'L'}}}}, {{"n0", "Paris#", {{29, 'L'}, {8, 'g'}}}}, Sleep('2')},
           {{1, 1}, {2, 2}, {3, 3}});
    Finish();
    EXPECT_EQ(At(1).code[29], ' ');
    EXPECT_EQ(At(2).code[29], 'L');
    EXPECT_STREQ(At(3).text, "dor#");

    Clause({{{"n0", "Paris#", {{29, 'L'}, {8, 'g'}}}}, Stop()}, {{1, 1}, {2, 2}});
    Finish();
    EXPECT_EQ(At(1).code[29], 'L');
}

} // namespace final_pass_test
} // namespace
} // namespace efxlat::testing
