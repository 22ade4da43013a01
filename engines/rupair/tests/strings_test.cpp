/*
 * Runs the C-style string routines of rupair/strings.h on small local buffers and checks the text,
 * the return value and, for many of the writers, the bytes behind the text. Most tests walk a
 * table of cases. The sizes given to CopyString, CopySubstring, AppendSubstring and ConcatStrings
 * count characters without the terminator, so a target needs size + 1 bytes. The tests share only
 * the guard byte and the Guarded template, so they can run in any order.
 */
#include "rupair/strings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace rupair {
namespace {

// Must not occur in a text that a test copies: an overrun that wrote this same character would go
// unnoticed.
constexpr char kGuard = '~';

// A target buffer prefilled with a guard byte, so that a write past the
// bound shows.
template <std::size_t N> struct Guarded {
    std::array<char, N> bytes;
    Guarded() { bytes.fill(kGuard); }
    char *data() { return bytes.data(); }
    // Needs a terminator from the routine under test, because the fill contains no zero byte that
    // would end the read.
    std::string str() const { return std::string(bytes.data()); }
    // The index is the first byte that must still hold the guard. After a text of n characters
    // that is n + 1, as the terminator sits at n; 0 demands a wholly unwritten buffer.
    bool UntouchedFrom(std::size_t i) const {
        for (; i < N; ++i) {
            if (bytes[i] != kGuard) {
                return false;
            }
        }
        return true;
    }
};

TEST(CopyString, CutsAtSizeAndTerminates) {
    const std::string fifty(50, 'q');
    Guarded<64> dst;
    CopyString(fifty.c_str(), dst.data(), 40);
    EXPECT_EQ(dst.str(), std::string(40, 'q'));
    // The 40 characters fill indexes 0 to 39 and the terminator goes to 40, so 41 is the first
    // byte out of bounds.
    EXPECT_TRUE(dst.UntouchedFrom(41));
}

// A copy within one buffer gives what a copy through a buffer apart gives, whichever way and
// however far the text moves, and whatever the bound.
TEST(CopyString, WithinOneBufferAsThroughACopy) {
    // Distinct letters make a shifted or repeated byte visible. The furthest placement uses 12 +
    // 26 + 1 = 39 of the 64 bytes.
    const std::string text = "abcdefghijklmnopqrstuvwxyz";
    const int length = static_cast<int>(text.size());
    for (int from = 0; from <= 12; ++from)
        for (int to = 0; to <= 12; ++to)
            for (const std::int16_t size :
                 {std::int16_t{0}, std::int16_t{5}, std::int16_t{13}, std::int16_t{40}}) {
                std::array<char, 64> bytes;
                bytes.fill(kGuard);
                std::memcpy(bytes.data() + from, text.c_str(), text.size() + 1);
                // Taken after the source is in place, so leftovers of the source outside the
                // target are expected to survive as well.
                std::array<char, 64> want = bytes;
                // With size 5 five letters move, with size 40 all 26. With size 0 only the
                // terminator is written, at index to.
                const int n = std::min<int>(size, length);
                std::memcpy(want.data() + to, text.c_str(), static_cast<std::size_t>(n));
                want[static_cast<std::size_t>(to + n)] = '\0';
                // For from 0, to 3 and size 13 the letters a to m must land on indexes 3 to 15. A
                // plain forward loop would overwrite index 3 before reading it and repeat "abc".
                CopyString(bytes.data() + from, bytes.data() + to, size);
                EXPECT_EQ(bytes, want) << from << " to " << to << ", size " << size;
            }
}

TEST(CopySubstring, Cases) {
    struct Case {
        const char *src;
        std::int16_t start, count, size;
        const char *expected;
    };
    // start counts from 0, so start 2 with count 3 gives "cde". A negative start, or a count or
    // size of zero or less, still writes an empty string instead of leaving the target alone.
    const Case cases[] = {
        {"abcdef", 2, 3, 10, "cde"}, {"abcdef", 0, 6, 4, "abcd"}, {"abcdef", 1, 0, 10, ""},
        {"abcdef", 1, -2, 10, ""},   {"abcdef", 1, 3, 0, ""},     {"abcdef", -1, 3, 10, ""},
    };
    for (const Case &c : cases) {
        Guarded<16> dst;
        CopySubstring(c.src, c.start, c.count, dst.data(), c.size);
        EXPECT_EQ(dst.str(), c.expected) << c.start << "," << c.count << "," << c.size;
        EXPECT_TRUE(dst.UntouchedFrom(std::strlen(c.expected) + 1));
    }
}

TEST(CopySubstring, CopiesPastATerminatorInsideTheSource) {
    const char src[] = {'a', '\0', 'b', 'c', '\0'};
    std::array<char, 8> dst{};
    // The count ends this copy, not the zero at index 1. That is why the check uses memcmp, where
    // a string comparison would stop after the 'a'.
    CopySubstring(src, 0, 4, dst.data(), 7);
    EXPECT_EQ(std::memcmp(dst.data(), src, 4), 0);
    EXPECT_EQ(dst[4], '\0');
}

TEST(CopyUntilChar, StopsAtStopEndOrCount) {
    struct Case {
        const char *src;
        char stop;
        std::int16_t count;
        const char *expected;
    };
    // One row for each way to end: the stop character, which is not copied, the end of the source,
    // and the count. With count 3 the terminator goes to index 3, so the target needs count + 1
    // bytes.
    const Case cases[] = {
        {"ab-cd", '-', 10, "ab"},
        {"abcd", '-', 10, "abcd"},
        {"abcdef", '-', 3, "abc"},
        {"-x", '-', 5, ""},
    };
    for (const Case &c : cases) {
        Guarded<16> dst;
        CopyUntilChar(c.src, c.stop, dst.data(), c.count);
        EXPECT_EQ(dst.str(), c.expected) << c.src;
        EXPECT_TRUE(dst.UntouchedFrom(std::strlen(c.expected) + 1));
    }
}

TEST(AppendSubstring, KeepsTheWholeWithinSize) {
    struct Case {
        const char *initial;
        const char *src;
        std::int16_t start, count, size;
        const char *expected;
    };
    // size bounds the joined text, not the added part: "ab" with size 4 has room for two of the
    // three characters and becomes "abxy".
    const Case cases[] = {
        {"ab", "xyz", 1, 2, 10, "abyz"},      {"ab", "xyz", 0, 3, 4, "abxy"},
        {"abcd", "xyz", 0, 3, 4, "abcd"},     // already full
        {"abcdef", "xyz", 0, 3, 4, "abcdef"}, // over full: unchanged
        {"ab", "xyz", 2, 9, 10, "abz"},       // the source ends first
    };
    for (const Case &c : cases) {
        Guarded<16> dst;
        // The initial text has to be there before the call, since its terminator marks where
        // appending starts.
        std::strcpy(dst.data(), c.initial);
        AppendSubstring(c.src, c.start, c.count, dst.data(), c.size);
        EXPECT_EQ(dst.str(), c.expected) << c.initial << "+" << c.src;
        EXPECT_TRUE(
            dst.UntouchedFrom(std::max(std::strlen(c.expected), std::strlen(c.initial)) + 1));
    }
}

TEST(ConcatStrings, JoinsIntoEitherSourceAndCuts) {
    std::array<char, 100> s{};
    const std::string eighty(80, 'a');
    std::strcpy(s.data(), eighty.c_str());
    // The target is also the first source. 80 + 10 characters are cut at 86, which leaves six of
    // the ten b's.
    ConcatStrings(s.data(), "bbbbbbbbbb", s.data(), 86);
    EXPECT_EQ(std::string(s.data()), eighty + "bbbbbb");

    std::array<char, 16> t{};
    std::strcpy(t.data(), "tail");
    // Here the target is the second source. Writing "head-" straight into it would destroy "tail"
    // before it was read.
    ConcatStrings("head-", t.data(), t.data(), 15);
    EXPECT_EQ(std::string(t.data()), "head-tail");
}

TEST(ConcatStrings, SizeAboveTheWorkBufferIsHeldTo255) {
    const std::string a(200, 'a');
    const std::string b(200, 'b');
    // Large enough for 390 characters and a terminator, so the cut at 255 comes from the routine
    // and not from the room in the target.
    std::array<char, 400> dst;
    dst.fill(kGuard);
    ConcatStrings(a.c_str(), b.c_str(), dst.data(), 390);
    EXPECT_EQ(std::strlen(dst.data()), 255u);
    EXPECT_EQ(dst[256], kGuard);
}

TEST(CodeChars, CopyAndCompareAtMostThirty) {
    const std::string src(40, 'c');
    Guarded<40> dst;
    CopyCodeChars(src.c_str(), dst.data(), 35);
    // Built with an explicit length because CopyCodeChars writes no terminator: byte 30 must still
    // be the guard, although 35 characters were asked for.
    EXPECT_EQ(std::string(dst.data(), 30), std::string(30, 'c'));
    EXPECT_TRUE(dst.UntouchedFrom(30));

    Guarded<40> none;
    CopyCodeChars(src.c_str(), none.data(), 0);
    EXPECT_TRUE(none.UntouchedFrom(0));

    std::string a(40, 'x');
    std::string b = a;
    // Index 32 lies beyond the thirty compared characters, so the strings still count as equal
    // with a length of 40.
    b[32] = 'y';
    EXPECT_EQ(CodeCharsEqual(a.c_str(), b.c_str(), 40), 1);
    // Index 29 is the thirtieth character: a length of 29 stops just before it, a length of 30
    // includes it.
    b[29] = 'y';
    EXPECT_EQ(CodeCharsEqual(a.c_str(), b.c_str(), 29), 1);
    EXPECT_EQ(CodeCharsEqual(a.c_str(), b.c_str(), 30), 0);
    // A length of zero gives 0, even for a string compared with itself.
    EXPECT_EQ(CodeCharsEqual(a.c_str(), a.c_str(), 0), 0);
}

TEST(FillWithChar, StopsAtTheTerminator) {
    // The array holds a, b, c, zero, d, e, zero. Filling ends at the first zero, so the 'd' at
    // index 4 stays.
    char s[] = "abc\0de";
    EXPECT_EQ(FillWithChar(s, '*'), s);
    EXPECT_STREQ(s, "***");
    EXPECT_EQ(s[4], 'd');
}

TEST(DeleteChars, Cases) {
    struct Case {
        const char *initial;
        std::int16_t index, count;
        const char *expected;
    };
    // index counts from 0 and a count past the end is cut: index 4 with count 5 removes just "ef".
    // An index on the terminator (6), beyond it (9) or below zero changes nothing.
    const Case cases[] = {
        {"abcdef", 4, 5, "abcd"},   {"abcdef", 1, 2, "adef"},    {"abcdef", 6, 1, "abcdef"},
        {"abcdef", 9, 1, "abcdef"}, {"abcdef", -1, 2, "abcdef"}, {"abcdef", 0, 0, "abcdef"},
        {"abcdef", 0, 6, ""},
    };
    for (const Case &c : cases) {
        char s[16];
        std::strcpy(s, c.initial);
        DeleteChars(s, c.index, c.count);
        EXPECT_STREQ(s, c.expected) << c.index << "," << c.count;
    }
}

TEST(TrimTrailingBlanks, RemovesOnlyTrailingBlanks) {
    char a[] = " a b   ";
    TrimTrailingBlanks(a);
    EXPECT_STREQ(a, " a b");
    // Nothing but blanks: trimming has to stop at the start of the buffer and leave an empty
    // string.
    char b[] = "   ";
    TrimTrailingSpaces(b);
    EXPECT_STREQ(b, "");
    char c[] = "";
    TrimTrailingBlanks(c);
    EXPECT_STREQ(c, "");
}

// Padded fields: runs of blanks of every length up to past two words, after
// texts that hold long blank runs of their own, end in a blank-like letter or
// are a single letter.
TEST(TrimTrailingBlanks, RemovesRunsOfAnyLengthAfterAnyText) {
    // The tab and 0xA0 must survive, as only the plain space is trimmed; 0xA0 is a small letter in
    // code page 866.
    const char *texts[] = {"", "a", "abcdefg", "abcdefgh", "a         b", "x\t", "\xa0"};
    for (const char *text : texts) {
        for (int blanks = 0; blanks <= 20; ++blanks) {
            std::string padded = std::string(text) + std::string(blanks, ' ');
            // Sized to the padded text plus its terminator, with no spare bytes behind it.
            std::vector<char> buffer(padded.begin(), padded.end());
            buffer.push_back('\0');
            TrimTrailingBlanks(buffer.data());
            EXPECT_STREQ(buffer.data(), text) << '"' << text << "\" + " << blanks;
        }
    }
}

TEST(LengthPrefixed, RoundTripsInPlace) {
    // Byte 0 is the length. Conversion moves the five letters down by one and puts the terminator
    // at index 5, so both forms fit in the same six bytes.
    char buf[8] = {5, 'h', 'e', 'l', 'l', 'o', 'X', 'Y'};
    PrefixedToZeroTerminated(buf);
    EXPECT_STREQ(buf, "hello");
    EXPECT_EQ(ZeroTerminatedToPrefixed(buf), 5);
    const char expected[] = {5, 'h', 'e', 'l', 'l', 'o'};
    EXPECT_EQ(std::memcmp(buf, expected, sizeof expected), 0);

    // A zero byte is both a length of 0 and a terminator, so the empty string reads the same in
    // either form.
    char empty[2] = {'\0', 'z'};
    EXPECT_EQ(ZeroTerminatedToPrefixed(empty), 0);
    EXPECT_EQ(empty[0], 0);
    PrefixedToZeroTerminated(empty);
    EXPECT_STREQ(empty, "");
}

TEST(LengthPrefixed, LongestPrefixedStringConvertsBothWays) {
    std::array<char, 257> buf;
    buf.fill('m');
    // 255 is the largest length one byte can hold. Where char is signed it is stored as -1, so the
    // length has to be read as unsigned.
    buf[0] = static_cast<char>(255);
    PrefixedToZeroTerminated(buf.data());
    EXPECT_EQ(std::strlen(buf.data()), 255u);
    EXPECT_EQ(ZeroTerminatedToPrefixed(buf.data()), 255);
    EXPECT_EQ(static_cast<unsigned char>(buf[0]), 255);
}

TEST(LengthPrefixed, OverlongStringIsCutTo255) {
    std::array<char, 301> buf;
    buf.fill('k');
    buf[300] = '\0';
    // Of 300 characters 255 are kept, at indexes 1 to 255. The old terminator at index 300 is not
    // moved.
    EXPECT_EQ(ZeroTerminatedToPrefixed(buf.data()), 255);
    EXPECT_EQ(static_cast<unsigned char>(buf[0]), 255);
    EXPECT_EQ(buf[255], 'k');
    EXPECT_EQ(buf[300], '\0');
}

TEST(CharPos, PositionsAndMembership) {
    // Positions count from 1, which leaves 0 free to mean absent. The first of two matches is
    // reported.
    EXPECT_EQ(CharPos('-', "abcd-e-f"), 5);
    EXPECT_EQ(CharPos('x', ""), 0);
    EXPECT_EQ(CharPos('z', "abc"), 0);
    // The terminator is not a member of the text, so searching for zero finds nothing.
    EXPECT_EQ(CharPos(0, "abc"), 0);
    EXPECT_EQ(CharPos(0x100 + 'b', "abc"), 2); // only the low byte counts
    const char cyrillic[] = {'a', static_cast<char>(0xE5), '\0'};
    EXPECT_EQ(CharPos(0xE5, cyrillic), 2);
    // Where char is signed this argument arrives as a negative int and must still match the same
    // byte.
    EXPECT_EQ(CharPos(static_cast<char>(0xE5), cyrillic), 2);
}

TEST(FindAnyChar, GivesThePositionInTheSet) {
    // The result is a position in the second argument, not the first: 'z' is third in both here,
    // while "bz" gives 2 because 'b' is second in the set.
    EXPECT_EQ(FindAnyChar("xyz", "abz"), 3);
    EXPECT_EQ(FindAnyChar("bz", "abz"), 2);
    EXPECT_EQ(FindAnyChar("xyw", "abz"), 0);
    EXPECT_EQ(FindAnyChar("", "abz"), 0);
}

TEST(SubstringSearches, Cases) {
    struct Case {
        const char *needle;
        const char *text;
        std::int16_t substringPos, searchSubstring;
    };
    // Both searches give positions from 1 and differ in these rows only for an empty needle: 1
    // from SubstringPos, 0 from SearchSubstring. "bcb" also occurs at 4 in "abcbcb", overlapping
    // the match at 2 that is returned.
    const Case cases[] = {
        {"ab", "cab", 2, 2},
        {"aab", "aaab", 2, 2}, // a match that begins inside a failed
                               // candidate
        {"abc", "ab", 0, 0},
        {"", "abc", 1, 0},
        {"x", "abc", 0, 0},
        {"abc", "abc", 1, 1},
        {"bcb", "abcbcb", 2, 2},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(SubstringPos(c.needle, c.text), c.substringPos) << c.needle << " in " << c.text;
        EXPECT_EQ(SearchSubstring(c.needle, c.text), c.searchSubstring)
            << c.needle << " in " << c.text;
    }
}

TEST(FindLastChar, LastOccurrenceOrTerminator) {
    const char *s = "a/b/c";
    EXPECT_EQ(FindLastChar(s, '/'), s + 3);
    EXPECT_EQ(FindLastChar(s, 'x'), nullptr);
    // The terminator counts as part of the string here, unlike in CharPos.
    EXPECT_EQ(FindLastChar(s, '\0'), s + 5);
}

TEST(SpanOfSet, CountsLeadingMembers) {
    EXPECT_EQ(SpanOfSet("123abc", "0123456789"), 3);
    EXPECT_EQ(SpanOfSet("", "abc"), 0);
    EXPECT_EQ(SpanOfSet("abc", ""), 0);
    // Bytes above 0x7F must match like any others; the span ends at the 'a'.
    const char high[] = {static_cast<char>(0xA0), static_cast<char>(0xA0), 'a', '\0'};
    const char set[] = {static_cast<char>(0xA0), '\0'};
    EXPECT_EQ(SpanOfSet(high, set), 2);
}

TEST(CompareStrings, UnsignedBytesAndPrefixes) {
    // 0xA0 must sort after 'z' (0x7A). Compared as signed char it would be negative and sort
    // first.
    const char withA0[] = {'a', static_cast<char>(0xA0), '\0'};
    struct Case {
        const char *a;
        const char *b;
        std::int16_t expected;
    };
    const Case cases[] = {
        {"ab", "abc", -1},  {"abc", "ab", 1}, {"abc", "abc", 0}, {withA0, "az", 1},
        {"az", withA0, -1}, {"", "", 0},      {"b", "abc", 1},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(CompareStrings(c.a, c.b), c.expected);
        EXPECT_EQ(StringsEqual(c.a, c.b), c.expected == 0 ? 1 : 0);
    }
}

TEST(ParseDecimal, DigitsOnly) {
    struct Case {
        const char *text;
        std::int16_t result, value;
    };
    const Case cases[] = {
        {"1234", 1, 1234}, {"", 1, 0},          {"12a4", 0, 12},      {"x", 0, 0},
        {"-5", 0, 0},      {"32767", 1, 32767}, {"32768", 1, -32768}, // the value is 16 bits wide
    };
    for (const Case &c : cases) {
        // A preset that no row expects, so a value of 0 shows that the routine wrote it. It writes
        // on failure too: "12a4" returns 0 but leaves 12, the digits before the letter.
        std::int16_t value = 99;
        EXPECT_EQ(ParseDecimal(c.text, &value), c.result) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
}

TEST(CaseMapping, Cp866LettersOnly) {
    struct Case {
        int small, capital;
    };
    // Pairs of code page 866: Latin, Cyrillic in the low and the high block.
    const Case pairs[] = {{'a', 'A'},   {'z', 'Z'},   {0xA0, 0x80}, {0xA5, 0x85},
                          {0xAF, 0x8F}, {0xE0, 0x90}, {0xE5, 0x95}, {0xEF, 0x9F}};
    // The Cyrillic pairs lie at two distances: 0xA0 to 0x80 is 0x20, while 0xE0 to 0x90 is 0x50.
    // One offset for all letters would break the high block.
    for (const Case &c : pairs) {
        EXPECT_EQ(static_cast<unsigned char>(UpperCaseCp866(nullptr, static_cast<char>(c.small))),
                  c.capital);
        EXPECT_EQ(static_cast<unsigned char>(LowerCaseCp866(nullptr, static_cast<char>(c.capital))),
                  c.small);
    }
    // Bytes without a letter class stay as they are, Io (0xF0, 0xF1) included.
    const int unchanged[] = {0xF0, 0xF1, '1', '@', '[', 0xB0, 0xC2, 0xFF, 0};
    // '@' and '[' are the neighbours of 'A' and 'Z', so they catch a range that is one too wide.
    for (int c : unchanged) {
        EXPECT_EQ(static_cast<unsigned char>(UpperCaseCp866(static_cast<char>(c))), c);
        EXPECT_EQ(static_cast<unsigned char>(LowerCaseCp866(static_cast<char>(c))), c);
    }
    EXPECT_EQ(UpperCaseCp866('A'), 'A');
    EXPECT_EQ(LowerCaseCp866('a'), 'a');
}

TEST(OneCharacterTests, Table) {
    struct Case {
        int c;
        std::int16_t apostrophe, letterS, separator, aOrI;
    };
    // The sets are uneven on purpose of the table: 'i' passes the last test but 'a' does not, and
    // 0xC2 counts as an apostrophe while the backquote does not.
    const Case cases[] = {
        {'\'', 1, 0, 0, 0}, {0xC2, 1, 0, 0, 0}, {'S', 0, 1, 0, 0}, {'s', 0, 1, 0, 0},
        {'&', 0, 0, 1, 0},  {'#', 0, 0, 1, 0},  {'A', 0, 0, 0, 1}, {'I', 0, 0, 0, 1},
        {'i', 0, 0, 0, 1},  {'a', 0, 0, 0, 0},  {'`', 0, 0, 0, 0}, {0, 0, 0, 0, 0},
    };
    for (const Case &k : cases) {
        const char c = static_cast<char>(k.c);
        EXPECT_EQ(IsApostrophe(nullptr, c), k.apostrophe) << k.c;
        EXPECT_EQ(IsLetterS(nullptr, c), k.letterS) << k.c;
        // Shares the letterS column, so both names must give the same answer for each character.
        EXPECT_EQ(IsLetterSAlias(nullptr, c), k.letterS) << k.c;
        EXPECT_EQ(IsVariantSeparator(nullptr, c), k.separator) << k.c;
        EXPECT_EQ(IsAOrI(nullptr, c), k.aOrI) << k.c;
    }
}

} // namespace
} // namespace rupair
