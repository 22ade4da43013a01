// Character tests, case, comparison and the one-language ANSI/OEM
// conversions, through the exported interface.
#include "alphakit/alphakit.h"
#include "test_bytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace {

namespace char_ops_test {

using alphakit_test::Bytes;
using alphakit_test::GuardedBuffer;

// Single bits that can be joined into a set: the class tests try the languages of the set, while
// the case mappings use the table of its lowest bit.
constexpr std::uint32_t kEnglish = 1;
constexpr std::uint32_t kRussian = 2;
constexpr std::uint32_t kGerman = 4;
constexpr std::uint32_t kFrench = 8;
constexpr std::uint32_t kItalian = 16;
constexpr std::uint32_t kSpanish = 32;

using SetTest = int (*)(std::uint32_t, int);

// The expected value is compared exactly, so a class test must return 1 for yes and not merely
// something nonzero.
struct SetCase {
    const char *what;
    SetTest test;
    std::uint32_t languages;
    int ch;
    int expected;
};

// A character passes if one language of the set gives it the wanted class: 0xC9 fails for German
// but passes for German with French. The language uses its low six bits, so kRussian << 16 is an
// empty set. The character uses its low 8 bits, so 0x100 | 'a' is 'a' and -32 is 0xE0. A digit
// counts as alphanumeric only when the set has a language.
const SetCase kSetCases[] = {
    {"É is a French capital", IsAnsiUpper, kGerman | kFrench, 0xC9, 1},
    {"É is not German", IsAnsiUpper, kGerman, 0xC9, 0},
    {"É is not English", IsAnsiUpper, kEnglish, 0xC9, 0},
    {"empty set, digit", IsAnsiAlphaNumeric, 0, '7', 0},
    {"Russian set, digit", IsAnsiAlphaNumeric, kRussian, '7', 1},
    {"empty set, letter", IsAnsiAlpha, 0, 'a', 0},
    {"no Latin letter in Russian", IsAnsiAlpha, kRussian, 'A', 0},
    {"Cyrillic а", IsAnsiLower, kRussian, 0xE0, 1},
    {"Cyrillic Ё", IsAnsiUpper, kRussian, 0xA8, 1},
    {"Cyrillic я (ÿ) is no Western letter", IsAnsiAlpha, kGerman | kFrench | kItalian, 0xFF, 0},
    {"Cyrillic а reads as French à", IsAnsiAlpha, kGerman | kFrench, 0xE0, 1},
    {"à is Italian", IsAnsiAlpha, kItalian, 0xE0, 1},
    {"ñ is Spanish", IsAnsiLower, kSpanish, 0xF1, 1},
    {"ñ is not French", IsAnsiLower, kFrench, 0xF1, 0},
    {"ß is a German small letter", IsAnsiLower, kGerman, 0xDF, 1},
    {"Œ is a French small letter", IsAnsiLower, kFrench, 0x8C, 1},
    {"Œ is no French capital", IsAnsiUpper, kFrench, 0x8C, 0},
    {"bits above 32 are ignored", IsAnsiAlpha, 64 | 128, 'a', 0},
    {"high half of a pair ignored", IsAnsiAlpha, kRussian << 16, 0xE0, 0},
    {"all languages", IsAnsiAlpha, 0xFFFF, 0xE0, 1},
    {"only the low 8 bits of ch", IsAnsiAlpha, kEnglish, 0x100 | 'a', 1},
    {"negative char value", IsAnsiLower, kRussian, -32, 1}, // 0xE0 as signed char
    {"OEM Russian а", IsOemLower, kRussian, 0xA0, 1},
    {"OEM Russian Ё", IsOemUpper, kRussian, 0xF0, 1},
    {"OEM Russian Р", IsOemUpper, kRussian, 0x90, 1},
    {"OEM é in French", IsOemLower, kFrench, 0x82, 1},
    {"OEM É in Spanish", IsOemUpper, kSpanish, 0x90, 1},
    {"OEM ß in German", IsOemLower, kGerman, 0xE1, 1},
    {"OEM é not English", IsOemAlpha, kEnglish, 0x82, 0},
    {"OEM empty set, digit", IsOemAlphaNumeric, 0, '0', 0},
    {"OEM digit with a language", IsOemAlphaNumeric, kFrench, '9', 1},
    {"OEM letter or digit: letter", IsOemAlphaNumeric, kRussian, 0x80, 1},
    {"OEM punctuation", IsOemAlphaNumeric, 0xFFFF, '-', 0},
};

TEST(CharacterTests, SetTestsTryEachLanguageOfTheSet) {
    for (const SetCase &c : kSetCases) {
        EXPECT_EQ(c.test(c.languages, c.ch), c.expected) << c.what;
    }
}

// Unlike IsAnsiAlphaNumeric, which rejects '7' for an empty set, this test accepts digits with
// language 0 and with unknown bits.
TEST(CharacterTests, IsNumericIgnoresItsLanguage) {
    for (std::uint32_t language : {0u, 1u, 2u, 64u, 0xFFFFFFFFu}) {
        for (int ch = 0; ch < 256; ++ch) {
            EXPECT_EQ(IsNumeric(language, ch), ch >= '0' && ch <= '9' ? 1 : 0) << ch;
        }
    }
}

// The mappings return unsigned char, so results above 0x7F compare as 128 to 255 and not as
// negative numbers.
struct MapCase {
    const char *what;
    unsigned char (*map)(std::uint32_t, int);
    std::uint32_t language;
    int ch;
    int expected;
};

// One table, that of the lowest bit in the low half, does the mapping. With English and Russian
// together 0xD7 stays, as English has no case for it, while Russian alone gives 0xF7. Reversal
// first asks whether the byte is a capital in the set: 0xC9 is none in English, so it is sent
// upward and stays, but with German and French together it goes down to 0xE9.
const MapCase kMapCases[] = {
    {"English table lower-cases À", AnsiToLower, kEnglish | kRussian, 0xC0, 0xE0},
    {"× has no case in the Western tables", AnsiToLower, kEnglish | kRussian, 0xD7, 0xD7},
    {"Cyrillic Ч", AnsiToLower, kRussian, 0xD7, 0xF7},
    {"Cyrillic ё", AnsiToUpper, kRussian, 0xB8, 0xA8},
    {"English table lower-cases É", AnsiToLower, kEnglish, 0xC9, 0xE9},
    {"Š", AnsiToLower, kFrench, 0x8A, 0x9A},
    {"œ", AnsiToUpper, kFrench, 0x9C, 0x8C},
    {"ß keeps its byte", AnsiToUpper, kGerman, 0xDF, 0xDF},
    {"ÿ keeps its byte", AnsiToUpper, kFrench, 0xFF, 0xFF},
    {"÷ keeps its byte", AnsiToUpper, kFrench, 0xF7, 0xF7},
    {"Ž keeps its byte", AnsiToLower, kFrench, 0x8E, 0x8E},
    {"Latin in the Russian table", AnsiToUpper, kRussian, 'q', 'Q'},
    {"Ђ keeps its byte", AnsiToLower, kRussian, 0x80, 0x80},
    {"OEM Ç", OemToLower, kFrench, 0x80, 0x87},
    {"OEM ñ", OemToUpper, kSpanish, 0xA4, 0xA5},
    {"OEM Ø not paired", OemToLower, kFrench, 0x9D, 0x9D},
    {"OEM Russian ё", OemToUpper, kRussian, 0xF1, 0xF0},
    {"OEM Russian є only upward", OemToUpper, kRussian, 0xF3, 0xF2},
    {"OEM Russian Є has no small", OemToLower, kRussian, 0xF2, 0xF2},
    {"OEM Russian п", OemToUpper, kRussian, 0xAF, 0x8F},
    {"OEM Russian р", OemToUpper, kRussian, 0xE0, 0x90},
    {"no language: English table", AnsiToLower, 0, 0xC0, 0xE0},
    {"unknown bit: English table", AnsiToLower, 64, 'A', 'a'},
    {"pair: low half's table", AnsiToLower, kRussian | (kEnglish << 16), 0xA8, 0xB8},
    {"reverse é", AnsiReverse, kEnglish, 0xE9, 0xC9},
    {"reverse É not an English capital", AnsiReverse, kEnglish, 0xC9, 0xC9},
    {"reverse É, French", AnsiReverse, kFrench, 0xC9, 0xE9},
    {"reverse É, set German+French", AnsiReverse, kGerman | kFrench, 0xC9, 0xE9},
    {"reverse Cyrillic Я", AnsiReverse, kRussian, 0xDF, 0xFF},
    {"reverse digit", AnsiReverse, kRussian, '5', '5'},
    {"OEM reverse é", OemReverse, kFrench, 0x82, 0x90},
    {"OEM reverse É", OemReverse, kFrench, 0x90, 0x82},
    {"OEM reverse Russian Ё", OemReverse, kRussian, 0xF0, 0xF1},
};

TEST(Case, CharacterMappings) {
    for (const MapCase &c : kMapCases) {
        EXPECT_EQ(c.map(c.language, c.ch), c.expected) << c.what;
    }
}

TEST(Case, StringFormsMapInPlaceUpToTheTerminator) {
    // The literal is split because a hex escape takes in all hex digits that follow; without the
    // break, \xDF and the letter e would be read as one escape.
    char text[] = "Gr\xC4\xDF"
                  "e \xC9t\xE9";
    EXPECT_EQ(StrAnsiUpper(kGerman, text), text);
    // ß (0xDF) keeps its byte for want of a capital, ä-type capitals such as 0xC4 stay, and 0xE9
    // rises to 0xC9.
    EXPECT_EQ(std::string(text), Bytes({'G', 'R', 0xC4, 0xDF, 'E', ' ', 0xC9, 'T', 0xC9}));
    EXPECT_EQ(StrAnsiLower(kGerman, text), text);
    // Lower-casing does not restore the first text: the G that began as a capital is small now.
    EXPECT_EQ(std::string(text), Bytes({'g', 'r', 0xE4, 0xDF, 'e', ' ', 0xE9, 't', 0xE9}));

    char oem[] = "\x80\xA0z";
    StrOemUpper(kRussian, oem);
    // Bytes 0x80 and 0xA0 are the capital and small form of one Russian letter, so both end as
    // 0x80 here and both as 0xA0 after the next call.
    EXPECT_EQ(std::string(oem), Bytes({0x80, 0x80, 'Z'}));
    StrOemLower(kRussian, oem);
    EXPECT_EQ(std::string(oem), Bytes({0xA0, 0xA0, 'z'}));
}

// The count alone ends the work, so a zero byte in the middle is passed over. With count 3 the 'b'
// behind the zero changes and the 'c' after it does not.
TEST(Case, BuffFormsStopAtTheCountAndPassZeroBytes) {
    std::string text = Bytes({'a', 0, 'b', 'c'});
    StrAnsiUpperBuff(kEnglish, text.data(), 3);
    EXPECT_EQ(text, Bytes({'A', 0, 'B', 'c'}));
    StrAnsiLowerBuff(kEnglish, text.data(), 4);
    EXPECT_EQ(text, Bytes({'a', 0, 'b', 'c'}));
    StrOemUpperBuff(kFrench, text.data(), 2);
    EXPECT_EQ(text, Bytes({'A', 0, 'b', 'c'}));
    StrOemLowerBuff(kFrench, text.data(), 1);
    EXPECT_EQ(text, Bytes({'a', 0, 'b', 'c'}));
}

// Small letters go up and capitals go down, so a second reversal restores letters that have a
// pair, as the two OEM calls show.
TEST(Case, ReverseStringForms) {
    char text[] = "aB\xE9\xC9";
    EXPECT_EQ(StrAnsiReverse(kFrench, text), text);
    EXPECT_EQ(std::string(text), Bytes({'A', 'b', 0xC9, 0xE9}));
    // A count of 2 turns "Ab" back into "aB" and leaves the accented letters behind it alone.
    StrAnsiReverseBuff(kFrench, text, 2);
    EXPECT_EQ(std::string(text), Bytes({'a', 'B', 0xC9, 0xE9}));
    char oem[] = "\x82\x90x";
    StrOemReverse(kFrench, oem);
    EXPECT_EQ(std::string(oem), Bytes({0x90, 0x82, 'X'}));
    StrOemReverseBuff(kFrench, oem, 3);
    EXPECT_EQ(std::string(oem), Bytes({0x82, 0x90, 'x'}));
}

TEST(Case, ReverseOfAStringLongerThan65536ReversesOnlyTheLow16BitsOfItsLength) {
    // 65537 is 0x10001, whose low 16 bits are 1, so one letter is reversed although the string is
    // far longer.
    std::string text(65537, 'a');
    StrAnsiReverse(kEnglish, text.data());
    EXPECT_EQ(text[0], 'A');
    EXPECT_EQ(text.find('A', 1), std::string::npos);
}

// The expected value is exactly -1, 0 or 1, not just a sign.
struct CompareCase {
    const char *what;
    std::uint32_t language;
    std::string a;
    std::string b;
    int expected;
};

// Weights come from the language's sort plane. In English 'Z' weighs 0x5A and 'a' 0x5B, so
// capitals come first; 0xC4 keeps its own value and lands after 'z' at 0x74, whereas German places
// it at 0x42, right after 'A'. The first unequal pair decides, so "b" is greater than "az"; length
// matters only when one string is a prefix of the other.
TEST(Comparison, StringsCompareBySortWeightThenLength) {
    const CompareCase cases[] = {
        {"prefix is less", kEnglish, "ab", "abc", -1},
        {"longer is greater", kEnglish, "abc", "ab", 1},
        {"equal", kEnglish, "abc", "abc", 0},
        {"empty strings", kEnglish, "", "", 0},
        {"empty is less", kEnglish, "", "a", -1},
        {"capitals before small letters", kEnglish, "Z", "a", -1},
        {"first difference decides", kEnglish, "b", "az", 1},
        {"German Ä after A", kGerman, Bytes({0xC4}), "A", 1},
        {"German Ä before B", kGerman, Bytes({0xC4}), "B", -1},
        {"English Ä after every letter", kEnglish, Bytes({0xC4}), "z", 1},
        {"German ß after s", kGerman, Bytes({0xDF}), "s", 1},
        {"German ß before t", kGerman, Bytes({0xDF}), "t", -1},
        {"Russian Ё between Е and Ж", kRussian, Bytes({0xA8}), Bytes({0xC5}), 1},
        {"Russian Ё before Ж", kRussian, Bytes({0xA8}), Bytes({0xC6}), -1},
        {"Latin after Cyrillic", kRussian, "A", Bytes({0xFF}), 1},
        {"brackets after letters in English", kEnglish, "[", "z", 1},
        {"French é between e and ê", kFrench, Bytes({0xE9}), Bytes({0xEA}), -1},
        {"French É before every small letter", kFrench, Bytes({0xC9}), "a", -1},
    };
    for (const CompareCase &c : cases) {
        EXPECT_EQ(StrAnsiCompare(c.language, c.a.c_str(), c.b.c_str()), c.expected) << c.what;
    }
}

TEST(Comparison, CharacterAndOemForms) {
    // Swapping the two characters must swap the sign, and a character equals itself.
    EXPECT_EQ(AnsiCompare(kGerman, 0xC4, 'B'), -1);
    EXPECT_EQ(AnsiCompare(kGerman, 'B', 0xC4), 1);
    EXPECT_EQ(AnsiCompare(kGerman, 0xC4, 0xC4), 0);
    // The OEM forms use weights of their own for the DOS bytes: 0x8E is Ä there and again falls
    // between 'A' and 'B'.
    EXPECT_EQ(OemCompare(kGerman, 0x8E, 'B'), -1); // OEM Ä
    EXPECT_EQ(OemCompare(kGerman, 0x8E, 'A'), 1);
    EXPECT_EQ(OemCompare(kRussian, 0xF0, 0x86), -1);        // Ё before Ж
    EXPECT_EQ(StrOemCompare(kRussian, "\x85", "\xF0"), -1); // Е before Ё
    EXPECT_EQ(StrOemCompare(kRussian, "ab", "a"), 1);
}

TEST(Comparison, BuffFormsCompareExactlyLenPairsIncludingZeroBytes) {
    const std::string a = Bytes({'a', 0, 'b'});
    const std::string b = Bytes({'a', 0, 'c'});
    // The zero bytes compare equal and do not end the comparison. At length 2 the strings are
    // therefore equal, and at length 3 the 'b' against 'c' decides.
    EXPECT_EQ(StrAnsiCompareBuff(kEnglish, a.data(), b.data(), 2), 0);
    EXPECT_EQ(StrAnsiCompareBuff(kEnglish, a.data(), b.data(), 3), -1);
    EXPECT_EQ(StrOemCompareBuff(kEnglish, b.data(), a.data(), 3), 1);
    // No pairs means no difference, so a zero length gives 0.
    EXPECT_EQ(StrAnsiCompareBuff(kEnglish, a.data(), b.data(), 0), 0);
    // 65539 counts as 3.
    EXPECT_EQ(StrAnsiCompareBuff(kEnglish, a.data(), b.data(), 65539), -1);
}

TEST(Comparison, NullStringsCompareAsEmpty) {
    EXPECT_EQ(StrAnsiCompare(kEnglish, nullptr, ""), 0);
    EXPECT_EQ(StrAnsiCompare(kEnglish, nullptr, "a"), -1);
    EXPECT_EQ(StrOemCompare(kEnglish, "a", nullptr), 1);
    // In the counted form a null pointer gives 0 even though the other side holds a character,
    // while the zero-terminated form above ranks null below "a".
    EXPECT_EQ(StrAnsiCompareBuff(kEnglish, nullptr, "a", 1), 0);
}

TEST(AnsiOem, ZeroTerminatedFormsWriteATerminator) {
    const std::string src = Bytes({0xC9, 't', 0xE9, 0x93, 0x99});
    // One byte more than the text, for the terminator these two forms write.
    GuardedBuffer out(src.size() + 1);
    EXPECT_EQ(StrAnsiToOem(kFrench, src.c_str(), out.data()), out.data());
    // Accented letters have DOS counterparts (0xC9 to 0x90, 0xE9 to 0x82), while characters
    // without one are replaced by a lookalike: the curly quote 0x93 by '"' and ™ (0x99) by 'T'.
    EXPECT_EQ(out.Prefix(6), Bytes({0x90, 't', 0x82, '"', 'T', 0}));
    EXPECT_TRUE(out.UntouchedFrom(6));

    const std::string oem = Bytes({0x90, 0xC8, 0xC4});
    GuardedBuffer back(oem.size() + 1);
    EXPECT_EQ(StrOemToAnsi(kFrench, oem.c_str(), back.data()), back.data());
    // A box-drawing byte such as 0xC4 becomes '-', so not all DOS text can be converted back to
    // the same bytes.
    EXPECT_EQ(back.Prefix(4), Bytes({0xC9, 0x80, '-', 0}));
    EXPECT_TRUE(back.UntouchedFrom(4));
}

TEST(AnsiOem, BuffFormsWriteExactlyLenBytes) {
    const std::string src = Bytes({0xC0, 0xFF, 0xA8, 0xB9});
    GuardedBuffer out(4);
    // The return value is the destination, and four source bytes produce exactly four bytes
    // without a terminator.
    EXPECT_EQ(StrAnsiToOemBuff(kRussian, src.data(), out.data(), 4), out.data());
    EXPECT_EQ(out.Prefix(4), Bytes({0x80, 0xEF, 0xF0, 0xFC}));
    EXPECT_TRUE(out.UntouchedFrom(4));

    GuardedBuffer none(4);
    // A zero length must not write a terminator either.
    StrAnsiToOemBuff(kRussian, src.data(), none.data(), 0);
    EXPECT_TRUE(none.UntouchedFrom(0));

    GuardedBuffer back(2);
    StrOemToAnsiBuff(kRussian, "\x80\xEF", back.data(), 2);
    // The two letters return to the bytes they had before the first conversion.
    EXPECT_EQ(back.Prefix(2), Bytes({0xC0, 0xFF}));
    EXPECT_TRUE(back.UntouchedFrom(2));
}

TEST(AnsiOem, InPlaceConversion) {
    std::string text = Bytes({0xE9, 0xE8, 'x'});
    StrAnsiToOemBuff(kFrench, text.data(), text.data(), 3);
    EXPECT_EQ(text, Bytes({0x82, 0x8A, 'x'}));
    // The zero-terminated form also writes in place here: its terminator falls on text[3], where
    // the string already keeps its own zero.
    StrOemToAnsi(kFrench, text.c_str(), text.data());
    EXPECT_EQ(text, Bytes({0xE9, 0xE8, 'x'}));
}

// The English table gives ™ and ® the DOS bytes 0xB0 and 0xB1, and so can bring them back. German
// turns them into 'T' and 0xA9, and Italian reads 0xB0 and 0xB1 both as 0xA6.
TEST(AnsiOem, EnglishTableKeepsTradeMarkAndRegistered) {
    const std::string src = Bytes({0x99, 0xAE});
    char out[3] = {};
    StrAnsiToOemBuff(kEnglish, src.data(), out, 2);
    EXPECT_EQ(std::string(out, 2), Bytes({0xB0, 0xB1}));
    StrAnsiToOemBuff(kGerman, src.data(), out, 2);
    EXPECT_EQ(std::string(out, 2), Bytes({'T', 0xA9}));
    StrOemToAnsiBuff(kEnglish, "\xB0\xB1", out, 2);
    EXPECT_EQ(std::string(out, 2), Bytes({0x99, 0xAE}));
    StrOemToAnsiBuff(kItalian, "\xB0\xB1", out, 2);
    EXPECT_EQ(std::string(out, 2), Bytes({0xA6, 0xA6}));
    // No language: the English table.
    StrAnsiToOemBuff(0, src.data(), out, 2);
    EXPECT_EQ(std::string(out, 2), Bytes({0xB0, 0xB1}));
}

// Counts are 16-bit: 65536 is 0, 65536 + n is n.
TEST(BadInput, BuffCountsUseOnlyTheirLow16Bits) {
    std::string text(8, 'a');
    // With a count that masks to 0 the text stays as it was; 65538 then changes two letters.
    StrAnsiUpperBuff(kEnglish, text.data(), 65536);
    EXPECT_EQ(text, std::string(8, 'a'));
    StrAnsiUpperBuff(kEnglish, text.data(), 65536 + 2);
    EXPECT_EQ(text, "AAaaaaaa");
    // 0x70000 also has low bits of zero, so the two capitals must survive.
    StrOemLowerBuff(kEnglish, text.data(), 0x10000u * 7);
    EXPECT_EQ(text, "AAaaaaaa");

    GuardedBuffer out(8);
    // A large value with an empty low half writes nothing, while 0x00010003 converts three bytes.
    StrAnsiToOemBuff(kEnglish, text.data(), out.data(), 0xFFFF0000u);
    EXPECT_TRUE(out.UntouchedFrom(0));
    StrOemToAnsiBuff(kEnglish, text.data(), out.data(), 0x00010003u);
    EXPECT_EQ(out.Prefix(3), "AAa");
    EXPECT_TRUE(out.UntouchedFrom(3));
}

TEST(BadInput, NullPointersAreLeftAlone) {
    char buf[4] = "abc";
    EXPECT_EQ(StrAnsiLower(kEnglish, nullptr), nullptr);
    // The count of 10 must be ignored when there is no buffer to read.
    EXPECT_EQ(StrOemUpperBuff(kEnglish, nullptr, 10), nullptr);
    EXPECT_EQ(StrAnsiReverse(kEnglish, nullptr), nullptr);
    EXPECT_EQ(StrOemReverseBuff(kEnglish, nullptr, 10), nullptr);
    EXPECT_EQ(StrAnsiToOem(kEnglish, nullptr, buf), buf);
    // A null source leaves the old text in place; it is not treated as an empty string, which
    // would have put a terminator at the front.
    EXPECT_EQ(std::string(buf), "abc");
    EXPECT_EQ(StrAnsiToOem(kEnglish, "x", nullptr), nullptr);
    EXPECT_EQ(StrOemToAnsiBuff(kEnglish, nullptr, buf, 3), buf);
    EXPECT_EQ(StrAnsiToOemBuff(kEnglish, "xyz", nullptr, 3), nullptr);
    EXPECT_EQ(std::string(buf), "abc");
}

TEST(BadInput, LanguageWithoutAnyOfTheSixBitsUsesTheEnglishTable) {
    // These values lack all six bits in the low half: 0x10000 has English in the high half only,
    // and 0xFFC0 sets the ten bits above the six.
    for (std::uint32_t language : {0u, 64u, 0x8000u, 0x10000u, 0xFFC0u}) {
        for (int ch = 0; ch < 256; ++ch) {
            // Comparing against the English result for all 256 bytes shows that the fallback is
            // the complete table and not just its letters.
            EXPECT_EQ(AnsiToLower(language, ch), AnsiToLower(kEnglish, ch));
            EXPECT_EQ(OemToUpper(language, ch), OemToUpper(kEnglish, ch));
            EXPECT_EQ(AnsiCompare(language, ch, 'M'), AnsiCompare(kEnglish, ch, 'M'));
        }
        EXPECT_EQ(AnsiReverse(language, 'a'), 'A');
        // Reversal tests the (empty) set: nothing is a capital, so all go up.
        EXPECT_EQ(AnsiReverse(language, 'A'), 'A');
    }
}

} // namespace char_ops_test
} // namespace
