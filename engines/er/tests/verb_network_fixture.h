// Sentence items together with a hand-written verb-group network, built
// with the data builder and loaded as the engine loads "GRAMMAR.".
#pragma once

#include "item_builder.h"

#include "tvdata/er_tables.h"

#include <string>
#include <vector>

namespace erxlat::testing {

using NodeRow = NetworkNode;

class NetworkChunk : public ItemChunk {
protected:
    void Network(const std::vector<NodeRow> &rows) {
        LoadNetwork("verb", rows);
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
};

} // namespace erxlat::testing
