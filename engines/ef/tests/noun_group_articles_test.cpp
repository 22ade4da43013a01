// The article of a noun group, chosen from its first word, its head and its letters, and put
// in front of the group's first word, with the adjective runs French puts after the noun
// moved behind the head, on items built here.
#include "context_fixture.h"
#include "item_builder.h"

#include "clause/noun_group_articles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace efxlat::testing {
namespace {
namespace noun_group_articles_test {

class NounGroupArticlesTest : public EfClauseItemsTest {
protected:
    // The items; with a verb the clause has one verb group (so that an article is written),
    // and subject names the head of the level's subject group.
    void Put(const std::vector<BuiltItem> &items, bool verb = true, int subject = 0) {
        PutItemsOneGroupEach(*context, items);
        context->clause.clauseStartItem = 0;
        context->clause.boundaryCount = verb ? 1 : 0;
        context->clause.boundary[0] = static_cast<std::int16_t>(context->itemCount);
        context->titleFlag = 0;
        TransferState &t = context->transfer;
        t.currentSubClause = 1;
        t.levels[1] = SubClauseLevel{};
        t.levels[1].subjectGroup = static_cast<std::int16_t>(subject);
    }
    std::string Choose(int first, int head, char number, char gender) {
        std::string article = "?";
        ChooseArticle(*context, first, head, number, gender, article);
        return article;
    }
};

TEST_F(NounGroupArticlesTest, TheArticleFollowsTheFirstWordTheHeadAndTheLetters) {
    struct Case {
        const char *name;
        std::vector<BuiltItem> items;
        int first;
        int head;
        char number;
        char gender;
        int subject;
        const char *article;
    };
    const std::vector<Case> cases = {
        {"the + masculine", {{"t0", "@#"}, {"n0", "chat#"}}, 1, 2, 'e', 'm', 0, "le "},
        {"the + feminine", {{"t0", "@#"}, {"n0", "pomme#"}}, 1, 2, 'e', 'f', 0, "la "},
        {"a + feminine", {{"t0", "@#", {{3, 'e'}}}, {"n0", "pomme#"}}, 1, 2, 'e', 'f', 0, "une "},
        {"a + masculine", {{"t0", "@#", {{3, 'e'}}}, {"n0", "chat#"}}, 1, 2, 'e', 'm', 0, "un "},
        {"plural after a", {{"t0", "@#", {{3, 'e'}}}, {"n0", "chat#"}}, 1, 2, 'm', 'm', 0, "de "},
        {"plural subject", {{"n0", "maison#"}}, 1, 1, 'm', 'f', 1, "les "},
        {"plural object", {{"n0", "maison#"}}, 1, 1, 'm', 'f', 0, "des "},
        {"adjective before a plural subject",
         {{"a0", "grand#"}, {"n0", "maison#"}},
         1,
         2,
         'm',
         'f',
         2,
         "des "},
        {"plural before of",
         {{"n0", "maison#"}, {"p0", "de#", {{4, 'h'}}}},
         1,
         1,
         'm',
         'f',
         0,
         "les "},
        {"a lone head of kind r", {{"n0", "eau#", {{9, 'r'}}}}, 1, 1, 'e', 'f', 0, "de "},
        {"mille takes no indefinite article",
         {{"t0", "@#", {{3, 'e'}}}, {"n0", "mille#", {{5, '&'}}}},
         1,
         2,
         'e',
         'm',
         0,
         ""},
        {"a settled article", {{"t0", "@#"}, {"n0", "Paris#", {{9, 'X'}}}}, 1, 2, 'e', 'm', 0, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Put(c.items, true, c.subject);
        EXPECT_EQ(Choose(c.first, c.head, c.number, c.gender), c.article);
    }
}

// A noun of a profession after "be" takes no article; after another verb, with an adjective
// before it, or a person noun that is no profession, it keeps its article.
TEST_F(NounGroupArticlesTest, AProfessionAfterBeTakesNoArticle) {
    struct Case {
        const char *name;
        std::vector<BuiltItem> items;
        int first;
        int head;
        char number;
        const char *article;
    };
    const BuiltItem be{"v0", "est#", {{13, 'r'}}};
    const BuiltItem a{"t0", "@#", {{3, 'e'}}};
    const BuiltItem doctor{"n0", "médecin#", {{6, 'p'}, {8, 'j'}}};
    const std::vector<Case> cases = {
        {"after be", {be, a, doctor}, 2, 3, 'e', ""},
        {"after be and not", {be, {"f0", "pas#"}, a, doctor}, 3, 4, 'e', ""},
        {"a plural without an article after be", {be, doctor}, 2, 2, 'm', ""},
        {"after another verb", {{"v0", "voit#"}, a, doctor}, 2, 3, 'e', "un "},
        {"an adjective before it", {be, a, {"a0", "bon#"}, doctor}, 2, 4, 'e', "un "},
        {"a person that is no profession", {be, a, {"n0", "homme#", {{6, 'p'}}}}, 2, 3, 'e', "un "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Put(c.items);
        EXPECT_EQ(Choose(c.first, c.head, c.number, 'm'), c.article);
    }
}

// What a verb of liking takes is meant in general: the definite article for a mass noun and a
// plural («J'aime le café.», «J'aime les chats.»), also after "not"; another verb, or «aimer»
// in the conditional ("would like"), keeps «de le» (joined into «du» later) and «des».
TEST_F(NounGroupArticlesTest, AVerbOfLikingTakesTheDefiniteArticle) {
    struct Case {
        const char *name;
        BuiltItem verb;
        bool negated;
        char number;
        const char *article;
    };
    const BuiltItem coffee{"n0", "caf\x82#", {{9, 'p'}}};
    const std::vector<Case> cases = {
        {"a mass noun after aimer", {"v0", "aim#"}, false, 'e', "le "},
        {"a plural after aimer", {"v0", "aim#"}, false, 'm', "les "},
        {"after aimer and not", {"v0", "aim#"}, true, 'e', "le "},
        {"a plural after d\x82tester", {"v0", "d\x82test#"}, false, 'm', "les "},
        {"a mass noun after boire", {"v0", "b#"}, false, 'e', "de le "},
        {"a plural after voir", {"v0", "voi#"}, false, 'm', "des "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<BuiltItem> items = {{"m0", "je#"}, c.verb};
        if (c.negated)
            items.push_back({"f0", "pas#"});
        items.push_back(coffee);
        Put(items);
        const std::size_t verb = 2;
        const int head = static_cast<int>(items.size());
        (*context->sentenceItems)[verb].paradigms[0] = 141;
        (*context->sentenceItems)[verb].formCodes[0] = 3;
        EXPECT_EQ(Choose(head, head, c.number, 'm'), c.article);
    }
    // «aimerais»: the conditional asks for some.
    Put({{"m0", "je#"}, {"v0", "aim#"}, coffee});
    (*context->sentenceItems)[2].paradigms[0] = 141;
    (*context->sentenceItems)[2].formCodes[0] = 24;
    EXPECT_EQ(Choose(3, 3, 'e', 'm'), "de le ");
}

// The object of a negated verb (head mark 'r' at position 9) takes «de» for its partitive or
// plural article («Il ne boit pas de vin.», «Je ne vois pas de chats.»); after a verb of
// liking it keeps the definite article of the thing in general («Je n'aime pas le café.»).
TEST_F(NounGroupArticlesTest, TheObjectOfANegatedVerbTakesDe) {
    struct Case {
        const char *name;
        const char *verb;
        char number;
        const char *article;
    };
    const std::vector<Case> cases = {
        {"a mass noun after boire", "b#", 'e', "de "},
        {"a plural after voir", "voi#", 'm', "de "},
        {"a mass noun after aimer", "aim#", 'e', "le "},
        {"a plural after aimer", "aim#", 'm', "les "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Put({{"m0", "je#"}, {"v0", c.verb}, {"f0", "pas#"}, {"n0", "vin#", {{9, 'r'}}}});
        (*context->sentenceItems)[2].paradigms[0] = 141;
        (*context->sentenceItems)[2].formCodes[0] = 3;
        EXPECT_EQ(Choose(4, 4, c.number, 'm'), c.article);
    }
}

TEST_F(NounGroupArticlesTest, AClauseWithoutAVerbOrATitleTakesNoDefiniteArticle) {
    Put({{"t0", "@#"}, {"n0", "chat#"}}, false);
    EXPECT_EQ(Choose(1, 2, 'e', 'm'), "");
    Put({{"t0", "@#"}, {"n0", "chat#"}});
    context->titleFlag = 1;
    EXPECT_EQ(Choose(1, 2, 'e', 'm'), "");
}

TEST_F(NounGroupArticlesTest, SoBeforeAnAdjectiveBecomesSi) {
    // "so big a house": «si» goes before the adjective, the degree word says nothing.
    Put({{"s0", "tant#", {{4, 's'}, {5, 'b'}}}, {"a0", "grand#"}, {"n0", "maison#"}});
    Choose(1, 3, 'e', 'f');
    EXPECT_EQ(At(1).code[0], 'd');
    EXPECT_EQ(std::string(At(2).text), "si grand#");
    EXPECT_EQ(At(3).code[9], 'i');
}

TEST_F(NounGroupArticlesTest, OutOfRangeItemsGiveNoArticleAndWriteNothing) {
    Put({{"t0", "@#"}, {"n0", "chat#"}});
    EXPECT_EQ(Choose(0, 2, 'e', 'm'), "");
    EXPECT_EQ(Choose(1, 9, 'e', 'm'), "");
    EXPECT_EQ(Choose(2, 1, 'e', 'm'), "");
    PlaceNounGroupArticle(*context, 1, 9, 'm', 'e', "le ");
    PlaceNounGroupArticle(*context, 2, 1, 'm', 'e', "le ");
    EXPECT_EQ(Texts(), "@#|chat#");
}

TEST_F(NounGroupArticlesTest,
       TheArticleGoesBeforeTheFirstWordAndAdjectivesMoveWhereFrenchPutsThem) {
    struct Case {
        const char *name;
        std::vector<BuiltItem> items;
        const char *article;
        const char *texts;
    };
    const std::vector<Case> cases = {
        {"after the determiner",
         {{"t0", "@#"}, {"n0", "chat#"}},
         "le ",
         "@#|le\x01"
         "chat#"},
        {"an adjective after the noun",
         {{"t0", "@#"}, {"a0", "noir#"}, {"n0", "chat#"}},
         "le ",
         "@#|le\x01"
         "chat#|noir#"},
        {"an adjective before the noun",
         {{"t0", "@#"}, {"a0", "petit#", {{4, 'b'}}}, {"n0", "chat#"}},
         "le ",
         "@#|le\x01petit#|chat#"},
        {"premier behind a numeral",
         {{"t0", "@#"}, {"a0", "premi#", {{4, 'b'}}}, {"h0", "deux#"}, {"n0", "jours#"}},
         "les ",
         "@#|les\x01"
         "deux#|premi#|jours#"},
        {"a superlative",
         {{"t0", "@#"}, {"a0", "grand#", {{4, 'b'}, {8, 's'}}}, {"n0", "maison#"}},
         "",
         "@#|maison#|la\x01grand#"},
        {"dont for a prepositional relative",
         {{"n0", "maison#", {{11, '+'}}}},
         "la ",
         "dont\x01la\x01maison#"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Put(c.items);
        const int head = context->itemCount;
        PlaceNounGroupArticle(*context, 1, head, 'f', 'e', c.article);
        EXPECT_EQ(Texts(), c.texts);
    }
}

// The nouns of a compound after the first take the article their own letters ask for, behind
// the «de» that joins them; a noun without a modifier's mark takes none.
TEST_F(NounGroupArticlesTest, CompoundNounsTakeTheirOwnArticle) {
    struct Case {
        const char *name;
        std::vector<BuiltItem> items;
        const char *texts;
    };
    const std::vector<Case> cases = {
        {"a noun modifier",
         {{"t0", "@#"}, {"n0", "porte#"}, {"n0", "de\x01maison#", {{4, 's'}, {10, 'f'}}}},
         "@#|le\x01porte#|de\x01la\x01maison#"},
        {"a plural noun modifier",
         {{"t0", "@#"}, {"n0", "porte#"}, {"n0", "de\x01maisons#", {{4, 's'}, {3, 'm'}}}},
         "@#|le\x01porte#|de\x01les\x01maisons#"},
        {"a noun of article kind N",
         {{"t0", "@#"}, {"n0", "porte#"}, {"n0", "jardin#", {{9, 'N'}}}},
         "@#|le\x01porte#|le\x01jardin#"},
        {"a proper noun becomes kind N",
         {{"t0", "@#"}, {"n0", "porte#"}, {"n0", "de\x01gare#", {{5, 'P'}, {10, 'f'}}}},
         "@#|le\x01porte#|de\x01la\x01gare#"},
        {"a plain compound",
         {{"t0", "@#"}, {"n0", "jus#"}, {"n0", "de\x01pomme#"}},
         "@#|le\x01jus#|de\x01pomme#"},
        {"not the word the article goes before",
         {{"n0", "jus#", {{4, 's'}}}, {"n0", "pomme#", {{4, 's'}}}},
         "le\x01jus#|le\x01pomme#"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Put(c.items);
        PlaceNounGroupArticle(*context, 1, context->itemCount, 'm', 'e', "le ");
        EXPECT_EQ(Texts(), c.texts);
    }
    // A modifier's text with no room for its article keeps its text whole.
    const std::string full = "de\x01" + std::string(80, 'm') + "#";
    Put({{"t0", "@#"}, {"n0", "porte#"}, {"n0", full, {{4, 's'}, {10, 'f'}}}});
    PlaceNounGroupArticle(*context, 1, 3, 'm', 'e', "le ");
    EXPECT_EQ(Texts(), "@#|le\x01porte#|" + full);

    // The compound noun's letters stay the group's for what follows: a superlative after a
    // feminine modifier takes «la».
    Put({{"t0", "@#"},
         {"a0", "grand#", {{8, 's'}}},
         {"n0", "porte#"},
         {"n0", "de\x01maison#", {{4, 's'}, {10, 'f'}}}});
    PlaceNounGroupArticle(*context, 1, 4, 'm', 'e', "");
    EXPECT_EQ(Texts(), "@#|porte#|de\x01la\x01maison#|la\x01grand#");
}

// "the other two books": the numeral goes before "other" and takes the article there; after
// a numeral "other" keeps its place and the article goes before the group's first word.
TEST_F(NounGroupArticlesTest, OtherBeforeANumeralTakesTheArticleBehindIt) {
    Put({{"t0", "@#"},
         {"s0", "autres#", {{6, 'o'}}},
         {"h0", "deux#"},
         {"n0", "livres#", {{9, 'N'}}}});
    PlaceNounGroupArticle(*context, 1, 4, 'm', 'm', "des ");
    EXPECT_EQ(Texts(), "@#|les\x01"
                       "deux#|autres#|livres#");
    Put({{"h0", "deux#"}, {"s0", "autres#", {{6, 'o'}}}, {"n0", "livres#", {{9, 'N'}}}});
    PlaceNounGroupArticle(*context, 1, 3, 'm', 'm', "les ");
    EXPECT_EQ(Texts(), "les\x01"
                       "deux#|autres#|livres#");
    // Without the head's kind N it is an ordinary word before the noun.
    Put({{"t0", "@#"}, {"s0", "autres#", {{6, 'o'}}}, {"h0", "deux#"}, {"n0", "livres#"}});
    PlaceNounGroupArticle(*context, 1, 4, 'm', 'm', "les ");
    EXPECT_EQ(Texts(), "@#|les\x01"
                       "autres#|deux#|livres#");
}

// "both black and white cats": the first member of the correlative pair goes with the
// adjective run behind the head, when the second member lies in the group.
TEST_F(NounGroupArticlesTest, ACorrelativeFirstMemberMovesWithTheAdjectiveRun) {
    const std::string both = "\x85 la fois#";
    Put({{"c0", both, {{196, 'c'}}},
         {"a0", "noir#"},
         {"c0", "et#", {{196, 'e'}}},
         {"a0", "blanc#"},
         {"n0", "chats#"}});
    PlaceNounGroupArticle(*context, 2, 5, 'm', 'm', "les ");
    EXPECT_EQ(Texts(), "#|les\x01"
                       "chats#|\x85 la fois\x01noir#|et#|blanc#");
    // Without the second member in the group the first stays where it is.
    Put({{"c0", both, {{196, 'c'}}}, {"a0", "noir#"}, {"n0", "chats#"}});
    PlaceNounGroupArticle(*context, 2, 3, 'm', 'm', "les ");
    EXPECT_EQ(Texts(), both + "|les\x01" + "chats#|noir#");
}

// The parts of a split translation after its mark of three joining blanks go behind the
// head's first alternative; the head takes the capital mark that stood before them.
TEST_F(NounGroupArticlesTest, TrailingPartsOfASplitTranslationMoveBehindTheHead) {
    const auto split = [&](int k, int parts) {
        for (int p = 0; p < parts; ++p)
            At(k).paradigms[p] = 32000;
    };
    Put({{"n0", "pomme&\x01\x01\x01 &verte#", {{6, 'p'}, {8, 'p'}, {29, ' '}}},
         {"n0", "jus#pulpe#", {{29, ' '}}}});
    split(1, 3);
    split(2, 2);
    MoveTrailingPartsToHead(*context, 1, 2);
    EXPECT_EQ(Texts(), "pomme#|jus&verte#pulpe#");
    EXPECT_EQ(At(1).paradigms[1], 0);
    EXPECT_EQ(At(2).paradigms[1], 32000);
    EXPECT_EQ(At(2).paradigms[2], 32000);

    // The capital mark of the moved words goes to the head, with a joining blank before them.
    Put({{"n0", "pomme&\x01\x01\x01 &verte#", {{6, 'p'}, {8, 'p'}, {29, 'S'}}},
         {"n0", "jus#", {{29, ' '}}}});
    split(1, 3);
    MoveTrailingPartsToHead(*context, 1, 2);
    EXPECT_EQ(Texts(), "pomme#|jus&\x01verte#");
    EXPECT_EQ(At(2).code[29], 'S');
    EXPECT_EQ(At(1).code[29], ' ');

    // A head too long for the moved parts keeps the split translation whole, capital mark
    // included.
    const std::string longHead(80, 'j');
    Put({{"n0", "pomme&\x01\x01\x01 &verte#", {{6, 'p'}, {8, 'p'}, {29, 'S'}}},
         {"n0", longHead + "#", {{29, ' '}}}});
    split(1, 3);
    MoveTrailingPartsToHead(*context, 1, 2);
    EXPECT_EQ(Texts(), "pomme&\x01\x01\x01 &verte#|" + longHead + "#");
    EXPECT_EQ(At(1).code[29], 'S');
    EXPECT_EQ(At(2).code[29], ' ');
    EXPECT_EQ(At(1).paradigms[2], 32000);

    // In the head itself only the mark goes; without the codes nothing moves.
    Put({{"n0", "jus&\x01\x01\x01 &de pomme#", {{6, 'p'}, {8, 'p'}, {29, ' '}}}});
    split(1, 3);
    MoveTrailingPartsToHead(*context, 1, 1);
    EXPECT_EQ(Texts(), "jus&de pomme#");
    Put({{"n0", "pomme&\x01\x01\x01 &verte#", {{6, 'p'}}}, {"n0", "jus#"}});
    split(1, 3);
    MoveTrailingPartsToHead(*context, 1, 2);
    EXPECT_EQ(Texts(), "pomme&\x01\x01\x01 &verte#|jus#");

    // The article placement ends with the move.
    Put({{"t0", "@#"},
         {"n0", "pomme&\x01\x01\x01 &verte#", {{6, 'p'}, {8, 'p'}, {29, ' '}}},
         {"n0", "jus#"}});
    split(2, 3);
    PlaceNounGroupArticle(*context, 1, 3, 'm', 'e', "le ");
    EXPECT_EQ(Texts(), "@#|le\x01pomme#|jus&verte#");
}

} // namespace noun_group_articles_test
} // namespace
} // namespace efxlat::testing
