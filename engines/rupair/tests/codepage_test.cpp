/*
 * Pins down the conversion between code page 1251 bytes and UTF-16 for single characters, counted
 * runs and terminated paths. Bytes from 0xC0 up become U+0410 to U+044F, while lower bytes keep
 * their numeric value, so every byte survives a round trip. The tests share no state, and their
 * '~' fill shows how far a conversion wrote.
 */
#include "rupair/codepage.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace rupair {
namespace {

TEST(Cp1251, LettersWidenToCyrillicAndBack) {
    for (int b = 0; b < 256; ++b) {
        const char16_t wide = WidenCp1251Char(static_cast<char>(b));
        const char16_t expected =
            b >= 0xC0 ? static_cast<char16_t>(0x0410 + (b - 0xC0)) : static_cast<char16_t>(b);
        ASSERT_EQ(wide, expected) << "byte " << b;
        ASSERT_EQ(static_cast<unsigned char>(NarrowToCp1251Char(wide)), b) << "byte " << b;
    }
    EXPECT_EQ(WidenCp1251Char(static_cast<char>(0xA8)), u'\u00A8'); // not Io
    EXPECT_EQ(NarrowToCp1251Char(u'\u0401'), '\x01');               // Io keeps its low byte
    EXPECT_EQ(NarrowToCp1251Char(u'\u044F'), '\xFF');
    // One past the last mapped letter, U+0450 is cut to its low byte, 0x50.
    EXPECT_EQ(NarrowToCp1251Char(u'\u0450'), '\x50');
    EXPECT_EQ(GetOsMajorVersion(), 3);
}

TEST(Cp1251, SystemVersionOneKeepsEveryByte) {
    // With system version 1 the letters are not remapped, so 0xC0 stays U+00C0.
    EXPECT_EQ(detail::WidenCp1251CharFor(static_cast<char>(0xC0), 1), u'\u00C0');
    EXPECT_EQ(detail::WidenCp1251CharFor(static_cast<char>(0xC0), 3), u'\u0410');
    EXPECT_EQ(detail::WidenCp1251CharFor('a', 1), u'a');
}

TEST(Cp1251, CountedConversionsWriteNoTerminator) {
    const char src[] = {'a', static_cast<char>(0xC1), 'b'};
    std::array<char16_t, 5> wide;
    wide.fill(u'~');
    WidenCp1251(src, wide.data(), 3);
    EXPECT_EQ(std::u16string(wide.data(), 4), u"a\u0411b~");
    // A zero or negative count writes nothing, so the three characters narrowed below are still
    // intact.
    WidenCp1251(src, wide.data(), 0);
    WidenCp1251(src, wide.data(), -4);
    std::array<char, 5> narrow;
    narrow.fill('~');
    NarrowToCp1251(wide.data(), narrow.data(), 3);
    EXPECT_EQ(std::string(narrow.data(), 4), std::string("a\xC1"
                                                         "b~"));
}

TEST(Cp1251, PathsIncludeTheTerminatorAndStayInTheirBuffer) {
    std::array<char16_t, 6> wide;
    wide.fill(u'~');
    EXPECT_TRUE(WidenCp1251Path("ab\xC0", wide));
    EXPECT_EQ(std::u16string(wide.data()), u"ab\u0410");
    EXPECT_EQ(wide[4], u'~');

    wide.fill(u'~');
    // Six cells hold five characters and the terminator, so the rest is dropped and the result is
    // false.
    EXPECT_FALSE(WidenCp1251Path("abcdefgh", wide));
    EXPECT_EQ(std::u16string(wide.data()), u"abcde");

    std::array<char, 4> narrow;
    narrow.fill('~');
    EXPECT_TRUE(NarrowWideString(u"\u0410z", narrow));
    EXPECT_EQ(std::string(narrow.data()), "\xC0z");
    EXPECT_EQ(narrow[3], '~');
    EXPECT_FALSE(NarrowWideString(u"wxyz", narrow));
    EXPECT_EQ(std::string(narrow.data()), "wxy");
    // An empty buffer has no room even for the terminator.
    EXPECT_FALSE(NarrowWideString(u"w", std::span<char>()));
}

} // namespace
} // namespace rupair
