/*
 * Converts prefix tables and two-network grammar files between text source and fixed-size binary
 * form. A kind constant passed through each generic routine supplies the sizes, names and
 * strictness, so one parser, encoder, decoder and formatter serve several tables; the Er functions
 * at the edges just bind their own kind. Building runs parse, encode and write, stopping at the
 * first failure. Dumping runs decode, format and a read-back check that is given the same parser
 * and encoder, and hands out the text only if that check succeeds. Node and record numbers count
 * from 1 in the text and from 0 in memory.
 */
#include "tvdata/er_tables.h"

#include "table_io.h"

#include <algorithm>
#include <string>

namespace tvdata {

namespace {

// The caller keeps one network and one seen vector through the whole text, so what earlier lines
// stored is still there for the next line. The keyword in the last argument tells the two networks
// apart.
Status ParseNode(const SourceLine &line, Encoding encoding, std::vector<ErGrammarNode> &network,
                 std::vector<bool> &seen) {
    return table::ParseNodeLine(line, encoding, std::span<ErGrammarNode>(network), seen,
                                line.keyword + " node");
}

// The node the line gave: its sub-network start lies in the network or is 0, and a node that
// does not return goes on at a node of the network.
Status CheckNodeNumbers(const SourceLine &line, const std::vector<ErGrammarNode> &network,
                        const std::vector<bool> &seen) {
    // Kept signed, so that a negative node number compares as below 1 instead of turning into a
    // huge unsigned one.
    const auto size = static_cast<long long>(network.size());
    for (std::size_t i = 0; i < network.size(); ++i) {
        // Nodes not yet given are skipped. Those from earlier lines are checked again, but they
        // passed when their own line was read, so a failure belongs to the node just added and the
        // line number fits it.
        if (!seen[i])
            continue;
        const ErGrammarNode &node = network[i];
        const auto inside = [size](long long k) { return k >= 1 && k <= size; };
        const std::string range = " is outside 1 to " + std::to_string(size);
        // Zero is let through for the sub-network alone. With 100 nodes, 1 to 100 are inside,
        // while 101 and -1 are refused.
        if (node.subNetwork != 0 && !inside(node.subNetwork))
            return LineError(line.number, "node " + std::to_string(i + 1) + ": the sub-network " +
                                              std::to_string(node.subNetwork) + range);
        // A next node of 0 is refused here unless the node returns or equals a default node, which
        // stands for an unused place.
        if (!node.Returns() && node != ErGrammarNode{} && !inside(node.next))
            return LineError(line.number, "node " + std::to_string(i + 1) + ": the next node " +
                                              std::to_string(node.next) + range);
    }
    return Status::Ok();
}

// Gives both networks their full node count, filled with default nodes. It has to follow each
// reset of the source, because parsing and decoding write into existing nodes and don't append.
void SizeNetworks(GrammarSource &source, const GrammarFileKind &kind) {
    for (int n = 0; n < 2; ++n)
        source.networks[static_cast<std::size_t>(n)].assign(
            static_cast<std::size_t>(kind.nodes[static_cast<std::size_t>(n)]), ErGrammarNode{});
}

} // namespace

// Clears the source, then lets the shared line reader split and decode the lines and call back
// with each prefix and rendering. The callback holds the limits of the kind, so errors carry the
// line number, which the encoder no longer knows.
Status ParsePrefixTableSource(std::string_view text, ErPrefixSource &source,
                              const PrefixTableKind &kind) {
    source = ErPrefixSource{};
    return table::ParsePrefixLines(
        text, source.encoding, kind.usage,
        [&source, &kind](const SourceLine &line, std::string first, std::string second) {
            if (first.size() > static_cast<std::size_t>(kind.layout.FirstLength()))
                return LineError(line.number, "a" + std::string(kind.article) + " " +
                                                  kind.language + " prefix has at most " +
                                                  std::to_string(kind.layout.FirstLength()) +
                                                  " characters");
            if (second.size() > static_cast<std::size_t>(kind.layout.SecondLength()))
                return LineError(line.number, "a rendering has at most " +
                                                  std::to_string(kind.layout.SecondLength()) +
                                                  " characters");
            // Tested before the push, so the table can fill up exactly but not go one past.
            if (source.records.size() == static_cast<std::size_t>(kind.layout.records))
                return LineError(line.number, "the table holds at most " +
                                                  std::to_string(kind.layout.records) +
                                                  " prefixes");
            source.records.push_back({std::move(first), std::move(second)});
            return Status::Ok();
        });
}

// Pads the records to the table's size, sorts them and writes them one after another. On an error
// inside the loop, bytes holds the records written so far, so a caller must look at the status
// before using them.
Status EncodePrefixTable(const ErPrefixSource &source, std::vector<std::uint8_t> &bytes,
                         const PrefixTableKind &kind) {
    const auto records = static_cast<std::size_t>(kind.layout.records);
    // The parser has this limit too, but a source may be filled in another way, and the resize
    // below would silently cut off the surplus records.
    if (source.records.size() > records)
        return Status::Error("the table holds at most " + std::to_string(records) + " prefixes");
    // A full table gets no padding: its record count has to match exactly.
    if (kind.full && source.records.size() != records)
        return Status::Error("the table holds exactly " + std::to_string(records) +
                             " prefixes, not " + std::to_string(source.records.size()));
    std::vector<ErPrefixRecord> sorted = source.records;
    // Unused records are empty and, sorted with the rest, land at the front. In a table of four,
    // "re" and "in" become "", "", "in", "re".
    sorted.resize(records);
    // Bytes compare unsigned, as the engines compare them.
    const auto less = [](const ErPrefixRecord &a, const ErPrefixRecord &b) {
        return std::lexicographical_compare(
            a.first.begin(), a.first.end(), b.first.begin(), b.first.end(), [](char x, char y) {
                return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
            });
    };
    // Needs the padding in place already. Sorting also puts equal prefixes side by side, so the
    // duplicate test in the loop need only look at the record before. Where duplicates are
    // allowed, they keep their source order.
    std::stable_sort(sorted.begin(), sorted.end(), less);
    bytes.clear();
    for (std::size_t r = 0; r < records; ++r) {
        const ErPrefixRecord &record = sorted[r];
        if (record.first.size() > static_cast<std::size_t>(kind.layout.FirstLength()) ||
            record.second.size() > static_cast<std::size_t>(kind.layout.SecondLength()))
            return Status::Error("the prefix \"" + record.first + "\" does not fit its record");
        // A table read in strictly rising order holds every prefix once.
        if (kind.full && r > 0 && !less(sorted[r - 1], record))
            return Status::Error("the prefix \"" + record.first + "\" is given twice");
        tvformats::PutPrefixRecord(bytes, kind.layout, record.first, record.second);
    }
    return Status::Ok();
}

// Fills only the records; the encoding stays as the caller had it, since the bytes don't supply
// it.
Status DecodePrefixTable(std::span<const std::uint8_t> bytes, ErPrefixSource &source,
                         const PrefixTableKind &kind) {
    source.records.clear();
    // Only a file that is too short fails. Bytes past the last record are not read here; the dump
    // has a name for them when it reports an offset.
    if (bytes.size() < kind.layout.FileSize())
        return Status::Error("a prefix table has " + std::to_string(kind.layout.FileSize()) +
                             " bytes, not " + std::to_string(bytes.size()));
    for (int r = 0; r < kind.layout.records; ++r) {
        const tvformats::PrefixFields fields = tvformats::GetPrefixRecord(bytes, kind.layout, r);
        ErPrefixRecord record{std::string(fields.first), std::string(fields.second)};
        // Wholly empty records are dropped, as the encoder puts them back as padding. A full table
        // keeps them, so that its record count stays right. A table of "", "", "in", "re" thus
        // decodes to two records, or to four if it is full.
        if (kind.full || !record.first.empty() || !record.second.empty())
            source.records.push_back(std::move(record));
    }
    return Status::Ok();
}

Status ParseErPrefixSource(std::string_view text, ErPrefixSource &source) {
    return ParsePrefixTableSource(text, source, kErPrefixKind);
}

Status EncodeErPrefix(const ErPrefixSource &source, std::vector<std::uint8_t> &bytes) {
    return EncodePrefixTable(source, bytes, kErPrefixKind);
}

Status DecodeErPrefix(std::span<const std::uint8_t> bytes, ErPrefixSource &source) {
    return DecodePrefixTable(bytes, source, kErPrefixKind);
}

// Starts with the encoding and leaves out an empty rendering, so such a line has one word after
// its keyword. An empty prefix has no usable spelling here, which is why DumpPrefixTableBytes
// refuses those records before it calls this.
std::string FormatErPrefixSource(const ErPrefixSource &source) {
    std::string text = "encoding " + std::string(EncodingName(source.encoding)) + "\n";
    for (const ErPrefixRecord &record : source.records) {
        text += "prefix " + EncodeWord(record.first, source.encoding);
        if (!record.second.empty())
            text += " " + EncodeWord(record.second, source.encoding);
        text += "\n";
    }
    return text;
}

// Sizes the networks first, as node lines are stored by number into existing places, then settles
// the encoding before decoding a line. Nodes that the text leaves out stay default nodes.
Status ParseGrammarSource(std::string_view text, GrammarSource &source,
                          const GrammarFileKind &kind) {
    source = GrammarSource{};
    SizeNetworks(source, kind);
    const std::vector<SourceLine> lines = SplitSourceLines(text);
    if (Status s = FindEncoding(lines, source.encoding); !s)
        return s;
    // One set of flags per network, so the same node number may be given once in each.
    std::vector<bool> seen[2] = {std::vector<bool>(static_cast<std::size_t>(kind.nodes[0])),
                                 std::vector<bool>(static_cast<std::size_t>(kind.nodes[1]))};
    for (const SourceLine &line : lines) {
        if (line.keyword == "encoding")
            continue;
        if (line.keyword == "header") {
            long long value = 0;
            // The upper limit is the largest unsigned 32-bit value, so the cast below loses
            // nothing. A text without a header line keeps the default header, and of several the
            // last one counts.
            if (!ParseNumber(line.value, 0, 0xFFFFFFFFLL, value))
                return LineError(line.number, "the header is a 32-bit number");
            source.header = static_cast<std::uint32_t>(value);
            continue;
        }
        // Matches the keyword against the network names of the kind; -1 remains when neither fits.
        int network = -1;
        for (int n = 0; n < 2; ++n)
            if (line.keyword == kind.names[static_cast<std::size_t>(n)])
                network = n;
        if (network < 0)
            return LineError(line.number, "unknown keyword \"" + line.keyword + "\"");
        const auto n = static_cast<std::size_t>(network);
        if (Status s = ParseNode(line, source.encoding, source.networks[n], seen[n]); !s)
            return s;
        // Runs after ParseNode because it checks the numbers that call has just stored. Kinds that
        // don't ask for it accept node numbers outside the network.
        if (kind.checkNodeNumbers)
            if (Status s = CheckNodeNumbers(line, source.networks[n], seen[n]); !s)
                return s;
    }
    return Status::Ok();
}

// A source from the parser already has the right sizes. The check is for one filled in another
// way: a network of the wrong length would move the nodes after it away from their offsets.
Status EncodeGrammar(const GrammarSource &source, std::vector<std::uint8_t> &bytes,
                     const GrammarFileKind &kind) {
    bytes.clear();
    for (int n = 0; n < 2; ++n)
        if (source.networks[static_cast<std::size_t>(n)].size() !=
            static_cast<std::size_t>(kind.nodes[static_cast<std::size_t>(n)]))
            return Status::Error(
                "the " + std::string(kind.names[static_cast<std::size_t>(n)]) + " network has " +
                std::to_string(kind.nodes[static_cast<std::size_t>(n)]) + " nodes");
    // These are views into the source, not copies.
    const std::span<const ErGrammarNode> networks[] = {source.networks[0], source.networks[1]};
    tvformats::WriteNetworkFile(bytes, source.header, networks);
    return Status::Ok();
}

// Resets the source but carries its encoding across, so the caller may set that beforehand, as
// DumpGrammarBytes does.
Status DecodeGrammar(std::span<const std::uint8_t> bytes, GrammarSource &source,
                     const GrammarFileKind &kind) {
    const Encoding encoding = source.encoding;
    source = GrammarSource{};
    source.encoding = encoding;
    SizeNetworks(source, kind);
    // Extra bytes at the end are accepted and left unread; only a short file fails.
    if (bytes.size() < kind.FileSize())
        return Status::Error("a grammar file has " + std::to_string(kind.FileSize()) +
                             " bytes, not " + std::to_string(bytes.size()));
    source.header = GetU32(bytes, 0);
    // The reader fills the vectors of the source through these spans, so they must have their full
    // size by now.
    const std::span<ErGrammarNode> networks[] = {source.networks[0], source.networks[1]};
    tvformats::ReadNetworkFile(bytes, networks, tvformats::NodeFields::kFull);
    return Status::Ok();
}

// Skips nodes equal to a default node, because the parser starts from a network full of them. The
// number written is the real position plus one, so gaps don't renumber the nodes that follow.
std::string FormatGrammarSource(const GrammarSource &source, const GrammarFileKind &kind) {
    std::string text = "encoding " + std::string(EncodingName(source.encoding)) + "\n";
    text += "header " + std::to_string(source.header) + "\n";
    for (int n = 0; n < 2; ++n) {
        const std::vector<ErGrammarNode> &network = source.networks[static_cast<std::size_t>(n)];
        for (std::size_t i = 0; i < network.size(); ++i) {
            const ErGrammarNode &node = network[i];
            if (node == ErGrammarNode{})
                continue;
            text += table::FormatNodeLine(kind.names[static_cast<std::size_t>(n)], i + 1, node,
                                          source.encoding);
        }
    }
    return text;
}

// If parsing or encoding fails, that status is returned and nothing is passed on for writing.
Status BuildGrammarFromText(std::string_view text, const std::filesystem::path &out,
                            const BuildOptions &options, const GrammarFileKind &kind) {
    GrammarSource source;
    std::vector<std::uint8_t> bytes;
    Status status = ParseGrammarSource(text, source, kind);
    if (status)
        status = EncodeGrammar(source, bytes, kind);
    return status ? table::BuildBytes(bytes, options, out) : status;
}

// The encoding is set before decoding, which keeps it. The caller's text changes only when the
// read-back check succeeds.
Status DumpGrammarBytes(std::span<const std::uint8_t> bytes, Encoding encoding, std::string &text,
                        const GrammarFileKind &kind) {
    GrammarSource source;
    source.encoding = encoding;
    if (Status s = DecodeGrammar(bytes, source, kind); !s)
        return s;
    std::string dumped = FormatGrammarSource(source, kind);
    // The lambdas bind the kind, as the check calls its parser and encoder with just an input and
    // an output.
    const Status status = table::CheckReadBack<GrammarSource>(
        bytes, dumped,
        [&kind](std::string_view t, GrammarSource &s) { return ParseGrammarSource(t, s, kind); },
        [&kind](const GrammarSource &s, std::vector<std::uint8_t> &b) {
            return EncodeGrammar(s, b, kind);
        },
        [&kind](std::size_t offset) {
            // Turns a byte offset into words a reader of the source can use. The two ends are
            // ruled out first, then each network is tried by its start and size.
            if (offset < kErGrammarHeaderSize)
                return std::string("the header");
            if (offset >= kind.FileSize())
                return std::string("the bytes after the networks");
            for (int n = 0; n < 2; ++n) {
                const std::size_t start = kind.Offset(n);
                const std::size_t size =
                    static_cast<std::size_t>(kind.nodes[static_cast<std::size_t>(n)]) *
                    kErGrammarNodeSize;
                // If a node took 10 bytes, offset start + 25 would be node 3: 25 / 10 is 2, plus
                // 1.
                if (offset >= start && offset < start + size)
                    return std::string(kind.names[static_cast<std::size_t>(n)]) + " node " +
                           std::to_string((offset - start) / kErGrammarNodeSize + 1);
            }
            return std::string("the networks");
        });
    if (status)
        text = std::move(dumped);
    return status;
}

Status ParseErGrammarSource(std::string_view text, ErGrammarSource &source) {
    return ParseGrammarSource(text, source, kErGrammarKind);
}

Status EncodeErGrammar(const ErGrammarSource &source, std::vector<std::uint8_t> &bytes) {
    return EncodeGrammar(source, bytes, kErGrammarKind);
}

Status DecodeErGrammar(std::span<const std::uint8_t> bytes, ErGrammarSource &source) {
    return DecodeGrammar(bytes, source, kErGrammarKind);
}

std::string FormatErGrammarSource(const ErGrammarSource &source) {
    return FormatGrammarSource(source, kErGrammarKind);
}

// Same path as for grammars: parse, encode, then write, with the first failing status returned.
Status BuildPrefixTableFromText(std::string_view text, const std::filesystem::path &out,
                                const BuildOptions &options, const PrefixTableKind &kind) {
    ErPrefixSource source;
    std::vector<std::uint8_t> bytes;
    Status status = ParsePrefixTableSource(text, source, kind);
    if (status)
        status = EncodePrefixTable(source, bytes, kind);
    return status ? table::BuildBytes(bytes, options, out) : status;
}

// Decodes, makes sure each record can be written as a line, then formats the text and has it
// checked.
Status DumpPrefixTableBytes(std::span<const std::uint8_t> bytes, Encoding encoding,
                            std::string &text, const PrefixTableKind &kind) {
    ErPrefixSource source;
    if (Status s = DecodePrefixTable(bytes, source, kind); !s)
        return s;
    // Looks at the raw records and not the decoded ones, since decoding may have dropped empty
    // records and shifted the numbers. In a full table an empty prefix is always an error;
    // elsewhere only one that has a rendering, as a wholly empty record is padding and needs no
    // line.
    for (int r = 0; r < kind.layout.records; ++r) {
        // A source line starts with its prefix: a rendering alone has no line.
        const tvformats::PrefixFields fields = tvformats::GetPrefixRecord(bytes, kind.layout, r);
        if (fields.first.empty() && (kind.full || !fields.second.empty()))
            return Status::Error("the source cannot write prefix record " + std::to_string(r + 1) +
                                 ": it has " +
                                 (fields.second.empty() ? "no" : "a rendering but no") + " " +
                                 kind.language + " prefix");
    }
    source.encoding = encoding;
    std::string dumped = FormatErPrefixSource(source);
    const std::size_t fileSize = kind.layout.FileSize();
    const std::size_t recordSize = kind.layout.RecordSize();
    const Status status = table::CheckReadBack<ErPrefixSource>(
        bytes, dumped,
        [&kind](std::string_view t, ErPrefixSource &s) {
            return ParsePrefixTableSource(t, s, kind);
        },
        [&kind](const ErPrefixSource &s, std::vector<std::uint8_t> &b) {
            return EncodePrefixTable(s, b, kind);
        },
        [fileSize, recordSize](std::size_t offset) {
            // With records of 16 bytes, offset 40 is in record 3: 40 / 16 is 2, plus 1. This
            // number counts records in the file, padding included, not lines of the text.
            if (offset >= fileSize)
                return std::string("the bytes after the prefix records");
            return "prefix record " + std::to_string(offset / recordSize + 1);
        });
    if (status)
        text = std::move(dumped);
    return status;
}

Status BuildErPrefixFromText(std::string_view text, const std::filesystem::path &out,
                             const BuildOptions &options) {
    return BuildPrefixTableFromText(text, out, options, kErPrefixKind);
}

Status DumpErPrefixBytes(std::span<const std::uint8_t> bytes, Encoding encoding,
                         std::string &text) {
    return DumpPrefixTableBytes(bytes, encoding, text, kErPrefixKind);
}

// DumpFile supplies the bytes, and the lambda fills the caller's text through its reference.
Status DumpErPrefix(const std::filesystem::path &in, Encoding encoding, std::string &text) {
    return table::DumpFile(in, [&](std::span<const std::uint8_t> bytes) {
        return DumpErPrefixBytes(bytes, encoding, text);
    });
}

Status BuildErGrammarFromText(std::string_view text, const std::filesystem::path &out,
                              const BuildOptions &options) {
    return BuildGrammarFromText(text, out, options, kErGrammarKind);
}

Status DumpErGrammarBytes(std::span<const std::uint8_t> bytes, Encoding encoding,
                          std::string &text) {
    return DumpGrammarBytes(bytes, encoding, text, kErGrammarKind);
}

Status DumpErGrammar(const std::filesystem::path &in, Encoding encoding, std::string &text) {
    return table::DumpFile(in, [&](std::span<const std::uint8_t> bytes) {
        return DumpErGrammarBytes(bytes, encoding, text);
    });
}

} // namespace tvdata
