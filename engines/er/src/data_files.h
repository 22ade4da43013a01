// The three read-only data files of the direction, loaded at MainInit into
// tables every context shares: the English prefixes with their Russian
// renderings, the two grammar networks, and the paradigm ranges of the
// inflection table. Each file is decoded from its bytes; the loaders read the
// file and hand its bytes on.
#pragma once

#include "tralvex/engine_api.h"

#include "formats/grammar_network.h"
#include "formats/network_files.h"
#include "formats/prefix_table.h"
#include "rupair/flex_tables.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>

namespace erxlat {

inline constexpr int kPrefixRecords = tvformats::kErPrefixLayout.records;
inline constexpr int kPrefixRecordSize = static_cast<int>(tvformats::kErPrefixLayout.RecordSize());
inline constexpr int kPrefixEnglishSize = tvformats::kErPrefixLayout.firstField;
inline constexpr int kPrefixRussianSize = tvformats::kErPrefixLayout.secondField;
inline constexpr int kPrefixFileSize = kPrefixRecords * kPrefixRecordSize; // 551

inline constexpr int kGrammarHeaderSize = static_cast<int>(tvformats::kNetworkHeaderSize);
inline constexpr int kGrammarNodeSize = static_cast<int>(tvformats::kNetworkNodeSize);
inline constexpr int kVerbGroupNodes = tvformats::kErVerbGroupNodes;
inline constexpr int kNounGroupNodes = tvformats::kErNounGroupNodes;
inline constexpr int kGrammarFileSize = static_cast<int>(tvformats::kErGrammarFileSize); // 2784

using rupair::BuildDataFileName;
using rupair::FlexTables;
using rupair::kFileNameCapacity;
using rupair::kFlexAgreementSize;
using rupair::kFlexFileSize;
using rupair::kFlexHeaderValues;
using rupair::kFlexSecondTableSize;

// Loader results, as MainInit hands them on.
inline constexpr std::int32_t kLoaded = kStatusLoaded;
inline constexpr std::int32_t kCannotOpen = kStatusCannotOpen;
inline constexpr std::int32_t kShortRead = kStatusShortFile;
inline constexpr std::int32_t kNoMemory = kStatusNoMemory;

// One prefix record: both strings NUL-terminated after loading.
struct PrefixRecord {
    char english[kPrefixEnglishSize];
    char russian[kPrefixRussianSize];
};
static_assert(sizeof(PrefixRecord) == kPrefixRecordSize);

using PrefixTable = std::array<PrefixRecord, kPrefixRecords>;

// One node of a grammar network, position and action kept as their low bytes.
using GrammarNode = tvformats::NetworkNode;

struct EngineTables {
    std::unique_ptr<PrefixTable> prefixes;
    std::array<GrammarNode, kVerbGroupNodes> verbGroup{};
    std::array<GrammarNode, kNounGroupNodes> nounGroup{};
    FlexTables flex;
};

// The library's tables, shared read-only by every context.
EngineTables &Tables();

// Loads "PREFIX.", "GRAMMAR." and "FLEX." (each stem between directory and
// prefix) into tables; the first non-zero status, else 0.
std::int32_t LoadDataFiles(EngineTables &tables, const char *directory, const char *prefix);
void FreePrefixTable(EngineTables &tables);
// Loads one "FLEX." file: the base header, the agreement and the second table.
std::int32_t LoadFlexTables(EngineTables &tables, const char *fileName);

// The decoders of "PREFIX." and "GRAMMAR." from the file's bytes: 0, or -22
// when the bytes are shorter than the file's fixed part (40 when the prefix
// table cannot be allocated). Bytes after the fixed part are ignored.
std::int32_t DecodePrefixTable(EngineTables &tables, std::span<const std::uint8_t> bytes);
std::int32_t DecodeGrammarTables(EngineTables &tables, std::span<const std::uint8_t> bytes);

} // namespace erxlat
