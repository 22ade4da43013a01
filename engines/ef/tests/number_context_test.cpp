// The neighbours of a number on the words of a chunk analysed with the sample dictionary: the
// same number in digits in brackets, ranges, the dollar sign, and the agreement of a number
// with the noun after it.
#include "context_fixture.h"

#include "lexical/numbers.h"

#include "platform/oem_literal.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace efxlat::testing {
namespace {
namespace number_context_test {

class NumberContextTest : public EfChunkTest {
protected:
    // Every item's rendering, parts joined by '+', items by " | ".
    std::string Renderings() const {
        std::string out;
        for (int i = 1; i <= Count(); ++i)
            out += (i == 1 ? "" : " | ") + Rendering(i, "+");
        return out;
    }
    // The number pass of the pre-syntactic driver; a rule may leave fewer items behind.
    void RunNumberPass() {
        for (context->itemCount = 1; context->itemCount <= Count(); ++context->itemCount) {
            const int i = context->itemCount;
            if (RecognizeNumeralGroup(*context, i) == 0 && At(i) != nullptr &&
                At(i)->codes[0] == 'h')
                ApplyNumberContext(*context, i, -1, '0');
        }
    }
};

TEST_F(NumberContextTest, BracketsRangesAndTheDollarSign) {
    struct Case {
        const char *text;
        std::string want;
        char form; // the number form mark of the first item, 0 not checked
    };
    const auto a = std::string(platform::oem850("à").data());
    const Case cases[] = {
        // The number in words takes in the same number in digits in brackets.
        {"five (5) cats", "cinq+(5) | chat", '8'},
        // Another number in the brackets stays apart.
        {"five (6) cats", "cinq | ( | 6 | ) | chat", 0},
        // Ranges in digits and in words; the smaller number must come first.
        {"from 5 to 10 cats", "de | 5+" + a + "+10 | chat", 0},
        {"5 to 10", "5+" + a + "+10", 'A'},
        {"five to ten", "cinq+" + a + "+dix", 'B'},
        {"10 to 5", "10 | @ | 5", 0},
        // Digits and words do not make a range.
        {"5 to ten", "5 | @ | dix", 0},
        // The dollar sign goes behind the number.
        {"$5", "5+$", 0},
    };
    for (const Case &c : cases) {
        AnalyzeChunk(c.text);
        RunNumberPass();
        EXPECT_EQ(Renderings(), c.want) << c.text;
        if (c.form != 0) {
            EXPECT_EQ(At(1)->codes[kCodeNumberForm], c.form) << c.text;
        }
    }
}

TEST_F(NumberContextTest, TheArticleMadeUnTakesInTheCountingNounAfterIt) {
    AnalyzeChunk("a cat big");
    // A counting noun without a value ('P'), and an adjective that agrees with «un».
    std::memcpy(At(2)->codes.data(), "ng0ecP", 6);
    At(3)->codes[5] = '+';
    const std::string big = Rendering(3);
    RunNumberPass();
    ASSERT_EQ(Count(), 1);
    EXPECT_EQ(Renderings(), "un+chat+" + big);
    EXPECT_EQ(std::string(At(1)->codes.data(), 7), "h00m500");
    EXPECT_EQ(At(1)->codes[kCodeNumberForm], '5');
    EXPECT_EQ(At(1)->codes[kCodeNumberJoin], '&');
    // Without the counting noun the article only becomes «un».
    AnalyzeChunk("a cat big");
    At(3)->codes[5] = '+';
    RunNumberPass();
    EXPECT_EQ(Count(), 3);
    EXPECT_EQ(At(1)->codes[kCodeNumberForm], 'D');
}

// The number at item 1 marked as the number pass leaves it, for the rules run on their own.
class NumberAgreementTest : public NumberContextTest {
protected:
    void Analyze(const char *text, std::int32_t value, char kind) {
        AnalyzeChunk(text);
        SetNumberMark(*context, 1, value, kind);
    }
};

TEST_F(NumberAgreementTest, ANounThatTakesANumberTakesItInFront) {
    struct Case {
        const char *text;
        std::int32_t value;
        std::string parts;     // the merged item's parts
        std::int16_t formCode; // the noun part's form code
        char number;           // code position 3
    };
    const Case cases[] = {
        {"5 cats", 5, "5+chat", 2, 'm'},
        {"1 cat", 1, "1+chat", 1, 'e'},
    };
    for (const Case &c : cases) {
        Analyze(c.text, c.value, '3');
        // Noun feature 3 'u': a noun that takes the number as a word of its own.
        At(2)->codes[6] = 'u';
        int i = 1;
        EXPECT_EQ(AgreeNumberWithNoun(*context, &i, c.value, '3'), 1) << c.text;
        ASSERT_EQ(Count(), 1) << c.text;
        EXPECT_EQ(i, 1) << c.text;
        EXPECT_EQ(Rendering(1, "+"), c.parts) << c.text;
        EXPECT_EQ(At(1)->GetVariantPart(0, 1)->formCode, c.formCode) << c.text;
        EXPECT_EQ(std::string(At(1)->codes.data(), 3), "080") << c.text;
        EXPECT_EQ(At(1)->codes[3], c.number) << c.text;
        EXPECT_EQ(At(1)->codes[kCodeNumberJoin], 'u') << c.text;
    }
    // Ordinals are not merged.
    Analyze("5 cats", 5, '1');
    At(2)->codes[6] = 'u';
    int i = 1;
    EXPECT_EQ(AgreeNumberWithNoun(*context, &i, 5, '1'), 0);
    EXPECT_EQ(Count(), 2);
}

TEST_F(NumberAgreementTest, CountingWordsAroundTheNumber) {
    // Digits and a counting noun after them: the noun's word joins the number.
    Analyze("12 cats", 12, '3');
    std::memcpy(At(2)->codes.data(), "ng0ecQ", 6);
    int i = 1;
    EXPECT_EQ(AgreeNumberWithNoun(*context, &i, 12, '3'), 1);
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(Rendering(1, "+"), "12+chat");
    EXPECT_EQ(std::string(At(1)->codes.data(), 5), "h00m5");
    EXPECT_EQ(At(1)->codes[kCodeNumberJoin], '&');
    // A word of counting before the number (noun feature 2 'n') takes it in.
    AnalyzeChunk("cat 5");
    SetNumberMark(*context, 2, 5, '3');
    At(1)->codes[5] = 'n';
    i = 2;
    EXPECT_EQ(AgreeNumberWithNoun(*context, &i, 5, '3'), 1);
    EXPECT_EQ(i, 1);
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(Rendering(1, "+"), "chat+5");
    EXPECT_EQ(std::string(At(1)->codes.data(), 11), "a0000000000");
    // A plain noun after the number is left to the noun group.
    Analyze("5 cats", 5, '3');
    i = 1;
    EXPECT_EQ(AgreeNumberWithNoun(*context, &i, 5, '3'), 0);
    EXPECT_EQ(Count(), 2);
}

TEST_F(NumberAgreementTest, ANumberANounAndAnAdjectiveBecomeOneAdjective) {
    Analyze("5 cats big", 5, '3');
    At(2)->codes[6] = 'u';
    // The adjective's rendering marked for a numeral and a noun before it.
    feframework::VariantPart *adjective = At(3)->GetVariantPart(0, 0);
    ASSERT_NE(adjective, nullptr);
    const std::string own = adjective->text;
    At(3)->AddVariant(adjective->paradigm, 1, ("\x10" + own).c_str(), 1);
    EXPECT_EQ(MergeNumberNounAdjective(*context, 3), 1);
    ASSERT_EQ(Count(), 1);
    // The noun's French plural as text, then the marked adjective.
    EXPECT_EQ(Rendering(1, "+"), "5+chats+" + own);
    EXPECT_EQ(At(1)->codes[kCodeNumberJoin], 'u');
    EXPECT_EQ(std::string(At(1)->codes.data(), 9), "a00000000");
    // Without the marked rendering nothing is joined; positions outside the list neither.
    Analyze("5 cats big", 5, '3');
    At(2)->codes[6] = 'u';
    EXPECT_EQ(MergeNumberNounAdjective(*context, 3), 0);
    EXPECT_EQ(MergeNumberNounAdjective(*context, 2), 0);
    EXPECT_EQ(MergeNumberNounAdjective(*context, 4), 0);
    EXPECT_EQ(Count(), 3);
}

} // namespace number_context_test
} // namespace
} // namespace efxlat::testing
