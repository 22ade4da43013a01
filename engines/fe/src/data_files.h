// The data files of the French pair and the library-global tables read from them: the
// prefix table with its group index, the ending tree, the three word-group networks, the
// conjugation-ending table and the paradigm bounds of the inflection table. The first
// MainInit fills them; every context reads the same tables.
#pragma once

#include "formats/ending_tree.h"
#include "formats/flex_table.h"
#include "formats/grammar_network.h"
#include "formats/network_files.h"
#include "formats/prefix_table.h"

#include "feframework/data_files.h"
#include "feframework/english_forms.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace fexlat {

inline constexpr int kPrefixRecords = tvformats::kFePrefixLayout.records;
inline constexpr int kTreeRecords = tvformats::kFeEndingTreeNodes;
inline constexpr int kNounGramRecords = tvformats::kFeNounNodes;
inline constexpr int kAdjGramRecords = tvformats::kFeAdjectiveNodes;
inline constexpr int kVerbGramRecords = tvformats::kFeVerbNodes;
inline constexpr int kFletRows = 50;
inline constexpr int kFletSlots = 28;
inline constexpr std::size_t kFletFileSize = kFletRows * kFletSlots;
inline constexpr int kFletEndingSize = 11;
// The buffer a data file's name is built in.
inline constexpr std::size_t kFileNameBufferSize = 260;

// One record of the prefix table, both strings zero-terminated in place.
struct PrefixRecord {
    char prefix[tvformats::kFePrefixLayout.firstField];
    char replacement[tvformats::kFePrefixLayout.secondField];
};
static_assert(sizeof(PrefixRecord) == tvformats::kFePrefixLayout.RecordSize());
using PrefixTable = std::array<PrefixRecord, kPrefixRecords>;
// Per record: the number of further records of its group for a group's first record, else
// minus its distance from the group's first record.
using PrefixGroups = std::array<std::int32_t, kPrefixRecords>;

struct FletCell {
    char ending[kFletEndingSize] = {};
    std::uint8_t code = 0;
    std::int16_t slotValue = 0;
};

// The header values of the inflection table that the stages read.
struct FlexBounds {
    std::int16_t verbParadigmCount = 0;
    std::int16_t nounFormCount = 0;
    std::int16_t adjFormCount = 0;
    std::int16_t verbFormCount = 0;
    std::int16_t fletParadigmLow = 0;
    std::int16_t nounBase = 0;
    std::int16_t adjBase = 0;
    std::int16_t verbBase = 0;
    std::int16_t adjLast = 0;  // adjBase + 20
    std::int16_t verbLast = 0; // verbBase + verbParadigmCount
};

struct DataTables {
    // Allocated by the prefix loader, freed by ReleaseGlobalTables.
    std::unique_ptr<PrefixTable> prefixes;
    std::unique_ptr<PrefixGroups> prefixGroups;
    // Indexed from 1 in file order; entry 0 is not used.
    std::array<tvformats::EndingTreeNode, kTreeRecords + 1> tree{};
    std::array<tvformats::NetworkNode, kNounGramRecords + 1> nounGram{};
    std::array<tvformats::NetworkNode, kAdjGramRecords + 1> adjGram{};
    std::array<tvformats::NetworkNode, kVerbGramRecords + 1> verbGram{};
    // Row r, slot s (both from 1) at [r - 1][s - 1].
    std::array<std::array<FletCell, kFletSlots>, kFletRows> flet{};
    tvformats::FlexHead flexHead{};
    FlexBounds bounds{};
    // The same header's English paradigm ranges and form counts, as the word-form builder reads
    // them.
    feframework::EnglishParadigmRanges englishForms{};
};

// The tables are constant-initialised, so that the hot readers reach them without a guard.
extern constinit DataTables dataTables;
inline DataTables &Tables() {
    return dataTables;
}

// directory + stem + prefix into name, zero-terminated; false when it does not fit.
using feframework::BuildDataFileName;

// Reads the direction's data files from the directory; 0, or the first loader's code.
std::int32_t LoadDataFiles(std::intptr_t dictionaryHandle, const char *directory,
                           const char *prefix);
// Frees the prefix table and its group index.
void ReleaseGlobalTables();

// The loaders, each on a file name: 0, -21 (cannot open), -22 (short), -30 (PREFIX not in
// order) or 40 (no memory for the PREFIX table). All but the FLEX loader write ": " and
// their message into the error text on failure.
std::int32_t LoadPrefixTable(const char *path);
std::int32_t LoadTreeTable(const char *path);
std::int32_t LoadNounGram(const char *path);
std::int32_t LoadFletTable(const char *path, std::intptr_t dictionaryHandle);
std::int32_t LoadFlexTables(const char *path);
std::int32_t LoadAdjGram(const char *path);
std::int32_t LoadVerbGram(const char *path);

// The group index of a prefix table read in order: 0, or -30 when a prefix does not sort
// strictly after the one before it (bytes compared unsigned).
std::int32_t BuildPrefixGroups(const PrefixTable &table, PrefixGroups &groups);

// Paradigm ranges by the bounds of the inflection table, inclusive at both ends.
int IsNounParadigm(std::int16_t paradigm);
int IsAdjectiveParadigm(std::int16_t paradigm);
int IsSpecialAdjectiveParadigm(std::int16_t paradigm);
int IsVerbParadigm(std::int16_t paradigm);

// The class letter of an English paradigm ('n', 'a', 'v', else '?') and that class's first
// paradigm.
char ParadigmClass(std::int16_t paradigm, std::int16_t &base);

} // namespace fexlat
