// The Russian-English tables: their layouts, and dumps that read back.
#include "tvdata/layout.h"
#include "tvdata/re_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace tvdata;

// Parses and encodes a prefix source that is expected to be good. The checks are EXPECT and not
// ASSERT because ASSERT returns without a value and does not compile in a function that gives a
// result.
std::vector<std::uint8_t> PrefixBytes(const char *text) {
    RePrefixSource source;
    EXPECT_TRUE(ParseRePrefixSource(text, source));
    std::vector<std::uint8_t> bytes;
    EXPECT_TRUE(EncodeRePrefix(source, bytes));
    return bytes;
}

// The same two steps for a tree; it shows the parser's message if the source is refused.
std::vector<std::uint8_t> TreeBytes(const char *text) {
    ReTreeSource source;
    Status status = ParseReTreeSource(text, source);
    EXPECT_TRUE(status) << status.message;
    std::vector<std::uint8_t> bytes;
    EXPECT_TRUE(EncodeReTree(source, bytes));
    return bytes;
}

TEST(RePrefix, SortedAndPaddedWithRecordsThatBeginNoWord) {
    // The prefixes are given out of order, and "bez" must still become the first record. A record
    // has 16 bytes: a length, 7 bytes of prefix, and the length of the rendering at 8. The text of
    // the second prefix therefore starts at 16 + 1 = 17.
    const auto bytes = PrefixBytes("prefix pere re\nprefix bez un\n");
    ASSERT_EQ(bytes.size(), kRePrefixFileSize);
    EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 4), "bez");
    EXPECT_EQ(bytes[8], 2);
    EXPECT_EQ(std::string(bytes.begin() + 17, bytes.begin() + 21), "pere");
    // Unused records hold a full length of 7 that starts with 0xFF, and an empty rendering. They
    // sort after the real prefixes, and the dump must leave them out.
    for (std::size_t r = 2; r < kRePrefixRecords; ++r) {
        EXPECT_EQ(bytes[r * 16], 7) << r;
        EXPECT_EQ(bytes[r * 16 + 1], 0xFF) << r;
        EXPECT_EQ(bytes[r * 16 + 8], 0) << r;
    }
    std::string text;
    ASSERT_TRUE(DumpRePrefixBytes(bytes, Encoding::Bytes, text));
    EXPECT_EQ(text, "encoding bytes\nprefix bez un\nprefix pere re\n");
}

// Walks the tree as the engine does from a word's last letter and gives the
// endings it completes for the word, shortest first.
std::vector<std::string> Endings(const std::vector<std::uint8_t> &bytes, const std::string &word) {
    // Nodes are numbered from 1 and take 5 bytes: a character, then two signed 16-bit numbers, the
    // child at offset 1 and the next sibling at offset 3.
    auto at = [&](int node, int field) {
        return static_cast<std::int16_t>(GetU16(bytes, (node - 1) * 5 + field));
    };
    std::vector<std::string> found;
    // The walk starts on this added blank, one place after the word, so matching it completes the
    // empty ending.
    const std::string w = word + " ";
    int node = 1;
    int position = static_cast<int>(word.size()); // 0-based index into w
    // Node 0 ends the walk, and so does running off the front of the word. The limit of 100 steps
    // stops a tree whose links form a loop.
    for (int steps = 0; node >= 1 && node <= kReTreeNodes && position >= 0 && steps < 100;
         ++steps) {
        const unsigned char c = bytes[(node - 1) * 5];
        const unsigned char x = static_cast<unsigned char>(w[position]);
        if (c == x) {
            // A child of 0 or below says that an ending is complete here. Below 0 longer endings
            // go on from the node of that number without its sign; 0 is a leaf and ends the loop.
            const std::int16_t child = at(node, 1);
            if (child <= 0)
                found.push_back(word.substr(position));
            node = child < 0 ? -child : child;
            --position;
        } else if (c < x && at(node, 3) > 0) {
            // Siblings stand in rising order, so the walk moves along only while the node's
            // character is smaller than the one sought. A larger one means that the letter is not
            // there.
            node = at(node, 3);
        } else {
            break;
        }
    }
    return found;
}

TEST(ReTree, TheTreeCompletesEachEndingOfAWord) {
    const auto bytes = TreeBytes("ending\nending a\nending ami\nending i\nending oi\n");
    ASSERT_EQ(bytes.size(), kReTreeFileSize);
    struct Case {
        const char *word;
        std::vector<std::string> endings;
    };
    // "rukami" matches the blank, then "i", then "m", which completes nothing, then "a" for "ami".
    // For "zloi" the walk passes the sibling "m" to reach "o". In "dom" neither "a" nor "i"
    // matches the last letter, so only the empty ending is found.
    const Case cases[] = {
        {"ruka", {"", "a"}},
        {"rukami", {"", "i", "ami"}},
        {"zloi", {"", "i", "oi"}},
        {"dom", {""}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Endings(bytes, c.word), c.endings) << c.word;
    std::string text;
    ASSERT_TRUE(DumpReTreeBytes(bytes, Encoding::Bytes, text));
    EXPECT_EQ(text, "encoding bytes\nending\nending a\nending ami\nending i\nending oi\n");
}

TEST(ReTree, ADamagedTreeIsNotDumpedAsIfItWereWhole) {
    auto bytes = TreeBytes("ending a\nending ya\n");
    // Byte 25 is the character of node 6, since node 1 starts at 0. A source made of the two
    // endings would not bring it back, so the dump must refuse.
    bytes[5 * 5] = 'q'; // a node the endings do not give
    std::string text;
    const Status status = DumpReTreeBytes(bytes, Encoding::Bytes, text);
    EXPECT_FALSE(status);
    EXPECT_NE(status.message.find("tree node"), std::string::npos) << status.message;
    // 4234 bytes are not a whole number of 5-byte nodes.
    EXPECT_FALSE(DumpReTreeBytes(std::vector<std::uint8_t>(4234), Encoding::Bytes, text));
}

TEST(ReTree, TooManyEndingsAreRefused) {
    std::string source;
    // Gives 900 different endings of four characters, from "aAaA" to "dBdB" (29 % 26 = 3 is "d",
    // 29 / 26 = 1 is "B"). The parser takes them all; the fixed number of nodes is what stops the
    // encoder.
    for (int a = 0; a < 30; ++a)
        for (int b = 0; b < 30; ++b)
            source += "ending " + std::string(1, char('a' + a % 26)) + char('A' + a / 26) +
                      char('a' + b % 26) + char('A' + b / 26) + "\n";
    ReTreeSource parsed;
    ASSERT_TRUE(ParseReTreeSource(source, parsed));
    std::vector<std::uint8_t> bytes;
    EXPECT_FALSE(EncodeReTree(parsed, bytes));
}

TEST(ReNetworks, SizesAndReadBack) {
    struct Case {
        ReNetwork network;
        std::size_t size;
    };
    // The sizes are 4 bytes of header and 10 for each node: 81 nodes make 814, 32 make 324 and 106
    // make 1064.
    const Case cases[] = {
        {ReNetwork::Adjective, 814}, {ReNetwork::Verb, 324}, {ReNetwork::Clause, 1064}};
    for (const Case &c : cases) {
        ReNetworkSource source;
        ASSERT_TRUE(ParseReNetworkSource("header 9\nnode 2 3 4 300 5 v 1\n", c.network, source));
        std::vector<std::uint8_t> bytes;
        ASSERT_TRUE(EncodeReNetwork(source, c.network, bytes));
        EXPECT_EQ(bytes.size(), c.size);
        // Node 2 begins at 4 + 10, and its third number is 4 bytes further on. The value 300 does
        // not fit in one byte, so this also shows that the field has two.
        EXPECT_EQ(GetU16(bytes, 4 + 10 + 4), 300);
        std::string text;
        ASSERT_TRUE(DumpReNetworkBytes(bytes, c.network, Encoding::Bytes, text));
        EXPECT_EQ(text, "encoding bytes\nheader 9\nnode 2 3 4 300 5 v 1\n");
        bytes.pop_back();
        EXPECT_FALSE(DumpReNetworkBytes(bytes, c.network, Encoding::Bytes, text));
    }
    ReNetworkSource source;
    // 33 is one past the last of the 32 nodes of the verb network, and the parser itself refuses
    // it.
    EXPECT_FALSE(ParseReNetworkSource("node 33 0 0 0 0 a 0\n", ReNetwork::Verb, source));
}

} // namespace
