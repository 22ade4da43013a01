// Noun texts taken apart at their "de": the head, the article and the complement.
#include "lexical_fixture.h"

#include "presyntax/de_splits.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace fexlat::testing
