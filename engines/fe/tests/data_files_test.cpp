// The data files MainInit reads: each missing, one byte short or out of order gives its code
// and text; what the loaders keep of sound files.
#include "engine_fixture.h"

#include "data_files.h"
#include "fe_library.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace fexlat::testing {
namespace {

// One engine file with the two texts its loader leaves, for a file that is absent and for one that
// ends too soon. A null text means that the loader writes none.
struct FileCase {
    const char *stem;
    std::size_t size; // the bytes the loader reads
    const char *missing;
    const char *shortText;
};

// The FLEX loader writes no text; a test of it expects the text left by the case before.
const FileCase kFiles[] = {
    {"PREFIX.", 665, ": cannot open pref", ": pref read error"},
    {"TREE.", 5325, ": tree not found", ": tree read error"},
    {"LEXNOUN.", 1154, ": grammar not found", ": grammar read error"},
    {"FLET.", 1400, ": flet not found", ": flet read error"},
    {"FLEX.", 764, nullptr, nullptr},
    {"LEXADJ.", 974, ": file not found (LoadAdjGram)", ": LoadAdjGram (read error)"},
    {"LEXVERB.", 2624, ": verb gram not found", ": LoadVerbGram (read error)"},
};

class DataFiles : public EngineTest {
protected:
    // Puts back every sound file before a case damages one. Without it, PREFIX. would still be
    // missing when the turn of TREE. comes, and the case could report the wrong file.
    void WriteEngineFiles() {
        for (const char *stem : kEngineStems)
            data.WriteFile(stem);
    }
    // Plants a known text first, so that a loader which writes nothing can be told from one that
    // writes its own. SetErrorText puts ": " in front, which is why an untouched text reads ":
    // before". The count of 0 shows that the failed call was not counted.
    void ExpectFailure(std::int32_t code, const char *text) {
        SetErrorText("before");
        EXPECT_EQ(Init(handle), code);
        EXPECT_STREQ(ErrorText(), text != nullptr ? text : ": before");
        EXPECT_EQ(Lifecycle().InitCount(), 0);
    }
};

TEST_F(DataFiles, TheSampleFilesLoad) {
    ASSERT_EQ(Init(handle), kStatusLoaded);
    const DataTables &tables = Tables();
    ASSERT_NE(tables.prefixes, nullptr);
    EXPECT_STREQ((*tables.prefixes)[0].prefix, "anti");
    EXPECT_STREQ((*tables.prefixes)[0].replacement, "anti");
    EXPECT_EQ(tables.tree[1].character, ' ') << "the word's end";
    EXPECT_EQ(tables.bounds.fletParadigmLow, 1);
    EXPECT_EQ(tables.bounds.nounBase, 50);
    EXPECT_EQ(tables.bounds.adjLast, 90);
    EXPECT_EQ(tables.bounds.verbLast, 180);
    // Rows and slots are numbered from 1 in the tables' source but indexed from 0 here, so
    // paradigm 50 is found at index 49.
    EXPECT_EQ(tables.flet[0][21].slotValue, 100) << "row 1, slot 22";
    EXPECT_EQ(tables.flet[49][27].slotValue, 3) << "row 50, slot 28";
}

TEST_F(DataFiles, EachMissingFileGivesMinus21AndItsText) {
    for (const FileCase &file : kFiles) {
        SCOPED_TRACE(file.stem);
        WriteEngineFiles();
        data.Remove(file.stem);
        ExpectFailure(kStatusCannotOpen, file.missing);
    }
}

TEST_F(DataFiles, EachFileOneByteShortGivesMinus22AndItsText) {
    for (const FileCase &file : kFiles) {
        SCOPED_TRACE(file.stem);
        WriteEngineFiles();
        tvdata::BuildOptions options;
        // One byte short is the smallest damage a loader must notice: PREFIX., for example, is cut
        // to 664 of its 665 bytes.
        options.damage.truncateAt = file.size - 1;
        data.WriteFile(file.stem, options);
        ExpectFailure(kStatusShortFile, file.shortText);
    }
}

TEST_F(DataFiles, BytesBeyondAFilesSizeAreNotRead) {
    std::string tree = SampleSource("TREE.");
    data.WriteFileFrom("TREE.", tree);
    // Opened for appending, so the sound content stays and four bytes follow it. The loader takes
    // the size it expects and does not ask whether the file ends there.
    std::FILE *file = std::fopen(data.File("TREE.").c_str(), "ab");
    ASSERT_NE(file, nullptr);
    std::fputs("more", file);
    std::fclose(file);
    EXPECT_EQ(Init(handle), kStatusLoaded);
}

TEST_F(DataFiles, TwoEqualPrefixesGiveMinus30) {
    // The second record, "archi", patched to the first's "anti".
    tvdata::BuildOptions options;
    // Each pair is an offset and the byte to put there. The second record starts at offset 19 with
    // its length, so 4 and the letters of "anti" make it equal to the first.
    options.damage.patches = {{19, 4}, {20, 'a'}, {21, 'n'}, {22, 't'}, {23, 'i'}};
    data.WriteFile("PREFIX.", options);
    ExpectFailure(-30, ": prefs must be sorted");
}

TEST(PrefixGroups, ConsecutivePrefixesThatBeginWithTheOneBeforeFormAGroup) {
    PrefixTable table{};
    const char *prefixes[kPrefixRecords] = {"de", "re", "rec", "reco", "rf"};
    for (int k = 0; k < kPrefixRecords; ++k) {
        // The filler entries "zf", "zg" and so on sort after "rf", and none begins with the one
        // before, so they add no group and no order error.
        std::string p = k < 5 ? prefixes[k] : "z" + std::string(1, static_cast<char>('a' + k));
        std::strcpy(table[static_cast<std::size_t>(k)].prefix, p.c_str());
    }
    PrefixGroups groups{};
    ASSERT_EQ(BuildPrefixGroups(table, groups), kStatusLoaded);
    // The first prefix of a group holds how many follow it, and each follower holds the distance
    // back to it as a negative number. "re" at 1 has two followers, so "rec" at 2 holds -1 and
    // "reco" at 3 holds -2. A prefix on its own holds 0.
    EXPECT_EQ(groups[0], 0);
    EXPECT_EQ(groups[1], 2);
    EXPECT_EQ(groups[2], -1);
    EXPECT_EQ(groups[3], -2);
    EXPECT_EQ(groups[4], 0);
    // Now entry 4 repeats entry 3. Equal neighbours are an order error, not one more member of the
    // group.
    std::strcpy(table[4].prefix, "reco");
    EXPECT_EQ(BuildPrefixGroups(table, groups), -30);
}

TEST_F(DataFiles, ANameLongerThanItsBufferOpensNothing) {
    const std::string directory = data.Directory() + std::string(300, 'x') + "/";
    SetErrorText("before");
    // This test calls MainInit directly to pass its own directory, so it keeps the fixture's count
    // itself.
    ++initialised;
    EXPECT_EQ(Exports::MainInit(handle, directory.c_str(), kDirectionPrefix), kStatusCannotOpen);
    EXPECT_STREQ(ErrorText(), ": cannot open pref");
}

TEST_F(DataFiles, TheParadigmRangesMeetAtTheirBounds) {
    ASSERT_EQ(Init(handle), kStatusLoaded);
    struct Case {
        std::int16_t paradigm;
        int noun, adjective, special, verb;
    };
    // Both ends of a range belong to it, and some ranges share an end: 70 is a noun and an
    // adjective paradigm, 100 a special adjective and a verb paradigm. Adjectives stop at 90 and
    // the special ones start at 91, so that pair does not overlap. Code that asks these tests in
    // turn must allow for two of them saying yes.
    const Case kCases[] = {{49, 0, 0, 0, 0},  {50, 1, 0, 0, 0},   {70, 1, 1, 0, 0},
                           {90, 0, 1, 0, 0},  {91, 0, 0, 1, 0},   {100, 0, 0, 1, 1},
                           {120, 0, 0, 0, 1}, {170, 0, 0, 0, 1},  {180, 0, 0, 0, 1},
                           {181, 0, 0, 0, 0}, {32000, 0, 0, 0, 0}};
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.paradigm);
        EXPECT_EQ(IsNounParadigm(c.paradigm), c.noun);
        EXPECT_EQ(IsAdjectiveParadigm(c.paradigm), c.adjective);
        EXPECT_EQ(IsSpecialAdjectiveParadigm(c.paradigm), c.special);
        EXPECT_EQ(IsVerbParadigm(c.paradigm), c.verb);
    }
    std::int16_t base = 0;
    // The class comes back as the result and the start of its range through base, so paradigm 74
    // is the adjective paradigm 4 places after 70.
    EXPECT_EQ(ParadigmClass(74, base), 'a');
    EXPECT_EQ(base, 70);
}

TEST_F(DataFiles, AConjugationEndingLongerThanItsFieldIsCut) {
    // Row 1 of the inflection table given endings of 12 characters.
    std::string flex = SampleSource("FLEX.");
    const std::string missing = "paradigm 1 missing";
    std::string row = "paradigm 1:";
    for (int slot = 0; slot < kFletSlots; ++slot)
        row += " abcdefghijk" + std::string(1, static_cast<char>('a' + slot % 26));
    // If the sample source no longer held this marker, find would give npos and replace would
    // throw, so the test cannot run on by mistake with an unchanged table.
    flex.replace(flex.find(missing), missing.size(), row);
    data.WriteFileFrom("FLEX.", flex);
    // The dictionary was opened before FLEX. was rewritten, so it is closed and opened again on
    // the new file. The new handle replaces the fixture's, as the old one is no longer open.
    ASSERT_EQ(DoneDictionary(handle), handle);
    handle = InitDictionary(data.Directory().c_str(), kDirectionPrefix);
    ASSERT_NE(handle, kDictHandleFailed);
    ASSERT_EQ(Init(handle), kStatusLoaded);
    // Slot 0 was given "abcdefghijka", of which the first ten letters are kept. The empty ending
    // of the next row shows that the rest did not spill into it.
    EXPECT_STREQ(Tables().flet[0][0].ending, "abcdefghij");
    EXPECT_STREQ(Tables().flet[1][0].ending, "");
}

} // namespace
} // namespace fexlat::testing
