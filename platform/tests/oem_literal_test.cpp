/*
 * Checks the conversion of UTF-8 literals to the bytes of code pages 866 and 850. Most checks are
 * static assertions, so a wrong byte stops the build before a test can run. The tests that do run
 * walk the tables for the bytes from 0x80 up and look each character up again in reverse.
 */
#include "platform/oem_literal.h"

#include <gtest/gtest.h>

#include <set>

namespace platform {
namespace {

constexpr auto kNe = oem866("не");
// The size counts converted bytes without the closing zero: two here, though the literal takes
// four bytes in UTF-8.
static_assert(kNe.size() == 2 && kNe[0] == 0xAD && kNe[1] == 0xA5);
static_assert(oem866("Ёё№").view() == "\xF0\xF1\xFC");
static_assert(oem866("Яя рР").view() == "\x9F\xEF \xE0\x90");
static_assert(oem866(u8"АБВ").view() == "\x80\x81\x82");
static_assert(oem866("plain ASCII 1.").view() == "plain ASCII 1.");
static_assert(oem866("").empty());
static_assert(oem850("été").view() == "\x82t\x82");
static_assert(oem850("ÇüéâäàåçêëèïîìÄÅ").view() ==
              "\x80\x81\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8D\x8E\x8F");
// The handheld's own positions in code page 850.
static_assert(oem850("œŒ…‡€").view() == "\xB3\xB4\xC1\xC5\xC8");
static_assert(oem850(u8"cœur").view() == "c\xB3ur");
static_assert(oem850("ß").view() == "\xE1");
static_assert(std::string_view(oem866("да")) == "\xA4\xA0");
// The zero after the bytes lets the result go where a C string is expected.
static_assert(oem866("мир").data()[3] == '\0');

// A set drops repeats, so the size reaches 128 just when no character stands twice in the table. A
// repeated one would make the reverse lookup ambiguous.
template <typename Table> std::size_t DistinctCharacters(const Table &table) {
    return std::set<char16_t>(table.begin(), table.end()).size();
}

TEST(OemLiteral, TablesMapEveryHighByteToOneCharacter) {
    EXPECT_EQ(DistinctCharacters(kCp866High), 128u);
    EXPECT_EQ(DistinctCharacters(kCp850High), 128u);
    for (std::size_t i = 0; i < 128; ++i) {
        EXPECT_EQ(OemByteOf(kCp866High, kCp866High[i]), static_cast<int>(0x80 + i));
        EXPECT_EQ(OemByteOf(kCp850High, kCp850High[i]), static_cast<int>(0x80 + i));
    }
}

TEST(OemLiteral, CodePagesLackWhatTheyLack) {
    // Characters that would be compile errors in a literal.
    EXPECT_EQ(OemByteOf(kCp866High, U'é'), -1);
    // The lookup returns an int so that -1 can mean "not in this code page" without clashing with
    // a byte value.
    EXPECT_EQ(OemByteOf(kCp850High, U'я'), -1);
    EXPECT_EQ(OemByteOf(kCp850High, 0x2502), -1); // │ gave its place to œ
    EXPECT_EQ(OemByteOf(kCp850High, 0x255A), -1); // ╚ gave its place to €
    EXPECT_EQ(OemByteOf(kCp866High, 0x20AC), -1);
}

TEST(OemLiteral, RussianAlphabetIsContiguousWhereCp866HasIt) {
    constexpr auto upper = oem866("АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ");
    constexpr auto lower = oem866("абвгдежзийклмнопрстуфхцчшщъыьэюя");
    ASSERT_EQ(upper.size(), 32u);
    ASSERT_EQ(lower.size(), 32u);
    for (std::size_t i = 0; i < 32; ++i) {
        EXPECT_EQ(upper[i], 0x80 + i);
        // The small letters lie in two runs: index 15 gives 0xAF, and index 16 jumps to 0xE0.
        EXPECT_EQ(lower[i], i < 16 ? 0xA0 + i : 0xE0 + (i - 16));
    }
}

} // namespace
} // namespace platform
