// The searches of the sample's prefix table: the longest prefix of a group that begins a word,
// and exact prefixes.
#include "context_fixture.h"

#include "frame/data_files.h"
#include "lexical/prefix_stripping.h"

#include <gtest/gtest.h>

#include <string>

namespace efxlat::testing {
namespace {

class PrefixSearchTest : public EfContextTest {};

TEST_F(PrefixSearchTest, LongestPrefixThatBeginsTheWord) {
    struct Case {
        const char *word;
        const char *prefix; // null: none
    };
    const Case cases[] = {
        {"counterattack", "counter"},
        {"cooperate", "co"},
        {"contrary", "co"},
        {"redo", "re"},
        {"antibody", "anti"},
        {"underpaid", "under"},
        {"overload", "over"},
        {"zebra", nullptr},
        {"", nullptr},
        {"a", nullptr},
        {"minibus", "mini"},
        {"midday", "mid"},
    };
    for (const Case &c : cases) {
        std::int16_t index = -1;
        const int found = FindLongestPrefix(*context, c.word, &index);
        if (c.prefix == nullptr) {
            EXPECT_EQ(found, 0) << c.word;
            EXPECT_EQ(index, kNoPrefix) << c.word;
            continue;
        }
        ASSERT_EQ(found, 1) << c.word;
        ASSERT_GE(index, 0);
        ASSERT_LT(index, kNoPrefix);
        EXPECT_STREQ((*Tables().prefixes)[static_cast<std::size_t>(index)].prefix, c.prefix)
            << c.word;
    }
    std::int16_t done = kNoPrefix;
    EXPECT_EQ(FindLongestPrefix(*context, "redo", &done), 0);
    EXPECT_EQ(done, kNoPrefix);
}

TEST_F(PrefixSearchTest, ExactPrefixes) {
    struct Case {
        const char *word;
        int found;
    };
    const Case cases[] = {{"anti", 1}, {"under", 1}, {"counter", 1}, {"co", 1}, {"re", 1},
                          {"redo", 0}, {"c", 0},     {"", 0},        {"zz", 0}};
    for (const Case &c : cases) {
        std::int16_t index = -1;
        EXPECT_EQ(FindPrefixExact(*context, c.word, &index), c.found) << c.word;
        if (c.found == 1) {
            EXPECT_STREQ((*Tables().prefixes)[static_cast<std::size_t>(index)].prefix, c.word);
        }
    }
}

} // namespace
} // namespace efxlat::testing
