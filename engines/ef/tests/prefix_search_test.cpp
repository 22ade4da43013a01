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

TEST_F(PrefixSearchTest, APrefixedPartTakesThePrefixsFrench) {
    struct Case {
        std::string word;
        int prefixAnswer;
        int length;
        int lookupAnswer;
        const char *translation; // checked when the lookup answered
    };
    const Case cases[] = {
        {"redo", 1, 2, 1, "refaire#"},
        {"unblack", 1, 2, 1, "innoir#"},
        {"subcat", 1, 3, 1, "souschat#"},
        // The search stops at the shorter of two prefixes that begin the word.
        {"undercat", 1, 2, 0, nullptr},
        // A word that is a prefix, a prefix before nothing known, no prefix, nothing.
        {"re", 0, 0, 0, nullptr},
        {"rezorblat", 1, 2, 0, nullptr},
        {"cat", 0, 0, 0, nullptr},
        {"", 0, 0, 0, nullptr},
        // An over-long word is cut to the word field; nothing overruns.
        {"re" + std::string(300, 'x'), 1, 2, 0, nullptr},
    };
    for (const Case &c : cases) {
        feframework::LookupRecord record{};
        int length = 0;
        int prefixAnswer = -1;
        int lookupAnswer = -1;
        std::int16_t index = -1;
        LookupPrefixedPart(*context, c.word.c_str(), &length, record, &prefixAnswer, &lookupAnswer,
                           &index);
        EXPECT_EQ(prefixAnswer, c.prefixAnswer) << c.word;
        EXPECT_EQ(lookupAnswer != 0, c.lookupAnswer != 0) << c.word;
        if (c.prefixAnswer != 0) {
            EXPECT_EQ(length, c.length) << c.word;
        }
        if (c.translation != nullptr) {
            EXPECT_STREQ(record.Translation, c.translation) << c.word;
        }
    }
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
