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
    void RunNumberPass() {
        for (context->itemCount = 1; context->itemCount <= Count(); ++context->itemCount) {
            const int i = context->itemCount;
            if (RecognizeNumeralGroup(*context, i) == 0 && At(i)->codes[0] == 'h')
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

} // namespace number_context_test
} // namespace
} // namespace efxlat::testing
