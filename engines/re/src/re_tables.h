// The data files of the direction, loaded at MainInit into tables every
// context shares: the prefix table, the ending tree, the inflection bounds and
// the adjective and verb networks. Each file is decoded from its bytes; the
// loaders read the file and hand its bytes on.
#pragma once

#include "formats/ending_tree.h"
#include "formats/grammar_network.h"
#include "formats/network_files.h"
#include "formats/prefix_table.h"
#include "rupair/flex_tables.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>

namespace rexlat {

inline constexpr int kPrefixRecords = tvformats::kRePrefixLayout.records;
inline constexpr int kPrefixRecordSize = static_cast<int>(tvformats::kRePrefixLayout.RecordSize());
inline constexpr int kPrefixHalfSize = tvformats::kRePrefixLayout.firstField;
inline constexpr int kPrefixFileSize = kPrefixRecords * kPrefixRecordSize; // 784
inline constexpr int kTreeNodes = tvformats::kEndingTreeNodes;
inline constexpr int kTreeFileSize = static_cast<int>(tvformats::kEndingTreeFileSize); // 4235
inline constexpr int kNetworkHeaderSize = static_cast<int>(tvformats::kNetworkHeaderSize);
inline constexpr int kNetworkNodeSize = static_cast<int>(tvformats::kNetworkNodeSize);
inline constexpr int kAdjectiveNodes = tvformats::kReAdjectiveNodes;
inline constexpr int kVerbNodes = tvformats::kReVerbNodes;
inline constexpr int kFileNameCapacity = 255;

struct PrefixRecord {
    char first[kPrefixHalfSize];
    char second[kPrefixHalfSize];
};
static_assert(sizeof(PrefixRecord) == kPrefixRecordSize);
using PrefixTable = std::array<PrefixRecord, kPrefixRecords>;

using EndingNode = tvformats::EndingTreeNode;
// Position and action kept as their low bytes (0..255).
using NetworkNode = tvformats::NetworkNode;

struct EngineTables {
    std::unique_ptr<PrefixTable> prefixes;
    // Nodes 1..847 (index 0 unused), and the networks' nodes 1..n the same way.
    std::array<EndingNode, kTreeNodes + 1> endingTree{};
    rupair::FlexTables flex;
    std::array<NetworkNode, kAdjectiveNodes + 1> adjectiveNetwork{};
    std::array<NetworkNode, kVerbNodes + 1> verbNetwork{};
};

// The library's tables; inline, as the rules reach them millions of times a text.
inline EngineTables &Tables() {
    static EngineTables tables;
    return tables;
}

// The loaders; 0, 40 (no memory), -21 (cannot open) or -22 (short), each
// as the 16-bit value MainInit sign-extends.
std::int32_t LoadPrefixTable(EngineTables &tables, const char *fileName);
std::int32_t LoadEndingTree(EngineTables &tables, const char *fileName);
std::int32_t LoadRussianFlexTables(EngineTables &tables, const char *fileName);
std::int32_t LoadAdjectiveNetwork(EngineTables &tables, const char *fileName);
std::int32_t LoadVerbNetwork(EngineTables &tables, const char *fileName);

// The decoders from a file's bytes, with the loaders' codes; bytes after the
// file's fixed part are ignored. What a short file held stays in the table.
std::int32_t DecodePrefixTable(EngineTables &tables, std::span<const std::uint8_t> bytes);
std::int32_t DecodeEndingTree(EngineTables &tables, std::span<const std::uint8_t> bytes);
std::int32_t DecodeAdjectiveNetwork(EngineTables &tables, std::span<const std::uint8_t> bytes);
std::int32_t DecodeVerbNetwork(EngineTables &tables, std::span<const std::uint8_t> bytes);

// The five files in their order; the first non-zero code, else 0.
std::int32_t LoadEngineFiles(EngineTables &tables, const char *directory, const char *prefix);

} // namespace rexlat
