// Number tokens of the lexical stage: the number code and agreement digit,
// decimal numbers with a quotation mark, percent signs, dollar amounts,
// numbers with a Russian ending and sizes in kilobytes or megabytes.
#include "re_context.h"
#include "re_recognizers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using rexlat::TranslationContext;

// Feeds single tokens to the number recognisers without running the whole lexical stage, then
// checks the word entry, token text and word list they leave in one shared TranslationContext.
// Token lays out the state the number steps expect, and DigitToken runs those steps in a fixed
// order: number code, dollar split, punctuation, agreement digit. Results are read through Code
// and Text, or from the word nodes when a dollar amount was split. Each test gets a new fixture,
// but the loops inside a test reuse its context, so whatever a case relies on must be set again
// for that case.
class NumberTokens : public ::testing::Test {
protected:
    NumberTokens() {
        // make_unique zeroes the array, and Token never overwrites its last byte, so the sentence
        // text stays terminated.
        context.chunk.sentenceBuffer =
            std::make_unique<unsigned char[]>(rupair::kSentenceBufferSize);
        context.words = std::make_unique<rupair::WordList>();
    }

    // The token as the lexical stage has it before the number steps, with
    // the sentence text around it.
    void Token(const std::string &token, const std::string &sentence = "") {
        // Blanks also wipe out a longer sentence left by the case before.
        std::memset(context.SentenceText(), ' ', rupair::kSentenceBufferSize - 1);
        std::memcpy(context.SentenceText(), sentence.data(), sentence.size());
        std::snprintf(context.lexical.tokenText.data(), context.lexical.tokenText.size(), "%s",
                      token.c_str());
        std::snprintf(context.lexical.tokenSource.data(), context.lexical.tokenSource.size(), "%s",
                      token.c_str());
        context.lexical.tokenLength = static_cast<std::int16_t>(token.size());
        // The token opens the sentence, so its size is also the offset just behind it: for "5.25"
        // that is 4, the blank before the quotation mark.
        context.lexical.textPos = static_cast<std::int16_t>(token.size());
        context.morphology.morphForm = 0;
        context.morphology.morphKind = 0;
        // Builds the word entry that a recogniser leaves alone when it refuses the token: the text
        // "5" then reads back as "5#".
        rexlat::InitFixedTextItem(context, token.c_str());
    }

    // The steps of a digit token up to the split of a dollar amount.
    std::int16_t DigitToken(const std::string &token, const std::string &sentence = "") {
        Token(token, sentence.empty() ? token : sentence);
        rexlat::SetNumberCode(context, context.lexical.tokenText.data(),
                              &context.lexical.tokenLength);
        // After a split the result is in two word nodes, so the steps for a single entry are
        // skipped and Code and Text do not describe the amount.
        if (rexlat::SplitDollarToken(context, context.lexical.tokenText.data()) != 0)
            return 1;
        rexlat::MarkNumberPunctuation(context, context.lexical.tokenText.data());
        rexlat::SetAgreementDigit(context, context.lexical.tokenText.data());
        return 0;
    }

    char Code(int position) const { return context.lexical.wordEntry.code[position]; }
    std::string Text() const { return context.lexical.wordEntry.text; }

    TranslationContext context;
};

TEST_F(NumberTokens, AgreementDigitOfTheIntegerPart) {
    // The last digit of the integer part decides, so "3,14" gives 3 and "21.5" gives 1. Numbers
    // ending in 11 to 14 give 5 instead, as "112" does, and a number with nothing before its
    // separator gives 0.
    const std::pair<const char *, char> cases[] = {
        {"25", '5'},   {"21", '1'},   {"11", '5'},   {"12", '5'}, {"13", '5'},
        {"14", '5'},   {"112", '5'},  {"15", '5'},   {"1", '1'},  {"12.5", '5'},
        {"3,14", '3'}, {"21.5", '1'}, {"11,2", '5'}, {".5", '0'}, {",25", '0'},
    };
    for (const auto &[token, digit] : cases) {
        DigitToken(token);
        EXPECT_EQ(Code(4), digit) << token;
        EXPECT_EQ(Code(0), 'h') << token;
        EXPECT_EQ(Code(27), 'h') << token;
        // Where char is signed, the raw byte would compare as a negative number and never equal
        // 0xA1.
        EXPECT_EQ(static_cast<unsigned char>(Code(7)), 0xA1) << token;
    }
}

TEST_F(NumberTokens, RangesAndFractions) {
    DigitToken("5-7");
    EXPECT_EQ(Code(2), '-');
    // A range agrees with its last number, here 7 and not 5.
    EXPECT_EQ(Code(4), '7');
    DigitToken("1/2");
    EXPECT_EQ(Code(0), 'n');
    EXPECT_EQ(Code(2), '/');
    EXPECT_EQ(Code(10), 't');
    EXPECT_EQ(Code(4), '2');
}

TEST_F(NumberTokens, PercentIsNotCounted) {
    DigitToken("50%");
    // The sign stays in the text but not in the length, which drops from 3 to 2.
    EXPECT_EQ(context.lexical.tokenLength, 2);
    EXPECT_EQ(Text(), "50%#");
}

TEST_F(NumberTokens, DecimalTakesTheFollowingQuotationMark) {
    DigitToken("5.25", "5.25 \"x");
    EXPECT_STREQ(context.lexical.tokenText.data(), "5.25\"");
    EXPECT_EQ(Text(), "5.25\"#");
    // The position moves from 4 past the blank and the mark to 6; without a decimal separator, as
    // in "525" below, it stays behind the digits.
    EXPECT_EQ(context.lexical.textPos, 6);
    DigitToken("525", "525 \"x");
    EXPECT_EQ(Text(), "525#");
    EXPECT_EQ(context.lexical.textPos, 3);
    // A token of 40 characters has no room for the mark, which stays a
    // token of its own.
    const std::string full = "1." + std::string(38, '5');
    DigitToken(full, full + " \"x");
    EXPECT_EQ(std::string(context.lexical.tokenText.data()), full);
    EXPECT_EQ(Text(), full + "#");
    EXPECT_EQ(context.lexical.textPos, 40);
}

TEST_F(NumberTokens, DollarAmountsSplitIntoTwoItems) {
    struct Case {
        const char *token;
        char number;
        char agreement;
    };
    // The sign's code depends on the amount: "$21" gives "h00e10", while "$11" and "$5" give
    // "h00m00".
    for (const Case &c : {Case{"$21", 'e', '1'}, Case{"$11", 'm', '0'}, Case{"$5", 'm', '0'}}) {
        // The split adds nodes to the list, so each case needs an empty one for the count of 2 and
        // the node numbers 1 and 2 to hold.
        context.words = std::make_unique<rupair::WordList>();
        context.wordIndex = 1;
        ASSERT_EQ(DigitToken(c.token), 1) << c.token;
        ASSERT_EQ(context.words->GetCount(), 2) << c.token;
        const rupair::WordNode *dollar = context.words->Node(1);
        const rupair::WordNode *amount = context.words->Node(2);
        EXPECT_EQ(std::string(dollar->codeString.data(), 6),
                  std::string("h00") + c.number + c.agreement + "0")
            << c.token;
        EXPECT_STREQ(dollar->Reading(0)->Variant(0)->text.data(), "$") << c.token;
        EXPECT_EQ(dollar->GetEndPosition(), 1) << c.token;
        // The literal is broken after \xED because a hex escape takes in every hex digit that
        // follows, and the "0" would become part of it.
        EXPECT_EQ(std::string(amount->codeString.data(), 9), "n21pd00\xED"
                                                             "0")
            << c.token;
        EXPECT_STREQ(amount->Reading(0)->Variant(0)->text.data(), c.token + 1) << c.token;
        // The index moves on from the sign to the amount, the last node added.
        EXPECT_EQ(context.wordIndex, 2) << c.token;
    }
    context.words = std::make_unique<rupair::WordList>();
    context.wordIndex = 1;
    // A range behind the sign is not split: no node is added, and the punctuation step still runs
    // and records the hyphen.
    EXPECT_EQ(DigitToken("$1-2"), 0);
    EXPECT_EQ(context.words->GetCount(), 0);
    EXPECT_EQ(Code(2), '-');
}

TEST_F(NumberTokens, NumbersWithRussianEndings) {
    struct Case {
        const char *token;
        std::int16_t result;
        const char *text;
        char wordClass;
    };
    // The English ending follows the number, with "th" for 11 and 12 although they end in 1 and 2.
    // "1990" and "1000" lose the ending altogether, while "2500" keeps "th". The ending byte
    // matters too: "1990-\xE5" comes out as class 'h' instead of 'a'. The last four cases are
    // refused: a Latin ending, an ending that does not match, no ending, and a letter among the
    // digits.
    const Case cases[] = {
        {"5-\xA9", 1, "5-th#", 'a'},
        {"21-\xA3\xAE", 1, "21-st#", 'a'},
        {"2-\xA9", 1, "2-nd#", 'a'},
        {"3-\xAC", 1, "3-rd#", 'a'},
        {"1-\xA9", 1, "1-st#", 'a'},
        {"11-\xA9", 1, "11-th#", 'a'},
        {"12-\xA9", 1, "12-th#", 'a'},
        {"999-\xAC", 1, "999-th#", 'a'},
        {"1990-\xA9", 1, "1990#", 'a'},
        {"2500-\xA9", 1, "2500-th#", 'a'},
        {"1000-\xA9", 1, "1000#", 'a'},
        {"1990-\xE5", 1, "1990#", 'h'},
        {"5-th", 0, "5-th#", '0'},
        {"5-\xEB\xA9", 0, "5-\xEB\xA9#", '0'},
        {"5", 0, "5#", '0'},
        {"5a-\xA9", 0, "5a-\xA9#", '0'},
    };
    for (const Case &c : cases) {
        Token(c.token);
        EXPECT_EQ(rexlat::RecognizeNumberWithEnding(context, c.token), c.result) << c.token;
        EXPECT_EQ(Text(), c.text) << c.token;
        EXPECT_EQ(Code(0), c.wordClass) << c.token;
        if (c.result == 1) {
            // Position 27 is 'h' for every accepted token, even where position 0 says 'a'.
            EXPECT_EQ(Code(27), 'h') << c.token;
        }
    }
}

TEST_F(NumberTokens, SizeUnits) {
    struct Case {
        const char *token;
        const char *digits;
        const char *key;
    };
    for (const Case &c :
         {Case{"64K", "64", "kb"}, Case{"64k", "64", "kb"}, Case{"64Kb", "64", "kb"},
          Case{"64KB", "64", "kb"}, Case{"64kB", "64", "kb"}, Case{"2Mb", "2", "mb"},
          Case{"2mb", "2", "mb"}, Case{"2MB", "2", "mb"}}) {
        Token(c.token);
        // The test build's dictionary lookup finds nothing: the token stays a
        // fixed text.
        EXPECT_EQ(rexlat::RecognizeSizeUnit(context), 0) << c.token;
        // The split is done before the lookup fails, so head and tail still show it: "64K" leaves
        // "64" and "kb", whatever the case of the letters.
        EXPECT_STREQ(context.morphology.splitTail.data(), c.key) << c.token;
        EXPECT_STREQ(context.morphology.splitHead.data(), c.digits) << c.token;
        EXPECT_EQ(Text(), std::string(c.token) + "#") << c.token;
    }
    // The loop above left "mb" here; without clearing it, the check below could not show that "0K"
    // is refused before any split.
    context.morphology.splitTail.fill(0);
    Token("0K");
    EXPECT_EQ(rexlat::RecognizeSizeUnit(context), 0);
    EXPECT_EQ(Code(0), '0');
    EXPECT_EQ(context.morphology.splitTail[0], 0);
    for (const char *token : {"6x4K", "64Gb", "64"}) {
        Token(token);
        EXPECT_EQ(rexlat::RecognizeSizeUnit(context), 0) << token;
        EXPECT_EQ(Code(0), 'N') << token;
    }
}

TEST_F(NumberTokens, SeparatorsBecomeDollarsInTokenAndText) {
    Token("a&b#c");
    // The function edits its argument in place, so it needs a writable array. The entry's text is
    // a separate copy that has to change as well, all but its closing '#'.
    char token[] = "a&b#c";
    rexlat::ReplaceSeparatorsWithDollar(context, token);
    EXPECT_STREQ(token, "a$b$c");
    EXPECT_EQ(Text(), "a$b$c#");
}

TEST_F(NumberTokens, TokenResetClearsTheAnalysis) {
    // Each field starts with a value other than its reset value, so a field the reset misses fails
    // the test.
    context.morphology.morphParadigm = 312;
    context.morphology.morphForm = 4;
    context.morphology.reflexiveKind = 2;
    context.lexical.lookupFound = 1;
    context.lexical.caseMark = 'U';
    rexlat::ResetTokenFields(context);
    EXPECT_EQ(context.morphology.morphParadigm, 0);
    EXPECT_EQ(context.morphology.morphForm, 0);
    EXPECT_EQ(context.morphology.reflexiveKind, 0);
    EXPECT_EQ(context.lexical.lookupFound, 0);
    // The empty case mark is a blank, not zero.
    EXPECT_EQ(context.lexical.caseMark, ' ');
}

} // namespace
