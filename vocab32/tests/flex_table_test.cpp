/*
 * Checks how an inflection table file is loaded and queried, using small text sources that the
 * data builder turns into a file in a temporary folder. The fixture builds and loads in one step,
 * and most tests then ask the table for endings, gender codes, form counts or the stamp. Others
 * read the raw bytes or cut and patch the built file, so their offsets depend on the exact endings
 * in FlexSource and on the fixed parts before them.
 */
#include "vocab32/flex_table.h"

#include "fixtures.h"

#include <gtest/gtest.h>

#include <string>

namespace vocab32 {
namespace {

using testing::BuildFlex;
using testing::TempDir;

// Class bounds 2, 3, 4, 5, 6 (bases 13 to 17); form counts 2, 3, 4, 5, 6 and
// 70 (bases 6 to 11), the last above the cap of 60.
std::string FlexSource() {
    // Paradigm 7 gets 65 forms, more than the cap of 60, so form 61 has an ending in the source
    // and must still come back empty.
    std::string many;
    for (int f = 1; f <= 65; ++f) {
        many += " x";
    }
    // An & leaves a form without an ending, and #4 names an ending by its number, here the 255
    // z's, the longest text that a one-byte length can hold.
    return "stamp 0x01020304\n"
           "bases 100 101 102 103 104 105 2 3 4 5 6 70 112 2 3 4 5 6\n"
           "gender 1 ab\ngender 300 yz\n"
           "table 1 2 3\n"
           "ending a\nending b\nending c\nending " +
           std::string(255, 'z') +
           "\n"
           "paradigm 1: a b\n"
           "paradigm 2: a b c\n"
           "paradigm 3: a & c\n"
           "paradigm 4 missing\n"
           "paradigm 5: b\n"
           "paradigm 6: c c c c c #4\n"
           "paradigm 7:" +
           many + "\n";
}

// Byte 0 of the buffer is the length and the text follows it. The 0xEE fill exposes a lookup that
// writes nothing: the result would be 238 characters long instead of empty.
std::string Ending(const FlexTable &table, std::int16_t paradigm, std::int16_t form) {
    std::array<std::uint8_t, kEndingBufferSize> out{};
    out.fill(0xEE);
    table.LookupEnding(paradigm, form, out);
    return std::string(out.begin() + 1, out.begin() + 1 + out[0]);
}

class FlexTableTest : public ::testing::Test {
protected:
    // Loading goes on after a builder error, because BuildFlex only records a non-fatal failure.
    // Repeated calls in one test overwrite the same file.
    std::unique_ptr<FlexTable> Load(const std::string &source,
                                    const tvdata::BuildOptions &options = {}) {
        BuildFlex(dir.File("FLEX.ER"), source, options);
        return LoadFlexTableFile(dir.File("FLEX.ER").c_str());
    }
    TempDir dir;
};

TEST_F(FlexTableTest, EndingsByParadigmAndForm) {
    const auto table = Load(FlexSource());
    ASSERT_NE(table, nullptr);
    struct Case {
        std::int16_t paradigm, form;
        std::string ending;
    };
    const Case kCases[] = {
        {1, 1, "a"},
        {1, 2, "b"},
        {1, 0, ""},
        {1, -1, ""},
        {0, 1, ""},
        {-1, 1, ""},
        {8, 1, ""},
        {2, 3, ""},  // paradigm 2 = base 13: two forms
        {3, 3, "c"}, // paradigm 3 > base 13: three forms
        {3, 2, ""},  // ending number 0 is no ending, not ending 1
        {4, 1, ""},  // a record of another tag
        {5, 1, "b"},
        {5, 2, ""},                    // within the class, past the paradigm's forms
        {6, 6, std::string(255, 'z')}, // p > base 16: six forms
        {7, 60, "x"},
        {7, 61, ""}, // at most 60 forms per class
        {32000, 1, ""},
    };
    for (const Case &c : kCases) {
        EXPECT_EQ(Ending(*table, c.paradigm, c.form), c.ending) << c.paradigm << "/" << c.form;
    }
    EXPECT_EQ(table->FormsOfClass(2), 2);
    EXPECT_EQ(table->FormsOfClass(3), 3);
    EXPECT_EQ(table->FormsOfClass(7), 60);
    // -5 is not above the first bound, so it counts as the first class with two forms, although a
    // lookup with a negative paradigm gives no ending.
    EXPECT_EQ(table->FormsOfClass(-5), 2);
}

TEST_F(FlexTableTest, FixedPartsAndGenderCodes) {
    const auto table = Load(FlexSource());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->Bases()[0], 100);
    EXPECT_EQ(table->Bases()[17], 6);
    EXPECT_EQ(table->Table()[2], 3);
    EXPECT_EQ(table->Table()[3], 0);
    EXPECT_EQ(table->Endings().Count(), 5); // "x" came in with paradigm 7
    EXPECT_EQ(table->Paradigms().Count(), 7);
    struct Case {
        std::int16_t n;
        const char *code;
    };
    // Numbers 1 to 300 have a slot, and an unset slot gives two zero bytes; numbers outside that
    // range give two spaces. The bytes are compared one by one because "\0\0" is empty as a C
    // string.
    constexpr Case kCases[] = {{1, "ab"},   {300, "yz"}, {2, "\0\0"},
                               {301, "  "}, {0, "  "},   {-3, "  "}};
    for (const Case &c : kCases) {
        std::array<std::uint8_t, 2> out{};
        table->GetGender(c.n, out);
        EXPECT_EQ(out[0], static_cast<std::uint8_t>(c.code[0])) << c.n;
        EXPECT_EQ(out[1], static_cast<std::uint8_t>(c.code[1])) << c.n;
    }
}

TEST_F(FlexTableTest, TheBuilderDumpsBackTheSameSource) {
    BuildFlex(dir.File("FLEX.ER"), FlexSource());
    std::string once;
    ASSERT_TRUE(tvdata::DumpFlex(dir.File("FLEX.ER"), tvdata::Encoding::Bytes, once).ok);
    BuildFlex(dir.File("again"), once);
    std::string twice;
    ASSERT_TRUE(tvdata::DumpFlex(dir.File("again"), tvdata::Encoding::Bytes, twice).ok);
    // The two dumps are compared with each other, not with FlexSource, so a dump may spell the
    // source differently as long as it rebuilds to the same dump.
    EXPECT_EQ(once, twice);
    EXPECT_NE(once.find("paradigm 3: a & c\n"), std::string::npos) << once;
    EXPECT_NE(once.find("paradigm 4 missing\n"), std::string::npos);
}

TEST_F(FlexTableTest, TheTableKnowsItsStamp) {
    EXPECT_EQ(Load(FlexSource())->Stamp(), 0x01020304u);
    tvdata::BuildOptions options;
    // One byte too short to hold a stamp that starts 516 bytes before the end; the table must
    // still load, just without a stamp.
    options.damage.truncateAt = 515;
    EXPECT_FALSE(Load(FlexSource(), options)->Stamp().has_value());
}

TEST_F(FlexTableTest, TheStampStands516BytesBeforeTheEnd) {
    BuildFlex(dir.File("FLEX.ER"), FlexSource());
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(tvdata::ReadFileBytes(dir.File("FLEX.ER"), bytes).ok);
    ASSERT_GE(bytes.size(), 516u);
    const std::size_t at = bytes.size() - 516;
    // The stamp is little-endian: 0x01020304 begins with its low byte 04 and ends with 01.
    EXPECT_EQ(bytes[at], 0x04);
    EXPECT_EQ(bytes[at + 3], 0x01);
}

// Offsets in the built file: 36 + 600 + 128 fixed bytes, then the endings.
constexpr std::size_t kEndingsAt = 764;

TEST_F(FlexTableTest, DamagedTablesLoadWhatTheyHoldAndNeverCrash) {
    // The endings: a, b, c, 255 z's and x, then the paradigm list.
    const std::size_t listAt = kEndingsAt + 2 + 2 + 2 + 2 + 256 + 2;
    // The list starts at 764 + 266 = 1030 and the first paradigm at 1036. The patches below use
    // its form count at +2 and its first ending number at +4, so a change to the endings in
    // FlexSource moves them all.
    const std::size_t firstParadigm = listAt + 6;
    struct Case {
        const char *name;
        tvdata::DamageOptions damage;
        std::int16_t paradigm, form;
        std::string ending;
    };
    auto truncate = [](std::size_t n) {
        tvdata::DamageOptions d;
        d.truncateAt = n;
        return d;
    };
    auto patch = [](std::vector<tvdata::BytePatch> patches) {
        tvdata::DamageOptions d;
        d.patches = std::move(patches);
        return d;
    };
    // The cut at kEndingsAt + 7 keeps a and b whole but loses the paradigm list, so form 2 is
    // empty even though its ending survived. The last case changes a value and no length, so
    // paradigm 2 is still found behind the damaged one.
    const Case kCases[] = {
        {"cut inside the gender codes", truncate(300), 1, 1, ""},
        {"cut inside the endings", truncate(kEndingsAt + 7), 1, 2, ""},
        {"cut inside a paradigm", truncate(firstParadigm + 5), 1, 1, ""},
        {"ending number past the list", patch({{firstParadigm + 4, 99}}), 1, 1, ""},
        {"form count past the file", patch({{firstParadigm + 2, 0xFF}, {firstParadigm + 3, 0xFF}}),
         1, 1, ""},
        {"ending count past the file", patch({{kEndingsAt, 0xFF}, {kEndingsAt + 1, 0xFF}}), 1, 1,
         ""},
        {"paradigm count of -1", patch({{listAt, 0xFF}, {listAt + 1, 0xFF}}), 1, 1, ""},
        {"intact paradigm after a damaged one", patch({{firstParadigm + 4, 99}}), 2, 1, "a"},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        tvdata::BuildOptions options;
        options.damage = c.damage;
        const auto table = Load(FlexSource(), options);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(Ending(*table, c.paradigm, c.form), c.ending);
        // The results are dropped on purpose: the sweep only has to finish, over paradigms and
        // forms that reach past both ends of the valid ranges.
        for (std::int16_t p = -1; p <= 9; ++p) {
            for (std::int16_t f = 0; f <= 61; ++f) {
                Ending(*table, p, f);
            }
        }
    }
}

TEST_F(FlexTableTest, AMissingOrOverlargeFileIsRefused) {
    EXPECT_EQ(LoadFlexTableFile(dir.File("absent").c_str()), nullptr);
    std::vector<std::uint8_t> big(kMaxFlexFileSize + 1, 0);
    ASSERT_TRUE(tvdata::WriteFileBytes(dir.File("big"), big).ok);
    EXPECT_EQ(LoadFlexTableFile(dir.File("big").c_str()), nullptr);
}

} // namespace
} // namespace vocab32
