// The table harness of the word-class tests: each case is a chunk of items
// and what some of its items hold after the sentence walk (codes, texts,
// paradigm/form pairs).
#pragma once

#include "analyze_sentence.h"
#include "wordclass/clause_workspace.h"

#include "item_builder.h"

#include "platform/oem_literal.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace erxlat::testing {

#define RU(text) std::string(platform::oem866(text).view())

struct ItemSpec {
    std::string code;
    std::string text;
    std::vector<Pair> pairs{{kFixedTextParadigm, 0}};
};

struct Expect {
    int item;
    std::string code; // compared over its length
    std::optional<std::string> text = std::nullopt;
    std::vector<Pair> pairs{}; // the leading pairs; none given: not compared
};

struct Case {
    const char *name;
    std::vector<ItemSpec> items;
    std::vector<Expect> expect;
};

// A word that is a noun ("свет", paradigm 100) or a verb ("зажечь", 500).
inline ItemSpec LightWord(const std::string &code) {
    return {code, RU("свет#зажечь#"), {{100, 1}, {500, 1}}};
}

class WordClasses : public ItemChunk {
protected:
    void Run(const std::vector<Case> &cases) {
        KeepTransfersOut();
        for (const Case &c : cases) {
            int k = 0;
            for (const ItemSpec &item : c.items) {
                ++k;
                Set(k, item.code, item.text);
                for (std::size_t s = 0; s < item.pairs.size(); ++s) {
                    Item(k).paradigms[s] = item.pairs[s].first;
                    Item(k).forms[s] = item.pairs[s].second;
                }
            }
            Chunk(k);
            AnalyzeSentence(*context);
            for (const Expect &e : c.expect) {
                EXPECT_EQ(CodeOf(e.item).substr(0, e.code.size()), e.code)
                    << c.name << ", item " << e.item;
                if (e.text) {
                    EXPECT_EQ(TextOf(e.item), *e.text) << c.name << ", item " << e.item;
                }
                if (!e.pairs.empty()) {
                    std::vector<Pair> pairs = PairsOf(e.item);
                    pairs.resize(e.pairs.size());
                    EXPECT_EQ(pairs, e.pairs) << c.name << ", item " << e.item;
                }
            }
            // Rules that look one item back never write the sentinel.
            EXPECT_EQ(CodeOf(0), Code("")) << c.name;
            EXPECT_STREQ(Item(0).text, "") << c.name;
        }
    }
};

} // namespace erxlat::testing
