/*
 * Follows dictionary sources from text to bytes and back. ParseDictionarySource fills a
 * DictionarySource, and EncodeDictionary turns that into bytes and, when asked, a DictionaryLayout
 * that tells the tests where to look. BuildDictionaryFromText does both and writes a file, which
 * DumpDictionary turns back into text. The tests of parsing, limits and layout stay in memory; the
 * last two use files in a directory of their own and remove it at the end.
 */
#include "tvdata/dictionary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace tvdata {
namespace {

// Works only inside a running test, since the directory is named after it and the process id.
// Calls in one test share the directory, so removing the parent path of one file cleans up after
// all of them.
std::filesystem::path TempFile(const std::string &name) {
    const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
    const auto dir = std::filesystem::temp_directory_path() /
                     ("tvdata-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir / name;
}

TEST(DictionarySourceTest, ParsesEntriesPhrasesAndGroups) {
    DictionarySource source;
    // A group belongs to whatever was opened last: the first one to the entry itself, the one
    // after "phrase away" to the phrase. That is why the entry's own part ends up with one group
    // and not two.
    const Status status = ParseDictionarySource(
        "# comment\nmagic KFSD\nid 0x10\n\nentry run\n  flag 0\n  code Vab\n  value 9\n"
        "  group\n    tr 3 1 бежать\n    tr 0 0\n  phrase away\n  group\n    tr 0 0 x y\nend\n",
        source);
    ASSERT_TRUE(status.ok) << status.message;
    EXPECT_EQ(source.magic, "KFSD");
    EXPECT_EQ(source.id, 0x10u);
    ASSERT_EQ(source.entries.size(), 1u);
    const DictEntrySource &entry = source.entries[0];
    EXPECT_EQ(entry.wordFlag, 0);
    EXPECT_EQ(entry.own.code, "Vab");
    EXPECT_EQ(entry.own.value, 9);
    ASSERT_EQ(entry.own.groups.size(), 1u);
    ASSERT_EQ(entry.own.groups[0].size(), 2u);
    EXPECT_EQ(entry.own.groups[0][0].text, "бежать"); // bytes as written without an encoding
    // A translation may consist of its two numbers alone; its text is then empty and the record is
    // still kept.
    EXPECT_EQ(entry.own.groups[0][1].text, "");
    ASSERT_EQ(entry.phrases.size(), 1u);
    EXPECT_EQ(entry.phrases[0].text, "away");
    // The text runs to the end of the line, so the space between words stays in it.
    EXPECT_EQ(entry.phrases[0].groups[0][0].text, "x y");
}

TEST(DictionarySourceTest, ErrorsNameTheLine) {
    struct Case {
        std::string source;
        std::string message;
    };
    const Case kCases[] = {
        {"entry a\ntr 1 1 x\n", "line 2: \"tr\" before the first \"group\""},
        {"group\n", "line 1: \"group\" outside an entry"},
        {"entry a\ngroup\ntr 70000 1 x\n", "line 3:"},
        {"entry a\ncode " + std::string(31, 'N') + "\n", "line 2: a CodeString has at most 30"},
        {"entry two words\n", "line 1: a headword is one word"},
        {"magic KF\n", "line 1: a magic has four characters"},
        {"frobnicate 1\n", "line 1: unknown keyword"},
        {"encoding ebcdic\n", "line 1: unknown encoding"},
        {"encoding oem866\nentry \xE2\x82\xAC\n", "line 2: a character"},
        {"entry a\nmagic KFSD\n", "line 2: \"magic\" inside an entry"},
        {"codes1 abc\n", "line 1: a code table has 15 characters"},
        {"entry a\\q\n", "line 1: bad escape"},
    };
    for (const Case &c : kCases) {
        DictionarySource source;
        const Status status = ParseDictionarySource(c.source, source);
        EXPECT_FALSE(status.ok) << c.source;
        EXPECT_NE(status.message.find(c.message), std::string::npos)
            << c.source << " gave: " << status.message;
    }
}

TEST(DictionarySourceTest, LimitsOfTheLayoutAreRefused) {
    // Returns the first failure of either step, so a case need not know whether the parser or the
    // encoder enforces its limit.
    auto encode = [](const std::string &text) {
        DictionarySource source;
        Status status = ParseDictionarySource(text, source);
        std::vector<std::uint8_t> bytes;
        if (status) {
            status = EncodeDictionary(source, bytes);
        }
        return status;
    };
    // 256 groups are one more than the 255 allowed.
    std::string manyGroups = "entry a\n";
    for (int i = 0; i < 256; ++i) {
        manyGroups += "group\n";
    }
    struct Case {
        std::string source;
        std::string message;
    };
    // 200 characters absent from a forced table cost three nibbles each.
    const std::string wide(200, '\x01');
    // Each case goes just over a limit or breaks a rule. The forced third table lacks z, so 200 of
    // them take 600 nibbles, or 300 bytes, against 255. The name has 17 characters against 16,
    // text4 has 10 against 9, and the version has 13 against 12.
    const Case kCases[] = {
        {manyGroups, "more than 255 translation groups"},
        {"codes3 abcdefghijklmno\nentry a\ngroup\ntr 0 0 " + std::string(200, 'z') + "\n",
         "packs to more than 255 bytes"},
        {"name seventeen-letters\n", "name is longer than 16"},
        {"text4 " + std::string(10, 'x') + "\n", "text4 is longer than 9"},
        {"version VERSION 3.000\n", "at most 12"},
        // A lookup reads the first entry of a headword: a second would never be found.
        {"entry lot\ngroup\ntr 0 0 a\nentry lot\ngroup\ntr 0 0 b\n",
         "the headword \"lot\" has two entries"},
    };
    for (const Case &c : kCases) {
        const Status status = encode(c.source);
        EXPECT_FALSE(status.ok);
        EXPECT_NE(status.message.find(c.message), std::string::npos) << status.message;
    }
    // The counterpart that has to pass: with no forced table z is frequent enough to get a place
    // in it. At three nibbles each, 255 letters would need 383 bytes and be refused.
    EXPECT_TRUE(encode("entry a\ngroup\ntr 0 0 " + std::string(255, 'z') + "\n").ok);
}

// Headwords, codes and translations each have their own table, most frequent character first. In
// "aab" the a comes twice and the b once, so table 0 starts a, b and the unused places stay zero.
TEST(DictionarySourceTest, CodeTablesComeFromCharacterFrequency) {
    DictionarySource source;
    ASSERT_TRUE(ParseDictionarySource("entry aab\ncode zzy\ngroup\ntr 0 0 qqqr\n", source).ok);
    std::vector<std::uint8_t> bytes;
    DictionaryLayout layout;
    ASSERT_TRUE(EncodeDictionary(source, bytes, &layout).ok);
    EXPECT_EQ(layout.codeTables[0][0], 'a');
    EXPECT_EQ(layout.codeTables[0][1], 'b');
    EXPECT_EQ(layout.codeTables[0][2], 0);
    EXPECT_EQ(layout.codeTables[1][0], 'z');
    EXPECT_EQ(layout.codeTables[2][0], 'q');
    // The tables are the last 45 bytes.
    EXPECT_EQ(bytes[bytes.size() - 45], 'a');
    // Each table takes 15 bytes, so they start 45, 30 and 15 bytes before the end of the file.
    EXPECT_EQ(bytes[bytes.size() - 30], 'z');
    EXPECT_EQ(bytes[bytes.size() - 15], 'q');
    EXPECT_EQ(layout.fileSize, bytes.size());
    // The information block of 448 bytes comes directly before the tables, and nothing follows
    // them.
    EXPECT_EQ(layout.infoOffset + 448 + 45, bytes.size());
}

// Each character's bits are shared out between two copies of the field: OR of the copies gives the
// character back, and AND is zero because no bit is in both.
TEST(DictionarySourceTest, InformationTextsAreSplitBetweenTwoCopies) {
    DictionarySource source;
    ASSERT_TRUE(ParseDictionarySource("name Short\nseed 5\n", source).ok);
    std::vector<std::uint8_t> bytes;
    DictionaryLayout layout;
    ASSERT_TRUE(EncodeDictionary(source, bytes, &layout).ok);
    // The name's first copy starts 6 bytes into the information block and the second one 16 bytes
    // later, the full width of the field.
    const std::size_t a = layout.infoOffset + 6;
    const std::size_t b = a + 16;
    bool split = false;
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(bytes[a + i] | bytes[b + i], static_cast<std::uint8_t>("Short"[i]));
        EXPECT_EQ(bytes[a + i] & bytes[b + i], 0);
        // One plain copy beside a zero copy would pass both checks above, so at least one
        // character must have bits on each side.
        split = split || (bytes[a + i] != 0 && bytes[b + i] != 0);
    }
    EXPECT_TRUE(split);
    EXPECT_EQ(bytes[a + 5] | bytes[b + 5], 0);
}

// The source text is UTF-8 and the file holds code page 866. Dumping with the same encoding gives
// the letters back; dumping as plain bytes shows them as escapes.
TEST(DictionarySourceTest, EncodingsRoundTripThroughTheDump) {
    const std::string text = "encoding oem866\nname Словарь\nentry ёлка\ngroup\ntr 1 2 Ёж\n";
    const auto path = TempFile("GENDICT.ER");
    const DictionaryBuildResult result = BuildDictionaryFromText(text, path);
    ASSERT_TRUE(result.status.ok) << result.status.message;
    std::string dump;
    ASSERT_TRUE(DumpDictionary(path, Encoding::Oem866, dump).ok);
    EXPECT_NE(dump.find("name Словарь\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("entry ёлка\n"), std::string::npos);
    EXPECT_NE(dump.find("  tr 1 2 Ёж\n"), std::string::npos);
    std::string bytes;
    ASSERT_TRUE(DumpDictionary(path, Encoding::Bytes, bytes).ok);
    // Without an encoding the code page 866 bytes are escaped: ё is 0xF1.
    EXPECT_NE(bytes.find("entry \\xF1"), std::string::npos);
    std::filesystem::remove_all(path.parent_path());
}

TEST(DictionarySourceTest, DamageIsAppliedAndCheckedAndDumpRefusesBrokenFiles) {
    const auto path = TempFile("d");
    BuildOptions options;
    // An offset of 2^30 lies far beyond this tiny file. The patch is refused before anything is
    // written, so no file may appear.
    options.damage.patches = {{1u << 30, 0}};
    EXPECT_FALSE(BuildDictionaryFromText("entry a\n", path, options).status.ok);
    EXPECT_FALSE(std::filesystem::exists(path));

    // The undamaged build supplies the offset of the block for "a". The loop builds the same
    // source again, so the offset stays valid for its patches.
    const DictionaryBuildResult good = BuildDictionaryFromText("entry a\ngroup\ntr 0 0 x\n", path);
    ASSERT_TRUE(good.status.ok);
    const auto *block = good.layout.BlockOf("a");
    ASSERT_NE(block, nullptr);
    struct Case {
        DamageOptions damage;
        std::string message;
    };
    // The cases are a file cut to 1000 bytes, a block whose first two bytes are 0xFF, a block
    // whose third byte is 9, and 0xFF in bytes 8 to 10 of the file, which moves the information
    // block outside it.
    const Case kCases[] = {
        {{{}, 1000}, "shorter than a dictionary's fixed parts"},
        {{{{block->offset, 0xFF}, {block->offset + 1, 0xFF}}, {}}, "runs past the end"},
        {{{{block->offset + 2, 9}}, {}}, "ends inside an entry"},
        {{{{8, 0xFF}, {9, 0xFF}, {10, 0xFF}}, {}}, "information block lies outside"},
    };
    for (const Case &c : kCases) {
        BuildOptions damaged;
        damaged.damage = c.damage;
        // Damage is put in after encoding, so the build succeeds and only the dump can notice it.
        ASSERT_TRUE(BuildDictionaryFromText("entry a\ngroup\ntr 0 0 x\n", path, damaged).status.ok);
        std::string dump;
        const Status status = DumpDictionary(path, Encoding::Bytes, dump);
        EXPECT_FALSE(status.ok);
        EXPECT_NE(status.message.find(c.message), std::string::npos) << status.message;
    }
    std::filesystem::remove_all(path.parent_path());
}

} // namespace
} // namespace tvdata
