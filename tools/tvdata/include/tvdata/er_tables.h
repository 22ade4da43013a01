// The fixed-size tables of the English-Russian engine: the prefix table
// ("PREFIX.") and the grammar networks ("GRAMMAR."): readable sources,
// writers and dumps.
//
// Prefix source:
//   encoding oem866
//   prefix anti анти        English prefix (at most 7) and rendering (at most 10)
// The records are written sorted by their English prefix (bytes unsigned) and
// padded with empty records to 29.
//
// Grammar source:
//   header 0                the 32-bit header (0 when absent)
//   verb 1 2 0 1 5 v 0      network (verb 1..203, noun 1..75), node, next node,
//                           sub-network start, code position, action, expected
//                           character, return flag character
// Nodes that are not named are written as zeros.
#pragma once

#include "formats/grammar_network.h"
#include "formats/network_files.h"
#include "formats/prefix_table.h"
#include "tvdata/damage.h"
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

inline constexpr int kErPrefixRecords = tvformats::kErPrefixLayout.records;
inline constexpr int kErPrefixEnglishLength = tvformats::kErPrefixLayout.FirstLength();
inline constexpr int kErPrefixRussianLength = tvformats::kErPrefixLayout.SecondLength();
inline constexpr std::size_t kErPrefixRecordSize = tvformats::kErPrefixLayout.RecordSize();
inline constexpr std::size_t kErPrefixFileSize = tvformats::kErPrefixLayout.FileSize();

inline constexpr int kErVerbGroupNodes = tvformats::kErVerbGroupNodes;
inline constexpr int kErNounGroupNodes = tvformats::kErNounGroupNodes;
inline constexpr std::size_t kErGrammarNodeSize = tvformats::kNetworkNodeSize;
inline constexpr std::size_t kErGrammarHeaderSize = tvformats::kNetworkHeaderSize;
inline constexpr std::size_t kErNounGroupOffset = tvformats::kErNounGroupOffset;
inline constexpr std::size_t kErGrammarFileSize = tvformats::kErGrammarFileSize;

// One record: the prefix of the source language and its rendering, stored bytes.
struct ErPrefixRecord {
    std::string first;
    std::string second;
};

struct ErPrefixSource {
    Encoding encoding = Encoding::Bytes;
    std::vector<ErPrefixRecord> records; // at most 29, in any order
};

// The node record that the engines read, with the whole 16-bit fields.
using ErGrammarNode = tvformats::NetworkNode;

// A grammar file of two networks one after the other: their keywords in the source and their
// node counts.
struct GrammarFileKind {
    std::array<std::string_view, 2> names;
    std::array<int, 2> nodes;
    // The source is refused when a node calls a sub-network outside its network, or goes
    // on at a node outside it (a return node's next is an offset from its caller: not
    // checked).
    bool checkNodeNumbers = false;

    constexpr std::size_t Offset(int network) const {
        return network == 0
                   ? kErGrammarHeaderSize
                   : kErGrammarHeaderSize + static_cast<std::size_t>(nodes[0]) * kErGrammarNodeSize;
    }
    constexpr std::size_t FileSize() const {
        return tvformats::NetworkFileSize(static_cast<std::size_t>(nodes[0] + nodes[1]));
    }
};
inline constexpr GrammarFileKind kErGrammarKind{{"verb", "noun"},
                                                {kErVerbGroupNodes, kErNounGroupNodes}};

// The networks of a grammar file; a parse or decode sizes them to the kind.
struct GrammarSource {
    Encoding encoding = Encoding::Bytes;
    std::uint32_t header = 0;
    std::array<std::vector<ErGrammarNode>, 2> networks;
};
using ErGrammarSource = GrammarSource;

Status ParseGrammarSource(std::string_view text, GrammarSource &source,
                          const GrammarFileKind &kind);
Status EncodeGrammar(const GrammarSource &source, std::vector<std::uint8_t> &bytes,
                     const GrammarFileKind &kind);
// Reads the header and the nodes; a file shorter than they are is refused.
Status DecodeGrammar(std::span<const std::uint8_t> bytes, GrammarSource &source,
                     const GrammarFileKind &kind);
std::string FormatGrammarSource(const GrammarSource &source, const GrammarFileKind &kind);
Status BuildGrammarFromText(std::string_view text, const std::filesystem::path &out,
                            const BuildOptions &options, const GrammarFileKind &kind);
Status DumpGrammarBytes(std::span<const std::uint8_t> bytes, Encoding encoding, std::string &text,
                        const GrammarFileKind &kind);

// The prefix tables of 19-byte records: the layout, whether the table holds exactly its
// record count of distinct prefixes (else it is padded with empty records), and the names
// of the languages in messages.
struct PrefixTableKind {
    tvformats::PrefixLayout layout;
    bool full;
    const char *language;
    const char *article; // "n" before a vowel
    const char *usage;   // the two words of a prefix line
};
inline constexpr PrefixTableKind kErPrefixKind{tvformats::kErPrefixLayout, false, "English", "n",
                                               "ENGLISH RUSSIAN"};

// A prefix table of the kind.
Status ParsePrefixTableSource(std::string_view text, ErPrefixSource &source,
                              const PrefixTableKind &kind);
Status EncodePrefixTable(const ErPrefixSource &source, std::vector<std::uint8_t> &bytes,
                         const PrefixTableKind &kind);
// Reads the first records * 19 bytes; a shorter file is refused.
Status DecodePrefixTable(std::span<const std::uint8_t> bytes, ErPrefixSource &source,
                         const PrefixTableKind &kind);
Status BuildPrefixTableFromText(std::string_view source, const std::filesystem::path &out,
                                const BuildOptions &options, const PrefixTableKind &kind);
Status DumpPrefixTableBytes(std::span<const std::uint8_t> bytes, Encoding encoding,
                            std::string &text, const PrefixTableKind &kind);

Status ParseErPrefixSource(std::string_view text, ErPrefixSource &source);
Status EncodeErPrefix(const ErPrefixSource &source, std::vector<std::uint8_t> &bytes);
// Reads the first 551 bytes; a shorter file is refused.
Status DecodeErPrefix(std::span<const std::uint8_t> bytes, ErPrefixSource &source);
std::string FormatErPrefixSource(const ErPrefixSource &source);

Status ParseErGrammarSource(std::string_view text, ErGrammarSource &source);
Status EncodeErGrammar(const ErGrammarSource &source, std::vector<std::uint8_t> &bytes);
// Reads the first 2784 bytes; a shorter file is refused.
Status DecodeErGrammar(std::span<const std::uint8_t> bytes, ErGrammarSource &source);
std::string FormatErGrammarSource(const ErGrammarSource &source);

Status BuildErPrefixFromText(std::string_view source, const std::filesystem::path &out,
                             const BuildOptions &options = {});
// The dumps are refused, naming the record, when their source would not build
// the same bytes again.
Status DumpErPrefixBytes(std::span<const std::uint8_t> bytes, Encoding encoding, std::string &text);
Status DumpErPrefix(const std::filesystem::path &in, Encoding encoding, std::string &text);
Status BuildErGrammarFromText(std::string_view source, const std::filesystem::path &out,
                              const BuildOptions &options = {});
Status DumpErGrammarBytes(std::span<const std::uint8_t> bytes, Encoding encoding,
                          std::string &text);
Status DumpErGrammar(const std::filesystem::path &in, Encoding encoding, std::string &text);

} // namespace tvdata
