// A clause of items with its group stack and verb list for the tests of the
// clause transfer, with recorders in place of the verb-form and clause-tail
// transfers.
#pragma once

#include "clause_builder.h"
#include "transfer/clause_tests.h"
#include "transfer/clause_transfer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

namespace erxlat::testing {

struct Call {
    char what; // 'v' verb form, 't' clause tail
    int first; // first group (the group for a tail)
    int last;
    int endItem;
    std::string code; // the code handed to a tail
    int slot;         // the slot current at the call
    int verbNumber;   // that slot's verb number
    bool operator==(const Call &o) const {
        return what == o.what && first == o.first && last == o.last && endItem == o.endItem;
    }
};

inline std::ostream &operator<<(std::ostream &out, const Call &c) {
    return out << c.what << "(" << c.first << ", " << c.last << ", " << c.endItem << ")";
}

inline std::vector<Call> *gCalls = nullptr;

inline int RecordVerbForm(TranslationContext &context, int first, int last, int endItem) {
    gCalls->push_back({'v', first, last, endItem, "", CurrentSlotNumber(context),
                       CurrentSlot(context).verbGroupNo});
    return 0;
}

inline void RecordTail(TranslationContext &context, char *code, std::int16_t &group, int last,
                       int endItem) {
    gCalls->push_back({'t', group, last, endItem, std::string(code, 30), CurrentSlotNumber(context),
                       CurrentSlot(context).verbGroupNo});
}

class ClauseTransfer : public ClauseChunk {
protected:
    void SetUp() override {
        ClauseChunk::SetUp();
        gCalls = &calls;
        context->clauseDriver.transfers.verbForm = RecordVerbForm;
        context->clauseDriver.transfers.clauseTail = RecordTail;
    }
    void TearDown() override {
        gCalls = nullptr;
        ClauseChunk::TearDown();
    }
    // The verb list: the group numbers of the clause's verbs.
    void Verbs(std::initializer_list<int> groups) {
        int k = 0;
        for (int g : groups)
            context->transfer.verbGroup[static_cast<std::size_t>(++k)] =
                static_cast<std::int16_t>(g);
        context->transfer.verbGroupCount = static_cast<std::int16_t>(k);
    }
    // Items one per group, each its own group.
    void Clause(std::initializer_list<Row> rows, std::initializer_list<int> verbs) {
        Items(rows);
        std::vector<int> heads;
        for (int k = 1; k <= static_cast<int>(rows.size()); ++k)
            heads.push_back(k);
        GroupStack &stack = context->clause.groupStack;
        stack.last[0] = 0;
        for (std::size_t g = 1; g <= heads.size(); ++g) {
            stack.last[g] = static_cast<std::int16_t>(heads[g - 1]);
            stack.lead[g] = stack.last[g - 1];
        }
        stack.top = static_cast<std::int16_t>(heads.size());
        Verbs(verbs);
        calls.clear();
    }
    void Run(int endItem, int clauseStart = 0) {
        TransferClause(*context, endItem, clauseStart);
        ExpectCountersEmpty();
    }
    void ExpectCountersEmpty() {
        const ClauseWorkspace &ws = context->clause;
        EXPECT_EQ(ws.sequenceLength, 0);
        EXPECT_EQ(ws.groupStack.top, 0);
        EXPECT_EQ(ws.verbEntries.count, 0);
        EXPECT_EQ(ws.deferredEntries.count, 0);
        EXPECT_EQ(ws.lastVerbItem, 0);
        EXPECT_EQ(ws.clauseCount, 0);
        EXPECT_EQ(context->transfer.verbGroupCount, 0);
    }
    std::vector<Call> Only(char what) {
        std::vector<Call> out;
        for (const Call &c : calls)
            if (c.what == what)
                out.push_back(c);
        return out;
    }
    std::vector<Call> calls;
};

// A finite verb of a plain clause: position 10 0xE9, nothing modal.
inline std::string Finite(std::initializer_list<std::pair<int, char>> more = {}) {
    std::string code = Code("v", {{10, '\xE9'}});
    for (const auto &[p, ch] : more)
        code[static_cast<std::size_t>(p)] = ch;
    return code;
}

} // namespace erxlat::testing
