// A function word handled as the sentence walk hands it over: items built on the sample
// data's context (every first paradigm the literal one), the handler run at a walk
// position, and the codes, texts and clause sequence read back.
#pragma once

#include "context_fixture.h"
#include "item_builder.h"

#include "frame/clause_state.h"
#include "wordclass/function_words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace efxlat::testing {

// One code position and the character expected there.
struct Mark {
    int item;
    int position;
    char c;
};
using FunctionWordMark = Mark;

// An item's code from position 0 (nullptr: not checked) and its whole text (nullptr: not
// checked).
struct ItemWant {
    int item;
    const char *code;
    const char *text;
};

// One item handled on its own chunk: the walk position and the clause sequence's length it
// leaves, and what its items hold then.
struct HandledCase {
    const char *name;
    std::vector<BuiltItem> items;
    int handled;
    int walk;
    int sequence;
    std::vector<ItemWant> want;
    int clauseStart = 0;
};

class FunctionWordTest : public EfClauseItemsTest {
protected:
    void Put(const std::vector<BuiltItem> &items) {
        PutItems(*context, items);
        for (int k = 1; k <= context->itemCount; ++k)
            At(k).paradigms[0] = 32000;
        context->clause.sequenceLength = 0;
        context->clause.clauseCount = 1;
    }
    // Every part of item k's text a literal one (the builder gives only the first a pair).
    void LiteralParts(int k) {
        int part = 0;
        for (const char *c = At(k).text; *c != '\0' && part < feframework::kRecordPairs; ++c)
            if (*c == '#' || *c == '&')
                At(k).paradigms[static_cast<std::size_t>(part++)] = 32000;
    }
    // Handles item i as the walk does; the walk position it leaves.
    int Handle(int i, int clauseStart = 0) {
        int position = i;
        HandleFunctionWord(*context, &position, clauseStart, &openerClass, &openerValue, 0);
        return position;
    }
    std::string Code(int k, int n) { return std::string(At(k).code, static_cast<std::size_t>(n)); }
    void ExpectMarks(const std::vector<Mark> &marks) {
        for (const Mark &m : marks)
            EXPECT_EQ(At(m.item).code[m.position], m.c)
                << "item " << m.item << " position " << m.position;
    }
    void ExpectItems(const std::vector<ItemWant> &want) {
        for (const ItemWant &w : want) {
            if (w.code != nullptr) {
                EXPECT_EQ(Code(w.item, static_cast<int>(std::string(w.code).size())), w.code)
                    << "item " << w.item;
            }
            if (w.text != nullptr) {
                EXPECT_STREQ(At(w.item).text, w.text) << "item " << w.item;
            }
        }
    }
    // Each case on its items, every part of their texts a literal one.
    void Run(const std::vector<HandledCase> &cases) {
        for (const HandledCase &c : cases) {
            SCOPED_TRACE(c.name);
            Put(c.items);
            for (int k = 1; k <= context->itemCount; ++k)
                LiteralParts(k);
            EXPECT_EQ(Handle(c.handled, c.clauseStart), c.walk);
            EXPECT_EQ(context->clause.sequenceLength, c.sequence);
            ExpectItems(c.want);
        }
    }
    char openerClass = '0';
    std::int16_t openerValue = 0;
};

} // namespace efxlat::testing
