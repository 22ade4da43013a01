// The class and kind predicates on hand-analysed segments: persons and things (with the
// English "it", "which" and "who" and the 0xF0 renderings), the preposition kinds, the group
// marks, the connector kinds and the tests of the French word.
#include "clause_builder.h"

#include "syntax/word_class_predicates.h"

#include <string>

namespace fexlat::testing {
namespace {

// Puts small segments together by hand and compares the answer for one item or one group with the
// expected number. Several tests run a table: a helper builds a fresh one-item segment, the
// predicate reads item 1, and the case's name or word labels a failure. Tests of groups, connector
// pairs and relative clauses need neighbours, so they lay out the items first and then set groups
// or clause boundaries over them. Items and groups are numbered from 1, but places in a code count
// from 0, with the class letter at code[0].
class WordClassPredicatesTest : public ClauseTest {
protected:
    void One(const std::string &code, const std::string &variants = "L:0:word",
             const std::string &word = "mot") {
        // An item takes code, word, variants, which is not the order of the parameters. Both are
        // strings, so swapping them would still compile.
        Items({{code, word, variants}});
        OneItemGroups();
    }
};

// Paradigms: "A21" is adjective base + 22 ("it"), "A20" + 21 ("who"), "A" + 1 ("which").
TEST_F(WordClassPredicatesTest, PersonsAndThingsByCodesAndByTheirEnglishWord) {
    struct Case {
        const char *name;
        std::string code;
        const char *variants;
        // The two answers are not opposites: the preposition has 0 in both columns, and so does a
        // person pronoun rendered "it". No row has 1 in both.
        int person;
        int thing;
    };
    // The English rendering can overrule the code. A pronoun with 'a' at code[8] is a person as
    // "she", but paradigm A21 or A takes that away without making it a thing. With 'p' at code[6],
    // A20 leaves a person a person, while a thing loses its answer. A 0xF0 rendering clears both
    // answers, whether it is the first variant or the second.
    const Case cases[] = {
        {"pronoun of a person", Code0("m0", {{8, 'a'}}), "L:0:she", 1, 0},
        {"the same rendered it", Code0("m0", {{8, 'a'}}), "A21:0:it", 0, 0},
        {"rendered which", Code0("m0", {{8, 'a'}}), "A:0:which", 0, 0},
        {"pronoun of a thing", Code0("m0", {{8, 'i'}}), "L:0:it", 0, 1},
        {"pronoun of kind y", Code0("m0", {{4, 'y'}}), "L:0:someone", 1, 0},
        {"person pronoun, subclass p", Code0("m0", {{6, 'p'}}), "A20:0:who", 1, 0},
        {"subclass p, a thing rendered who", Code0("m0", {{6, 'p'}, {8, 'i'}}), "A20:0:who", 0, 0},
        {"subclass p, a thing rendered that", Code0("m0", {{6, 'p'}, {8, 'i'}}), "L:0:that", 0, 1},
        {"noun of a person", Code0("n0", {{6, 'a'}}), "N:1:man", 1, 0},
        {"noun marked p at 8", Code0("n0", {{8, 'p'}}), "N:1:pilot", 1, 0},
        {"plain noun", "n0", "N:1:table", 0, 1},
        {"with a 0xF0 rendering", Code0("n0", {{6, 'a'}}), "L:0:\xF0he|N:1:man", 0, 0},
        {"a thing with a 0xF0 rendering", "n0", "N:1:table|L:0:\xF0it", 0, 0},
        {"subordinator of kind q", Code0("o0", {{4, 'q'}}), "L:0:that", 1, 0},
        {"adjective of a person", Code0("a0", {{6, 'r'}}), "A:1:kind", 1, 0},
        {"preposition", "p0", "L:0:on", 0, 0},
    };
    for (const Case &c : cases) {
        One(c.code, c.variants);
        EXPECT_EQ(IsPersonItem(*context, 1), c.person) << c.name;
        EXPECT_EQ(IsThingItem(*context, 1), c.thing) << c.name;
    }
}

TEST_F(WordClassPredicatesTest, OneLinePredicatesAnswerTheirLetterPlace) {
    using Predicate = std::int16_t (*)(TranslationContext &, std::int16_t);
    struct Case {
        const char *name;
        Predicate test;
        std::string code;
        // A number, not a yes or no: a preposition gives 2 for kind d and 1 for kind a, and a
        // place noun gives 6 for 0xA9, so comparing with 1 would miss some matches.
        int answer;
    };
    // The place of a letter depends on the class: connector c is read at code[11] for class d, at
    // code[4] for class j, and as 't' at code[4] for class p. "\xEE" and "0" are separate literals
    // because a hex escape swallows the hex digits that follow it.
    const Case cases[] = {
        {"preposition of kind d", IsPrepositionKindAOrD, Code0("p0", {{4, 'd'}}), 2},
        {"preposition of kind a", IsPrepositionKindAOrD, Code0("p0", {{4, 'a'}}), 1},
        {"preposition marked ^", IsPrepositionKindAOrD, Code0("p0", {{2, '^'}, {4, 'd'}}), 1},
        {"preposition of kind x", IsPrepositionKindAOrD, Code0("p0", {{4, 'x'}}), 0},
        {"noun of kind d", IsPrepositionKindAOrD, Code0("n0", {{4, 'd'}}), 0},
        {"place noun", IsPlaceNoun, Code0("n0", {{6, 'e'}}), 1},
        {"place noun 0xA9", IsPlaceNoun, Code0("n0", {{6, '\xA9'}}), 6},
        {"time noun", IsPlaceNoun, Code0("n0", {{6, 'q'}}), 0},
        {"contracted article", IsContractedArticle, Code0("t0", {{4, 'c'}}), 1},
        {"plain article", IsContractedArticle, Code0("t0", {{4, 'd'}}), 0},
        {"que conjunction", IsQueItem, Code0("j0", {{4, 'e'}}), 1},
        {"que mark", IsQueItem, Code0("n0", {{1, 'Q'}}), 1},
        {"other conjunction", IsQueItem, Code0("j0", {{4, 'a'}}), 0},
        {"pronoun of kind e", IsPronounKindJOrE, Code0("m0", {{4, 'e'}}), 2},
        {"adverb of kind 9", IsAdverbKind9, Code0("d0", {{4, '9'}}), 1},
        {"adverb of kind 6", IsAdverbKind6, Code0("d0", {{4, '6'}}), 1},
        {"adverb of kind v", IsAdverbKindV, Code0("d0", {{4, 'v'}}), 1},
        {"auxiliary of kind v", IsAdverbKindV,
         Code0("\xEE"
               "0",
               {{3, 'h'}, {4, 'v'}}),
         1},
        {"en by its mark", IsPronounEn, Code0("n0", {{2, 'i'}}), 1},
        {"en pronoun", IsPronounEn, Code0("m0", {{7, 'd'}}), 1},
        {"y pronoun", IsPronounY, Code0("m0", {{4, 'Y'}}), 1},
        {"y adverb", IsPronounY, Code0("d0", {{4, 'y'}}), 1},
        {"coordinating k", IsCoordinatingConjunction, Code0("k0", {{4, 'i'}}), 1},
        {"coordinating c", IsCoordinatingConjunction, Code0("c0", {{4, 'i'}}), 1},
        {"subordinating c", IsCoordinatingConjunction, Code0("c0", {{4, 's'}}), 0},
        {"negative c", IsNegativeItem, Code0("c0", {{4, 's'}}), 1},
        {"negative d", IsNegativeItem, "d\xEE", 1},
        {"kind e adverb", IsKindEOr1Item, Code0("d0", {{4, 'e'}}), 1},
        {"kind 1 pronoun", IsKindEOr1Item, Code0("m0", {{4, '1'}}), 1},
        {"kind 1 noun", IsKindEOr1Item, Code0("n0", {{4, '1'}}), 0},
        {"connector c of class d", IsConnectorKindC, Code0("dc", {{11, 'c'}}), 1},
        {"connector c of class j", IsConnectorKindC, Code0("j0", {{4, 'c'}}), 1},
        {"connector c of class p", IsConnectorKindC, Code0("p0", {{4, 't'}}), 1},
        {"connector c of class n", IsConnectorKindC, Code0("n0", {{4, 'c'}}), 0},
        {"connector u", IsConnectorKindU, Code0("k0", {{1, 'u'}}), 1},
        {"verb marked 2", IsVerbMarked2, Code0("v0", {{14, '2'}}), 1},
        {"verb marked 0xEF", IsVerbMarkedEF, Code0("e0", {{14, '\xEF'}}), 1},
        {"verb of subclass u", IsVerbOfSubclassU, Code0("v0", {{6, 'u'}}), 1},
        {"plural kind M", IsPluralKindItem, Code0("n0", {{4, 'M'}}), 1},
        {"kind 1, plural", IsPluralKindItem, Code0("n0", {{3, 'c'}, {4, '1'}}), 1},
        {"kind 1, singular", IsPluralKindItem, Code0("n0", {{3, 'a'}, {4, '1'}}), 0},
    };
    for (const Case &c : cases) {
        One(c.code);
        EXPECT_EQ(c.test(*context, 1), c.answer) << c.name;
    }
}

// A group of an adjective without the mark, then a verb with it at code[2].
TEST_F(WordClassPredicatesTest, TheFirstMarkedItemDecidesTheGroupMarkAndTheSearchGoesOn) {
    Items({{"a0"}, {Code0("v0", {{2, 'q'}})}, {"n0"}});
    Groups({{1, 3}});
    // The adjective at the head settles the group answer, so it is 0 although the verb has 'q'.
    // The search goes past the adjective and returns the verb, item 2.
    EXPECT_EQ(GroupHasMarkQ(*context, 1), 0);
    EXPECT_EQ(FindItemWithMarkQ(*context, 1), 2);
    // The cascade of a verb reaches code[8].
    Items({{Code0("v0", {{8, 'q'}})}});
    Groups({{1, 1}});
    EXPECT_EQ(FindItemWithMarkQ(*context, 1), 1);
    // A mark at code[8] counts for the search only; the group test gives 0 for the same verb.
    EXPECT_EQ(GroupHasMarkQ(*context, 1), 0);
    // A verb after 0xE2 keeps its mark at code[6]; an adverb with 'n' at code[1] is skipped.
    Items({{Code0("dn", {{6, 'j'}})}, {Code0("v\xE2", {{6, 'z'}})}});
    Groups({{1, 2}});
    EXPECT_EQ(GroupHasMarkJ(*context, 1), 1);
    // Item 1 has 'j' at code[6], so the answer 2 proves that it was passed over and that the
    // verb's 'z' counts as this mark.
    EXPECT_EQ(FindItemWithMarkJ(*context, 1), 2);
    // A pronoun's mark is its kind at code[4]; the s marks pass pronouns over.
    Items({{Code0("m0", {{4, 'h'}})}, {Code0("s0", {{8, 's'}})}});
    Groups({{1, 2}});
    EXPECT_EQ(GroupHasMarkQ(*context, 1), 1);
    EXPECT_EQ(FindItemWithMarkQ(*context, 1), 1);
    EXPECT_EQ(GroupHasMarkS(*context, 1), 1);
    EXPECT_EQ(FindItemWithMarkS(*context, 1), 2);
    // -1 means that no item was found. The pronoun's 'h' meets the q test but not this one.
    EXPECT_EQ(FindItemWithMarkJ(*context, 1), -1);
}

TEST_F(WordClassPredicatesTest, ConnectorKindsPairAsTheirTableSays) {
    // Adverbs of kinds m, d, h, i and a noun.
    Items({{Code0("d0", {{4, 'm'}})},
           {Code0("d0", {{4, 'd'}})},
           {Code0("d0", {{4, 'h'}})},
           {Code0("d0", {{4, 'i'}})},
           {"n0"}});
    OneItemGroups();
    struct Case {
        int a;
        int b;
        int answer;
    };
    // With -1 as the second item, the question is only whether the first is a connector: items 1
    // to 4 are, the noun is not. Order matters in a pair: d before i (2, 4) gives 1, i before d
    // (4, 2) gives 0, while h and d match both ways. The noun paired with itself still gives 0.
    const Case cases[] = {{1, -1, 1}, {2, -1, 1}, {3, -1, 1}, {4, -1, 1}, {5, -1, 0},
                          {3, 2, 1},  {2, 3, 1},  {1, 2, 0},  {2, 4, 1},  {4, 2, 0},
                          {1, 1, 1},  {3, 4, 0},  {5, 5, 0}};
    for (const Case &c : cases)
        EXPECT_EQ(HaveSameConnectorKind(*context, static_cast<std::int16_t>(c.a),
                                        static_cast<std::int16_t>(c.b)),
                  c.answer)
            << c.a << " " << c.b;
}

TEST_F(WordClassPredicatesTest, RelativeGroups) {
    Items({{"n0"}, {Code0("j0", {{4, 'e'}}), "que"}, {"n0"}, {Code0("d0", {{3, 'v'}})}});
    OneItemGroups();
    // The clause runs from item 1 to item 4, so "que" in item 2 stands inside it and gives 0. Item
    // 4 is accepted for its 'v' at code[3].
    Boundaries({1, 4});
    EXPECT_EQ(IsRelativeGroup(*context, 1), 0);
    EXPECT_EQ(IsRelativeGroup(*context, 2), 0);
    EXPECT_EQ(IsRelativeGroup(*context, 4), 1);
    // A que-word that opens the segment's first clause.
    Boundaries({2, 4});
    EXPECT_EQ(IsRelativeGroup(*context, 2), 1);
    // A rendering marked 0xB9.
    Items({{"n0", "mot", "L:0:\xB9what"}});
    OneItemGroups();
    // The same plain noun code gave 0 above, so the 0xB9 that begins the rendering makes the
    // difference.
    EXPECT_EQ(IsRelativeGroup(*context, 1), 1);
}

TEST_F(WordClassPredicatesTest, TheFrenchWordBeginsWithTheText) {
    struct Case {
        const char *code;
        std::string word;
        const char16_t *text;
        int answer;
    };
    // Case is ignored but accents count: "Agréez" matches "agré" and "agreez" does not. Two
    // letters are too few on either side, so "ve" gives 0 although the letters agree, while four
    // are enough for "agré". Against "veuillezz" only the eight letters of the word are compared.
    // The noun row fails on its class alone.
    const Case cases[] = {
        {"v0", "veuillez", u"veuill", 1}, {"v0", "Veuillez", u"veuill", 1},
        {"v0", "veuillez", u"ve", 0},     {"v0", "veuillez", u"veuillezz", 1},
        {"v0", "vouliez", u"veuill", 0},  {"n0", "veuillez", u"veuill", 0},
        {"e0", FR("reçu"), u"reçu", 1},   {"v0", FR("Agréez"), u"agré", 1},
        {"v0", FR("agreez"), u"agré", 0}, {"v0", "ve", u"veuill", 0},
    };
    // The shorter of the word and the text is compared, so a longer text can match too.
    for (const Case &c : cases) {
        One(c.code, "L:0:word", c.word);
        EXPECT_EQ(WordStartsWith(*context, 1, c.text), c.answer) << c.word;
    }
    // An adverb counts only with its 'I' mark at code[2].
    One(Code0("d0", {{2, 'I'}}), "L:0:word", FR("bientôt"));
    EXPECT_EQ(WordStartsWith(*context, 1, u"bien"), 1);
    One("d0", "L:0:word", FR("bientôt"));
    EXPECT_EQ(WordStartsWith(*context, 1, u"bien"), 0);
}

TEST_F(WordClassPredicatesTest, APluralOrFeminineFormMatchesItsNoun) {
    struct Case {
        std::string code;
        const char *word;
        const char16_t *text;
        int answer;
    };
    // code[3] decides which ending may be left over: a final s for 'c', a final e for 'b', none
    // for 'a'. Other extra letters are not forgiven, so "sentimentaux" gives 0 although it begins
    // with "sentiment". The plural "s" has nothing left once its ending is gone, and that does not
    // count as a match.
    const Case cases[] = {
        {Code0("n0", {{3, 'c'}}), "salutations", u"salutation", 1},
        {Code0("n0", {{3, 'a'}}), "salutations", u"salutation", 0},
        {Code0("n0", {{3, 'c'}}), "Salutations", u"salutation", 1},
        {Code0("n0", {{3, 'a'}}), "salutation", u"salutation", 1},
        {Code0("n0", {{3, 'b'}}), "excuse", u"excus", 1},
        {Code0("n0", {{3, 'c'}}), "hommages", u"homme", 0},
        {Code0("n0", {{3, 'c'}}), "sentimentaux", u"sentiment", 0},
        {Code0("n0", {{3, 'c'}}), "s", u"s", 0},
    };
    // The shorter of the word and the text is compared, so a longer text can match too.
    for (const Case &c : cases) {
        One(c.code, "L:0:word", c.word);
        EXPECT_EQ(MatchesWordWithPlural(*context, 1, c.text), c.answer) << c.word;
    }
    One("n0", "L:0:word", "ensemble");
    EXPECT_EQ(IsNounEnsemble(*context, 1), 1);
}

} // namespace
} // namespace fexlat::testing
