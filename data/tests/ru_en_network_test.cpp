// The clause network of the Russian-English sample as the synthesis module loads it: every
// way out of a node leads to a node the file holds.
#include "tvdata/re_tables.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr int kEndWalkAction = 11;

// A node the file does not name is written as zeros.
bool Named(const tvdata::ReNetworkSource &network, int k) {
    if (k < 1 || k > static_cast<int>(network.nodes.size()))
        return false;
    return network.nodes[static_cast<std::size_t>(k - 1)] != tvdata::ReNetworkNode{};
}

// A node whose test fails goes on at the node after it; a node that neither ends the walk
// (action 11), returns nor calls a sub-network goes on at its next node; a sub-network starts
// at a node of its own. Each of those nodes must be one of the file's: the walk would go on at
// an empty record.
TEST(RuEnClauseNetwork, EveryWayOutOfANodeLeadsToANamedNode) {
    std::ifstream in(std::string(RU_EN_BUILT_DIR) + "/grammar.re", std::ios::binary);
    ASSERT_TRUE(in) << "grammar.re is not in " << RU_EN_BUILT_DIR;
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    tvdata::ReNetworkSource network;
    const tvdata::Status status =
        tvdata::DecodeReNetwork(bytes, tvdata::ReNetwork::Clause, network);
    ASSERT_TRUE(status) << status.message;

    for (int k = 1; k <= static_cast<int>(network.nodes.size()); ++k) {
        if (!Named(network, k))
            continue;
        const tvdata::ReNetworkNode &node = network.nodes[static_cast<std::size_t>(k - 1)];
        if (node.position > 0) {
            EXPECT_TRUE(Named(network, k + 1)) << "node " << k << ": its test can fail";
        }
        if (node.subNetwork > 0) {
            EXPECT_TRUE(Named(network, node.subNetwork)) << "node " << k << ": its sub-network";
        } else if (!node.Returns() && node.action != kEndWalkAction) {
            EXPECT_TRUE(Named(network, node.next)) << "node " << k << ": its next node";
        }
    }
}

} // namespace
