// The network record: the ten bytes of a node both ways, the two ways of keeping position
// and action, and files that come short.
#include "formats/grammar_network.h"
#include "formats/network_files.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace tvformats {
namespace {

TEST(GrammarNetwork, ANodeRecordReadsBackAsWritten) {
    const NetworkNode node{-2, 300, 0x1234, 0x0281, 'v', '1'};
    std::vector<std::uint8_t> bytes;
    PutNetworkNode(bytes, node);
    ASSERT_EQ(bytes.size(), kNetworkNodeSize);
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0xFE, 0xFF, 0x2C, 0x01, 0x34, 0x12, 0x81, 0x02, 'v',
                                                '1'}));
    EXPECT_EQ(GetNetworkNode(bytes, 0, NodeFields::kFull), node);
    // Kept as low bytes, position and action lose their high byte only.
    const NetworkNode narrowed = GetNetworkNode(bytes, 0, NodeFields::kLowBytes);
    EXPECT_EQ(narrowed.next, -2);
    EXPECT_EQ(narrowed.subNetwork, 300);
    EXPECT_EQ(narrowed.position, 0x34);
    EXPECT_EQ(narrowed.action, 0x81);
    EXPECT_TRUE(narrowed.Returns());
}

TEST(GrammarNetwork, AFileOfTwoNetworksReadsBackAndAShortOneKeepsWhatItRead) {
    std::array<NetworkNode, 3> first{};
    std::array<NetworkNode, 2> second{};
    for (std::size_t k = 0; k < first.size(); ++k)
        first[k].next = static_cast<std::int16_t>(k + 1);
    second[1].expected = 'n';
    std::vector<std::uint8_t> bytes;
    const std::span<const NetworkNode> written[] = {first, second};
    WriteNetworkFile(bytes, 0x01020304, written);
    ASSERT_EQ(bytes.size(), NetworkFileSize(5));
    EXPECT_EQ(bytes[0], 0x04);
    EXPECT_EQ(bytes[3], 0x01);

    std::array<NetworkNode, 3> a{};
    std::array<NetworkNode, 2> b{};
    const std::span<NetworkNode> read[] = {a, b};
    ASSERT_TRUE(ReadNetworkFile(bytes, read, NodeFields::kFull));
    EXPECT_EQ(a, first);
    EXPECT_EQ(b, second);

    // Longer files read; a file one byte short of the last node fails with the nodes before
    // it read; one without a whole header reads nothing.
    bytes.push_back(0x55);
    EXPECT_TRUE(ReadNetworkFile(bytes, read, NodeFields::kFull));
    bytes.resize(NetworkFileSize(5) - 1);
    a = {};
    b = {};
    EXPECT_FALSE(ReadNetworkFile(bytes, read, NodeFields::kFull));
    EXPECT_EQ(a, first);
    EXPECT_EQ(b[0], second[0]);
    EXPECT_EQ(b[1], NetworkNode{});
    for (std::size_t size : {std::size_t{0}, std::size_t{3}, kNetworkHeaderSize}) {
        a = {};
        EXPECT_FALSE(ReadNetworkFile(std::span(bytes).first(size), read, NodeFields::kFull))
            << size;
        EXPECT_EQ(a[0], NetworkNode{}) << size;
    }
}

TEST(GrammarNetwork, TheEnginesFileSizes) {
    EXPECT_EQ(kErGrammarFileSize, 2784u);
    EXPECT_EQ(kErNounGroupOffset, 2034u);
    EXPECT_EQ(NetworkFileSize(kReAdjectiveNodes), 814u);
    EXPECT_EQ(NetworkFileSize(kReVerbNodes), 324u);
    EXPECT_EQ(NetworkFileSize(kReClauseNodes), 1064u);
}

} // namespace
} // namespace tvformats
