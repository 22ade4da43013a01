// Digit tokens: agreement digits, shape marks, ordinals and decades as the word record holds
// them.
#include "context_fixture.h"

#include "lexical/lexical_services.h"
#include "lexical/number_tokens.h"

#include "platform/oem_literal.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace efxlat::testing {
namespace {

// Hands single digit tokens to the number token readers and checks what they leave in the
// dictionary word record, the lexical and scan state, and the item list. Most cases call
// ResetLookupRecord with the token, then the reader, and then look at the record through Code()
// and Translation(). The fixture's context is shared by the cases of a test, so state that an
// earlier case may have changed is set again before the call. The later tests go beyond the
// record: they build or count items in lexColl and follow itemCount and sentencePos as readers
// join, split or drop text.
class NumberTokensTest : public EfItemOneTest {
protected:
    // Points into the word record instead of copying it, so a kept pointer would show the next
    // token's codes; Translation() returns a copy.
    const char *Code() const { return context->dictionary.wordRecord.Codes; }
    std::string Translation() const { return context->dictionary.wordRecord.Translation; }
};

TEST_F(NumberTokensTest, AgreementDigit) {
    struct Case {
        const char *token;
        char digit;
    };
    // The digit is often the last one before the mark, so "2.5" gives '2' and "3,000" gives '3'.
    // The table breaks this for 11, 12, 14, 15 and 20, which expect '5', and 111 shows that the
    // last two digits count, not just the last. "1.000" also expects '5', not the '1' before its
    // point.
    const Case cases[] = {{"22", '2'},  {"11", '5'}, {"12", '5'},    {"14", '5'},    {"15", '5'},
                          {"20", '5'},  {"1", '1'},  {"0", '0'},     {"1.000", '5'}, {"2.5", '2'},
                          {"1,5", '1'}, {"21", '1'}, {"3,000", '3'}, {"111", '5'}};
    for (const Case &c : cases) {
        ResetLookupRecord(*context, c.token);
        SetNumberAgreement(*context, c.token);
        EXPECT_EQ(Code()[4], c.digit) << c.token;
    }
    // Without digits before its mark the number has none to agree with.
    ResetLookupRecord(*context, ",5");
    SetNumberAgreement(*context, ",5");
    EXPECT_EQ(Code()[4], '0');
}

TEST_F(NumberTokensTest, ShapeMarks) {
    // The hyphen is recorded at position 2 and position 0 must stay '0', while the fraction below
    // does change position 0.
    ResetLookupRecord(*context, "1990-91");
    MarkNumberShape(*context, "1990-91");
    EXPECT_EQ(Code()[2], '-');
    EXPECT_EQ(Code()[0], '0');
    ResetLookupRecord(*context, "3/4");
    MarkNumberShape(*context, "3/4");
    EXPECT_EQ(Code()[0], 'n');
    EXPECT_EQ(Code()[9], 'X');
}

TEST_F(NumberTokensTest, Ordinals) {
    struct Case {
        const char *token;
        const char *french; // null: no ordinal
    };
    // These named locals must outlive the loop, because the table keeps only pointers into the
    // converted texts.
    const auto second = platform::oem850("2ème#");
    const auto third = platform::oem850("3ème#");
    const auto fourth = platform::oem850("4ème#");
    const auto twentySecond = platform::oem850("22ème#");
    // Only the bare 1 takes "er"; 21 and 101 take "e", and the rest take the accented ending. A
    // hyphen before the English ending is dropped, so "22-nd" reads like "22nd". Digits must come
    // first and the ending must close the token, which is why "st" and "1sts" are refused.
    const Case cases[] = {
        {"1st", "1er#"},
        {"21st", "21e#"},
        {"101st", "101e#"},
        {"2nd", second.data()},
        {"3rd", third.data()},
        {"4th", fourth.data()},
        {"22-nd", twentySecond.data()},
        {"5x", nullptr},
        {"st", nullptr},
        {"12", nullptr},
        {"1sts", nullptr},
    };
    for (const Case &c : cases) {
        ResetLookupRecord(*context, c.token);
        const int found = ReadOrdinalNumber(*context, c.token);
        // A refused token must leave the translation as the token itself with its closing '#', so
        // that a later reader still finds the plain text.
        if (c.french == nullptr) {
            EXPECT_EQ(found, 0) << c.token;
            EXPECT_EQ(Translation(), std::string(c.token) + "#") << c.token;
            continue;
        }
        ASSERT_EQ(found, 1) << c.token;
        EXPECT_EQ(Translation(), c.french) << c.token;
        EXPECT_EQ(std::string(Code(), 9), "a00000q0a") << c.token;
        EXPECT_EQ(Code()[20], ' ') << c.token;
    }
    // A token of 40 digits and "th" stays inside the translation.
    const std::string longest = std::string(38, '9') + "th";
    ResetLookupRecord(*context, longest.c_str());
    ASSERT_EQ(ReadOrdinalNumber(*context, longest.c_str()), 1);
    // Stepping over the '4' of the converted fourth ordinal leaves the accented ending and the
    // '#', so the expected text is 38 nines and that ending.
    EXPECT_EQ(Translation(), std::string(38, '9') + (fourth.data() + 1));
}

TEST_F(NumberTokensTest, Decades) {
    const std::string les = platform::oem850("les années ").data();
    struct Case {
        const char *token;
        int found;
        const char *head;
        const char *years;
        char capitalMark;
    };
    // Two or four digits pass, but a letter among them or a missing "s" refuses the token. The
    // spelling with an apostrophe differs from "1990s" only at code position 5; the translation is
    // the same. In that literal the hex escape stops at 't'; a hex digit placed there would become
    // part of the escape.
    const Case cases[] = {
        {"1990s", 1, "n00mcyt0oX", "1990", ' '},     {"1990S", 1, "n00mcyt0oX", "1990", 'C'},
        {"1990's", 1, "n00mc\xA1t0oX", "1990", ' '}, {"90s", 1, "n00mcyt0oX", "90", ' '},
        {"19a0s", 0, nullptr, nullptr, ' '},         {"1990", 0, nullptr, nullptr, ' '},
    };
    for (const Case &c : cases) {
        char token[feframework::kWordTextLength + 1] = {};
        std::strcpy(token, c.token);
        // Needed for each case: "1990S" leaves 'C' here, and "1990's" after it expects a blank.
        context->lexical.capitalMark = ' ';
        ResetLookupRecord(*context, token);
        ASSERT_EQ(ReadDecadeToken(*context, token), c.found) << c.token;
        if (c.found == 0)
            continue;
        EXPECT_EQ(std::string(Code(), 10), c.head) << c.token;
        EXPECT_EQ(Translation(), les + c.years + "#") << c.token;
        EXPECT_EQ(context->dictionary.wordRecord.Paradigms[0], 32000);
        EXPECT_EQ(context->lexical.capitalMark, c.capitalMark) << c.token;
    }
    // A range with a slash is taken by the same reader, but its code starts with 'a' where the
    // decades start with 'n'.
    char range[feframework::kWordTextLength + 1] = "1990/91";
    ResetLookupRecord(*context, range);
    EXPECT_EQ(ReadDecadeToken(*context, range), 1);
    EXPECT_EQ(Code()[0], 'a');
}

TEST_F(NumberTokensTest, ShortDecadeTakesTheApostropheItem) {
    // Builds the two items that a decade written with a leading apostrophe produces, the mark at 1
    // and "90s" at 2. The list and itemCount must shrink together, or itemCount would point past
    // the end of the list.
    ResetLookupRecord(*context, "'");
    ASSERT_EQ(AddTermFromLookup(*context, context->dictionary.wordRecord, 1), 1);
    ResetLookupRecord(*context, "90s");
    ASSERT_EQ(AddTermFromLookup(*context, context->dictionary.wordRecord, 2), 1);
    context->itemCount = 2;
    char token[feframework::kWordTextLength + 1] = "90s";
    ASSERT_EQ(ReadDecadeToken(*context, token), 1);
    EXPECT_EQ(context->itemCount, 1);
    EXPECT_EQ(context->lexColl->GetCount(), 1);
}

TEST_F(NumberTokensTest, NumberPossessive) {
    struct Case {
        const char *token;
        std::int16_t item;
        const char *number; // null: not taken
    };
    // The item number matters as much as the text: "5's" is taken at item 2 and refused at item 1.
    // A leading '#' is dropped from the number, while a thousands comma stays.
    const Case cases[] = {{"5's", 2, "5"},     {"#12's", 3, "12"}, {"1,000's", 2, "1,000"},
                          {"5's", 1, nullptr}, {"'s", 2, nullptr}, {"a5's", 2, nullptr},
                          {"5s", 2, nullptr}};
    for (const Case &c : cases) {
        char token[feframework::kWordTextLength + 1] = {};
        std::strcpy(token, c.token);
        // The "x" shows that a refused token leaves the output buffer untouched, which an empty
        // buffer could not tell from one that was cleared.
        char number[feframework::kWordTextLength + 1] = "x";
        context->scan.possessiveMark = ' ';
        context->lexical.tokenKind = 'N';
        ResetLookupRecord(*context, token);
        ReadNumberPossessive(*context, c.item, token, number);
        if (c.number == nullptr) {
            EXPECT_EQ(context->scan.possessiveMark, ' ') << c.token;
            EXPECT_STREQ(number, "x") << c.token;
            continue;
        }
        EXPECT_EQ(context->scan.possessiveMark, 'R') << c.token;
        EXPECT_EQ(context->lexical.tokenKind, 'H') << c.token;
        EXPECT_STREQ(number, c.number) << c.token;
        EXPECT_EQ(Code()[3], 'e') << c.token;
        EXPECT_EQ(Code()[4], 's') << c.token;
    }
}

TEST_F(NumberTokensTest, CurrencyItems) {
    struct Case {
        const char *token;
        int taken;
        int items;
        const char *first;  // the first item's rendering
        const char *second; // the number item's, after a leading sign
        char at3;
        char at4;
    };
    // A leading sign becomes an item of its own before the number, while "5$" stays whole in one
    // item. Position 4 of the sign's item follows the number: "$1" and "$21" give '1', but "$11"
    // gives 'c' like "$100". Refused tokens such as "$1$" must add no item.
    const Case cases[] = {
        {"$100", 1, 2, "$", "100", 'e', 'c'},  {"$1", 1, 2, "$", "1", 'e', '1'},
        {"$21", 1, 2, "$", "21", 'e', '1'},    {"$11", 1, 2, "$", "11", 'e', 'c'},
        {"5$", 1, 1, "5$", nullptr, '0', '0'}, {"$", 1, 1, "$", nullptr, '0', '0'},
        {"$x", 0, 0, nullptr, nullptr, 0, 0},  {"100", 0, 0, nullptr, nullptr, 0, 0},
        {"$1$", 0, 0, nullptr, nullptr, 0, 0},
    };
    for (const Case &c : cases) {
        // Each case starts with an empty list, so GetCount() counts just the items that this token
        // added.
        context->lexColl.reset(new feframework::LexColl);
        context->itemCount = 1;
        context->lexical.sentencePos = 10;
        char token[feframework::kWordTextLength + 1] = {};
        std::strcpy(token, c.token);
        ResetLookupRecord(*context, token);
        ASSERT_EQ(ReadCurrencyNumber(*context, token), c.taken) << c.token;
        ASSERT_EQ(context->lexColl->GetCount(), c.items) << c.token;
        if (c.taken == 0)
            continue;
        const Term *first = TermAt(*context, 1);
        EXPECT_STREQ(first->GetVariantPart(0, 0)->text, c.first) << c.token;
        EXPECT_EQ(std::string(first->codes.data(), 3), "n00") << c.token;
        EXPECT_EQ(first->codes[5], '&') << c.token;
        // The sign is kept at position 177 whichever side it stood on; for "5$" the expected
        // character comes from token[1].
        EXPECT_EQ(first->codes[177], c.token[0] == '$' ? '$' : c.token[1]) << c.token;
        if (c.second == nullptr)
            continue;
        EXPECT_EQ(first->codes[3], c.at3) << c.token;
        EXPECT_EQ(first->codes[4], c.at4) << c.token;
        // The sign's item lies one before sentencePos, 10 - 1 = 9, whether the number has one
        // digit or three, and itemCount has moved on to the number.
        EXPECT_EQ(first->sourcePos, 9) << c.token;
        EXPECT_EQ(context->itemCount, 2) << c.token;
        const Term *number = TermAt(*context, 2);
        EXPECT_STREQ(number->GetVariantPart(0, 0)->text, c.second) << c.token;
        EXPECT_EQ(std::string(number->codes.data(), 6), "h00m00") << c.token;
    }
    // A sign and 39 digits stay inside the fields.
    char longest[feframework::kWordTextLength + 1] = {};
    // The sign and the nines fill the buffer up to its last byte, which keeps the zero from the
    // initialiser as terminator.
    longest[0] = '$';
    std::memset(longest + 1, '9', feframework::kWordTextLength - 1);
    context->lexColl.reset(new feframework::LexColl);
    context->itemCount = 1;
    ResetLookupRecord(*context, longest);
    ASSERT_EQ(ReadCurrencyNumber(*context, longest), 1);
    EXPECT_EQ(std::string(TermAt(*context, 2)->GetVariantPart(0, 0)->text),
              std::string(feframework::kWordTextLength - 1, '9'));
}

TEST_F(NumberTokensTest, PrepareNumberCode) {
    // Clears the whole buffer first, since memcpy brings no terminator and the end of a longer
    // earlier chunk would otherwise remain. The position passed is the index just after the token.
    const auto setChunk = [this](const char *text, std::int16_t pos) {
        std::memset(context->sentenceText.get(), 0, feframework::kSentenceBufferSize);
        std::memcpy(context->sentenceText.get(), text, std::strlen(text));
        context->chunk.sentenceLength = static_cast<std::int16_t>(std::strlen(text));
        context->lexical.sentencePos = pos;
    };
    // An inch mark after a decimal number joins it.
    setChunk("3.5 \" wide", 3);
    // The buffer needs spare room because the inch mark is appended to the token in place.
    char inches[feframework::kWordTextLength + 1] = "3.5";
    std::int16_t length = 3;
    ResetLookupRecord(*context, inches);
    PrepareNumberCode(*context, inches, &length);
    EXPECT_STREQ(inches, "3.5\"");
    EXPECT_EQ(Translation(), "3.5\"#");
    // From 3 the position moves over the blank and the inch mark to 5, so the mark is not read
    // again as a token.
    EXPECT_EQ(context->lexical.sentencePos, 5);
    EXPECT_EQ(std::string(Code(), 9), "h00000000");
    EXPECT_EQ(Code()[27], 'h');

    // Without a decimal point the inch mark is not joined, and neither the token nor the position
    // moves.
    setChunk("35 \" wide", 2);
    char whole[feframework::kWordTextLength + 1] = "35";
    length = 2;
    ResetLookupRecord(*context, whole);
    PrepareNumberCode(*context, whole, &length);
    EXPECT_STREQ(whole, "35");
    EXPECT_EQ(context->lexical.sentencePos, 2);

    // Dropping the '#' must also shorten the caller's length, from 3 to 2, along with the token
    // and the translation.
    setChunk("#12 50%", 3);
    char hashed[feframework::kWordTextLength + 1] = "#12";
    length = 3;
    ResetLookupRecord(*context, hashed);
    PrepareNumberCode(*context, hashed, &length);
    EXPECT_STREQ(hashed, "12");
    EXPECT_EQ(Translation(), "12#");
    EXPECT_EQ(length, 2);

    // Uses the chunk text set for "#12". The length goes from 3 to 2, so the percent sign no
    // longer counts as part of the number.
    char percent[feframework::kWordTextLength + 1] = "50%";
    length = 3;
    ResetLookupRecord(*context, percent);
    PrepareNumberCode(*context, percent, &length);
    EXPECT_EQ(length, 2);
}

} // namespace
} // namespace efxlat::testing
