// Number expressions, French number words, multiplicatives, dates, clock times, dimensions and
// time expressions on word lists built from CodeString literals, with the entries they look
// up («et-un», «soixante-dix», «quatre-vingt») from the sample dictionary.
#include "homonyms/homonym_standins.h"
#include "presyntax/clock_times.h"
#include "presyntax/dates.h"
#include "presyntax/dimensions.h"
#include "presyntax/number_expressions.h"
#include "presyntax/number_words.h"
#include "presyntax/time_expressions.h"
#include "presyntax_words.h"
#include "readings.h"

#include "platform/oem_literal.h"

#include <string>
#include <vector>

namespace fexlat::testing {
namespace {

class Expressions : public PreSyntaxTest {
protected:
    // The part's paradigm: the words of these tests are literal unless a test says so.
    void SetParadigm(std::int16_t p, std::int16_t paradigm, std::int16_t formCode = 1) {
        feframework::VariantPart *part = context->lexColl->TermAt(p)->GetVariantPart(0, 0);
        ASSERT_NE(part, nullptr);
        part->paradigm = paradigm;
        part->formCode = formCode;
    }
    std::string Codes(std::int16_t p, int n) const { return std::string(Item(p).codes.data(), n); }
};

Word Number(const std::string &text, const std::string &digits, const std::string &english,
            char kind = 'W') {
    return {text, fexlat::testing::Codes("h0", digits), english + "#", kind};
}
Word Digits(const std::string &text, char kind = 'H') {
    return {text, fexlat::testing::Codes("h0", "5" + text.substr(text.size() - 1)), text + "#",
            kind};
}
Word NounOf(const std::string &text, const std::string &features, const std::string &english) {
    return {text, fexlat::testing::Codes("n0", features), english + "#"};
}
Word PrepOf(const std::string &text, char p1, const std::string &english) {
    return {text, fexlat::testing::Codes("p0", std::string(" ") + p1), english + "#"};
}
Word Dot() {
    return {".", fexlat::testing::Codes(". "), ".#", 'Z'};
}
const Word kFois = NounOf("fois", "b m", "time");
const Word kMai = NounOf("mai", "a cq", "May");
const Word kEt = {"et", fexlat::testing::Codes("c0", "0a"), "and#"};
const Word kUn = {"un", fexlat::testing::Codes("t0", "ab"), "a#"};
const Word kHeure = NounOf("heures", "b h", "hours#\x9F@");

// «deux fois» is "twice"; another number takes " times"; each with a second rendering for a
// comparison.
TEST_F(Expressions, MultiplicativesReadTwiceOrTimes) {
    struct Case {
        Word number;
        const char *variants;
    };
    const Case cases[] = {
        {Number("deux", "02", "two"), "?twice as / \xA8twice"},
        {Number("trois", "03", "three"), "?three times as / \xA8three times"},
    };
    for (const Case &c : cases) {
        Words({c.number, kFois, Dot()});
        context->itemCount = 2;
        RecognizeMultiplicatives(*context);
        ASSERT_EQ(Count(), 2) << c.number.text;
        EXPECT_EQ(Variants(1), c.variants);
        EXPECT_EQ(Codes(1, 10), "dh0e0y0000");
        EXPECT_EQ(context->itemCount, 1);
    }
    // «une fois» (the numeral one) is left to the group rules ("once").
    Words({Number("un", "01", "one"), kFois, Dot()});
    context->itemCount = 2;
    RecognizeMultiplicatives(*context);
    EXPECT_EQ(Count(), 3);
}

TEST_F(Expressions, TwiceAWeek) {
    Words({Number("deux", "02", "two"),
           kFois,
           {"la", fexlat::testing::Codes("t0", "ba"), "the#"},
           NounOf("semaine", "b j", "week"),
           Dot()});
    context->itemCount = 2;
    RecognizeMultiplicatives(*context);
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(Parts(1, 1), "\xA8twice|a|week");
}

// The French forms of 70 to 99 and 80 become entries that read in English order.
TEST_F(Expressions, FrenchNumberWordsAreResplit) {
    struct Case {
        std::vector<Word> words;
        const char *texts;
    };
    const Case cases[] = {
        {{Number("soixante", "60", "sixty"), Number("douze", "12", "twelve"), Dot()},
         "soixante-dix deux ."},
        {{Number("soixante", "60", "sixty"), Number("onze", "11", "eleven"), Dot()},
         "soixante-dix et-un ."},
        {{Number("quatre-vingt", "80", "eighty"), Number("dix", "10", "ten"), Dot()},
         "quatre-vingt-dix ."},
        {{Number("quatre", "04", "four"), Number("vingt", "20", "twenty"), Dot()},
         "quatre-vingt ."},
        // «vingt et un»: «et» goes and «un» is the numeral one.
        {{Number("vingt", "20", "twenty"), kEt, kUn, NounOf("chats", "c", "cats"), Dot()},
         "vingt et-un chats ."},
    };
    for (const Case &c : cases) {
        Words(c.words);
        std::int16_t i = 1;
        JoinFrenchNumberWords(*context, i);
        EXPECT_EQ(Texts(), c.texts) << c.words[0].text;
    }
}

TEST_F(Expressions, AndAHalf) {
    const Word demi = {"demi", fexlat::testing::Codes("s0", "ad"), "half#"};
    Words({Number("deux", "02", "two"), NounOf("kilos", "c  y", "kilos"), kEt, demi, Dot()});
    std::int16_t c = 1;
    JoinNumberExpressions(*context, c);
    // The number with its half then joins the unit after it.
    EXPECT_EQ(Parts(1), "two|and a half|kilos") << Texts();
    EXPECT_EQ(Count(), 2);
    // With the hour noun the clock-time rules take it: nothing changes.
    Words({Number("deux", "02", "two"), kHeure, kEt, demi, Dot()});
    c = 1;
    EXPECT_EQ(JoinNumberExpressions(*context, c), 0);
    EXPECT_EQ(Count(), 5);
}

TEST_F(Expressions, ALoneCurrencyNounIsOne) {
    Words({NounOf("dollar", "a  $", "dollar"), Dot()});
    SetParadigm(1, 51);
    std::int16_t c = 1;
    JoinNumberExpressions(*context, c);
    EXPECT_EQ(Parts(1), "one|dollar");
    // After a number it is not alone.
    Words({Digits("5"), NounOf("dollars", "c  $", "dollars"), Dot()});
    SetParadigm(2, 51, 2);
    c = 2;
    JoinNumberExpressions(*context, c);
    EXPECT_EQ(Parts(2).find("one"), std::string::npos);
}

// «de 3 à 5» and a unit: one adverbial item; one item short of it, nothing is read or joined
// past the end of the list.
TEST_F(Expressions, RangesOfANumberAndAUnit) {
    const Word km = NounOf("km", "a  y", "km");
    Words({PrepOf("de", 'd', "of"), Digits("3"), PrepOf("\x85", 'a', "to"), Digits("5"), km});
    std::int16_t c = 4;
    EXPECT_EQ(JoinNumberExpressions(*context, c), 1);
    ASSERT_EQ(Count(), 1);
    EXPECT_EQ(Parts(1), "from|3|to|5|km");
    EXPECT_EQ(CodeAt(1, 1), 'd');
    EXPECT_EQ(CodeAt(1, 2), 'n');
    // The same without its unit, at the end of the chunk, and one item short of a range.
    const std::vector<std::vector<Word>> shorts = {
        {PrepOf("de", 'd', "of"), Digits("3"), PrepOf("\x85", 'a', "to"), Digits("5")},
        {PrepOf("de", 'd', "of"), Digits("3"), PrepOf("\x85", 'a', "to")},
        {Digits("5"), km},
    };
    for (const auto &words : shorts) {
        Words(words);
        const std::int16_t n = Count();
        for (std::int16_t p = 1; p <= n && p <= Count(); ++p) {
            c = p;
            JoinNumberExpressions(*context, c);
            context->itemCount = p <= Count() ? p : Count();
            RecognizeDates(*context);
        }
        EXPECT_LE(Count(), n);
    }
}

TEST_F(Expressions, PerCentAndNumberLists) {
    // The sign goes onto the digits, which the output would otherwise write without it; behind
    // a number word it is "per cent".
    struct PercentCase {
        Word number;
        const char *parts;
    };
    const PercentCase percents[] = {
        {Digits("50"), "50%"},
        {{"cinquante", fexlat::testing::Codes("h0", "50"), "fifty#", 'N'}, "fifty|per cent"},
    };
    std::int16_t c = 1;
    for (const PercentCase &p : percents) {
        Words({p.number, {"%", fexlat::testing::Codes("00"), "%#", 'N'}, Dot()});
        c = 1;
        EXPECT_EQ(JoinNumberSuffixes(*context, c), 0);
        ASSERT_EQ(Count(), 2);
        EXPECT_EQ(Parts(1), p.parts);
        EXPECT_EQ(CodeAt(1, 28), 'h');
    }
    // The tokeniser codes «%» as a unit of measure, so the number and unit step joins it first.
    Words({Digits("50"), {"%", fexlat::testing::Codes("n0", "700y0m0"), "%#", 'N'}, Dot()});
    c = 1;
    EXPECT_EQ(JoinNumberExpressions(*context, c), 1);
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(Parts(1), "50%");
    // Two numbers and a comma between them stay apart after an unambiguous noun when a noun
    // follows; without the noun before they become one list.
    const Word comma = Comma();
    Words({NounOf("pages", "c", "pages"), Digits("3"), comma, Digits("5"),
           NounOf("lignes", "d", "lines")});
    c = 2;
    EXPECT_EQ(JoinNumberExpressions(*context, c), 0);
    EXPECT_EQ(Count(), 5);
    Words({Digits("3"), comma, Digits("5"), Dot()});
    c = 1;
    EXPECT_EQ(JoinNumberExpressions(*context, c), 1);
    EXPECT_EQ(Parts(1), "3|,|5");
}

// Two numbers whose join would pass the 86 characters of a part stay as they were.
TEST_F(Expressions, AJoinThatWouldNotFitIsRefused) {
    const std::string long1(60, 'a');
    const std::string long2(60, 'b');
    Words({Number("x", "02", long1), Number("y", "03", long2), Dot()});
    std::int16_t c = 2;
    EXPECT_EQ(JoinNumberExpressions(*context, c), 0);
    ASSERT_EQ(Count(), 3);
    EXPECT_EQ(Parts(1), long1);
    EXPECT_EQ(Parts(2), long2);
}

// A day and a month: month first, the year behind a comma.
TEST_F(Expressions, DayMonthAndYear) {
    struct Case {
        const char *year;
        bool attached;
    };
    const Case cases[] = {{"1998", true},  {"1001", true},  {"2999", true}, {"1000", false},
                          {"3000", false}, {"0999", false}, {"98", true},   {"01", true},
                          {"99", false},   {"00", false},   {"19a8", false}};
    for (const Case &c : cases) {
        Words({NounOf("Paris", "a", "Paris"), Comma(), Digits("3"), kMai, Digits(c.year), Dot()});
        context->itemCount = 4;
        RecognizeDates(*context);
        EXPECT_EQ(Parts(3), c.attached ? "May|3,|" + std::string(c.year) : "May|3") << c.year;
        EXPECT_EQ(Count(), c.attached ? 4 : 5) << c.year;
        EXPECT_EQ(CodeAt(3, 28), 'h');
    }
}

// «le» before a day and month: "on" behind a verb, no word elsewhere; another determiner stays.
TEST_F(Expressions, ArticleBeforeADate) {
    const Word le = {"le", fexlat::testing::Codes("t0", "a"), "the#"};
    const Word ce = {"ce", fexlat::testing::Codes("t0", "a"), "this#"};
    const Word travaille = {"travaille", fexlat::testing::Codes("v0", "3"), "works#"};
    struct Case {
        std::vector<Word> words;
        const char *article;
    };
    const Case cases[] = {
        {{travaille, le, Digits("3"), kMai, Dot()}, "on"},
        {{le, Digits("3"), kMai, Dot()}, "@"},
        {{travaille, ce, Digits("3"), kMai, Dot()}, "this"},
    };
    for (const Case &c : cases) {
        Words(c.words);
        const auto n = static_cast<std::int16_t>(c.words.size());
        context->itemCount = static_cast<std::int16_t>(n - 1);
        RecognizeDates(*context);
        ASSERT_EQ(Count(), n - 1);
        EXPECT_EQ(Parts(static_cast<std::int16_t>(n - 3)), c.article);
        EXPECT_EQ(Parts(static_cast<std::int16_t>(n - 2)), "May|3");
    }
}

// A number of 39 digits is no day and no year: nothing is joined, nothing overflows.
TEST_F(Expressions, LongNumbersAreNoDayAndNoYear) {
    const std::string digits(39, '7');
    Words({NounOf("le", "a", "the"), Digits(digits), kMai, Digits(digits), Dot()});
    context->itemCount = 3;
    RecognizeDates(*context);
    EXPECT_EQ(Count(), 5);
    EXPECT_EQ(Parts(3), "May");
    Words({PrepOf("en", 'a', "in"), Digits(digits), Dot()});
    context->itemCount = 2;
    RecognizeDates(*context);
    EXPECT_EQ(Parts(1), "in");
    EXPECT_EQ(CodeAt(2, 1), 'h');
}

TEST_F(Expressions, NumericDates) {
    const char *dates[] = {"03.05.1995", "03/05/95", "3.05.1995", "3/05/95"};
    for (const char *date : dates) {
        Words({NounOf("le", "a", "the"),
               {date, fexlat::testing::Codes("h0", "55"), std::string(date) + "#", 'H'}});
        context->itemCount = 2;
        RecognizeDates(*context);
        EXPECT_EQ(Codes(2, 10), "n00z0cq0m0") << date;
        // Item 1 is never a date.
        Words({{date, fexlat::testing::Codes("h0", "55"), std::string(date) + "#", 'H'}});
        context->itemCount = 1;
        RecognizeDates(*context);
        EXPECT_EQ(CodeAt(1, 1), 'h') << date;
    }
    // Letters in the places of the digits make no date.
    Words(
        {NounOf("le", "a", "the"), {"ab.cd.efgh", fexlat::testing::Codes("h0", "55"), "x#", 'N'}});
    context->itemCount = 2;
    RecognizeDates(*context);
    EXPECT_EQ(CodeAt(2, 1), 'h');
}

// Numbers before a noun of the ordinals take the English suffix of their last digit.
TEST_F(Expressions, OrdinalSuffixes) {
    const Word century = NounOf("si\x8A"
                                "cle",
                                "a \xED", "century");
    struct Case {
        const char *number;
        const char *want;
    };
    const Case loop[] = {{"21", "21-st"}, {"11", "11-th"}, {"12", "12-th"},
                         {"22", "22-nd"}, {"3", "3-rd"},   {"111", "111-th"}};
    for (const Case &c : loop) {
        Words({NounOf("le", "a", "the"), Digits(c.number), century, Dot()});
        context->itemCount = 3;
        RecognizeDates(*context);
        EXPECT_EQ(Parts(2), std::string(c.want) + "|century") << c.number;
    }
    // «au 3 de la rue»: the number alone with its suffix.
    const Case f8[] = {
        {"3", "3-rd"}, {"22", "22-nd"}, {"11", "11-th"}, {"21", "21-st"}, {"105", "105-th"}};
    for (const Case &c : f8) {
        Words({NounOf("il", "a", "he"),
               PrepOf("au", 'h', "at"),
               NounOf("le", "a", "the"),
               Digits(c.number),
               PrepOf("de", 'd', "of"),
               {"la", fexlat::testing::Codes("t0", "ba"), "the#"},
               NounOf("rue", "b g", "street"),
               Dot()});
        // The articles are t items.
        context->lexColl->TermAt(3)->codes[0] = 't';
        context->itemCount = 7;
        RecognizeDates(*context);
        EXPECT_EQ(Texts(), "il au " + std::string(c.number) + " .") << c.number;
        EXPECT_EQ(Parts(3), c.want);
    }
}

TEST_F(Expressions, CurrentMonthRelativeYearAndYearNouns) {
    Words({NounOf("le", "a", "the"), Digits("3"), NounOf("courant", "a  C", "current"), Dot()});
    context->itemCount = 3;
    RecognizeDates(*context);
    EXPECT_EQ(Parts(2), "3|inst.");
    struct Case {
        const char *word;
        const char *codes;
        const char *want;
    };
    const Case relative[] = {{"prochain", "a0", "May|3|of this year"},
                             {"dernier", "a0", "May|3|of this year"},
                             {"pass\x82", "a0", "May|3|of last year"}};
    for (const Case &c : relative) {
        Words({NounOf("le", "a", "the"),
               Digits("3"),
               kMai,
               {c.word, fexlat::testing::Codes(c.codes, "a"), "next#"},
               Dot()});
        context->itemCount = 3;
        RecognizeDates(*context);
        EXPECT_EQ(Parts(2), c.want) << c.word;
        EXPECT_EQ(Count(), 3);
    }
    // A year noun before four digits: "year" for «an», "'s" for the feminine «année».
    Words({NounOf("en", "a", "in"), NounOf("an", "a i", "year"), Digits("1998"), Dot()});
    context->itemCount = 3;
    RecognizeDates(*context);
    EXPECT_EQ(Texts(), "en 1998 .");
    EXPECT_EQ(Parts(2), "year|1998");
    Words({NounOf("en", "a", "in"),
           NounOf("ann\x82"
                  "e",
                  "b i", "year"),
           Digits("1998"), Dot()});
    context->itemCount = 3;
    RecognizeDates(*context);
    EXPECT_EQ(Parts(2), "1998's");
}

TEST_F(Expressions, RangesOfDaysInAMonthAndOfUnits) {
    Words({PrepOf("de", 'd', "of"), Digits("3"), PrepOf("\x85", 'a', "to"), Digits("5"), kMai,
           Digits("1998"), Dot()});
    context->itemCount = 1;
    RecognizeDates(*context);
    ASSERT_EQ(Count(), 3);
    EXPECT_EQ(Parts(1), "@");
    EXPECT_EQ(Codes(1, 10), "p000000000");
    // The month is a time noun: "till".
    EXPECT_EQ(Parts(2), "from|3|till|5|May|1998");
    Words({PrepOf("de", 'd', "of"), Digits("3"), PrepOf("\x85", 'a', "to"), Digits("5"),
           NounOf("jours", "c m", "days"), Dot()});
    context->itemCount = 1;
    RecognizeDates(*context);
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(Parts(1), "from|3|to|5|days");
}

TEST_F(Expressions, ClockTimes) {
    const Word a = PrepOf("\x85", 'a', "to");
    struct Case {
        std::vector<Word> words;
        std::int16_t hour;
        const char *want;
    };
    const Word quart = NounOf("quart", "a \xAC", "quarter");
    const Word moins = {"moins", fexlat::testing::Codes("d0", "0h"), "less#"};
    const Case cases[] = {
        {{a, Number("dix", "10", "ten"), kHeure, Dot()}, 3, "at ten"},
        {{a, Number("dix", "10", "ten"), kHeure, Number("vingt", "20", "twenty"), Dot()},
         3,
         "at twenty|past|ten"},
        {{a, Number("dix", "10", "ten"), kHeure, kEt, quart, Dot()}, 3, "at a|quarter|past|ten"},
        {{a, Number("six", "06", "six"), kHeure, moins, Number("dix", "10", "ten"), Dot()},
         3,
         "at ten|to|six"},
        {{PrepOf("entre", 'y', "between"), Number("dix", "10", "ten"), kHeure}, 3, "between ten"},
    };
    for (const Case &c : cases) {
        Words(c.words);
        std::int16_t x = c.hour;
        RecognizeClockTime(*context, x);
        // After a quarter past the time pass visits the hour again.
        std::int16_t y = 2;
        if (Count() >= 2 && ReadingFeatureN2(*context, 2) == 'h')
            RecognizeClockTime(*context, y);
        EXPECT_EQ(Parts(1) + " " + Parts(2), c.want) << c.words[1].text;
    }
}

// Minutes after the hour: the clock-time rendering (still marked, its empty word behind it)
// reads minutes, "past", hour, the other one hour, "and", minutes, whichever of the two variants
// the hour noun lists first; a minute noun after the number goes with the number.
TEST_F(Expressions, MinutesAfterTheHourInBothVariantOrders) {
    const Word a = PrepOf("\x85", 'a', "to");
    const Word clockFirst = NounOf("heures", "b h", "\x9F@#hours");
    const Word minutes = NounOf("minutes", "d 2", "minutes");
    struct Case {
        Word hour;
        bool minuteNoun;
        const char *variants;
    };
    const Case cases[] = {
        {kHeure, false, "ten|hours|and|twenty / \x9Ftwenty|past|ten|@"},
        {clockFirst, false, "\x9Ftwenty|past|ten|@ / ten|hours|and|twenty"},
        {kHeure, true, "ten|hours|and|twenty|minutes / \x9Ftwenty|minutes|past|ten|@"},
        {clockFirst, true, "\x9Ftwenty|minutes|past|ten|@ / ten|hours|and|twenty|minutes"},
    };
    for (const Case &c : cases) {
        std::vector<Word> words = {Number("dix", "10", "ten"), c.hour,
                                   Number("vingt", "20", "twenty")};
        if (c.minuteNoun)
            words.push_back(minutes);
        words.push_back(Dot());
        Words(words);
        std::int16_t x = 2;
        EXPECT_NE(RecognizeClockTime(*context, x), 0);
        ASSERT_EQ(Count(), 2);
        EXPECT_EQ(Variants(1), c.variants) << c.hour.translation << " " << c.minuteNoun;
        // After «à» only the clock time is left.
        words.insert(words.begin(), a);
        Words(words);
        x = 3;
        EXPECT_NE(RecognizeClockTime(*context, x), 0);
        EXPECT_EQ(Parts(2), c.minuteNoun ? "twenty|minutes|past|ten" : "twenty|past|ten");
    }
}

// An hour noun with no number, preposition or day noun next to it is the plain noun.
TEST_F(Expressions, AnHourNounAloneLosesItsClockRendering) {
    Words({NounOf("les", "a", "the"), kHeure, Dot()});
    std::int16_t x = 2;
    EXPECT_EQ(RecognizeClockTime(*context, x), 0);
    EXPECT_EQ(Variants(2), "hours");
}

// «de» (or a determiner of kind c) behind a qualifier: a number, an indefinite article, a degree
// adverb, a quantity pronoun or adjective; not behind a noun, and never at item 1.
TEST_F(Expressions, FollowsQualifier) {
    const Word de = PrepOf("de", 'd', "of");
    struct Case {
        Word before;
        Word word;
        int want;
    };
    const Case cases[] = {
        {Number("trois", "03", "three"), de, 1},
        {kUn, de, 1},
        {{"beaucoup", fexlat::testing::Codes("d0", "e"), "much#"}, de, 1},
        {{"plusieurs", fexlat::testing::Codes("m0", "00000\xAF"), "several#"}, de, 1},
        {{"certains", fexlat::testing::Codes("a0", "000s"), "certain#"}, de, 1},
        {Number("trois", "03", "three"),
         {"chaque", fexlat::testing::Codes("t0", "mc"), "each#"},
         1},
        {NounOf("mur", "a", "wall"), de, 0},
        {Number("trois", "03", "three"), NounOf("chats", "c", "cats"), 0},
    };
    for (const Case &c : cases) {
        Words({c.before, c.word, Dot()});
        EXPECT_EQ(FollowsQualifier(*context, 2), c.want) << c.before.text << " " << c.word.text;
        EXPECT_EQ(FollowsQualifier(*context, 1), 0);
        EXPECT_EQ(FollowsQualifier(*context, 9), 0);
    }
}

TEST_F(Expressions, DimensionFrames) {
    const Word metres = NounOf("m\x8Atres", "c  y", "metres");
    const Word de = PrepOf("de", 'd', "of");
    struct Case {
        std::vector<Word> words;
        std::int16_t at;
        std::int16_t item;
        const char *parts;
        const char *codes;
    };
    const Case cases[] = {
        {{NounOf("mur", "a", "wall"), Number("trois", "03", "three"), metres, de,
          NounOf("longueur", "b", "longueur"), Dot()},
         5,
         2,
         "three|metres|in|length",
         "a00z0b90"},
        // «poids» has no English of its own in the table: its own text after "in".
        {{Number("trois", "03", "three"), NounOf("kilos", "c  y", "kilos"), de,
          NounOf("poids", "a", "weight"), Dot()},
         4,
         1,
         "three|kilos|in|weight",
         "a00z0b90"},
        // After a verb and «à»: "as long as" and the measure.
        {{NounOf("mur", "a", "wall"),
          {"mesure", fexlat::testing::Codes("v0", "h"), "measures#"},
          PrepOf("\x85", 'a', "to"),
          metres,
          de,
          {"long", fexlat::testing::Codes("a0", "a"), "long#"},
          Dot()},
         6,
         3,
         "as|long|as|metres",
         "d00a0000"},
        // A dimension word whose variants carry the marker 0xA1 keeps them and takes no "in".
        {{Number("trois", "03", "three"), metres, de, NounOf("longueur", "b", "\xA1long#length"),
          Dot()},
         4,
         1,
         "three|metres|long",
         "a00z0b90"},
    };
    for (const Case &c : cases) {
        Words(c.words);
        context->itemCount = c.at;
        EXPECT_EQ(RecognizeDimensions(*context), 1) << c.parts;
        EXPECT_EQ(context->itemCount, c.item);
        EXPECT_EQ(Parts(c.item), c.parts);
        EXPECT_EQ(Codes(c.item, 8), c.codes) << c.parts;
    }
    // No frame: nothing changes.
    Words({NounOf("chat", "a", "cat"), de, NounOf("longueur", "b", "length"), Dot()});
    context->itemCount = 3;
    EXPECT_EQ(RecognizeDimensions(*context), 0);
    EXPECT_EQ(Count(), 4);
    EXPECT_EQ(context->itemCount, 3);
}

TEST_F(Expressions, TimeExpressions) {
    const Word de = PrepOf("de", 'd', "of");
    const Word a = PrepOf("\x85", 'a', "to");
    const Word dort = {"dort", fexlat::testing::Codes("v0", "h"), "sleeps#"};
    struct Case {
        std::vector<Word> words;
        const char *texts;
        std::int16_t item;
        const char *parts;
    };
    const Case cases[] = {
        // A range and its unit.
        {{de, Digits("3"), a, Digits("5"), NounOf("km", "a  y", "km"), Dot()},
         "",
         1,
         "from|3|to|5|km"},
        {{Digits("3"), a, Digits("5"), Dot()}, "", 1, "3|-|5"},
        {{dort, de, NounOf("nuit", "b aq", "night"), Dot()}, "", 2, "at|night"},
        {{dort, de, NounOf("matin", "a aq", "morning"), Dot()}, "", 2, "in the|morning"},
        {{dort, de, NounOf("jour", "a j", "day"), Dot()}, "", 2, "in the daytime"},
        {{NounOf("kilo", "a  y", "kilo"), de, NounOf("pommes", "d", "apples"), Dot()},
         "",
         1,
         "kilo|of|apples"},
    };
    for (const Case &c : cases) {
        Words(c.words);
        RecognizeTimeExpressions(*context);
        EXPECT_EQ(Parts(c.item), c.parts) << c.parts;
    }
    // A range after «à» ends the pass: «de nuit» behind it is not looked at.
    Words({Digits("3"), a, Digits("5"), Dot(), dort, de, NounOf("nuit", "b aq", "night"), Dot()});
    RecognizeTimeExpressions(*context);
    EXPECT_EQ(Texts(), "3 . dort de nuit .");
    EXPECT_EQ(Parts(1), "3|-|5");
    // A word of mark 0xCC is followed by an empty item.
    Words({NounOf("mot", "a", "word"), Dot()});
    context->lexColl->TermAt(1)->codes[26] = static_cast<char>(0xCC);
    RecognizeTimeExpressions(*context);
    ASSERT_EQ(Count(), 3);
    EXPECT_EQ(Codes(2, 11), "d0000000000");
    EXPECT_EQ(Parts(2), "@");
    EXPECT_EQ(CodeAt(1, 27), ' ');
}

} // namespace
} // namespace fexlat::testing
