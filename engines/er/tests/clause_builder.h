// A chunk of items with the clause's group stack laid over it, for the
// tests of the clause transfer rules.
#pragma once

#include "item_builder.h"

#include "platform/oem_literal.h"

#include <initializer_list>
#include <string>

namespace erxlat::testing {

#define RU(text) std::string(platform::oem866(text).view())

struct Row {
    Row(std::string c, std::string t, std::vector<Pair> p = {})
        : code(std::move(c)), text(std::move(t)), pairs(std::move(p)) {}
    std::string code;
    std::string text;
    std::vector<Pair> pairs;
};

class ClauseChunk : public ItemChunk {
protected:
    // Items 1..n; rows without pairs get a fixed-text pair.
    void Items(std::initializer_list<Row> rows) { ItemsFrom(std::vector<Row>(rows)); }
    void ItemsFrom(const std::vector<Row> &rows) {
        int k = 0;
        for (const Row &row : rows) {
            ++k;
            Set(k, row.code, row.text);
            const std::vector<Pair> pairs =
                row.pairs.empty() ? std::vector<Pair>{{kFixedTextParadigm, 0}} : row.pairs;
            for (std::size_t s = 0; s < pairs.size() && s < kItemPairs; ++s) {
                Item(k).paradigms[s] = pairs[s].first;
                Item(k).forms[s] = pairs[s].second;
            }
        }
        Chunk(k);
    }
    // Groups 1..n with the given head items; each group's value is the head
    // of the group before it (so the whole group is its noun chain) unless
    // values are given. Entry n + 1 is 0, as the clause transfer leaves it.
    void Groups(std::initializer_list<int> heads, int clauseStart = 0,
                std::initializer_list<int> values = {}) {
        GroupStack &stack = context->clause.groupStack;
        stack.last[0] = static_cast<std::int16_t>(clauseStart);
        int g = 0;
        for (int head : heads) {
            ++g;
            stack.last[static_cast<std::size_t>(g)] = static_cast<std::int16_t>(head);
            stack.lead[static_cast<std::size_t>(g)] = stack.last[static_cast<std::size_t>(g - 1)];
        }
        g = 0;
        for (int value : values)
            stack.lead[static_cast<std::size_t>(++g)] = static_cast<std::int16_t>(value);
        stack.top = static_cast<std::int16_t>(heads.size());
        stack.last[heads.size() + 1] = 0;
    }
    char At(int k, int p) { return Item(k).code[p]; }
};

} // namespace erxlat::testing
