// The prefix-table and ending-tree records both ways, with length bytes beyond their field
// and trees that come short.
#include "formats/ending_tree.h"
#include "formats/prefix_table.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace tvformats {
namespace {

TEST(PrefixTable, RecordsReadBackAsWritten) {
    EXPECT_EQ(kErPrefixLayout.FileSize(), 551u);
    EXPECT_EQ(kRePrefixLayout.FileSize(), 784u);
    for (const PrefixLayout &layout : {kErPrefixLayout, kRePrefixLayout}) {
        std::vector<std::uint8_t> bytes;
        // The empty record goes first so that "anti" is read from a nonzero offset; it still takes
        // a full record, since fields have a fixed width.
        PutPrefixRecord(bytes, layout, "", "");
        PutPrefixRecord(bytes, layout, "anti", "abc");
        ASSERT_EQ(bytes.size(), 2 * layout.RecordSize());
        EXPECT_EQ(GetPrefixRecord(bytes, layout, 0).first, "");
        EXPECT_EQ(GetPrefixRecord(bytes, layout, 1).first, "anti");
        EXPECT_EQ(GetPrefixRecord(bytes, layout, 1).second, "abc");
    }
}

TEST(PrefixTable, ALengthByteBeyondItsFieldIsCutToTheField) {
    // Filling with 'x' makes any character read beyond a field's length visible in the result.
    std::vector<std::uint8_t> bytes(kRePrefixLayout.RecordSize(), 'x');
    bytes[0] = 200;
    // Offset 8 is the second field's length byte. A field of 8 bytes holds 7 characters, so 8 is
    // the smallest length that must be cut, and 200 is far past it.
    bytes[8] = 8;
    const PrefixFields fields = GetPrefixRecord(bytes, kRePrefixLayout, 0);
    EXPECT_EQ(fields.first, "xxxxxxx");
    EXPECT_EQ(fields.second, "xxxxxxx");
    // A text too long for its field is written cut to it.
    std::vector<std::uint8_t> out;
    PutPrefixRecord(out, kErPrefixLayout, "abcdefghij", "");
    ASSERT_EQ(out.size(), kErPrefixLayout.RecordSize());
    EXPECT_EQ(GetPrefixRecord(out, kErPrefixLayout, 0).first, "abcdefg");
}

TEST(EndingTree, NodesReadBackAndAShortTreeKeepsTheWholeRecords) {
    // 0xA0, -3 and -1 catch a character or number whose sign is lost or wrongly added on the way.
    const std::array<EndingTreeNode, 3> nodes = {
        EndingTreeNode{' ', 2, 0}, EndingTreeNode{0xA0, -3, 4}, EndingTreeNode{'x', 0, -1}};
    std::vector<std::uint8_t> bytes;
    for (const EndingTreeNode &node : nodes)
        PutEndingTreeNode(bytes, node);
    ASSERT_EQ(bytes.size(), 3 * kEndingTreeNodeSize);
    std::array<EndingTreeNode, 3> read{};
    EXPECT_TRUE(ReadEndingTree(bytes, read));
    EXPECT_EQ(read, nodes);

    bytes.pop_back();
    // Cleared first, or the nodes of the full read above would hide what the short read does. One
    // missing byte costs the whole third node, which keeps its default value.
    read = {};
    EXPECT_FALSE(ReadEndingTree(bytes, read));
    EXPECT_EQ(read[1], nodes[1]);
    EXPECT_EQ(read[2], EndingTreeNode{});
    EXPECT_EQ(kEndingTreeFileSize, 4235u);
}

} // namespace
} // namespace tvformats
