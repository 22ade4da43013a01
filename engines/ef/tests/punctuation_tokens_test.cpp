// Punctuation items: their class letter and mark, and the open-quotation state.
#include "context_fixture.h"

#include "lexical/lexical_services.h"
#include "lexical/punctuation_tokens.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace efxlat::testing {
namespace {

class PunctuationTokensTest : public EfWordListTest {
protected:
    // Appends the literal item of the token and gives it its punctuation code.
    const Term &Punctuation(const char *text) {
        char token[feframework::kWordTextLength + 1] = {};
        std::strcpy(token, text);
        auto length = static_cast<std::int16_t>(std::strlen(token));
        ResetLookupRecord(*context, token);
        const auto a = static_cast<std::int16_t>(context->lexColl->GetCount() + 1);
        EXPECT_EQ(AddTermFromLookup(*context, context->dictionary.wordRecord, a), 1);
        SetPunctuationCode(*context, a, token, &length);
        return *TermAt(*context, a);
    }
};

TEST_F(PunctuationTokensTest, ClassLetters) {
    struct Case {
        const char *token;
        char letter;
        const char *rendering;
    };
    const Case cases[] = {{",", ',', ","},   {".", '.', "."},   {"'", '"', "'"},
                          {"`", '"', "`"},   {"''", '"', "\""}, {"``", '"', "\""},
                          {"\"", '"', "\""}, {"?!", '0', "?!"}};
    for (const Case &c : cases) {
        context->lexColl.reset(new feframework::LexColl);
        const Term &term = Punctuation(c.token);
        EXPECT_EQ(term.codes[0], c.letter) << c.token;
        EXPECT_EQ(term.codes[27], c.letter) << c.token;
        EXPECT_STREQ(term.GetVariantPart(0, 0)->text, c.rendering) << c.token;
        EXPECT_STREQ(term.baseForm.data(), c.token) << c.token;
    }
    context->lexColl.reset(new feframework::LexColl);
    const Term &percent = Punctuation("%");
    EXPECT_EQ(std::string(percent.codes.data(), 9), "n0%ec0u0o");
    EXPECT_EQ(percent.codes[27], 'n');
}

TEST_F(PunctuationTokensTest, QuotesAndBracketsSwitchTheQuotation) {
    // A first quote opens; a word and then a quote closes; a quote right after a bracket
    // leaves it; a closing bracket before an opening one flips.
    context->scan.quoteOpen = 0;
    Punctuation("\"");
    EXPECT_EQ(context->scan.quoteOpen, 1);
    ResetLookupRecord(*context, "word");
    AddTermFromLookup(*context, context->dictionary.wordRecord, 2);
    Punctuation("\"");
    EXPECT_EQ(context->scan.quoteOpen, 0);
    Punctuation("(");
    EXPECT_EQ(context->scan.quoteOpen, 0);
    Punctuation(")");
    EXPECT_EQ(context->scan.quoteOpen, 0);
    Punctuation("(");
    EXPECT_EQ(context->scan.quoteOpen, 1);
    Punctuation(",");
    EXPECT_EQ(context->scan.quoteOpen, 1);
}

} // namespace
} // namespace efxlat::testing
