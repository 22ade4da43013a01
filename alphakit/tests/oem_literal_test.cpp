// The compile-time literal helpers of the engines agree with ALPHAKIT's
// tables: a letter written readable in the code comes out as the same byte
// that the host's run-time conversion from the Windows code page produces.
#include "alphakit/alphakit.h"
#include "platform/oem_literal.h"
#include "test_bytes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using alphakit_test::Bytes;

constexpr std::uint32_t kRussian = 2;
constexpr std::uint32_t kFrench = 8;

// The Russian alphabet in Windows-1251, in alphabetical order (Ё and ё sit
// apart from the other letters in the code page).
std::string RussianAlphabet1251() {
    std::string out;
    for (int first : {0xC0, 0xE0}) {
        const int yo = first == 0xC0 ? 0xA8 : 0xB8;
        for (int k = 0; k < 32; ++k) {
            out.push_back(static_cast<char>(first + k));
            if (k == 5) {
                out.push_back(static_cast<char>(yo)); // after Е / е
            }
        }
    }
    return out;
}

constexpr auto kRussianOem =
    platform::oem866("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя");
constexpr char16_t kRussianWide[] =
    u"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя";

TEST(OemLiterals, RussianLettersMatchTheRussianTable) {
    const std::string ansi = RussianAlphabet1251();
    ASSERT_EQ(ansi.size(), 66u);
    ASSERT_EQ(kRussianOem.size(), 66u);

    std::string oem(ansi.size() + 1, '\0');
    StrAnsiToOem(kRussian, ansi.c_str(), oem.data());
    oem.pop_back();
    for (std::size_t i = 0; i < ansi.size(); ++i) {
        EXPECT_EQ(static_cast<unsigned char>(oem[i]), kRussianOem[i]) << "letter " << i;
    }

    // The host's road: UTF-16 to Windows-1251, then to DOS 866.
    std::string viaWide(ansi.size(), '\0');
    StrUnicodeToAnsi(kRussianWide, viaWide.data());
    EXPECT_EQ(viaWide, ansi);

    // And back from the engine's bytes.
    std::string back(ansi.size() + 1, '\0');
    StrOemToAnsi(kRussian, kRussianOem.data(), back.data());
    back.pop_back();
    EXPECT_EQ(back, ansi);
}

// French letters in Windows-1252, and the system's extra DOS characters.
const std::string kFrenchAnsi =
    Bytes({0xE0, 0xE2, 0xE6, 0xE7, 0xE8, 0xE9, 0xEA, 0xEB, 0xEE, 0xEF, 0xF4, 0xF9,
           0xFB, 0xFC, 0xFF, 0x9C, 0xC0, 0xC2, 0xC6, 0xC7, 0xC8, 0xC9, 0xCA, 0xCB,
           0xCE, 0xCF, 0xD4, 0xD9, 0xDB, 0xDC, 0x8C, 0x85, 0x87, 0x80}) +
    "azAZ";
constexpr auto kFrenchOem = platform::oem850("àâæçèéêëîïôùûüÿœÀÂÆÇÈÉÊËÎÏÔÙÛÜŒ…‡€azAZ");
constexpr char16_t kFrenchWide[] = u"àâæçèéêëîïôùûüÿœÀÂÆÇÈÉÊËÎÏÔÙÛÜŒ…‡€azAZ";

TEST(OemLiterals, FrenchLettersMatchTheFrenchTable) {
    ASSERT_EQ(kFrenchOem.size(), kFrenchAnsi.size());

    std::string oem(kFrenchAnsi.size() + 1, '\0');
    StrAnsiToOem(kFrench, kFrenchAnsi.c_str(), oem.data());
    oem.pop_back();
    for (std::size_t i = 0; i < kFrenchAnsi.size(); ++i) {
        EXPECT_EQ(static_cast<unsigned char>(oem[i]), kFrenchOem[i]) << "character " << i;
    }

    std::string viaWide(kFrenchAnsi.size(), '\0');
    StrUnicodeToAnsi(kFrenchWide, viaWide.data());
    EXPECT_EQ(viaWide, kFrenchAnsi);

    std::string back(kFrenchAnsi.size() + 1, '\0');
    StrOemToAnsi(kFrench, kFrenchOem.data(), back.data());
    back.pop_back();
    EXPECT_EQ(back, kFrenchAnsi);
}

// The examples the helper's users see.
TEST(OemLiterals, ShortWords) {
    std::string ne(3, '\0');
    StrAnsiToOem(kRussian, Bytes({0xED, 0xE5}).c_str(), ne.data());
    EXPECT_EQ(std::string(platform::oem866("не").view()), ne.substr(0, 2));
    std::string ete(4, '\0');
    StrAnsiToOem(kFrench, Bytes({0xE9, 't', 0xE9}).c_str(), ete.data());
    EXPECT_EQ(std::string(platform::oem850("été").view()), ete.substr(0, 3));
}

} // namespace
