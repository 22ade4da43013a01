// MainInit on the data files: their order, the codes and messages of missing, short and
// unsorted files, the prefix groups and the names file's damage.
#include "engine_fixture.h"

#include "frame/data_files.h"
#include "frame/ef_library.h"
#include "lexical/names_rules.h"

#include "efxlat32/efxlat32.h"
#include "formats/names_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace efxlat::testing {
namespace {

class DataFilesTest : public EngineTest {};

TEST_F(DataFilesTest, AllFilesLoad) {
    EXPECT_EQ(Init(), kStatusLoaded);
    ASSERT_NE(DefaultContext(), nullptr);
    const DataTables &tables = Tables();
    ASSERT_NE(tables.prefixes, nullptr);
    EXPECT_STREQ((*tables.prefixes)[0].prefix, "anti");
    EXPECT_STREQ((*tables.prefixes)[32].prefix, "under");
    EXPECT_STREQ((*tables.prefixes)[32].replacement, "sous");
    // Node 7 of the verb-group network ends a group that no auxiliary opens.
    EXPECT_EQ(tables.verbGroup[6].returnFlag, '1');
    EXPECT_EQ(tables.verbGroup[0].next, 20);
    EXPECT_EQ(tables.secondNetwork[0].expected, 'n');
    EXPECT_EQ(tables.bounds.nounBase, 0);
    EXPECT_EQ(tables.bounds.adjectiveBase, 60);
    EXPECT_EQ(tables.bounds.verbBase, 140);
    EXPECT_EQ(tables.bounds.verbEnd, 340);
    ASSERT_NE(NamesRules(), nullptr);
    EXPECT_EQ(NamesRules()->names.Count(), 10);
    EXPECT_EQ(NamesRules()->ruleLists.size(), 1u);
}

TEST_F(DataFilesTest, AMissingFileStopsTheLoadWithItsMessage) {
    struct Case {
        const char *stem;
        const char *message;
    };
    const Case kCases[] = {
        {"PREFIX.", ": cannot open pref"},
        {"GRAMMAR.", ": grammar not found"},
        {"FLEX.", ": flex not found"},
        {"NAMES.", ": names.xx not found"},
    };
    for (const Case &c : kCases) {
        FixtureFolder folder;
        folder.WriteAll();
        folder.Remove(c.stem);
        // Every later file is damaged: had it been opened, its own error would show.
        bool later = false;
        for (const char *stem : kEngineStems) {
            if (later)
                folder.WriteFile(stem, {{{}, 3}});
            later = later || std::string(stem) == c.stem;
        }
        EXPECT_EQ(Init(folder.Directory()), kStatusCannotOpen) << c.stem;
        EXPECT_STREQ(ErrorText(), c.message);
        EXPECT_EQ(DefaultContext(), nullptr);
    }
}

TEST_F(DataFilesTest, ShortFilesGiveTheirReadError) {
    struct Case {
        const char *stem;
        std::size_t size;
        std::int32_t status;
        const char *message;
    };
    const Case kCases[] = {
        {"PREFIX.", 626, kStatusShortFile, ": pref read error"},
        {"PREFIX.", 627, kStatusLoaded, ""},
        // The last node of the second network is missing.
        {"GRAMMAR.", 4 + 306 * 10, kStatusShortFile, ": grammar read error"},
        {"GRAMMAR.", 4 + 307 * 10, kStatusLoaded, ""},
        {"GRAMMAR.", 3, kStatusShortFile, ": grammar read error"},
        // The header and the first table without the second.
        {"FLEX.", 36 + 600, kStatusShortFile, ": flex read error"},
        {"FLEX.", 20, kStatusShortFile, ": flex read error"},
        {"NAMES.", 6, kStatusShortFile, ": names.xx read error (may be old version)"},
    };
    for (const Case &c : kCases) {
        FixtureFolder folder;
        folder.WriteAll();
        folder.WriteFile(c.stem, {{{}, c.size}});
        EXPECT_EQ(Init(folder.Directory()), c.status) << c.stem << " " << c.size;
        if (c.status != kStatusLoaded) {
            EXPECT_STREQ(ErrorText(), c.message) << c.stem << " " << c.size;
        }
        Exports::MainDone();
        --initialised;
    }
}

TEST_F(DataFilesTest, EqualPrefixesAreRefused) {
    // The second record "auto" becomes "anti", the first record's prefix.
    data.WriteFile("PREFIX.", {{{{19 + 2, 'n'}, {19 + 4, 'i'}}, std::nullopt}});
    EXPECT_EQ(Init(), efxlat32::kStatusPrefixUnsorted);
    EXPECT_STREQ(ErrorText(), ": prefs must be sorted");
}

TEST(PrefixGroups, ExtendedPrefixesFormAGroup) {
    PrefixTable table{};
    const char *first[] = {"co", "con", "cont", "de"};
    for (int k = 0; k < 4; ++k)
        std::strcpy(table[static_cast<std::size_t>(k)].prefix, first[k]);
    // The rest are groups of one, none beginning with "de".
    for (int k = 4; k < kPrefixRecords; ++k) {
        table[static_cast<std::size_t>(k)].prefix[0] = static_cast<char>('e' + (k - 4) / 10);
        table[static_cast<std::size_t>(k)].prefix[1] = static_cast<char>('0' + (k - 4) % 10);
    }
    PrefixGroups groups{};
    ASSERT_EQ(BuildPrefixGroups(table, groups), kStatusLoaded);
    EXPECT_EQ(groups[0], 2);
    EXPECT_EQ(groups[1], -1);
    EXPECT_EQ(groups[2], -2);
    EXPECT_EQ(groups[3], 0);
    EXPECT_EQ(groups[32], 0);
    // A prefix before the one ahead of it is out of order.
    std::swap(table[5], table[6]);
    EXPECT_EQ(BuildPrefixGroups(table, groups), efxlat32::kStatusPrefixUnsorted);
}

TEST_F(DataFilesTest, ATooLongFileNameOpensNothing) {
    // Directory, stem and prefix of 260 characters name no file: the prefix table fails first.
    const std::string directory = data.Directory() + std::string(260, 'd') + "/";
    EXPECT_EQ(Init(directory), kStatusCannotOpen);
    EXPECT_STREQ(ErrorText(), ": cannot open pref");
}

TEST_F(DataFilesTest, AFailedFirstMainInitIsNotCountedAndTheNextOneLoads) {
    data.Remove("GRAMMAR.");
    EXPECT_EQ(Init(), kStatusCannotOpen);
    // The exports refuse without tables and call no host.
    EXPECT_EQ(Exports::IsInDict("cat"), kResultRefused);
    data.WriteFile("GRAMMAR.");
    EXPECT_EQ(Init(), kStatusLoaded);
    EXPECT_NE(DefaultContext(), nullptr);
}

// A names file written with the project's scrambling from content of the test's own.
void WriteNames(const std::filesystem::path &path, const tvformats::NamesContent &content,
                std::size_t truncateAt = 0) {
    std::vector<std::uint8_t> bytes;
    tvformats::PutNamesFile(bytes, content);
    if (truncateAt != 0)
        bytes.resize(truncateAt);
    tvformats::ScrambleNames(bytes);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char *>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

tvformats::NamesContent SampleNames() {
    tvformats::NamesContent content;
    content.header1 = "NAMES";
    content.header2 = "EF";
    content.names = {{{1, 2, 3, 4, 5}, "Anne"}, {{0, 0, 0, 0, 0}, "Paris"}};
    content.index = {0, 0, 0, 1, 2};
    content.ruleLists = {{"FRENCH", {{"*SH*", {"CH"}}}}};
    return content;
}

TEST_F(DataFilesTest, DamagedRuleListsKeepTheNames) {
    struct Case {
        const char *what;
        std::size_t cut; // 0: not cut
        int lists;       // rule lists: 0 and above 4096 are taken as a count
    };
    std::vector<std::uint8_t> bytes;
    tvformats::PutNamesFile(bytes, SampleNames());
    const Case kCases[] = {
        {"whole", 0, -1},
        {"cut in the rule lists", bytes.size() - 3, -1},
        {"5000 rule lists", 0, 5000},
    };
    for (const Case &c : kCases) {
        tvformats::NamesContent content = SampleNames();
        if (c.lists > 0)
            content.ruleLists.assign(static_cast<std::size_t>(c.lists), {"L", {}});
        WriteNames(data.File("NAMES."), content, c.cut);
        EXPECT_EQ(LoadNamesFile(data.File("NAMES.").c_str()), kStatusLoaded) << c.what;
        ASSERT_NE(NamesRules(), nullptr) << c.what;
        ASSERT_EQ(NamesRules()->names.Count(), 2) << c.what;
        EXPECT_STREQ(NamesRules()->names.At(1).text.Text(), "Anne");
        EXPECT_EQ(NamesRules()->names.At(1).values[4], 5);
        EXPECT_EQ(NamesRules()->index.At(5), 2);
        EXPECT_EQ(NamesRules()->ruleLists.size(), c.cut == 0 && c.lists < 0 ? 1u : 0u) << c.what;
    }
}

TEST_F(DataFilesTest, DamagedNamesGiveAReadErrorAndNoRuleSet) {
    tvformats::NamesContent content = SampleNames();
    std::vector<std::uint8_t> whole;
    tvformats::PutNamesFile(whole, content);
    struct Case {
        const char *what;
        std::vector<std::uint8_t> plain;
    };
    std::vector<Case> cases;
    // Cut inside the second name.
    cases.push_back(
        {"cut in the names", std::vector<std::uint8_t>(whole.begin(), whole.begin() + 50)});
    // An entry count that the bytes left cannot hold is refused before anything is sized.
    std::vector<std::uint8_t> huge = whole;
    const std::size_t countAt = 4 + 5 + 4 + 2;
    huge[countAt] = 0xFF;
    huge[countAt + 1] = 0xFF;
    huge[countAt + 2] = 0xFF;
    huge[countAt + 3] = 0x7F;
    cases.push_back({"entry count past the file", huge});
    std::vector<std::uint8_t> negative = whole;
    negative[countAt + 3] = 0x80;
    cases.push_back({"negative entry count", negative});
    // A text length that runs past the file.
    std::vector<std::uint8_t> longText = whole;
    longText[countAt + 8 + 20 + 1] = 0x70;
    cases.push_back({"text past the file", longText});
    cases.push_back({"empty", {}});
    for (Case &c : cases) {
        tvformats::ScrambleNames(c.plain);
        std::ofstream(data.File("NAMES."), std::ios::binary)
            .write(reinterpret_cast<const char *>(c.plain.data()),
                   static_cast<std::streamsize>(c.plain.size()));
        EXPECT_EQ(LoadNamesFile(data.File("NAMES.").c_str()), kStatusShortFile) << c.what;
        EXPECT_EQ(NamesRules(), nullptr) << c.what;
        EXPECT_STREQ(ErrorText(), ": names.xx read error (may be old version)");
    }
}

} // namespace
} // namespace efxlat::testing
