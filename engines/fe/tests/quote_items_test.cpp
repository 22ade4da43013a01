// Quotes and brackets: the tokeniser's quote step and punctuation items on chunks as the
// chunk cutter leaves them, and the merging of a quoted or bracketed word into one item.
#include "lexical_fixture.h"

#include "quote_items.h"
#include "tokens.h"

#include "term_literals.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace fexlat::testing {
namespace {

namespace quote_items_test {

using feframework::testing::Variants;

// Two ways into the shared context: Tokenize runs a whole chunk through TokenizeSentence, while
// Normalize runs the quote step alone on an item already in the list. Positions count from 1.
class QuoteItems : public LexicalTest {
protected:
    void Tokenize(const std::string &text) {
        Chunk(text);
        TokenizeSentence(*context);
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (std::int16_t p = 1; p <= Count(); ++p)
            out.push_back(Text(p));
        return out;
    }
    // The passes' quote step on item i, with the toggles as the passes start them.
    void Normalize(std::int16_t i) {
        // Tokenising leaves its own toggles behind (one odd double quote leaves openQuote at 1),
        // so they are cleared here; otherwise the step could take an opening quote for a closing
        // one.
        context->token.openQuote = 0;
        context->token.openSingleQuote = 0;
        context->token.openBracket = 0;
        // itemCount tells the step which item to work on. The step may lower it when that item
        // joins the one before.
        context->itemCount = i;
        NormalizeQuoteItem(*context);
    }
};

TEST_F(QuoteItems, ApostrophesAroundATokenComeBackAsTheNextToken) {
    Tokenize("'merci' .");
    EXPECT_EQ(Texts(), (std::vector<std::string>{"merci", "'", "."}))
        << "the inserted blank grows the chunk, so its last character stays";
    // Nine characters were typed. The blank put before the closing apostrophe makes ten, and the
    // full stop is still read.
    EXPECT_EQ(context->chunk.sentenceLength, 10);
    EXPECT_EQ(Item(2).codes[0], '"');
}

TEST_F(QuoteItems, InAFullTextNothingIsInsertedAndTheQuoteIsReadAgain) {
    std::string text = "'merci'";
    // Padding to 1000 characters leaves no room for the extra blank, yet the closing apostrophe
    // must still come out as its own item.
    text.resize(1000, ' ');
    Tokenize(text);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"merci", "'"}));
    EXPECT_EQ(context->chunk.sentenceLength, 1000);
}

TEST_F(QuoteItems, TwoApostrophesMakeOneDoubleQuote) {
    Tokenize("'' oui ``");
    ASSERT_EQ(Count(), 3);
    EXPECT_EQ(Item(1).codes[0], '"');
    EXPECT_EQ(Variants(Item(1)), "32000:0:\"");
    // Index 27 repeats the class from index 0, here for a quote and in the next test for a per
    // cent sign and a full stop.
    EXPECT_EQ(Item(1).codes[27], '"');
    EXPECT_EQ(Variants(Item(3)), "32000:0:\"");
}

TEST_F(QuoteItems, PunctuationItemsAndTheOpenQuoteToggle) {
    Tokenize("oui \" non % .");
    ASSERT_EQ(Count(), 5);
    EXPECT_EQ(context->token.openQuote, 1) << "one double quote opened";
    // Ten characters and 17 blanks fill indexes 0 to 26, so the final 'n' falls on index 27 and
    // two blanks complete the 30.
    EXPECT_EQ(std::string(Item(4).codes.data(), 30), "n00700y0m0" + std::string(17, ' ') + "n  ")
        << "the code of a per cent sign, its class copied to 27";
    EXPECT_EQ(Item(5).codes[0], '.');
    EXPECT_EQ(Item(5).codes[27], '.');
}

TEST_F(QuoteItems, AQuotedWordBecomesOneItem) {
    Tokenize("\" oui \" .");
    ASSERT_EQ(Count(), 4);
    Normalize(1);
    ASSERT_EQ(Count(), 2);
    const feframework::Term &word = Item(1);
    EXPECT_EQ(Text(1), "oui");
    // The literal gets just the opening quote, while the base form carries both and index 28 holds
    // a '"'.
    EXPECT_EQ(Variants(word), "32000:0:\"yes");
    EXPECT_STREQ(word.baseForm.data(), "\"oui\"");
    EXPECT_EQ(word.codes[28], '"');
    EXPECT_EQ(word.codes[19], '~');
    EXPECT_EQ(context->token.openQuote, 0) << "the merge closes the quote";
}

TEST_F(QuoteItems, AnUnknownLetterBetweenQuotesAtTheStartIsAGraphic) {
    Tokenize("\" q \" oui");
    Normalize(1);
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(static_cast<unsigned char>(Item(1).codes[0]), kGraphicItem);
    // Commas separate the parts of one variant, so this is a single rendering of three parts. The
    // known word above got one part instead.
    EXPECT_EQ(Variants(Item(1)), "32000:0:\",32000:0:q,32000:0:\"");
}

TEST_F(QuoteItems, ABracketedQuestionMarkJoinsTheWordBefore) {
    Tokenize("oui ( ? ) .");
    ASSERT_EQ(Count(), 5);
    Normalize(2);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"oui", "."}));
    EXPECT_EQ(Variants(Item(1)), "32000:0:yes,32000:0:(?)");
    // Items 2 to 4 became a second part of item 1, so the position moves back from 2 to 1, the
    // item that took them in.
    EXPECT_EQ(context->itemCount, 1);
    EXPECT_EQ(context->token.openBracket, 0);
}

TEST_F(QuoteItems, AnOpeningQuoteWithoutItsPartnerSwallowsNothing) {
    Tokenize("\" oui non");
    Normalize(1);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"\"", "oui", "non"}));
    // The unpaired quote stays an item, but index 1 now marks it as opening.
    EXPECT_EQ(Item(1).codes[1], '(');
    Tokenize("\" oui");
    Normalize(1);
    EXPECT_EQ(Count(), 2) << "no closing item";
    // The next chunk starts with every toggle closed.
    context->token.openBracket = 1;
    context->token.openSingleQuote = 1;
    // Normalize is not called here, so the reset must come from loading or tokenising the chunk.
    Tokenize("oui");
    EXPECT_EQ(context->token.openBracket, 0);
    EXPECT_EQ(context->token.openSingleQuote, 0);
    EXPECT_EQ(context->token.openQuote, 0);
}

TEST_F(QuoteItems, MixedQuotesDoNotPair) {
    Tokenize("\" oui ' .");
    Normalize(1);
    // The item after the word is a quote, but a single one, so it does not close the double quote
    // and the four items stay.
    EXPECT_EQ(Count(), 4);
}

TEST_F(QuoteItems, AClosingQuoteTypedAfterACommaComesBeforeIt) {
    Tokenize("oui \" non , \" oui");
    // The second quote is a closing one, so it changes places with the comma typed before it.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"oui", "\"", "non", "\"", ",", "oui"}));
}

TEST_F(QuoteItems, AParticleBeforeAQuotedVerbJoinsIt) {
    Chunk("");
    // Builds an item by hand, with codes and variants chosen freely. Just the given code letters
    // are copied, without a terminator, and release() hands the Term over to the list.
    const auto add = [&](const char *variants, const char *code, const char *text) {
        auto term = feframework::testing::MakeTerm(variants, text);
        std::memcpy(term->codes.data(), code, std::strlen(code));
        std::strcpy(term->baseForm.data(), text);
        context->lexColl->Add(term.release());
    };
    add("32000:0:\"", "\"", "\"");
    add("32000:0:not", "*0", "ne");
    add("101:1:go;101:1:walk", "v0", "va");
    add("32000:0:\"", "\"", "\"");
    Normalize(1);
    ASSERT_EQ(Count(), 1);
    // The particle goes in front of each of the verb's two variants, and the opening quote sits on
    // the particle. The base form below keeps the verb alone.
    EXPECT_EQ(Variants(Item(1)), "32000:0:\"not,101:1:go;32000:0:\"not,101:1:walk");
    EXPECT_STREQ(Item(1).baseForm.data(), "\"va\"");
    EXPECT_EQ(Item(1).codes[28], '"');
}

// Runs of quotes and apostrophes end, within the chunk's text and its items.
TEST_F(QuoteItems, RunsOfQuotesStayBounded) {
    const std::string kTexts[] = {
        "' ' ' ' ' ' ' '",
        "''''''''''",
        "'a' 'b' 'c' '",
        "\" , '' . \" ' , ''",
        std::string(998, '\'') + " '",
    };
    // Reaching the end of the loop is part of the check, since a quote that is put back and read
    // again could otherwise repeat for ever.
    for (const std::string &text : kTexts) {
        Tokenize(text);
        EXPECT_LE(Count(), kMostTokens) << text.substr(0, 20);
        EXPECT_LT(context->chunk.sentenceLength, feframework::kSentenceBufferSize)
            << text.substr(0, 20);
    }
}

TEST_F(QuoteItems, TheCharacterSets) {
    struct Case {
        int (*test)(const TranslationContext &, unsigned char);
        const char *members;
        const char *others;
    };
    const Case kCases[] = {
        {IsQuoteChar, "\"'", "`(\xC2"},     {IsQuoteOrApostrophe, "\"'", "`)"},
        {IsClosingQuoteChar, "\"'", "`>"},  {IsBracketChar, "()<>[]{}", "\"'a"},
        {IsOpeningBracket, "(<[{", ")>]}"}, {IsClosingBracket, ")>]}", "(<[{"},
    };
    for (const Case &c : kCases) {
        for (const char *m = c.members; *m != 0; ++m)
            EXPECT_EQ(c.test(*context, static_cast<unsigned char>(*m)), 1) << *m;
        for (const char *o = c.others; *o != 0; ++o)
            EXPECT_EQ(c.test(*context, static_cast<unsigned char>(*o)), 0) << *o;
        // The loops above stop at the terminating zero and so never test it. A search with strchr
        // would find that terminator and wrongly count zero as a member.
        EXPECT_EQ(c.test(*context, 0), 0);
    }
}

} // namespace quote_items_test
} // namespace
} // namespace fexlat::testing
