/*
 * Exercises the byte-string helpers: bounded copying and joining, searching, length-prefixed
 * conversion, case folding in code page 866, and moves between wide and OEM text. Output buffers
 * are often filled with '#' first, so that a missing terminator or a write too far becomes
 * visible. Several tests pass overlapping or identical buffers, since callers may convert or join
 * in place. Bytes above 0x7F are written as escapes, and their meaning depends on the code page of
 * the routine under test.
 */
#include "vocab32/text_routines.h"
#include "vocab32/wide_string.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace vocab32 {
namespace {

TEST(TextRoutinesTest, CopiesRespectTheirMaximum) {
    const std::string long45(45, 'x');
    char dst[64];
    std::memset(dst, '#', sizeof dst);
    CopyStringMax(long45.c_str(), dst, 40);
    EXPECT_EQ(std::strlen(dst), 40u);
    // The maximum counts characters without the terminator: 40 characters fill 0 to 39, the zero
    // goes to 40, and 41 must stay untouched.
    EXPECT_EQ(dst[41], '#');

    struct Case {
        const char *src;
        std::int16_t start, count, max;
        std::string result;
    };
    // The smaller of count and maximum wins, so 5 with a maximum of 2 gives "ab", and a negative
    // count gives an empty string. The copy goes by count and does not stop at a zero byte, as the
    // last row shows.
    const Case kCases[] = {
        {"abcdef", 1, 3, 10, "bcd"},
        {"abcdef", 0, 5, 2, "ab"},
        {"abcdef", 2, -1, 10, ""},
        {"abcdef", 0, 3, 0, ""},
        {"ab\0cd", 1, 3, 10, std::string("b\0c", 3)},
    };
    for (const Case &c : kCases) {
        char out[16];
        std::memset(out, '#', sizeof out);
        CopySubstring(c.src, c.start, c.count, out, c.max);
        // Compared by length, because an expected result may contain a zero byte.
        EXPECT_EQ(std::string(out, c.result.size()), c.result);
        EXPECT_EQ(out[c.result.size()], '\0');
    }
}

TEST(TextRoutinesTest, ConcatMayWriteOverEitherSource) {
    char first[32] = "alpha";
    ConcatStringsMax(first, "beta", first, 20);
    EXPECT_STREQ(first, "alphabeta");
    char second[32] = "tail";
    // The destination is also the second source, so its text must be moved out of the way before
    // "head-" is written. Of the maximum of 7, five characters go to the first part and two to
    // "tail".
    ConcatStringsMax("head-", second, second, 7);
    EXPECT_STREQ(second, "head-ta");
    std::string big(400, 'a');
    std::string out(300, '#');
    ConcatStringsMax(big.c_str(), "b", out.data(), 1000);
    // The result is capped at 255 characters even when the caller allows 1000.
    EXPECT_EQ(std::strlen(out.c_str()), 255u);
}

TEST(TextRoutinesTest, PositionsAndFill) {
    // Positions count from 1, which leaves 0 free to mean that the character is absent.
    EXPECT_EQ(CharPos('c', "abcabc"), 3);
    EXPECT_EQ(CharPos(0x163, "abcabc"), 3); // the low byte counts
    EXPECT_EQ(CharPos('z', "abc"), 0);
    const char *text = "abcabc";
    EXPECT_EQ(FindLastChar(text, 'b'), text + 4);
    EXPECT_EQ(FindLastChar(text, 'z'), nullptr);
    char fill[] = "abc";
    EXPECT_STREQ(FillString(fill, '*'), "***");
}

TEST(TextRoutinesTest, LengthPrefixedConversionsInPlace) {
    unsigned char buf[300] = {3, 'a', 'b', 'c', 'x'};
    PrefixedToZeroTerminated(buf);
    // The characters move down over the length byte and the zero lands at index 3; the old 'x'
    // behind it does not matter.
    EXPECT_STREQ(reinterpret_cast<char *>(buf), "abc");
    ZeroTerminatedToPrefixed(buf);
    EXPECT_EQ(buf[0], 3);
    EXPECT_EQ(std::memcmp(buf + 1, "abc", 3), 0);
    unsigned char empty[4] = {0};
    ZeroTerminatedToPrefixed(empty);
    EXPECT_EQ(empty[0], 0);
    unsigned char longText[300];
    std::memset(longText, 'q', 280);
    longText[280] = 0;
    ZeroTerminatedToPrefixed(longText);
    // The length has to fit in one byte, so 280 characters are recorded as 255.
    EXPECT_EQ(longText[0], 255);
}

TEST(TextRoutinesTest, CompareAsciiNoCaseFoldsOnlyLatinCapitals) {
    EXPECT_EQ(CompareAsciiNoCase("HELLO", "hello"), 0);
    EXPECT_LT(CompareAsciiNoCase("abc", "abd"), 0);
    EXPECT_GT(CompareAsciiNoCase("abc", "ab"), 0);
    // Cyrillic capital A (0x80) and small a (0xA0) in code page 866 differ.
    EXPECT_NE(CompareAsciiNoCase("\x80", "\xA0"), 0);
    EXPECT_GT(CompareAsciiNoCase("\xE0", "a"), 0); // bytes compare unsigned
}

TEST(TextRoutinesTest, Cp866Case) {
    struct Case {
        unsigned char c, upper, lower;
    };
    // The small Cyrillic letters lie in two runs: 0xA0 to 0xAF are 0x20 above their capitals, but
    // 0xE0 to 0xEF are 0x50 above theirs, so one offset cannot serve both. The pair 0xF0 and 0xF1
    // is left unfolded.
    constexpr Case kCases[] = {
        {'a', 'A', 'a'},    {'Z', 'Z', 'z'},    {0xA0, 0x80, 0xA0}, {0xAF, 0x8F, 0xAF},
        {0xE0, 0x90, 0xE0}, {0xEF, 0x9F, 0xEF}, {0x80, 0x80, 0xA0}, {0x9F, 0x9F, 0xEF},
        {0xF0, 0xF0, 0xF0}, {0xF1, 0xF1, 0xF1}, {'5', '5', '5'},    {0xB0, 0xB0, 0xB0},
    };
    for (const Case &c : kCases) {
        EXPECT_EQ(UpperCaseCp866(c.c), c.upper) << int(c.c);
        EXPECT_EQ(LowerCaseCp866(c.c), c.lower) << int(c.c);
    }
    EXPECT_EQ(Cp866Class(0xF1), 0);
    EXPECT_EQ(IsApostrophe('\''), 1);
    EXPECT_EQ(IsApostrophe(0xC2), 1);
    EXPECT_EQ(IsApostrophe('`'), 0);
    // Each call gives 1 or 0, so a sum of 2 means that the two expected characters matched and the
    // third did not.
    EXPECT_EQ(IsLetterS('s') + IsLetterS('S') + IsLetterS('x'), 2);
    EXPECT_EQ(IsVariantSeparator('&') + IsVariantSeparator('#') + IsVariantSeparator('@'), 2);
}

TEST(TextRoutinesTest, WideAndOemMoves) {
    char out[16];
    std::memset(out, '#', sizeof out);
    EXPECT_EQ(CopyWideAsOem(out, u"caf\u00E9"), out);
    EXPECT_STREQ(out, "caf\x82");
    std::memset(out, '#', sizeof out);
    WideToOem(u"\u00FCber", out);
    // Split in two because a hex escape takes in as many hex digits as follow, and 'b' and 'e' are
    // hex digits.
    EXPECT_STREQ(out, "\x81"
                      "ber");
    const char *text = "le caf\x82 noir";
    // The wide pattern is matched against OEM bytes, and the result points into the OEM text.
    EXPECT_EQ(FindWideSubstring(text, u"caf\u00E9"), text + 3);
    EXPECT_EQ(FindWideSubstring(text, u"th\u00E9"), nullptr);
    EXPECT_EQ(CompareOemNoCaseN("CAF\x90", "caf\x82", 4), 0); // 0x90 is E acute
    EXPECT_NE(CompareOemNoCaseN("cafe", "cafx", 4), 0);
    EXPECT_EQ(CompareOemNoCaseN("cafe", "cafx", 3), 0);
}

TEST(TextRoutinesTest, TheFrenchTablesCanBeChosen) {
    // 0xB4 is the French table's capital OE (the English one has none there).
    char out[4];
    WideToOem(u"\u0152", out, kFrenchTextLanguage);
    EXPECT_EQ(static_cast<unsigned char>(out[0]), 0xB4);
    const CWideString back = CWideString::FromOem("\xB4", kFrenchTextLanguage);
    EXPECT_EQ(back.CharAt(0), u'\u0152');
}

// On a hit, ":def" is copied over the first four characters without its terminator, so the old
// "def" remains behind it and the text reads ":defdef". A miss leaves the text unchanged.
TEST(TextRoutinesTest, FindCharInWideWritesTheTailOverTheStart) {
    char16_t text[] = u"abc:def";
    EXPECT_EQ(FindCharInWide(text, ':'), text);
    EXPECT_EQ(std::u16string(text, 7), u":defdef");
    char16_t none[] = u"abc";
    EXPECT_EQ(FindCharInWide(none, ':'), nullptr);
    EXPECT_EQ(std::u16string(none), u"abc");
}

} // namespace
} // namespace vocab32
