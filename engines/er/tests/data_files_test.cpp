/*
 * Writes a good set of the three data files into a fixture folder, spoils one or two of them where
 * a test needs it, and checks what LoadDataFiles returns and leaves in the tables. The prefix file
 * is read before the other two, so its failure hides theirs, and a later failure leaves the prefix
 * table loaded until FreePrefixTable. Files longer than their fixed size load, shorter ones are
 * refused. The last tests check how file names are put together and what happens when one is too
 * long.
 */
#include "data_files.h"

#include "er_fixtures.h"

#include "tvdata/er_tables.h"

#include "platform/oem_literal.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cstring>
#include <string>

namespace erxlat {
namespace {

namespace data_files_test {

using testing::FixtureFolder;
using testing::kDirectionPrefix;

std::int32_t Load(const FixtureFolder &folder, EngineTables &tables) {
    return LoadDataFiles(tables, folder.Directory().c_str(), kDirectionPrefix);
}

TEST(DataFiles, LoadsAllThreeTables) {
    FixtureFolder folder;
    folder.WriteAll();
    EngineTables tables;
    ASSERT_EQ(Load(folder, tables), kLoaded);

    // The table is reached through a pointer that is dereferenced next, so a missing one has to
    // end the test here.
    ASSERT_TRUE(tables.prefixes);
    // Sorted by the English prefix, padding records (empty) first.
    const PrefixTable &prefixes = *tables.prefixes;
    EXPECT_STREQ(prefixes[0].english, "");
    // The real prefixes take the last places of the table, 25 to 28, in alphabetical order; an
    // empty string sorts before any of them.
    EXPECT_STREQ(prefixes[25].english, "anti");
    EXPECT_STREQ(prefixes[26].english, "co");
    EXPECT_STREQ(prefixes[27].english, "over");
    EXPECT_STREQ(prefixes[28].english, "re");
    EXPECT_STREQ(prefixes[28].russian, platform::oem866("пере").data());

    const GrammarNode &first = tables.verbGroup[0];
    EXPECT_EQ(first.next, 2);
    EXPECT_EQ(first.subNetwork, 0);
    EXPECT_EQ(first.position, 1);
    EXPECT_EQ(first.action, 5);
    EXPECT_EQ(first.expected, 'v');
    EXPECT_EQ(first.returnFlag, '0');
    // Position and action keep their low bytes only.
    const GrammarNode &last = tables.verbGroup[202];
    // A next value of -1 has to come back negative, so the link is read as a signed number.
    EXPECT_EQ(last.next, -1);
    EXPECT_EQ(last.subNetwork, 3);
    // 300 is 0x12C, so the low byte kept is 0x2C, which is 44.
    EXPECT_EQ(last.position, 300 & 0xFF);
    EXPECT_EQ(last.action, 0xFF);
    EXPECT_EQ(last.expected, ' ');
    EXPECT_EQ(last.returnFlag, '1');
    EXPECT_EQ(tables.nounGroup[0].subNetwork, 2);
    EXPECT_EQ(tables.nounGroup[0].expected, 'n');
    EXPECT_EQ(tables.nounGroup[74].next, 9);

    EXPECT_EQ(tables.flex.NounBase(), 10);
    EXPECT_EQ(tables.flex.NounLast(), 60);
    EXPECT_EQ(tables.flex.AdjectiveLast(), 100);
    // The verbs follow the adjectives, so their count is the difference of the two ends: 140 - 100
    // = 40.
    EXPECT_EQ(tables.flex.VerbCount(), 40);
    EXPECT_EQ(tables.flex.verbEnd, 140);
    EXPECT_EQ(tables.flex.agreement[0], 'g');
    EXPECT_EQ(tables.flex.agreement[1], 'm');
    EXPECT_EQ(tables.flex.agreement[598], 'z');
}

struct SizeCase {
    const char *stem;
    std::size_t size;  // bytes kept from the built file (its fixed size when larger)
    std::size_t extra; // bytes appended
    std::int32_t status;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SizeCase. A failure then shows "PREFIX.551+49" instead of the raw bytes of the struct.
void PrintTo(const SizeCase &c, std::ostream *out) {
    *out << c.stem << c.size << "+" << c.extra;
}

class DataFileSizes : public ::testing::TestWithParam<SizeCase> {};

TEST_P(DataFileSizes, AreCheckedAgainstTheFixedParts) {
    const SizeCase &c = GetParam();
    FixtureFolder folder;
    folder.WriteAll();
    // Replaces one file of the complete set, so the status can only come from the size of that
    // file.
    folder.Write(c.stem, c.size, c.extra);
    EngineTables tables;
    EXPECT_EQ(Load(folder, tables), c.status);
}

// Each file is tried at its exact size and one byte below it: 551 for the prefixes (29 records of
// 19 bytes), 2784 for the grammar, 764 for the endings. Added bytes don't matter, so 551 + 49
// still loads.
INSTANTIATE_TEST_SUITE_P(
    AllFiles, DataFileSizes,
    ::testing::Values(SizeCase{"PREFIX.", 551, 0, kLoaded}, SizeCase{"PREFIX.", 550, 0, kShortRead},
                      SizeCase{"PREFIX.", 551, 49, kLoaded}, SizeCase{"PREFIX.", 0, 0, kShortRead},
                      SizeCase{"GRAMMAR.", 2784, 0, kLoaded},
                      SizeCase{"GRAMMAR.", 2783, 0, kShortRead},
                      // Ends inside the noun-group network.
                      SizeCase{"GRAMMAR.", 2100, 0, kShortRead},
                      SizeCase{"GRAMMAR.", 3, 0, kShortRead},
                      SizeCase{"GRAMMAR.", 2784, 100, kLoaded}, SizeCase{"FLEX.", 764, 0, kLoaded},
                      SizeCase{"FLEX.", 763, 0, kShortRead}, SizeCase{"FLEX.", 36, 0, kShortRead},
                      SizeCase{"FLEX.", 35, 0, kShortRead}),
    [](const ::testing::TestParamInfo<SizeCase> &param) {
        std::string name = param.param.stem;
        // Test names may hold only letters, digits and underscores, so the stem's dot is dropped:
        // "PREFIX." with 551 and 49 becomes PREFIX_551_plus_49.
        name.pop_back();
        return name + "_" + std::to_string(param.param.size) + "_plus_" +
               std::to_string(param.param.extra);
    });

TEST(DataFiles, LongerPrefixFileIgnoresTheRest) {
    FixtureFolder folder;
    folder.WriteAll();
    folder.Write("PREFIX.", std::nullopt, 49);
    EngineTables tables;
    ASSERT_EQ(Load(folder, tables), kLoaded);
    EXPECT_STREQ((*tables.prefixes)[28].english, "re");
}

TEST(DataFiles, MissingFilesAnswerCannotOpenInLoadingOrder) {
    for (const char *stem : {"PREFIX.", "GRAMMAR.", "FLEX."}) {
        SCOPED_TRACE(stem);
        FixtureFolder folder;
        folder.WriteAll();
        // The folder is built anew for each stem, so exactly one file is missing at a time.
        folder.Remove(stem);
        EngineTables tables;
        EXPECT_EQ(Load(folder, tables), kCannotOpen);
    }
}

TEST(DataFiles, MissingGrammarAfterGoodPrefixKeepsThePrefixTable) {
    FixtureFolder folder;
    folder.WriteAll();
    folder.Remove("GRAMMAR.");
    EngineTables tables;
    ASSERT_EQ(Load(folder, tables), kCannotOpen);
    ASSERT_TRUE(tables.prefixes);
    EXPECT_STREQ((*tables.prefixes)[25].english, "anti");
    // The failed load has not released the table, so freeing it is left to the caller; the pointer
    // is empty afterwards.
    FreePrefixTable(tables);
    EXPECT_FALSE(tables.prefixes);
}

TEST(DataFiles, FirstFailureStopsTheLoading) {
    FixtureFolder folder;
    folder.WriteAll();
    folder.Write("PREFIX.", 100);
    folder.Remove("FLEX.");
    EngineTables tables;
    // The short prefix file gives the status. Had loading gone on to the missing endings file, the
    // answer would be kCannotOpen.
    EXPECT_EQ(Load(folder, tables), kShortRead);
}

TEST(DataFiles, LengthBytesBeyondTheirFieldsAreCut) {
    FixtureFolder folder;
    folder.WriteAll();
    // Record 28 ("re"): English length byte 200 and Russian length byte 255,
    // both fields filled to their last byte.
    constexpr std::size_t kRecord = 28 * 19;
    tvdata::BuildOptions options;
    // Record 28 starts at byte 532. Its English length byte is there, with 7 letters at 533 to
    // 539; the Russian length byte is at 540, with 10 letters at 541 to 550, the last byte of the
    // table.
    options.damage.patches = {{kRecord, 200}, {kRecord + 8, 255}};
    for (std::size_t i = 1; i < 8; ++i)
        options.damage.patches.push_back({kRecord + i, 'A'});
    for (std::size_t i = 9; i < 19; ++i)
        options.damage.patches.push_back({kRecord + i, 'B'});
    ASSERT_TRUE(
        tvdata::BuildErPrefixFromText(testing::kPrefixSource, folder.File("PREFIX."), options).ok);
    EngineTables tables;
    ASSERT_EQ(Load(folder, tables), kLoaded);
    const PrefixRecord &record = (*tables.prefixes)[28];
    // Lengths 200 and 255 are cut to 7 and 10, and each string still ends in its own terminator
    // although its field was full.
    EXPECT_STREQ(record.english, "AAAAAAA");
    EXPECT_STREQ(record.russian, "BBBBBBBBBB");
    // The neighbouring record is untouched.
    EXPECT_STREQ((*tables.prefixes)[27].english, "over");
}

TEST(DataFiles, FileNamesAreDirectoryStemAndPrefix) {
    std::array<char, kFileNameCapacity + 1> name;
    // The directory already ends in its separator; the name is a plain joining of the three parts.
    ASSERT_TRUE(BuildDataFileName("/data/", "FLEX.", "ER", name));
    EXPECT_STREQ(name.data(), "/data/FLEX.ER");

    // "PREFIX." has 7 characters, so this directory fills the name to exactly its capacity. One
    // more letter, the "E" below, has to make the building fail instead of being cut off.
    const std::string longest(kFileNameCapacity - 7, 'd');
    EXPECT_TRUE(BuildDataFileName(longest.c_str(), "PREFIX.", "", name));
    EXPECT_EQ(std::strlen(name.data()), static_cast<std::size_t>(kFileNameCapacity));
    EXPECT_FALSE(BuildDataFileName(longest.c_str(), "PREFIX.", "E", name));
}

TEST(DataFiles, OverlongNameIsNotOpenedCut) {
    EngineTables tables;
    const std::string directory(300, 'x');
    // A name that doesn't fit gives the same status as a file that isn't there.
    EXPECT_EQ(LoadDataFiles(tables, directory.c_str(), "ER"), kCannotOpen);
}

} // namespace data_files_test
} // namespace
} // namespace erxlat
