// The checks a reader makes of a table that has the right size: each codec's table as the
// writer writes it is sound, and each kind of damage is named.
#include "formats/ending_tree.h"
#include "formats/flex_table.h"
#include "formats/grammar_network.h"
#include "formats/prefix_table.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace tvformats {
namespace {

// A small tree as the data builder numbers it: the word's end, "а" and "я" below it.
std::vector<EndingTreeNode> SoundTree() {
    // Links count nodes from 1: the case below that sets t[2].sibling to 3 makes a node its own
    // sibling. Here -2 leads from the first node to t[1], whose last field, 3, leads on to t[2].
    // Nothing leads to t[3], which the last case relies on.
    return {EndingTreeNode{' ', -2, 0}, EndingTreeNode{0xA0, 0, 3}, EndingTreeNode{0xEF, 0, 0},
            EndingTreeNode{}};
}

TEST(TableDamage, EndingTrees) {
    struct Case {
        const char *what;
        std::function<void(std::vector<EndingTreeNode> &)> damage;
        // The expected verdict: true when the check must answer null, false when it must name a
        // damage.
        bool sound;
    };
    // The two 0x07 cases belong together: the byte is refused in t[2], which the links reach, and
    // accepted in t[3], which they don't, so the check has to follow the links and not scan the
    // array.
    const Case cases[] = {
        {"as written", [](auto &) {}, true},
        {"all zeros", [](auto &t) { t.assign(t.size(), EndingTreeNode{}); }, false},
        {"a child past the table", [](auto &t) { t[1].child = 5; }, false},
        {"a child before its node", [](auto &t) { t[2].child = -1; }, false},
        {"a sibling back to itself", [](auto &t) { t[2].sibling = 3; }, false},
        {"a negative sibling", [](auto &t) { t[1].sibling = -1; }, false},
        {"a control character in an ending", [](auto &t) { t[2].character = 0x07; }, false},
        {"an unreached node may hold anything", [](auto &t) { t[3].character = 0x07; }, true},
    };
    for (const Case &c : cases) {
        // The tree is built anew for each case, because the damage changes it in place and would
        // otherwise carry over into the next one.
        std::vector<EndingTreeNode> tree = SoundTree();
        c.damage(tree);
        EXPECT_EQ(EndingTreeDamage(tree) == nullptr, c.sound) << c.what;
    }
}

TEST(TableDamage, Networks) {
    // The first field is the next node and the second the sub-network; the fifth is the character
    // expected and the last the return flag.
    const NetworkNode call{2, 3, 0, 0, 0, '0'};
    const NetworkNode test{0, 0, 28, 13, 'a', kReturnFlag};
    struct Case {
        const char *what;
        NetworkNode node;
        bool sound;
    };
    // Links that leave the network count as sound in either direction, since the walk simply ends
    // there. Only the expected character and the flag byte can make a node damaged here.
    const Case cases[] = {
        {"a call", call, true},
        {"a test that returns", test, true},
        {"an unused node", NetworkNode{}, true},
        {"a next node past the network, which the walk ends at", NetworkNode{4, 0, 0, 0, 0, '0'},
         true},
        {"a negative next node, which the walk ends at", NetworkNode{-3, 0, 0, 0, 0, '0'}, true},
        {"a sub-network past the network, which the walk ends at",
         NetworkNode{0, 500, 0, 0, 0, '0'}, true},
        {"a negative sub-network, which the walk ends at", NetworkNode{0, -1, 0, 0, 0, '0'}, true},
        {"a control character expected", NetworkNode{0, 0, 1, 0, 0x01, '0'}, false},
        {"a return flag of another byte", NetworkNode{0, 0, 0, 0, 0, 0xFF}, false},
    };
    for (const Case &c : cases) {
        // The node under test stands behind two sound ones, so it alone decides the verdict.
        const std::vector<NetworkNode> nodes{call, test, c.node};
        EXPECT_EQ(NetworkDamage(nodes) == nullptr, c.sound) << c.what;
    }
    // Every network of a file is checked.
    std::vector<NetworkNode> first{call, test, NetworkNode{}};
    // The bad flag byte 'x' is in the second network only, so a check that stopped after the sound
    // first one would answer null and fail the test.
    std::vector<NetworkNode> second{NetworkNode{0, 0, 0, 0, 0, 'x'}};
    const std::span<NetworkNode> both[] = {first, second};
    EXPECT_NE(NetworkFileDamage(both), nullptr);
}

TEST(TableDamage, PrefixTables) {
    struct Case {
        const char *what;
        PrefixLayout layout;
        std::vector<std::pair<std::string, std::string>> records; // the rest are padding
        std::function<void(std::vector<std::uint8_t> &)> damage;
        bool sound;
    };
    const auto none = [](std::vector<std::uint8_t> &) {};
    // Seven bytes fill a record's first string: its length byte is b[0], and the second length
    // byte follows at b[8]. That is why a length of 8 in b[0] is already past the field.
    const std::string padding(7, '\xFF');
    // A sorted layout is held to more than an unsorted one: order, non-empty first strings and
    // length bytes within their fields. The same b[0] = 8 therefore passes in the English-Russian
    // table and fails in the Russian-English one.
    const Case cases[] = {
        {"English-Russian as written", kErPrefixLayout, {{"anti", "protiv"}}, none, true},
        {"an English-Russian table in any order",
         kErPrefixLayout,
         {{"re", "pere"}, {"anti", ""}},
         none,
         true},
        {"an unsorted table's length byte past its field is cut when read",
         kErPrefixLayout,
         {{"anti", ""}},
         [](auto &b) { b[0] = 8; },
         true},
        {"a sorted table's length byte past its field",
         kRePrefixLayout,
         {{"na", "on"}},
         [](auto &b) { b[0] = 8; },
         false},
        {"a sorted table's second length byte past its field",
         kRePrefixLayout,
         {{"na", "on"}},
         [](auto &b) { b[8] = 9; },
         false},
        {"Russian-English in order", kRePrefixLayout, {{"na", "on"}, {"po", "by"}}, none, true},
        {"Russian-English out of order",
         kRePrefixLayout,
         {{"po", "by"}, {"na", "on"}},
         none,
         false},
        {"Russian-English with an empty first string", kRePrefixLayout, {{"", "x"}}, none, false},
        {"Russian-English all zeros",
         kRePrefixLayout,
         {},
         [](auto &b) { b.assign(b.size(), 0); },
         false},
        {"Russian-English all 0xFF",
         kRePrefixLayout,
         {},
         [](auto &b) { b.assign(b.size(), 0xFF); },
         false},
    };
    for (const Case &c : cases) {
        std::vector<std::uint8_t> bytes;
        for (const auto &[first, second] : c.records)
            PutPrefixRecord(bytes, c.layout, first, second);
        // The table is filled to its full size, so that size can't be the reason for a verdict. A
        // sorted table is padded with 0xFF strings, which come after the real records; empty ones
        // would be refused themselves.
        while (bytes.size() < c.layout.FileSize())
            PutPrefixRecord(bytes, c.layout, c.layout.sorted ? padding : "", "");
        // Damage comes after the padding, so the cases that overwrite everything cover the whole
        // table and b[0] is the first record's length byte.
        c.damage(bytes);
        EXPECT_EQ(PrefixTableDamage(bytes, c.layout) == nullptr, c.sound) << c.what;
    }
}

TEST(TableDamage, FlexHeads) {
    FlexHead sound;
    sound.bounds = {0, 0, 0, 0, 0, 151, 12, 31, 11, 9, 9, 9, 0, 300, 400, 600, 700, 800};
    struct Case {
        const char *what;
        // An index into the head's bounds; value replaces what the sound head has there.
        int bound;
        std::int16_t value;
        bool sound;
    };
    // The first case writes 0 over a 0 and so leaves the head sound. 900 is above every bound of
    // the sound head, whose largest is 800. 32000 still fits a 16-bit field, so that case is about
    // the last verb's number reached from the count, not the count itself.
    const Case cases[] = {
        {"as written", 0, 0, true},
        {"a negative bound", 9, -1, false},
        {"English nouns past the adjectives", kFlexNounLastBound, 900, false},
        {"English noun base past the nouns' last", kFlexNounBaseBound, 750, false},
        {"no paradigm at all", kFlexAdjectiveLastBound, 0, false},
        {"the last verb past 16 bits", kFlexVerbCountBound, 32000, false},
    };
    for (const Case &c : cases) {
        FlexHead head = sound;
        head.bounds[static_cast<std::size_t>(c.bound)] = c.value;
        // The noun bounds go to 0 as well; left as they were, they would lie past the adjectives,
        // and the head would be refused for its order instead of for being empty.
        if (c.bound == kFlexAdjectiveLastBound && c.value == 0)
            head.bounds[kFlexNounBaseBound] = head.bounds[kFlexNounLastBound] = 0;
        EXPECT_EQ(FlexHeadDamage(head) == nullptr, c.sound) << c.what;
    }
    // The head reads back as written, and not from fewer bytes.
    std::vector<std::uint8_t> bytes;
    // Values other than the default go into gender and table too, so the comparison after reading
    // would notice if either array were lost.
    sound.gender[0] = 'g';
    sound.table[127] = 9;
    PutFlexHead(bytes, sound);
    // A wrong size stops the test here, as the reads below depend on the buffer being exactly one
    // head long.
    ASSERT_EQ(bytes.size(), kFlexHeadSize);
    FlexHead read;
    ASSERT_TRUE(ReadFlexHead(bytes, read));
    EXPECT_EQ(read, sound);
    // One byte short is the closest case to a whole head, and it must already be refused.
    bytes.pop_back();
    EXPECT_FALSE(ReadFlexHead(bytes, read));
}

} // namespace
} // namespace tvformats
