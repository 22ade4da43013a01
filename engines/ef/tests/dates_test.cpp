// Clock times and years on the words of a chunk analysed with the sample dictionary, the
// character patterns they are read by and the French texts of prepositions before a date.
#include "context_fixture.h"

#include "lexical/dates.h"
#include "lexical/numbers.h"

#include "platform/oem_literal.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>

namespace efxlat::testing {
namespace {
namespace dates_test {

class DatesTest : public EfChunkTest {
protected:
    void MarkNumbers() {
        for (int i = 1; i <= Count(); ++i)
            RecognizeNumeralGroup(*context, i);
    }
};

TEST_F(DatesTest, DatesWrittenInDigits) {
    struct Case {
        const char *text;
        int want;
    };
    const Case cases[] = {
        {"5/12/1999", 1},
        {"12.5.99", 1},
        {"12-31-1999", 1},
        {"31/12/99", 1},
        {"4-5/12/1999", 1},
        // The second number is a month, or the first one is and the second a day.
        {"13/13/1999", 0},
        {"32/1/1999", 0},
        {"13/31/1999", 0},
        // Two or four digits of year, one kind of separator, ten characters at most.
        {"5/12/199", 0},
        {"5/12-1999", 0},
        {"5/12/19999", 0},
        {"05/12/1999x", 0},
        {"5/12", 0},
        {"", 0},
        {"5//1999", 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(IsNumericDate(c.text), c.want) << c.text;
    char code[11] = {};
    WriteYearNounCode(code);
    EXPECT_STREQ(code, "n00ec0000X");
}

TEST_F(DatesTest, APeriodACenturyAndADateInDigitsBecomeOneItem) {
    struct Case {
        const char *text;
        int at;
        std::string items; // the first renderings' parts, '|' between parts, " / " items
        std::string code;  // the first five code places of the item at `at` afterwards
    };
    const std::string kSummer = platform::oem850("été").data();
    const std::string kCentury = platform::oem850("siècle").data();
    const std::string k20th = platform::oem850("20ème").data();
    const Case cases[] = {
        {"in summer 1999", 2, "dans / " + kSummer + "|1999", "n00a0"},
        {"the 20th century was long", 2, "@ / " + k20th + "|" + kCentury + " /  / long", "n00e "},
        // The preposition before a date that ends its group gives its French text (none for
        // "on") and «le».
        {"on 5/12/1999", 2, "le|5/12/1999", "d00t0"},
        {"on Monday, 5/12/1999", 2, "le|lundi|,|5/12/1999", "d00t0"},
        {"5/12/1999 Monday", 1, "lundi|5/12/1999", "00000"},
        // A date in digits at the start of a clause: no preposition, its code kept.
        {"5/12/1999 is here", 1, "5/12/1999 /  / ici", "00000"},
    };
    for (const Case &c : cases) {
        AnalyzeChunk(c.text);
        MarkNumbers();
        context->itemCount = static_cast<std::int16_t>(c.at);
        RecognizeDates(*context);
        std::string items;
        for (int i = 1; i <= Count(); ++i)
            items += (i == 1 ? "" : " / ") + Rendering(i, "|");
        EXPECT_EQ(items, c.items) << c.text;
        const int at = std::min<int>(context->itemCount, Count());
        EXPECT_EQ(std::string(At(at)->codes.data(), 5), c.code) << c.text;
    }
    // A date after a preposition carries the mark of a date at 19.
    AnalyzeChunk("on 5/12/1999");
    context->itemCount = 2;
    RecognizeDates(*context);
    EXPECT_EQ(context->itemCount, 1);
    EXPECT_EQ(At(1)->codes[19], 't');
}

TEST_F(DatesTest, CharacterPatterns) {
    struct Case {
        const char *pattern;
        const char *text;
        int want;
    };
    const Case cases[] = {
        {"h:h", "9:30", 1},  {"h:h", "12:45", 1}, {"h:h", "9:", 0},   {"h:h", ":30", 0},
        {"h:h", "9:30x", 0}, {"9a|h", "7b", 1},   {"9a|h", "123", 1}, {"9a|h", "7-", 0},
        {"A-h", "May-5", 1}, {"A-h", "-5", 0},    {"", "", 1},        {"9", "", 0},
    };
    AnalyzeChunk("x");
    for (const Case &c : cases)
        EXPECT_EQ(MatchCharPattern(*context, c.pattern, c.text), c.want)
            << c.pattern << " " << c.text;
}

TEST_F(DatesTest, ClockTimes) {
    struct Case {
        const char *text;
        std::string want;
        int count; // items after the rule
    };
    const Case cases[] = {
        {"9:30 p.m.", "21h30", 2},
        {"12:15 a.m.", "0h15", 2},
        {"12:05 pm", "12h05", 1},
        {"12 pm", "12h00", 1},
        {"7 am", "7h00", 1},
        // No half of the day, or an hour past 12: no time.
        {"9:30 today", "9:30", 2},
        {"13 pm", "13", 2},
    };
    for (const Case &c : cases) {
        AnalyzeChunk(c.text);
        MarkNumbers();
        context->itemCount = 1;
        EXPECT_EQ(RecognizeClockTime(*context, 1), 0);
        EXPECT_EQ(Rendering(1), c.want) << c.text;
        EXPECT_EQ(Count(), c.count) << c.text;
        EXPECT_EQ(context->itemCount, 1) << c.text;
    }
    // A position outside the list is no item.
    AnalyzeChunk("9:30 pm");
    EXPECT_EQ(RecognizeClockTime(*context, 3), 0);
    EXPECT_EQ(Count(), 2);
}

TEST_F(DatesTest, YearsAfterAPreposition) {
    struct Case {
        const char *text;
        std::string want; // the renderings of the items
    };
    const Case cases[] = {
        {"in 1999", "en 1999"},
        // Outside 1700 to 2100 no year.
        {"in 1650", "dans | 1650"},
        {"in 2101", "dans | 2101"},
        // A preposition that has no text before a year stays.
        {"on 1999", "sur | 1999"},
    };
    for (const Case &c : cases) {
        AnalyzeChunk(c.text);
        MarkNumbers();
        context->itemCount = 2;
        RecognizeYearsAndNumberTokens(*context);
        std::string got;
        for (int i = 1; i <= Count(); ++i)
            got += (i == 1 ? "" : " | ") + Rendering(i);
        EXPECT_EQ(got, c.want) << c.text;
    }
}

// The date rules run on every item, as the pre-syntactic driver runs them.
TEST_F(DatesTest, DatesBecomeOneItem) {
    struct Case {
        const char *text;
        std::string want; // the renderings of the items
    };
    const Case cases[] = {
        {"on Monday, May 5, 1999", "lundi, le 5 mai 1999"},
        {"May 5, 1999", "le 5 mai 1999"},
        {"in May 1999", "en mai 1999"},
        {"the 12th of May", "le 12 mai"},
        {"the first of May", "le premier mai"},
        // The short weekday words.
        {"sat, May 5", "samedi, le 5 mai"},
        {"wed, May 5", "mercredi, le 5 mai"},
        {"sun, May 5", "dimanche, le 5 mai"},
        // A month alone is a date only as the last word.
        {"in May", "en mai"},
        // The modal between a pronoun and a verb stays a verb.
        {"he may sleep", " | p | dor"},
    };
    for (const Case &c : cases) {
        AnalyzeChunk(c.text);
        MarkNumbers();
        for (context->itemCount = 1; context->itemCount <= Count(); ++context->itemCount)
            RecognizeDates(*context);
        std::string got;
        for (int i = 1; i <= Count(); ++i)
            got += (i == 1 ? "" : " | ") + Rendering(i);
        EXPECT_EQ(got, c.want) << c.text;
    }
}

TEST_F(DatesTest, PrepositionTexts) {
    struct Case {
        std::string code;
        int type;
        int answer;
        std::string want;
    };
    const Case cases[] = {
        {"p000f", kDateYearOnly, 1, "en"},
        {"p000f", kDateDayOnly, 0, "@"},
        {"p000l", kDateDayAndYear, 1, "@"},
        {"p000l", kDateMonthOnly, 0, "@"},
        {"p000h", kDateDayOnly, 1, "de"},
        {"p000t", kDateMonthOnly, 1, "pour"},
        {"p000s0k", kDateDayOnly, 1, platform::oem850("après").data()},
        {"p000s00", kDateDayOnly, 1, platform::oem850("jusqu'à").data()},
        {"=002x", kDateDayOnly, 1, platform::oem850("à").data()},
        {"n000f", kDateYearOnly, 0, "@"},
    };
    for (const Case &c : cases) {
        AnalyzeChunk("word");
        std::string code = c.code;
        code.resize(28, '0');
        std::copy(code.begin(), code.end(), At(1)->codes.begin());
        std::string text;
        EXPECT_EQ(DatePreposition(*context, 1, &text, c.type), c.answer) << c.code;
        EXPECT_EQ(text, c.want) << c.code;
    }
    std::string text;
    EXPECT_EQ(DatePreposition(*context, 2, &text, 0), 0);
    EXPECT_EQ(text, "@");
}

} // namespace dates_test
} // namespace
} // namespace efxlat::testing
