// The main decision of the class-g rules on chunks built here: a word that opens its clause
// before a comma and a noun group, the word at the clause end, the infinitive after «sans»,
// «au lieu de» and a preposition of kind 't', coordinated -ing words that follow the first
// one's choice or the clause verb's code, and a negation before an adverb.
#include "item_builder.h"

#include "frame/data_files.h"
#include "wordclass/class_g.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace efxlat::testing {
namespace {
namespace class_g_decision_test {

constexpr char kE6 = '\xE6';
constexpr char kEB = '\xEB';

class ClassGDecisionTest : public ItemChunkTest {
protected:
    void SetUp() override {
        ItemChunkTest::SetUp();
        Tables().bounds.verbEnd = 340;
    }
    void Put(const std::vector<BuiltItem> &items) {
        PutOnFreshWalk(items);
        context.classG = ClassGState{};
        context.presyntax.clauseEnds.fill(0);
        clauseVerb = 0;
        opener = '0';
        for (int k = 1; k <= context.itemCount; ++k)
            At(k).paradigms[0] = 32000;
    }
    int Handle(int i) {
        CommitBefore(i);
        HandleClassG(context, &i, &opener, 0, &clauseVerb);
        return i;
    }
    std::pair<int, int> LastEntry() {
        const auto e = static_cast<std::size_t>(context.clause.sequenceLength);
        return {context.clause.sequenceValue[e], context.clause.sequenceItem[e]};
    }
    std::string ClassPair(int k) { return std::string(At(k).code, 2); }
    std::int16_t clauseVerb = 0;
    char opener = '0';
};

// A word that opens its clause: before a comma and a noun group within fifteen items it is
// left to the comma rule (sub-class '?'); before a verb it is a noun, or an infinitive when
// it is of sub-class 'p'; before a longer phrase an adverbial participle.
TEST_F(ClassGDecisionTest, AWordThatOpensItsClause) {
    struct Case {
        const char *name;
        std::vector<BuiltItem> items;
        const char *pair; // the word's class pair afterwards
        char opener;
    };
    std::vector<BuiltItem> farComma = {{"g0", "marchant#"}};
    for (int k = 0; k < 15; ++k)
        farComma.push_back({"d0", "vite#"});
    farComma.push_back({",0", ",#"});
    farComma.push_back({"m0", "il#"});
    farComma.push_back({"v0", "dort#"});
    const std::vector<Case> cases = {
        {"comma and a pronoun",
         {{"g0", "marchant#"}, {"n0", "maison#"}, {",0", ",#"}, {"m0", "il#"}, {"v0", "dort#"}},
         "g?",
         '0'},
        {"comma and an article",
         {{"g0", "marchant#"}, {"d0", "vite#"}, {",0", ",#"}, {"t0", "le#"}, {"n0", "chat#"}},
         "g?",
         '0'},
        {"comma past fifteen items", farComma, "gg", 'd'},
        {"a sentence end before the comma",
         {{"g0", "lire#"}, {"n0", "livre#"}, {".0", ".#"}, {",0", ",#"}, {"m0", "il#"}},
         "ng",
         'u'},
        {"before a verb", {{"g0", "lire#"}, {"v0", "est#"}, {"a0", "bon#"}}, "nn", 'n'},
        {"of sub-class p before a verb",
         {{"gp", "lire#"}, {"v0", "est#"}, {"a0", "bon#"}},
         "i0",
         'i'},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Put(c.items);
        EXPECT_EQ(Handle(1), 1);
        EXPECT_EQ(ClassPair(1), c.pair);
        EXPECT_EQ(opener, c.opener);
        EXPECT_EQ(LastEntry(), std::make_pair(1, 1));
    }
}

// After «without», «instead of» and a preposition of kind 't' the word is an infinitive:
// the preposition takes «sans» or «au lieu de»; the kind-'t' preposition says nothing and its
// entry goes to the infinitive. Before a sentence mark the word is a noun.
TEST_F(ClassGDecisionTest, AfterAPrepositionTheWordIsAnInfinitive) {
    struct Case {
        const char *name;
        BuiltItem preposition;
        BuiltItem after;
        const char *prepositionText;
        char wordClass;
        std::pair<int, int> entry;
        int entries;
    };
    const std::vector<Case> cases = {
        {"without", {"p0", "sans#", {{4, kE6}}}, {"t0", "la#"}, "sans#", 'i', {3, 3}, 3},
        {"instead of",
         {"p0", "au lieu#", {{4, kEB}}},
         {"t0", "la#"},
         "au lieu de#",
         'i',
         {3, 3},
         3},
        {"for", {"p0", "pour#", {{4, 't'}}}, {"d0", "vite#"}, "#", 'i', {2, 3}, 2},
        {"without, at the end", {"p0", "sans#", {{4, kE6}}}, {".0", ".#"}, "sans#", 'n', {3, 3}, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Put({{"m0", "il#"}, c.preposition, {"g0", "mang#"}, c.after, {"n0", "pomme#"}});
        At(3).paradigms[0] = 144;
        At(3).formCodes[0] = 35;
        EXPECT_EQ(Handle(3), 3);
        EXPECT_STREQ(At(2).text, c.prepositionText);
        EXPECT_EQ(At(3).code[0], c.wordClass);
        EXPECT_EQ(LastEntry(), c.entry);
        EXPECT_EQ(context.clause.sequenceLength, c.entries);
        if (c.wordClass == 'i') {
            EXPECT_EQ(At(3).formCodes[0], 41);
            EXPECT_EQ(opener, 'i');
        }
    }
}

// A word after a comma or conjunction takes the choice the previous -ing word of the clause
// left (its opener letter).
TEST_F(ClassGDecisionTest, ACoordinatedWordFollowsThePreviousChoice) {
    struct Case {
        char previous;
        const char *pair;
        char opener;
    };
    const Case cases[] = {
        {'u', "ng", 'u'}, {'n', "nn", 'n'}, {'d', "gg", 'd'}, {'e', "gg", 'e'}, {'i', "i0", 'i'},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.previous);
        Put({{"m0", "il#"},
             {"v0", "aime#"},
             {"g0", "lire#"},
             {"c0", "et#"},
             {"g0", "\x82"
                    "crire#"},
             {"n0", "livres#"}});
        opener = c.previous;
        const int i = 5;
        CommitBefore(i);
        int position = i;
        HandleClassG(context, &position, &opener, 0, &clauseVerb);
        EXPECT_EQ(ClassPair(5), c.pair);
        EXPECT_EQ(opener, c.opener);
    }
}

// A word coordinated with a clause verb marked 'c' at 7 takes that verb's code with its own
// features, becomes the clause verb and a verb group of the clause, with the verb's form.
TEST_F(ClassGDecisionTest, AWordCoordinatedWithTheClauseVerbCopiesItsCode) {
    Put({{"m0", "il#"},
         {"v1", "chante#", {{7, 'c'}, {18, 't'}}},
         {"c0", "et#"},
         {"g0", "dans#"},
         {"n0", "soir#"}});
    At(2).paradigms[0] = 141;
    At(2).formCodes[0] = 3;
    At(4).paradigms[0] = 141;
    At(4).formCodes[0] = 35;
    clauseVerb = 2;
    const int boundaries = context.clause.boundaryCount;
    EXPECT_EQ(Handle(4), 4);
    EXPECT_EQ(ClassPair(4), "v1");
    EXPECT_EQ(At(4).code[7], 'c');
    EXPECT_EQ(clauseVerb, 4);
    EXPECT_EQ(At(4).formCodes[0], 3);
    ASSERT_EQ(context.clause.boundaryCount, boundaries + 1);
    EXPECT_EQ(context.clause.boundary[static_cast<std::size_t>(boundaries)],
              context.clause.sequenceLength)
        << "the verb-group list names the word's sequence entry";
}

// A negation before an adverb before the word: the negation becomes an adverb without a
// word and the word carries the negation mark '6'.
TEST_F(ClassGDecisionTest, ANegationBeforeTheWordGivesItsMark) {
    Put({{"v0", "est#"}, {"d0", "toujours#"}, {"f0", "pas#"}, {"g0", "lire#"}, {".0", ".#"}});
    Handle(4);
    EXPECT_EQ(At(3).code[0], 'd');
    EXPECT_STREQ(At(3).text, "#");
    EXPECT_EQ(At(4).code[26], '6');
    // After a noun the search stops at once and the word is a verb form.
    Put({{"n0", "homme#"}, {"f0", "pas#"}, {"g0", "lire#"}, {"n0", "livre#"}});
    Handle(3);
    EXPECT_EQ(At(2).code[0], 'f');
    EXPECT_EQ(ClassPair(3), "g0");
    EXPECT_EQ(opener, 'g');
}

// Inside the clause: at the clause end the word is a noun; after a pronoun the next word's
// table decides (a verb form before a noun, a participle after a pronoun marked 'a' at 5).
TEST_F(ClassGDecisionTest, AWordInsideItsClause) {
    Put({{"m0", "il#"}, {"g0", "lire#"}, {"n0", "livre#"}});
    context.presyntax.clauseEnds[2] = 3;
    Handle(2);
    EXPECT_EQ(ClassPair(2), "nn");

    Put({{"m0", "il#"}, {"g0", "lire#"}, {"n0", "livre#"}});
    Handle(2);
    EXPECT_EQ(ClassPair(2), "g0");
    EXPECT_EQ(opener, 'g');

    Put({{"m0", "il#", {{5, 'a'}}}, {"g0", "lire#"}, {"n0", "livre#"}});
    Handle(2);
    EXPECT_EQ(ClassPair(2), "gg");
    EXPECT_EQ(opener, 'e');
}

// The word before it decides: after a verb, its marks (an infinitive after a verb of kind
// 'y', a participle after a passive, a gerund noun after a verb marked 't', else an adverbial
// participle); a conjunction that opens the clause before a later verb becomes «en» before
// the participle, and so does a preposition of kind 'l' that opens the clause.
TEST_F(ClassGDecisionTest, TheWordBeforeItDecides) {
    struct Case {
        const char *name;
        std::vector<BuiltItem> items;
        int word;
        const char *pair;
        char opener;
        const char *beforeText; // the text of the word before it afterwards
    };
    const std::vector<Case> cases = {
        {"after a verb of kind y",
         {{"m0", "il#"}, {"v0", "aime#", {{11, 'y'}}}, {"g0", "lire#"}, {"n0", "livres#"}},
         3,
         "i0",
         'i',
         "aime#"},
        {"after a passive",
         {{"m0", "il#"}, {"v0", "est#", {{5, 'a'}}}, {"g0", "lire#"}, {"n0", "livres#"}},
         3,
         "gg",
         'e',
         "est#"},
        {"a gerund after a verb marked t",
         {{"m0", "il#"}, {"v0", "aime#", {{18, 't'}}}, {"gr", "lire#"}, {"n0", "livres#"}},
         3,
         "ng",
         'u',
         "aime#"},
        {"after a plain verb",
         {{"m0", "il#"}, {"v0", "vient#"}, {"g0", "lire#"}, {"n0", "livres#"}},
         3,
         "gg",
         'd',
         "vient#"},
        {"a conjunction opening the clause",
         {{"jc", "pendant que#"},
          {"g0", "lire#"},
          {"t0", "le#"},
          {"n0", "livre#"},
          {"v0", "dort#"},
          {".0", ".#"}},
         2,
         "gg",
         'e',
         "en#"},
        {"a preposition of kind l opening the clause",
         {{"p0", "dans#", {{4, 'l'}}}, {"g0", "entrant#"}, {"t0", "la#"}, {"n0", "salle#"}},
         2,
         "gg",
         'e',
         "en#"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Put(c.items);
        At(c.word).paradigms[0] = 146;
        At(c.word).formCodes[0] = 35;
        EXPECT_EQ(Handle(c.word), c.word);
        EXPECT_EQ(ClassPair(c.word), c.pair);
        EXPECT_EQ(opener, c.opener);
        EXPECT_STREQ(At(c.word - 1).text, c.beforeText);
    }
    // The infinitive marks the verb that governs it.
    Put({{"m0", "il#"}, {"v0", "aime#", {{11, 'y'}}}, {"g0", "lire#"}, {"n0", "livres#"}});
    Handle(3);
    EXPECT_EQ(At(2).code[11], 'h');
    EXPECT_EQ(At(2).code[18], 't');
}

} // namespace class_g_decision_test
} // namespace
} // namespace efxlat::testing
