// Every entry of ALPHAKIT can be bound from the built library, by name and by
// its fixed ordinal, the way the other libraries bind it.
#include "platform/ordinals.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <set>
#include <string>

namespace {

// The entries in ordinal order: kEntries[k] has ordinal k + 1.
constexpr std::array<const char *, 54> kEntries = {
    "IsNumeric",
    "IsAnsiAlpha",
    "IsAnsiAlphaNumeric",
    "IsAnsiUpper",
    "IsAnsiLower",
    "IsOemAlpha",
    "IsOemAlphaNumeric",
    "IsOemUpper",
    "IsOemLower",
    "StrAnsiLower",
    "StrAnsiUpper",
    "StrAnsiLowerBuff",
    "StrAnsiUpperBuff",
    "StrAnsiToOem",
    "StrOemToAnsi",
    "StrAnsiToOemBuff",
    "StrOemToAnsiBuff",
    "AnsiToLower",
    "AnsiToUpper",
    "OemToLower",
    "OemToUpper",
    "StrOemLower",
    "StrOemUpper",
    "StrOemLowerBuff",
    "StrOemUpperBuff",
    "BiAnsiToOem",
    "BiOemToAnsi",
    "BiAnsiToOemBuff",
    "BiOemToAnsiBuff",
    "AnsiCompare",
    "StrAnsiCompareBuff",
    "StrAnsiCompare",
    "OemCompare",
    "StrOemCompareBuff",
    "StrOemCompare",
    "AnsiChangeLayout",
    "StrAnsiChangeLayoutBuff",
    "StrAnsiChangeLayout",
    "AnsiReverse",
    "OemReverse",
    "StrAnsiReverseBuff",
    "StrAnsiReverse",
    "StrOemReverseBuff",
    "StrOemReverse",
    "IsAnsiRussianBuff",
    "IsAnsiRussian",
    "AnsiToUnicode",
    "UnicodeToAnsi",
    "StrAnsiToUnicode",
    "StrAnsiToUnicodeBuff",
    "StrUnicodeToAnsi",
    "StrUnicodeToAnsiBuff",
    "StrAnsiToUnicodeBuff2",
    "StrUnicodeToAnsiBuff2",
};

// Opens the library afresh for each test and closes it afterwards, so pointers obtained through
// dlsym must not outlive the test body.
class LoadedLibrary : public ::testing::Test {
protected:
    void SetUp() override {
        // RTLD_NOW resolves undefined functions at load time, so a missing dependency fails here
        // and not at a first call. RTLD_LOCAL keeps the symbols out of the global scope, so
        // lookups go through handle.
        handle = dlopen(ALPHAKIT_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(handle, nullptr) << dlerror();
    }
    void TearDown() override {
        // TearDown also runs after a fatal failure in SetUp, when handle is still null.
        if (handle) {
            dlclose(handle);
        }
    }
    void *handle = nullptr;
};

TEST_F(LoadedLibrary, EveryEntryIsExportedByName) {
    for (const char *name : kEntries) {
        // Not fatal, so one run lists every missing name.
        EXPECT_NE(dlsym(handle, name), nullptr) << name;
    }
}

TEST_F(LoadedLibrary, OrdinalTableHoldsEachEntryAtItsFixedNumber) {
    const auto *table =
        static_cast<const platform::OrdinalEntry *>(dlsym(handle, platform::kOrdinalTableSymbol));
    ASSERT_NE(table, nullptr);
    std::set<std::uint16_t> seen;
    std::size_t rows = 0;
    // A row with ordinal 0 ends the table; the rows before it may stand in any order.
    for (const platform::OrdinalEntry *row = table; row->ordinal != 0; ++row, ++rows) {
        // Bounds the walk if the end row is missing: the 56th row arrives with rows at 55 and
        // stops the test.
        ASSERT_LE(rows, kEntries.size()) << "table not ended";
        ASSERT_GE(row->ordinal, 1);
        // Fatal because the ordinal indexes kEntries below: 1 to 54 become 0 to 53.
        ASSERT_LE(row->ordinal, kEntries.size());
        EXPECT_TRUE(seen.insert(row->ordinal).second) << "ordinal twice: " << row->ordinal;
        const char *expected = kEntries[row->ordinal - 1];
        EXPECT_STREQ(row->name, expected);
        EXPECT_EQ(row->proc, dlsym(handle, expected)) << expected;
    }
    // With 54 rows, no repeats and a range of 1 to 54, no ordinal can be absent.
    EXPECT_EQ(rows, kEntries.size());
}

TEST_F(LoadedLibrary, EntryBoundByOrdinalWorks) {
    const auto *table =
        static_cast<const platform::OrdinalEntry *>(dlsym(handle, platform::kOrdinalTableSymbol));
    ASSERT_NE(table, nullptr);
    void *proc = nullptr;
    for (const platform::OrdinalEntry *row = table; row->ordinal != 0; ++row) {
        // Ordinal 14 is kEntries[13], StrAnsiToOem.
        if (row->ordinal == 14) {
            proc = row->proc;
        }
    }
    ASSERT_NE(proc, nullptr);
    using StrAnsiToOemFn = char *(*)(std::uint32_t, const char *, char *);
    // The cast is unchecked, so the alias must match the exported function's real signature.
    const auto convert = reinterpret_cast<StrAnsiToOemFn>(proc);
    // The filler shows that a terminator is written: without a zero in the fourth byte, the string
    // built below would not end after three characters.
    char out[4] = {'x', 'x', 'x', 'x'};
    EXPECT_EQ(convert(8, "\xE9t\xE9", out), out); // "été" in French
    EXPECT_EQ(std::string(out), "\x82t\x82");
}

} // namespace
