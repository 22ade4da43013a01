// Reflexive pronouns, time expressions and the finishing of a group's renderings on hand-analysed
// segments.
#include "clause_builder.h"

#include "clauses/time_groups.h"

#include "syntax/phrase_extents.h"
#include "synthesis/adverb_placement.h"
#include "synthesis/group_finishing.h"

#include <string>

namespace fexlat::testing {
namespace {

namespace synthesis_finishing_test {

std::string FinLit(const std::string &text) {
    return "32000:0:" + text;
}

std::string Coded(const std::string &text, int offset = 1) {
    return std::to_string(Tables().bounds.adjBase + offset) + ":1:" + text;
}

} // namespace synthesis_finishing_test

using synthesis_finishing_test::Coded;
using synthesis_finishing_test::FinLit;

using SynthesisFinishingTest = ClauseTest;

TEST_F(SynthesisFinishingTest, TheReflexiveWordFollowsTheVerbsPersonAndNumber) {
    struct Case {
        char person;     // index 3 of the verb
        char reflexive;  // index 15
        char personFlag; // index 10
        const char *after;
    };
    const Case cases[] = {
        // Reciprocal: "each other" for a plural verb, the personal form for a singular one.
        {'v', '4', ' ', "L:0:look;L:0:each other"},
        {'h', '4', ' ', "L:0:look;L:0:itself"},
        // A code without a preposition ('x'): the word by person, number and person flag.
        {'h', 'x', '1', "L:0:look;L:0:himself"},
        {'h', 'x', ' ', "L:0:look;L:0:itself"},
        {'\xEF', 'x', ' ', "L:0:look;L:0:myself"},
        {'\xE2', 'x', ' ', "L:0:look;L:0:yourself"},
        {'q', 'x', ' ', "L:0:look;L:0:ourselves"},
        {'q', '4', ' ', "L:0:look;L:0:each other"},
        {'v', '5', ' ', "L:0:look;L:0:one another"},
        {'v', '\xA4', ' ', "L:0:look;L:0:together"},
        // A government code puts its English preposition before the pronoun; "@" puts none.
        {'v', 'w', ' ', "L:0:look;L:0:at;L:0:themselves"},
        {'v', '\xEB', ' ', "L:0:look;L:0:themselves"},
        // No reflexive, also for a blank place: the dictionary asked for none.
        {'v', '0', ' ', "L:0:look"},
        {'v', ' ', ' ', "L:0:look"},
    };
    for (const Case &c : cases) {
        Items({{Code0("v", {{3, c.person}, {15, c.reflexive}, {10, c.personFlag}}), "regarde",
                "L:0:look"}});
        OneItemGroups();
        RenderReflexive(*context, 1);
        std::string want = c.after;
        for (std::size_t k; (k = want.find("L:0:")) != std::string::npos;)
            want.replace(k, 4, "32000:0:");
        EXPECT_EQ(Variants(1), want)
            << static_cast<int>(static_cast<unsigned char>(c.reflexive)) << " " << c.person;
        EXPECT_EQ(CodeAt(1, 19), c.reflexive == '0' || c.reflexive == ' ' ? ' ' : '$');
    }
}

TEST_F(SynthesisFinishingTest, TheReflexiveIsWrittenOnceAndNotForAVerbWithoutOne) {
    Items({{Code0("v", {{3, 'v'}, {15, '4'}}), "regardent", "L:0:look"}});
    OneItemGroups();
    RenderReflexive(*context, 1);
    RenderReflexive(*context, 1);
    EXPECT_EQ(Variants(1), FinLit("look") + ";" + FinLit("each other"));
    // 'p' at index 16: the verb takes no reflexive.
    Items({{Code0("v", {{3, 'v'}, {15, '4'}, {16, 'p'}}), "regardent", "L:0:look"}});
    OneItemGroups();
    RenderReflexive(*context, 1);
    EXPECT_EQ(Variants(1), FinLit("look"));
    EXPECT_EQ(CodeAt(1, 19), ' ');
    // A group that does not exist changes nothing.
    RenderReflexive(*context, 4);
    EXPECT_EQ(Variants(1), FinLit("look"));
}

// «il s'est dit»: a say verb with an object and no preposition of its own says "to himself".
TEST_F(SynthesisFinishingTest, ASayVerbWithAnObjectSaysToTheReflexive) {
    // The say verb of the sample table (108, stem "sa") with a coded part behind it.
    Items({{Code0("v", {{3, 'h'}, {15, 'x'}, {10, '1'}, {17, '!'}}), "dit", "V7:1:sa;N0:1:hello"},
           {Code0("n0", {{11, 'D'}}), "cela", "L:0:that"}});
    OneItemGroups();
    Boundaries({0, 2});
    W().currentClause = 1;
    Phrase(1, 1, 2);
    ASSERT_NE(IsSayVerb(*context, 1), 0);
    RenderReflexive(*context, 1);
    EXPECT_EQ(Variants(1), "108:1:sa;51:1:hello;" + FinLit("to") + ";" + FinLit("himself"));
    // Not a say verb: no preposition.
    Items({{Code0("v", {{3, 'h'}, {15, 'x'}, {10, '1'}, {17, '!'}}), "voit", "L:0:sees"},
           {Code0("n0", {{11, 'D'}}), "cela", "L:0:that"}});
    OneItemGroups();
    Boundaries({0, 2});
    W().currentClause = 1;
    Phrase(1, 1, 2);
    ASSERT_EQ(IsSayVerb(*context, 1), 0);
    RenderReflexive(*context, 1);
    EXPECT_EQ(Variants(1), FinLit("sees") + ";" + FinLit("himself"));
    // A say verb that is its variant's last part is not taken for one: no preposition either.
    Items({{Code0("v", {{3, 'h'}, {15, 'x'}, {10, '1'}, {17, '!'}}), "dit", "V7:1:sa"},
           {Code0("n0", {{11, 'D'}}), "cela", "L:0:that"}});
    OneItemGroups();
    Boundaries({0, 2});
    W().currentClause = 1;
    Phrase(1, 1, 2);
    RenderReflexive(*context, 1);
    EXPECT_EQ(Variants(1), "108:1:sa;" + FinLit("himself"));
}

class TimeExpressionTest : public ClauseTest {
protected:
    // An article and a time noun in one group that closes the clause.
    void ArticleAndNoun(const std::string &article, char kind, char number, const std::string &noun,
                        char at25 = 't') {
        Items({{Code0("t0", {{3, number}}), "le", "L:0:" + article},
               {Code0("n0", {{3, number}, {5, kind}, {25, at25}}), "jour", "N:0:" + noun}});
        Groups({{1, 2}});
        Boundaries({0, 2});
        W().currentClause = 1;
    }
};

TEST_F(TimeExpressionTest, TheArticleBecomesThePrepositionOrQuantifier) {
    struct Case {
        char kind;
        char number;
        const char *noun;
        std::string article;
        char at12;
    };
    const Case cases[] = {
        {'a', 'a', "night", FinLit("at"), ' '},    {'a', 'a', "morning", FinLit("in"), ' '},
        {'b', 'c', "day", Coded("every"), '1'},    {'b', 'a', "Monday", FinLit("on"), '2'},
        {'m', 'a', "time", Coded("another"), ' '},
    };
    for (const Case &c : cases) {
        ArticleAndNoun("@", c.kind, c.number, c.noun);
        EXPECT_EQ(RenderTimeExpressionGroup(*context, 1), 1);
        EXPECT_EQ(Variants(1), c.article) << c.noun;
        EXPECT_EQ(CodeAt(2, 12), c.at12) << c.noun;
    }
    // An article with a text of its own gets "in " before it.
    ArticleAndNoun("the", 'd', 'a', "summer");
    RenderTimeExpressionGroup(*context, 1);
    EXPECT_EQ(Variants(1), FinLit("in the"));
}

TEST_F(TimeExpressionTest, AGroupOpenedByAPrepositionOrNotClosingItsPhraseIsLeft) {
    Items({{Code0("p0"), "en", "L:0:in"},
           {Code0("n0", {{3, 'a'}, {5, 'd'}, {25, 't'}}), "hiver", "N:0:winter"}});
    Groups({{1, 2}});
    Boundaries({0, 2});
    W().currentClause = 1;
    EXPECT_EQ(RenderTimeExpressionGroup(*context, 1), 0);
    EXPECT_EQ(Variants(1), FinLit("in"));
    // «la nuit de Paul»: the "de" complement carries the noun's phrase past the group, so
    // nothing is rendered and the answer is 1.
    Items({{Code0("t0", {{3, 'a'}}), "la", "L:0:@"},
           {Code0("n0", {{3, 'a'}, {5, 'a'}, {25, 't'}}), "nuit", "N:0:night"},
           {Code0("p0", {{4, 'd'}}), "de", "L:0:of"},
           {Code0("n0"), "Paul", "L:0:Paul"}});
    Groups({{1, 2}, {3, 4}});
    Boundaries({0, 4});
    W().currentClause = 1;
    ASSERT_EQ(FindGroupPhraseEnd(*context, 1, 4), 4);
    EXPECT_EQ(RenderTimeExpressionGroup(*context, 1), 1);
    EXPECT_EQ(Variants(1), FinLit("@"));
    EXPECT_EQ(Variants(2), std::to_string(Tables().bounds.nounBase + 1) + ":0:night");
}

// «la journée entière» (hand-ordered, the modifier before its noun): "all day long".
TEST_F(TimeExpressionTest, WholeGivesAllAndLong) {
    Items({{Code0("t0", {{3, 'a'}}), "la", "L:0:the"},
           {Code0("s0", {{3, 'a'}, {4, 'e'}}), FR("entière"), "L:0:whole"},
           {Code0("n0", {{3, 'a'}, {5, 'a'}, {25, 't'}}), FR("journée"), "N:0:day"}});
    Groups({{1, 3}});
    Boundaries({0, 3});
    W().currentClause = 1;
    EXPECT_EQ(RenderTimeExpressionGroup(*context, 1), 1);
    EXPECT_EQ(Variants(1), FinLit("@"));
    EXPECT_EQ(Variants(2), FinLit("all"));
    EXPECT_EQ(Variants(3),
              std::to_string(Tables().bounds.nounBase + 1) + ":0:day;" + FinLit("long"));
}

// «toute la nuit» in its French order: the modifier the determiner rules made "all" comes
// first and the article after it; the article goes, and "long" closes the group.
TEST_F(TimeExpressionTest, AllBeforeTheArticleDropsIt) {
    Items({{Code0("s0", {{3, 'b'}, {4, 'e'}}), "toute", "L:0:all"},
           {Code0("t0", {{3, 'b'}, {4, 'a'}}), "la", "L:0:the"},
           {Code0("n0", {{3, 'b'}, {5, 'a'}, {25, 't'}}), "nuit", "N:0:night"}});
    Groups({{1, 3}});
    Boundaries({0, 3});
    W().currentClause = 1;
    EXPECT_EQ(RenderTimeExpressionGroup(*context, 1), 1);
    EXPECT_EQ(Variants(1), FinLit("all"));
    EXPECT_EQ(Variants(2), FinLit("@"));
    EXPECT_EQ(Variants(3),
              std::to_string(Tables().bounds.nounBase + 1) + ":0:night;" + FinLit("long"));
}

// A time noun after a determiner that is not definite (index 25 'e'): the indefinite article
// says "one"; a demonstrative keeps its own English ("this evening").
TEST_F(TimeExpressionTest, OnlyTheIndefiniteArticleSaysOne) {
    struct Case {
        char kind; // index 4 of the determiner
        const char *article;
        std::string after;
    };
    const Case cases[] = {
        {'b', "@", Coded("one")},
        {' ', "this", FinLit("this")},
    };
    for (const Case &c : cases) {
        Items({{Code0("t0", {{3, 'a'}, {4, c.kind}}), "ce", std::string("L:0:") + c.article},
               {Code0("n0", {{3, 'a'}, {5, 'a'}, {25, 'e'}}), "soir", "N:0:evening"}});
        Groups({{1, 2}});
        Boundaries({0, 2});
        W().currentClause = 1;
        EXPECT_EQ(RenderTimeExpressionGroup(*context, 1), 1);
        EXPECT_EQ(Variants(1), c.after) << c.article;
    }
}

// A time noun with neither article nor modifier («hier soir»: "soir" alone in its group) takes
// no "a"; an empty article before it becomes "a" or "an".
TEST_F(TimeExpressionTest, ALoneTimeNounTakesNoIndefiniteArticle) {
    Items({{Code0("d0"), "hier", "L:0:yesterday"},
           {Code0("n0", {{3, 'a'}, {5, 'a'}}), "soir", "N:0:evening"}});
    Groups({{1, 1}, {2, 2}});
    Boundaries({0, 2});
    W().currentClause = 1;
    EXPECT_EQ(RenderTimeExpressionGroup(*context, 2), 1);
    EXPECT_EQ(Variants(2), std::to_string(Tables().bounds.nounBase + 1) + ":0:evening");
    // With an empty article before it, the article says "an" or "a" by the noun.
    Items({{Code0("t0", {{3, 'a'}}), "un", "L:0:@"},
           {Code0("n0", {{3, 'a'}, {5, 'a'}}), "soir", "N:0:evening"}});
    Groups({{1, 2}});
    Boundaries({0, 2});
    W().currentClause = 1;
    EXPECT_EQ(RenderTimeExpressionGroup(*context, 1), 1);
    EXPECT_EQ(Variants(1), FinLit("an "));
}

// The clause stage's time groups: a noun group after a preposition group of its own («en
// 1998») is the preposition's, and a date alone («Paris, 3 mai 1998») takes no "on".
TEST_F(TimeExpressionTest, TheClauseStageLeavesGovernedTimesAndBareDates) {
    Items({{Code0("p0", {{4, 'i'}}), "en", "L:0:in"},
           {Code0("n0", {{3, 'a'}, {5, 'i'}, {27, 'h'}}), "1998", "L:0:1998"}});
    Groups({{1, 1}, {2, 2}});
    Boundaries({0, 2});
    W().currentClause = 1;
    EXPECT_EQ(clauses::RenderSahedGroup(*context, 2), 0);
    EXPECT_EQ(Variants(2), FinLit("1998"));
    Items({{Code0("n0", {{3, 'a'}, {5, 'c'}, {27, 'h'}}), "mai", "L:0:May 3, 1998"}});
    Groups({{1, 1}});
    Boundaries({0, 1});
    W().currentClause = 1;
    EXPECT_EQ(clauses::RenderSahedGroup(*context, 1), 1);
    EXPECT_EQ(Variants(1), FinLit("May 3, 1998"));
    // A group that is no group answers 0.
    EXPECT_EQ(clauses::RenderSahedGroup(*context, 5), 0);
}

class AttachmentsTest : public ClauseTest {
protected:
    // One group per item, one clause over them all.
    void OneClause() {
        OneItemGroups();
        Boundaries({0, Count()});
        W().currentClause = 1;
    }
};

TEST_F(AttachmentsTest, TheGovernmentMarkIsCutFromTheVerbsLastPart) {
    const std::string verb = std::to_string(Tables().bounds.verbBase + 1) + ":0:depend";
    struct Case {
        const char *before;
        std::string after;
    };
    const Case cases[] = {
        {"L:0:depend\xA7"
         "1",
         FinLit("depend")},
        // A literal part that held only the mark goes; as the only part it becomes "@".
        {"V:0:depend;L:0:\xA7"
         "2",
         verb},
        {"L:0:\xA7"
         "2",
         FinLit("@")},
        {"V:0:depend", verb},
    };
    for (const Case &c : cases) {
        Items({{Code0("v", {{3, 'h'}}), FR("dépend"), c.before}});
        OneClause();
        RenderAttachments(*context, 1);
        EXPECT_EQ(Variants(1), c.after) << c.before;
    }
}

// «comme» "like": a 0xA7 that opens the rendering marks it and is no government mark; the
// rendering stays whole.
TEST_F(AttachmentsTest, AMarkerThatOpensTheRenderingIsNoGovernmentMark) {
    Items({{Code0("p0"), "comme", "L:0:\xA7like"}});
    OneClause();
    RenderAttachments(*context, 1);
    EXPECT_EQ(Variants(1), FinLit("\xA7like"));
}

TEST_F(AttachmentsTest, LeftTagsAreCutFromASingleRenderingAndDropAnAlternative) {
    Items({{Code0("n0"), "vue", "L:0:$sight|L:0:  view"}});
    OneClause();
    RenderAttachments(*context, 1);
    EXPECT_EQ(Variants(1), FinLit("view"));
    Items({{Code0("n0"), "vue", "L:0:$sight"}});
    OneClause();
    RenderAttachments(*context, 1);
    EXPECT_EQ(Variants(1), FinLit("sight"));
    // A number marker stays for the antecedent rule; a tag that is the whole text stays.
    Items({{Code0("n0"), "vue", "L:0:{sights|L:0:$"}});
    OneClause();
    RenderAttachments(*context, 1);
    EXPECT_EQ(Variants(1), FinLit("{sights"));
}

// «il se lave»: a reflexive verb keeps its "+" rendering and gets its pronoun once.
TEST_F(AttachmentsTest, AReflexiveVerbKeepsItsPlusRenderingWithThePronoun) {
    Items({{Code0("v", {{3, 'h'}, {10, '1'}, {15, 'x'}, {25, 's'}}), "lave",
            "L:0:+wash|L:0:launder"}});
    OneClause();
    RenderAttachments(*context, 1);
    RenderAttachments(*context, 1);
    EXPECT_EQ(CodeAt(1, 25), 'S');
    EXPECT_EQ(CodeAt(1, 19), '$');
    EXPECT_EQ(Variants(1), FinLit("wash himself"));
}

// «elle» with an antecedent: the thing keeps "it", the person drops it.
TEST_F(AttachmentsTest, APronounChoosesItsRenderingByItsAntecedent) {
    struct Case {
        char antecedentKind; // index 6 of the antecedent noun
        std::string after;
        char at8;
    };
    const Case cases[] = {{'a', FinLit("she"), 'a'}, {'0', FinLit("it"), 'i'}};
    for (const Case &c : cases) {
        Items({{Code0("n0", {{3, 'b'}, {4, 'b'}, {6, c.antecedentKind}}), "femme", "N:0:woman"},
               {Code0("m0", {{3, 'o'}}), "elle", "L:0:\xF0it|L:0:she"}});
        OneClause();
        // Both are subjects: the noun before the pronoun is its antecedent.
        Fill(W().subjects, {1, 2});
        W().currentPredicate = -1;
        RenderAttachments(*context, 2);
        EXPECT_EQ(Variants(2), c.after) << c.antecedentKind;
        EXPECT_EQ(CodeAt(2, 8), c.at8) << c.antecedentKind;
    }
    // No antecedent: both renderings stay.
    Items({{Code0("n0"), "femme", "N:0:woman"}, {Code0("m0"), "elle", "L:0:\xF0it|L:0:she"}});
    OneClause();
    RenderAttachments(*context, 2);
    EXPECT_EQ(Variants(2), FinLit("\xF0it") + "|" + FinLit("she"));
}

} // namespace
} // namespace fexlat::testing
