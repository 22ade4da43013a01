// The one-item group decisions and the tense comparison they use: a conjunction-or-preposition
// governed by the noun or verb before it, a verb-or-noun after a verb and a determiner-or-pronoun,
// and a verb-or-noun coordinated with an earlier verb of the same tense.
#include "agreement.h"
#include "homonyms/homonym_standins.h"
#include "homonyms/single_item_groups.h"
#include "presyntax/group_table.h"
#include "readings.h"

#include "presyntax_words.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace fexlat::testing {
namespace {

namespace single_item_groups_test {

class SingleItemGroups : public PreSyntaxTest {
protected:
    void Start(const std::vector<Word> &words, std::vector<std::pair<int, int>> groups = {}) {
        Words(words);
        context->groups = GroupTable{};
        if (groups.empty())
            for (int p = 1; p <= static_cast<int>(words.size()); ++p)
                groups.emplace_back(p, p);
        for (auto [s, e] : groups)
            AddGroup(*context, static_cast<std::int16_t>(s), static_cast<std::int16_t>(e));
    }
};

// A verb form by v feature 0 and feature 4.
Word Finite(const std::string &text, char v0 = 'h', char v4 = ' ') {
    return {text, Codes("v0", std::string{v0, ' ', ' ', ' ', v4}), "sees#"};
}
// A verb-or-noun («porte»): the verb at position 4, the noun at 18 (its feature 2 at 20).
Word VerbOrNoun(char v0 = 'h', char n2 = ' ') {
    std::string codes = Codes("xb", std::string{v0});
    codes[17] = 'b';
    codes[19] = n2;
    return {"porte", codes, "carries#door#"};
}
// A determiner-or-pronoun («la»): the determiner at 4, the pronoun at 8.
Word DeterminerOrPronoun() {
    return {"la", Codes("tm", "b   3"), "the#her#"};
}
// A conjunction-or-preposition: the conjunction at 4, the preposition at 9.
Word ConjunctionOrPreposition() {
    return {"pour", Codes("cp", "a     u"), "for#"};
}

TEST_F(SingleItemGroups, AVerbOrNounAfterAVerbAndADeterminerIsTheNoun) {
    Start({Finite("voit"), DeterminerOrPronoun(), VerbOrNoun()});
    ResolveSingleItemGroups(*context);
    EXPECT_EQ(CodeAt(2, 1), 't');
    EXPECT_EQ(CodeAt(3, 1), 'n');
    EXPECT_EQ(Groups(), "(1,1)(2,3)");
    // Over an adverb too.
    Start({Finite("voit"), {"bien", Codes("d0"), "well#"}, DeterminerOrPronoun(), VerbOrNoun()});
    ResolveSingleItemGroups(*context);
    EXPECT_EQ(CodeAt(4, 1), 'n');
    // Not after a verb whose feature 4 is '0', nor after an unambiguous article.
    Start({Finite("voit", 'h', '0'), DeterminerOrPronoun(), VerbOrNoun()});
    ResolveSingleItemGroups(*context);
    EXPECT_EQ(CodeAt(3, 1), 'x');
    Start({Finite("voit"), Det("la"), VerbOrNoun()});
    ResolveSingleItemGroups(*context);
    EXPECT_EQ(CodeAt(3, 1), 'x');
}

TEST_F(SingleItemGroups, AVerbOrNounAfterACommaTakesTheTenseOfTheVerbBefore) {
    const Word noun{"pomme", Codes("n0", "b b"), "apple#"};
    Start({Finite("mange", 'h'), noun, Comma(), VerbOrNoun('h', ' ')});
    ResolveSingleItemGroups(*context);
    EXPECT_NE(HasReadingV(*context, 4), 0);
    EXPECT_EQ(HasReadingN(*context, 4), 0);
    // A noun of the same kind is the second member of the coordination.
    Start({Finite("mange", 'h'), noun, Comma(), VerbOrNoun('h', 'b')});
    ResolveSingleItemGroups(*context);
    EXPECT_EQ(CodeAt(4, 1), 'x');
    // Another tense, or too few groups before.
    Start({Finite("mangeait", 'f'), noun, Comma(), VerbOrNoun('h', ' ')});
    ResolveSingleItemGroups(*context);
    EXPECT_EQ(CodeAt(4, 1), 'x');
    Start({noun, Comma(), VerbOrNoun('h', ' ')});
    ResolveSingleItemGroups(*context);
    EXPECT_EQ(CodeAt(3, 1), 'x');
}

TEST_F(SingleItemGroups, AConjunctionOrPrepositionGovernedBeforeItIsThePreposition) {
    // The noun just before governs it: its government code is the preposition's letter.
    const Word governingNoun = Noun("chat", "a   u");
    Start({governingNoun, ConjunctionOrPreposition(), Det(), Noun()}, {{1, 1}, {2, 2}, {3, 4}});
    ResolveSingleItemGroups(*context);
    EXPECT_EQ(CodeAt(2, 1), 'p');
    // A verb before one noun group governs it when its feature 4 is not '0'.
    const Word governingVerb{"fait", Codes("v0", "h    u"), "sees#"};
    Start({governingVerb, Noun(), ConjunctionOrPreposition(), Noun()});
    ResolveSingleItemGroups(*context);
    EXPECT_EQ(CodeAt(3, 1), 'p');
    Start({{"fait", Codes("v0", "h   0u"), "sees#"}, Noun(), ConjunctionOrPreposition(), Noun()});
    ResolveSingleItemGroups(*context);
    EXPECT_EQ(CodeAt(3, 1), 'c');
    // A second noun group ends the scan.
    Start({governingVerb, Noun(), Noun(), ConjunctionOrPreposition(), Noun()});
    ResolveSingleItemGroups(*context);
    EXPECT_EQ(CodeAt(4, 1), 'c');
    // In the first group nothing governs it; a noun of another government code neither.
    Start({ConjunctionOrPreposition(), Noun()});
    ResolveSingleItemGroups(*context);
    EXPECT_EQ(CodeAt(1, 1), 'c');
    Start({Noun("chat", "a   k"), ConjunctionOrPreposition(), Noun()});
    ResolveSingleItemGroups(*context);
    EXPECT_EQ(CodeAt(2, 1), 'c');
}

TEST_F(SingleItemGroups, GroupsOfTwoItemsAndResolvedWordsStay) {
    Start({Finite("voit"), DeterminerOrPronoun(), VerbOrNoun()}, {{1, 1}, {2, 3}});
    ResolveSingleItemGroups(*context);
    EXPECT_EQ(CodeAt(3, 1), 'x');
    EXPECT_EQ(Groups(), "(1,1)(2,3)");
}

TEST_F(SingleItemGroups, VerbFormsOfOneTenseAreOneGroup) {
    struct Case {
        const char *a;
        const char *b;
        int same;
    };
    // Present, imperfect, subjunctive; ¡ is a present or a subjunctive.
    const Case kCases[] = {
        {"h", "q", 1},    {"h", "f", 0}, {"\xAD", "n", 1}, {"\xAD", "h", 1},
        {"\xAD", "f", 0}, {"t", "e", 1}, {"0", "0", 0},    {"h", "", 0},
    };
    for (const Case &c : kCases) {
        Words({{"x", Codes("v0", c.a), "x#"}, {"y", Codes(*c.b ? "v0" : "n0", c.b), "y#"}});
        EXPECT_EQ(SameVerbFormGroup(*context, 1, 2, 0), c.same) << c.a << " " << c.b;
    }
    EXPECT_EQ(SameVerbFormGroup(*context, 1, 9, 0), 0) << "no item";
}

} // namespace single_item_groups_test

} // namespace
} // namespace fexlat::testing
