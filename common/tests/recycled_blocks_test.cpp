// The store of recycled blocks: a freed block comes back for the next allocation of its
// size (so a word list's nodes cost no system allocation once warm), larger blocks are never
// kept, and objects of a class built on it are whole and separate.
#include "tvcommon/recycled_blocks.h"

#include "feframework/word_items.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace tvcommon::testing {
namespace {

namespace recycled_blocks_test {

struct Sizes {
    std::size_t given;
    std::size_t asked;
    bool sameBlock;
};

} // namespace recycled_blocks_test

TEST(RecycledBlocks, AFreedBlockServesTheNextRequestOfItsGranule) {
    // Sizes within one 16-byte granule share blocks; the largest kept size is 512 bytes
    // (the French pair's Term); a larger block goes back to the system.
    const recycled_blocks_test::Sizes cases[] = {
        {96, 96, true}, {92, 96, true}, {480, 480, true}, {512, 497, true}, {96, 112, false},
    };
    for (const auto &c : cases) {
        void *first = TakeBlock(c.given);
        ASSERT_NE(first, nullptr);
        std::memset(first, 0xAB, c.given);
        GiveBlock(first, c.given);
        void *second = TakeBlock(c.asked);
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(second == first, c.sameBlock) << c.given << " then " << c.asked;
        std::memset(second, 0xCD, c.asked);
        GiveBlock(second, c.asked);
    }
}

TEST(RecycledBlocks, BlocksInUseAreNeverHandedOutTwice) {
    std::vector<void *> held;
    for (int i = 0; i < 3000; ++i) {
        held.push_back(TakeBlock(64));
        ASSERT_NE(held.back(), nullptr);
        std::memset(held.back(), i & 0xFF, 64);
    }
    std::vector<void *> sorted = held;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
    // More blocks than a size keeps: the surplus goes back to the system, and a
    // later round is served again without a fault.
    for (void *block : held)
        GiveBlock(block, 64);
    for (void *&block : held)
        block = TakeBlock(64);
    for (void *block : held)
        GiveBlock(block, 64);
}

TEST(RecycledBlocks, FrenchWordItemsComeFromTheStoreAndStartEmpty) {
    auto term = std::make_unique<feframework::Term>();
    term->text[0] = 'x';
    term->AddVariant(1, 2, "cat", 1);
    ASSERT_EQ(term->Count(), 1);
    const void *block = term.get();
    term.reset();
    // The freed Term's block serves the next one, which starts as a new Term.
    auto next = std::unique_ptr<feframework::Term>(new (std::nothrow) feframework::Term);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(static_cast<const void *>(next.get()), block);
    EXPECT_EQ(next->Count(), 0);
    EXPECT_EQ(next->text[0], '\0');
}

} // namespace
} // namespace tvcommon::testing
