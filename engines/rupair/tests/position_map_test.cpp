// Item handles from the frame's position map into the Russian pair's sentence items.
#include "rupair/position_map.h"

#include <gtest/gtest.h>

#include <array>

namespace rupair {
namespace {

TEST(StoreItemHandles, FillsOnlyAnUnusedTenthPair) {
    PositionMap map(kMapChars, kMapSpans, kMapPairs);
    SentenceItemArray items{};
    // A pair counts as used when either number is set: item 2 has just a paradigm, item 3 just a
    // form, and both keep what they have.
    items[2].paradigms[kHandlePair] = 400; // all ten pairs used
    items[3].forms[kHandlePair] = 1;
    const std::array<std::int32_t, 3> handles = {10000, 10001, 10002};
    // Handle i belongs to item i + 1, because item 0 is the sentinel; 10000 therefore lands in
    // items[1].
    StoreItemHandles(map, handles, items, 3);
    EXPECT_EQ(items[1].paradigms[kHandlePair], 10000);
    EXPECT_EQ(items[1].forms[kHandlePair], 0);
    EXPECT_EQ(items[2].paradigms[kHandlePair], 400);
    EXPECT_EQ(items[3].paradigms[kHandlePair], 0);
    EXPECT_EQ(items[0].paradigms[kHandlePair], 0) << "the sentinel is never written";
}

TEST(StoreItemHandles, CountBeyondTheHandlesOrItemsIsBounded) {
    PositionMap map(kMapChars, kMapSpans, kMapPairs);
    SentenceItemArray items{};
    const std::array<std::int32_t, 2> handles = {10000, 10001};
    // The two handles end the copying long before the count of 3000, so item 3 stays empty.
    StoreItemHandles(map, handles, items, 3000);
    EXPECT_EQ(items[2].paradigms[kHandlePair], 10001);
    EXPECT_EQ(items[3].paradigms[kHandlePair], 0);
}

} // namespace
} // namespace rupair
