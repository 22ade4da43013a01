// The English-French tables: the prefix table of exactly 33 records, the grammar file of 229
// and 78 nodes, the scrambled names file, and dumps that read back.
#include "tvdata/ef_tables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace ef_tables_test {

using namespace tvdata;

using BuildFunction = Status (*)(std::string_view, const std::filesystem::path &,
                                 const BuildOptions &);

// The name depends on the process and the running test, so all builds within one test share one
// path and have to follow one another.
std::filesystem::path TempFile() {
    return std::filesystem::temp_directory_path() /
           ("ef-tables-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
}

// Builds into a temporary file and returns its content, or an empty vector when the build fails,
// with the reason in status. The file is removed in both cases; removing one that was never
// written is no error.
std::vector<std::uint8_t> Build(BuildFunction build, const std::string &source, Status &status) {
    const auto path = TempFile();
    status = build(source, path, {});
    std::vector<std::uint8_t> bytes;
    if (status) {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::filesystem::remove(path);
    return bytes;
}

// n prefixes "pa", "pb", ... with their renderings.
std::string Prefixes(int n) {
    std::string text = "encoding oem850\n";
    // The letter repeats after 26, so a z is appended from then on: k = 0 gives "pa", 25 gives
    // "pz", 26 gives "paz" and 32 gives "pgz". All 33 stay distinct.
    for (int k = 0; k < n; ++k)
        text += "prefix p" + std::string(1, static_cast<char>('a' + k % 26)) +
                std::string(k / 26, 'z') + " r" + std::to_string(k) + "\n";
    return text;
}

TEST(EfPrefix, HoldsExactly33DistinctPrefixesInOrder) {
    Status status;
    const auto bytes = Build(BuildEfPrefixFromText, Prefixes(33), status);
    ASSERT_TRUE(status.ok) << status.message;
    // 33 records of 19 bytes make 627. A record opens with the length of its prefix, here 2 for
    // "pa".
    ASSERT_EQ(bytes.size(), 627u);
    EXPECT_EQ(bytes[0], 2);
    EXPECT_EQ(bytes[1], 'p');
    EXPECT_EQ(bytes[2], 'a');
    EXPECT_FALSE(Build(BuildEfPrefixFromText, Prefixes(32), status).size());
    EXPECT_NE(status.message.find("exactly 33"), std::string::npos) << status.message;
    // The extra line brings the count to the required 33, so the repeated "pa" is the only thing
    // left to refuse.
    Build(BuildEfPrefixFromText, Prefixes(32) + "prefix pa twice\n", status);
    EXPECT_FALSE(status.ok);
}

TEST(EfGrammar, TwoNetworksOf229And78Nodes) {
    Status status;
    // Names only the last node of each network, which shows both that these numbers are accepted
    // and where the networks end.
    const std::string source =
        "encoding oem850\nheader 7\nverb 229 1 0 2 3 v 1\nsecond 78 5 0 0 1 n 0\n";
    const auto bytes = Build(BuildEfGrammarFromText, source, status);
    ASSERT_TRUE(status.ok) << status.message;
    // Four header bytes, then 229 + 78 = 307 nodes of 10 bytes, 3074 in all.
    ASSERT_EQ(bytes.size(), 4u + 307u * 10u);
    EXPECT_EQ(bytes[0], 7);
    // Node 229 has index 228, and its expected character is byte 8 of the node. The second network
    // starts after all 229 nodes of the first, and its node 78 opens with the low byte of its next
    // number, 5.
    EXPECT_EQ(bytes[4 + 228 * 10 + 8], 'v');
    EXPECT_EQ(bytes[4 + 229 * 10 + 77 * 10], 5);
    std::string dumped;
    ASSERT_TRUE(DumpGrammarBytes(bytes, Encoding::Oem850, dumped, kEfGrammarKind).ok);
    Status again;
    // A failed build returns no bytes, so this comparison also covers the status in again.
    EXPECT_EQ(Build(BuildEfGrammarFromText, dumped, again), bytes);
    // 230 is one past the first network, and "noun" is no keyword of this grammar, whose second
    // network is called "second".
    Build(BuildEfGrammarFromText, "encoding oem850\nverb 230 1 0 0 0 v 1\n", status);
    EXPECT_FALSE(status.ok);
    Build(BuildEfGrammarFromText, "encoding oem850\nnoun 1 1 0 0 0 v 1\n", status);
    EXPECT_FALSE(status.ok);
}

// Every node number of a source is checked while building: a call or a next node outside the
// network is refused; a return node's next is an offset from its caller and is not.
TEST(EfGrammar, NodeNumbersOutsideTheNetworkAreRefused) {
    struct Case {
        const char *nodes;
        bool ok;
        const char *message;
    };
    // After the node number come next, sub-network, position, action, expected and return. Next 0
    // passes in node 2 of the first case because its return flag is 1, yet is refused where the
    // flag is 0. Sub-network 0 calls nothing and passes; -3 and 300 do not.
    const Case cases[] = {
        {"verb 1 2 0 2 0 5 0\nverb 2 0 0 0 39 0 1\n", true, ""},
        {"verb 1 230 0 2 0 5 0\n", false, "node 1: the next node 230 is outside 1 to 229"},
        {"verb 1 0 0 2 0 5 0\n", false, "the next node 0"},
        {"verb 1 2 -3 0 0 0 0\n", false, "node 1: the sub-network -3 is outside 1 to 229"},
        {"verb 1 2 300 0 0 0 0\n", false, "the sub-network 300"},
        {"verb 5 7 0 0 0 0 1\n", true, ""},
        {"second 78 79 0 0 1 n 0\n", false, "outside 1 to 78"},
    };
    for (const Case &c : cases) {
        Status status;
        Build(BuildEfGrammarFromText, std::string("encoding oem850\n") + c.nodes, status);
        EXPECT_EQ(status.ok, c.ok) << c.nodes << status.message;
        // An accepted case has an empty message, which is found in any text, so this line only
        // tests the refused ones.
        EXPECT_NE(status.message.find(c.message), std::string::npos) << status.message;
    }
}

// Names are ordered by length, not by alphabet or source order: Bob, Anne, Paris.
TEST(EfNames, NamesAreSortedIndexedAndScrambled) {
    Status status;
    const std::string source = "encoding oem850\n"
                               "header NAMES EF\n"
                               "name Paris 1 2 3 4 5\n"
                               "name Anne 0 0 0 0 -1\n"
                               "name Bob 0 0 0 0 0\n"
                               "list FRENCH\n"
                               "rule *SH* CH\n"
                               "rule *E .\n";
    const auto bytes = Build(BuildEfNamesFromText, source, status);
    ASSERT_TRUE(status.ok) << status.message;
    // Scrambled: the first length field is not written plain.
    ASSERT_GE(bytes.size(), 4u);
    // The file opens with the length of the first header string, "NAMES", which would read 5, 0,
    // 0, 0 if it were not scrambled.
    EXPECT_NE(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 4),
              (std::vector<std::uint8_t>{5, 0, 0, 0}));
    NamesSource decoded;
    ASSERT_TRUE(DecodeNames(bytes, decoded).ok);
    const tvformats::NamesContent &content = decoded.content;
    ASSERT_EQ(content.names.size(), 3u);
    EXPECT_EQ(content.names[0].text, "Bob");
    EXPECT_EQ(content.names[1].text, "Anne");
    EXPECT_EQ(content.names[2].text, "Paris");
    EXPECT_EQ(content.names[2].values[4], 5);
    // The first name of each length, from 1.
    EXPECT_EQ(content.index, (std::vector<std::int32_t>{0, 0, 1, 2, 3}));
    ASSERT_EQ(content.ruleLists.size(), 1u);
    EXPECT_EQ(content.ruleLists[0].rules[1].replacements, (std::vector<std::string>{"."}));
    std::string dumped;
    ASSERT_TRUE(DumpEfNamesBytes(bytes, Encoding::Oem850, dumped).ok);
    Status again;
    EXPECT_EQ(Build(BuildEfNamesFromText, dumped, again), bytes);
}

TEST(EfNames, EmptyStringsAndQuotesReadBack) {
    Status status;
    // A pair of quotes stands for an empty string, so a name that really consists of two quote
    // characters has to be written with escapes, and the dump must keep the two apart.
    const auto bytes = Build(BuildEfNamesFromText,
                             "encoding bytes\nheader \"\" X\nname \\x22\\x22 0 0 0 0 0\n"
                             "list \"\"\nrule \"\" \"\"\n",
                             status);
    ASSERT_TRUE(status.ok) << status.message;
    std::string dumped;
    ASSERT_TRUE(DumpEfNamesBytes(bytes, Encoding::Bytes, dumped).ok) << dumped;
    NamesSource decoded;
    ASSERT_TRUE(DecodeNames(bytes, decoded).ok);
    EXPECT_EQ(decoded.content.header1, "");
    EXPECT_EQ(decoded.content.names[0].text, "\"\"");
    // One empty replacement is different from no replacement and has to survive the round trip.
    EXPECT_EQ(decoded.content.ruleLists[0].rules[0].replacements, (std::vector<std::string>{""}));
}

TEST(EfNames, BadSourcesAndDamagedFilesAreRefused) {
    // In turn: too few values, a rule before any list, a value that is no number, an unknown
    // keyword, and an empty name.
    const char *kSources[] = {
        "encoding oem850\nname Anne 1 2 3\n",     "encoding oem850\nrule *A* B\n",
        "encoding oem850\nname Anne 1 2 3 4 x\n", "encoding oem850\nword Anne\n",
        "encoding oem850\nname \"\" 0 0 0 0 0\n",
    };
    for (const char *source : kSources) {
        Status status;
        Build(BuildEfNamesFromText, source, status);
        EXPECT_FALSE(status.ok) << source;
    }
    Status status;
    auto bytes = Build(BuildEfNamesFromText, "encoding oem850\nname Anne 0 0 0 0 0\n", status);
    ASSERT_TRUE(status.ok);
    // Ten missing bytes at the end must make decoding fail rather than give a shorter content.
    bytes.resize(bytes.size() - 10);
    NamesSource decoded;
    EXPECT_FALSE(DecodeNames(bytes, decoded).ok);
}

} // namespace ef_tables_test
} // namespace
