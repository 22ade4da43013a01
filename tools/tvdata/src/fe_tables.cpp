#include "tvdata/fe_tables.h"

#include "table_io.h"

#include <string>

namespace tvdata {

// ---- conjugation codes ----

Status ParseFletSource(std::string_view text, FletSource &source) {
    source = FletSource{};
    const std::vector<SourceLine> lines = SplitSourceLines(text);
    if (Status s = FindEncoding(lines, source.encoding); !s)
        return s;
    std::vector<bool> seen(kFletRows);
    for (const SourceLine &line : lines) {
        if (line.keyword == "encoding")
            continue;
        if (line.keyword != "row")
            return LineError(line.number, "unknown keyword \"" + line.keyword + "\"");
        const std::vector<std::string> words = SplitWords(line.value);
        long long row = 0;
        if (words.size() != 2 || !ParseNumber(words[0], 1, kFletRows, row))
            return LineError(line.number, "write \"row ROW CODES\" with a row from 1 to 50");
        if (seen[static_cast<std::size_t>(row - 1)])
            return LineError(line.number, "row " + words[0] + " given twice");
        seen[static_cast<std::size_t>(row - 1)] = true;
        std::string codes;
        if (Status s = DecodeValue(words[1], source.encoding, codes); !s)
            return LineError(line.number, s.message);
        if (codes.size() != kFletSlots)
            return LineError(line.number, "a row has 28 codes, one per slot, not " +
                                              std::to_string(codes.size()));
        for (int slot = 0; slot < kFletSlots; ++slot)
            source.codes[static_cast<std::size_t>((row - 1) * kFletSlots + slot)] =
                static_cast<std::uint8_t>(codes[static_cast<std::size_t>(slot)]);
    }
    return Status::Ok();
}

Status EncodeFlet(const FletSource &source, std::vector<std::uint8_t> &bytes) {
    bytes.assign(source.codes.begin(), source.codes.end());
    return Status::Ok();
}

Status DecodeFlet(std::span<const std::uint8_t> bytes, FletSource &source) {
    if (bytes.size() < kFletFileSize)
        return Status::Error("a conjugation-code table has " + std::to_string(kFletFileSize) +
                             " bytes, not " + std::to_string(bytes.size()));
    std::copy_n(bytes.begin(), kFletFileSize, source.codes.begin());
    return Status::Ok();
}

std::string FormatFletSource(const FletSource &source) {
    std::string text = "encoding " + std::string(EncodingName(source.encoding)) + "\n";
    for (int row = 0; row < kFletRows; ++row) {
        const auto first = source.codes.begin() + row * kFletSlots;
        const std::string codes(first, first + kFletSlots);
        if (codes.find_first_not_of('\0') == std::string::npos)
            continue;
        text += "row " + std::to_string(row + 1) + " " + EncodeWord(codes, source.encoding) + "\n";
    }
    return text;
}

Status DumpFletBytes(std::span<const std::uint8_t> bytes, Encoding encoding, std::string &text) {
    FletSource source;
    if (Status s = DecodeFlet(bytes, source); !s)
        return s;
    source.encoding = encoding;
    std::string dumped = FormatFletSource(source);
    const Status status = table::CheckReadBack<FletSource>(
        bytes, dumped, ParseFletSource, EncodeFlet, [](std::size_t offset) {
            if (offset >= kFletFileSize)
                return std::string("the bytes after the rows");
            return "row " + std::to_string(offset / kFletSlots + 1);
        });
    if (status)
        text = std::move(dumped);
    return status;
}

// ---- builders ----

Status BuildFePrefixFromText(std::string_view text, const std::filesystem::path &out,
                             const BuildOptions &options) {
    return BuildPrefixTableFromText(text, out, options, kFePrefixKind);
}

Status BuildFeTreeFromText(std::string_view text, const std::filesystem::path &out,
                           const BuildOptions &options) {
    return BuildEndingTreeFromText(text, out, options, kFeTreeNodes);
}

Status BuildFeFletFromText(std::string_view text, const std::filesystem::path &out,
                           const BuildOptions &options) {
    return table::BuildFromText<FletSource>(text, out, options, ParseFletSource, EncodeFlet);
}

Status BuildFeLexNounFromText(std::string_view text, const std::filesystem::path &out,
                              const BuildOptions &options) {
    return BuildNetworkFromText(text, ReNetwork::FrenchNoun, out, options);
}

Status BuildFeLexAdjFromText(std::string_view text, const std::filesystem::path &out,
                             const BuildOptions &options) {
    return BuildNetworkFromText(text, ReNetwork::FrenchAdjective, out, options);
}

Status BuildFeLexVerbFromText(std::string_view text, const std::filesystem::path &out,
                              const BuildOptions &options) {
    return BuildNetworkFromText(text, ReNetwork::FrenchVerb, out, options);
}

// ---- dumps ----

Status DumpFePrefix(const std::filesystem::path &in, Encoding encoding, std::string &text) {
    return table::DumpFile(in, [&](std::span<const std::uint8_t> bytes) {
        return DumpPrefixTableBytes(bytes, encoding, text, kFePrefixKind);
    });
}

Status DumpFeTree(const std::filesystem::path &in, Encoding encoding, std::string &text) {
    return table::DumpFile(in, [&](std::span<const std::uint8_t> bytes) {
        return DumpEndingTreeBytes(bytes, encoding, text, kFeTreeNodes);
    });
}

Status DumpFeFlet(const std::filesystem::path &in, Encoding encoding, std::string &text) {
    return table::DumpFile(in, [&](std::span<const std::uint8_t> bytes) {
        return DumpFletBytes(bytes, encoding, text);
    });
}

Status DumpFeLexNoun(const std::filesystem::path &in, Encoding encoding, std::string &text) {
    return DumpNetworkFile(in, ReNetwork::FrenchNoun, encoding, text);
}

Status DumpFeLexAdj(const std::filesystem::path &in, Encoding encoding, std::string &text) {
    return DumpNetworkFile(in, ReNetwork::FrenchAdjective, encoding, text);
}

Status DumpFeLexVerb(const std::filesystem::path &in, Encoding encoding, std::string &text) {
    return DumpNetworkFile(in, ReNetwork::FrenchVerb, encoding, text);
}

} // namespace tvdata
