// Sentence items together with a hand-written verb-group network, built
// with the data builder and loaded as the engine loads "GRAMMAR.".
#pragma once

#include "item_builder.h"

#include "tvdata/er_tables.h"

#include <string>
#include <vector>

namespace erxlat::testing {

// One node: "verb NODE NEXT SUB POSITION ACTION EXPECTED RETURN".
struct NodeRow {
    int node;
    int next;
    int sub;
    int position;
    int action;
    char expected;
    char returnFlag;
};

class NetworkChunk : public ItemChunk {
protected:
    void SetUp() override {
        ItemChunk::SetUp();
        savedNetwork = Tables().verbGroup;
    }
    void TearDown() override {
        Tables().verbGroup = savedNetwork;
        ItemChunk::TearDown();
    }

    void Network(const std::vector<NodeRow> &rows) {
        std::string source = "encoding oem866\n";
        for (const NodeRow &r : rows) {
            std::string expected(1, r.expected);
            if (r.expected == ' ')
                expected = "\\x20";
            source += "verb " + std::to_string(r.node) + " " + std::to_string(r.next) + " " +
                      std::to_string(r.sub) + " " + std::to_string(r.position) + " " +
                      std::to_string(r.action) + " " + expected + " " + r.returnFlag + "\n";
        }
        const tvdata::Status status =
            tvdata::BuildErGrammarFromText(source, folder.File("GRAMMAR."));
        ASSERT_TRUE(status.ok) << status.message;
        folder.Write("PREFIX.");
        ASSERT_EQ(LoadDataFiles(Tables(), folder.Directory().c_str(), kDirectionPrefix), kLoaded);
        ASSERT_EQ(Tables().flex.verbEnd, 800);
    }
    // A straight network: node k runs actions[k-1] untested and goes on to
    // node k+1; the last node returns (and so ends the walk).
    void Straight(const std::vector<int> &actions) {
        std::vector<NodeRow> rows;
        for (std::size_t k = 0; k < actions.size(); ++k) {
            const int node = static_cast<int>(k) + 1;
            rows.push_back(
                {node, node + 1, 0, 0, actions[k], '0', k + 1 == actions.size() ? '1' : '0'});
        }
        Network(rows);
    }

    std::array<GrammarNode, kVerbGroupNodes> savedNetwork{};
};

} // namespace erxlat::testing
