#include "tvdata/er_tables.h"

#include "table_io.h"

#include <algorithm>
#include <string>

namespace tvdata {

namespace {

struct NetworkRow {
    std::string_view name;
    int nodes;
    std::size_t offset;
};

constexpr NetworkRow kNetworks[] = {
    {"verb", kErVerbGroupNodes, kErGrammarHeaderSize},
    {"noun", kErNounGroupNodes, kErNounGroupOffset},
};

std::span<ErGrammarNode> Network(ErGrammarSource &source, int index) {
    if (index == 0)
        return source.verbGroup;
    return source.nounGroup;
}

std::span<const ErGrammarNode> Network(const ErGrammarSource &source, int index) {
    if (index == 0)
        return source.verbGroup;
    return source.nounGroup;
}

Status ParseNode(const SourceLine &line, Encoding encoding, ErGrammarSource &source, int network,
                 std::vector<bool> &seen) {
    return table::ParseNodeLine(line, encoding, Network(source, network), seen,
                                line.keyword + " node");
}

} // namespace

Status ParseErPrefixSource(std::string_view text, ErPrefixSource &source) {
    source = ErPrefixSource{};
    return table::ParsePrefixLines(
        text, source.encoding, "ENGLISH RUSSIAN",
        [&source](const SourceLine &line, std::string english, std::string russian) {
            if (english.size() > kErPrefixEnglishLength)
                return LineError(line.number, "an English prefix has at most 7 characters");
            if (russian.size() > kErPrefixRussianLength)
                return LineError(line.number, "a rendering has at most 10 characters");
            if (source.records.size() == kErPrefixRecords)
                return LineError(line.number, "the table holds at most 29 prefixes");
            source.records.push_back({std::move(english), std::move(russian)});
            return Status::Ok();
        });
}

Status EncodeErPrefix(const ErPrefixSource &source, std::vector<std::uint8_t> &bytes) {
    if (source.records.size() > kErPrefixRecords)
        return Status::Error("the table holds at most 29 prefixes");
    std::vector<ErPrefixRecord> records = source.records;
    records.resize(kErPrefixRecords);
    // The engine searches the table by halving: bytes compare unsigned.
    std::stable_sort(records.begin(), records.end(), [](const auto &a, const auto &b) {
        return std::lexicographical_compare(a.english.begin(), a.english.end(), b.english.begin(),
                                            b.english.end(), [](char x, char y) {
                                                return static_cast<unsigned char>(x) <
                                                       static_cast<unsigned char>(y);
                                            });
    });
    bytes.clear();
    for (const ErPrefixRecord &record : records) {
        if (record.english.size() > kErPrefixEnglishLength ||
            record.russian.size() > kErPrefixRussianLength)
            return Status::Error("the prefix \"" + record.english + "\" does not fit its record");
        tvformats::PutPrefixRecord(bytes, tvformats::kErPrefixLayout, record.english,
                                   record.russian);
    }
    return Status::Ok();
}

Status DecodeErPrefix(std::span<const std::uint8_t> bytes, ErPrefixSource &source) {
    source.records.clear();
    if (bytes.size() < kErPrefixFileSize)
        return Status::Error("a prefix table has " + std::to_string(kErPrefixFileSize) +
                             " bytes, not " + std::to_string(bytes.size()));
    for (int r = 0; r < kErPrefixRecords; ++r) {
        const tvformats::PrefixFields fields =
            tvformats::GetPrefixRecord(bytes, tvformats::kErPrefixLayout, r);
        ErPrefixRecord record{std::string(fields.first), std::string(fields.second)};
        if (!record.english.empty() || !record.russian.empty())
            source.records.push_back(std::move(record));
    }
    return Status::Ok();
}

std::string FormatErPrefixSource(const ErPrefixSource &source) {
    std::string text = "encoding " + std::string(EncodingName(source.encoding)) + "\n";
    for (const ErPrefixRecord &record : source.records) {
        text += "prefix " + EncodeWord(record.english, source.encoding);
        if (!record.russian.empty())
            text += " " + EncodeWord(record.russian, source.encoding);
        text += "\n";
    }
    return text;
}

Status ParseErGrammarSource(std::string_view text, ErGrammarSource &source) {
    source = ErGrammarSource{};
    const std::vector<SourceLine> lines = SplitSourceLines(text);
    if (Status s = FindEncoding(lines, source.encoding); !s)
        return s;
    std::vector<bool> seen[2] = {std::vector<bool>(kErVerbGroupNodes),
                                 std::vector<bool>(kErNounGroupNodes)};
    for (const SourceLine &line : lines) {
        if (line.keyword == "encoding")
            continue;
        if (line.keyword == "header") {
            long long value = 0;
            if (!ParseNumber(line.value, 0, 0xFFFFFFFFLL, value))
                return LineError(line.number, "the header is a 32-bit number");
            source.header = static_cast<std::uint32_t>(value);
            continue;
        }
        int network = -1;
        for (int n = 0; n < 2; ++n)
            if (line.keyword == kNetworks[n].name)
                network = n;
        if (network < 0)
            return LineError(line.number, "unknown keyword \"" + line.keyword + "\"");
        if (Status s = ParseNode(line, source.encoding, source, network, seen[network]); !s)
            return s;
    }
    return Status::Ok();
}

Status EncodeErGrammar(const ErGrammarSource &source, std::vector<std::uint8_t> &bytes) {
    bytes.clear();
    const std::span<const ErGrammarNode> networks[] = {Network(source, 0), Network(source, 1)};
    tvformats::WriteNetworkFile(bytes, source.header, networks);
    return Status::Ok();
}

Status DecodeErGrammar(std::span<const std::uint8_t> bytes, ErGrammarSource &source) {
    const Encoding encoding = source.encoding;
    source = ErGrammarSource{};
    source.encoding = encoding;
    if (bytes.size() < kErGrammarFileSize)
        return Status::Error("a grammar file has " + std::to_string(kErGrammarFileSize) +
                             " bytes, not " + std::to_string(bytes.size()));
    source.header = GetU32(bytes, 0);
    const std::span<ErGrammarNode> networks[] = {Network(source, 0), Network(source, 1)};
    tvformats::ReadNetworkFile(bytes, networks, tvformats::NodeFields::kFull);
    return Status::Ok();
}

std::string FormatErGrammarSource(const ErGrammarSource &source) {
    std::string text = "encoding " + std::string(EncodingName(source.encoding)) + "\n";
    text += "header " + std::to_string(source.header) + "\n";
    for (int n = 0; n < 2; ++n) {
        std::span<const ErGrammarNode> network = Network(source, n);
        for (std::size_t i = 0; i < network.size(); ++i) {
            const ErGrammarNode &node = network[i];
            if (node == ErGrammarNode{})
                continue;
            text += table::FormatNodeLine(kNetworks[n].name, i + 1, node, source.encoding);
        }
    }
    return text;
}

Status BuildErPrefixFromText(std::string_view text, const std::filesystem::path &out,
                             const BuildOptions &options) {
    return table::BuildFromText<ErPrefixSource>(text, out, options, ParseErPrefixSource,
                                                EncodeErPrefix);
}

Status DumpErPrefixBytes(std::span<const std::uint8_t> bytes, Encoding encoding,
                         std::string &text) {
    ErPrefixSource source;
    if (Status s = DecodeErPrefix(bytes, source); !s)
        return s;
    for (std::size_t r = 0; r < kErPrefixRecords; ++r) {
        // A source line starts with its English prefix: a rendering alone has no line.
        const tvformats::PrefixFields fields =
            tvformats::GetPrefixRecord(bytes, tvformats::kErPrefixLayout, static_cast<int>(r));
        if (fields.first.empty() && !fields.second.empty())
            return Status::Error("the source cannot write prefix record " + std::to_string(r + 1) +
                                 ": it has a rendering but no English prefix");
    }
    source.encoding = encoding;
    std::string dumped = FormatErPrefixSource(source);
    const Status status = table::CheckReadBack<ErPrefixSource>(
        bytes, dumped, ParseErPrefixSource, EncodeErPrefix, [](std::size_t offset) {
            if (offset >= kErPrefixFileSize)
                return std::string("the bytes after the prefix records");
            return "prefix record " + std::to_string(offset / kErPrefixRecordSize + 1);
        });
    if (status)
        text = std::move(dumped);
    return status;
}

Status DumpErPrefix(const std::filesystem::path &in, Encoding encoding, std::string &text) {
    return table::DumpFile(in, [&](std::span<const std::uint8_t> bytes) {
        return DumpErPrefixBytes(bytes, encoding, text);
    });
}

Status BuildErGrammarFromText(std::string_view text, const std::filesystem::path &out,
                              const BuildOptions &options) {
    return table::BuildFromText<ErGrammarSource>(text, out, options, ParseErGrammarSource,
                                                 EncodeErGrammar);
}

Status DumpErGrammarBytes(std::span<const std::uint8_t> bytes, Encoding encoding,
                          std::string &text) {
    ErGrammarSource source;
    source.encoding = encoding;
    if (Status s = DecodeErGrammar(bytes, source); !s)
        return s;
    std::string dumped = FormatErGrammarSource(source);
    const Status status = table::CheckReadBack<ErGrammarSource>(
        bytes, dumped, ParseErGrammarSource, EncodeErGrammar, [](std::size_t offset) {
            if (offset < kErGrammarHeaderSize)
                return std::string("the header");
            if (offset >= kErGrammarFileSize)
                return std::string("the bytes after the networks");
            for (const NetworkRow &row : kNetworks)
                if (offset >= row.offset && offset < row.offset + row.nodes * kErGrammarNodeSize)
                    return std::string(row.name) + " node " +
                           std::to_string((offset - row.offset) / kErGrammarNodeSize + 1);
            return std::string("the networks");
        });
    if (status)
        text = std::move(dumped);
    return status;
}

Status DumpErGrammar(const std::filesystem::path &in, Encoding encoding, std::string &text) {
    return table::DumpFile(in, [&](std::span<const std::uint8_t> bytes) {
        return DumpErGrammarBytes(bytes, encoding, text);
    });
}

} // namespace tvdata
