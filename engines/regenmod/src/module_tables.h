// The module-wide tables that XSINT_LINK loads from the data directory: the
// English clause network ("grammar.re") and the inflection bounds ("FLEX.re").
// They are shared by every context and kept until the module is unloaded.
#pragma once

#include "rupair/flex_tables.h"

#include "tralvex/engine_api.h"

#include <array>
#include <cstdint>

namespace regenmod {

inline constexpr int kClauseNodes = 106;
inline constexpr int kClauseNodeSize = 10;
inline constexpr int kClauseHeaderSize = 4;
inline constexpr int kClauseFileSize = kClauseHeaderSize + kClauseNodes * kClauseNodeSize; // 1064
// The scratch text buffer that holds a file name while loading.
inline constexpr int kNameBufferSize = 256;

// Six column tables indexed 1..106 (index 0 unused).
struct ClauseNetwork {
    std::array<std::int16_t, kClauseNodes + 1> next{};
    std::array<std::int16_t, kClauseNodes + 1> subNetwork{};
    std::array<std::int16_t, kClauseNodes + 1> position{};
    std::array<std::int16_t, kClauseNodes + 1> action{};
    std::array<unsigned char, kClauseNodes + 1> expected{};
    std::array<unsigned char, kClauseNodes + 1> returnFlag{};
};

// The inflection table as the Russian pair's loader reads it; the synthesis
// uses base values 15, 16 and 17 as paradigm-number bounds.
struct SynthesisFlexTables : rupair::FlexTables {
    std::int16_t Bound(int base) const { return header[base]; }
};

struct ModuleTables {
    ClauseNetwork clauseNetwork;
    SynthesisFlexTables flex;
    std::array<char, kNameBufferSize> nameBuffer{};
};

ModuleTables &Tables();

// Loads directory + "grammar.re" into the clause network, and only then
// directory + "FLEX.re" into the bounds; failures are shown as boxes and
// answered with the engines' load status (0 when both tables are loaded).
std::int32_t LinkModule(const char *directory);

// The two loaders; kStatusLoaded, else kStatusCannotOpen, kStatusShortFile or
// kStatusNoMemory after the failure boxes.
std::int32_t LoadClauseNetwork(const char *extension, ModuleTables &tables);
std::int32_t LoadSynthesisFlexTables(const char *extension, const char *directory,
                                     ModuleTables &tables);

} // namespace regenmod
