// The fixed-size tables of the French-English engine: the prefix table ("PREFIX."), the
// ending tree ("TREE."), the conjugation codes ("FLET.") and the three word-group networks
// ("LEXNOUN.", "LEXADJ.", "LEXVERB."): readable sources, writers and dumps.
//
// Prefix source (the English-Russian table's record with 35 records):
//   encoding oem850
//   prefix anti anti        French prefix (at most 7) and English rendering (at most 10)
// The table holds exactly 35 distinct prefixes; they are written in rising order of their
// French prefix (bytes unsigned).
//
// Ending-tree source (the Russian-English tree's source, 1065 nodes):
//   ending ons              one ending of a word form; "ending" alone is the empty ending
//
// Conjugation-code source:
//   row 1 CODES             the 28 code bytes of conjugation row 1 (1 to 50), one per slot
// Rows that are not named are zeros.
//
// Network source (the Russian-English networks' source, 115, 97 or 262 nodes):
//   header 0
//   node 1 2 0 1 5 v 0      node, next node, sub-network start, code position, action,
//                           expected character, return flag
#pragma once

#include "formats/ending_tree.h"
#include "formats/network_files.h"
#include "formats/prefix_table.h"
#include "tvdata/damage.h"
#include "tvdata/er_tables.h"
#include "tvdata/re_tables.h"
#include "tvdata/source_text.h"
#include "tvdata/status.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tvdata {

inline constexpr PrefixTableKind kFePrefixKind{tvformats::kFePrefixLayout, true, "French", "",
                                               "FRENCH ENGLISH"};
inline constexpr std::size_t kFePrefixFileSize = tvformats::kFePrefixLayout.FileSize(); // 665
inline constexpr int kFeTreeNodes = tvformats::kFeEndingTreeNodes;
inline constexpr std::size_t kFeTreeFileSize = tvformats::kFeEndingTreeFileSize; // 5325

inline constexpr int kFletRows = 50;
inline constexpr int kFletSlots = 28;
inline constexpr std::size_t kFletFileSize = kFletRows * kFletSlots; // 1400

struct FletSource {
    Encoding encoding = Encoding::Bytes;
    // Row r (1-based) slot s (1-based) at index (r - 1) * 28 + s - 1.
    std::array<std::uint8_t, kFletFileSize> codes{};
};

Status ParseFletSource(std::string_view text, FletSource &source);
Status EncodeFlet(const FletSource &source, std::vector<std::uint8_t> &bytes);
Status DecodeFlet(std::span<const std::uint8_t> bytes, FletSource &source);
std::string FormatFletSource(const FletSource &source);

Status BuildFePrefixFromText(std::string_view source, const std::filesystem::path &out,
                             const BuildOptions &options = {});
Status BuildFeTreeFromText(std::string_view source, const std::filesystem::path &out,
                           const BuildOptions &options = {});
Status BuildFeFletFromText(std::string_view source, const std::filesystem::path &out,
                           const BuildOptions &options = {});
// The noun-group network's source may name nodes: "label NAME NODE" binds a name, and a node
// line may give its number, next node and sub-network by name. The resolved source has the
// numbers; a name that no label binds stops the build with its line.
Status ResolveNetworkLabels(std::string_view source, std::string &resolved);
Status BuildFeLexNounFromText(std::string_view source, const std::filesystem::path &out,
                              const BuildOptions &options = {});
Status BuildFeLexAdjFromText(std::string_view source, const std::filesystem::path &out,
                             const BuildOptions &options = {});
Status BuildFeLexVerbFromText(std::string_view source, const std::filesystem::path &out,
                              const BuildOptions &options = {});

// The dumps are refused, naming the record, when their source would not build the same
// bytes again.
Status DumpFletBytes(std::span<const std::uint8_t> bytes, Encoding encoding, std::string &text);
Status DumpFePrefix(const std::filesystem::path &in, Encoding encoding, std::string &text);
Status DumpFeTree(const std::filesystem::path &in, Encoding encoding, std::string &text);
Status DumpFeFlet(const std::filesystem::path &in, Encoding encoding, std::string &text);
Status DumpFeLexNoun(const std::filesystem::path &in, Encoding encoding, std::string &text);
Status DumpFeLexAdj(const std::filesystem::path &in, Encoding encoding, std::string &text);
Status DumpFeLexVerb(const std::filesystem::path &in, Encoding encoding, std::string &text);

} // namespace tvdata
