// The carrying of join words into the next item's text, and what the contraction table then
// makes of them: "de" + "le arbre" gives «de l'arbre», "que" + "il" «qu'il»; "ce" and "cela"
// before a form of "être"; the cases that carry nothing.
#include "context_fixture.h"
#include "item_builder.h"

#include "clause/surface/contraction.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace efxlat::testing {
namespace {
namespace join_words_test {

// Paradigm of a part whose text stands as written, as opposed to a stem such as "dor" with 145
// that takes its ending from the inflection table.
constexpr std::int16_t kLit = 32000;

// One item to build. In its text '#' closes each alternative and \x01 stands between words; each
// pair gives a paradigm and a form code, in the order of the alternatives.
struct Word {
    const char *classPair;
    std::string text;
    // The default covers a single literal alternative. A text with two alternatives needs two
    // pairs, because Put writes only as many as are listed.
    std::vector<std::pair<std::int16_t, std::int16_t>> pairs = {{kLit, 0}};
};

// On the sample's inflection table: nouns from 1, adjectives from 61, verbs from 141 (240
// "être", 241 "avoir").
class JoinWordsTest : public EfContextTest {
protected:
    // The items are built first and get their paradigms and form codes afterwards, since BuiltItem
    // is filled here with only class, text and codes. Position 27 is blank on each item. Vector
    // index k belongs to item k + 1.
    void Put(const std::vector<Word> &words) {
        std::vector<BuiltItem> built;
        for (const Word &w : words)
            built.push_back({w.classPair, w.text, {{27, ' '}}});
        PutItems(*context, built);
        for (std::size_t k = 0; k < words.size(); ++k)
            for (std::size_t p = 0; p < words[k].pairs.size(); ++p) {
                At(static_cast<int>(k) + 1).paradigms[p] = words[k].pairs[p].first;
                At(static_cast<int>(k) + 1).formCodes[p] = words[k].pairs[p].second;
            }
    }
    SentenceItem &At(int k) { return (*context->sentenceItems)[static_cast<std::size_t>(k)]; }
    // One entry per item, so a comparison shows which item holds a carried word and which was
    // emptied to "#".
    std::vector<std::string> Texts() {
        std::vector<std::string> out;
        for (int k = 1; k <= context->itemCount; ++k)
            out.emplace_back(At(k).text);
        return out;
    }
};

// Ends a sentence in the cases. It also serves as a target that refuses a carry: "de" directly
// before it stays where it is.
Word Stop() {
    return {".0", ".#"};
}

TEST_F(JoinWordsTest, JoinWordsGoInFrontOfTheNextItem) {
    struct Case {
        const char *name;
        std::vector<Word> words;
        std::vector<std::string> texts;
    };
    // A carry empties the first item to "#" and puts the word and \x01 before the next text: "de#"
    // and "le\x01livre#" give "#" and "de\x01le\x01livre#". With several alternatives all must end
    // in the join word, so "hors de#de#" gives up its "de" but "pour#de#" keeps it. Some literals
    // are split after \x01 because a following a to f would be read as part of the hex escape.
    const std::vector<Case> cases = {
        {"de before a noun with its article",
         {{"p0", "de#"},
          {"n0",
           "le\x01"
           "arbre#",
           {{1, 1}}},
          Stop()},
         {"#",
          "de\x01le\x01"
          "arbre#",
          ".#"}},
        {"de put in front of an empty article",
         {{"t0", "de\x01#"},
          {"n0",
           "le\x01"
           "chien#",
           {{1, 1}}},
          Stop()},
         {"#",
          "de\x01le\x01"
          "chien#",
          ".#"}},
        {"de behind the empty word of an article",
         {{"t0", "@de\x01#"}, {"n0", "le\x01gar\x87on#", {{1, 1}}}, Stop()},
         {"#", "de\x01le\x01gar\x87on#", ".#"}},
        {"a word carried into a verb's empty stem stays there",
         {{"j0", "qui#"}, {"v0", "#", {{240, 3}}}, {"d0", "ici#"}, Stop()},
         {"#", "qui\x01#", "ici#", ".#"}},
        {"the empty word alone is no join word",
         {{"t0", "@#"}, {"n0", "le\x01gar\x87on#", {{1, 1}}}, Stop()},
         {"@#", "le\x01gar\x87on#", ".#"}},
        {"an empty word before the join word's blank is no join word",
         {{"t0", "le\x01#"}, {"n0", "chien#", {{1, 1}}}, Stop()},
         {"le\x01#", "chien#", ".#"}},
        {"carried past an opening quote",
         {{"p0", "de#"}, {"\"0", "\"#"}, {"n0", "le\x01livre#", {{1, 1}}}, Stop()},
         {"#", "\"#", "de\x01le\x01livre#", ".#"}},
        {"past empty items",
         {{"j0", "que#"}, {"v0", "#"}, {"m0", "il#"}, Stop()},
         {"#", "#", "que\x01il#", ".#"}},
        {"every alternative ends in it",
         {{"p0", "hors de#de#", {{kLit, 0}, {kLit, 0}}}, {"n0", "la\x01maison#", {{2, 1}}}, Stop()},
         {"hors#", "de\x01la\x01maison#", ".#"}},
        {"a verb takes it in every alternative",
         {{"j0", "si#"}, {"v0", "dor#somm#", {{145, 3}, {150, 3}}}, Stop()},
         {"#",
          "si\x01"
          "dor#si\x01somm#",
          ".#"}},
        {"que before a quote stays",
         {{"j0", "que#"}, {"\"0", "\"#"}, {"m0", "il#"}, Stop()},
         {"que#", "\"#", "il#", ".#"}},
        {"près de before des: the article says it",
         {{"p0", "pr\x8As de#"},
          {"n0",
           "des\x01"
           "arbre#",
           {{1, 2}}},
          Stop()},
         {"pr\x8As#",
          "des\x01"
          "arbre#",
          ".#"}},
        {"an alternative without it",
         {{"p0", "pour#de#", {{kLit, 0}, {kLit, 0}}}, {"m0", "il#"}, Stop()},
         {"pour#de#", "il#", ".#"}},
        {"not at a word's start",
         {{"p0", "code#de#", {{kLit, 0}, {kLit, 0}}}, {"m0", "il#"}, Stop()},
         {"code#de#", "il#", ".#"}},
        {"not into a full stop", {{"p0", "de#"}, Stop()}, {"de#", ".#"}},
        {"not past a dictionary word's end",
         {{"n0", "chat#", {{1, 1}}}, {"p0", "de#"}},
         {"chat#", "de#"}},
        {"je before its verb",
         {{"m0", "je#", {{330, 1}}}, {"v0", "aim#", {{141, 1}}}, Stop()},
         {"#",
          "je\x01"
          "aim#",
          ".#"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Put(c.words);
        // Only the carrying step runs here, so "de" and "le" still stand side by side in the
        // expected texts; the contraction is tested further down.
        CarryJoinWords(*context);
        // All items are compared, including those in between: an opening quote or an empty item
        // that is passed over must come out unchanged.
        EXPECT_EQ(Texts(), c.texts);
    }
}

// A carry that would make the next item's text reach 86 characters is not made.
TEST_F(JoinWordsTest, ACarryStaysWithinTheTextLimit) {
    // 82 letters and '#' make 83 characters, and "de" with its \x01 adds three, which reaches 86
    // exactly.
    const std::string longest(82, 'a');
    Put({{"p0", "de#"}, {"n0", longest + "#"}, Stop()});
    CarryJoinWords(*context);
    // A refused carry leaves both items as they were, so "de" is not lost from the first.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"de#", longest + "#", ".#"}));
    // Here the sum is 79 + 1 + 3 = 83, under the limit, and the word moves.
    const std::string fits(79, 'a');
    Put({{"p0", "de#"}, {"n0", fits + "#"}, Stop()});
    CarryJoinWords(*context);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"#", "de\x01" + fits + "#", ".#"}));
}

// "ce" and "cela" elide into a group that holds a form of "être" ("c'est"); "cela" before
// another group of the same item is carried whole; before no such group nothing moves.
TEST_F(JoinWordsTest, CeAndCelaBeforeEtre) {
    struct Case {
        const char *name;
        Word demonstrative;
        Word verb;
        std::vector<std::string> texts;
    };
    // An empty stem with paradigm 240 is a form of "être", and \x02 marks the elision, so "ce" and
    // "cela" both become "c\x02". The choice is made per alternative: in "#dor#" the first takes
    // "c\x02" and the second, a verb with 145, takes "cela\x01" whole. The last case differs from
    // the first only in the form code of "ce", 2 instead of 1, and that is enough to keep it in
    // place.
    const std::vector<Case> cases = {
        {"ce", {"m0", "ce#", {{3, 1}}}, {"v0", "#", {{240, 3}}}, {"#", "c\x02#", ".#"}},
        {"cela", {"m0", "cela#", {{kLit, 1}}}, {"v0", "#", {{240, 3}}}, {"#", "c\x02#", ".#"}},
        {"cela, and another group",
         {"m0", "cela#", {{kLit, 1}}},
         {"v0", "#dor#", {{240, 3}, {145, 3}}},
         {"#",
          "c\x02#cela\x01"
          "dor#",
          ".#"}},
        {"without être",
         {"m0", "cela#", {{kLit, 1}}},
         {"v0", "dor#", {{145, 3}}},
         {"cela#", "dor#", ".#"}},
        {"another slot", {"m0", "ce#", {{3, 2}}}, {"v0", "#", {{240, 3}}}, {"ce#", "#", ".#"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The full stop follows the verb, so the verb is the only item that can take the word.
        Put({c.demonstrative, c.verb, Stop()});
        CarryJoinWords(*context);
        EXPECT_EQ(Texts(), c.texts);
    }
}

// The whole contraction step: the carried word contracts or elides with the word after it.
TEST_F(JoinWordsTest, CarriedWordsContractAndElide) {
    struct Case {
        const char *name;
        std::vector<Word> words;
        std::string second; // the second item's text after the step
    };
    // Elision goes before contraction. The carry gives "de\x01le\x01arbre#"; before the vowel "le"
    // loses its e and "de" stays, giving "de\x01l\x02arbre#". Before "livre" nothing elides, so
    // "de" and "le" merge into "du". The h of "homme" counts as a vowel here. \x85 is "à" in code
    // page 850 and merges with "le" into "au". "si" gets a plain apostrophe, where "que" and "je"
    // get \x02.
    const std::vector<Case> cases = {
        {"de l'arbre",
         {{"p0", "de#"},
          {"n0",
           "le\x01"
           "arbre#",
           {{1, 1}}},
          Stop()},
         "de\x01l\x02"
         "arbre#"},
        {"du livre", {{"p0", "de#"}, {"n0", "le\x01livre#", {{1, 1}}}, Stop()}, "du\x01livre#"},
        {"au chat",
         {{"p0", "\x85#"},
          {"n0",
           "le\x01"
           "chat#",
           {{1, 1}}},
          Stop()},
         "au\x01"
         "chat#"},
        {"du chien after a possessed noun",
         {{"t0", "de\x01#"},
          {"n0",
           "le\x01"
           "chien#",
           {{1, 1}}},
          Stop()},
         "du\x01"
         "chien#"},
        {"de l'homme after a possessed noun",
         {{"t0", "de\x01#"}, {"n0", "le\x01homme#", {{1, 1}}}, Stop()},
         "de\x01l\x02homme#"},
        {"qu'il", {{"j0", "que#"}, {"m0", "il#"}, Stop()}, "qu\x02il#"},
        {"s'il", {{"j0", "si#"}, {"m0", "il#"}, Stop()}, "s'il#"},
        {"j'aime",
         {{"m0", "je#", {{330, 1}}}, {"v0", "aim#", {{141, 1}}}, Stop()},
         "j\x02"
         "aim#"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Put(c.words);
        // Called straight after Put, without CarryJoinWords: this step does the carrying itself
        // before it contracts.
        ContractAndElide(*context);
        // The first item must be empty in each case, or the join word would appear twice in the
        // sentence.
        EXPECT_STREQ(At(1).text, "#");
        EXPECT_EQ(At(2).text, c.second);
    }
}

} // namespace join_words_test
} // namespace
} // namespace efxlat::testing
