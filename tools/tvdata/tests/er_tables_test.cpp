/*
 * Checks the English-Russian prefix and grammar tables byte by byte in memory, then as files.
 * Prefix and Grammar parse and encode a source that is expected to be good, and their bytes are
 * compared with fixed offsets or sent through the decoder and formatter and encoded again. Bad
 * sources go to the parsers alone, as parameters of two suites that share BadSource. The last test
 * builds real files, cuts one short and dumps both.
 */
#include "tvdata/er_tables.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace tvdata {
namespace {

namespace er_tables_test {

std::vector<std::uint8_t> Prefix(std::string_view text) {
    ErPrefixSource source;
    // Failures are recorded with EXPECT because ASSERT cannot be used in a function that returns a
    // value. The caller still gets whatever bytes there are.
    const Status parsed = ParseErPrefixSource(text, source);
    EXPECT_TRUE(parsed.ok) << parsed.message;
    std::vector<std::uint8_t> bytes;
    EXPECT_TRUE(EncodeErPrefix(source, bytes).ok);
    return bytes;
}

std::vector<std::uint8_t> Grammar(std::string_view text) {
    ErGrammarSource source;
    const Status parsed = ParseErGrammarSource(text, source);
    EXPECT_TRUE(parsed.ok) << parsed.message;
    std::vector<std::uint8_t> bytes;
    EXPECT_TRUE(EncodeErGrammar(source, bytes).ok);
    return bytes;
}

TEST(ErPrefix, RecordsAreSortedAndPaddedToTheFixedCount) {
    // The lines are out of order on purpose. The last prefix starts with byte 0xE0, which would
    // come first if characters were compared as signed.
    const auto bytes = Prefix("encoding oem866\n"
                              "prefix re пере\n"
                              "prefix anti анти\n"
                              "prefix \\xE0z x\n");
    ASSERT_EQ(bytes.size(), kErPrefixFileSize);
    // 26 empty records first, then anti, re and the prefix with byte 0xE0,
    // which sorts after ASCII.
    for (std::size_t r = 0; r < 26; ++r)
        EXPECT_EQ(bytes[r * 19], 0) << "record " << r;
    // A record has 19 bytes: a length, 7 bytes for the prefix, a second length and 10 bytes for
    // the rendering. "anti" leaves three zero bytes before the second length at offset 8, and the
    // rendering follows in code page 866.
    const std::uint8_t anti[] = {4, 'a', 'n', 't', 'i', 0, 0, 0, 4, 0xA0, 0xAD, 0xE2, 0xA8};
    EXPECT_EQ(std::memcmp(bytes.data() + 26 * 19, anti, sizeof anti), 0);
    EXPECT_EQ(bytes[27 * 19], 2);
    EXPECT_EQ(bytes[27 * 19 + 1], 'r');
    EXPECT_EQ(bytes[28 * 19 + 1], 0xE0);
    EXPECT_EQ(bytes[28 * 19 + 8], 1);
    EXPECT_EQ(bytes[28 * 19 + 9], 'x');
}

TEST(ErPrefix, DumpGivesTheSourceBack) {
    // "over" has no rendering, and the dump has to write it with the prefix alone.
    const auto bytes = Prefix("prefix co so\nprefix over\n");
    ErPrefixSource source;
    ASSERT_TRUE(DecodeErPrefix(bytes, source).ok);
    const std::string text = FormatErPrefixSource(source);
    EXPECT_EQ(Prefix(text), bytes);
    EXPECT_NE(text.find("prefix over\n"), std::string::npos);
}

// Holds bare pointers, so the strings behind them have to outlive the suites that use them.
struct BadSource {
    const char *text;
    const char *message; // part of the error
};

// Lets GoogleTest show a parameter by its expected message instead of its raw bytes.
void PrintTo(const BadSource &c, std::ostream *out) {
    *out << c.message;
}

class ErPrefixErrors : public ::testing::TestWithParam<BadSource> {};

TEST_P(ErPrefixErrors, AreReportedWithTheirLine) {
    ErPrefixSource source;
    const Status status = ParseErPrefixSource(GetParam().text, source);
    EXPECT_FALSE(status.ok);
    EXPECT_NE(status.message.find(GetParam().message), std::string::npos) << status.message;
}

// The table has 29 records, so the thirtieth line is the first that does not fit. The numbers keep
// the prefixes distinct, so the count is what gets refused.
std::string ThirtyPrefixes() {
    std::string text;
    for (int i = 0; i < 30; ++i)
        text += "prefix p" + std::to_string(i) + " r\n";
    return text;
}

// Lives at namespace scope because the BadSource built from it keeps only a pointer to its
// characters.
const std::string kThirty = ThirtyPrefixes();

INSTANTIATE_TEST_SUITE_P(Cases, ErPrefixErrors,
                         ::testing::Values(BadSource{"prefix eightchr x\n",
                                                     "line 1: an English prefix"},
                                           BadSource{"prefix a elevenchars\n", "a rendering"},
                                           BadSource{"prefix a b c\n", "write"},
                                           BadSource{"\nsuffix a b\n", "line 2: unknown keyword"},
                                           BadSource{kThirty.c_str(), "line 30: the table holds"}));

TEST(ErPrefix, ShortFileIsNotDecoded) {
    // The size has to match exactly; a single missing byte is enough for a refusal.
    auto bytes = Prefix("prefix a b\n");
    bytes.pop_back();
    ErPrefixSource source;
    EXPECT_FALSE(DecodeErPrefix(bytes, source).ok);
}

TEST(ErGrammar, NodesLandAtTheirOffsetsLittleEndian) {
    const auto bytes = Grammar("header 0x01020304\n"
                               "verb 1 2 -2 29 300 v 1\n"
                               "verb 203 7 0 0 0 \\x20 0\n"
                               "noun 1 5 6 7 8 n \\x00\n"
                               "noun 75 1 0 0 0 z 1\n");
    ASSERT_EQ(bytes.size(), kErGrammarFileSize);
    const std::uint8_t header[] = {4, 3, 2, 1};
    EXPECT_EQ(std::memcmp(bytes.data(), header, 4), 0);
    // The four numbers are little-endian 16-bit values: -2 becomes FE FF, and 300, which is
    // 0x012C, becomes 2C 01. The return flag is stored as the character '1', not as the number 1.
    const std::uint8_t verb1[] = {2, 0, 0xFE, 0xFF, 29, 0, 0x2C, 1, 'v', '1'};
    EXPECT_EQ(std::memcmp(bytes.data() + 4, verb1, 10), 0);
    EXPECT_EQ(bytes[4 + 202 * 10], 7);
    EXPECT_EQ(bytes[4 + 202 * 10 + 8], ' ');
    // The nouns start at 4 + 203 * 10 = 2034, directly after the verbs. A flag written \x00 is a
    // true zero byte, unlike the character '0'.
    const std::uint8_t noun1[] = {5, 0, 6, 0, 7, 0, 8, 0, 'n', 0};
    EXPECT_EQ(std::memcmp(bytes.data() + 2034, noun1, 10), 0);
    EXPECT_EQ(bytes[2034 + 74 * 10 + 9], '1');
    // A node that is not named is zero.
    for (std::size_t i = 0; i < 10; ++i)
        EXPECT_EQ(bytes[4 + 10 + i], 0);
}

TEST(ErGrammar, DumpGivesTheSourceBack) {
    const auto bytes = Grammar("header 9\nverb 5 1 2 3 4 \\x20 1\nnoun 3 -1 0 0 0 q 0\n");
    ErGrammarSource source;
    ASSERT_TRUE(DecodeErGrammar(bytes, source).ok);
    // Network 0 holds the verbs and network 1 the nouns. Nodes are numbered from 1 in the source
    // but indexed from 0 here, so verb 5 is at index 4.
    EXPECT_EQ(source.networks[0][4].expected, ' ');
    EXPECT_EQ(source.networks[1][2].next, -1);
    EXPECT_EQ(Grammar(FormatErGrammarSource(source)), bytes);
}

class ErGrammarErrors : public ::testing::TestWithParam<BadSource> {};

TEST_P(ErGrammarErrors, AreReportedWithTheirLine) {
    ErGrammarSource source;
    const Status status = ParseErGrammarSource(GetParam().text, source);
    EXPECT_FALSE(status.ok);
    EXPECT_NE(status.message.find(GetParam().message), std::string::npos) << status.message;
}

// Covers both ends of the verb range (0 and 204), the first number past the nouns, a node given
// twice, a value beyond 16 bits, an expected field of two characters, a missing field, an unknown
// keyword and a negative header.
INSTANTIATE_TEST_SUITE_P(
    Cases, ErGrammarErrors,
    ::testing::Values(BadSource{"verb 0 1 1 1 1 a 1\n", "numbered 1 to 203"},
                      BadSource{"verb 204 1 1 1 1 a 1\n", "numbered 1 to 203"},
                      BadSource{"noun 76 1 1 1 1 a 1\n", "numbered 1 to 75"},
                      BadSource{"verb 1 0 0 0 0 a 1\nverb 1 0 0 0 0 a 1\n", "line 2: verb node"},
                      BadSource{"verb 1 40000 0 0 0 a 1\n", "16-bit"},
                      BadSource{"verb 1 0 0 0 0 ab 1\n", "not one character"},
                      BadSource{"verb 1 0 0 0 0 a\n", "write"},
                      BadSource{"adjective 1 0 0 0 0 a 1\n", "unknown keyword"},
                      BadSource{"header -1\n", "32-bit"}));

TEST(ErTables, BuildWritesTheFileAndCanCutIt) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("er-tables-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    BuildOptions options;
    ASSERT_TRUE(BuildErGrammarFromText("verb 1 1 1 1 1 a 1\n", dir / "GRAMMAR.ER", options).ok);
    EXPECT_EQ(std::filesystem::file_size(dir / "GRAMMAR.ER"), kErGrammarFileSize);
    // Set only after the grammar file is built, so that one stays whole. A full prefix table has
    // 29 * 19 = 551 bytes, so this cuts off just the last one, and the dump has to refuse it.
    options.damage.truncateAt = 550;
    ASSERT_TRUE(BuildErPrefixFromText("prefix a b\n", dir / "PREFIX.ER", options).ok);
    EXPECT_EQ(std::filesystem::file_size(dir / "PREFIX.ER"), 550u);
    std::string text;
    EXPECT_FALSE(DumpErPrefix(dir / "PREFIX.ER", Encoding::Bytes, text).ok);
    ASSERT_TRUE(DumpErGrammar(dir / "GRAMMAR.ER", Encoding::Bytes, text).ok);
    EXPECT_NE(text.find("verb 1 1 1 1 1 a 1"), std::string::npos);
    std::filesystem::remove_all(dir);
}

} // namespace er_tables_test
} // namespace
} // namespace tvdata
