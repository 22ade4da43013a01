// Noun texts taken apart at their "de": the head, the article and the complement.
#include "lexical_fixture.h"

#include "presyntax/de_splits.h"
#include "tokens.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

namespace fexlat::testing {
namespace {

class DeSplits : public LexicalTest {
protected:
    // One item whose source text is the given text.
    void Noun(const std::string &text) {
        Chunk(text);
        auto *term = new feframework::Term;
        vocab32::CopyStringMax(text.c_str(), term->baseForm.data(), feframework::kWordTextLength);
        ASSERT_NE(context->lexColl->InsertAt(0, term), 0);
    }
    char head[presyntax::kSplitTextLength + 1] = {};
    char article[presyntax::kSplitTextLength + 1] = {};
    char rest[presyntax::kSplitTextLength + 1] = {};
};

struct DeSplitCase {
    const char *text;
    int result;
    const char *head;
    const char *article;
    const char *rest;
};

TEST_F(DeSplits, FindsTheHeadArticleAndComplement) {
    const DeSplitCase cases[] = {
        {"pomme de terre", 1, "pomme", "", "terre"},
        {"salle de la mairie", 1, "salle", "la", "mairie"},
        {"chemin du moulin", 1, "chemin", "le", "moulin"},
        {"marchand des quatre saisons", 1, "marchand", "les", "quatre saisons"},
        {"jus d'orange", 1, "jus", "", "orange"},
        {"mise de l'eau", 1, "mise", "l'", "eau"},
        {"bord de la l'eau", 1, "bord", "l'", "eau"},
        // A first blank and 'd' of another form ends the search.
        {"rangement dans la salle de bains", 0, "", "", ""},
        {"chat noir", 0, "", "", ""},
        // The complement needs two characters after " de "; six characters or less never split.
        {"a de b", 0, "", "", ""},
        {"ab de c", 0, "", "", ""},
        {"ab de cd", 1, "ab", "", "cd"},
    };
    for (const DeSplitCase &c : cases) {
        SCOPED_TRACE(c.text);
        Noun(c.text);
        std::strcpy(head, "stale");
        std::strcpy(article, "stale");
        std::strcpy(rest, "stale");
        EXPECT_EQ(presyntax::SplitAtDe(*context, 1, head, article, rest), c.result);
        EXPECT_STREQ(head, c.head);
        EXPECT_STREQ(article, c.article);
        EXPECT_STREQ(rest, c.rest);
    }
}

TEST_F(DeSplits, AMissingItemAndTheSimpleSplit) {
    Chunk("");
    std::strcpy(head, "stale");
    EXPECT_EQ(presyntax::SplitAtDe(*context, 1, head, article, rest), 0);
    EXPECT_STREQ(head, "");

    Noun("pomme de terre cuite");
    EXPECT_EQ(presyntax::SplitAtDeSimple(*context, 1, head, rest), 1);
    EXPECT_STREQ(head, "pomme");
    EXPECT_STREQ(rest, "terre cuite");
    Noun("chemin du moulin");
    EXPECT_EQ(presyntax::SplitAtDeSimple(*context, 1, head, rest), 0);
    EXPECT_STREQ(head, "");
    EXPECT_STREQ(rest, "");
}

// "merci bien", "et", "beaucoup": the noun's first word with the word after the
// conjunction is the dictionary phrase "merci beaucoup".
class JoinedRelookup : public LexicalTest {
protected:
    void List(const char *second, bool sameClasses) {
        Chunk("merci beaucoup .");
        TokenizeSentence(*context);
        ASSERT_EQ(Text(1), "merci beaucoup");
        std::array<char, feframework::kCodeAreaSize> codes = Item(1).codes;
        if (!sameClasses)
            codes[4] = codes[4] == 'x' ? 'y' : 'x';
        Chunk("merci bien et beaucoup .");
        const char *texts[] = {"merci bien", "et", second};
        for (int k = 0; k < 3; ++k) {
            auto *term = new feframework::Term;
            vocab32::CopyStringMax(texts[k], term->text.data(), feframework::kWordTextLength);
            vocab32::CopyStringMax(texts[k], term->baseForm.data(), feframework::kWordTextLength);
            term->sourcePos = static_cast<std::int16_t>(10 * k);
            ASSERT_NE(context->lexColl->InsertAt(static_cast<std::int16_t>(k), term), 0);
        }
        context->lexColl->TermAt(1)->codes = codes;
    }
};

TEST_F(JoinedRelookup, APhraseOfTheNounsClassesTakesTheSecondWordsPlace) {
    List("beaucoup", true);
    ASSERT_EQ(presyntax::RelookupJoined(*context, 1, 3), 1);
    ASSERT_EQ(Count(), 3);
    EXPECT_EQ(Text(3), "merci beaucoup");
    EXPECT_STREQ(Item(3).baseForm.data(), "merci beaucoup");
    EXPECT_EQ(Item(3).sourcePos, 20);
    EXPECT_STREQ(Item(3).Variant(0)->Part(0)->text, "thank you very much");
    EXPECT_EQ(Text(2), "et");
    EXPECT_EQ(&presyntax::ReturnContext(*context), context);
}

TEST_F(JoinedRelookup, LeavesTheListAsItWasOtherwise) {
    struct Case {
        const char *second;
        bool sameClasses;
    };
    // Other classes, a single word found ("merci" alone), nothing found.
    const Case cases[] = {{"beaucoup", false}, {"zorglub", true}, {"xqzt", true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.second);
        List(c.second, c.sameClasses);
        EXPECT_EQ(presyntax::RelookupJoined(*context, 1, 3), 0);
        ASSERT_EQ(Count(), 3);
        EXPECT_EQ(Text(3), c.second);
        EXPECT_EQ(Item(3).sourcePos, 20);
    }
    // A noun of one word has no first word to join.
    List("beaucoup", true);
    std::strcpy(context->lexColl->TermAt(1)->text.data(), "merci");
    EXPECT_EQ(presyntax::RelookupJoined(*context, 1, 3), 0);
    EXPECT_EQ(Count(), 3);
}

} // namespace
} // namespace fexlat::testing
