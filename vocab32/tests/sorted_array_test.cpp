// VOCAB32's sorted array; the pointer array under it is tested with the Russian pair's in
// the shared typed suite.
#include "vocab32/pointer_array.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace vocab32 {
namespace {

TEST(SortedArrayTest, FindGivesTheIndexOrTheInsertionPlace) {
    static char a[] = "a", c[] = "c", e[] = "e";
    struct NonOwning : CSortedArray {
        NonOwning() : CSortedArray(4, 4) {}
        ~NonOwning() override {
            while (Count() > 0) {
                DetachAt(0);
            }
        }
    };
    NonOwning empty;
    std::int16_t index = 99;
    EXPECT_EQ(empty.Find("d", index), 0);
    EXPECT_EQ(index, 0);
    NonOwning sorted;
    for (char *key : {a, c, e}) {
        sorted.Append(key);
    }
    struct Case {
        const char *key;
        int found;
        std::int16_t index;
    };
    constexpr Case kCases[] = {{"d", 0, 2}, {"a", 1, 0}, {"e", 1, 2}, {"0", 0, 0}, {"f", 0, 3}};
    for (const Case &k : kCases) {
        EXPECT_EQ(sorted.Find(k.key, index), k.found) << k.key;
        EXPECT_EQ(index, k.index) << k.key;
    }
    // Bytes compare unsigned: 0xE0 sorts after 'z'.
    EXPECT_GT(sorted.CompareKeys("\xE0", "z"), 0);
}

} // namespace
} // namespace vocab32
