// The fixed-size tables of the Russian-English engine and its synthesis
// module: the prefix table ("PREFIX."), the ending tree ("TREE."), the two
// word-group networks ("LEXADJ.", "LEXVERB.") and the English clause network
// ("grammar.re"): readable sources, writers and dumps.
//
// Prefix source:
//   encoding oem866
//   prefix пере re          first string and second string (each at most 7)
// The records are written sorted by their first string (bytes unsigned) and
// padded to 49 with records whose first string is seven 0xFF bytes, which
// sort last and begin no word.
//
// Ending-tree source:
//   encoding oem866
//   ending ами              one ending of a word form; "ending" alone is the
//                           empty ending
// The tree is walked from a word's last letter: node 1 stands for the blank
// after the word, a node's child for the letter before, siblings in rising
// order of their character; a node that completes an ending stores its child
// negated (0 when none). Unused nodes are zeros.
//
// Network source (all three networks):
//   header 0                the 32-bit header (0 when absent)
//   node 1 2 0 1 5 v 0      node, next node, sub-network start, code
//                           position, action, expected character, return flag
// Nodes that are not named are written as zeros.
#pragma once

#include "formats/ending_tree.h"
#include "formats/grammar_network.h"
#include "formats/network_files.h"
#include "formats/prefix_table.h"
#include "tvdata/damage.h"
#include "tvdata/source_text.h"
#include "tvdata/status.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tvdata {

inline constexpr int kRePrefixRecords = tvformats::kRePrefixLayout.records;
inline constexpr int kRePrefixStringLength = tvformats::kRePrefixLayout.FirstLength();
inline constexpr std::size_t kRePrefixRecordSize = tvformats::kRePrefixLayout.RecordSize();
inline constexpr std::size_t kRePrefixFileSize = tvformats::kRePrefixLayout.FileSize(); // 784

inline constexpr int kReTreeNodes = tvformats::kEndingTreeNodes;
inline constexpr std::size_t kReTreeNodeSize = tvformats::kEndingTreeNodeSize;
inline constexpr std::size_t kReTreeFileSize = tvformats::kEndingTreeFileSize; // 4235

inline constexpr std::size_t kReNetworkHeaderSize = tvformats::kNetworkHeaderSize;
inline constexpr std::size_t kReNetworkNodeSize = tvformats::kNetworkNodeSize;

struct RePrefixRecord {
    std::string first; // stored bytes
    std::string second;
};

struct RePrefixSource {
    Encoding encoding = Encoding::Bytes;
    std::vector<RePrefixRecord> records; // at most 49, in any order
};

struct ReTreeSource {
    Encoding encoding = Encoding::Bytes;
    std::vector<std::string> endings; // stored bytes, in any order, no duplicates
};

// The three networks share one layout and differ in their node count.
// The French networks have the same layout with their own counts.
enum class ReNetwork { Adjective, Verb, Clause, FrenchNoun, FrenchAdjective, FrenchVerb };
int ReNetworkNodes(ReNetwork network);            // 81, 32, 106; 115, 97, 262
std::size_t ReNetworkFileSize(ReNetwork network); // 814, 324, 1064; 1154, 974, 2624

// The node record that the engines read, with the whole 16-bit fields.
using ReNetworkNode = tvformats::NetworkNode;

struct ReNetworkSource {
    Encoding encoding = Encoding::Bytes;
    std::uint32_t header = 0;
    std::vector<ReNetworkNode> nodes; // node k at index k - 1
};

Status ParseRePrefixSource(std::string_view text, RePrefixSource &source);
Status EncodeRePrefix(const RePrefixSource &source, std::vector<std::uint8_t> &bytes);
Status DecodeRePrefix(std::span<const std::uint8_t> bytes, RePrefixSource &source);
std::string FormatRePrefixSource(const RePrefixSource &source);

Status ParseReTreeSource(std::string_view text, ReTreeSource &source);
// A tree of `nodes` records (the French tree has 1065).
Status EncodeEndingTree(const ReTreeSource &source, std::vector<std::uint8_t> &bytes, int nodes);
// The endings a tree file of `nodes` records completes, found by walking it from node 1.
Status DecodeEndingTree(std::span<const std::uint8_t> bytes, ReTreeSource &source, int nodes);
Status BuildEndingTreeFromText(std::string_view source, const std::filesystem::path &out,
                               const BuildOptions &options, int nodes);
Status DumpEndingTreeBytes(std::span<const std::uint8_t> bytes, Encoding encoding,
                           std::string &text, int nodes);

Status EncodeReTree(const ReTreeSource &source, std::vector<std::uint8_t> &bytes);
Status DecodeReTree(std::span<const std::uint8_t> bytes, ReTreeSource &source);
std::string FormatReTreeSource(const ReTreeSource &source);

Status ParseReNetworkSource(std::string_view text, ReNetwork network, ReNetworkSource &source);
Status EncodeReNetwork(const ReNetworkSource &source, ReNetwork network,
                       std::vector<std::uint8_t> &bytes);
Status DecodeReNetwork(std::span<const std::uint8_t> bytes, ReNetwork network,
                       ReNetworkSource &source);
std::string FormatReNetworkSource(const ReNetworkSource &source);

Status BuildRePrefixFromText(std::string_view source, const std::filesystem::path &out,
                             const BuildOptions &options = {});
Status BuildReTreeFromText(std::string_view source, const std::filesystem::path &out,
                           const BuildOptions &options = {});
Status BuildNetworkFromText(std::string_view source, ReNetwork network,
                            const std::filesystem::path &out, const BuildOptions &options = {});
Status BuildReLexAdjFromText(std::string_view source, const std::filesystem::path &out,
                             const BuildOptions &options = {});
Status BuildReLexVerbFromText(std::string_view source, const std::filesystem::path &out,
                              const BuildOptions &options = {});
Status BuildReGrammarFromText(std::string_view source, const std::filesystem::path &out,
                              const BuildOptions &options = {});

// The dumps are refused, naming the record, when their source would not build
// the same bytes again.
Status DumpRePrefixBytes(std::span<const std::uint8_t> bytes, Encoding encoding, std::string &text);
Status DumpRePrefix(const std::filesystem::path &in, Encoding encoding, std::string &text);
Status DumpReTreeBytes(std::span<const std::uint8_t> bytes, Encoding encoding, std::string &text);
Status DumpReTree(const std::filesystem::path &in, Encoding encoding, std::string &text);
Status DumpReNetworkBytes(std::span<const std::uint8_t> bytes, ReNetwork network, Encoding encoding,
                          std::string &text);
Status DumpNetworkFile(const std::filesystem::path &in, ReNetwork network, Encoding encoding,
                       std::string &text);
Status DumpReLexAdj(const std::filesystem::path &in, Encoding encoding, std::string &text);
Status DumpReLexVerb(const std::filesystem::path &in, Encoding encoding, std::string &text);
Status DumpReGrammar(const std::filesystem::path &in, Encoding encoding, std::string &text);

} // namespace tvdata
