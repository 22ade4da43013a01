#include "re_tables.h"

#include "rupair/table_file.h"

#include "tralvex/engine_api.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <span>

namespace rexlat {

namespace {

using rupair::ReadInt16;
using rupair::TableFile;

// A length byte and its characters become the characters and a NUL within
// the 8-byte half; a length beyond the half is cut to it.
void HalfToZeroTerminated(char *half) {
    rupair::FieldToZeroTerminated(half, kPrefixHalfSize);
}

std::int32_t LoadNetwork(std::span<NetworkNode> nodes, const char *fileName) {
    TableFile file(fileName);
    if (!file.IsOpen())
        return kStatusCannotOpen;
    unsigned char header[kNetworkHeaderSize];
    if (!file.ReadExact(header, sizeof header))
        return kStatusShortFile;
    for (NetworkNode &node : nodes.subspan(1)) {
        unsigned char raw[kNetworkNodeSize];
        if (!file.ReadExact(raw, sizeof raw))
            return kStatusShortFile;
        // Position and action keep their low byte only.
        node = NetworkNode{ReadInt16(raw), ReadInt16(raw + 2), raw[4], raw[6], raw[8], raw[9]};
    }
    return kStatusLoaded;
}

} // namespace

EngineTables &Tables() {
    static EngineTables tables;
    return tables;
}

std::int32_t LoadPrefixTable(EngineTables &tables, const char *fileName) {
    tables.prefixes.reset(new (std::nothrow) PrefixTable);
    if (!tables.prefixes)
        return kStatusNoMemory;
    TableFile file(fileName);
    if (!file.IsOpen())
        return kStatusCannotOpen;
    if (!file.ReadExact(tables.prefixes->data(), kPrefixFileSize))
        return kStatusShortFile;
    for (PrefixRecord &record : *tables.prefixes) {
        HalfToZeroTerminated(record.first);
        HalfToZeroTerminated(record.second);
    }
    return kStatusLoaded;
}

std::int32_t LoadEndingTree(EngineTables &tables, const char *fileName) {
    TableFile file(fileName);
    if (!file.IsOpen())
        return kStatusCannotOpen;
    for (int k = 1; k <= kTreeNodes; ++k) {
        unsigned char character = 0;
        unsigned char child[2] = {};
        unsigned char sibling[2] = {};
        file.ReadExact(&character, 1);
        file.ReadExact(child, 2);
        // The record's last field decides whether the file came short.
        if (!file.ReadExact(sibling, 2))
            return kStatusShortFile;
        tables.endingTree[k] = EndingNode{character, ReadInt16(child), ReadInt16(sibling)};
    }
    return kStatusLoaded;
}

std::int32_t LoadRussianFlexTables(EngineTables &tables, const char *fileName) {
    rupair::FlexTables staged;
    const std::int32_t status = rupair::LoadFlexTables(staged, fileName);
    tables.flex = staged;
    return status;
}

std::int32_t LoadAdjectiveNetwork(EngineTables &tables, const char *fileName) {
    return LoadNetwork(tables.adjectiveNetwork, fileName);
}

std::int32_t LoadVerbNetwork(EngineTables &tables, const char *fileName) {
    return LoadNetwork(tables.verbNetwork, fileName);
}

std::int32_t LoadEngineFiles(EngineTables &tables, const char *directory, const char *prefix) {
    using Loader = std::int32_t (*)(EngineTables &, const char *);
    struct Step {
        const char *stem;
        Loader load;
    };
    constexpr Step kSteps[] = {
        {"PREFIX.", LoadPrefixTable},     {"TREE.", LoadEndingTree},
        {"FLEX.", LoadRussianFlexTables}, {"LEXADJ.", LoadAdjectiveNetwork},
        {"LEXVERB.", LoadVerbNetwork},
    };
    for (const Step &step : kSteps) {
        std::array<char, kFileNameCapacity + 1> name;
        if (!rupair::BuildDataFileName(directory, step.stem, prefix, name))
            return kStatusCannotOpen;
        const std::int32_t status = step.load(tables, name.data());
        if (status != kStatusLoaded)
            return status;
    }
    return kStatusLoaded;
}

} // namespace rexlat
