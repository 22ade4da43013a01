// The walk of the ending tree over a tree built with the data builder from a
// list of endings, and over damaged trees.
#include "re_morphology.h"
#include "re_tables.h"

#include "tvdata/re_tables.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace rexlat {
namespace {

class EndingTree : public ::testing::Test {
protected:
    void SetUp() override {
        saved = Tables().endingTree;
        tvdata::ReTreeSource source;
        // ами, ой, а and the empty ending, in code page 866.
        source.endings = {"", "\xA0", "\xA0\xAC\xA8", "\xAE\xA9"};
        std::vector<std::uint8_t> bytes;
        ASSERT_TRUE(tvdata::EncodeReTree(source, bytes));
        const auto path = std::filesystem::temp_directory_path() /
                          ("re_ending_tree_" + std::to_string(::getpid()));
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char *>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        ASSERT_EQ(LoadEndingTree(Tables(), path.c_str()), 0);
        std::filesystem::remove(path);
    }
    void TearDown() override { Tables().endingTree = saved; }

    // Walks the word to its end; the number of steps the caller made.
    int Walk(char *word, std::int16_t start = 1) {
        std::int16_t node = start;
        std::int16_t position = static_cast<std::int16_t>(std::strlen(word) + 1);
        int steps = 0;
        do {
            WalkEndingTree(context, &node, word, &position, 0, 0);
            ++steps;
        } while (context.morphology.morphForm == 1 && steps < 100);
        return steps;
    }

    std::array<EndingNode, kTreeNodes + 1> saved{};
    TranslationContext context;
};

TEST_F(EndingTree, WalkWithoutDictionaryEndsExhaustedAndLeavesTheWord) {
    // No stem is in the dictionary: every split is tried and refused.
    const char *words[] = {"\xE1\xAE\xA1\xA0\xAA\xA0\xAC\xA8", // собаками
                           "\xA0\xAC\xA8",                     // wholly an ending
                           "\xA0",                             // one letter, an ending
                           "xyz"};
    for (const char *w : words) {
        char word[kTokenTextSize] = {};
        std::strcpy(word, w);
        context.morphology.morphForm = 7;
        Walk(word);
        EXPECT_EQ(context.morphology.morphForm, 0) << w;
        EXPECT_STREQ(word, w);
        EXPECT_LT(std::strlen(context.morphology.morphEnding.data()), std::size_t{kMorphTextSize});
    }
}

TEST_F(EndingTree, DamagedTreeEndsTheWalk) {
    struct Case {
        const char *what;
        EndingNode root;
    };
    const Case cases[] = {
        {"sibling cycle", {0x01, 0, 1}},
        {"child outside the tree", {' ', 900, 0}},
        {"sibling outside the tree", {0x01, 0, -2000}},
        {"negative child as next node", {' ', -900, 0}},
    };
    for (const Case &c : cases) {
        Tables().endingTree[1] = c.root;
        char word[kTokenTextSize] = "abc";
        context.morphology.morphForm = 7;
        Walk(word);
        EXPECT_EQ(context.morphology.morphForm, 0) << c.what;
        EXPECT_STREQ(word, "abc") << c.what;
    }
}

TEST_F(EndingTree, PositionOutsideTheWordEndsTheWalk) {
    char word[kTokenTextSize] = "ab";
    for (const std::int16_t at : {0, -3, 4, 40}) {
        std::int16_t node = 2;
        std::int16_t position = at;
        context.morphology.morphForm = 7;
        WalkEndingTree(context, &node, word, &position, 0, 0);
        EXPECT_EQ(context.morphology.morphForm, 0) << at;
    }
    EXPECT_STREQ(word, "ab");
}

} // namespace
} // namespace rexlat
