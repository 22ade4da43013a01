// The module-wide tables that XSINT_LINK loads from the data directory: the
// English clause network ("grammar.re") and the inflection bounds ("FLEX.re").
// They are shared by every context and kept until the module is unloaded.
#pragma once

#include <array>
#include <cstdint>

namespace regenmod {

inline constexpr int kClauseNodes = 106;
inline constexpr int kClauseNodeSize = 10;
inline constexpr int kClauseHeaderSize = 4;
inline constexpr int kClauseFileSize = kClauseHeaderSize + kClauseNodes * kClauseNodeSize; // 1064
inline constexpr int kFlexBoundsOffset = 12; // base values 6..17 follow
inline constexpr int kFlexBounds = 12;
inline constexpr int kFlexFirstBound = 6;
inline constexpr int kFlexCodes = 300;
inline constexpr int kFlexSecondTableSize = 128;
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

struct SynthesisFlexTables {
    // Base values 6..17 of the file's eighteen; Bound(15) and the like name them.
    std::array<std::int16_t, kFlexBounds> bounds{};
    // Codes 1..300 in three-byte cells (two characters and a zero).
    std::array<std::array<char, 3>, kFlexCodes + 1> codes{};
    std::array<unsigned char, kFlexSecondTableSize> secondTable{};

    std::int16_t Bound(int base) const { return bounds[base - kFlexFirstBound]; }
};

struct ModuleTables {
    ClauseNetwork clauseNetwork;
    SynthesisFlexTables flex;
    std::array<char, kNameBufferSize> nameBuffer{};
};

ModuleTables &Tables();

// Loads directory + "grammar.re" into the clause network, and only then
// directory + "FLEX.re" into the bounds; failures are shown as boxes.
void LinkModule(const char *directory);

// The two loaders; 1 on success, 0 after the failure boxes.
int LoadClauseNetwork(const char *extension, ModuleTables &tables);
int LoadSynthesisFlexTables(const char *extension, const char *directory, ModuleTables &tables);

} // namespace regenmod
