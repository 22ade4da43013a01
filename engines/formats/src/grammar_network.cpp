/*
 * Converts network nodes to and from fixed-size records and checks what was read. A file is a
 * header followed by the networks' nodes back to back, with no counts between them, so the
 * caller's spans decide how many nodes go to which network and must follow the order
 * WriteNetworkFile was given. The damage checks look at the two character bytes alone and return
 * the first fault, or null.
 */
#include "formats/grammar_network.h"

namespace tvformats {

NetworkNode GetNetworkNode(Bytes bytes, std::size_t at, NodeFields fields) {
    NetworkNode node{GetInt16(bytes, at),     GetInt16(bytes, at + 2), GetInt16(bytes, at + 4),
                     GetInt16(bytes, at + 6), bytes[at + 8],           bytes[at + 9]};
    // Both forms take the same space; this one drops the high bytes, so a stored 0x0141 is read as
    // 0x41.
    if (fields == NodeFields::kLowBytes) {
        node.position = static_cast<std::int16_t>(bytes[at + 4]);
        node.action = static_cast<std::int16_t>(bytes[at + 6]);
    }
    return node;
}

void PutNetworkNode(std::vector<std::uint8_t> &out, const NetworkNode &node) {
    PutInt16(out, node.next);
    PutInt16(out, node.subNetwork);
    PutInt16(out, node.position);
    PutInt16(out, node.action);
    out.push_back(node.expected);
    out.push_back(node.returnFlag);
}

bool ReadNetworkNodes(Bytes bytes, std::size_t at, std::span<NetworkNode> nodes,
                      NodeFields fields) {
    for (NetworkNode &node : nodes) {
        // The first test keeps the subtraction from wrapping when at starts past the end.
        if (at > bytes.size() || bytes.size() - at < kNetworkNodeSize)
            return false;
        node = GetNetworkNode(bytes, at, fields);
        at += kNetworkNodeSize;
    }
    return true;
}

bool ReadNetworkFile(Bytes bytes, std::span<const std::span<NetworkNode>> networks,
                     NodeFields fields) {
    if (bytes.size() < kNetworkHeaderSize)
        return false;
    // The header is stepped over, not checked.
    std::size_t at = kNetworkHeaderSize;
    for (std::span<NetworkNode> nodes : networks) {
        // A failure here leaves the networks read so far filled.
        if (!ReadNetworkNodes(bytes, at, nodes, fields))
            return false;
        at += nodes.size() * kNetworkNodeSize;
    }
    return true;
}

const char *NetworkDamage(std::span<const NetworkNode> nodes) {
    // Node numbers outside the network are the walk's to find: it ends there with a named
    // outcome. The bytes that no builder writes are found here.
    for (const NetworkNode &node : nodes) {
        if (node.expected != 0 && node.expected < 0x20)
            return "an expected character is a control character";
        if (node.returnFlag != 0 && node.returnFlag != '0' && node.returnFlag != kReturnFlag)
            return "a return flag is neither '0' nor '1'";
    }
    return nullptr;
}

const char *NetworkFileDamage(std::span<const std::span<NetworkNode>> networks) {
    for (std::span<NetworkNode> nodes : networks)
        if (const char *damage = NetworkDamage(nodes))
            return damage;
    return nullptr;
}

void WriteNetworkFile(std::vector<std::uint8_t> &out, std::uint32_t header,
                      std::span<const std::span<const NetworkNode>> networks) {
    // The low half goes first: 0x00050003 is written as 3, then 5.
    PutInt16(out, static_cast<std::int16_t>(header & 0xFFFF));
    PutInt16(out, static_cast<std::int16_t>(header >> 16));
    for (std::span<const NetworkNode> nodes : networks)
        for (const NetworkNode &node : nodes)
            PutNetworkNode(out, node);
}

} // namespace tvformats
