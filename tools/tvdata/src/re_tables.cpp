/*
 * Turns editable text sources into three kinds of fixed-size binary table and back: a sorted
 * prefix table, a tree of word endings, and networks of nodes. Building runs Parse, then Encode,
 * then writes the bytes. Dumping runs Decode, then Format, and hands over the text only after a
 * comparison with the original bytes. Both directions share one source struct per kind of table.
 * The decoders read no encoding from the bytes, so a dump takes it from its caller and writes it
 * into the text, where the parser finds it again.
 */
#include "tvdata/re_tables.h"

#include "table_io.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace tvdata {

namespace {

constexpr std::uint8_t kPaddingByte = 0xFF;
// The tree's root carries this byte. An ending may not contain it, and a first record without it
// means a tree with no endings.
constexpr unsigned char kWordEnd = ' ';

// A first string made of these bytes marks an unused record. No string of the same length or
// shorter is greater when bytes compare unsigned, which is what puts such records behind the real
// prefixes.
const std::string &PaddingFirst() {
    static const std::string padding(kRePrefixStringLength, static_cast<char>(kPaddingByte));
    return padding;
}

// With a signed char, 0xFF would count as -1 and sort before 'a' (97); as unsigned char it is 255,
// the highest.
bool LessUnsigned(const std::string &a, const std::string &b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    });
}

using table::BuildBytes;
using table::CheckReadBack;

// ---- ending tree ----

struct TrieNode {
    // True when an ending stops at this node. It may still have children, as the node for "a" does
    // when "ba" is an ending too.
    bool complete = false;
    // The map keeps the children in rising unsigned order, which fixes the order of siblings and
    // so the bytes written.
    std::map<unsigned char, std::unique_ptr<TrieNode>> children;
};

using TreeRecord = tvformats::EndingTreeNode;

// Numbers the trie's nodes depth first (a node, then its children in rising
// order); a node's siblings follow its whole subtree.
Status NumberTrie(const TrieNode &node, unsigned char character, std::vector<TreeRecord> &records,
                  int &index) {
    // The vector is sized beforehand and does not grow here, so its size is the limit. The root
    // counts as a node too.
    const int capacity = static_cast<int>(records.size());
    if (index >= capacity)
        return Status::Error("the endings need more than " + std::to_string(capacity) +
                             " tree nodes");
    // index counts from 0, but the links stored in the records count from 1, so that 0 can mean
    // "no link".
    const int self = index++;
    records[self].character = character;
    int firstChild = 0;
    int previous = -1;
    for (const auto &[c, child] : node.children) {
        // Saved before the recursion, which moves index past the child's whole subtree.
        const int at = index;
        if (Status s = NumberTrie(*child, c, records, index); !s)
            return s;
        // The parent links only to its first child, and each later child hangs on the one before
        // it. For the endings "a", "b" and "ca" the root is node 1 with child 2, 'a' is 2 with
        // child -3 and sibling 4, 'c' is 3 and 'b' is 4.
        if (previous < 0)
            firstChild = at + 1;
        else
            records[previous].sibling = static_cast<std::int16_t>(at + 1);
        previous = at;
    }
    // The sign carries the complete flag: a negative child means that an ending stops here and
    // longer ones go on. A leaf gets 0, which also reads as an ending; that holds because each
    // path in the trie was built from an ending. Links are 16 bits wide, so node numbers must not
    // pass 32767.
    records[self].child = static_cast<std::int16_t>(node.complete ? -firstChild : firstChild);
    return Status::Ok();
}

} // namespace

// ---- prefix table ----

Status ParseRePrefixSource(std::string_view text, RePrefixSource &source) {
    // The callback only appends, so whatever the caller's source held has to go first.
    source = RePrefixSource{};
    return table::ParsePrefixLines(
        text, source.encoding, "FIRST SECOND",
        [&source](const SourceLine &line, std::string first, std::string second) {
            // An empty partner is accepted, an empty first string is not.
            if (first.empty() || first.size() > kRePrefixStringLength ||
                second.size() > kRePrefixStringLength)
                return LineError(line.number, "a prefix string has 1 to 7 characters, its "
                                              "partner at most 7");
            // Such a line would look like an unused record, and DecodeRePrefix would drop it when
            // its partner is empty.
            if (first == PaddingFirst())
                return LineError(line.number, "seven 0xFF bytes mark the table's padding");
            // Tested before the push, so the 49th prefix is accepted and the 50th is refused with
            // its line number.
            if (source.records.size() == kRePrefixRecords)
                return LineError(line.number, "the table holds at most 49 prefixes");
            source.records.push_back({std::move(first), std::move(second)});
            return Status::Ok();
        });
}

// Fills the table up to its fixed number of records, sorts it and writes it. With 3 prefixes, 46
// padding records follow them.
Status EncodeRePrefix(const RePrefixSource &source, std::vector<std::uint8_t> &bytes) {
    if (source.records.size() > kRePrefixRecords)
        return Status::Error("the table holds at most 49 prefixes");
    std::vector<RePrefixRecord> records = source.records;
    // The engine searches the table by halving: bytes compare unsigned, and
    // the padding sorts after every prefix.
    records.resize(kRePrefixRecords, RePrefixRecord{PaddingFirst(), {}});
    // The sort is stable, so records with the same first string keep their order from the source,
    // and a table that holds such records can be rebuilt byte for byte.
    std::stable_sort(records.begin(), records.end(),
                     [](const auto &a, const auto &b) { return LessUnsigned(a.first, b.first); });
    bytes.clear();
    for (const RePrefixRecord &record : records) {
        // The parser checks these lengths as well, but a source filled by other means has not been
        // through it. On failure, bytes keeps the records written before this one.
        if (record.first.size() > kRePrefixStringLength ||
            record.second.size() > kRePrefixStringLength)
            return Status::Error("the prefix \"" + record.first + "\" does not fit its record");
        tvformats::PutPrefixRecord(bytes, tvformats::kRePrefixLayout, record.first, record.second);
    }
    return Status::Ok();
}

// Replaces the records and leaves source.encoding alone. Only a short input is refused; extra
// bytes are ignored here and come to light in the comparison made by DumpRePrefixBytes.
Status DecodeRePrefix(std::span<const std::uint8_t> bytes, RePrefixSource &source) {
    source.records.clear();
    if (bytes.size() < kRePrefixFileSize)
        return Status::Error("a prefix table has " + std::to_string(kRePrefixFileSize) +
                             " bytes, not " + std::to_string(bytes.size()));
    for (int r = 0; r < kRePrefixRecords; ++r) {
        const tvformats::PrefixFields fields =
            tvformats::GetPrefixRecord(bytes, tvformats::kRePrefixLayout, r);
        RePrefixRecord record{std::string(fields.first), std::string(fields.second)};
        // Only a fully unused record is dropped. Padding that has a partner is kept, and
        // ParseRePrefixSource then refuses it, so the partner does not vanish unnoticed.
        if (record.first != PaddingFirst() || !record.second.empty())
            source.records.push_back(std::move(record));
    }
    return Status::Ok();
}

std::string FormatRePrefixSource(const RePrefixSource &source) {
    std::string text = "encoding " + std::string(EncodingName(source.encoding)) + "\n";
    for (const RePrefixRecord &record : source.records) {
        // EncodeWord escapes each blank, so a string with a blank inside stays one word on the
        // line, as in "a\x20b".
        text += "prefix " + EncodeWord(record.first, source.encoding);
        if (!record.second.empty())
            text += " " + EncodeWord(record.second, source.encoding);
        text += "\n";
    }
    return text;
}

// ---- ending tree ----

Status ParseReTreeSource(std::string_view text, ReTreeSource &source) {
    source = ReTreeSource{};
    const std::vector<SourceLine> lines = SplitSourceLines(text);
    // The encoding is looked up before any ending is decoded, so its line may stand anywhere in
    // the text.
    if (Status s = FindEncoding(lines, source.encoding); !s)
        return s;
    std::set<std::string> seen;
    for (const SourceLine &line : lines) {
        if (line.keyword == "encoding")
            continue;
        if (line.keyword != "ending")
            return LineError(line.number, "unknown keyword \"" + line.keyword + "\"");
        const std::vector<std::string> words = SplitWords(line.value);
        if (words.size() > 1)
            return LineError(line.number, "write \"ending LETTERS\"");
        std::string ending;
        // A line with the keyword alone leaves the ending empty. That is a legal entry, and it
        // marks the root itself as complete.
        if (!words.empty())
            if (Status s = DecodeValue(words[0], source.encoding, ending); !s)
                return LineError(line.number, s.message);
        // Tested on the decoded bytes, so a blank written as \x20 is caught too.
        if (ending.find(static_cast<char>(kWordEnd)) != std::string::npos ||
            ending.find('\0') != std::string::npos)
            return LineError(line.number, "an ending holds no blank and no zero byte");
        // Compared after decoding, so "a" and "\x61" count as the same ending. In the trie the
        // second one would simply merge with the first.
        if (!seen.insert(ending).second)
            return LineError(line.number, "the ending is given twice");
        source.endings.push_back(std::move(ending));
    }
    return Status::Ok();
}

// Builds a trie of the endings read from last letter to first, then numbers it into a table of
// exactly nodes records; records left over keep their default value. "sion" and "tion" share the
// nodes for n, o and i and need 6 records: the root 1, n 2, o 3, i 4, s 5 and t 6.
Status EncodeEndingTree(const ReTreeSource &source, std::vector<std::uint8_t> &bytes, int nodes) {
    std::vector<TreeRecord> records(static_cast<std::size_t>(nodes));
    // The decoder takes a first record without the blank as an empty tree, so the root is numbered
    // only when there is an ending. A lone empty ending does need it.
    if (!source.endings.empty()) {
        TrieNode root;
        for (const std::string &ending : source.endings) {
            TrieNode *node = &root;
            for (auto c = ending.rbegin(); c != ending.rend(); ++c) {
                auto &child = node->children[static_cast<unsigned char>(*c)];
                if (!child)
                    child = std::make_unique<TrieNode>();
                node = child.get();
            }
            node->complete = true;
        }
        int index = 0;
        if (Status s = NumberTrie(root, kWordEnd, records, index); !s)
            return s;
    }
    bytes.clear();
    for (const TreeRecord &record : records)
        tvformats::PutEndingTreeNode(bytes, record);
    return Status::Ok();
}

// Walks the links from record 1 and undoes the numbering of NumberTrie. nodes must be at least 1,
// since record 1 is read in any case. source.encoding is left alone, and bytes beyond the tree are
// ignored.
Status DecodeEndingTree(std::span<const std::uint8_t> bytes, ReTreeSource &source, int nodes) {
    source.endings.clear();
    const std::size_t fileSize = static_cast<std::size_t>(nodes) * kReTreeNodeSize;
    if (bytes.size() < fileSize)
        return Status::Error("an ending tree has " + std::to_string(fileSize) + " bytes, not " +
                             std::to_string(bytes.size()));
    std::vector<TreeRecord> records(static_cast<std::size_t>(nodes));
    tvformats::ReadEndingTree(bytes, records);
    auto record = [&](int node) -> const TreeRecord & {
        return records[static_cast<std::size_t>(node - 1)];
    };
    if (record(1).character != kWordEnd)
        return Status::Ok(); // no endings
    // Each node is visited once, so a damaged tree with a loop ends too.
    std::vector<bool> visited(static_cast<std::size_t>(nodes) + 1);
    struct Step {
        int node;
        std::string reversed; // letters from the word's end, this node's included
    };
    // Holds the first child of each subtree still to be walked, together with the letters that
    // lead to it, so the depth of the tree costs no recursion.
    std::vector<Step> pending{{1, ""}};
    while (!pending.empty()) {
        // Copied, not referenced, because pop_back destroys the element.
        Step step = pending.back();
        pending.pop_back();
        // Follows one chain of siblings, which all share step.reversed. A link of 0, a link
        // outside the table or a node already seen ends the chain.
        for (int node = step.node; node >= 1 && node <= nodes && !visited[node];
             node = record(node).sibling) {
            visited[node] = true;
            // A fresh copy for each sibling, so that its letter does not slip into the next one's
            // ending.
            std::string reversed = step.reversed;
            if (node != 1)
                reversed += static_cast<char>(record(node).character);
            const std::int16_t child = record(node).child;
            // A child of -3 means that an ending stops here and node 3 goes on, 0 that it stops
            // and nothing follows, and 3 that only longer endings pass through. The letters were
            // gathered backwards, so "noit" is turned round into "tion".
            if (child <= 0)
                source.endings.emplace_back(reversed.rbegin(), reversed.rend());
            // The negation is done in int, so even -32768 has a positive counterpart, which the
            // range test of the sibling loop then judges.
            const int next = child < 0 ? -child : child;
            if (next > 0)
                pending.push_back({next, reversed});
            if (node == 1)
                break; // the word's end has no siblings
        }
    }
    // Makes the text independent of the order in which the nodes were visited.
    std::sort(source.endings.begin(), source.endings.end(), LessUnsigned);
    return Status::Ok();
}

Status EncodeReTree(const ReTreeSource &source, std::vector<std::uint8_t> &bytes) {
    return EncodeEndingTree(source, bytes, kReTreeNodes);
}

Status DecodeReTree(std::span<const std::uint8_t> bytes, ReTreeSource &source) {
    return DecodeEndingTree(bytes, source, kReTreeNodes);
}

std::string FormatReTreeSource(const ReTreeSource &source) {
    std::string text = "encoding " + std::string(EncodingName(source.encoding)) + "\n";
    // The empty ending is written as the bare keyword, which ParseReTreeSource reads back as an
    // ending without letters.
    for (const std::string &ending : source.endings)
        text +=
            ending.empty() ? "ending\n" : "ending " + EncodeWord(ending, source.encoding) + "\n";
    return text;
}

// ---- networks ----

int ReNetworkNodes(ReNetwork network) {
    switch (network) {
    case ReNetwork::Adjective:
        return tvformats::kReAdjectiveNodes;
    case ReNetwork::Verb:
        return tvformats::kReVerbNodes;
    case ReNetwork::Clause:
        return tvformats::kReClauseNodes;
    case ReNetwork::FrenchNoun:
        return tvformats::kFeNounNodes;
    case ReNetwork::FrenchAdjective:
        return tvformats::kFeAdjectiveNodes;
    case ReNetwork::FrenchVerb:
        return tvformats::kFeVerbNodes;
    }
    // Reached only by a value outside the enumeration; such a network has no nodes.
    return 0;
}

std::size_t ReNetworkFileSize(ReNetwork network) {
    return tvformats::NetworkFileSize(static_cast<std::size_t>(ReNetworkNodes(network)));
}

Status ParseReNetworkSource(std::string_view text, ReNetwork network, ReNetworkSource &source) {
    source = ReNetworkSource{};
    // The node count comes from the kind of network, not from the text. Nodes that the text leaves
    // out keep their default value.
    source.nodes.resize(ReNetworkNodes(network));
    const std::vector<SourceLine> lines = SplitSourceLines(text);
    if (Status s = FindEncoding(lines, source.encoding); !s)
        return s;
    std::vector<bool> seen(source.nodes.size());
    for (const SourceLine &line : lines) {
        if (line.keyword == "encoding")
            continue;
        if (line.keyword == "header") {
            long long value = 0;
            // ParseNumber takes hexadecimal too, so 0xFF and 255 give the same header. A negative
            // number falls below the minimum of 0.
            if (!ParseNumber(line.value, 0, 0xFFFFFFFFLL, value))
                return LineError(line.number, "the header is a 32-bit number");
            source.header = static_cast<std::uint32_t>(value);
            continue;
        }
        if (line.keyword != "node")
            return LineError(line.number, "unknown keyword \"" + line.keyword + "\"");
        if (Status s =
                table::ParseNodeLine(line, source.encoding, std::span(source.nodes), seen, "node");
            !s)
            return s;
    }
    return Status::Ok();
}

Status EncodeReNetwork(const ReNetworkSource &source, ReNetwork network,
                       std::vector<std::uint8_t> &bytes) {
    // The node count decides the length of the file, so a source of another size would give a file
    // that DecodeReNetwork refuses or misreads.
    if (source.nodes.size() != static_cast<std::size_t>(ReNetworkNodes(network)))
        return Status::Error("the network has " + std::to_string(ReNetworkNodes(network)) +
                             " nodes");
    bytes.clear();
    const std::span<const ReNetworkNode> networks[] = {source.nodes};
    tvformats::WriteNetworkFile(bytes, source.header, networks);
    return Status::Ok();
}

Status DecodeReNetwork(std::span<const std::uint8_t> bytes, ReNetwork network,
                       ReNetworkSource &source) {
    // The reset below would lose the encoding set by the caller, and the bytes do not supply one.
    const Encoding encoding = source.encoding;
    source = ReNetworkSource{};
    source.encoding = encoding;
    const std::size_t size = ReNetworkFileSize(network);
    if (bytes.size() < size)
        return Status::Error("the network file has " + std::to_string(size) + " bytes, not " +
                             std::to_string(bytes.size()));
    source.header = GetU32(bytes, 0);
    // The span below views this vector, so it must have its final size first.
    source.nodes.resize(static_cast<std::size_t>(ReNetworkNodes(network)));
    const std::span<ReNetworkNode> networks[] = {source.nodes};
    tvformats::ReadNetworkFile(bytes, networks, tvformats::NodeFields::kFull);
    return Status::Ok();
}

std::string FormatReNetworkSource(const ReNetworkSource &source) {
    std::string text = "encoding " + std::string(EncodingName(source.encoding)) + "\n";
    text += "header " + std::to_string(source.header) + "\n";
    for (std::size_t i = 0; i < source.nodes.size(); ++i) {
        const ReNetworkNode &node = source.nodes[i];
        // Parsing fills a missing node with the same default, so leaving it out loses nothing. The
        // numbers in the text start at 1, hence i + 1 below.
        if (node == ReNetworkNode{})
            continue;
        text += table::FormatNodeLine("node", i + 1, node, source.encoding);
    }
    return text;
}

// ---- builders and dumps ----

Status BuildRePrefixFromText(std::string_view text, const std::filesystem::path &out,
                             const BuildOptions &options) {
    return table::BuildFromText<RePrefixSource>(text, out, options, ParseRePrefixSource,
                                                EncodeRePrefix);
}

Status BuildEndingTreeFromText(std::string_view text, const std::filesystem::path &out,
                               const BuildOptions &options, int nodes) {
    ReTreeSource source;
    std::vector<std::uint8_t> bytes;
    Status status = ParseReTreeSource(text, source);
    // The source is encoded only after it parsed, and BuildBytes is called only when both steps
    // succeeded. Otherwise the failing status is returned.
    if (status)
        status = EncodeEndingTree(source, bytes, nodes);
    return status ? BuildBytes(bytes, options, out) : status;
}

Status BuildReTreeFromText(std::string_view text, const std::filesystem::path &out,
                           const BuildOptions &options) {
    return BuildEndingTreeFromText(text, out, options, kReTreeNodes);
}

Status BuildNetworkFromText(std::string_view text, ReNetwork network,
                            const std::filesystem::path &out, const BuildOptions &options) {
    ReNetworkSource source;
    std::vector<std::uint8_t> bytes;
    Status status = ParseReNetworkSource(text, network, source);
    if (status)
        status = EncodeReNetwork(source, network, bytes);
    return status ? BuildBytes(bytes, options, out) : status;
}

Status DumpNetworkFile(const std::filesystem::path &in, ReNetwork network, Encoding encoding,
                       std::string &text) {
    return table::DumpFile(in, [&](std::span<const std::uint8_t> bytes) {
        return DumpReNetworkBytes(bytes, network, encoding, text);
    });
}

Status BuildReLexAdjFromText(std::string_view text, const std::filesystem::path &out,
                             const BuildOptions &options) {
    return BuildNetworkFromText(text, ReNetwork::Adjective, out, options);
}

Status BuildReLexVerbFromText(std::string_view text, const std::filesystem::path &out,
                              const BuildOptions &options) {
    return BuildNetworkFromText(text, ReNetwork::Verb, out, options);
}

Status BuildReGrammarFromText(std::string_view text, const std::filesystem::path &out,
                              const BuildOptions &options) {
    return BuildNetworkFromText(text, ReNetwork::Clause, out, options);
}

// Compares what the dumped text would build with the original bytes. A file that holds something
// the text form cannot express therefore gives an error, and the caller's text keeps its old
// content.
Status DumpRePrefixBytes(std::span<const std::uint8_t> bytes, Encoding encoding,
                         std::string &text) {
    RePrefixSource source;
    if (Status s = DecodeRePrefix(bytes, source); !s)
        return s;
    source.encoding = encoding;
    std::string dumped = FormatRePrefixSource(source);
    Status status = CheckReadBack<RePrefixSource>(
        bytes, dumped, ParseRePrefixSource, EncodeRePrefix, [](std::size_t offset) {
            if (offset >= kRePrefixFileSize)
                return std::string("the bytes after the prefix records");
            // The division counts records from 0, and 1 is added for the reader: an offset below
            // the record size names record 1.
            return "prefix record " + std::to_string(offset / kRePrefixRecordSize + 1);
        });
    if (status)
        text = std::move(dumped);
    return status;
}

Status DumpRePrefix(const std::filesystem::path &in, Encoding encoding, std::string &text) {
    return table::DumpFile(in, [&](std::span<const std::uint8_t> bytes) {
        return DumpRePrefixBytes(bytes, encoding, text);
    });
}

// Data in records that no link reaches, or nodes numbered in another order than NumberTrie uses,
// cannot be rebuilt from a list of endings. The comparison then fails, so such a tree is not
// dumped as something slightly different.
Status DumpEndingTreeBytes(std::span<const std::uint8_t> bytes, Encoding encoding,
                           std::string &text, int nodes) {
    ReTreeSource source;
    if (Status s = DecodeEndingTree(bytes, source, nodes); !s)
        return s;
    // Set after decoding, because the endings are raw bytes and the encoding matters only once
    // they become text.
    source.encoding = encoding;
    std::string dumped = FormatReTreeSource(source);
    const std::size_t fileSize = static_cast<std::size_t>(nodes) * kReTreeNodeSize;
    Status status = CheckReadBack<ReTreeSource>(
        bytes, dumped, ParseReTreeSource,
        [nodes](const ReTreeSource &s, std::vector<std::uint8_t> &b) {
            return EncodeEndingTree(s, b, nodes);
        },
        [fileSize](std::size_t offset) {
            if (offset >= fileSize)
                return std::string("the bytes after the tree");
            return "tree node " + std::to_string(offset / kReTreeNodeSize + 1);
        });
    if (status)
        text = std::move(dumped);
    return status;
}

Status DumpReTreeBytes(std::span<const std::uint8_t> bytes, Encoding encoding, std::string &text) {
    return DumpEndingTreeBytes(bytes, encoding, text, kReTreeNodes);
}

Status DumpReTree(const std::filesystem::path &in, Encoding encoding, std::string &text) {
    return table::DumpFile(in, [&](std::span<const std::uint8_t> bytes) {
        return DumpReTreeBytes(bytes, encoding, text);
    });
}

Status DumpReNetworkBytes(std::span<const std::uint8_t> bytes, ReNetwork network, Encoding encoding,
                          std::string &text) {
    ReNetworkSource source;
    // Set before decoding here, since DecodeReNetwork keeps the encoding while it resets the rest.
    source.encoding = encoding;
    if (Status s = DecodeReNetwork(bytes, network, source); !s)
        return s;
    std::string dumped = FormatReNetworkSource(source);
    const std::size_t size = ReNetworkFileSize(network);
    Status status = CheckReadBack<ReNetworkSource>(
        bytes, dumped,
        [network](std::string_view t, ReNetworkSource &s) {
            return ParseReNetworkSource(t, network, s);
        },
        [network](const ReNetworkSource &s, std::vector<std::uint8_t> &b) {
            return EncodeReNetwork(s, network, b);
        },
        [size](std::size_t offset) {
            // This test has to come before the subtraction below: offsets are unsigned, and one
            // inside the header would wrap round to a huge node number.
            if (offset < kReNetworkHeaderSize)
                return std::string("the header");
            if (offset >= size)
                return std::string("the bytes after the nodes");
            return "node " +
                   std::to_string((offset - kReNetworkHeaderSize) / kReNetworkNodeSize + 1);
        });
    if (status)
        text = std::move(dumped);
    return status;
}

Status DumpReLexAdj(const std::filesystem::path &in, Encoding encoding, std::string &text) {
    return DumpNetworkFile(in, ReNetwork::Adjective, encoding, text);
}

Status DumpReLexVerb(const std::filesystem::path &in, Encoding encoding, std::string &text) {
    return DumpNetworkFile(in, ReNetwork::Verb, encoding, text);
}

Status DumpReGrammar(const std::filesystem::path &in, Encoding encoding, std::string &text) {
    return DumpNetworkFile(in, ReNetwork::Clause, encoding, text);
}

} // namespace tvdata
