// The three read-only data files of the direction, loaded at MainInit into
// tables every context shares: the English prefixes with their Russian
// renderings, the two grammar networks, and the paradigm ranges of the
// inflection table.
#pragma once

#include "tralvex/engine_api.h"

#include "rupair/flex_tables.h"

#include <array>
#include <cstdint>
#include <memory>

namespace erxlat {

inline constexpr int kPrefixRecords = 29;
inline constexpr int kPrefixRecordSize = 19;
inline constexpr int kPrefixEnglishSize = 8;
inline constexpr int kPrefixRussianSize = 11;
inline constexpr int kPrefixFileSize = kPrefixRecords * kPrefixRecordSize; // 551

inline constexpr int kGrammarHeaderSize = 4;
inline constexpr int kGrammarNodeSize = 10;
inline constexpr int kVerbGroupNodes = 203;
inline constexpr int kNounGroupNodes = 75;
inline constexpr int kGrammarFileSize =
    kGrammarHeaderSize + (kVerbGroupNodes + kNounGroupNodes) * kGrammarNodeSize; // 2784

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

// One node of a grammar network, position and action narrowed to bytes.
struct GrammarNode {
    std::int16_t next;
    std::int16_t subNetwork;
    std::uint8_t position;
    std::uint8_t action;
    std::uint8_t expected;
    std::uint8_t returnFlag;
};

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

} // namespace erxlat
