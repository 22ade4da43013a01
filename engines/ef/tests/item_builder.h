// A chunk of sentence items built for the tests of the item and clause operations: each item
// from its class pair, its translation text and "position=character" overrides of a code
// that is '0' elsewhere.
#pragma once

#include "frame/data_files.h"
#include "frame/ef_context.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace efxlat::testing {

struct BuiltItem {
    std::string classPair;
    std::string text;
    std::vector<std::pair<int, char>> codes = {};
};

inline void PutItems(TranslationContext &context, const std::vector<BuiltItem> &items) {
    if (context.sentenceItems == nullptr)
        context.sentenceItems = std::make_unique<SentenceItems>();
    context.itemCount = 0;
    for (const BuiltItem &b : items) {
        SentenceItem &item =
            (*context.sentenceItems)[static_cast<std::size_t>(++context.itemCount)];
        item = SentenceItem{};
        std::memset(item.code, '0', sizeof item.code - 1);
        std::memcpy(item.code, b.classPair.data(), b.classPair.size());
        for (const auto &[position, c] : b.codes)
            item.code[position] = c;
        std::strncpy(item.text, b.text.c_str(), sizeof item.text - 1);
        item.sourcePosition = context.itemCount;
    }
}

// Puts the items, each a group of its own; with literal set, every item's first paradigm is
// the fixed-text one (32000).
inline ClauseState &PutItemsOneGroupEach(TranslationContext &context,
                                         const std::vector<BuiltItem> &items, bool literal = true) {
    PutItems(context, items);
    ClauseState &c = context.clause;
    c.groupEnd.fill(0);
    c.groupStart.fill(0);
    for (int k = 1; k <= context.itemCount; ++k) {
        if (literal)
            (*context.sentenceItems)[static_cast<std::size_t>(k)].paradigms[0] = 32000;
        c.groupStart[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(k);
        c.groupEnd[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(k);
    }
    c.groupCount = static_cast<std::int16_t>(context.itemCount);
    return c;
}

// Puts the items as one clause, each a group of its own, with a clause boundary at every verb
// group (an item of class 'v').
inline ClauseState &PutOneClauseOneGroupEach(TranslationContext &context,
                                             const std::vector<BuiltItem> &items) {
    ClauseState &c = PutItemsOneGroupEach(context, items, false);
    c.boundaryCount = 0;
    for (int g = 1; g <= c.groupCount; ++g)
        if ((*context.sentenceItems)[static_cast<std::size_t>(g)].code[0] == 'v')
            c.boundary[static_cast<std::size_t>(c.boundaryCount++)] = static_cast<std::int16_t>(g);
    c.sequenceLength = c.groupCount;
    c.clauseCount = 1;
    return c;
}

// The items' texts in chunk order.
inline std::string ItemTexts(const TranslationContext &context) {
    std::string out;
    for (int k = 1; k <= context.itemCount; ++k)
        out += (*context.sentenceItems)[static_cast<std::size_t>(k)].text;
    return out;
}

// A test of the item and clause operations on a context of its own: the tables' word-class
// bounds are those of the built items' paradigms (nouns from 0, adjectives from 60, verbs from
// 140 over 200 paradigms) for the test and are put back after it. A test that needs more bounds
// sets them in its own SetUp after this one's.
class ItemChunkTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved = Tables().bounds;
        Tables().bounds.nounBase = 0;
        Tables().bounds.adjectiveBase = 60;
        Tables().bounds.verbBase = 140;
        Tables().bounds.verbParadigmCount = 200;
    }
    void TearDown() override { Tables().bounds = saved; }
    SentenceItem &At(int k) { return (*context.sentenceItems)[static_cast<std::size_t>(k)]; }
    // The items on an empty clause state and a walk that has not begun.
    void PutOnFreshWalk(const std::vector<BuiltItem> &items) {
        PutItems(context, items);
        context.clause = ClauseState{};
        context.walk = WalkState{};
    }
    // The walk's commits of the items before i, one entry each.
    void CommitBefore(int i) {
        for (int k = 1; k < i; ++k)
            AddSequenceEntry(k, k);
    }
    // One entry of the clause sequence: its value and its item.
    void AddSequenceEntry(int value, int item) {
        auto &c = context.clause;
        ++c.sequenceLength;
        c.sequenceValue[static_cast<std::size_t>(c.sequenceLength)] =
            static_cast<std::int16_t>(value);
        c.sequenceItem[static_cast<std::size_t>(c.sequenceLength)] =
            static_cast<std::int16_t>(item);
    }
    FlexBounds saved{};
    TranslationContext context;
};

} // namespace efxlat::testing
