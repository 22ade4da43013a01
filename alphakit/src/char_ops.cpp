// Character tests, case, comparison and the one-language ANSI/OEM
// conversions: each is a lookup in the language's table.
#include "char_ops.h"

#include "alphakit/alphakit.h"
#include "char_tables.h"
#include "platform/export.h"

#include <cstring>

namespace alphakit {
namespace {

// Answers character tests and maps or compares bytes by looking each byte up in one plane of a
// language's table. The exported functions pick the plane and the length, then hand over to shared
// helpers: TestSet for classes, MapBytes for case and code page changes, CompareBytes for sort
// order, and ReverseCase, which joins a class test to a mapping. Tests try every language of a set
// until one succeeds, while mappings and comparisons use the single table that TableOf selects.
// The shared loops process whatever count they get, so a 16-bit limit has to be applied by the
// caller.
bool IsDigit(int ch) {
    const unsigned c = static_cast<unsigned>(ch) & 0xFFu;
    return c >= '0' && c <= '9';
}

// What TestSet demands of the class byte, which is 0 for no letter, 1 for a small and 2 for a
// capital one.
enum class ClassTest { Letter, Capital, Small, LetterOrDigit };

// Tries the languages of the set from bit 1 upward; the first success wins.
int TestSet(std::uint32_t languages, Plane plane, ClassTest test, int ch) {
    // Index i, bit 1 << i and charTables[i] stand for the same language, so a set of 6 tries table
    // 1 (Russian) and then table 2 (German). Bits above the low 16 are masked off and select
    // nothing.
    for (std::size_t i = 0; i < kLanguageCount; ++i) {
        if (!((languages & kCount16Mask) & (1u << i))) {
            continue;
        }
        const std::uint8_t cls = Lookup(Tables().charTables[i], plane, ch);
        bool ok = false;
        switch (test) {
        case ClassTest::Letter:
            ok = cls != kNotALetter;
            break;
        case ClassTest::Capital:
            ok = cls == kCapitalLetter;
            break;
        case ClassTest::Small:
            ok = cls == kSmallLetter;
            break;
        case ClassTest::LetterOrDigit:
            // The digit check sits inside the loop on purpose: it is reached only for a language
            // in the set, which is why an empty set rejects digits too.
            ok = cls != kNotALetter || IsDigit(ch);
            break;
        }
        if (ok) {
            return 1;
        }
    }
    return 0;
}

// Each comparison yields 0 or 1, so a difference of 5 gives 1 - 0 = 1 and one of -5 gives 0 - 1 =
// -1.
int Sign(int difference) {
    return (difference > 0) - (difference < 0);
}

// The sort planes are permutations, so two different bytes never share a weight. A result of 0
// therefore means the bytes are identical, and a capital and its small letter always compare as
// different.
int CompareBytes(const CharTable &table, Plane plane, const char *a, const char *b,
                 std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const int wa = Lookup(table, plane, a[i]);
        const int wb = Lookup(table, plane, b[i]);
        if (wa != wb) {
            return Sign(wa - wb);
        }
    }
    return 0;
}

int CompareStrings(std::uint32_t language, Plane plane, const char *a, const char *b) {
    // A null string gets length 0, which makes common 0 as well, so CompareBytes is never called
    // with a null pointer.
    const std::size_t la = a ? (std::strlen(a) & kCount16Mask) : 0;
    const std::size_t lb = b ? (std::strlen(b) & kCount16Mask) : 0;
    const std::size_t common = la < lb ? la : lb;
    const int result = common ? CompareBytes(TableOf(language), plane, a, b, common) : 0;
    if (result != 0) {
        return result;
    }
    // Both lengths are at most 65535, so the subtraction fits an int. For "ab" and "abc" the two
    // common bytes are equal and 2 - 3 gives -1.
    return Sign(static_cast<int>(la) - static_cast<int>(lb));
}

// The language argument is read in two ways: TestSet treats it as a set, TableOf takes its lowest
// bit. Under 1, byte 0xC9 is no English capital and stays as it is; under 3 it is a Russian
// capital, so the English table lowers it to 0xE9.
unsigned char ReverseCase(std::uint32_t language, Plane classPlane, Plane smallOf, Plane capitalOf,
                          int ch) {
    const CharTable &table = TableOf(language);
    const bool capital = TestSet(language, classPlane, ClassTest::Capital, ch) != 0;
    return Lookup(table, capital ? smallOf : capitalOf, ch);
}

} // namespace

char *MapBytes(std::uint32_t language, Plane plane, const char *src, char *dst, std::size_t count) {
    if (!src || !dst) {
        return dst;
    }
    const CharTable &table = TableOf(language);
    // Byte i is read before byte i is written, which is what allows dst to be src. A dst that
    // starts a little above src would overwrite bytes still to be read.
    for (std::size_t i = 0; i < count; ++i) {
        dst[i] = static_cast<char>(Lookup(table, plane, src[i]));
    }
    return dst;
}

char *MapString(std::uint32_t language, Plane plane, char *str) {
    if (!str) {
        return str;
    }
    // The full length is passed on without a 16-bit limit, so strings beyond 65535 characters are
    // changed to their end.
    return MapBytes(language, plane, str, str, std::strlen(str));
}

char *ReverseBytes(std::uint32_t language, bool oem, char *buf, std::size_t count) {
    if (!buf) {
        return buf;
    }
    const Plane classPlane = oem ? kOemClass : kAnsiClass;
    const Plane smallOf = oem ? kOemSmallOf : kAnsiSmallOf;
    const Plane capitalOf = oem ? kOemCapitalOf : kAnsiCapitalOf;
    // The class is tested anew for each byte, and the mapping replaces that byte only afterwards,
    // so each decision rests on the original character.
    for (std::size_t i = 0; i < count; ++i) {
        buf[i] = static_cast<char>(ReverseCase(language, classPlane, smallOf, capitalOf, buf[i]));
    }
    return buf;
}

} // namespace alphakit

using namespace alphakit;

TV_API int IsNumeric(std::uint32_t, int ch) {
    return IsDigit(ch) ? 1 : 0;
}

TV_API int IsAnsiAlpha(std::uint32_t languages, int ch) {
    return TestSet(languages, kAnsiClass, ClassTest::Letter, ch);
}
TV_API int IsAnsiAlphaNumeric(std::uint32_t languages, int ch) {
    return TestSet(languages, kAnsiClass, ClassTest::LetterOrDigit, ch);
}
TV_API int IsAnsiUpper(std::uint32_t languages, int ch) {
    return TestSet(languages, kAnsiClass, ClassTest::Capital, ch);
}
TV_API int IsAnsiLower(std::uint32_t languages, int ch) {
    return TestSet(languages, kAnsiClass, ClassTest::Small, ch);
}
TV_API int IsOemAlpha(std::uint32_t languages, int ch) {
    return TestSet(languages, kOemClass, ClassTest::Letter, ch);
}
TV_API int IsOemAlphaNumeric(std::uint32_t languages, int ch) {
    return TestSet(languages, kOemClass, ClassTest::LetterOrDigit, ch);
}
TV_API int IsOemUpper(std::uint32_t languages, int ch) {
    return TestSet(languages, kOemClass, ClassTest::Capital, ch);
}
TV_API int IsOemLower(std::uint32_t languages, int ch) {
    return TestSet(languages, kOemClass, ClassTest::Small, ch);
}

// The four single-character case functions take one table, not a set: 3 gives the English mapping,
// where the class tests would go on to try Russian.
TV_API unsigned char AnsiToLower(std::uint32_t language, int ch) {
    return Lookup(language, kAnsiSmallOf, ch);
}
TV_API unsigned char AnsiToUpper(std::uint32_t language, int ch) {
    return Lookup(language, kAnsiCapitalOf, ch);
}
TV_API unsigned char OemToLower(std::uint32_t language, int ch) {
    return Lookup(language, kOemSmallOf, ch);
}
TV_API unsigned char OemToUpper(std::uint32_t language, int ch) {
    return Lookup(language, kOemCapitalOf, ch);
}

TV_API char *StrAnsiLower(std::uint32_t language, char *str) {
    return MapString(language, kAnsiSmallOf, str);
}
TV_API char *StrAnsiUpper(std::uint32_t language, char *str) {
    return MapString(language, kAnsiCapitalOf, str);
}
TV_API char *StrOemLower(std::uint32_t language, char *str) {
    return MapString(language, kOemSmallOf, str);
}
TV_API char *StrOemUpper(std::uint32_t language, char *str) {
    return MapString(language, kOemCapitalOf, str);
}

// In the Buff forms buf is both source and destination, and the mask keeps the low 16 bits of the
// count: 65540 changes just 4 characters.
TV_API char *StrAnsiLowerBuff(std::uint32_t language, char *buf, std::uint32_t len) {
    return MapBytes(language, kAnsiSmallOf, buf, buf, len & kCount16Mask);
}
TV_API char *StrAnsiUpperBuff(std::uint32_t language, char *buf, std::uint32_t len) {
    return MapBytes(language, kAnsiCapitalOf, buf, buf, len & kCount16Mask);
}
TV_API char *StrOemLowerBuff(std::uint32_t language, char *buf, std::uint32_t len) {
    return MapBytes(language, kOemSmallOf, buf, buf, len & kCount16Mask);
}
TV_API char *StrOemUpperBuff(std::uint32_t language, char *buf, std::uint32_t len) {
    return MapBytes(language, kOemCapitalOf, buf, buf, len & kCount16Mask);
}

TV_API unsigned char AnsiReverse(std::uint32_t language, int ch) {
    return ReverseCase(language, kAnsiClass, kAnsiSmallOf, kAnsiCapitalOf, ch);
}
TV_API unsigned char OemReverse(std::uint32_t language, int ch) {
    return ReverseCase(language, kOemClass, kOemSmallOf, kOemCapitalOf, ch);
}
TV_API char *StrAnsiReverseBuff(std::uint32_t language, char *buf, std::uint32_t len) {
    return ReverseBytes(language, false, buf, len & kCount16Mask);
}
TV_API char *StrOemReverseBuff(std::uint32_t language, char *buf, std::uint32_t len) {
    return ReverseBytes(language, true, buf, len & kCount16Mask);
}
TV_API char *StrAnsiReverse(std::uint32_t language, char *str) {
    // The null check has to come before strlen, which cannot take a null pointer; ReverseBytes
    // would check too late.
    return str ? ReverseBytes(language, false, str, std::strlen(str) & kCount16Mask) : str;
}
TV_API char *StrOemReverse(std::uint32_t language, char *str) {
    return str ? ReverseBytes(language, true, str, std::strlen(str) & kCount16Mask) : str;
}

TV_API int AnsiCompare(std::uint32_t language, int a, int b) {
    const CharTable &table = TableOf(language);
    // The subtraction is done in int, so a smaller first weight gives a negative difference for
    // Sign instead of wrapping round as a byte would.
    return Sign(Lookup(table, kAnsiSortWeight, a) - Lookup(table, kAnsiSortWeight, b));
}
TV_API int OemCompare(std::uint32_t language, int a, int b) {
    const CharTable &table = TableOf(language);
    return Sign(Lookup(table, kOemSortWeight, a) - Lookup(table, kOemSortWeight, b));
}
TV_API int StrAnsiCompareBuff(std::uint32_t language, const char *a, const char *b,
                              std::uint32_t len) {
    if (!a || !b) {
        return 0;
    }
    // Nothing here looks for a terminator, so both buffers must be readable for the masked length,
    // or at least up to the first pair that differs.
    return CompareBytes(TableOf(language), kAnsiSortWeight, a, b, len & kCount16Mask);
}
TV_API int StrOemCompareBuff(std::uint32_t language, const char *a, const char *b,
                             std::uint32_t len) {
    if (!a || !b) {
        return 0;
    }
    return CompareBytes(TableOf(language), kOemSortWeight, a, b, len & kCount16Mask);
}
TV_API int StrAnsiCompare(std::uint32_t language, const char *a, const char *b) {
    return CompareStrings(language, kAnsiSortWeight, a, b);
}
TV_API int StrOemCompare(std::uint32_t language, const char *a, const char *b) {
    return CompareStrings(language, kOemSortWeight, a, b);
}

TV_API char *StrAnsiToOem(std::uint32_t language, const char *src, char *dst) {
    if (!src || !dst) {
        return dst;
    }
    // Measured once before mapping, because dst may be src. MapBytes writes exactly n bytes, so
    // the terminator has to be added separately and dst needs room for n + 1.
    const std::size_t n = std::strlen(src);
    MapBytes(language, kAnsiToOem, src, dst, n);
    dst[n] = '\0';
    return dst;
}
TV_API char *StrOemToAnsi(std::uint32_t language, const char *src, char *dst) {
    if (!src || !dst) {
        return dst;
    }
    const std::size_t n = std::strlen(src);
    MapBytes(language, kOemToAnsi, src, dst, n);
    dst[n] = '\0';
    return dst;
}
TV_API char *StrAnsiToOemBuff(std::uint32_t language, const char *src, char *dst,
                              std::uint32_t len) {
    // MapBytes handles null pointers itself. As no terminator is added, a piece in the middle of a
    // larger buffer can be converted without disturbing the byte after it.
    return MapBytes(language, kAnsiToOem, src, dst, len & kCount16Mask);
}
TV_API char *StrOemToAnsiBuff(std::uint32_t language, const char *src, char *dst,
                              std::uint32_t len) {
    return MapBytes(language, kOemToAnsi, src, dst, len & kCount16Mask);
}
