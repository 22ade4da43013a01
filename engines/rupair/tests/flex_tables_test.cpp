/*
 * Builds a small inflection table file from text and checks what the loader makes of it, whole or
 * cut short, then tests the building of data file names and the fetching of word endings. The file
 * tests get a fresh folder from their fixture. The ending tests use a fake function that records
 * its last call in a global, which is reset before each table case.
 */
#include "rupair/flex_tables.h"

#include "tralvex/engine_api.h"
#include "tvdata/flex.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

using rupair::FlexTables;

// Fifteen header values, then the noun base 10, the noun end 60 and the adjective end 100. The
// sixth value, 40, is the verb count, which puts verbEnd at 100 + 40 = 140.
constexpr char kFlexSource[] = "bases 1 2 3 4 5 40 7 8 9 10 11 12 13 14 15 10 60 100\n"
                               "gender 1 gm\n"
                               "gender 300 zz\n";

class FlexFile : public ::testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> serial{0};
        // Process id and serial number keep the folders of parallel or successive tests apart.
        folder = std::filesystem::temp_directory_path() /
                 ("er_support_flex_" + std::to_string(getpid()) + "_" + std::to_string(serial++));
        std::filesystem::create_directories(folder);
        full = folder / "FLEX.ER";
        ASSERT_TRUE(tvdata::BuildFlexFromText(kFlexSource, full));
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // A copy of the built file cut to size bytes.
    std::string CutTo(std::uintmax_t size) {
        // The size is part of the name, so one test can cut several copies and leave the full file
        // untouched.
        const auto cut = folder / ("FLEX." + std::to_string(size));
        std::filesystem::copy_file(full, cut);
        std::filesystem::resize_file(cut, size);
        return cut.string();
    }

    std::filesystem::path folder;
    std::filesystem::path full;
};

TEST_F(FlexFile, LoadsTheBoundsAndBothTables) {
    FlexTables flex;
    ASSERT_EQ(rupair::LoadFlexTables(flex, full.c_str()), kStatusLoaded);
    EXPECT_EQ(flex.header[0], 1);
    EXPECT_EQ(flex.header[14], 15);
    EXPECT_EQ(flex.NounBase(), 10);
    EXPECT_EQ(flex.NounLast(), 60);
    EXPECT_EQ(flex.AdjectiveLast(), 100);
    EXPECT_EQ(flex.VerbCount(), 40);
    EXPECT_EQ(flex.verbEnd, 140);
    EXPECT_EQ(flex.agreement[0], 'g');
    EXPECT_EQ(flex.agreement[1], 'm');
    // Agreement entries are two characters long and numbered from 1, so entry 300 starts at (300 -
    // 1) * 2 = 598.
    EXPECT_EQ(flex.agreement[598], 'z');
    EXPECT_EQ(flex.agreement[599], 'z');
}

TEST_F(FlexFile, ShortAndMissingFilesAnswerTheirCodes) {
    struct Case {
        std::uintmax_t size;
        std::int32_t status;
    };
    // The sizes follow the order of the file: 36 bytes of bounds, the 600-byte table, then the
    // 128-byte one.
    const Case cases[] = {
        {rupair::kFlexFileSize, kStatusLoaded},
        {rupair::kFlexFileSize - 1, kStatusShortFile}, // the 128-byte table short
        {36 + 599, kStatusShortFile},                  // the 600-byte table short
        {36, kStatusShortFile},
        {35, kStatusShortFile}, // the bounds short
        {0, kStatusShortFile},
    };
    for (const Case &c : cases) {
        FlexTables flex;
        EXPECT_EQ(rupair::LoadFlexTables(flex, CutTo(c.size).c_str()), c.status) << c.size;
    }
    FlexTables flex;
    EXPECT_EQ(rupair::LoadFlexTables(flex, (folder / "FLEX.XX").c_str()), kStatusCannotOpen);
}

TEST(DataFileName, IsFolderStemAndPrefixUpToItsCapacity) {
    std::array<char, rupair::kFileNameCapacity + 1> name{};
    ASSERT_TRUE(rupair::BuildDataFileName("/data/", "FLEX.", "RE", name));
    EXPECT_STREQ(name.data(), "/data/FLEX.RE");
    ASSERT_TRUE(rupair::BuildDataFileName(nullptr, "FLEX.", nullptr, name));
    EXPECT_STREQ(name.data(), "FLEX.");
    // "FLEX." and "RE" take 7 characters, so this folder fills the name exactly and one more 'd'
    // is refused.
    const std::string folder(rupair::kFileNameCapacity - 7, 'd');
    EXPECT_TRUE(rupair::BuildDataFileName(folder.c_str(), "FLEX.", "RE", name));
    EXPECT_EQ(std::strlen(name.data()), static_cast<std::size_t>(rupair::kFileNameCapacity));
    EXPECT_FALSE(rupair::BuildDataFileName((folder + "d").c_str(), "FLEX.", "RE", name));
}

// An ending function that answers "p<paradigm>f<form>" padded to the length
// asked for by the paradigm, so that long answers can be made on purpose.
struct EndingCall {
    std::intptr_t handle = 0;
    std::uint8_t capacity = 0;
    int calls = 0;
};
EndingCall lastCall;

// The buffer is a counted string: out[0] carries the capacity in and the length out, and the text
// starts at out + 1 without a terminator.
void FakeEnding(DictHandle handle, std::uint8_t *out, std::int16_t paradigm, std::int16_t form) {
    lastCall.handle = handle;
    lastCall.capacity = out[0];
    ++lastCall.calls;
    std::string text = "p" + std::to_string(paradigm) + "f" + std::to_string(form);
    if (paradigm >= 100)
        text.resize(paradigm, 'x');
    out[0] = static_cast<std::uint8_t>(text.size());
    std::memcpy(out + 1, text.data(), text.size());
}

TEST(InflectWord, WritesTheEndingCutToTheBuffer) {
    struct Case {
        std::int16_t paradigm;
        std::int16_t form;
        std::size_t size;
        std::string ending;
        int calls;
    };
    // A paradigm or form of zero or less gives an empty ending without a call. A buffer of one
    // character still causes the call but has room for the NUL alone.
    const Case cases[] = {
        {3, 2, 8, "p3f2", 1},
        {0, 2, 8, "", 0},
        {3, 0, 8, "", 0},
        {-4, 1, 8, "", 0},
        {3, -1, 8, "", 0},
        {200, 1, 8, "p200f1x", 1}, // cut to 7 characters and the NUL
        {200, 1, 256, "p200f1" + std::string(194, 'x'), 1},
        {3, 2, 1, "", 1},
    };
    for (const Case &c : cases) {
        lastCall = {};
        // Filled with '?', so an ending left without its NUL would show up in the comparison.
        std::string out(c.size, '?');
        rupair::InflectWord(out.data(), c.size, c.paradigm, c.form, &FakeEnding, 77);
        EXPECT_EQ(std::string(out.c_str()), c.ending) << c.paradigm << "/" << c.form;
        EXPECT_EQ(lastCall.calls, c.calls);
        if (c.calls != 0) {
            EXPECT_EQ(lastCall.handle, 77);
            // The function is offered 255 characters whatever the caller's size, so the cut to
            // c.size comes after the call.
            EXPECT_EQ(lastCall.capacity, 255);
        }
    }
}

TEST(InflectWord, WithoutAnEndingFunctionTheEndingIsEmpty) {
    char out[8] = "kept";
    rupair::InflectWord(out, sizeof out, 3, 2, nullptr, 0);
    EXPECT_STREQ(out, "");
}

} // namespace
