// The grammar-network node that every engine's network files hold, and its reader and
// writer. A network file is a 4-byte header that nobody interprets, then one 10-byte
// record per node, little-endian: int16 next node, int16 sub-network start, int16 code
// position, int16 action number, the expected character, the return flag. Nodes are
// numbered from 1 in file order; a file may hold several networks one after another.
#pragma once

#include "formats/bytes.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace tvformats {

inline constexpr std::size_t kNetworkHeaderSize = 4;
inline constexpr std::size_t kNetworkNodeSize = 10;
// The return flag that ends a (sub-)network.
inline constexpr std::uint8_t kReturnFlag = '1';

struct NetworkNode {
    std::int16_t next = 0;
    std::int16_t subNetwork = 0;
    std::int16_t position = 0;
    std::int16_t action = 0;
    std::uint8_t expected = 0;
    std::uint8_t returnFlag = 0;

    bool Returns() const { return returnFlag == kReturnFlag; }
    bool operator==(const NetworkNode &) const = default;
};

// How the code position and the action number are kept: most engines keep their low byte
// only (0 to 255); REGENMOD's clause network keeps the whole 16-bit values.
enum class NodeFields { kLowBytes, kFull };

// The size of a file of the header and `nodes` records.
constexpr std::size_t NetworkFileSize(std::size_t nodes) {
    return kNetworkHeaderSize + nodes * kNetworkNodeSize;
}

// The record at byte offset `at`; the caller has checked that ten bytes are there.
NetworkNode GetNetworkNode(Bytes bytes, std::size_t at, NodeFields fields);
void PutNetworkNode(std::vector<std::uint8_t> &out, const NetworkNode &node);

// Reads nodes.size() records from byte offset `at` into nodes, in order; stops at the
// first record that does not fit, leaving the nodes read so far. False when the bytes
// came short.
bool ReadNetworkNodes(Bytes bytes, std::size_t at, std::span<NetworkNode> nodes, NodeFields fields);

// Reads the networks of one file, one after another after the header: false when the
// file is shorter than its header and all their nodes.
bool ReadNetworkFile(Bytes bytes, std::span<const std::span<NetworkNode>> networks,
                     NodeFields fields);
// What a reader can check of one network's nodes: the expected character is no control
// character and the return flag is '1', '0' or 0 (an unused node). Node numbers outside the
// network are left to the walk, which ends there with a named outcome. Null when the nodes
// are sound, else what is wrong.
const char *NetworkDamage(std::span<const NetworkNode> nodes);
// The same for every network of a file.
const char *NetworkFileDamage(std::span<const std::span<NetworkNode>> networks);

// Writes the header and the networks' nodes.
void WriteNetworkFile(std::vector<std::uint8_t> &out, std::uint32_t header,
                      std::span<const std::span<const NetworkNode>> networks);

} // namespace tvformats
