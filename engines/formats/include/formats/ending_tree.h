// The ending tree of REXLAT32 ("TREE."): 847 records of 5 bytes, no header: the character,
// int16 child, int16 sibling, little-endian. Nodes are numbered from 1 in file order.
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

} // namespace tvformats
