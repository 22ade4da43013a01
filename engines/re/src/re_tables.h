// The data files of the direction, loaded at MainInit into tables every
// context shares: the prefix table, the ending tree, the inflection bounds and
// the adjective and verb networks.
#pragma once

#include "rupair/flex_tables.h"

#include <array>
#include <cstdint>
#include <memory>

namespace rexlat {

inline constexpr int kPrefixRecords = 49;
inline constexpr int kPrefixRecordSize = 16;
inline constexpr int kPrefixHalfSize = 8;
inline constexpr int kPrefixFileSize = kPrefixRecords * kPrefixRecordSize; // 784
inline constexpr int kTreeNodes = 847;
inline constexpr int kTreeFileSize = kTreeNodes * 5; // 4235
inline constexpr int kNetworkHeaderSize = 4;
inline constexpr int kNetworkNodeSize = 10;
inline constexpr int kAdjectiveNodes = 81;
inline constexpr int kVerbNodes = 32;
inline constexpr int kFileNameCapacity = 255;

struct PrefixRecord {
    char first[kPrefixHalfSize];
    char second[kPrefixHalfSize];
};
static_assert(sizeof(PrefixRecord) == kPrefixRecordSize);
using PrefixTable = std::array<PrefixRecord, kPrefixRecords>;

struct EndingNode {
    unsigned char character;
    std::int16_t child;
    std::int16_t sibling;
};

struct NetworkNode {
    std::int16_t next;
    std::int16_t subNetwork;
    std::int16_t position; // 0..255
    std::int16_t action;   // 0..255
    unsigned char expected;
    unsigned char returnFlag;
};

struct EngineTables {
    std::unique_ptr<PrefixTable> prefixes;
    // Nodes 1..847 (index 0 unused), and the networks' nodes 1..n the same way.
    std::array<EndingNode, kTreeNodes + 1> endingTree{};
    rupair::FlexTables flex;
    std::array<NetworkNode, kAdjectiveNodes + 1> adjectiveNetwork{};
    std::array<NetworkNode, kVerbNodes + 1> verbNetwork{};
};

EngineTables &Tables();

// The loaders; 0, 40 (no memory), -21 (cannot open) or -22 (short), each
// as the 16-bit value MainInit sign-extends.
std::int32_t LoadPrefixTable(EngineTables &tables, const char *fileName);
std::int32_t LoadEndingTree(EngineTables &tables, const char *fileName);
std::int32_t LoadRussianFlexTables(EngineTables &tables, const char *fileName);
std::int32_t LoadAdjectiveNetwork(EngineTables &tables, const char *fileName);
std::int32_t LoadVerbNetwork(EngineTables &tables, const char *fileName);

// The five files in their order; the first non-zero code, else 0.
std::int32_t LoadEngineFiles(EngineTables &tables, const char *directory, const char *prefix);

} // namespace rexlat
