// A chunk of sentence items for the word-class tests: items built from a
// class code, a cp866 translation and paradigm/form pairs, on a context whose
// inflection ranges are nouns 0..300, adjectives 300..400 and verbs 400..800.
#pragma once

#include "data_files.h"
#include "er_fixtures.h"
#include "translation_context.h"

#include "tvdata/er_tables.h"
#include "tvdata/flex.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace erxlat::testing {

using Pair = std::pair<std::int16_t, std::int16_t>;

// A 30-character CodeString: the given characters, then '0' up to position 29.
inline std::string Code(std::string_view start) {
    std::string code(start.substr(0, kCodeLength));
    code.resize(kCodeLength, '0');
    return code;
}

// A code with single positions set over a '0' template.
inline std::string Code(std::string_view start, std::initializer_list<std::pair<int, char>> at) {
    std::string code = Code(start);
    for (const auto &[p, c] : at)
        code[static_cast<std::size_t>(p)] = c;
    return code;
}

// One node of a hand-written grammar network: "KEYWORD NODE NEXT SUB POSITION ACTION EXPECTED
// RETURN"; position is 1-based (0: no test).
struct NetworkNode {
    int node;
    int next;
    int sub;
    int position;
    int action;
    char expected;
    char returnFlag;
};

class ItemChunk : public ::testing::Test {
protected:
    void SetUp() override {
        saved = Tables().flex;
        // A walk here meets no network unless the test gives one (an earlier test of this
        // process may have loaded the engine's data).
        savedVerbGroup = Tables().verbGroup;
        savedNounGroup = Tables().nounGroup;
        Tables().verbGroup = {};
        Tables().nounGroup = {};
        const auto file = folder.File("FLEX.");
        const tvdata::Status status =
            tvdata::BuildFlexFromText("bases 0 0 0 0 0 400 0 0 0 0 0 0 0 0 0 0 300 400\n", file);
        ASSERT_TRUE(status.ok) << status.message;
        ASSERT_EQ(LoadFlexTables(Tables(), file.string().c_str()), kLoaded);
        ASSERT_EQ(Tables().flex.verbEnd, 800);
        context = MakeContext(0);
        ASSERT_TRUE(context);
        // What an earlier, longer chunk left in the array.
        for (SentenceItem &item : context->Items()) {
            item = SentenceItem{};
            std::memcpy(item.code, Code("p5").data(), kCodeLength);
            std::strcpy(item.text, "stale#");
        }
        Chunk(0);
    }
    void TearDown() override {
        Tables().flex = saved;
        Tables().verbGroup = savedVerbGroup;
        Tables().nounGroup = savedNounGroup;
    }

    // Builds the network of the keyword ("verb" or "noun") with the data builder and loads it
    // as the engine loads "GRAMMAR."; the inflection tables stay as the test has them.
    void LoadNetwork(const char *keyword, const std::vector<NetworkNode> &rows) {
        std::string source = "encoding oem866\n";
        for (const NetworkNode &r : rows) {
            std::string expected(1, r.expected);
            if (r.expected == ' ')
                expected = "\\x20";
            source += std::string(keyword) + " " + std::to_string(r.node) + " " +
                      std::to_string(r.next) + " " + std::to_string(r.sub) + " " +
                      std::to_string(r.position) + " " + std::to_string(r.action) + " " + expected +
                      " " + r.returnFlag + "\n";
        }
        const tvdata::Status status =
            tvdata::BuildErGrammarFromText(source, folder.File("GRAMMAR."));
        ASSERT_TRUE(status.ok) << status.message;
        folder.Write("PREFIX.");
        const FlexTables flex = Tables().flex;
        ASSERT_EQ(LoadDataFiles(Tables(), folder.Directory().c_str(), kDirectionPrefix), kLoaded);
        Tables().flex = flex;
    }

    // The clause driver hands its ranges to transfers that change nothing, so a walk shows
    // the word-class rules' and the clause groups' own work.
    void KeepTransfersOut() {
        context->clauseDriver.transfers.verbForm = [](TranslationContext &, int, int, int) {
            return 0;
        };
        context->clauseDriver.transfers.clauseTail = [](TranslationContext &, char *,
                                                        std::int16_t &, int, int) {};
    }

    // Item k := code, text and pairs (the rest of the pairs (0, 0)).
    void Set(int k, const std::string &code, std::string_view text,
             std::initializer_list<Pair> pairs = {}) {
        SentenceItem &item = context->Items()[static_cast<std::size_t>(k)];
        item = SentenceItem{};
        std::memcpy(item.code, code.data(), std::min<std::size_t>(code.size(), kCodeLength));
        std::memcpy(item.text, text.data(), std::min<std::size_t>(text.size(), kItemTextLength));
        int slot = 0;
        for (const Pair &p : pairs) {
            item.paradigms[slot] = p.first;
            item.forms[slot] = p.second;
            ++slot;
        }
    }
    // The chunk holds items 1..n; item n + 1 gets class byte 0 as the frame
    // leaves it, everything past it keeps the stale content.
    void Chunk(int n) {
        context->itemCount = static_cast<std::int16_t>(n);
        context->Items()[static_cast<std::size_t>(n + 1)].code[0] = 0;
        context->clause.endBoundary = static_cast<std::int16_t>(n + 1);
    }
    // Items 1..n from (code, text) rows, all with a fixed-text pair.
    void Sentence(std::initializer_list<std::pair<std::string, std::string>> rows) {
        int k = 0;
        for (const auto &[code, text] : rows)
            Set(++k, code, text, {{kFixedTextParadigm, 0}});
        Chunk(k);
    }

    SentenceItem &Item(int k) { return context->Items()[static_cast<std::size_t>(k)]; }
    std::string CodeOf(int k) { return std::string(Item(k).code, kCodeLength); }
    std::string TextOf(int k) { return Item(k).text; }
    std::vector<Pair> PairsOf(int k) {
        std::vector<Pair> pairs;
        for (int s = 0; s < kItemPairs; ++s)
            pairs.emplace_back(Item(k).paradigms[s], Item(k).forms[s]);
        return pairs;
    }
    // Ten pairs: the given ones, then (0, 0).
    static std::vector<Pair> Pairs(std::initializer_list<Pair> given) {
        std::vector<Pair> pairs(given);
        pairs.resize(kItemPairs, Pair{0, 0});
        return pairs;
    }

    FixtureFolder folder;
    FlexTables saved;
    decltype(Tables().verbGroup) savedVerbGroup{};
    decltype(Tables().nounGroup) savedNounGroup{};
    std::unique_ptr<TranslationContext> context;
};

} // namespace erxlat::testing
