// The character tables as built from their rules and as loaded at attach.
#include "char_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

namespace {

using namespace alphakit;

// The order follows the language bits, so a table's index is its bit position: bit 1 is kEn, bit
// 32 is kEs. The names serve as array indexes, and reordering them would make the checks below
// read the wrong language.
enum Table : std::size_t { kEn, kRu, kDe, kFr, kIt, kEs };

// Reads the image built from the rules, not the table loaded at attach; the test that the two are
// equal carries the results over to the loaded ones. The planes lie one after another, so byte
// must stay within 0 to 255 to remain in its plane.
std::uint8_t At(std::size_t table, Plane plane, int byte) {
    return kCharTableImages[table][plane * kPlaneSize + static_cast<std::size_t>(byte)];
}

// 6 is 4 + 2, so bit 2 wins and gives index 1; 40 is 32 + 8 and gives index 3. The high half of a
// pair plays no part: 1 << 16 gives no index, and neither does 0xFFC0, whose bits all lie above
// the six.
TEST(LanguageIndex, LowestOfTheSixBitsSelectsTheTable) {
    const struct {
        std::uint32_t language;
        std::optional<std::size_t> expected;
    } cases[] = {
        {1, 0},
        {2, 1},
        {4, 2},
        {8, 3},
        {16, 4},
        {32, 5},
        {6, 1},
        {3, 0},
        {2 | (1u << 16), 1},
        {64, std::nullopt},
        {0, std::nullopt},
        {1u << 16, std::nullopt},
        {0xFFC0, std::nullopt},
        {0xFFFF, 0},
        {40, 3},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(LanguageIndex(c.language), c.expected) << c.language;
    }
}

// Ties the loaded tables to the built images, which the rest of the tests examine through At.
TEST(Attach, LoadedTablesAreTheBuiltImages) {
    for (std::size_t t = 0; t < kLanguageCount; ++t) {
        EXPECT_EQ(Tables().charTables[t], kCharTableImages[t]) << t;
    }
    // The size is checked at compile time, since a padded or reordered structure would no longer
    // match the flat image.
    static_assert(sizeof(CharTable) == 3072);
    // Attaching again (as a second process attach would) changes nothing.
    AttachCharLibrary(nullptr, kProcessAttach);
    // A call with reason 0 must leave the loaded tables as they are too.
    AttachCharLibrary(nullptr, 0);
    EXPECT_EQ(Tables().charTables[kFr], kCharTableImages[kFr]);
}

TEST(Attach, UnicodeTables) {
    const auto &w1251 = Tables().ansi1251ToWide;
    const auto &w1252 = Tables().ansi1252ToWide;
    // The Russian letters lie in one block: 0xC0 is 0x0410 and 0xFF is 0x044F, a constant distance
    // of 0x350, the number UnicodeToAnsi subtracts. Ё at 0xA8 lies outside it.
    EXPECT_EQ(w1251[0xC0], 0x0410);
    EXPECT_EQ(w1251[0xFF], 0x044F);
    EXPECT_EQ(w1251[0xA8], 0x0401);
    // 0xFFFE marks a byte without a character; Windows-1251 has it at 0x88 and 0x98.
    EXPECT_EQ(w1251[0x88], 0xFFFE);
    EXPECT_EQ(w1251[0x98], 0xFFFE);
    EXPECT_EQ(w1251['q'], 'q');
    EXPECT_EQ(w1252[0x80], 0x20AC);
    EXPECT_EQ(w1252[0x8E], 0xFFFE);
    EXPECT_EQ(w1252[0x9F], 0x0178);
    EXPECT_EQ(w1252[0xE9], 0x00E9);
    EXPECT_EQ(w1252[0xA0], 0x00A0);
    // These seven bytes and the two marked in Windows-1251 add up to the nine missing entries that
    // the reverse index test expects.
    for (int b : {0x81, 0x8D, 0x8E, 0x8F, 0x90, 0x9D, 0x9E}) {
        EXPECT_EQ(w1252[b], 0xFFFE) << b;
    }
}

TEST(Attach, ReverseIndexIsSortedWithTheNineMissingEntriesLast) {
    const auto &index = Tables().wideToAnsiIndex;
    // Asserted and not just expected, because the loop below relies on the split at 87 = 96 - 9.
    ASSERT_EQ(index.size(), 96u);
    // UnicodeToAnsi does a binary search with this same comparison, so an unsorted index would
    // make it miss characters that are present.
    EXPECT_TRUE(std::is_sorted(index.begin(), index.end(),
                               [](const UnicodeReverseEntry &a, const UnicodeReverseEntry &b) {
                                   return CompareCodePoints(a, b) < 0;
                               }));
    for (std::size_t i = 0; i < index.size(); ++i) {
        // The marker 0xFFFE is larger than the other code points in the index, so its nine entries
        // sort to the end, from 87 to 95. They carry byte 127, while real entries carry bytes from
        // 0x80 up.
        if (i >= 87) {
            EXPECT_EQ(index[i].codePoint, 0xFFFE) << i;
            EXPECT_EQ(index[i].byte, 127) << i;
        } else {
            EXPECT_NE(index[i].codePoint, 0xFFFE) << i;
            EXPECT_GE(index[i].byte, 0x80) << i;
        }
    }
    // The result is the plain difference of the code points and needs more than 16 bits: 0xFFFE -
    // 1 is 0xFFFD, which would turn into -3 in a signed 16-bit value and reverse the order.
    EXPECT_EQ(CompareCodePoints({0xFFFE, 0}, {0x0001, 0}), 0xFFFD);
    EXPECT_EQ(CompareCodePoints({0x0001, 0}, {0xFFFE, 0}), -0xFFFD);
}

// One expected byte at a given table, plane and position; what a result means depends on the
// plane.
struct PlaneCase {
    const char *what;
    std::size_t table;
    Plane plane;
    int byte;
    int expected;
};

// In the class planes 0 is no letter, 1 a small letter and 2 a capital, with oddities the table
// keeps, such as French Æ in class 1. In the other planes the value is a byte. A byte the target
// code page lacks gets a substitute, so the two conversion planes are not inverses throughout:
// Russian 0x80 and 0x88 both become '_'.
const PlaneCase kPlaneCases[] = {
    // Letter classes.
    {"English é", kEn, kAnsiClass, 0xE9, 0},
    {"French é", kFr, kAnsiClass, 0xE9, 1},
    {"French É", kFr, kAnsiClass, 0xC9, 2},
    {"French Æ is class 1", kFr, kAnsiClass, 0xC6, 1},
    {"French æ", kFr, kAnsiClass, 0xE6, 1},
    {"French OEM 0xC0", kFr, kOemClass, 0xC0, 2},
    {"French OEM 0xB2", kFr, kOemClass, 0xB2, 1},
    {"Russian A", kRu, kAnsiClass, 'A', 0},
    {"Russian ё", kRu, kAnsiClass, 0xB8, 1},
    {"Russian Ђ", kRu, kAnsiClass, 0x80, 0},
    {"Russian OEM ё", kRu, kOemClass, 0xF1, 1},
    {"Russian OEM box", kRu, kOemClass, 0xB0, 0},
    {"German ä", kDe, kAnsiClass, 0xE4, 1},
    {"German ÿ", kDe, kAnsiClass, 0xFF, 0},
    {"Italian Ì", kIt, kAnsiClass, 0xCC, 2},
    {"Italian Â not a capital", kIt, kAnsiClass, 0xC2, 0},
    {"Italian OEM ò", kIt, kOemClass, 0x95, 1},
    {"Spanish Ñ", kEs, kAnsiClass, 0xD1, 2},
    {"Spanish OEM Ñ", kEs, kOemClass, 0xA5, 2},
    {"Spanish OEM ü", kEs, kOemClass, 0x81, 1},
    {"Spanish OEM 0xE0", kEs, kOemClass, 0xE0, 2},
    {"digit", kEs, kAnsiClass, '1', 0},
    // Case.
    {"English small-of É", kEn, kAnsiSmallOf, 0xC9, 0xE9},
    {"Þ", kIt, kAnsiSmallOf, 0xDE, 0xFE},
    {"þ", kIt, kAnsiCapitalOf, 0xFE, 0xDE},
    {"× stays", kDe, kAnsiSmallOf, 0xD7, 0xD7},
    {"Ÿ stays", kFr, kAnsiSmallOf, 0x9F, 0x9F},
    {"OEM Ø stays", kEs, kOemSmallOf, 0x9D, 0x9D},
    {"OEM ø stays", kEs, kOemCapitalOf, 0x9B, 0x9B},
    {"OEM Œ", kFr, kOemSmallOf, 0xB4, 0xB3},
    {"OEM ý", kFr, kOemCapitalOf, 0xEC, 0xED},
    {"Russian OEM ё up", kRu, kOemCapitalOf, 0xF1, 0xF0},
    {"Russian OEM є up", kRu, kOemCapitalOf, 0xF3, 0xF2},
    {"Russian OEM Є stays", kRu, kOemSmallOf, 0xF2, 0xF2},
    {"Russian Ђ stays", kRu, kAnsiSmallOf, 0x80, 0x80},
    {"Russian І stays", kRu, kAnsiSmallOf, 0xB2, 0xB2},
    // ANSI to OEM.
    {"English “", kEn, kAnsiToOem, 0x93, 0x22},
    {"English ™", kEn, kAnsiToOem, 0x99, 0xB0},
    {"German ™", kDe, kAnsiToOem, 0x99, 'T'},
    {"German ®", kDe, kAnsiToOem, 0xAE, 0xA9},
    {"English ®", kEn, kAnsiToOem, 0xAE, 0xB1},
    {"French €", kFr, kAnsiToOem, 0x80, 0xC8},
    {"French Ž", kFr, kAnsiToOem, 0x8E, 0xC8},
    {"French œ", kFr, kAnsiToOem, 0x9C, 0xB3},
    {"French …", kFr, kAnsiToOem, 0x85, 0xC1},
    {"French ´", kFr, kAnsiToOem, 0xB4, '\''},
    {"French «", kFr, kAnsiToOem, 0xAB, '"'},
    {"French no-break space", kFr, kAnsiToOem, 0xA0, ' '},
    {"French é", kFr, kAnsiToOem, 0xE9, 0x82},
    {"French ƒ", kFr, kAnsiToOem, 0x83, 0x9F},
    {"Spanish ¿", kEs, kAnsiToOem, 0xBF, 0xA8},
    {"German ß", kDe, kAnsiToOem, 0xDF, 0xE1},
    {"Italian ÿ", kIt, kAnsiToOem, 0xFF, 0x98},
    {"control byte", kIt, kAnsiToOem, 0x07, 0x07},
    {"DEL", kRu, kAnsiToOem, 0x7F, 0x7F},
    {"Russian А", kRu, kAnsiToOem, 0xC0, 0x80},
    {"Russian р", kRu, kAnsiToOem, 0xF0, 0xE0},
    {"Russian Ё", kRu, kAnsiToOem, 0xA8, 0xF0},
    {"Russian Ў", kRu, kAnsiToOem, 0xA1, 0xF6},
    {"Russian №", kRu, kAnsiToOem, 0xB9, 0xFC},
    {"Russian euro", kRu, kAnsiToOem, 0x88, '_'},
    {"Russian Ђ", kRu, kAnsiToOem, 0x80, '_'},
    {"Russian «", kRu, kAnsiToOem, 0xAB, '<'},
    {"Russian •", kRu, kAnsiToOem, 0x95, 0x07},
    {"Russian †", kRu, kAnsiToOem, 0x86, 0xC5},
    {"Russian no-break space", kRu, kAnsiToOem, 0xA0, ' '},
    {"Russian °", kRu, kAnsiToOem, 0xB0, 0xF8},
    // OEM to ANSI.
    {"English OEM ™", kEn, kOemToAnsi, 0xB0, 0x99},
    {"French OEM shade", kFr, kOemToAnsi, 0xB0, 0xA6},
    {"French OEM ┐", kFr, kOemToAnsi, 0xBF, '+'},
    {"French OEM ´", kFr, kOemToAnsi, 0xEF, 'n'},
    {"French OEM €", kFr, kOemToAnsi, 0xC8, 0x80},
    {"French OEM Œ", kFr, kOemToAnsi, 0xB4, 0x8C},
    {"French OEM ‗", kFr, kOemToAnsi, 0xF2, '='},
    {"French OEM ▀", kFr, kOemToAnsi, 0xDF, 0xAF},
    {"French OEM «", kFr, kOemToAnsi, 0xAE, 0xAB},
    {"French OEM no-break space", kFr, kOemToAnsi, 0xFF, 0xA0},
    {"French OEM ı", kFr, kOemToAnsi, 0xD5, '+'},
    {"Russian OEM ╔", kRu, kOemToAnsi, 0xC9, 0xE3},
    {"Russian OEM ┐", kRu, kOemToAnsi, 0xBF, 0xAC},
    {"Russian OEM ∙", kRu, kOemToAnsi, 0xF9, 0x95},
    {"Russian OEM √", kRu, kOemToAnsi, 0xFB, 'v'},
    {"Russian OEM ■", kRu, kOemToAnsi, 0xFE, 0xA6},
    {"Russian OEM ·", kRu, kOemToAnsi, 0xFA, 0xB7},
    {"Russian OEM ¤", kRu, kOemToAnsi, 0xFD, 0xA4},
    {"Russian OEM no-break space", kRu, kOemToAnsi, 0xFF, 0xA0},
    {"Russian OEM ї", kRu, kOemToAnsi, 0xF5, 0xBF},
    {"Russian OEM ╚", kRu, kOemToAnsi, 0xC8, 'L'},
    {"Russian OEM ╦", kRu, kOemToAnsi, 0xCB, 'T'},
};

TEST(Planes, EntriesTheRulesName) {
    for (const PlaneCase &c : kPlaneCases) {
        EXPECT_EQ(At(c.table, c.plane, c.byte), c.expected) << c.what;
    }
}

TEST(Planes, ClassPlanesUseOnlyTheThreeClasses) {
    for (std::size_t t = 0; t < kLanguageCount; ++t) {
        for (Plane plane : {kAnsiClass, kOemClass}) {
            for (int b = 0; b < 256; ++b) {
                // kCapitalLetter is the largest class, so one upper bound is enough for an
                // unsigned entry.
                EXPECT_LE(At(t, plane, b), kCapitalLetter);
            }
        }
    }
}

// The Western languages differ in which bytes count as letters, not in how case is paired, so
// English serves as the reference. Russian is left out because its pairs differ.
TEST(Planes, CaseOfTheWesternTablesIsShared) {
    for (std::size_t t : {kDe, kFr, kIt, kEs}) {
        for (Plane plane : {kAnsiSmallOf, kAnsiCapitalOf, kOemSmallOf, kOemCapitalOf}) {
            for (int b = 0; b < 256; ++b) {
                EXPECT_EQ(At(t, plane, b), At(kEn, plane, b)) << t << " " << plane << " " << b;
            }
        }
    }
}

// Capital-of is the exact reverse of small-of; Russian OEM є -> Є is the one
// mapping that goes upward only.
TEST(Planes, CasePlanesAreExactInverses) {
    for (std::size_t t = 0; t < kLanguageCount; ++t) {
        for (auto [smallOf, capitalOf] :
             {std::pair{kAnsiSmallOf, kAnsiCapitalOf}, std::pair{kOemSmallOf, kOemCapitalOf}}) {
            int pairs = 0;
            for (int b = 0; b < 256; ++b) {
                const int small = At(t, smallOf, b);
                // A changed entry means b is a capital. Its small form must lead back to b and
                // must not change again when lower-cased.
                if (small != b) {
                    ++pairs;
                    EXPECT_EQ(At(t, capitalOf, small), b) << t << " " << b;
                    EXPECT_EQ(At(t, smallOf, small), small) << t << " " << b;
                }
                const int capital = At(t, capitalOf, b);
                // In the Russian OEM plane 0xF3 rises to 0xF2 but 0xF2 has no small form, so the
                // way back is not checked for that one byte.
                if (capital != b && !(t == kRu && smallOf == kOemSmallOf && b == 0xF3)) {
                    EXPECT_EQ(At(t, smallOf, capital), b) << t << " " << b;
                }
            }
            // A to Z alone make 26 pairs, so a smaller number would mean that the loop had
            // compared almost nothing.
            EXPECT_GE(pairs, 26);
        }
    }
    // Pair counts: 26 + 30 Latin-1 + Š Œ; 26 + 30 OEM pairs; Russian 26 + 33 twice.
    const auto count = [](std::size_t t, Plane p) {
        int n = 0;
        for (int b = 0; b < 256; ++b) {
            n += At(t, p, b) != b;
        }
        return n;
    };
    // This makes 58 for English ANSI and 56 for its OEM plane; Š and Œ account for the difference.
    EXPECT_EQ(count(kEn, kAnsiSmallOf), 26 + 30 + 2);
    EXPECT_EQ(count(kEn, kOemSmallOf), 26 + 30);
    EXPECT_EQ(count(kRu, kAnsiSmallOf), 26 + 33);
    EXPECT_EQ(count(kRu, kOemSmallOf), 26 + 33);
    // 60, one more than the 59 downward pairs, is the upward-only 0xF3.
    EXPECT_EQ(count(kRu, kOemCapitalOf), 26 + 33 + 1);
}

// Every letter of a language reaches the DOS code page and comes back.
TEST(Planes, LettersSurviveTheWayToDosAndBack) {
    for (std::size_t t = 0; t < kLanguageCount; ++t) {
        for (int b = 0; b < 256; ++b) {
            // Restricted to letters because other characters may be replaced on the way: Russian
            // 0x80 becomes '_' and cannot be recovered.
            if (At(t, kAnsiClass, b) != kNotALetter) {
                const int oem = At(t, kAnsiToOem, b);
                EXPECT_EQ(At(t, kOemToAnsi, oem), b) << t << " " << b;
            }
        }
    }
}

// Copies one plane into integers, so that two planes can be compared as a whole and a failure
// prints numbers.
std::array<int, 256> Weights(std::size_t t, Plane plane) {
    std::array<int, 256> w{};
    for (int b = 0; b < 256; ++b) {
        w[b] = At(t, plane, b);
    }
    return w;
}

// 256 weights between 0 and 255 without a repeat must use each value once. As a result two
// different bytes never compare as equal.
TEST(SortWeights, EveryPlaneIsAPermutation) {
    for (std::size_t t = 0; t < kLanguageCount; ++t) {
        for (Plane plane : {kAnsiSortWeight, kOemSortWeight}) {
            std::array<bool, 256> used{};
            for (int w : Weights(t, plane)) {
                // The weight is marked after this check; marking it first would make the check
                // fail for each byte.
                EXPECT_FALSE(used[w]) << t << " " << plane << " weight " << w;
                used[w] = true;
            }
            // Bytes below 'A' keep their own value, so digits, blanks and common punctuation sort
            // before the letters.
            for (int b = 0; b < 0x41; ++b) {
                EXPECT_EQ(At(t, plane, b), b) << t << " " << plane;
            }
        }
    }
}

// Small letters follow the capitals directly and so move down by 6, to 0x5B through 0x74. That
// leaves 0x75 to 0x7A free for the six signs between 'Z' and 'a': 0x5D to 0x60 take 0x75 to 0x78,
// then 0x5B and 0x5C take 0x79 and 0x7A. The rest stay put.
TEST(SortWeights, EnglishIsFullyFixed) {
    for (Plane plane : {kAnsiSortWeight, kOemSortWeight}) {
        for (int b = 0; b < 256; ++b) {
            int expected = b;
            if (b >= 'A' && b <= 'Z') {
                expected = 0x41 + (b - 'A');
            } else if (b >= 'a' && b <= 'z') {
                expected = 0x5B + (b - 'a');
            } else if (b >= 0x5D && b <= 0x60) {
                expected = 0x75 + (b - 0x5D);
            } else if (b == 0x5B || b == 0x5C) {
                expected = 0x79 + (b - 0x5B);
            }
            EXPECT_EQ(At(kEn, plane, b), expected) << b;
        }
    }
}

// Capitals start at 0x41 and small letters follow without a gap. Russian has 33 of each: Ё is
// seventh, 0x41 + 6 = 0x47, а starts at 0x41 + 33 = 0x62, and я ends at 0x82. German has 29
// capitals and 30 small letters counting ß, so 'z' gets 0x41 + 58 = 0x7B. Letters outside a run,
// such as French œ, may keep their own byte as weight.
TEST(SortWeights, RunsOfTheOtherLanguages) {
    const struct {
        const char *what;
        std::size_t table;
        Plane plane;
        int byte;
        int weight;
    } cases[] = {
        {"Russian А", kRu, kAnsiSortWeight, 0xC0, 0x41},
        {"Russian Е", kRu, kAnsiSortWeight, 0xC5, 0x46},
        {"Russian Ё", kRu, kAnsiSortWeight, 0xA8, 0x47},
        {"Russian Ж", kRu, kAnsiSortWeight, 0xC6, 0x48},
        {"Russian а", kRu, kAnsiSortWeight, 0xE0, 0x62},
        {"Russian я", kRu, kAnsiSortWeight, 0xFF, 0x82},
        {"Russian OEM Ё", kRu, kOemSortWeight, 0xF0, 0x47},
        {"Russian OEM ё", kRu, kOemSortWeight, 0xF1, 0x68},
        {"Russian OEM я", kRu, kOemSortWeight, 0xEF, 0x82},
        {"German Ä", kDe, kAnsiSortWeight, 0xC4, 0x42},
        {"German ß", kDe, kAnsiSortWeight, 0xDF, 0x73},
        {"German z", kDe, kAnsiSortWeight, 'z', 0x7B},
        {"German OEM ä", kDe, kOemSortWeight, 0x84, 0x5F},
        {"German OEM ß", kDe, kOemSortWeight, 0xE1, 0x73},
        {"French À", kFr, kAnsiSortWeight, 0xC0, 0x42},
        {"French a", kFr, kAnsiSortWeight, 'a', 0x6A},
        {"French z", kFr, kAnsiSortWeight, 'z', 0x92},
        {"French Œ", kFr, kAnsiSortWeight, 0x8C, 0xFB},
        {"French œ not in the run", kFr, kAnsiSortWeight, 0x9C, 0x9C},
        {"French æ not in the run", kFr, kAnsiSortWeight, 0xE6, 0xE6},
        {"French OEM Ä", kFr, kOemSortWeight, 0x8E, 0x42},
        {"French OEM z", kFr, kOemSortWeight, 'z', 0x87},
        {"Italian ANSI z", kIt, kAnsiSortWeight, 'z', 0x93},
        {"Italian ANSI Û", kIt, kAnsiSortWeight, 0xDB, 0x64},
        {"Italian OEM É", kIt, kOemSortWeight, 0x90, 0x46},
        {"Italian OEM z", kIt, kOemSortWeight, 'z', 0x84},
        {"Italian OEM û not in the run", kIt, kOemSortWeight, 0x96, 0x96},
        {"Italian OEM À not in the run", kIt, kOemSortWeight, 0xB7, 0xB7},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(At(c.table, c.plane, c.byte), c.weight) << c.what;
    }
}

// The whole planes are equal, so a change to the French order must be made for Spanish as well or
// this fails.
TEST(SortWeights, SpanishSortsAsFrench) {
    for (Plane plane : {kAnsiSortWeight, kOemSortWeight}) {
        EXPECT_EQ(Weights(kEs, plane), Weights(kFr, plane));
    }
}

TEST(SortWeights, RussianLettersSortBeforeEveryLatinLetter) {
    for (Plane plane : {kAnsiSortWeight, kOemSortWeight}) {
        // The class plane must belong to the same code page as the weights, or other bytes would
        // be taken for letters.
        const Plane classPlane = plane == kAnsiSortWeight ? kAnsiClass : kOemClass;
        int maxCyrillic = 0;
        for (int b = 0; b < 256; ++b) {
            if (At(kRu, classPlane, b) != kNotALetter) {
                // The braces turn the table byte into an int, as std::max needs both arguments of
                // one type.
                maxCyrillic = std::max(maxCyrillic, int{At(kRu, plane, b)});
            }
        }
        // 66 letters from 0x41 on end at 0x41 + 65 = 0x82.
        EXPECT_EQ(maxCyrillic, 0x82);
        // The ends of both Latin runs stand for the rest; they are not letters in the Russian
        // class plane and so did not enter the maximum.
        for (int b : {'A', 'Z', 'a', 'z'}) {
            EXPECT_GT(At(kRu, plane, b), maxCyrillic) << b;
        }
    }
}

// Plane 11 gives back, for each key plane 10 names, the key it came from.
TEST(Layout, ReturnPlaneInvertsTheLayoutPlane) {
    // Italian is left out here; the entries of its return plane are listed one by one in
    // KeysOfEachKeyboard.
    for (std::size_t t : {kEn, kDe, kFr, kEs}) {
        int mapped = 0;
        for (int b = 0; b < 256; ++b) {
            const int to = At(t, kToRussianLayout, b);
            if (to != b) {
                ++mapped;
                // Following a key to its Russian character and back must end at the same key,
                // which also means no two moved keys may share a target.
                EXPECT_EQ(At(t, kFromRussianLayout, to), b) << t << " " << b;
            }
            const int back = At(t, kFromRussianLayout, b);
            // The French return plane sends 0xA8 to a blank, because Ё has no French key, so that
            // entry has no way back to check.
            if (back != b && !(t == kFr && b == 0xA8)) {
                EXPECT_EQ(At(t, kToRussianLayout, back), b) << t << " " << b;
            }
        }
        // Every Cyrillic letter of Windows-1251 is reached from some key.
        EXPECT_GE(mapped, 64) << t;
        for (int c = 0xC0; c < 0x100; ++c) {
            // A Cyrillic letter that stayed itself would be left unconverted in text typed on the
            // wrong layout.
            EXPECT_NE(At(t, kFromRussianLayout, c), c) << t << " " << c;
        }
    }
    EXPECT_EQ(At(kFr, kFromRussianLayout, 0xA8), ' ');
}

// Using the Russian table would leave text unchanged, so a layout change has to take the table of
// the other language in the pair.
TEST(Layout, RussianTableLayoutsAreIdentity) {
    for (Plane plane : {kToRussianLayout, kFromRussianLayout}) {
        for (int b = 0; b < 256; ++b) {
            EXPECT_EQ(At(kRu, plane, b), b);
        }
    }
}

// The same character may move in both directions with different results: on the English keyboard
// ';' goes back to '$', while ж (0xE6) goes back to ';'. French swaps signs with digits, '1' to
// '!' and é to '2'. In the Italian return plane Ё becomes a blank, while '4' and 'A' stay.
TEST(Layout, KeysOfEachKeyboard) {
    const struct {
        const char *what;
        std::size_t table;
        Plane plane;
        int byte;
        int expected;
    } cases[] = {
        {"English q", kEn, kToRussianLayout, 'q', 0xE9},
        {"English ~", kEn, kToRussianLayout, '~', 0xA8},
        {"English $", kEn, kToRussianLayout, '$', ';'},
        {"English ; back from Russian", kEn, kFromRussianLayout, ';', '$'},
        {"English ж back", kEn, kFromRussianLayout, 0xE6, ';'},
        {"German y", kDe, kToRussianLayout, 'y', 0xFF},
        {"German z", kDe, kToRussianLayout, 'z', 0xED},
        {"German ü", kDe, kToRussianLayout, 0xFC, 0xF5},
        {"German Ё back", kDe, kFromRussianLayout, 0xA8, 0xB0},
        {"French a", kFr, kToRussianLayout, 'a', 0xE9},
        {"French m", kFr, kToRussianLayout, 'm', 0xE6},
        {"French 1", kFr, kToRussianLayout, '1', '!'},
        {"French é", kFr, kToRussianLayout, 0xE9, '2'},
        {"French ! back", kFr, kFromRussianLayout, '!', '1'},
        {"Italian m", kIt, kToRussianLayout, 'm', 0xE6},
        {"Italian q", kIt, kToRussianLayout, 'q', 0xE9},
        {"Italian / to '", kIt, kToRussianLayout, '/', '\''},
        {"Italian А back", kIt, kFromRussianLayout, 0xC0, 'F'},
        {"Italian Б back", kIt, kFromRussianLayout, 0xC1, '.'},
        {"Italian Х back", kIt, kFromRussianLayout, 0xD5, 0xA8},
        {"Italian Ъ back", kIt, kFromRussianLayout, 0xDA, 0xA3},
        {"Italian Я back", kIt, kFromRussianLayout, 0xDF, 'Z'},
        {"Italian б back", kIt, kFromRussianLayout, 0xE1, ';'},
        {"Italian ъ back", kIt, kFromRussianLayout, 0xFA, '$'},
        {"Italian э back", kIt, kFromRussianLayout, 0xFD, 0xF9},
        {"Italian я back", kIt, kFromRussianLayout, 0xFF, 'z'},
        {"Italian Ё back", kIt, kFromRussianLayout, 0xA8, ' '},
        {"Italian ё back", kIt, kFromRussianLayout, 0xB8, 0xB2},
        {"Italian № back", kIt, kFromRussianLayout, 0xB9, '3'},
        {"Italian \\ back", kIt, kFromRussianLayout, '\\', '*'},
        {"Italian ' back", kIt, kFromRussianLayout, '\'', '/'},
        {"Italian 4 stays on the way back", kIt, kFromRussianLayout, '4', '4'},
        {"Italian A stays on the way back", kIt, kFromRussianLayout, 'A', 'A'},
        {"Spanish ñ", kEs, kToRussianLayout, 0xF1, 0xE6},
        {"Spanish ª", kEs, kToRussianLayout, 0xAA, 0xA8},
        {"Spanish ё back", kEs, kFromRussianLayout, 0xB8, 0xBA},
        {"Spanish \\ back", kEs, kFromRussianLayout, '\\', 0xE7},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(At(c.table, c.plane, c.byte), c.expected) << c.what;
    }
}

} // namespace
