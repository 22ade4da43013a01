// The French class table against its written form, row by row, and the character tests.
#include "char_class_table.h"
#include "fe_context.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <sstream>
#include <string>

namespace fexlat::testing {
namespace {

// One class value and the bytes that hold it. The list is comma-separated, each item a single byte
// or an inclusive range.
struct Row {
    std::uint8_t value;
    const char *bytes; // hexadecimal bytes and ranges
};

// The rows must split 00-FF with no gap or overlap, so bytes of value 0x00 are written out too.
const Row kRows[] = {
    {0x05, "61-7A"},
    {0x0A, "41-5A"},
    {0x01, "81-85, 87-8C, 91, 93, 96-97, A0, B3"},
    {0x02, "80, 8E, 90, 92, 9A, B4, B6-B7, D2-D4, D7-D8, E2, EA-EB"},
    {0x20, "24, 30-39, 9C, C8"},
    {0x10, "00-1F, B0-B1, B5, B8-C1, C5, C7, C9-D1, D5-D6, D9-DF, FA-FB, FF"},
    {0x40, "27, 2A, 2D-2F, 3A, 5C, C2, C6"},
    {0x80, "21-22, 28-29, 2C, 3B-3C, 3E-3F, 5B, 5D, 7B, 7D, AE-AF, C3-C4"},
    {0x00, "20, 23, 25-26, 2B, 3D, 40, 5E-60, 7C, 7E-7F, 86, 8D, 8F, 94-95, 98-99, 9B, 9D-9F, "
           "A1-AD, B2, E0-E1, E3-E9, EC-F9, FC-FE"},
};

TEST(CharClassTable, EveryByteHasTheOneValueOfItsRow) {
    // Counts how often the rows name each byte. It has 256 places, so no item may go past FF.
    std::array<int, 256> seen{};
    for (const Row &row : kRows) {
        std::stringstream list(row.bytes);
        std::string item;
        while (std::getline(list, item, ',')) {
            unsigned first = 0;
            unsigned last = 0;
            // The leading blank in the format skips the space after a comma. "87-8C" converts two
            // numbers, "91" only one, which then serves as both ends.
            const int n = std::sscanf(item.c_str(), " %x-%x", &first, &last);
            ASSERT_GE(n, 1) << item;
            if (n == 1)
                last = first;
            // The counter is wider than a byte: an unsigned char could never pass FF and end the
            // loop.
            for (unsigned c = first; c <= last; ++c) {
                ++seen[c];
                EXPECT_EQ(kCharClassTable[c], row.value) << std::hex << c;
            }
        }
    }
    // A count of 0 is a byte no row names, 2 one named twice, even within one row, where the value
    // check would still pass.
    for (int c = 0; c < 256; ++c)
        EXPECT_EQ(seen[static_cast<std::size_t>(c)], 1) << "byte " << std::hex << c;
}

TEST(CharClassTable, TheCharacterTests) {
    struct Case {
        unsigned char c;
        int punctuation;
        int separating;
        int word;
    };
    // Value 0x00 does not settle the answers: '#' and the blank share it, yet '#' is punctuation
    // and separating while the blank fails all three tests. '-' and 0xC2, of value 0x40, are
    // punctuation without separating.
    const Case kCases[] = {
        {'a', 0, 0, 1},  {'Z', 0, 0, 1},  {0x82, 0, 0, 1}, {'7', 0, 0, 1}, {'$', 0, 0, 1},
        {0x09, 0, 0, 1}, {0xB0, 0, 0, 1}, {' ', 0, 0, 0},  {'-', 1, 0, 0}, {'\'', 1, 0, 0},
        {0xC2, 1, 0, 0}, {',', 1, 1, 0},  {'(', 1, 1, 0},  {'#', 1, 1, 0}, {'_', 1, 1, 0},
        {0xAE, 1, 1, 0}, {0x00, 0, 0, 1},
    };
    TranslationContext *context = NewTranslationContext(0);
    ASSERT_NE(context, nullptr);
    for (const Case &c : kCases) {
        EXPECT_EQ(IsPunctuationChar(*context, c.c), c.punctuation) << std::hex << int{c.c};
        EXPECT_EQ(IsSeparatingChar(*context, c.c), c.separating) << std::hex << int{c.c};
        EXPECT_EQ(IsWordChar(*context, c.c), c.word) << std::hex << int{c.c};
    }
    DeleteTranslationContext(context);
}

} // namespace
} // namespace fexlat::testing
