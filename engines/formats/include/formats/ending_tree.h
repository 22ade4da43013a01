// The ending trees ("TREE.") of REXLAT32 (847 records) and FEXLAT32 (1065 records): records
// of 5 bytes, no header: the character, int16 child (the match link), int16 sibling (the
// mismatch link), little-endian. Nodes are numbered from 1 in file order.
#pragma once

#include "formats/bytes.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace tvformats {

inline constexpr int kEndingTreeNodes = 847;
inline constexpr std::size_t kEndingTreeNodeSize = 5;
inline constexpr std::size_t kEndingTreeFileSize = kEndingTreeNodes * kEndingTreeNodeSize;
inline constexpr int kFeEndingTreeNodes = 1065;
inline constexpr std::size_t kFeEndingTreeFileSize = kFeEndingTreeNodes * kEndingTreeNodeSize;

struct EndingTreeNode {
    std::uint8_t character = 0;
    std::int16_t child = 0;   // > 0 the next node to the left, <= 0 a complete ending
    std::int16_t sibling = 0; // > 0 the next alternative at the same position

    bool operator==(const EndingTreeNode &) const = default;
};

void PutEndingTreeNode(std::vector<std::uint8_t> &out, const EndingTreeNode &node);
// Reads nodes.size() records from the start of the bytes; stops at the first record that
// does not fit, leaving the nodes read so far. False when the bytes came short.
bool ReadEndingTree(Bytes bytes, std::span<EndingTreeNode> nodes);

// The word's end, the character of node 1 (the root) of every tree that holds an ending.
inline constexpr std::uint8_t kEndingTreeRoot = ' ';

// What a reader can check of a tree as the data builder writes it: node 1 is the word's end;
// every child and sibling number lies in the table and after its own node (nodes are
// numbered depth first, so no link leads back); the characters of the nodes reached from
// the root are no control characters and no word end. Null when the tree is sound, else
// what is wrong with it.
const char *EndingTreeDamage(std::span<const EndingTreeNode> nodes);

} // namespace tvformats
