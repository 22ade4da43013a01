/*
 * Fixes the conventions of the C string helpers. Searches count positions from 1 and use 0 for not
 * found, while the copying and editing calls take offsets from 0. The copies tested for a result
 * return the place in the source where they stopped, and several helpers have a fixed limit of 30,
 * 86 or 256 bytes. The expected values include the unusual answers for empty, overlong and
 * malformed input.
 */
#include "feframework/strings.h"

#include "platform/oem_literal.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace feframework {
namespace {

TEST(Strings, Searches) {
    struct Case {
        const char *what;
        // The calls run while the table is being filled, so by the time of the loop only the label
        // tells which one failed.
        std::int16_t got, expected;
    };
    // The terminator counts as a character for LastCharPos, at 4 in "abc", but not for CharPos.
    // AnyCharPos tries the set in order: b is found at 2 before a is tried. FindSubstringPos
    // resumes at the mismatching character: "aab" in "aaab" fails at the third a, resumes there
    // and misses the match at 2, which SubstringPos finds.
    const Case kCases[] = {
        {"CharPos NUL", CharPos(0, "abc"), 0},
        {"CharPos c", CharPos('c', "abc"), 3},
        {"CharPos low byte only", CharPos(0x100 + 'b', "abc"), 2},
        {"LastCharPos NUL", LastCharPos(0, "abc"), 4},
        {"LastCharPos a", LastCharPos('a', "abca"), 4},
        {"LastCharPos absent", LastCharPos('z', "abca"), 0},
        {"AnyCharPos empty set", AnyCharPos("", "abc"), 0},
        {"AnyCharPos in set order", AnyCharPos("ba", "ab"), 2},
        {"SubstringPos empty needle", SubstringPos("", "abc"), 1},
        {"FindSubstringPos empty needle", FindSubstringPos("", "abc"), 0},
        {"SubstringPos overlapping start", SubstringPos("aab", "aaab"), 2},
        // The own search gives up a start at its first mismatch and goes on from there.
        {"FindSubstringPos overlapping start", FindSubstringPos("aab", "aaab"), 0},
        {"FindSubstringPos found", FindSubstringPos("cd", "abcde"), 3},
        {"FindSubstringPos after a mismatch", FindSubstringPos("ab", "aab"), 2},
        {"FindSubstringPos longer needle", FindSubstringPos("abcd", "abc"), 0},
        {"FindSubstringPos at the end", FindSubstringPos("ca", "abca"), 3},
        {"FindSubstringPos mismatch at the terminator", FindSubstringPos("ab", "xa"), 0},
    };
    for (const Case &c : kCases)
        EXPECT_EQ(c.got, c.expected) << c.what;
}

TEST(Strings, Comparisons) {
    // In code page 850 é is one byte above 0x7F. Compared as signed characters it would be
    // negative and come before z.
    const std::string e = std::string(platform::oem850("é"));
    EXPECT_EQ(CompareStrings("ab", "abc"), -1);
    EXPECT_EQ(CompareStrings("abc", "ab"), 1);
    EXPECT_EQ(CompareStrings("ab", "ab"), 0);
    // Bytes above 0x7F compare above the ASCII letters.
    EXPECT_EQ(CompareStrings(e.c_str(), "z"), 1);
    EXPECT_EQ(CompareStrings("z", e.c_str()), -1);
    EXPECT_EQ(StrEqual("", ""), 1);
    EXPECT_EQ(StrEqual("ab", "abc"), 0);
    const char a[40] = "0123456789012345678901234567890123456";
    char b[40];
    std::memcpy(b, a, sizeof b);
    // Index 35 lies beyond the 30 bytes compared, although 40 are asked for; index 29, changed
    // further down, is the last one that counts.
    b[35] = 'X';
    EXPECT_EQ(CodePrefixEqual(a, b, 40), 1) << "only 30 bytes count";
    b[29] = 'X';
    EXPECT_EQ(CodePrefixEqual(a, b, 40), 0);
    // A count of 0 answers "not equal", even for the same text.
    EXPECT_EQ(CodePrefixEqual(a, a, 0), 0);
    // The byte for é in code page 850 differs from its UTF-16 value, so the two sides match only
    // if the byte is converted first.
    EXPECT_EQ(StrEqualWide(platform::oem850("été").data(), u"été"), 1);
    EXPECT_EQ(StrEqualWide(platform::oem850("été").data(), u"ete"), 0);
    EXPECT_EQ(WideStrEqual(u"ab", u"ab"), 1);
    EXPECT_EQ(WideStrEqual(u"ab", u"abc"), 0);
}

TEST(Strings, CopyCharsIsCappedAt256) {
    struct Case {
        std::int16_t n;
        int copied;
    };
    const Case kCases[] = {{300, 256}, {0, 0}, {-1, 0}, {5, 5}};
    for (const Case &c : kCases) {
        unsigned char source[300];
        unsigned char target[300];
        std::memset(source, 'a', sizeof source);
        std::memset(target, '.', sizeof target);
        CopyChars(source, target, c.n);
        // The two buffers hold different fill characters, so the leading run of a's in the target
        // is the number of bytes copied.
        int copied = 0;
        while (copied < 300 && target[copied] == 'a')
            ++copied;
        EXPECT_EQ(copied, c.copied) << c.n;
    }
}

TEST(Strings, CopyingAndEditing) {
    const char source[] = "abcdef";
    char out[16] = "zz";
    // Ten characters are asked for from offset 2, but the limit of 3 wins: "cde" is copied and the
    // result points behind it, at offset 5. With a count of 0 the result is the start of the
    // source, not offset 2.
    EXPECT_EQ(CopySubstring(source, 2, 10, out, 3), source + 5);
    EXPECT_STREQ(out, "cde");
    EXPECT_EQ(CopySubstring(source, 2, 0, out, 3), source);
    EXPECT_STREQ(out, "");

    const char list[] = "ab,cd";
    // The result points at the separator, not behind it, so a caller has to step over it before
    // the next piece. If the limit is reached first it points at the next uncopied character, and
    // without a separator at the terminator.
    EXPECT_EQ(CopyUntilChar(list, ',', out, 10), list + 2);
    EXPECT_STREQ(out, "ab");
    EXPECT_EQ(CopyUntilChar(list, ',', out, 1), list + 1);
    EXPECT_STREQ(out, "a");
    EXPECT_EQ(CopyUntilChar(list, ';', out, 10), list + 5);
    EXPECT_STREQ(out, "ab,cd");

    char buffer[8] = "ab";
    // The 4 limits the whole length of the buffer, not the part added: two characters fit behind
    // "ab", and the second call adds none.
    AppendSubstring("xyz", 0, 3, buffer, 4);
    EXPECT_STREQ(buffer, "abxy");
    AppendSubstring("xyz", 0, 3, buffer, 4);
    EXPECT_STREQ(buffer, "abxy");

    struct DeleteCase {
        const char *text;
        std::int16_t p, n;
        const char *left;
    };
    // A count past the end cuts only to the end, and an offset at or behind the terminator leaves
    // the text alone.
    const DeleteCase kDeletes[] = {{"abcdef", 2, 10, "ab"},
                                   {"abc", 3, 1, "abc"},
                                   {"abc", 5, 1, "abc"},
                                   {"abcdef", 1, 2, "adef"}};
    for (const DeleteCase &c : kDeletes) {
        char text[16];
        std::strcpy(text, c.text);
        DeleteChars(text, c.p, c.n);
        EXPECT_STREQ(text, c.left) << c.text << " " << c.p << " " << c.n;
    }

    char text86[kText86 + 1];
    std::memset(text86, 'a', 80);
    text86[80] = '\0';
    // 80 and 10 characters would make 90; the last four are dropped, so index 85 holds the final
    // b.
    AppendText86(text86, "bbbbbbbbbb");
    EXPECT_EQ(std::strlen(text86), 86u);
    EXPECT_EQ(text86[85], 'b');
}

TEST(Strings, ParseDecimal16) {
    struct Case {
        const char *text;
        int result;
        std::int16_t value;
    };
    // Digits before a bad character are kept although the result is 0. 40000 wraps to -25536 and
    // still counts as success, as does the empty text with value 0.
    const Case kCases[] = {
        {"12x", 0, 12},      {"40000", 1, static_cast<std::int16_t>(40000 - 65536)},
        {"", 1, 0},          {"x1", 0, 0},
        {"32767", 1, 32767},
    };
    for (const Case &c : kCases) {
        // Starting from -5 shows that the value is written even when parsing fails: "x1" leaves 0.
        std::int16_t value = -5;
        EXPECT_EQ(ParseDecimal16(c.text, value), c.result) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
}

} // namespace
} // namespace feframework
