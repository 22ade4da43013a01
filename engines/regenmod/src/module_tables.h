// The module-wide tables that XSINT_LINK loads from the data directory: the
// English clause network ("grammar.re") and the inflection bounds ("FLEX.re").
// They are shared by every context and kept until the module is unloaded.
#pragma once

#include "formats/grammar_network.h"
#include "formats/network_files.h"
#include "rupair/flex_tables.h"

#include "tralvex/engine_api.h"

#include <array>
#include <cstdint>
#include <span>

namespace regenmod {

inline constexpr int kClauseNodes = tvformats::kReClauseNodes;
inline constexpr int kClauseFileSize =
    static_cast<int>(tvformats::NetworkFileSize(kClauseNodes)); // 1064
// The scratch text buffer that holds a file name while loading.
inline constexpr int kNameBufferSize = 256;

// Nodes 1..106 (index 0 unused), code position and action kept whole.
using ClauseNetwork = std::array<tvformats::NetworkNode, kClauseNodes + 1>;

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

// Decodes a clause-network file from its bytes into the network: false, the
// network left as it was, when the bytes are shorter than 1064.
bool DecodeClauseNetwork(ClauseNetwork &network, std::span<const std::uint8_t> bytes);

// The two loaders; kStatusLoaded, else kStatusCannotOpen or kStatusShortFile
// (or the flex loader's own status) after the failure boxes.
std::int32_t LoadClauseNetwork(const char *extension, ModuleTables &tables);
std::int32_t LoadSynthesisFlexTables(const char *extension, const char *directory,
                                     ModuleTables &tables);

} // namespace regenmod
