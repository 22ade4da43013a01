/*
 * Fills one EngineTables with the prefix records, the two grammar networks and the inflection
 * data. LoadDataFiles builds each file name and runs the loaders in a fixed order; the prefix and
 * grammar loaders pair a file size with a decoder, which can also be called on bytes alone.
 * Tables() hands out one shared instance, and FreePrefixTable releases the prefix records.
 */
#include "data_files.h"

#include "rupair/table_file.h"

#include <new>
#include <vector>

namespace erxlat {

namespace {

constexpr char kPrefixStem[] = "PREFIX.";
constexpr char kGrammarStem[] = "GRAMMAR.";
constexpr char kFlexStem[] = "FLEX.";

std::int32_t LoadPrefixTable(EngineTables &tables, const char *fileName) {
    // The table is allocated before the file is opened.
    FreePrefixTable(tables);
    // Allocating first means a lack of memory is answered as kNoMemory even when the file is
    // missing too.
    tables.prefixes.reset(new (std::nothrow) PrefixTable);
    if (!tables.prefixes)
        return kNoMemory;
    return rupair::LoadTableFile(tables, fileName, kPrefixFileSize, DecodePrefixTable);
}

std::int32_t LoadGrammarTables(EngineTables &tables, const char *fileName) {
    return rupair::LoadTableFile(tables, fileName, kGrammarFileSize, DecodeGrammarTables);
}

} // namespace

EngineTables &Tables() {
    // Built on the first call; if two threads arrive together, C++ lets one build it while the
    // other waits.
    static EngineTables tables;
    return tables;
}

std::int32_t DecodePrefixTable(EngineTables &tables, std::span<const std::uint8_t> bytes) {
    // Bytes decoded without LoadPrefixTable may find no table yet; an existing one is refilled in
    // place.
    if (!tables.prefixes) {
        tables.prefixes.reset(new (std::nothrow) PrefixTable);
        if (!tables.prefixes)
            return kNoMemory;
    }
    PrefixTable &table = *tables.prefixes;
    // A table that no builder writes loads as a damaged file does.
    if (bytes.size() >= tvformats::kErPrefixLayout.FileSize() &&
        tvformats::PrefixTableDamage(bytes, tvformats::kErPrefixLayout) != nullptr)
        return kShortRead;
    const bool whole = tvformats::ReadPrefixRecords(
        bytes, tvformats::kErPrefixLayout,
        [&](std::size_t k, const tvformats::PrefixFields &fields) {
            tvformats::CopyToZeroTerminated(fields.first, table[k].english);
            tvformats::CopyToZeroTerminated(fields.second, table[k].russian);
        });
    return whole ? kLoaded : kShortRead;
}

std::int32_t DecodeGrammarTables(EngineTables &tables, std::span<const std::uint8_t> bytes) {
    // The networks are checked after they are filled, so a file refused as damaged may already
    // have overwritten them.
    const std::span<GrammarNode> networks[] = {tables.verbGroup, tables.nounGroup};
    return tvformats::ReadNetworkFile(bytes, networks, tvformats::NodeFields::kLowBytes) &&
                   tvformats::NetworkFileDamage(networks) == nullptr
               ? kLoaded
               : kShortRead;
}

std::int32_t LoadFlexTables(EngineTables &tables, const char *fileName) {
    return rupair::LoadFlexTables(tables.flex, fileName);
}

void FreePrefixTable(EngineTables &tables) {
    tables.prefixes.reset();
}

std::int32_t LoadDataFiles(EngineTables &tables, const char *directory, const char *prefix) {
    using Loader = std::int32_t (*)(EngineTables &, const char *);
    struct Step {
        const char *stem;
        Loader load;
    };
    constexpr Step kSteps[] = {
        {kPrefixStem, LoadPrefixTable},
        {kGrammarStem, LoadGrammarTables},
        {kFlexStem, LoadFlexTables},
    };
    // The first failure ends the loop with its status, and what earlier steps loaded stays: a
    // failed GRAMMAR. file leaves the prefixes in place and FLEX. unread.
    for (const Step &step : kSteps) {
        std::array<char, kFileNameCapacity + 1> name;
        if (!BuildDataFileName(directory, step.stem, prefix, name))
            return kCannotOpen;
        const std::int32_t status = step.load(tables, name.data());
        if (status != kLoaded)
            return status;
    }
    return kLoaded;
}

} // namespace erxlat
