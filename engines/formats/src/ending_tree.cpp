/*
 * Stores the nodes of an ending tree as a character and two 16-bit links, reads them back, and
 * checks the links. A link is a node number counted from 1, with 0 for none. Reading takes the
 * links as they come, so EndingTreeDamage has to pass before they are used as indices.
 */
#include "formats/ending_tree.h"

#include <vector>

namespace tvformats {

void PutEndingTreeNode(std::vector<std::uint8_t> &out, const EndingTreeNode &node) {
    out.push_back(node.character);
    PutInt16(out, node.child);
    PutInt16(out, node.sibling);
}

bool ReadEndingTree(Bytes bytes, std::span<EndingTreeNode> nodes) {
    std::size_t at = 0;
    for (EndingTreeNode &node : nodes) {
        // The position never passes the size, so the subtraction cannot wrap.
        if (bytes.size() - at < kEndingTreeNodeSize)
            return false;
        node = EndingTreeNode{bytes[at], GetInt16(bytes, at + 1), GetInt16(bytes, at + 3)};
        at += kEndingTreeNodeSize;
    }
    return true;
}

const char *EndingTreeDamage(std::span<const EndingTreeNode> nodes) {
    const int count = static_cast<int>(nodes.size());
    if (count == 0 || nodes[0].character != kEndingTreeRoot)
        return "node 1 is not the word's end";
    for (int k = 1; k <= count; ++k) {
        const EndingTreeNode &node = nodes[static_cast<std::size_t>(k - 1)];
        // A child number may be stored negative; its size alone names the node, so -5 leads to
        // node 5.
        const int child = node.child < 0 ? -node.child : node.child;
        if (child != 0 && (child <= k || child > count))
            return "a child number leads outside the tree or back";
        if (node.sibling != 0 && (node.sibling <= k || node.sibling > count))
            return "a sibling number leads outside the tree or back";
    }
    // The links only lead forward, so one pass in node order reaches every node from the root.
    std::vector<bool> reached(static_cast<std::size_t>(count) + 1, false);
    reached[1] = true;
    for (int k = 1; k <= count; ++k) {
        if (!reached[static_cast<std::size_t>(k)])
            continue;
        const EndingTreeNode &node = nodes[static_cast<std::size_t>(k - 1)];
        // Unreached nodes are skipped above, so their characters are not judged; the root alone
        // may hold kEndingTreeRoot.
        if (k > 1 && (node.character < 0x20 || node.character == kEndingTreeRoot))
            return "an ending holds a control character or a blank";
        const int child = node.child < 0 ? -node.child : node.child;
        if (child != 0)
            reached[static_cast<std::size_t>(child)] = true;
        // The root's sibling is not followed.
        if (k > 1 && node.sibling != 0)
            reached[static_cast<std::size_t>(node.sibling)] = true;
    }
    return nullptr;
}

} // namespace tvformats
