// The clause buffers: filling them and writing them back in English order.
#include "clause_buffers.h"
#include "clause_network.h"
#include "module_tables.h"
#include "work_area.h"
#include "work_fixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

namespace clause_buffers_test {

using namespace regenmod;

constexpr std::int16_t kNoun = 110;      // between bounds 15 and 16
constexpr std::int16_t kAdjective = 210; // between bounds 16 and 16 + 28
// Lies above the 300 that SetUp puts in header[17], where kNoun and kAdjective stay below it.
constexpr std::int16_t kVerb = 305;

class ClauseBuffers : public ::testing::Test {
protected:
    // The flex tables belong to the module, not to the fixture, so the old ones are kept first.
    // The three bounds are then set so that the paradigm constants above fall into separate
    // ranges.
    void SetUp() override {
        savedFlex_ = Tables().flex;
        Tables().flex.header[15] = 100;
        Tables().flex.header[16] = 200;
        Tables().flex.header[17] = 300;
        context().itemCount = 8;
    }
    void TearDown() override { Tables().flex = savedFlex_; }

    SynthesisContext &context() { return *work_.context; }
    ClauseWalkState &state() { return work_.context->clause; }
    // Slot k with a text, a code and an end position, copied into buffer.
    void Put(int k, const std::string &text, const std::string &code, ClauseBuffer &buffer,
             std::int16_t paradigm = kNoun) {
        // The item gets a single pair with form 1, so any other form found after a flush was set
        // by the flush. The position 100 + k marks where an item came from: 104 found in slot 2
        // means that the item of slot 4 moved there.
        work_.SetItem(k, text, {{paradigm, 1}});
        work_.SetCode(k, code);
        work_.area->positions[k] = static_cast<std::int16_t>(100 + k);
        std::int16_t item = static_cast<std::int16_t>(k);
        BufferClauseItem(context(), item, buffer);
        // BufferClauseItem takes the item by reference. Copying a slot into a buffer must not
        // advance it.
        EXPECT_EQ(item, k);
    }

    SynthesisFlexTables savedFlex_;
    regenmod::testing::WorkFixture work_;
};

// Slots 2, 3 and 4 are buffered in that order and written back from the last to the first, so "z#"
// lands in slot 2 and "x#" in slot 4. The prefix joins only the first text written, "of z#", and
// is then emptied so that it cannot reach a later group.
TEST_F(ClauseBuffers, TheInvertedBufferComesBackReversedWithThePendingPrefixFirst) {
    Put(2, "x#", "n", state().invertedBuffer);
    Put(3, "y#", "n", state().invertedBuffer);
    Put(4, "z#", "n", state().invertedBuffer);
    std::strcpy(state().pendingPrefix.data(), "of ");
    // The write position is the last slot already filled, so writing starts at slot 2 and ends
    // with the position at 4.
    state().writePosition = 1;
    FlushClauseBuffers(context());
    EXPECT_EQ(work_.Text(2), "of z#");
    EXPECT_EQ(work_.Text(3), "y#");
    EXPECT_EQ(work_.Text(4), "x#");
    // Each slot keeps the end position of the item it now holds.
    EXPECT_EQ(work_.area->positions[2], 104);
    EXPECT_EQ(work_.area->positions[4], 102);
    EXPECT_EQ(state().writePosition, 4);
    EXPECT_EQ(state().invertedBuffer.count, 0);
    EXPECT_EQ(state().pendingPrefix[0], 0);
}

// Writing starts at slot 1 with the two group items in their own order, and the inverted item
// follows in slot 3. The 'p' in headCode[3] changes the form of "th#", coded 'a', from 1 to 2. The
// noun "book#" keeps form 1.
TEST_F(ClauseBuffers, TheGroupBufferGoesFirstAndAPluralHeadMakesTheArticlePlural) {
    Put(1, "th#", "a", state().groupBuffer, kNoun);
    Put(2, "book#", "n", state().groupBuffer, kNoun);
    Put(3, "brother#", "n", state().invertedBuffer, kNoun);
    state().headCode[3] = 'p';
    state().writePosition = 0;
    FlushClauseBuffers(context());
    EXPECT_EQ(work_.Text(1), "th#");
    EXPECT_EQ(work_.Pair(1, 1).form, 2);
    EXPECT_EQ(work_.Text(2), "book#");
    EXPECT_EQ(work_.Pair(2, 1).form, 1);
    EXPECT_EQ(work_.Text(3), "brother#");
    EXPECT_EQ(state().groupBuffer.count, 0);
}

// The comma goes inside the text of slot 1, before its '#'. The first participle gains "which ha&"
// and a new first pair, 330 with form 2, so its own verb pair moves to place 2 and takes form 4.
// The last item gets a closing comma before a 'v' but none before a '.'.
TEST_F(ClauseBuffers, AParticipleBecomesWhichHaBetweenCommas) {
    for (const char *after : {".", "v"}) {
        // The first pass leaves its write position and other values behind, so the second one
        // needs a fresh state.
        state() = ClauseWalkState{};
        work_.SetItem(1, "book#", {{kNoun, 1}});
        work_.SetCode(1, "n");
        Put(2, "come#", "s    w", state().participleBuffer, kVerb);
        Put(3, "here#", "d", state().participleBuffer, kVerb);
        work_.SetCode(4, after);
        state().writePosition = 1;
        FlushClauseBuffers(context());
        EXPECT_EQ(work_.Text(1), "book&,#") << after;
        EXPECT_EQ(work_.Text(2), "which ha&come#") << after;
        EXPECT_EQ(work_.Pair(2, 1).paradigm, 330);
        EXPECT_EQ(work_.Pair(2, 1).form, 2);
        EXPECT_EQ(work_.Pair(2, 2).form, 4);
        EXPECT_EQ(work_.Text(3), std::string(after) == "." ? "here#" : "here&,#") << after;
        EXPECT_EQ(state().participleBuffer.count, 0);
        EXPECT_EQ(state().clauseArticle, 'z');
    }
}

// A participle whose relative clause was built when its phrase opened ("who ha&read#") is
// written as it is: no second relative word and no second "ha" go in front of it.
TEST_F(ClauseBuffers, AParticipleWithItsRelativeClauseBuiltTakesNoSecond) {
    for (const char *built : {"who ha&read#", "which ha&read#"}) {
        SCOPED_TRACE(built);
        state() = ClauseWalkState{};
        work_.SetItem(1, "brother#", {{kNoun, 1}});
        work_.SetCode(1, "n");
        // Put gives an item one pair only. This one needs two, for "ha" and for the verb, so it is
        // set up and buffered by hand.
        work_.SetItem(2, built, {{330, 2}, {kVerb, 1}});
        work_.SetCode(2, "s    w");
        std::int16_t item = 2;
        BufferClauseItem(context(), item, state().participleBuffer);
        Put(3, "book#", "n", state().participleBuffer, kNoun);
        // The item that follows is a comma already, so "book#" is written without a closing one.
        work_.SetCode(4, ",");
        state().writePosition = 1;
        FlushClauseBuffers(context());
        EXPECT_EQ(work_.Text(1), "brother&,#");
        EXPECT_EQ(work_.Text(2), built);
        EXPECT_EQ(work_.Pair(2, 1).paradigm, 330);
        EXPECT_EQ(work_.Pair(2, 1).form, 2);
        EXPECT_EQ(work_.Pair(2, 2).paradigm, kVerb);
        EXPECT_EQ(work_.Text(3), "book#");
    }
}

// Slot 250 is the last, so there is no room for either buffer and both keep their one item. The
// comma that opens the participle phrase changes the text already in slot 250 and needs no new
// slot, so it is still added.
TEST_F(ClauseBuffers, AtTheLastSlotNothingIsWrittenButTheCommaStays) {
    work_.SetItem(250, "end#", {{kNoun, 1}});
    Put(3, "come#", "s    w", state().participleBuffer, kVerb);
    Put(4, "x#", "n", state().invertedBuffer);
    state().writePosition = 250;
    FlushClauseBuffers(context());
    EXPECT_EQ(work_.Text(250), "end&,#");
    EXPECT_EQ(state().writePosition, 250);
    EXPECT_EQ(state().invertedBuffer.count, 1);
    EXPECT_EQ(state().participleBuffer.count, 1);
}

TEST_F(ClauseBuffers, EmptyBuffersChangeNothing) {
    work_.SetItem(1, "book#", {{kNoun, 1}});
    state().writePosition = 0;
    // A flush with nothing to write must also leave this flag as it was.
    state().phraseContinues = 1;
    FlushClauseBuffers(context());
    EXPECT_EQ(work_.Text(1), "book#");
    EXPECT_EQ(state().writePosition, 0);
    EXPECT_EQ(state().phraseContinues, 1);
}

TEST_F(ClauseBuffers, AFullBufferIgnoresFurtherItemsAndAResetKeepsTheParticiples) {
    work_.SetItem(1, "a#", {{kNoun, 1}});
    // The buffer holds 60 items. The 61st call is dropped and the count stays at 60.
    for (int k = 0; k < 61; ++k) {
        std::int16_t item = 1;
        BufferClauseItem(context(), item, state().groupBuffer);
    }
    EXPECT_EQ(state().groupBuffer.count, 60);
    state().participleBuffer.count = 2;
    std::strcpy(state().pendingPrefix.data(), "of ");
    ResetClauseGroup(context());
    EXPECT_EQ(state().groupBuffer.count, 0);
    EXPECT_EQ(state().participleBuffer.count, 2);
    EXPECT_EQ(state().pendingPrefix[0], 0);
}

// Buffers filled fully or a little and written back (which rewrites code tails), in a walk
// or outside one, then started again as a chunk starts them: from the start of the next walk
// on, the state is the one that a state made afresh has there, whatever the buffers held.
TEST_F(ClauseBuffers, AStartedStateWalksAsTheFreshOneWhateverTheBuffersHeld) {
    struct Case {
        int group;
        int participles;
        int inverted;
        bool inWalk;
    };
    constexpr Case kCases[] = {{60, 0, 0, false}, {1, 60, 0, true},   {0, 2, 60, false},
                               {3, 1, 1, true},   {60, 60, 60, true}, {0, 0, 0, false}};
    // Whatever action is reached ends the walk at once, so the state compared below is close to
    // what the start of a walk sets up.
    const auto walk = [&] {
        std::int16_t item = 1;
        RestructureClausesWith(context(), item, [](SynthesisContext &, std::int16_t &, int) {
            return ClauseActionResult::kEndWalk;
        });
    };
    auto fresh = std::make_unique<ClauseWalkState>();
    auto used = std::make_unique<ClauseWalkState>();
    for (const Case &c : kCases) {
        // Packs the three counts into one number for the failure message: {3, 1, 1} shows as 30101
        // and {1, 60, 0} as 16000.
        SCOPED_TRACE(c.group * 10000 + c.participles * 100 + c.inverted);
        if (c.inWalk)
            walk();
        // The slots repeat from 1 to 8, the fixture's item count, so even 60 buffered items need
        // no slot beyond 8.
        for (int k = 0; k < c.group; ++k)
            Put(1 + k % 8, "g#", "n4 m                 1", state().groupBuffer);
        for (int k = 0; k < c.participles; ++k)
            Put(1 + k % 8, "p#", "sw 1", state().participleBuffer, kAdjective);
        for (int k = 0; k < c.inverted; ++k)
            Put(1 + k % 8, "i#", "n5 f", state().invertedBuffer);
        state().phraseCount = static_cast<std::int16_t>(c.participles);
        state().writePosition = 0;
        FlushClauseBuffers(context());
        *used = state();
        // The reference result: a new state taken through the same short walk. The used state is
        // put back afterwards, restarted and walked in the same way, so that the two can be
        // compared.
        state() = ClauseWalkState{};
        walk();
        *fresh = state();
        state() = *used;
        state().Restart();
        walk();
        ASSERT_TRUE(state() == *fresh);
    }
}

} // namespace clause_buffers_test
} // namespace
