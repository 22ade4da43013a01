// The article, preposition and "what"/"who" rules of a noun group, on hand-analysed groups.
// A noun's inflection letter at code[3]: 'a' singular, 'n' plural.
#include "clause_builder.h"

#include "synthesis/articles.h"

#include <string>

namespace fexlat::testing {
namespace {

class ArticlesTest : public ClauseTest {
protected:
    std::string L(const std::string &text) { return "32000:0:" + text; }
};

TEST_F(ArticlesTest, TheIndefiniteArticleIsChosenByTheNextRenderedWord) {
    struct Case {
        const char *noun;
        const char *article;
    };
    // One choice of "a" or "an" for the whole engine: "an" before a vowel in either case and
    // before a silent h, "a" before a consonant and a "y" sound.
    const Case cases[] = {
        {"apple", "an"},    {"Apple", "an"}, {"hour", "an"},       {"house", "a"}, {"unit", "a"},
        {"umbrella", "an"}, {"table", "a"},  {"honest man", "an"}, {"@", "a"},
    };
    for (const Case &c : cases) {
        Items({{Code0("n0", {{3, 'a'}}), "pomme", std::string("L:0:") + c.noun}});
        Groups({{1, 1}});
        SetGroupArticle(*context, 1, "a");
        // A head rendered empty takes the article as its single rendering.
        const std::string want =
            std::string(c.noun) == "@" ? L("a") : L(c.article) + ";" + L(c.noun);
        EXPECT_EQ(Variants(1), want) << c.noun;
    }
}

TEST_F(ArticlesTest, AnItemRenderedEmptyIsSkippedForTheChoice) {
    // un, (adjective rendered empty), pomme.
    Items({{Code0("t0"), "un", "L:0:the"},
           {Code0("a0"), "petite", "L:0:@"},
           {Code0("n0", {{3, 'a'}}), "pomme", "L:0:apple"}});
    Groups({{1, 3}});
    SetGroupArticle(*context, 1, "a");
    EXPECT_EQ(Variants(1), L("an"));
}

TEST_F(ArticlesTest, APluralHeadTakesNoIndefiniteArticleUnlessMarked) {
    Items({{Code0("t0"), "des", "L:0:some"}, {Code0("n0", {{3, 'n'}}), "pommes", "L:0:apples"}});
    Groups({{1, 2}});
    SetGroupArticle(*context, 1, "a");
    // The t item has been emptied for the type test and stays so.
    EXPECT_EQ(Variants(1), L("@"));
    EXPECT_EQ(Variants(2), L("apples"));

    Items({{Code0("t0"), "des", "L:0:some"},
           {Code0("n0", {{3, 'n'}, {12, '1'}}), "ciseaux", "L:0:scissors"}});
    Groups({{1, 2}});
    SetGroupArticle(*context, 1, "a");
    EXPECT_EQ(Variants(1), L("a"));
}

TEST_F(ArticlesTest, AnOldArticleIsReplacedWhereItStands) {
    struct Case {
        const char *what;
        const char *code;
        const char *rendering;
        const char *article;
        std::string result;
    };
    const Case cases[] = {
        // A t item rendering "the" asked for "a": in place.
        {"t item", "t0", "L:0:the", "a", "a"},
        // A p item rendering "of the" asked for "a": "of a".
        {"preposition with article", "p0", "L:0:of the", "a", "of a"},
        // The group's start renders a preposition and an article in front of its own word
        // (CUT): the new article takes the old one's place behind the preposition, and the
        // choice of "a" or "an" reads the word after the old article.
        {"article in the noun's text", "n0", "L:0:of the apple", "a", "of an apple"},
        {"tags stay in front", "n0", "L:0:\xF0of the pear", "a", "\xF0of a pear"},
        {"a longer article", "n0", "L:0:to a pear", "the", "to the pear"},
        // A start that already begins with an article refuses another one.
        {"article refused", "n0", "L:0:the apple", "a", "the apple"},
    };
    for (const Case &c : cases) {
        Items({{Code0(c.code, {{3, 'a'}}), "mot", c.rendering}});
        Groups({{1, 1}});
        SetGroupArticle(*context, 1, c.article);
        EXPECT_EQ(Variants(1), L(c.result)) << c.what;
    }
}

TEST_F(ArticlesTest, TheHeadsArticleClassDecidesAndARefusalRestoresTheTItem) {
    // The head's article mark at code[2]: 'z' takes only a definite article, 'b' any but "a",
    // 't' none. "no" is asked as "the" when the group's t item is reused, else as another text.
    struct Case {
        char mark;
        bool withT;
        const char *article;
        std::string result; // the rendering of item 1
    };
    const Case cases[] = {
        {'z', true, "no", L("no")},
        {'z', false, "no", L("cat")},
        {'z', true, "a", L("that")},
        {'b', true, "a", L("that")},
        {'b', true, "the", L("the")},
        {'t', true, "the", L("that")},
        {'z', false, "the", L("the") + ";" + L("cat")},
    };
    for (const Case &c : cases) {
        const std::string head = Code0("n0", {{2, c.mark}, {3, 'a'}});
        if (c.withT)
            Items({{Code0("t0"), "ce", "L:0:that"}, {head, "chat", "L:0:cat"}});
        else
            Items({{head, "chat", "L:0:cat"}});
        Groups({{1, c.withT ? 2 : 1}});
        SetGroupArticle(*context, 1, c.article);
        EXPECT_EQ(Variants(1), c.result) << c.mark << c.withT << c.article;
    }
}

TEST_F(ArticlesTest, ANewArticleFollowsAPrepositionAndPrecedesOtherWords) {
    Items({{Code0("p0"), "de", "L:0:of"}, {Code0("n0", {{3, 'a'}}), "pomme", "L:0:apple"}});
    Groups({{1, 2}});
    SetGroupArticle(*context, 1, "the");
    EXPECT_EQ(Variants(1), L("of") + ";" + L("the"));

    Items({{Code0("n0", {{3, 'a'}}), "pomme", "L:0:apple|L:0:pear"}});
    Groups({{1, 1}});
    SetGroupArticle(*context, 1, "the");
    EXPECT_EQ(Variants(1), L("the") + ";" + L("apple") + "|" + L("the") + ";" + L("pear"));
}

TEST_F(ArticlesTest, SetGroupPrepositionRendersTheFrenchPreposition) {
    Items({{Code0("p0"), "de", "L:0:of"}, {Code0("n0", {{3, 'a'}}), "pomme", "L:0:apple"}});
    Groups({{1, 2}});
    EXPECT_EQ(SetGroupPreposition(*context, 0, 1, "with"), 2);
    EXPECT_EQ(Variants(1), L("with"));

    // Without a preposition item, the start's leading English preposition gives way.
    Items({{Code0("n0", {{3, 'a'}}), "pomme", "L:0:of apple"}});
    Groups({{1, 1}});
    EXPECT_EQ(SetGroupPreposition(*context, 0, 1, "for"), 1);
    EXPECT_EQ(Variants(1), L("for") + ";" + L("apple"));

    // A head rendered empty takes nothing.
    Items({{Code0("p0"), "de", "L:0:of"}, {Code0("n0"), "en", "L:0:@"}});
    Groups({{1, 2}});
    EXPECT_EQ(SetGroupPreposition(*context, 0, 1, "with"), 0);
    EXPECT_EQ(Variants(1), L("of"));
}

TEST_F(ArticlesTest, RenderGroupWhatAddsThenKeepsTheWhatWhoVariants) {
    Items({{Code0("m0"), "quoi", "L:0:that"}});
    Groups({{1, 1}});
    RenderGroupWhat(*context, 1);
    ASSERT_EQ(TermAt(1).GetCount(), 3);
    EXPECT_STREQ(TermAt(1).Variant(1)->Part(0)->text, "\xF0\xB9what");
    EXPECT_STREQ(TermAt(1).Variant(2)->Part(0)->text, "\xB9who");
    RenderGroupWhat(*context, 1);
    EXPECT_EQ(TermAt(1).GetCount(), 2);
}

TEST_F(ArticlesTest, EmptyHeadAndOf) {
    Items({{Code0("a0"), "grand", "L:0:big"}, {Code0("n0"), "chat", "L:0:cat"}});
    Groups({{1, 2}});
    RenderOf(*context, 1);
    EXPECT_EQ(Variants(1), L("of") + ";" + L("big"));
    EmptyGroupHead(*context, 1);
    EXPECT_EQ(Variants(2), L("@"));
    // A group outside the table changes nothing.
    SetGroupArticle(*context, 9, "the");
    EmptyGroupHead(*context, 0);
    EXPECT_EQ(SetGroupPreposition(*context, 0, 9, "with"), 0);
}

} // namespace
} // namespace fexlat::testing
