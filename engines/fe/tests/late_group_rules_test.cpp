// The late group rules on small word lists: the rendering and group-level rules ("should",
// "language", a title and its name, numerals joined by a conjunction, adverbs that join a
// noun group, "another"), the rebuild of the group table and the group-end marks.
#include "presyntax/group_table.h"
#include "presyntax/late_group_rules.h"
#include "presyntax/noun_rule_support.h"

#include "presyntax_words.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace fexlat::testing {
namespace {

namespace late_group_rules_test {

// Codes with the characters put at the given positions (counted from 1).
std::string With(std::string codes, const std::vector<std::pair<int, char>> &at) {
    for (const auto &[position, c] : at)
        codes[static_cast<std::size_t>(position - 1)] = c;
    return codes;
}

class LateGroupRules : public PreSyntaxTest {
protected:
    // The words, each a group of its own unless `groups` gives (start, end) pairs.
    void Start(const std::vector<Word> &words, std::vector<std::pair<int, int>> groups = {}) {
        Words(words);
        context->groups = GroupTable{};
        if (groups.empty())
            for (int p = 1; p <= static_cast<int>(words.size()); ++p)
                groups.emplace_back(p, p);
        for (auto [s, e] : groups)
            AddGroup(*context, static_cast<std::int16_t>(s), static_cast<std::int16_t>(e));
    }
    unsigned char UCode(std::int16_t p, int position) const {
        return static_cast<unsigned char>(CodeAt(p, position));
    }
};

Word Stop() {
    return {".", Codes(". "), ".#", 'Z'};
}

// A verb form: v feature 0 (its tense and person) and feature 3.
Word Verb(const std::string &text, char v0, char v3 = ' ', const std::string &english = "go#") {
    return {text, Codes("v0", std::string{v0, ' ', ' ', v3}), english};
}

TEST_F(LateGroupRules, AVerbOfObligationBeforeAnInfinitiveReadsShould) {
    struct Case {
        char v0;
        unsigned char mark;
    };
    const Case kCases[] = {{'h', 'j'}, {'\xEF', 0xE9}, {'q', 'o'}, {'v', 'm'},
                           {'f', 'j'}, {'\xAC', 0xE9}, {'s', 'p'}};
    for (const Case &c : kCases) {
        Start({Verb("doit", c.v0, '6', "must#have&to#"), Verb("partir", '0', ' ', "leave#")});
        RunLateRenderingRules(*context);
        EXPECT_EQ(Variants(1), "should") << c.v0;
        EXPECT_EQ(UCode(1, 4), c.mark) << c.v0;
    }
    // A pronoun may stand between the verb and the infinitive.
    Start({Verb("doit", 'h', '6', "must#"),
           {"le", Codes("m0"), "it#"},
           Verb("faire", '0', ' ', "do#")});
    RunLateRenderingRules(*context);
    EXPECT_EQ(Variants(1), "should");
    // Not without the feature 3 '6', not in the future, not before a finite verb.
    const std::vector<std::vector<Word>> kUnchanged = {
        {Verb("doit", 'h', ' ', "must#"), Verb("partir", '0')},
        {Verb("devra", 't', '6', "must#"), Verb("partir", '0')},
        {Verb("doit", 'h', '6', "must#"), Verb("part", 'h')},
    };
    for (const auto &words : kUnchanged) {
        Start(words);
        RunLateRenderingRules(*context);
        EXPECT_EQ(Variants(1), "must");
    }
}

TEST_F(LateGroupRules, LangueAfterAnAdjectiveOfKindBIsLanguage) {
    const Word langue{"langue", Codes("n0", "b"), "tongue#language#"};
    const Word belle{"belle", Codes("a0", "b  b"), "beautiful#"};
    Start({Det("cette"), belle, langue}, {{1, 3}});
    RunLateRenderingRules(*context);
    EXPECT_EQ(Variants(3), "language");
    EXPECT_EQ(Item(3).Variant(0)->Part(0)->paradigm, nounrules::NounBase() + 2);
    // Another adjective kind, another noun, or «langue» alone: the variants stay.
    Start({Det("cette"), Adj("longue", "b"), langue}, {{1, 3}});
    RunLateRenderingRules(*context);
    EXPECT_EQ(Variants(3), "tongue / language");
    Start({belle, langue});
    RunLateRenderingRules(*context);
    EXPECT_EQ(Variants(2), "tongue / language") << "the adjective is a group of its own";
    Start({Det("cette"), belle, {"voix", Codes("n0", "b"), "voice#"}}, {{1, 3}});
    RunLateRenderingRules(*context);
    EXPECT_EQ(Variants(3), "voice");
}

TEST_F(LateGroupRules, NumeralsJoinedByAConjunctionBecomeOneItem) {
    Start({{"deux", Codes("h0"), "two#"},
           {"ou", Codes("c0"), "or#"},
           {"trois", Codes("h0"), "three#"},
           Noun()},
          {{1, 1}, {2, 2}, {3, 3}, {4, 4}});
    RunLateRenderingRules(*context);
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(Parts(1), "two|or|three");
    EXPECT_EQ(Groups(), "(1,1)(2,2)");
}

TEST_F(LateGroupRules, ATitleAndANameBecomeOneItem) {
    // A title (n feature 3 'b', feature 5 'l') before a capitalised one-item group.
    const Word street{"rue", Codes("n0", "b  b l"), "street#road#"};
    const Word orsay{"orsay", Codes("n0", "a"), "orsay#", 'W', 'L'};
    Start({{"une", Codes("t0", "b"), "a#"}, street, orsay, Stop()}, {{1, 2}, {3, 3}, {4, 4}});
    RunLateRenderingRules(*context);
    ASSERT_EQ(Count(), 3);
    EXPECT_EQ(Variants(2), "Orsay|street");
    EXPECT_EQ(Parts(1), "an") << "the article before a vowel";
    EXPECT_EQ(Groups(), "(1,2)(3,3)");
    // After a preposition the title comes first.
    Start({Prep("dans"), street, orsay});
    RunLateRenderingRules(*context);
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(Variants(2), "street|Orsay");
    // A word without a capital is no name.
    Start({street, {"orsay", Codes("n0", "a"), "orsay#"}});
    RunLateRenderingRules(*context);
    EXPECT_EQ(Count(), 2);
    EXPECT_EQ(Variants(1), "street / road");
}

TEST_F(LateGroupRules, AdverbsJoinTheNounGroupBesideThem) {
    const Word kind3{"tres", Codes("d0", " 3"), "very#"};
    const Word kindS{"seulement", Codes("d0", " S"), "only#"};
    // At g = 2 only the adverb's group and the noun's group join.
    Start({kind3, Noun()});
    RunLateRenderingRules(*context);
    EXPECT_EQ(Groups(), "(1,2)");
    Start({Noun(), kind3, Noun()});
    RunLateRenderingRules(*context);
    EXPECT_EQ(Groups(), "(1,1)(2,3)");
    // 'S' also before a pronoun.
    Start({Noun(), kindS, {"lui", Codes("m0"), "him#"}});
    RunLateRenderingRules(*context);
    EXPECT_EQ(Groups(), "(1,1)(2,3)");
    // A measure (n feature 3 'y') takes an adverb of kind '7' after it in front of it.
    Start({{"metres", Codes("n0", "c  y"), "metres#"}, {"environ", Codes("d0", " 7"), "about#"}});
    RunLateRenderingRules(*context);
    EXPECT_EQ(Texts(), "environ metres");
    EXPECT_EQ(Groups(), "(1,2)");
    // At the start of a sentence an adverb 'S' and a comma before a noun: the comma goes.
    Start({kindS, Comma(), Noun(), Stop()});
    RunLateRenderingRules(*context);
    EXPECT_EQ(Texts(), "seulement chat .");
    EXPECT_EQ(Groups(), "(1,2)(3,3)");
}

TEST_F(LateGroupRules, GroupsThatBelongTogetherJoin) {
    const Word slash{"/", Codes("/ "), "/#", 'Z'};
    // Two like nouns around a slash; the article of the second goes.
    Start({Noun("chat", "a"), slash, Det(), Noun("chien", "a")}, {{1, 1}, {2, 2}, {3, 4}});
    RunLateRenderingRules(*context);
    EXPECT_EQ(Texts(), "chat / chien");
    EXPECT_EQ(Groups(), "(1,3)");
    Start({Noun("chat", "a"), slash, Noun("chattes", "d")});
    RunLateRenderingRules(*context);
    EXPECT_EQ(Groups(), "(1,1)(2,2)(3,3)") << "another gender and number";
    // A preposition of its own before «de» and a noun takes the «de» into its mark.
    Start({{"hors", Codes("p0", " z"), "out#"}, Prep(), Noun()});
    RunLateRenderingRules(*context);
    EXPECT_EQ(Texts(), "hors chat");
    EXPECT_EQ(CodeAt(1, 25), 'd');
    // An adverb marked 'B' after a noun goes in front of it.
    Start({Noun(), {"aussi", With(Codes("d0"), {{15, 'B'}}), "also#"}});
    RunLateRenderingRules(*context);
    EXPECT_EQ(Texts(), "aussi chat");
    EXPECT_EQ(Groups(), "(1,2)");
    // A quantity noun, «de» and a one-item noun of a measured kind.
    const Word kilo{"kilo", Codes("n0", "a f"), "kilo#"};
    Start({kilo, Prep(), {"jour", Codes("n0", "a j"), "day#"}});
    RunLateRenderingRules(*context);
    EXPECT_EQ(Groups(), "(1,3)");
    Start({kilo, Prep(), {"jour", Codes("n0", "a j"), "day#"}, Noun()}, {{1, 1}, {2, 2}, {3, 4}});
    RunLateRenderingRules(*context);
    EXPECT_EQ(Groups(), "(1,1)(2,2)(3,4)") << "the complement is no one-item group";
}

TEST_F(LateGroupRules, PourAfterATimeNounReadsForAndGoesBeforeIt) {
    Start({{"heures", Codes("n0", "d hq"), "hours#"}, {"pour", Codes("p0", " u"), "in order#"}});
    RunLateRenderingRules(*context);
    EXPECT_EQ(Texts(), "pour heures");
    EXPECT_EQ(Parts(1), "for");
    // Before a noun it stays.
    Start({{"heures", Codes("n0", "d hq"), "hours#"},
           {"pour", Codes("p0", " u"), "in order#"},
           Noun()});
    RunLateRenderingRules(*context);
    EXPECT_EQ(Texts(), "heures pour chat");
}

TEST_F(LateGroupRules, AQuantityNounTakesOfAndTheWordsOfWhatItCounts) {
    const Word kilo{"kilo", Codes("n0", "a f"), "kilo#"};
    Start({kilo, Prep(), {"pommes", Codes("n0", "d b"), "apples#"}, Stop()});
    RunLateGroupLevelRules(*context);
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(Parts(1), "kilo|of|apples");
    EXPECT_EQ(CodeAt(1, 15), 'E');
    EXPECT_EQ(Groups(), "(1,1)(2,2)");
    // Two time nouns joined by a conjunction are one group.
    Start({{"lundi", Codes("n0", "a b"), "Monday#"},
           {"et", Codes("c0"), "and#"},
           {"mardi", Codes("n0", "a b"), "Tuesday#"}});
    RunLateGroupLevelRules(*context);
    EXPECT_EQ(Groups(), "(1,3)");
}

TEST_F(LateGroupRules, AnAdverbOfKind2BeforeUnReadsAnother) {
    const Word encore{"encore", Codes("d0", " 2"), "again#"};
    Start({encore, {"un", Codes("t0", "ab"), "a#"}, Noun()}, {{1, 1}, {2, 3}});
    RunLateGroupLevelRules(*context);
    EXPECT_EQ(Parts(1), "another");
    EXPECT_EQ(Parts(2), "@");
    EXPECT_EQ(CodeAt(1, 6), '0');
    // Before a time noun without an article: "even".
    Start({encore, {"hier", Codes("n0", "a  q"), "yesterday#"}});
    RunLateGroupLevelRules(*context);
    EXPECT_EQ(Parts(1), "even");
    // Before the definite article: nothing.
    Start({encore, Det(), Noun()}, {{1, 1}, {2, 3}});
    RunLateGroupLevelRules(*context);
    EXPECT_EQ(Parts(1), "again");
}

// The auxiliary «a» marked for participles of its own person code 'x'.
Word Auxiliary(char mark27 = 'e') {
    return {"a",
            With(Codes("\xEF"
                       "0",
                       "x"),
                 {{27, mark27}}),
            "has#"};
}

TEST_F(LateGroupRules, ASecondParticipleAfterAFirstJoinsTheAuxiliary) {
    Start({Auxiliary(),
           {"pu", Codes("e-", "x"), "been able#"},
           {"venu", Codes("e0", "x"), "come#"},
           Stop()});
    RebuildGroupTable(*context);
    EXPECT_EQ(Texts(), "a venu .");
    EXPECT_EQ(Groups(), "(1,2)(3,3)");
    EXPECT_EQ(CodeAt(2, 1), 'v') << "the agreeing participle takes the verb letter";
    // A participle of another person code stays a group of its own.
    Start({Auxiliary(), {"venu", Codes("e0", "y"), "come#"}});
    RebuildGroupTable(*context);
    EXPECT_EQ(Groups(), "(1,1)(2,2)");
}

TEST_F(LateGroupRules, APrepositionJoinsTheNumeralAfterIt) {
    Start({{"vers", Codes("p0", " z"), "towards#^about#"}, Num(), Stop()});
    RebuildGroupTable(*context);
    EXPECT_EQ(Groups(), "(1,2)(3,3)");
    EXPECT_EQ(Variants(1), "towards") << "the '^' variants go";
    EXPECT_EQ(CodeAt(2, 25), 'p');
    // An ambiguous preposition stays on its own.
    Start({{"vers", Codes("pn", " z"), "towards#"}, Num()});
    RebuildGroupTable(*context);
    EXPECT_EQ(Groups(), "(1,1)(2,2)");
}

TEST_F(LateGroupRules, APrepositionJoinsTheNounGroupAfterIt) {
    Start({{"dans", Codes("p0", " z"), "inside#^within#"}, Det(), Noun(), Stop()},
          {{1, 1}, {2, 3}, {4, 4}});
    RebuildGroupTable(*context);
    EXPECT_EQ(Groups(), "(1,3)(4,4)");
    EXPECT_EQ(Variants(1), "inside");
    EXPECT_EQ(CodeAt(3, 25), 'p');
    EXPECT_EQ(CodeAt(3, 27), 'p');
}

TEST_F(LateGroupRules, AnAuxiliaryOfEtreAndItsAdjectiveBecomeOneItem) {
    Start({{"est",
            With(Codes("\xEE"
                       "0",
                       "x"),
                 {{27, 'a'}}),
            "is#"},
           Adj("grand", "a"),
           Stop()});
    MarkGroupEnds(*context);
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(Parts(1), "is|tall");
    EXPECT_EQ(UCode(1, 2), 0xE2);
    EXPECT_EQ(CodeAt(1, 1), 'v');
    EXPECT_EQ(CodeAt(1, 25), 'a');
    EXPECT_EQ(Groups(), "(1,1)(2,2)");
    // Without the mark 'a' on the auxiliary the two stay apart.
    Start({{"est",
            Codes("\xEE"
                  "0",
                  "x"),
            "is#"},
           Adj("grand", "a")});
    MarkGroupEnds(*context);
    EXPECT_EQ(Count(), 2);
}

TEST_F(LateGroupRules, ASecondParticipleAfterACommaGetsASilentAuxiliary) {
    const Word second{"venu", Codes("e0", "x"), "come#"};
    Start({Auxiliary(), {"mange", Codes("e0", "x"), "eaten#"}, Comma(), second},
          {{1, 2}, {3, 3}, {4, 4}});
    MarkGroupEnds(*context);
    ASSERT_EQ(Count(), 5);
    EXPECT_EQ(Groups(), "(1,2)(3,3)(4,5)");
    EXPECT_EQ(UCode(4, 1), 0xEF) << "a copy of the auxiliary";
    EXPECT_EQ(Variants(4), "@");
    EXPECT_EQ(Variants(5), "come");
    // A participle of another person code gets none.
    Start({Auxiliary(),
           {"mange", Codes("e0", "x"), "eaten#"},
           Comma(),
           {"venu", Codes("e0", "y"), "come#"}},
          {{1, 2}, {3, 3}, {4, 4}});
    MarkGroupEnds(*context);
    EXPECT_EQ(Count(), 4);
}

TEST_F(LateGroupRules, TheEndItemCarriesTheMarksOfItsGroup) {
    Start({Det(), Noun()}, {{1, 2}});
    context->lexColl->TermAt(1)->codes[23] = '*';
    context->lexColl->TermAt(1)->codes[24] = 'W';
    MarkGroupEnds(*context);
    EXPECT_EQ(CodeAt(2, 24), '*');
    EXPECT_EQ(CodeAt(2, 25), 'W');
}

TEST_F(LateGroupRules, NoGroupsChangeNothing) {
    Start({Noun()}, {{1, 1}});
    context->groups = GroupTable{};
    RunLateGroupRules(*context);
    RebuildGroupTable(*context);
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(Groups(), "");
}

} // namespace late_group_rules_test

} // namespace
} // namespace fexlat::testing
