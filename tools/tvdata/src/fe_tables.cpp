/*
 * Builds and dumps the prefix table, ending tree, conjugation-code table and three word networks
 * of one language. Only the conjugation codes have a format of their own here, a grid of rows and
 * slots with one byte per code; the other tables go to shared routines with a constant that
 * selects the table. Noun and adjective networks take one more step: symbolic labels in their text
 * are replaced by node numbers before the network builder sees it. Dumps write numbers, so labels
 * don't come back from a built file.
 */
#include "tvdata/fe_tables.h"

#include "table_io.h"

#include <cctype>
#include <map>
#include <string>

namespace tvdata {

// ---- conjugation codes ----

Status ParseFletSource(std::string_view text, FletSource &source) {
    // Rows may come in any order, and those not given keep the codes of a fresh FletSource. Each
    // row is accepted once.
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
        // The range check comes before row - 1 is used as an index, which keeps that index inside
        // both the seen flags and the code table.
        if (words.size() != 2 || !ParseNumber(words[0], 1, kFletRows, row))
            return LineError(line.number, "write \"row ROW CODES\" with a row from 1 to 50");
        if (seen[static_cast<std::size_t>(row - 1)])
            return LineError(line.number, "row " + words[0] + " given twice");
        seen[static_cast<std::size_t>(row - 1)] = true;
        std::string codes;
        if (Status s = DecodeValue(words[1], source.encoding, codes); !s)
            return LineError(line.number, s.message);
        // Counts the decoded bytes, not the characters typed, so an escape that stands for one
        // byte counts as one code.
        if (codes.size() != kFletSlots)
            return LineError(line.number, "a row has 28 codes, one per slot, not " +
                                              std::to_string(codes.size()));
        // The rows lie one after another in a flat array. With 28 slots, row 2 and slot 3, counted
        // from 0, go to (2 - 1) * 28 + 3 = 31.
        for (int slot = 0; slot < kFletSlots; ++slot)
            source.codes[static_cast<std::size_t>((row - 1) * kFletSlots + slot)] =
                static_cast<std::uint8_t>(codes[static_cast<std::size_t>(slot)]);
    }
    return Status::Ok();
}

// Can't fail, as the code array has a fixed size; it returns a Status to fit the encoder signature
// the shared builder and check are given.
Status EncodeFlet(const FletSource &source, std::vector<std::uint8_t> &bytes) {
    bytes.assign(source.codes.begin(), source.codes.end());
    return Status::Ok();
}

Status DecodeFlet(std::span<const std::uint8_t> bytes, FletSource &source) {
    // A longer file passes, and only its first kFletFileSize bytes are copied.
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
        // Built from a range and not from a C string, so zero codes inside a row don't end it
        // early.
        const std::string codes(first, first + kFletSlots);
        // A row of nothing but zero bytes gets no line. The row number written comes from the
        // position, so the rows after a gap keep theirs.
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
            // With 28 slots, offset 60 is in row 3: 60 / 28 is 2, plus 1.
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

// Works in two passes, collecting the labels and then replacing them, so a node may use a label
// that is defined further down. The result has as many lines as the input, so line numbers in
// later errors still fit the author's text.
Status ResolveNetworkLabels(std::string_view text, std::string &resolved) {
    std::vector<std::string> lines;
    // The bound is inclusive so that a text ending in a newline yields a last empty line, and
    // joining the lines again restores that newline. An empty text gives one empty line.
    for (std::size_t at = 0; at <= text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        lines.emplace_back(text.substr(at, end - at));
        at = end + 1;
    }
    // A number begins with a digit or a sign, so the first character is enough to tell it from a
    // label. The cast is needed because isalpha is undefined for negative values.
    const auto isName = [](const std::string &word) {
        return !word.empty() &&
               (std::isalpha(static_cast<unsigned char>(word[0])) != 0 || word[0] == '_');
    };
    // Returns the first word after leading blanks or tabs and puts what follows the next blank
    // into rest. For a blank line it returns an empty keyword and leaves rest untouched.
    const auto keywordOf = [](const std::string &line, std::string &rest) {
        const std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos)
            return std::string();
        const std::size_t blank = line.find(' ', first);
        rest = blank == std::string::npos ? std::string() : line.substr(blank + 1);
        return line.substr(first, blank == std::string::npos ? std::string::npos : blank - first);
    };
    std::map<std::string, std::string> labels;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string rest;
        if (keywordOf(lines[i], rest) != "label")
            continue;
        const std::vector<std::string> words = SplitWords(rest);
        long long node = 0;
        const int number = static_cast<int>(i + 1);
        // The node is parsed only to check its form and range; the map keeps the text of the
        // number, ready to be pasted into a line.
        if (words.size() != 2 || !isName(words[0]) || !ParseNumber(words[1], 1, 32767, node))
            return LineError(number, "write \"label NAME NODE\" with a name that begins with a "
                                     "letter");
        // emplace leaves an existing entry alone and reports false, which shows up a repeated
        // name.
        if (!labels.emplace(words[0], words[1]).second)
            return LineError(number, "label \"" + words[0] + "\" given twice");
        // Marked with # instead of being removed, which keeps the line count.
        lines[i] = "# " + lines[i];
    }
    resolved.clear();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string rest;
        std::string line = lines[i];
        if (keywordOf(line, rest) == "node") {
            std::vector<std::string> words = SplitWords(rest);
            bool named = false;
            // The node number, its next node and its sub-network may be labels.
            for (std::size_t w = 0; w < words.size() && w < 3; ++w) {
                // Numbers pass through unchanged, so one line may mix numbers and labels.
                if (!isName(words[w]))
                    continue;
                named = true;
                const auto found = labels.find(words[w]);
                if (found == labels.end())
                    return LineError(static_cast<int>(i + 1),
                                     "label \"" + words[w] + "\" names no node");
                words[w] = found->second;
            }
            // Lines without labels, or with fewer than three words, go on exactly as written, and
            // the network parser judges them.
            if (named && words.size() >= 3) {
                // The fields after the first three are kept as written.
                std::size_t cut = rest.find_first_not_of(' ');
                // Each turn skips one word and the blanks after it. For "a 7  b x  y" cut goes 0,
                // 2, 5, 7, so the tail is "x  y" with both its blanks. With a = 12 and b = 40 the
                // line becomes "node 12 7 40 x  y".
                for (int w = 0; w < 3 && cut != std::string::npos; ++w) {
                    cut = rest.find(' ', cut);
                    if (cut != std::string::npos)
                        cut = rest.find_first_not_of(' ', cut);
                }
                line = "node " + words[0] + " " + words[1] + " " + words[2];
                if (words.size() > 3 && cut != std::string::npos)
                    line += " " + rest.substr(cut);
            }
        }
        resolved += line;
        // The newline goes between lines only; a final newline of the input comes back through the
        // empty last line.
        if (i + 1 < lines.size())
            resolved += '\n';
    }
    return Status::Ok();
}

// The labels are resolved first, and an error there ends the build before the network builder
// runs.
Status BuildFeLexNounFromText(std::string_view text, const std::filesystem::path &out,
                              const BuildOptions &options) {
    std::string resolved;
    if (Status s = ResolveNetworkLabels(text, resolved); !s)
        return s;
    return BuildNetworkFromText(resolved, ReNetwork::FrenchNoun, out, options);
}

Status BuildFeLexAdjFromText(std::string_view text, const std::filesystem::path &out,
                             const BuildOptions &options) {
    std::string resolved;
    if (Status s = ResolveNetworkLabels(text, resolved); !s)
        return s;
    return BuildNetworkFromText(resolved, ReNetwork::FrenchAdjective, out, options);
}

Status BuildFeLexVerbFromText(std::string_view text, const std::filesystem::path &out,
                              const BuildOptions &options) {
    // The verb text goes straight to the builder: labels are not resolved for this network.
    return BuildNetworkFromText(text, ReNetwork::FrenchVerb, out, options);
}

// ---- dumps ----

Status DumpFePrefix(const std::filesystem::path &in, Encoding encoding, std::string &text) {
    return table::DumpFile(in, [&](std::span<const std::uint8_t> bytes) {
        return DumpPrefixTableBytes(bytes, encoding, text, kFePrefixKind);
    });
}

// Uses the same node count as BuildFeTreeFromText, so both directions agree on the size of the
// tree.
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
