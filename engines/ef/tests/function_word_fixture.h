// The fixture of the function-word families: items put as the walk finds them (each a
// literal, nothing committed, one clause), the handler called as the walk calls it, and the
// code marks expected afterwards.
#pragma once

#include "context_fixture.h"
#include "item_builder.h"

#include "wordclass/function_words.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace efxlat::testing {

// One code position and the character expected there.
struct FunctionWordMark {
    int item;
    int position;
    char c;
};

class FunctionWordTest : public EfClauseItemsTest {
protected:
    using Mark = FunctionWordMark;
    void Put(const std::vector<BuiltItem> &items) {
        PutItems(*context, items);
        for (int k = 1; k <= context->itemCount; ++k)
            At(k).paradigms[0] = 32000;
        context->clause.sequenceLength = 0;
        context->clause.clauseCount = 1;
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
    char openerClass = '0';
    std::int16_t openerValue = 0;
};

} // namespace efxlat::testing
