// What the builders of the engines' small tables share: the source lines of the prefix
// tables and of the grammar networks' nodes (the record itself is the engines' own, in
// tralvex_formats), writing a built file, and the check that a dump builds back to the file's
// bytes.
#pragma once

#include "formats/grammar_network.h"
#include "tvdata/damage.h"
#include "tvdata/layout.h"
#include "tvdata/read_back.h"
#include "tvdata/source_text.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace tvdata::table {

// The built bytes with the asked damage, written to out.
Status BuildBytes(std::vector<std::uint8_t> &bytes, const BuildOptions &options,
                  const std::filesystem::path &out);

// One byte written as a source value ("v", "\xAD").
Status DecodeByte(const SourceLine &line, std::string_view word, Encoding encoding,
                  std::uint8_t &value);

// The source of a prefix table: an encoding line and lines "prefix FIRST [SECOND]" (usage
// names the two words in the message of a line that has none or more than two). Each
// record's two decoded strings go to add(line, first, second), which checks and stores
// them and answers the line's status.
template <typename Add>
Status ParsePrefixLines(std::string_view text, Encoding &encoding, const std::string &usage,
                        Add add) {
    const std::vector<SourceLine> lines = SplitSourceLines(text);
    if (Status s = FindEncoding(lines, encoding); !s)
        return s;
    for (const SourceLine &line : lines) {
        if (line.keyword == "encoding")
            continue;
        if (line.keyword != "prefix")
            return LineError(line.number, "unknown keyword \"" + line.keyword + "\"");
        const std::vector<std::string> words = SplitWords(line.value);
        if (words.empty() || words.size() > 2)
            return LineError(line.number, "write \"prefix " + usage + "\"");
        std::string first;
        std::string second;
        if (Status s = DecodeValue(words[0], encoding, first); !s)
            return LineError(line.number, s.message);
        if (words.size() == 2)
            if (Status s = DecodeValue(words[1], encoding, second); !s)
                return LineError(line.number, s.message);
        if (Status s = add(line, std::move(first), std::move(second)); !s)
            return s;
    }
    return Status::Ok();
}

// A network node line after its keyword: "NODE NEXT SUB POSITION ACTION EXPECTED RETURN".
// Checks the node number against the network's size and against nodes given before.
template <typename Node>
Status ParseNodeLine(const SourceLine &line, Encoding encoding, std::span<Node> nodes,
                     std::vector<bool> &seen, const std::string &what) {
    const std::vector<std::string> words = SplitWords(line.value);
    if (words.size() != 7)
        return LineError(line.number, "write \"" + line.keyword +
                                          " NODE NEXT SUB POSITION ACTION EXPECTED RETURN\"");
    long long number = 0;
    if (!ParseNumber(words[0], 1, static_cast<long long>(nodes.size()), number))
        return LineError(line.number,
                         "a " + what + " is numbered 1 to " + std::to_string(nodes.size()));
    if (seen[number - 1])
        return LineError(line.number, what + " " + words[0] + " given twice");
    seen[number - 1] = true;
    Node &node = nodes[number - 1];
    std::int16_t *fields[] = {&node.next, &node.subNetwork, &node.position, &node.action};
    for (int k = 0; k < 4; ++k) {
        long long value = 0;
        if (!ParseNumber(words[1 + k], -32768, 32767, value))
            return LineError(line.number, "\"" + words[1 + k] + "\" is not a 16-bit number");
        *fields[k] = static_cast<std::int16_t>(value);
    }
    if (Status s = DecodeByte(line, words[5], encoding, node.expected); !s)
        return s;
    return DecodeByte(line, words[6], encoding, node.returnFlag);
}

// The source line of node number (1-based) under the keyword.
template <typename Node>
std::string FormatNodeLine(std::string_view keyword, std::size_t number, const Node &node,
                           Encoding encoding) {
    return std::string(keyword) + " " + std::to_string(number) + " " + std::to_string(node.next) +
           " " + std::to_string(node.subNetwork) + " " + std::to_string(node.position) + " " +
           std::to_string(node.action) + " " +
           EncodeValue(std::string(1, static_cast<char>(node.expected)), encoding) + " " +
           EncodeValue(std::string(1, static_cast<char>(node.returnFlag)), encoding) + "\n";
}

// A source, its encoder and its decoder give back the file's bytes, or the dump is refused
// naming the record.
template <typename Source, typename Parse, typename Encode>
Status CheckReadBack(std::span<const std::uint8_t> bytes, const std::string &dumped, Parse parse,
                     Encode encode, const RecordAt &recordAt) {
    Source again;
    std::vector<std::uint8_t> rebuilt;
    Status status = parse(dumped, again);
    if (status)
        status = encode(again, rebuilt);
    if (!status)
        return Status::Error("the source cannot write the file: " + status.message);
    return CompareReadBack(bytes, rebuilt, recordAt);
}

// Parses the text and builds the file from it.
template <typename Source, typename Parse, typename Encode>
Status BuildFromText(std::string_view text, const std::filesystem::path &out,
                     const BuildOptions &options, Parse parse, Encode encode) {
    Source source;
    std::vector<std::uint8_t> bytes;
    Status status = parse(text, source);
    if (status)
        status = encode(source, bytes);
    return status ? BuildBytes(bytes, options, out) : status;
}

// Reads the file and dumps its bytes.
template <typename Dump> Status DumpFile(const std::filesystem::path &in, Dump dump) {
    std::vector<std::uint8_t> bytes;
    Status status = ReadFileBytes(in, bytes);
    return status ? dump(std::span<const std::uint8_t>(bytes)) : status;
}

} // namespace tvdata::table
