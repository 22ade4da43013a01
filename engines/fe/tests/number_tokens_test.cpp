// Numbers, currency signs, storage units, ordinals, dotted tokens and parenthesised endings,
// one step at a time and through the tokeniser on the sample dictionary.
#include "number_tokens.h"

#include "token_paths_fixture.h"

#include "platform/oem_literal.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace fexlat::testing {
namespace {

using NumberTokens = TokenPathTest;

TEST_F(NumberTokens, AgreementCodesFollowTheIntegerPart) {
    struct Case {
        const char *number;
        const char *codes34;
    };
    // The second digit is the last digit of the integer part, but 5 for 11 to 15. The first is 0
    // for a lone digit and 5 otherwise. Three digits after a dot or comma count as thousands, so
    // "1.000" ends in 0 and gives "50", while "1.5" and "2.0000" are decimals and give "51" and
    // "52".
    const Case cases[] = {
        {"12", "55"},
        {"21", "51"},
        {"1.000", "50"},
        {"3", "03"},
        {"11", "55"},
        {"14", "55"},
        {"15", "55"},
        {"31", "51"},
        {"3,5", "53"},
        {"12,5", "55"},
        {"1.5", "51"},
        {"2.0000", "52"},
        {"1,000", "50"},
        {",5", "50"},
        // No 16-bit number is read: forty digits only give their last two.
        {"1234567890123456789012345678901234567891", "51"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.number);
        LiteralRecord(c.number);
        // Room for the forty digits of the longest case and the closing zero.
        char token[41] = {};
        std::strcpy(token, c.number);
        std::int16_t length = static_cast<std::int16_t>(std::strlen(token));
        // Preparation comes first, as it writes the whole code string; the agreement step then
        // changes only indexes 3 and 4, which the last check confirms.
        PrepareNumberToken(*context, token, &length);
        EXPECT_EQ(RecordCodes(3), "h00");
        SetNumberAgreementCodes(*context, token);
        EXPECT_EQ(RecordCodes(5).substr(3), c.codes34);
        EXPECT_EQ(RecordCodes().substr(5), std::string("h00000000                  h  ").substr(5));
    }
}

TEST_F(NumberTokens, PreparingANumber) {
    Chunk("12% de plus");
    LiteralRecord("12%");
    char token[41] = "12%";
    std::int16_t length = 3;
    PrepareNumberToken(*context, token, &length);
    EXPECT_EQ(length, 2) << "the length leaves the per cent sign out";
    EXPECT_STREQ(token, "12%") << "the text keeps it";
    EXPECT_EQ(RecordCodes(), "h00000000                  h  ");

    // A decimal length followed by a double quote: inches.
    Chunk("12.5 \" long");
    LiteralRecord("12.5");
    // The position stands just behind the four characters of the number, before the blank and the
    // quote.
    context->lexical.sentencePos = 4;
    char inches[41] = "12.5";
    length = 4;
    PrepareNumberToken(*context, inches, &length);
    EXPECT_STREQ(inches, "12.5\"");
    EXPECT_EQ(RecordTranslation(), "12.5\"#");
    // The blank at 4 and the quote at 5 are both consumed, so reading goes on at 6 and the quote
    // is not read again as a token.
    EXPECT_EQ(context->lexical.sentencePos, 6);

    // An integer before a quote stays as it is.
    Chunk("12 \" long");
    LiteralRecord("12");
    context->lexical.sentencePos = 2;
    char integer[41] = "12";
    length = 2;
    PrepareNumberToken(*context, integer, &length);
    EXPECT_STREQ(integer, "12");
    EXPECT_EQ(context->lexical.sentencePos, 2);
}

TEST_F(NumberTokens, CurrencySignsBeforeAndAfterAnAmount) {
    struct Case {
        const char *text;
        std::int16_t items;
        const char *firstCodes;
        const char *firstParts;
        const char *secondCodes;
        const char *secondParts;
    };
    // Converted because 'Ô' must be the single byte of code page 850. The string is a named
    // variable since the table below keeps pointers into it.
    const auto currency = std::string(platform::oem850("n00c00Ô0l0").view());
    const std::string pound = "\x9C";
    // In the second item the codes depend on the amount: 1 and 21 give "h00e10", while 11, 12 and
    // 3,50 give "h00m00".
    const Case cases[] = {
        // The sign after the amount: one item with the currency codes.
        {"12$ .", 2, currency.c_str(), "12$", ".", "."},
        // The sign before: the amount, then the sign with the number's head codes.
        {"$12 .", 3, currency.c_str(), "12", "h00m00", "$"},
        {"$21 .", 3, currency.c_str(), "21", "h00e10", "$"},
        {"$11 .", 3, currency.c_str(), "11", "h00m00", "$"},
        {"$1 .", 3, currency.c_str(), "1", "h00e10", "$"},
        {"$3,50 .", 3, currency.c_str(), "3,50", "h00m00", "$"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        Tokenize(c.text);
        ASSERT_EQ(Count(), c.items);
        // Only as many codes are compared as the expected text has, so a case may give just the
        // beginning.
        EXPECT_EQ(Codes(1, std::strlen(c.firstCodes)), c.firstCodes);
        EXPECT_EQ(Parts(1), c.firstParts);
        EXPECT_EQ(Codes(2, std::strlen(c.secondCodes)), c.secondCodes);
        EXPECT_EQ(Parts(2), c.secondParts);
    }
    Tokenize("$12 .");
    // The sign comes first in the text, yet its item comes second, and the source positions follow
    // the new order.
    EXPECT_EQ(Item(1).sourcePos, Item(2).sourcePos - 1) << "the amount ends before the sign";
    Tokenize(pound + "5 .");
    EXPECT_EQ(Parts(1), "5");
    EXPECT_EQ(Parts(2), pound);
    Tokenize("$ .");
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(Codes(1, 10), currency) << "a sign alone";
    Tokenize("$1a2 .");
    EXPECT_NE(Codes(1, 1), "n") << "letters make no amount";
}

TEST_F(NumberTokens, LongNumbersStayInsideTheirFields) {
    const std::string digits40(40, '7');
    // The inputs sit around the limit of forty: 40 digits, 41 characters with the sign, 39 with
    // "KB", and 39 with "K", which would make 40 once the unit is written out as "KB".
    for (const std::string &text :
         {digits40, "$" + digits40, std::string(37, '6') + "KB", std::string(38, '6') + "K"}) {
        SCOPED_TRACE(text);
        Tokenize(text + " .");
        ASSERT_GE(Count(), 2);
        for (std::int16_t p = 1; p <= Count(); ++p)
            EXPECT_LE(std::strlen(Item(p).text.data()), 40u);
    }
    Tokenize(std::string(37, '6') + "KB .");
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(Parts(1), std::string(37, '6') + "KB") << "39 characters with a unit";
}

TEST_F(NumberTokens, OrdinalsAndTheirEnglishEndings) {
    const auto first = std::string(platform::oem850("1ère").view());
    const auto third = std::string(platform::oem850("3ème").view());
    const auto fourth = std::string(platform::oem850("4ième").view());
    const auto twentieth = std::string(platform::oem850("20-ème").view());
    struct Case {
        std::string token;
        const char *english;
    };
    // The ending follows the last digit, except after 11, 12 and 13, where it is "th": "101e"
    // gives "101-st" but "111e" gives "111-th". Roman numerals take "th" whatever their value, as
    // "II-th" shows, and a hyphen already in the token is not doubled.
    const Case cases[] = {
        {"1er", "1-st"},    {first, "1-st"},      {"1ere", "1-st"},  {"2e", "2-nd"},
        {third, "3-rd"},    {fourth, "4-th"},     {"11e", "11-th"},  {"12e", "12-th"},
        {"13e", "13-th"},   {"21e", "21-st"},     {"22e", "22-nd"},  {"23e", "23-rd"},
        {"101e", "101-st"}, {"111e", "111-th"},   {"XIe", "XI-th"},  {"IIe", "II-th"},
        {"XXIe", "XXI-th"}, {twentieth, "20-th"}, {"21-e", "21-st"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.token);
        // Each token starts from a fresh literal record, since a recognised ordinal overwrites the
        // translation and the codes.
        LiteralRecord(c.token);
        ASSERT_EQ(RecognizeOrdinal(*context, c.token.c_str()), 1);
        EXPECT_EQ(RecordTranslation(), c.english);
        EXPECT_EQ(RecordCodes(9), "a00m0ax00");
        EXPECT_EQ(RecordCodes()[27], 'a');
        EXPECT_EQ(context->lookup.lookupRecord.FormCodes[0], 1);
    }
    // Refused are the endings of "first" after other numbers ("2er", "5ere"), an ending without a
    // number, a number without an ending, and letters mixed into the digits.
    for (const char *no : {"2er", "e", "12", "abe", "1x2e", "er", "5ere"}) {
        SCOPED_TRACE(no);
        LiteralRecord(no);
        EXPECT_EQ(RecognizeOrdinal(*context, no), 0);
        EXPECT_EQ(RecordCodes(1), "0") << "the record stays literal";
    }
}

TEST_F(NumberTokens, TheSevenOrdinalEndings) {
    // Copied into strings while the converted literals live.
    const std::vector<std::string> endings = {
        std::string(platform::oem850("e").view()),    std::string(platform::oem850("ème").view()),
        std::string(platform::oem850("ième").view()), std::string(platform::oem850("er").view()),
        std::string(platform::oem850("èr").view()),   std::string(platform::oem850("ere").view()),
        std::string(platform::oem850("ère").view())};
    for (const std::string &ending : endings)
        EXPECT_EQ(IsOrdinalSuffix(ending.c_str()), 1) << ending;
    // The comparison is exact: capital "E" fails, and so does "eme" without its accent, although
    // "ere" is accepted without one.
    for (const char *other : {"", "es", "eme", "ier", "th", "E"})
        EXPECT_EQ(IsOrdinalSuffix(other), 0) << other;
}

TEST_F(NumberTokens, AnOrdinalInASentence) {
    Tokenize(std::string(platform::oem850("le 21e siècle .").view()));
    ASSERT_EQ(Count(), 4);
    EXPECT_EQ(Parts(2), "21-st");
    EXPECT_EQ(Codes(2, 9), "a00m0ax00");
    // A part that is still to be inflected is printed as stem, paradigm and form, unlike the
    // literal "21-st" before it.
    EXPECT_EQ(Parts(3), "centur/54/1");
}

TEST_F(NumberTokens, StorageUnitsAfterDigits) {
    struct Case {
        const char *token;
        const char *parts;
    };
    // The unit is written in capitals, and a lone "K" is completed to "KB".
    const Case cases[] = {
        {"64KB", "64KB"}, {"64kb", "64KB"}, {"64K", "64KB"}, {"2Mb", "2MB"}, {"512MB", "512MB"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.token);
        Tokenize(std::string(c.token) + " .");
        ASSERT_EQ(Count(), 2);
        EXPECT_EQ(Parts(1), c.parts);
    }
    // The unit must end the token and follow digits only; "Gb" is not among the units taken.
    for (const char *no : {"64Kx", "6a4K", "64Gb"}) {
        SCOPED_TRACE(no);
        Tokenize(std::string(no) + " .");
        ASSERT_EQ(Count(), 2);
        EXPECT_EQ(Item(1).codes[0], 'N') << "a mixed token that is no unit";
        EXPECT_EQ(Parts(1), no);
    }
}

TEST_F(NumberTokens, ADottedTokenTakesItsDigitsAsText) {
    Tokenize("art.5 .");
    ASSERT_EQ(Count(), 2);
    // The part before the dot is looked up and translated, the dot disappears, and the digits
    // become a second part.
    EXPECT_EQ(Parts(1), "article|5");
    EXPECT_EQ(Item(1).tokenKind, 'N') << "the Term keeps the kind it was cut with";
    // Without a word for the part before the dot the token stays as it is.
    Tokenize("zq.5 .");
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(Parts(1), "zq.5");
}

TEST_F(NumberTokens, DecadesWithApostropheS) {
    Chunk("80's");
    LiteralRecord("80's");
    char token[41] = "80's";
    ReadDigitsApostropheS(*context, 1, token);
    EXPECT_STREQ(token, "80");
    EXPECT_EQ(context->lexical.tokenKind, 'H');
    // The last two codes are "50", the same pair that the agreement table gives for a number
    // ending in 0.
    EXPECT_EQ(RecordCodes(5), "h0050");
    for (const char *other : {"'s", "a0's", "80s", "80'x"}) {
        LiteralRecord(other);
        // The kind is set back to 'N' before each call, so that a wrongly changed kind in one case
        // cannot hide in the next.
        context->lexical.tokenKind = 'N';
        // The function shortens the token in place, so it gets a writable copy.
        char copy[41] = {};
        std::strcpy(copy, other);
        ReadDigitsApostropheS(*context, 1, copy);
        EXPECT_STREQ(copy, other);
        EXPECT_EQ(context->lexical.tokenKind, 'N') << other;
    }
}

TEST_F(NumberTokens, AParenthesisedPluralJoinsItsNoun) {
    Tokenize("un ami ( s ) .");
    ASSERT_EQ(Count(), 3);
    EXPECT_EQ(Text(2), "ami");
    // The bracket parts carry the noun's paradigm 51 with form 2, so the plural ending is formed
    // between "(" and ")".
    EXPECT_EQ(Parts(2), "friend/51/1|(/51/2|)") << "the plural in brackets behind the noun";
    EXPECT_EQ(Text(3), ".");
    EXPECT_EQ(Item(2).codes[3], '7') << "the gender made neutral";

    // A verb ending after a verb; an ending after a word of no fitting reading stays apart.
    Tokenize("il joue ( nt ) .");
    // The three bracket items are gone: six items in the text leave the subject, the verb and the
    // full stop.
    ASSERT_EQ(Count(), 3);
    EXPECT_EQ(Text(2), "joue");
    Tokenize("il joue ( s ) .");
    // A noun's plural ending does not fit the verb, so all six items stay.
    EXPECT_EQ(Count(), 6);
    Tokenize("ami ( s ) .");
    EXPECT_EQ(Count(), 2) << "the noun at the first place";
    Tokenize("( s ) .");
    EXPECT_EQ(Count(), 4) << "a bracket at the first place follows no word";
}

} // namespace
} // namespace fexlat::testing
