// Clock times and years on the words of a chunk analysed with the sample dictionary, the
// character patterns they are read by and the French texts of prepositions before a date.
#include "context_fixture.h"

#include "lexical/dates.h"
#include "lexical/numbers.h"

#include "platform/oem_literal.h"

#include <gtest/gtest.h>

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
