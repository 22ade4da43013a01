#include "formats/ending_tree.h"

namespace tvformats {

void PutEndingTreeNode(std::vector<std::uint8_t> &out, const EndingTreeNode &node) {
    out.push_back(node.character);
    PutInt16(out, node.child);
    PutInt16(out, node.sibling);
}

bool ReadEndingTree(Bytes bytes, std::span<EndingTreeNode> nodes) {
    std::size_t at = 0;
    for (EndingTreeNode &node : nodes) {
        if (bytes.size() - at < kEndingTreeNodeSize)
            return false;
        node = EndingTreeNode{bytes[at], GetInt16(bytes, at + 1), GetInt16(bytes, at + 3)};
        at += kEndingTreeNodeSize;
    }
    return true;
}

} // namespace tvformats
