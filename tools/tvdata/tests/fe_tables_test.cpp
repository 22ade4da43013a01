// The French-English tables: their sizes, the prefix table of exactly 35 distinct records,
// the conjugation codes, and dumps that read back.
#include "tvdata/fe_tables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fe_tables_test {

using namespace tvdata;

// n prefixes "pa", "pb", ... with their renderings.
std::string Prefixes(int n, const std::string &extra = "") {
    // The encoding line comes first and any extra lines go ahead of the generated ones, so an
    // extra "prefix pa" is the first of the two and the generated "pa" the second.
    std::string text = "encoding oem850\n" + extra;
    // Names stay distinct past the alphabet by adding a "z" for each full round: k = 0 gives "pa"
    // with rendering "r0", k = 25 gives "pz", k = 26 gives "paz" and k = 34 gives "piz".
    for (int k = 0; k < n; ++k)
        text += "prefix p" + std::string(1, static_cast<char>('a' + k % 26)) +
                std::string(k / 26, 'z') + " r" + std::to_string(k) + "\n";
    return text;
}

// Runs a builder that writes to a path, reads the file back and gives its bytes. A refused source
// gives an empty vector and leaves the reason in status, so a caller that compares only bytes or
// sizes has to look at status too.
std::vector<std::uint8_t> Build(Status (*build)(std::string_view, const std::filesystem::path &,
                                                const BuildOptions &),
                                const std::string &source, Status &status) {
    const auto path =
        std::filesystem::temp_directory_path() /
        ("fe-tables-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    status = build(source, path, {});
    std::vector<std::uint8_t> bytes;
    if (status) {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Calls within a run share this one path, so the file goes before the next call can read it by
    // mistake. Removing a file that was never written is not an error.
    std::filesystem::remove(path);
    return bytes;
}

// Only the first record is looked at byte by byte: a length byte, room for 7 characters, then the
// length of the rendering at offset 1 + 7 = 8. The dump then has to give that same record back as
// a source line.
TEST(FePrefix, ThirtyFiveDistinctPrefixesInRisingOrder) {
    Status status;
    const auto bytes = Build(BuildFePrefixFromText, Prefixes(35), status);
    ASSERT_TRUE(status) << status.message;
    ASSERT_EQ(bytes.size(), kFePrefixFileSize);
    EXPECT_EQ(bytes[0], 2);
    EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 3), "pa");
    EXPECT_EQ(bytes[8], 2) << "the rendering \"r0\"";
    std::string text;
    ASSERT_TRUE(DumpPrefixTableBytes(bytes, Encoding::Oem850, text, kFePrefixKind));
    EXPECT_NE(text.find("prefix pa r0\n"), std::string::npos);
}

TEST(FePrefix, AnythingButThirtyFiveDistinctPrefixesIsRefused) {
    struct Case {
        std::string source;
        const char *message;
    };
    // Where an extra line is added to 34 generated ones the total is 35, so the count is right and
    // only the named rule can refuse the source. "abcdefgh" has 8 characters against 7, and
    // "abcdefghijk" has 11 against 10.
    const Case kCases[] = {
        {Prefixes(34), "exactly 35 prefixes, not 34"},
        {Prefixes(36), "at most 35 prefixes"},
        {Prefixes(34, "prefix pa again\n"), "\"pa\" is given twice"},
        {Prefixes(34, "prefix abcdefgh x\n"), "a French prefix has at most 7 characters"},
        {Prefixes(34, "prefix ab abcdefghijk\n"), "a rendering has at most 10 characters"},
    };
    for (const Case &c : kCases) {
        Status status;
        Build(BuildFePrefixFromText, c.source, status);
        EXPECT_FALSE(status);
        EXPECT_NE(status.message.find(c.message), std::string::npos) << status.message;
    }
}

TEST(FeTables, TheFilesHaveTheEnginesSizes) {
    struct Case {
        Status (*build)(std::string_view, const std::filesystem::path &, const BuildOptions &);
        const char *source;
        std::size_t size;
    };
    // The size is fixed however little the source gives. The sizes fit 50 rows of 28 codes (1400)
    // and, for the networks, 4 bytes and 10 for each node: 4 + 115 * 10 = 1154, 4 + 97 * 10 = 974
    // and 4 + 262 * 10 = 2624. Each network case writes to its last node, so the highest number is
    // accepted as well.
    const Case kCases[] = {
        {BuildFeTreeFromText, "ending\nending ons\n", 5325},
        {BuildFeFletFromText, "row 2 abcdefghijklmnopqrstuvwxyz01\n", 1400},
        {BuildFeLexNounFromText, "header 0\nnode 115 1 0 0 0 a 1\n", 1154},
        {BuildFeLexAdjFromText, "header 0\nnode 97 1 0 0 0 a 1\n", 974},
        {BuildFeLexVerbFromText, "header 0\nnode 262 1 0 0 0 a 1\n", 2624},
    };
    for (const Case &c : kCases) {
        Status status;
        // Build fills in status here, so this line has to stay ahead of the check of status.
        EXPECT_EQ(Build(c.build, c.source, status).size(), c.size) << c.source;
        EXPECT_TRUE(status) << status.message;
    }
    Status status;
    Build(BuildFeLexAdjFromText, "header 0\nnode 98 1 0 0 0 a 1\n", status);
    EXPECT_FALSE(status) << "the adjective network holds 97 nodes";
}

TEST(FeFlet, RowsOfTwentyEightCodesReadBack) {
    FletSource source;
    // Row 50 is the last one and starts at code 49 * 28 = 1372. Its 25 letters take places 0 to
    // 24, the escapes \x00 and \xFF one code each at 25 and 26, and "1" place 27, which makes 28.
    ASSERT_TRUE(ParseFletSource("row 50 abcdefghijklmnopqrstuvwxy\\x00\\xFF1\n", source));
    EXPECT_EQ(source.codes[49 * 28], 'a');
    EXPECT_EQ(source.codes[49 * 28 + 25], 0);
    EXPECT_EQ(source.codes[49 * 28 + 26], 0xFF);
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(EncodeFlet(source, bytes));
    std::string text;
    ASSERT_TRUE(DumpFletBytes(bytes, Encoding::Bytes, text));
    // The 49 rows that the source left out are not written, and codes that are not printable come
    // back as the same escapes.
    EXPECT_EQ(text, "encoding bytes\nrow 50 abcdefghijklmnopqrstuvwxy\\x00\\xFF1\n");
    struct Case {
        const char *source;
        const char *message;
    };
    const Case kCases[] = {
        {"row 51 abcdefghijklmnopqrstuvwxyz01\n", "from 1 to 50"},
        {"row 1 abc\n", "28 codes"},
        {"row 1 abcdefghijklmnopqrstuvwxyz01\nrow 1 abcdefghijklmnopqrstuvwxyz01\n", "given twice"},
        {"slot 1 a\n", "unknown keyword"},
    };
    for (const Case &c : kCases) {
        const Status status = ParseFletSource(c.source, source);
        EXPECT_FALSE(status) << c.source;
        EXPECT_NE(status.message.find(c.message), std::string::npos) << status.message;
    }
    // One byte short of 50 * 28 = 1400.
    EXPECT_FALSE(DumpFletBytes(std::vector<std::uint8_t>(1399), Encoding::Bytes, text));
}

// The line "ending" with nothing after it is the empty ending, which must survive the round trip
// like the others. A tree that lacks its last byte is refused.
TEST(FeTree, TheEndingsOfATreeReadBack) {
    Status status;
    const auto bytes = Build(BuildFeTreeFromText, "ending\nending ons\nending s\n", status);
    ASSERT_TRUE(status) << status.message;
    std::string text;
    ASSERT_TRUE(DumpEndingTreeBytes(bytes, Encoding::Bytes, text, kFeTreeNodes));
    EXPECT_EQ(text, "encoding bytes\nending\nending ons\nending s\n");
    EXPECT_FALSE(DumpEndingTreeBytes(std::vector<std::uint8_t>(bytes.begin(), bytes.end() - 1),
                                     Encoding::Bytes, text, kFeTreeNodes));
}

TEST(FeLexNoun, LabelsNameNodes) {
    // A label for the node's number, its next node and its sub-network gives the same file as
    // the numbers; the fields after them stay as written.
    const char *labelled = "encoding oem850\nheader 0\nlabel start 1\nlabel sub 20\n"
                           "label done 115\nnode start done sub 1 4 t 0\nnode done 0 0 0 91 - 1\n";
    const char *numbered = "encoding oem850\nheader 0\nnode 1 115 20 1 4 t 0\n"
                           "node 115 0 0 0 91 - 1\n";
    Status first;
    Status second;
    // Two refused sources would both give empty vectors and compare equal, so the two status
    // checks below are what makes this comparison mean something.
    EXPECT_EQ(Build(BuildFeLexNounFromText, labelled, first),
              Build(BuildFeLexNounFromText, numbered, second));
    EXPECT_TRUE(first) << first.message;
    EXPECT_TRUE(second) << second.message;

    struct Case {
        const char *source;
        const char *message;
    };
    const Case kCases[] = {
        {"header 0\nnode 1 nowhere 0 0 0 - 1\n", "line 3: label \"nowhere\" names no node"},
        {"header 0\nlabel a 1\nlabel a 2\n", "line 4: label \"a\" given twice"},
        {"header 0\nlabel 5 1\n", "line 3"},
        {"header 0\nlabel far 116\nnode far 0 0 0 0 - 1\n", "line 4"},
    };
    for (const Case &c : kCases) {
        Status status;
        Build(BuildFeLexNounFromText, std::string("encoding oem850\n") + c.source, status);
        EXPECT_FALSE(status) << c.source;
        EXPECT_NE(status.message.find(c.message), std::string::npos) << status.message;
    }
}

// The same equivalence for the adjective network, whose last node is 97. A label must not get
// round that limit, so one that stands for 98 is refused when a node uses it.
TEST(FeLexAdj, LabelsNameNodes) {
    const char *labelled = "encoding oem850\nheader 0\nlabel start 1\nlabel end 97\n"
                           "node start end 0 1 2 d 0\nnode end 0 0 0 15 - 1\n";
    const char *numbered = "encoding oem850\nheader 0\nnode 1 97 0 1 2 d 0\nnode 97 0 0 0 15 - 1\n";
    Status first;
    Status second;
    EXPECT_EQ(Build(BuildFeLexAdjFromText, labelled, first),
              Build(BuildFeLexAdjFromText, numbered, second));
    EXPECT_TRUE(first) << first.message;
    EXPECT_TRUE(second) << second.message;
    Status status;
    Build(BuildFeLexAdjFromText, "encoding oem850\nheader 0\nlabel far 98\nnode far 0 0 0 0 - 1\n",
          status);
    EXPECT_FALSE(status) << "the adjective network has 97 nodes";
}

} // namespace fe_tables_test
} // namespace
