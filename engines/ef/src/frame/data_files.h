// The data files of the direction and the library-global tables read from them: the prefix
// table with its group index, the two grammar networks, the paradigm bounds of the
// inflection table and the names rule set. The first MainInit fills them; every context
// reads the same tables.
#pragma once

#include "formats/flex_table.h"
#include "formats/grammar_network.h"
#include "formats/network_files.h"
#include "formats/prefix_table.h"

#include "feframework/data_files.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace efxlat {

inline constexpr int kPrefixRecords = tvformats::kEfPrefixLayout.records;
inline constexpr int kVerbGroupNodes = tvformats::kEfVerbGroupNodes;
inline constexpr int kSecondNetworkNodes = tvformats::kEfSecondNetworkNodes;
// The buffer a data file's name is built in: directory, stem and prefix stay below it.
inline constexpr std::size_t kFileNameBufferSize = 260;

// One record of the prefix table, both strings zero-terminated in place.
struct PrefixRecord {
    char prefix[tvformats::kEfPrefixLayout.firstField];
    char replacement[tvformats::kEfPrefixLayout.secondField];
};
static_assert(sizeof(PrefixRecord) == tvformats::kEfPrefixLayout.RecordSize());
using PrefixTable = std::array<PrefixRecord, kPrefixRecords>;
// Per record: the number of further records of its group for a group's first record, else
// minus its distance from the group's first record.
using PrefixGroups = std::array<std::int32_t, kPrefixRecords>;

// The header words of the inflection table that the stages read.
struct FlexBounds {
    std::int16_t nounParadigmCount = 0;
    std::int16_t adjectiveParadigmCount = 0;
    std::int16_t verbParadigmCount = 0;
    std::int16_t nounFormCount = 0;
    std::int16_t adjectiveFormCount = 0;
    std::int16_t verbFormCount = 0;
    std::int16_t nounBase = 0;
    std::int16_t adjectiveBase = 0;
    std::int16_t verbBase = 0;
    std::int16_t verbEnd = 0; // verbBase + verbParadigmCount
};

struct DataTables {
    // Allocated by the prefix loader, freed by ReleaseGlobalTables.
    std::unique_ptr<PrefixTable> prefixes;
    std::unique_ptr<PrefixGroups> prefixGroups;
    // The verb-group network and the second network, in file order (node k at [k - 1]).
    std::array<tvformats::NetworkNode, kVerbGroupNodes> verbGroup{};
    std::array<tvformats::NetworkNode, kSecondNetworkNodes> secondNetwork{};
    tvformats::FlexHead flexHead{};
    FlexBounds bounds{};
};

DataTables &Tables();

// directory + stem + prefix into name, zero-terminated; false when it does not fit.
using feframework::BuildDataFileName;

// Reads "PREFIX.", "GRAMMAR.", "FLEX." and "NAMES." of the direction from the directory, in
// that order: 0, or the first loader's code (the later files are then not opened). A name
// that does not fit its buffer opens no file: its loader answers -21.
std::int32_t LoadDataFiles(const char *directory, const char *prefix);
// Frees the prefix table, its group index and the names rule set.
void ReleaseGlobalTables();

// The loaders, each on a file name: 0, -21 (cannot open), -22 (short), -30 (PREFIX not in
// order) or 40 (no memory for the PREFIX table); on failure ": " and the message go into
// the error text.
std::int32_t LoadPrefixTable(const char *path);
std::int32_t LoadGrammarTables(const char *path);
std::int32_t LoadFlexTables(const char *path);

// The group index of a prefix table read in order: 0, or -30 when a prefix does not sort
// strictly after the one before it (bytes compared unsigned).
std::int32_t BuildPrefixGroups(const PrefixTable &table, PrefixGroups &groups);

} // namespace efxlat
