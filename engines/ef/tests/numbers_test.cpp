// Numbers in words and digits on the words of a chunk analysed with the sample dictionary:
// runs of numeral words joined into one item with their French text, value and kind, the
// values of digit tokens, the renderings of every kind, the article "a" before a multiplier,
// and "five or so".
#include "context_fixture.h"

#include "lexical/numbers.h"
#include "lexical/presyntax.h"

#include "platform/oem_literal.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace efxlat::testing {
namespace {
namespace numbers_test {

// Checks how numerals are recognised, valued and rendered on the items that AnalyzeChunk makes
// from a short text. Some tests run the whole number pass and compare the list as one string;
// others call a single function on item 1 or on a hand-made code string. Where a number has been
// recognised or rendered, its value and kind are read back with GetNumberMark. The functions
// change the items in place, so a case that needs fresh words analyses its chunk again first.
class NumbersTest : public EfChunkTest {
protected:
    // Every item's rendering, items separated by " | ".
    std::string Renderings() const {
        std::string out;
        // Items count from 1. The separator makes merging visible: "deux cents" is one item, while
        // "cinq | six" is two.
        for (int i = 1; i <= Count(); ++i)
            out += (i == 1 ? "" : " | ") + Rendering(i);
        return out;
    }
    // The number pass of the pre-syntactic driver on the analysed words.
    void RunNumberPass() {
        // The context's own itemCount drives the loop, so a rule that changes it also moves the
        // loop. Count() is asked again on each turn because merging shortens the list.
        for (context->itemCount = 1; context->itemCount <= Count(); ++context->itemCount) {
            const int i = context->itemCount;
            // Recognition comes first, and the context rules run only when it returns 0 and the
            // item's code starts with 'h'.
            if (RecognizeNumeralGroup(*context, i) == 0 && At(i)->codes[0] == 'h')
                ApplyNumberContext(*context, i, -1, '0');
        }
    }
};

TEST_F(NumbersTest, NumeralRunsBecomeOneItemWithTheirFrenchWords) {
    struct Case {
        const char *text;
        std::string want; // the items' renderings after the pass
        std::int32_t value;
        char kind;
    };
    // The plural "s" depends on what follows: "deux cents" keeps it at the end, but "deux cent
    // mille" loses it before "mille". In "two hundred eighty", 2 * 100 + 80 = 280, "cent" loses it
    // and the final "quatre-vingts" keeps it. "One" is not rendered before "cent" or "mille", and
    // the article gives the same text as "one" but kind '5'.
    const Case cases[] = {
        {"twenty five", "vingt-cinq", 25, '4'},
        {"two hundred", "deux cents", 200, '4'},
        {"one hundred", "cent", 100, '4'},
        {"two hundred thousand", "deux cent mille", 200000, '4'},
        {"two hundred eighty", "deux cent quatre-vingts", 280, '4'},
        {"eighty thousand", "quatre-vingt mille", 80000, '4'},
        {"one thousand", "mille", 1000, '4'},
        {"a thousand", "mille", 1000, '5'},
        {"twenty one thousand", "vingt et un mille", 21000, '4'},
        {"seventy one", "soixante et onze", 71, '4'},
        {"ninety nine", "quatre-vingt-dix-neuf", 99, '4'},
        {"two million", "deux millions", 2000000, '4'},
    };
    for (const Case &c : cases) {
        AnalyzeChunk(c.text);
        RunNumberPass();
        EXPECT_EQ(Renderings(), c.want) << c.text;
        std::int32_t value = 0;
        char kind = 0;
        // Stops the test if no mark was set, because the zeros above would then be compared as if
        // they had been read.
        ASSERT_EQ(GetNumberMark(*context, 1, &value, &kind), 1) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
        EXPECT_EQ(kind, c.kind) << c.text;
    }
}

TEST_F(NumbersTest, RunsStopWhereTheNumberCannotGoOn) {
    struct Case {
        const char *text;
        std::string want;
    };
    // The words that end a run must survive it: "two hundred and" goes from three items to two,
    // with "et" still separate.
    const Case cases[] = {
        // Two numbers side by side stay two.
        {"five six", "cinq | six"},
        // A lone numeral keeps its own translation.
        {"eighty", "quatre-vingts"},
        {"12", "12"},
        // An "and" at the end is not part of the number.
        {"twenty and", "vingt | et"},
        {"two hundred and", "deux cents | et"},
    };
    for (const Case &c : cases) {
        AnalyzeChunk(c.text);
        RunNumberPass();
        EXPECT_EQ(Renderings(), c.want) << c.text;
    }
}

TEST_F(NumbersTest, ItemValuesOfDigitTokens) {
    struct Case {
        const char *surface;
        std::int32_t value;
        char kind;
    };
    // Commas count only between full groups of three digits, so "1,00" and "1,0000" have no value,
    // reported as -1 with kind '0'. Ordinal endings are accepted in either case, but other letters
    // after the digits void the number.
    const Case cases[] = {
        {"12", 12, '3'},
        {"1,000,000", 1000000, '3'},
        {"1,00", -1, '0'},
        {"1,0000", -1, '0'},
        {"21st", 21, '1'},
        {"3RD", 3, '1'},
        {"12abc", -1, '0'},
        {"1,000x", -1, '0'},
        // Past the 32-bit range the value stays at the largest one, never wraps.
        {"99999999999", 2147483647, '3'},
    };
    AnalyzeChunk("x");
    // All zeros, so the code names no numeral and the value has to come from the surface text.
    const std::string code(30, '0');
    for (const Case &c : cases) {
        char kind = 'z';
        EXPECT_EQ(ItemNumberValue(*context, c.surface, code.c_str(), &kind), c.value) << c.surface;
        EXPECT_EQ(kind, c.kind) << c.surface;
    }
}

TEST_F(NumbersTest, ValueLettersOfNumeralCodes) {
    struct Case {
        const char *code;
        std::int32_t value;
        char kind;
    };
    // The characters run on from '0' up to 19: ':' is '0' + 10 and 'C' is '0' + 19. From 'D' they
    // go by tens, so 'K', seven letters later, is 20 + 7 * 10 = 90. The code's first letter
    // decides where the value stands: position 3 for 'h', position 5 for "ng0ecM".
    const Case cases[] = {
        {"h005", 5, '4'},  {"h00:", 10, '4'},    {"h00C", 19, '4'},     {"h00D", 20, '4'},
        {"h00K", 90, '4'}, {"h00m", -1, '0'},    {"ng0ecM", 1000, '4'}, {"ng0ecP", -1, '0'},
        {"s300", 1, '4'},  {"a0000Dq", 20, '2'}, {"090x00q", 1, '2'},   {"n00a", -1, '0'},
    };
    AnalyzeChunk("x");
    for (const Case &c : cases) {
        std::string code(c.code);
        code.resize(30, '0');
        // The start value 'z' proves that the kind is written even when there is no value.
        char kind = 'z';
        EXPECT_EQ(ItemNumberValue(*context, "word", code.c_str(), &kind), c.value) << c.code;
        EXPECT_EQ(kind, c.kind) << c.code;
    }
}

TEST_F(NumbersTest, RenderNumberByKind) {
    struct Case {
        std::int32_t value;
        char kind;
        std::string want;
        std::string code;
    };
    // Kinds '1' and '3' keep digits, '2' and '4' spell the number out. Ordinals in words drop the
    // plural "s" of 80 and 200 and change the stem for 5 and 19. Among the spelled cardinals,
    // those ending in the digit 1 have "e0" in the code, even 71, whose last word is "onze"; 72
    // gives "m2" and 13 gives "m5".
    const Case cases[] = {
        {3, '1', "3e", "a00000q"},
        {1, '1', "1er", "a00000q"},
        {21, '1', "21e", "a00000q"},
        {1000, '3', "1000", "h0000"},
        {1, '2', "premi", "a00000q"},
        {5, '2', platform::oem850("cinquième").data(), "a00000q"},
        {19, '2', platform::oem850("dix-neuvième").data(), "a00000q"},
        {22, '2', platform::oem850("vingt-deuxième").data(), "a00000q"},
        {80, '2', platform::oem850("quatre-vingtième").data(), "a00000q"},
        {75, '2', platform::oem850("soixante-quinzième").data(), "a00000q"},
        {21, '2', platform::oem850("vingt et unième").data(), "a00000q"},
        {200, '2', platform::oem850("deux centième").data(), "a00000q"},
        {71, '4', "soixante et onze", "h00e0"},
        {81, '4', "quatre-vingt-un", "h00e0"},
        {72, '4', "soixante-douze", "h00m2"},
        {13, '4', "treize", "h00m5"},
        {1001, '4', "mille un", "h00e0"},
        {1000000, '4', "un million", "h00m5"},
    };
    for (const Case &c : cases) {
        AnalyzeChunk("word");
        RenderNumber(*context, 1, c.value, c.kind);
        EXPECT_EQ(Rendering(1), c.want) << c.value << c.kind;
        // Compares only as many positions as the case lists, so the rest of the code is left open.
        EXPECT_EQ(std::string(At(1)->codes.data(), c.code.size()), c.code) << c.value << c.kind;
        std::int32_t value = 0;
        char kind = 0;
        ASSERT_EQ(GetNumberMark(*context, 1, &value, &kind), 1);
        EXPECT_EQ(value, c.value);
        EXPECT_EQ(kind, c.kind);
    }
}

TEST_F(NumbersTest, ValuesOutsideTheRenderedRangeChangeNothing) {
    // The list has zero, a negative number and 1000000000. Neither the text nor the number mark
    // may change, or later rules would read a value that was never rendered.
    for (const std::int32_t value : {0, -5, 1000000000}) {
        AnalyzeChunk("word");
        const std::string before = Rendering(1);
        RenderNumber(*context, 1, value, '4');
        EXPECT_EQ(Rendering(1), before) << value;
        std::int32_t v = 0;
        char k = 0;
        EXPECT_EQ(GetNumberMark(*context, 1, &v, &k), 0) << value;
    }
    // Positions outside the list are no items.
    AnalyzeChunk("word");
    // With one item in the list, 0 and 2 are the nearest positions outside it on either side.
    RenderNumber(*context, 0, 5, '4');
    RenderNumber(*context, 2, 5, '4');
    EXPECT_EQ(SetNumberMark(*context, 2, 5, '4'), 0);
    EXPECT_EQ(Count(), 1);
}

TEST_F(NumbersTest, OneIsUnOnlyWithinItsRange) {
    AnalyzeChunk("word");
    // Both refusals come before the accepted call on the same item, so "un" below is the work of
    // the third call alone.
    EXPECT_EQ(RenderOneAsUn(*context, 1, 0), 0);
    EXPECT_EQ(RenderOneAsUn(*context, 1, 1000000), 0);
    EXPECT_EQ(RenderOneAsUn(*context, 1, 1), 1);
    EXPECT_EQ(Rendering(1), "un");
    EXPECT_EQ(std::string(At(1)->codes.data(), 5), "h00e1");
    EXPECT_EQ(NumberFormCode(1), 1);
    EXPECT_EQ(NumberFormCode(7), 2);
}

TEST_F(NumbersTest, NeighboursOfTheNumber) {
    struct Case {
        const char *text;
        std::string want;
    };
    // The three words end as one item, since the expected text has no separator, and "environ"
    // stands before the number although "or so" came after it.
    const Case cases[] = {
        {"five or so", "environ cinq"},
        {"twenty or so", "environ vingt"},
    };
    for (const Case &c : cases) {
        AnalyzeChunk(c.text);
        RunNumberPass();
        EXPECT_EQ(Renderings(), c.want) << c.text;
    }
    // A multiplier noun after digits joins them in its plural form.
    AnalyzeChunk("5 hundred");
    RunNumberPass();
    ASSERT_EQ(Count(), 1);
    EXPECT_EQ(Rendering(1), "5 cent");
    // The plural is held in the part's form code, so the rendering still shows "cent" without an
    // "s". Form code 2 is also what NumberFormCode gives for 7.
    EXPECT_EQ(At(1)->GetVariantPart(0, 1)->formCode, 2);
    EXPECT_EQ(At(1)->codes[kCodeNumberForm], '7');
}

} // namespace numbers_test
} // namespace
} // namespace efxlat::testing
