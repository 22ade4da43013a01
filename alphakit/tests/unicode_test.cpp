// Conversion between UTF-16 and the Windows code pages, through the exported
// interface.
#include "alphakit/alphakit.h"
#include "test_bytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

namespace unicode_test {

using alphakit_test::Bytes;
using alphakit_test::GuardedBuffer;

// Returned for a byte or language that has no mapping. U+FFFE is a noncharacter, so it cannot be
// mistaken for a real letter.
constexpr char16_t kNoCharacter = 0xFFFE;

// The language is a single bit: 3 sets two and gives no character, as do 0 and 64. Only the low 16
// bits of the language count, so 0x10001 acts as 1, and only the low 8 bits of the byte, so 0x1C0
// reads as 0xC0.
TEST(Unicode, AnsiToUnicodeByLanguage) {
    const struct {
        int ch;
        std::uint32_t language;
        char16_t expected;
    } cases[] = {
        {0xC0, 2, 0x0410},        {0xC0, 1, 0x00C0},
        {0xC0, 3, kNoCharacter},  {0x88, 2, kNoCharacter},
        {0x80, 8, 0x20AC},        {0xFF, 2, 0x044F},
        {0xA8, 2, 0x0401},        {0x98, 2, kNoCharacter},
        {0xB9, 2, 0x2116},        {0x8E, 4, kNoCharacter},
        {0x9E, 16, kNoCharacter}, {0x9F, 32, 0x0178},
        {0xE9, 8, 0x00E9},        {'A', 2, 'A'},
        {'A', 0, kNoCharacter},   {'A', 64, kNoCharacter},
        {'A', 0x10001, 'A'},      {0x1C0, 2, 0x0410},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(AnsiToUnicode(c.ch, c.language), c.expected)
            << "byte " << c.ch << " language " << c.language;
    }
}

// No language is passed, so one function must answer for both code pages: U+0410 gives 0xC0 and
// U+00E9 gives 0xE9. A character found in neither gives 127, and bits above the low 16 are
// dropped.
TEST(Unicode, UnicodeToAnsiServesBothCodePages) {
    const struct {
        std::uint32_t u;
        int expected;
    } cases[] = {
        {0x0401, 0xA8}, {0x2116, 0xB9}, {0x20AC, 0x80},
        {0x201C, 0x93}, {0x0451, 0xB8}, {0x0450, 127},
        {0x0085, 127},  {0x017D, 127},  {0x00E9, 0xE9},
        {0x0410, 0xC0}, {0x044F, 0xFF}, {'z', 'z'},
        {0, 0},         {0xFFFE, 127},  {0x2122, 0x99},
        {0x0153, 0x9C}, {0x0490, 0xA5}, {0x045F, 0x9F},
        {0x0100, 127},  {0xFFFF, 127},  {0x10000 | 0x0410, 0xC0},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(UnicodeToAnsi(c.u), c.expected) << std::hex << c.u;
    }
}

// Every byte that has a character comes back from its UTF-16 value.
TEST(Unicode, EachCodePageRoundTrips) {
    // This holds only if a character present in both pages sits on one byte. Windows-1251 puts the
    // euro at 0x88 and Windows-1252 at 0x80; here 0x88 has no character for language 2, and the
    // euro goes to 0x80.
    for (std::uint32_t language : {1u, 2u}) {
        for (int b = 0; b < 256; ++b) {
            const char16_t u = AnsiToUnicode(b, language);
            // Unmapped bytes all share 0xFFFE, which converts to 127 and could not lead back to
            // them.
            if (u == kNoCharacter) {
                continue;
            }
            EXPECT_EQ(UnicodeToAnsi(u), b) << "language " << language << " byte " << b;
        }
    }
}

TEST(Unicode, AnsiToUnicodeStringsWriteNoTerminator) {
    const std::string src = Bytes({0xCF, 0xF0, 0xE8});
    // The four spare units keep 0x5A5A, so a terminator after the third character would show up in
    // the comparison.
    std::vector<char16_t> out(src.size() + 4, 0x5A5A);
    EXPECT_EQ(StrAnsiToUnicode(2, src.c_str(), out.data()), out.data());
    EXPECT_EQ(std::u16string(out.data(), 4), std::u16string(u"При\x5A5A"));

    // Refilled before each call, so units left from the previous conversion cannot pass for new
    // output.
    std::fill(out.begin(), out.end(), 0x5A5A);
    StrAnsiToUnicodeBuff(1, src.c_str(), out.data(), 2);
    EXPECT_EQ(std::u16string(out.data(), 3), std::u16string(u"Ïð\x5A5A"));

    std::fill(out.begin(), out.end(), 0x5A5A);
    // This length is cut to 16 bits: 65537 becomes 1, and a single letter is converted.
    StrAnsiToUnicodeBuff(2, src.c_str(), out.data(), 65536 + 1);
    EXPECT_EQ(std::u16string(out.data(), 2), std::u16string(u"П\x5A5A"));

    std::fill(out.begin(), out.end(), 0x5A5A);
    // An invalid language still fills the requested count, each unit with the no-character value.
    StrAnsiToUnicodeBuff2(3, src.c_str(), out.data(), 3);
    EXPECT_EQ(std::u16string(out.data(), 4), std::u16string(u"\xFFFE\xFFFE\xFFFE\x5A5A"));
}

TEST(Unicode, UnicodeToAnsiStringsWriteNoTerminatorButEmptyGivesOneZeroByte) {
    // Mixes ASCII, two Windows-1252 characters and U+0450, which neither page has and which
    // becomes 127.
    const std::u16string src = u"Añ€\x0450";
    GuardedBuffer out(src.size());
    EXPECT_EQ(StrUnicodeToAnsi(src.c_str(), out.data()), out.data());
    EXPECT_EQ(out.Prefix(4), Bytes({'A', 0xF1, 0x80, 127}));
    // Byte 4 is the first of the guard zone, where a terminator would land.
    EXPECT_TRUE(out.UntouchedFrom(4));

    // Even an empty source writes one byte, so the caller's buffer must never have zero size.
    GuardedBuffer empty(1);
    StrUnicodeToAnsi(u"", empty.data());
    EXPECT_EQ(empty.Prefix(1), Bytes({0}));
    EXPECT_TRUE(empty.UntouchedFrom(1));

    GuardedBuffer buff(2);
    StrUnicodeToAnsiBuff(src.c_str(), buff.data(), 2);
    EXPECT_EQ(buff.Prefix(2), Bytes({'A', 0xF1}));
    EXPECT_TRUE(buff.UntouchedFrom(2));

    // 65536 is 0 in its low 16 bits, so both lengths take the empty path and store one zero byte
    // although the source has text.
    for (std::uint32_t len : {0u, 65536u}) {
        GuardedBuffer zero(1);
        StrUnicodeToAnsiBuff(src.c_str(), zero.data(), len);
        EXPECT_EQ(zero.Prefix(1), Bytes({0})) << len;
        EXPECT_TRUE(zero.UntouchedFrom(1)) << len;
    }
    GuardedBuffer zero2(1);
    // Buff2 treats a zero length the same way.
    StrUnicodeToAnsiBuff2(src.c_str(), zero2.data(), 0);
    EXPECT_EQ(zero2.Prefix(1), Bytes({0}));
    EXPECT_TRUE(zero2.UntouchedFrom(1));
}

TEST(Unicode, Buff2ConvertsBeyond65535Units) {
    // If the count were cut to 16 bits, 65539 would become 3 and nearly the whole buffer would
    // keep its guard value.
    constexpr std::size_t kUnits = 65536 + 3;
    std::u16string src(kUnits, u'я');
    src[kUnits - 1] = u'Z';
    GuardedBuffer out(kUnits);
    StrUnicodeToAnsiBuff2(src.data(), out.data(), kUnits);
    const std::string text = out.Prefix(kUnits);
    // Every unit but the last is 0xFF, so the first different byte must be at the final index,
    // 65538.
    EXPECT_EQ(text.find_first_not_of('\xFF'), kUnits - 1);
    EXPECT_EQ(text.back(), 'Z');
    EXPECT_TRUE(out.UntouchedFrom(kUnits));

    // One extra unit reveals a write past the count.
    std::vector<char16_t> wide(kUnits + 1, 0x5A5A);
    StrAnsiToUnicodeBuff2(2, text.data(), wide.data(), kUnits);
    EXPECT_EQ(wide[0], u'я');
    EXPECT_EQ(wide[kUnits - 1], u'Z');
    EXPECT_EQ(wide[kUnits], 0x5A5A);
}

// A null source or destination makes the call return the destination argument unchanged and write
// nothing.
TEST(Unicode, NullPointersAreLeftAlone) {
    GuardedBuffer out(4);
    EXPECT_EQ(StrUnicodeToAnsi(nullptr, out.data()), out.data());
    // The null check wins over the zero length: the single zero byte written for a real source
    // does not appear here.
    EXPECT_EQ(StrUnicodeToAnsiBuff(nullptr, out.data(), 0), out.data());
    EXPECT_EQ(StrUnicodeToAnsiBuff2(nullptr, out.data(), 4), out.data());
    // Checks the three calls above together, from the first byte on.
    EXPECT_TRUE(out.UntouchedFrom(0));
    EXPECT_EQ(StrUnicodeToAnsiBuff(u"ab", nullptr, 2), nullptr);
    EXPECT_EQ(StrAnsiToUnicode(2, nullptr, nullptr), nullptr);
    char16_t wide[2] = {1, 2};
    EXPECT_EQ(StrAnsiToUnicodeBuff(2, nullptr, wide, 2), wide);
    EXPECT_EQ(StrAnsiToUnicodeBuff2(2, "ab", nullptr, 2), nullptr);
    EXPECT_EQ(wide[0], 1);
}

} // namespace unicode_test
} // namespace
