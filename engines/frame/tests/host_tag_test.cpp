/*
 * Checks reading and writing of host tags: the letters ZQYW, a decimal number, a P and then code
 * text up to a blank or the end of the span. Parsing returns the number, or -1 for anything else,
 * and making a tag returns the length written. Both end their text with a null inside the buffer
 * they are given.
 */
#include "tvframe/host_tag.h"

#include <gtest/gtest.h>

#include <ostream>

#include <array>
#include <cstring>
#include <string>
#include <string_view>

namespace tvframe {
namespace {

// The span views the caller's characters without a terminating null, so the parser has to stop at
// its size.
std::span<const unsigned char> Bytes(std::string_view text) {
    return {reinterpret_cast<const unsigned char *>(text.data()), text.size()};
}

struct TagCase {
    const char *text;
    std::int32_t number; // -1: not a tag
    const char *code;    // code text when it is one
};

// GoogleTest calls this to show the parameter, which gives readable tag text in place of a dump of
// the struct's bytes.
void PrintTo(const TagCase &c, std::ostream *out) {
    *out << c.text;
}

class HostTags : public ::testing::TestWithParam<TagCase> {};

TEST_P(HostTags, AreRecognisedOnlyInTheirFullForm) {
    const TagCase &c = GetParam();
    // Filled with a mark so that a write by a refused tag would show.
    std::array<char, 64> code;
    code.fill('?');
    EXPECT_EQ(ParseHostTag(Bytes(c.text), code), c.number);
    if (c.number >= 0) {
        EXPECT_STREQ(code.data(), c.code);
    } else {
        EXPECT_EQ(code[0], '?') << "a refused tag writes nothing";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostTags,
    ::testing::Values(TagCase{"ZQYW12Pn00mc rest", 12, "n00mc"},
                      TagCase{"ZQYW12Pn00mc", 12, "n00mc"}, TagCase{"ZQYW0P", 0, ""},
                      TagCase{"ZQYW007Pab", 7, "ab"}, TagCase{"ZQYWPabc", -1, nullptr},
                      TagCase{"ZQYW12Xabc", -1, nullptr}, TagCase{"ZQYW12", -1, nullptr},
                      TagCase{"zqyw1Pa", -1, nullptr}, TagCase{" ZQYW1Pa", -1, nullptr},
                      TagCase{"ZQY", -1, nullptr}, TagCase{"", -1, nullptr}));

TEST(HostTag, TextEndsAtItsSpan) {
    const std::string text = "ZQYW3Pabcdef";
    std::array<char, 16> code{};
    // The first 8 characters are "ZQYW3Pab", so the code is "ab" although more letters follow in
    // memory.
    EXPECT_EQ(ParseHostTag(Bytes(std::string_view(text).substr(0, 8)), code), 3);
    EXPECT_STREQ(code.data(), "ab");
    // Cut before the "P": no tag.
    EXPECT_EQ(ParseHostTag(Bytes(std::string_view(text).substr(0, 5)), code), -1);
}

TEST(HostTag, OverlongCodeTextIsCutToTheBuffer) {
    const std::string text = "ZQYW5P" + std::string(500, 'c') + " next";
    std::array<char, 32> code;
    code.fill('?');
    // Of the 31 bytes offered, 30 take code text and one the null; the byte after them must keep
    // its mark.
    EXPECT_EQ(ParseHostTag(Bytes(text), std::span(code).first(31)), 5);
    EXPECT_EQ(std::string(code.data()), std::string(30, 'c'));
    EXPECT_EQ(code[31], '?');
}

// Forty nines do not fit 32 bits, so the number stops at the largest signed value and the tag
// still counts as one.
TEST(HostTag, OverlongNumberSaturates) {
    const std::string text = "ZQYW" + std::string(40, '9') + "Pq";
    std::array<char, 4> code{};
    EXPECT_EQ(ParseHostTag(Bytes(text), code), 2147483647);
    EXPECT_STREQ(code.data(), "q");
}

TEST(HostTag, RecognitionWithoutACodeBuffer) {
    EXPECT_EQ(ParseHostTag(Bytes("ZQYW9Pxyz"), {}), 9);
}

TEST(HostTag, MakeIsTheInverseOfParse) {
    std::array<char, 32> out{};
    // The length leaves out the null: 4 letters, 1 digit, the P and 3 code letters make 9.
    EXPECT_EQ(MakeHostTag(out, 7, "abc"), 9);
    EXPECT_STREQ(out.data(), "ZQYW7Pabc");
    std::array<char, 8> code{};
    EXPECT_EQ(ParseHostTag(Bytes(out.data()), code), 7);
    EXPECT_STREQ(code.data(), "abc");
}

TEST(HostTag, MakeNeverWritesPastItsBuffer) {
    std::array<char, 12> out;
    out.fill('#');
    // Eight bytes hold seven characters and the null, so the cut falls inside the number and the P
    // is lost.
    EXPECT_EQ(MakeHostTag(std::span(out).first(8), 12345, "code"), 7);
    EXPECT_STREQ(out.data(), "ZQYW123");
    EXPECT_EQ(out[8], '#');
}

} // namespace
} // namespace tvframe
