/*
 * Checks the inflection table in both directions: source text is parsed into a FlexSource and
 * encoded to bytes, and bytes are decoded or a FlexSource formatted as text again. Endings live in
 * one numbered list that paradigms refer to, with 0 written as "&", so much of the checking is
 * about how those numbers are given out and kept. The layout test pins the offsets of the file,
 * and the last tests cover refused sources, endings that text cannot name and files cut short.
 */
#include "tvdata/flex.h"
#include "tvdata/layout.h"

#include <gtest/gtest.h>

#include <string>

namespace tvdata {
namespace {

// Parses and then encodes, stopping at the first failure, so a message checked by a caller may
// come from either stage. After a parse error bytes is left as it was.
Status Encode(const std::string &text, std::vector<std::uint8_t> &bytes) {
    FlexSource source;
    Status status = ParseFlexSource(text, source);
    return status ? EncodeFlex(source, bytes) : status;
}

TEST(FlexSourceTest, EndingsAreNumberedInOrderOfFirstUse) {
    FlexSource source;
    ASSERT_TRUE(
        ParseFlexSource("ending x\nparadigm 1: a & x b a #1\nparadigm 2 missing\n", source).ok);
    EXPECT_EQ(source.endings, (std::vector<std::string>{"x", "a", "b"}));
    ASSERT_EQ(source.paradigms.size(), 2u);
    // "x" already has number 1 from its own line. In the paradigm "a" is new and gets 2, "&" is 0,
    // "x" is found as 1, "b" gets 3, the second "a" is found as 2, and "#1" names ending 1
    // directly.
    EXPECT_EQ(source.paradigms[0].endingNumbers, (std::vector<std::uint16_t>{2, 0, 1, 3, 2, 1}));
    EXPECT_TRUE(source.paradigms[1].missing);
}

// An English verb with a word after it ("have dinner") keeps that word in its endings: an
// ending line takes its whole text, blanks and all, and a paradigm names it by number, since
// the paradigm line itself is split at blanks.
TEST(FlexSourceTest, AnEndingLineKeepsItsBlanks) {
    FlexSource source;
    ASSERT_TRUE(ParseFlexSource("ending &\nending ve dinner\nending s dinner\n"
                                "paradigm 1: #2 #3 d\n",
                                source)
                    .ok);
    // On an ending line "&" is plain text and takes number 1; only in a paradigm does it stand for
    // number 0. "d" is not in the list yet, so it is added as number 4.
    EXPECT_EQ(source.endings, (std::vector<std::string>{"&", "ve dinner", "s dinner", "d"}));
    ASSERT_EQ(source.paradigms.size(), 1u);
    EXPECT_EQ(source.paradigms[0].endingNumbers, (std::vector<std::uint16_t>{2, 3, 4}));
}

TEST(FlexSourceTest, LayoutOfTheFile) {
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(Encode("stamp 0xA1B2C3D4\nbases 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 -1\n"
                       "gender 300 mf\ntable 9\nparadigm 1: ab\nparadigm 2 missing\n",
                       bytes)
                    .ok);
    // The 18 bases take two bytes each, so the last is at 17 * 2 = 34, where -1 reads as 0xFFFF.
    // Gender codes follow at 36, two characters each, which puts code 300 at 36 + 299 * 2 = 634.
    // The table begins at 636 and the endings at 764.
    EXPECT_EQ(GetU16(bytes, 0), 1);
    EXPECT_EQ(GetU16(bytes, 34), 0xFFFF);
    EXPECT_EQ(bytes[36 + 598], 'm');
    EXPECT_EQ(bytes[36 + 599], 'f');
    EXPECT_EQ(bytes[636], 9);
    std::size_t p = 764;
    EXPECT_EQ(GetU16(bytes, p), 1); // one ending
    // An ending is stored as a length byte and its characters, so the count and "ab" take 2 + 1 +
    // 2 = 5 bytes, and the paradigm list starts at 769.
    EXPECT_EQ(bytes[p + 2], 2);
    EXPECT_EQ(bytes[p + 3], 'a');
    p += 5;
    EXPECT_EQ(GetU16(bytes, p), 2);      // paradigms
    EXPECT_EQ(GetU16(bytes, p + 2), 10); // capacity
    EXPECT_EQ(GetU16(bytes, p + 4), 10); // growth
    EXPECT_EQ(GetU16(bytes, p + 6), 801);
    EXPECT_EQ(GetU16(bytes, p + 8), 1);
    EXPECT_EQ(GetU16(bytes, p + 10), 1);
    EXPECT_EQ(GetU16(bytes, p + 12), 0); // the missing paradigm's tag only
    // The file closes with a block of 516 bytes that begins with the stamp: 769 + 14 + 516 = 1299
    // bytes in all.
    EXPECT_EQ(bytes.size(), p + 14 + 516);
    EXPECT_EQ(GetU32(bytes, bytes.size() - 516), 0xA1B2C3D4u);
}

TEST(FlexSourceTest, Errors) {
    struct Case {
        std::string source;
        std::string message;
    };
    // Several cases are one step past a limit: gender 301 of 300, an ending of 256 characters of
    // 255. "#2 of 0" fails because no ending is in the list yet, and the paradigm list is refused
    // for its growth of 16384 although the source has a single paradigm.
    const Case kCases[] = {
        {"paradigm 2: a\n", "line 1: paradigm 1 expected"},
        {"paradigm 1 a\n", "line 1: write \"paradigm N: endings\""},
        {"bases 1 2 3\n", "line 1: bases takes 18 numbers"},
        {"gender 301 ab\n", "line 1: write \"gender N XY\""},
        {"gender 1 abc\n", "line 1: a gender code has two characters"},
        {"paradigm 1: #2\n", "names ending 2 of 0"},
        {"ending " + std::string(256, 'e') + "\n", "longer than 255"},
        {"paradigm-list 10 16384\n" + std::string("paradigm 1: &\n"), "too many paradigms"},
        {"unknown 1\n", "line 1: unknown keyword"},
    };
    for (const Case &c : kCases) {
        std::vector<std::uint8_t> bytes;
        const Status status = Encode(c.source, bytes);
        EXPECT_FALSE(status.ok) << c.source;
        EXPECT_NE(status.message.find(c.message), std::string::npos) << status.message;
    }
}

TEST(FlexSourceTest, DumpKeepsEndingNumbersThatTextCannotName) {
    FlexSource source;
    source.endings = {"a", "a", "", "#x", "b c"};
    // Text is used only if it would read back as the same number: "a" finds ending 1, so the
    // second "a" needs #2. The empty ending has no text to write, "#x" would be taken for a
    // number, and "b c" would be split at its blank.
    source.paradigms.push_back({false, {1, 2, 3, 4, 5, 0}});
    const std::string text = FormatFlexSource(source);
    EXPECT_NE(text.find("paradigm 1: a #2 #3 #4 #5 &\n"), std::string::npos) << text;
    FlexSource again;
    ASSERT_TRUE(ParseFlexSource(text, again).ok);
    EXPECT_EQ(again.endings, source.endings);
    EXPECT_EQ(again.paradigms[0].endingNumbers, source.paradigms[0].endingNumbers);
}

TEST(FlexSourceTest, DecodeRefusesATruncatedFile) {
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(Encode("paradigm 1: a b c\n", bytes).ok);
    // The cuts fall in the bases, before the count of endings, after two of the three endings,
    // between the tag of the paradigm and its count of forms, and before the last byte. The whole
    // file is decoded afterwards to show that the cuts alone cause the refusals.
    const std::size_t cuts[] = {10, 764, 770, 780, bytes.size() - 1};
    for (const std::size_t cut : cuts) {
        std::vector<std::uint8_t> part(bytes.begin(), bytes.begin() + cut);
        FlexSource source;
        EXPECT_FALSE(DecodeFlex(part, source).ok) << cut;
    }
    FlexSource source;
    EXPECT_TRUE(DecodeFlex(bytes, source).ok);
}

} // namespace
} // namespace tvdata
