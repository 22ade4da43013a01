// Clause items together with a hand-written noun-group network, built with
// the data builder and loaded as the engine loads "GRAMMAR.", and a clause
// sequence committed over the items as the sentence walk leaves it.
#pragma once

#include "clause_builder.h"

#include "tvdata/er_tables.h"

#include <string>
#include <vector>

namespace erxlat::testing {

using NounNode = NetworkNode;

class NounNetworkChunk : public ClauseChunk {
protected:
    void Network(const std::vector<NounNode> &rows) { LoadNetwork("noun", rows); }

    // A small noun network: modifiers ('a', 't', 's') before one or more
    // nouns make a noun group whose lead is the item before the first noun;
    // anything else is no group and leaves the start item as it is.
    void SimpleNounNetwork() {
        Network({
            {1, 10, 0, 1, 3, 'n', '0'}, // a noun: lead := item before it
            {2, 1, 0, 1, 22, 'a', '0'}, // modifiers are passed over
            {3, 1, 0, 1, 22, 't', '0'},
            {4, 1, 0, 1, 22, 's', '0'},
            {5, 0, 0, 0, 9, '0', '1'},    // no noun: give up
            {10, 10, 0, 1, 22, 'n', '0'}, // further nouns of the chain
            {11, 0, 0, 0, 11, '0', '1'},  // the group ends at the last noun
        });
    }

    // Commits items 1..n as one clause: each entry stands for its own item.
    void Sequence(int clauseStart = 0) {
        context->clause.sequenceLength = 0;
        context->clause.clauseStart = static_cast<std::int16_t>(clauseStart);
        context->clause.groupStack.last[0] = static_cast<std::int16_t>(clauseStart);
        for (int k = clauseStart + 1; k <= ChunkItemCount(*context); ++k)
            CommitItem(*context, ReadItem(*context, k).code, k, k);
    }

    GroupStack &Stack() { return context->clause.groupStack; }
    std::vector<int> Lasts() {
        std::vector<int> lasts;
        for (int g = 1; g <= Stack().top; ++g)
            lasts.push_back(Stack().last[static_cast<std::size_t>(g)]);
        return lasts;
    }
};

} // namespace erxlat::testing
