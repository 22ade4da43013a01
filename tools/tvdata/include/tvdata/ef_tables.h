// The fixed-size tables and the names file of the English-French engine: the prefix table
// ("PREFIX."), the grammar networks ("GRAMMAR.") and the names file ("NAMES."): readable
// sources, writers and dumps.
//
// Prefix source (the English-Russian table's record with 33 records):
//   encoding oem850
//   prefix anti anti        English prefix (at most 7) and French rendering (at most 10)
// The table holds exactly 33 distinct prefixes; they are written in rising order of their
// English prefix (bytes unsigned).
//
// Grammar source (the English-Russian networks' source with 229 and 78 nodes):
//   header 0
//   verb 1 2 0 1 5 v 0      network (verb 1..229, second 1..78), node, next node,
//                           sub-network start, code position, action, expected character,
//                           return flag
//
// Names source:
//   encoding oem850
//   header FIRST SECOND     the two header strings (one word each, may be left out)
//   name Paris 1 0 0 0 0    a known name and its five values
//   list LATIN              a rule list; the rules after it are its own
//   rule *PH* F             a pattern and its replacements, one per run of literal characters
// The names are written sorted by length, then bytes unsigned; the index by length is made
// from them. The file is written scrambled.
#pragma once

#include "formats/names_file.h"
#include "formats/network_files.h"
#include "formats/prefix_table.h"
#include "tvdata/damage.h"
#include "tvdata/er_tables.h"
#include "tvdata/source_text.h"
#include "tvdata/status.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tvdata {

inline constexpr PrefixTableKind kEfPrefixKind{tvformats::kEfPrefixLayout, true, "English", "n",
                                               "ENGLISH FRENCH"};
inline constexpr GrammarFileKind kEfGrammarKind{
    {"verb", "second"}, {tvformats::kEfVerbGroupNodes, tvformats::kEfSecondNetworkNodes}, true};

struct NamesSource {
    Encoding encoding = Encoding::Bytes;
    tvformats::NamesContent content;
};

Status ParseNamesSource(std::string_view text, NamesSource &source);
// Sorts the names, makes the index and writes the scrambled file.
Status EncodeNames(const NamesSource &source, std::vector<std::uint8_t> &bytes);
// Unscrambles and reads a names file; a damaged one is refused.
Status DecodeNames(std::span<const std::uint8_t> bytes, NamesSource &source);
std::string FormatNamesSource(const NamesSource &source);

Status BuildEfPrefixFromText(std::string_view source, const std::filesystem::path &out,
                             const BuildOptions &options = {});
Status BuildEfGrammarFromText(std::string_view source, const std::filesystem::path &out,
                              const BuildOptions &options = {});
Status BuildEfNamesFromText(std::string_view source, const std::filesystem::path &out,
                            const BuildOptions &options = {});

// The dumps are refused when their source would not build the same bytes again.
Status DumpEfPrefix(const std::filesystem::path &in, Encoding encoding, std::string &text);
Status DumpEfGrammar(const std::filesystem::path &in, Encoding encoding, std::string &text);
Status DumpEfNamesBytes(std::span<const std::uint8_t> bytes, Encoding encoding, std::string &text);
Status DumpEfNames(const std::filesystem::path &in, Encoding encoding, std::string &text);

} // namespace tvdata
