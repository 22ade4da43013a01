/*
 * Checks the character class table for all 256 codes against a separately written list of ranges,
 * then the accessors with plain chars and the table's use at compile time.
 */
#include "rupair/char_class.h"

#include <gtest/gtest.h>

namespace rupair {
namespace {

// A range of codes, both ends included, that share one expected table value. The value is compared
// whole, so an extra class bit fails too.
struct Row {
    int first;
    int last;
    int bits;
};

// Every code of the page, with the classes the engine's rules expect.
constexpr Row kExpected[] = {
    {0x00, 0x1F, 16},  {0x20, 0x20, 0},   {0x21, 0x22, 128}, {0x23, 0x23, 0},   {0x24, 0x24, 32},
    {0x25, 0x25, 0},   {0x26, 0x27, 64},  {0x28, 0x29, 128}, {0x2A, 0x2A, 64},  {0x2B, 0x2B, 0},
    {0x2C, 0x2C, 128}, {0x2D, 0x2F, 64},  {0x30, 0x39, 32},  {0x3A, 0x3A, 64},  {0x3B, 0x3C, 128},
    {0x3D, 0x3D, 0},   {0x3E, 0x3F, 128}, {0x40, 0x40, 0},   {0x41, 0x5A, 2},   {0x5B, 0x5B, 128},
    {0x5C, 0x5C, 64},  {0x5D, 0x5D, 128}, {0x5E, 0x5E, 0},   {0x5F, 0x5F, 64},  {0x60, 0x60, 128},
    {0x61, 0x7A, 1},   {0x7B, 0x7B, 128}, {0x7C, 0x7C, 0},   {0x7D, 0x7D, 128}, {0x7E, 0x7F, 0},
    {0x80, 0x9F, 8},   {0xA0, 0xAF, 4},   {0xB0, 0xC1, 16},  {0xC2, 0xC2, 64},  {0xC3, 0xDF, 16},
    {0xE0, 0xEF, 4},   {0xF0, 0xFA, 0},   {0xFB, 0xFB, 16},  {0xFC, 0xFE, 0},   {0xFF, 0xFF, 16},
};

TEST(CharClassTable, EveryCodeHasItsClasses) {
    // The code the next row must begin with: after 0x00-0x1F it is 0x20. A gap or an overlap stops
    // the test at that row, and the final check for 256 catches a list that ends early.
    int next = 0;
    for (const Row &row : kExpected) {
        ASSERT_EQ(row.first, next) << "rows must cover the page in order";
        for (int c = row.first; c <= row.last; ++c) {
            EXPECT_EQ(kCharClassTable[c], row.bits) << "code 0x" << std::hex << c;
        }
        next = row.last + 1;
    }
    EXPECT_EQ(next, 256);
}

TEST(CharClassTable, ReadsPlainCharsAsUnsignedBytes) {
    // Bytes above 0x7F arrive as negative plain chars and must still index the table.
    EXPECT_TRUE(HasCharClass(static_cast<char>(0xE5), kCyrillicSmall));
    EXPECT_TRUE(HasCharClass(static_cast<char>(0x95), kCyrillicCapital));
    // Zero means that the code belongs to no class, so the case mappings, which go by class, leave
    // it unchanged.
    EXPECT_EQ(CharClass(static_cast<char>(0xF0)), 0);
    EXPECT_EQ(CharClass(static_cast<char>(0xF1)), 0);
    EXPECT_EQ(CharClass(static_cast<char>(0xC2)), kWordInnerMark);
    EXPECT_EQ(CharClass('@'), 0);
    EXPECT_EQ(CharClass('$'), kDigitOrDollar);
}

static_assert(kCharClassTable['a'] == kLatinSmall, "the table is usable at compile time");

} // namespace
} // namespace rupair
