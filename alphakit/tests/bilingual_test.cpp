// Conversion of two-language text, keyboard-layout change and Russian
// detection, through the exported interface.
#include "alphakit/alphakit.h"
#include "test_bytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

namespace bilingual_test {

using alphakit_test::Bytes;
using alphakit_test::GuardedBuffer;

// One bit per language; a pair holds one such bit in each 16-bit half.
constexpr std::uint32_t kEnglish = 1;
constexpr std::uint32_t kRussian = 2;
constexpr std::uint32_t kGerman = 4;
constexpr std::uint32_t kFrench = 8;

// Pair(kEnglish, kRussian) is 0x00020001. The order of the halves matters for bilingual
// conversion, where the low language wins a tie.
constexpr std::uint32_t Pair(std::uint32_t low, std::uint32_t high) {
    return low | (high << 16);
}

// Windows-1251 words.
const std::string kMir = Bytes({0xEC, 0xE8, 0xF0});                      // мир
const std::string kPrivet = Bytes({0xEF, 0xF0, 0xE8, 0xE2, 0xE5, 0xF2}); // привет
const std::string kRuddsh = Bytes({0xF0, 0xF3, 0xE4, 0xE4, 0xF9});       // руддщ

// Both strings are given without a terminator and have equal length, as each byte converts to one
// byte.
struct BiCase {
    const char *what;
    std::uint32_t pair;
    std::string ansi;
    std::string oem;
};

// ™ (0x99) between the words shows which table a non-letter goes through:
// English 0xB0, Russian T. мир is AC A8 E0 in DOS 866 but 8D 8A F0 through
// the Western tables (ì è ð).
const BiCase kBiCases[] = {
    {"each word its own table", Pair(kEnglish, kRussian), "Hi" + Bytes({0x99}) + kMir,
     "Hi" + Bytes({0xB0, 0xAC, 0xA8, 0xE0})},
    {"blank through English even with Russian low", Pair(kRussian, kEnglish),
     kMir + Bytes({0x99}) + "Hi", Bytes({0xAC, 0xA8, 0xE0, 0xB0}) + "Hi"},
    {"tie in a run goes to the low language", Pair(kEnglish, kRussian), Bytes({'a', 0xE1}),
     Bytes({'a', 0xA0})},
    {"tie with Russian low", Pair(kRussian, kEnglish), Bytes({'a', 0xE1}), Bytes({'a', 0xA1})},
    {"majority wins", Pair(kEnglish, kRussian), Bytes({'a', 0xE1, 0xE2}), Bytes({'a', 0xA1, 0xA2})},
    {"Cyrillic bytes read as Western characters", Pair(kGerman, kFrench), kMir,
     Bytes({0x8D, 0x8A, 0xD0})},
    {"digits and punctuation split runs", Pair(kEnglish, kRussian),
     Bytes({'a', 0xE1, '1', 0xE1, 0xE2, '.'}), Bytes({'a', 0xA0, '1', 0xA1, 0xA2, '.'})},
    {"empty", Pair(kEnglish, kRussian), "", ""},
};

// A run is a stretch of letters, and the language that claims more of them converts the whole run.
// In 'a' 0xE1 '1' 0xE1 0xE2 '.' the first run is a tie, so low English turns 0xE1 into 0xA0; the
// second has a Russian majority and gives 0xA1 0xA2.
TEST(Bilingual, AnsiToOemConvertsRunByRun) {
    for (const BiCase &c : kBiCases) {
        GuardedBuffer out(c.ansi.size() + 1);
        EXPECT_EQ(BiAnsiToOem(c.pair, c.ansi.c_str(), out.data()), out.data());
        // The zero-terminated form writes its terminator as well, so the empty case must still
        // produce one zero byte.
        EXPECT_EQ(out.Prefix(c.ansi.size() + 1), c.oem + '\0') << c.what;
        EXPECT_TRUE(out.UntouchedFrom(c.ansi.size() + 1)) << c.what;

        GuardedBuffer buff(c.ansi.size());
        // The counted form gets a buffer without room for a terminator and must write none.
        BiAnsiToOemBuff(c.pair, c.ansi.data(), buff.data(),
                        static_cast<std::uint32_t>(c.ansi.size()));
        EXPECT_EQ(buff.Prefix(c.ansi.size()), c.oem) << c.what;
        EXPECT_TRUE(buff.UntouchedFrom(c.ansi.size())) << c.what;
    }
}

TEST(Bilingual, OemToAnsiConvertsRunByRunAndWritesNoTerminator) {
    // OEM 866 мир next to Latin; ═ (0xCD) between: English gives '-', Russian '='.
    const std::string oem = "Hi" + Bytes({0xCD, 0xAC, 0xA8, 0xE0});
    GuardedBuffer out(oem.size() + 1);
    EXPECT_EQ(BiOemToAnsi(Pair(kEnglish, kRussian), oem.c_str(), out.data()), out.data());
    EXPECT_EQ(out.Prefix(oem.size()), "Hi-" + kMir);
    EXPECT_TRUE(out.UntouchedFrom(oem.size()));

    GuardedBuffer buff(oem.size());
    // A count of 4 cuts the Russian run after its first letter, which still converts as Russian.
    // The byte 0xCD becomes '-' through English although Russian is the low half here.
    BiOemToAnsiBuff(Pair(kRussian, kEnglish), oem.data(), buff.data(), 4);
    EXPECT_EQ(buff.Prefix(4), "Hi-" + Bytes({0xEC}));
    EXPECT_TRUE(buff.UntouchedFrom(4));
}

TEST(Bilingual, InPlaceConversion) {
    std::string text = "ok " + kMir;
    // Source and destination are the same buffer. The text keeps its length, and these letters
    // come back unchanged from the round trip.
    BiAnsiToOemBuff(Pair(kEnglish, kRussian), text.data(), text.data(),
                    static_cast<std::uint32_t>(text.size()));
    EXPECT_EQ(text, "ok " + Bytes({0xAC, 0xA8, 0xE0}));
    BiOemToAnsiBuff(Pair(kEnglish, kRussian), text.data(), text.data(),
                    static_cast<std::uint32_t>(text.size()));
    EXPECT_EQ(text, "ok " + kMir);
}

TEST(Bilingual, CountsAndNullPointers) {
    GuardedBuffer out(4);
    // The count 65536 has low 16 bits of 0, so nothing may be written; taken in full it would run
    // far past the five bytes of "abcd".
    BiAnsiToOemBuff(Pair(kEnglish, kRussian), "abcd", out.data(), 65536);
    EXPECT_TRUE(out.UntouchedFrom(0));
    // 65538 is 2 in its low 16 bits.
    BiOemToAnsiBuff(Pair(kEnglish, kRussian), "abcd", out.data(), 65536 + 2);
    EXPECT_EQ(out.Prefix(2), "ab");
    EXPECT_TRUE(out.UntouchedFrom(2));
    // With a null source the destination pointer comes back and nothing is written, not even a
    // terminator.
    EXPECT_EQ(BiAnsiToOem(Pair(kEnglish, kRussian), nullptr, out.data()), out.data());
    EXPECT_EQ(BiOemToAnsiBuff(Pair(kEnglish, kRussian), "ab", nullptr, 2), nullptr);
    EXPECT_TRUE(out.UntouchedFrom(2));
}

struct LayoutCharCase {
    const char *what;
    std::uint32_t pair;
    int ch;
    int expected;
};

// The script of the character picks the direction, whichever half holds Russian. The other half
// names the keyboard: 'a' gives 0xE9 with French, while 'q' does so with English. A pair without
// Russian, or with an unknown partner such as 64, falls back to the English layout.
const LayoutCharCase kLayoutCharCases[] = {
    {"q to й", Pair(kRussian, kEnglish), 'q', 0xE9},
    {"й to q", Pair(kRussian, kEnglish), 0xE9, 'q'},
    {"pair either way round", Pair(kEnglish, kRussian), 'q', 0xE9},
    {"French a is on й", Pair(kRussian, kFrench), 'a', 0xE9},
    {"й to French a", Pair(kRussian, kFrench), 0xE9, 'a'},
    {"German z is on н (Y and Z exchanged)", Pair(kRussian, kGerman), 'z', 0xED},
    {"German y is on я", Pair(kRussian, kGerman), 'y', 0xFF},
    {"English ~ is on Ё", Pair(kRussian, kEnglish), '~', 0xA8},
    {"Ё to English ~", Pair(kRussian, kEnglish), 0xA8, '~'},
    {"Ё has no French key", Pair(kRussian, kFrench), 0xA8, ' '},
    {"digit stays", Pair(kRussian, kEnglish), '5', '5'},
    {"no Russian: English layout", Pair(kGerman, kFrench), 'q', 0xE9},
    {"Russian alone: English layout", kRussian, 'w', 0xF6},
    {"Russian with an unknown language: English layout", Pair(kRussian, 64), 0xF6, 'w'},
};

TEST(Layout, SingleCharacterGoesTheWayItsScriptSays) {
    for (const LayoutCharCase &c : kLayoutCharCases) {
        EXPECT_EQ(AnsiChangeLayout(c.pair, c.ch), c.expected) << c.what;
    }
}

// One direction is chosen for the whole text by counting letters. In "ab" plus 0xF4 the count is 2
// Latin to 1 Russian, so all goes to Russian: 'a' becomes 0xF4, 'b' becomes 0xE8, and the Cyrillic
// byte stays as it is.
TEST(Layout, TextIsTurnedOneWayByItsMajority) {
    const struct {
        const char *what;
        std::uint32_t pair;
        std::string src;
        std::string expected;
    } cases[] = {
        {"typed on the English layout", Pair(kEnglish, kRussian), "ghbdtn", kPrivet},
        {"typed on the Russian layout", Pair(kEnglish, kRussian), kRuddsh, "hello"},
        // A tie turns everything to the other layout: 'a' goes through plane 11
        // of the English table, which leaves it unchanged.
        {"tie goes to the other layout", Pair(kEnglish, kRussian), "a" + Bytes({0xF4}), "aa"},
        {"mostly Latin: all to Russian", Pair(kEnglish, kRussian), "ab" + Bytes({0xF4}),
         Bytes({0xF4, 0xE8, 0xF4})},
    };
    for (const auto &c : cases) {
        GuardedBuffer out(c.src.size());
        EXPECT_EQ(StrAnsiChangeLayout(c.pair, c.src.c_str(), out.data()), out.data());
        EXPECT_EQ(out.Prefix(c.src.size()), c.expected) << c.what;
        // The buffer is as long as the source, so a terminator written after the text would fail
        // here.
        EXPECT_TRUE(out.UntouchedFrom(c.src.size())) << c.what;
    }
}

TEST(Layout, BuffFormChoosesOverTheWholeStringButMapsOnlyLen) {
    // The first two characters alone would be Russian, the whole text is Latin.
    const std::string src = kMir.substr(0, 2) + "abcde";
    GuardedBuffer out(src.size());
    // The direction comes from reading up to the terminator, beyond len, so the source must be
    // zero-terminated even in this counted form.
    StrAnsiChangeLayoutBuff(Pair(kEnglish, kRussian), src.c_str(), out.data(), 2);
    // Latin majority: plane 10, which leaves Cyrillic letters unchanged.
    EXPECT_EQ(out.Prefix(2), kMir.substr(0, 2));
    EXPECT_TRUE(out.UntouchedFrom(2));
}

TEST(Layout, EmptySourceLeavesDestinationUntouched) {
    GuardedBuffer out(4);
    // Unlike BiAnsiToOem, an empty source does not even produce a terminator.
    StrAnsiChangeLayout(Pair(kEnglish, kRussian), "", out.data());
    EXPECT_TRUE(out.UntouchedFrom(0));
    EXPECT_EQ(StrAnsiChangeLayout(Pair(kEnglish, kRussian), nullptr, out.data()), out.data());
    EXPECT_EQ(StrAnsiChangeLayoutBuff(Pair(kEnglish, kRussian), "ab", nullptr, 2), nullptr);
    EXPECT_TRUE(out.UntouchedFrom(0));
}

// The answer is 1 only if the Russian count is strictly greater. мир with "ab" is 3 to 2 and gives
// 1; with "abc" it is 3 to 3 and gives 0. Russian compared with itself is always a tie, hence 0.
TEST(RussianDetection, CountsRussianAgainstTheComparisonLanguage) {
    const std::string mixed = kMir + " hello"; // 3 Russian, 5 Latin letters
    const struct {
        const char *what;
        std::uint32_t language;
        std::string text;
        int expected;
    } cases[] = {
        {"0 compares with English", 0, kMir + " ab", 1},
        {"0, more Latin", 0, mixed, 0},
        {"equal counts are not Russian", 0, kMir + " abc", 0},
        {"Russian against itself never wins", kRussian, kMir, 0},
        {"language alone", kEnglish, kMir, 1},
        {"pair uses its other member", Pair(kEnglish, kRussian), kMir + " ab", 1},
        {"pair, more Latin", Pair(kRussian, kEnglish), mixed, 0},
        {"pair without Russian compares with all languages", Pair(kEnglish, kFrench), kMir, 0},
        {"no letters", 0, "123 ,.", 0},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(IsAnsiRussian(c.language, c.text.c_str()), c.expected) << c.what;
        // The counted form must agree with the zero-terminated one when given the full length.
        EXPECT_EQ(
            IsAnsiRussianBuff(c.language, c.text.data(), static_cast<std::uint32_t>(c.text.size())),
            c.expected)
            << c.what;
    }
    EXPECT_EQ(IsAnsiRussianBuff(0, mixed.data(), 3), 1); // only мир counted
    // 65539 counts as 3, so again мир alone is examined; 65536 counts as 0, which leaves no
    // letters and gives 0.
    EXPECT_EQ(IsAnsiRussianBuff(0, mixed.data(), 65536 + 3), 1);
    EXPECT_EQ(IsAnsiRussianBuff(0, mixed.data(), 65536), 0);
    // Null text is reported as not Russian, whatever the count.
    EXPECT_EQ(IsAnsiRussianBuff(0, nullptr, 3), 0);
    EXPECT_EQ(IsAnsiRussian(0, nullptr), 0);
}

} // namespace bilingual_test
} // namespace
