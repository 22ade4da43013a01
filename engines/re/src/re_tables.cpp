/*
 * Fills the engine's shared tables from five data files and reports the outcome as a status code.
 * LoadEngineFiles builds a file name for each step and runs the loaders in a fixed order, stopping
 * at the first code other than kStatusLoaded. Four loaders hand the expected size and a decoder to
 * LoadTableFile, while the inflection bounds go through LoadFlexTables. The decoders can also be
 * called directly with bytes, and they report contents that fail the damage check with the same
 * code as a short file. A failure does not undo the tables filled before it.
 */
#include "re_tables.h"

#include "rupair/table_file.h"

#include "tralvex/engine_api.h"

#include <new>
#include <span>
#include <vector>

namespace rexlat {

namespace {

std::int32_t DecodeNetwork(std::span<NetworkNode> nodes, std::span<const std::uint8_t> bytes) {
    // Index 0 is skipped so that the file's first node lands at index 1, matching the tables'
    // 1-based numbering.
    const std::span<NetworkNode> networks[] = {nodes.subspan(1)};
    return tvformats::ReadNetworkFile(bytes, networks, tvformats::NodeFields::kLowBytes) &&
                   tvformats::NetworkFileDamage(networks) == nullptr
               ? kStatusLoaded
               : kStatusShortFile;
}

} // namespace

std::int32_t DecodePrefixTable(EngineTables &tables, std::span<const std::uint8_t> bytes) {
    // A direct call may arrive with no table yet, so one is allocated here; a table that already
    // exists is reused.
    if (!tables.prefixes) {
        tables.prefixes.reset(new (std::nothrow) PrefixTable);
        if (!tables.prefixes)
            return kStatusNoMemory;
    }
    // A table that no builder writes loads as a damaged file does.
    if (bytes.size() >= tvformats::kRePrefixLayout.FileSize() &&
        tvformats::PrefixTableDamage(bytes, tvformats::kRePrefixLayout) != nullptr)
        return kStatusShortFile;
    PrefixTable &table = *tables.prefixes;
    // A short file skips the damage check above and still comes here, so the records it holds are
    // kept; a full-size damaged file has returned before any record changes.
    const bool whole = tvformats::ReadPrefixRecords(
        bytes, tvformats::kRePrefixLayout,
        [&](std::size_t k, const tvformats::PrefixFields &fields) {
            tvformats::CopyToZeroTerminated(fields.first, table[k].first);
            tvformats::CopyToZeroTerminated(fields.second, table[k].second);
        });
    return whole ? kStatusLoaded : kStatusShortFile;
}

std::int32_t DecodeEndingTree(EngineTables &tables, std::span<const std::uint8_t> bytes) {
    // The damage check runs on nodes already stored, so a refused file can still have changed the
    // tree.
    const std::span<tvformats::EndingTreeNode> nodes = std::span(tables.endingTree).subspan(1);
    return tvformats::ReadEndingTree(bytes, nodes) && tvformats::EndingTreeDamage(nodes) == nullptr
               ? kStatusLoaded
               : kStatusShortFile;
}

std::int32_t DecodeAdjectiveNetwork(EngineTables &tables, std::span<const std::uint8_t> bytes) {
    return DecodeNetwork(tables.adjectiveNetwork, bytes);
}

std::int32_t DecodeVerbNetwork(EngineTables &tables, std::span<const std::uint8_t> bytes) {
    return DecodeNetwork(tables.verbNetwork, bytes);
}

std::int32_t LoadPrefixTable(EngineTables &tables, const char *fileName) {
    // The table is allocated before the file is opened.
    tables.prefixes.reset(new (std::nothrow) PrefixTable);
    if (!tables.prefixes)
        return kStatusNoMemory;
    return rupair::LoadTableFile(tables, fileName, kPrefixFileSize, DecodePrefixTable);
}

std::int32_t LoadEndingTree(EngineTables &tables, const char *fileName) {
    return rupair::LoadTableFile(tables, fileName, kTreeFileSize, DecodeEndingTree);
}

std::int32_t LoadRussianFlexTables(EngineTables &tables, const char *fileName) {
    // The staged copy replaces tables.flex whatever the status, so a failed load does not keep the
    // earlier bounds.
    rupair::FlexTables staged;
    const std::int32_t status = rupair::LoadFlexTables(staged, fileName);
    tables.flex = staged;
    return status;
}

std::int32_t LoadAdjectiveNetwork(EngineTables &tables, const char *fileName) {
    return rupair::LoadTableFile(tables, fileName, tvformats::NetworkFileSize(kAdjectiveNodes),
                                 DecodeAdjectiveNetwork);
}

std::int32_t LoadVerbNetwork(EngineTables &tables, const char *fileName) {
    return rupair::LoadTableFile(tables, fileName, tvformats::NetworkFileSize(kVerbNodes),
                                 DecodeVerbNetwork);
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
        // The extra byte is for the terminating NUL: 255 characters need 256 bytes.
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
