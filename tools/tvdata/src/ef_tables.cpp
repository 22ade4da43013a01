/*
 * Turns three kinds of table between their text source and their file bytes: prefixes, a grammar
 * and names. The prefix and grammar entry points only pick a kind constant and forward to the
 * generic table routines, while the names format has its own parser, encoder, decoder and
 * formatter here. A build parses the text into a NamesSource and encodes that into scrambled
 * bytes. A dump decodes the bytes, formats them as text and hands that text, with the parser and
 * encoder, to a read-back check before the caller gets it. The formatter and parser must therefore
 * agree on keywords, line order and the spelling of empty strings.
 */
#include "tvdata/ef_tables.h"

#include "table_io.h"

#include <algorithm>
#include <string>

namespace tvdata {

namespace {

// Orders strings by byte value whether or not plain char is signed. Byte 0xE9 must come after 'z'
// (0x7A); compared as signed char it would be negative and come first.
bool LessUnsigned(const std::string &a, const std::string &b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    });
}

// Splits the line before it decodes the words, so bytes that come out of decoding can't start a
// new word. The error of a word that fails to decode gets the line's number here, as DecodeValue
// isn't given it.
Status DecodeWords(const SourceLine &line, Encoding encoding, std::vector<std::string> &words) {
    words.clear();
    for (const std::string &word : SplitWords(line.value)) {
        std::string bytes;
        // Two double quotes stand for the empty string.
        if (word == "\"\"") {
            words.emplace_back();
            continue;
        }
        if (Status s = DecodeValue(word, encoding, bytes); !s)
            return LineError(line.number, s.message);
        words.push_back(std::move(bytes));
    }
    return Status::Ok();
}

Status ParseNamesLine(const SourceLine &line, NamesSource &source) {
    tvformats::NamesContent &content = source.content;
    std::vector<std::string> words;
    if (Status s = DecodeWords(line, source.encoding, words); !s)
        return s;
    if (line.keyword == "header") {
        if (words.size() > 2)
            return LineError(line.number, "a header is two strings");
        // Missing words become empty headers, so a bare "header" line clears both, and a later
        // header line replaces an earlier one.
        content.header1 = words.empty() ? "" : words[0];
        content.header2 = words.size() < 2 ? "" : words[1];
        return Status::Ok();
    }
    if (line.keyword == "name") {
        if (words.size() != 1 + tvformats::kNameValues)
            return LineError(line.number, "a name line is the name and its five values");
        tvformats::NameRecord record;
        record.text = words[0];
        for (int k = 0; k < tvformats::kNameValues; ++k) {
            long long value = 0;
            // Word 0 is the name, so value k sits in word k + 1. The limits are those of a signed
            // 32-bit integer, which keeps the cast below from changing the number.
            if (!ParseNumber(words[static_cast<std::size_t>(k + 1)], -2147483648LL, 2147483647LL,
                             value))
                return LineError(line.number, "a name's value is a 32-bit number");
            record.values[static_cast<std::size_t>(k)] = static_cast<std::int32_t>(value);
        }
        content.names.push_back(std::move(record));
        return Status::Ok();
    }
    if (line.keyword == "list") {
        if (words.size() != 1)
            return LineError(line.number, "a rule list has one name");
        // Lists grow by one per line, so testing for equality before the push is enough to hold
        // the limit.
        if (content.ruleLists.size() == tvformats::kMaxNameRuleLists)
            return LineError(line.number, "the file holds at most 4096 rule lists");
        content.ruleLists.push_back({words[0], {}});
        return Status::Ok();
    }
    if (line.keyword == "rule") {
        // A rule names no list of its own: it joins the last one pushed, so the order of list and
        // rule lines carries meaning.
        if (content.ruleLists.empty())
            return LineError(line.number, "a rule belongs to the list before it");
        // Besides the message, this keeps words.size() - 1 below from wrapping round and words[0]
        // from reading an empty vector.
        if (words.empty())
            return LineError(line.number, "a rule has a pattern");
        std::vector<tvformats::NameRule> &rules = content.ruleLists.back().rules;
        if (rules.size() == tvformats::kMaxNameRules)
            return LineError(line.number, "a list holds at most 4096 rules");
        if (words.size() - 1 > tvformats::kMaxNameReplacements)
            return LineError(line.number, "a rule has at most 1024 replacements");
        // The words after the pattern are the replacements; a lone pattern gives an empty list of
        // them.
        rules.push_back({words[0], std::vector<std::string>(words.begin() + 1, words.end())});
        return Status::Ok();
    }
    return LineError(line.number, "unknown keyword \"" + line.keyword + "\"");
}

// A source word: the bytes as the encoding writes them, the empty string as two double quotes.
std::string Word(const std::string &bytes, Encoding encoding) {
    // An empty word would vanish between blanks and shift the words after it. DecodeWords tests
    // the raw word for two quotes before decoding, so the escaped spelling passes that test by and
    // reaches DecodeValue.
    if (bytes.empty())
        return "\"\"";
    // Two double quotes of the text itself are written escaped, apart from the empty string.
    if (bytes == "\"\"")
        return "\\x22\\x22";
    return EncodeWord(bytes, encoding);
}

} // namespace

// The encoding is looked up over the whole text first, because decoding each later line depends on
// it. After an error the source keeps the lines read up to then.
Status ParseNamesSource(std::string_view text, NamesSource &source) {
    source = NamesSource{};
    const std::vector<SourceLine> lines = SplitSourceLines(text);
    if (Status s = FindEncoding(lines, source.encoding); !s)
        return s;
    for (const SourceLine &line : lines) {
        if (line.keyword == "encoding")
            continue;
        if (Status s = ParseNamesLine(line, source); !s)
            return s;
    }
    return Status::Ok();
}

// Sorts and indexes a copy, so the caller's names stay in source order.
Status EncodeNames(const NamesSource &source, std::vector<std::uint8_t> &bytes) {
    tvformats::NamesContent content = source.content;
    // Shorter names come first, then byte order: "b", "ab", "a" become "a", "b", "ab". The index
    // below relies on names of one length standing together. Equal names keep their source order.
    std::stable_sort(content.names.begin(), content.names.end(),
                     [](const tvformats::NameRecord &a, const tvformats::NameRecord &b) {
                         if (a.text.size() != b.text.size())
                             return a.text.size() < b.text.size();
                         return LessUnsigned(a.text, b.text);
                     });
    // Position k (from 1) of the index: the number (from 1) of the first name of k characters.
    content.index.clear();
    // Names of lengths 1, 1 and 3 give the index 1, 0, 3: the first name of length 1 is number 1,
    // no name has length 2, and the first of length 3 is number 3.
    for (std::size_t n = 0; n < content.names.size(); ++n) {
        const std::size_t length = content.names[n].text.size();
        // Must come before length - 1 is used, which would wrap for an empty name.
        if (length == 0)
            return Status::Error("a name is empty");
        if (content.index.size() < length)
            content.index.resize(length, 0);
        if (content.index[length - 1] == 0)
            content.index[length - 1] = static_cast<std::int32_t>(n + 1);
    }
    bytes.clear();
    tvformats::PutNamesFile(bytes, content);
    // Comes last, over the finished bytes, since DecodeNames makes the same call before it reads a
    // field.
    tvformats::ScrambleNames(bytes);
    return Status::Ok();
}

// Unscrambles a copy, as the input is read-only. The encoding of the source is left alone; the
// caller sets it.
Status DecodeNames(std::span<const std::uint8_t> bytes, NamesSource &source) {
    std::vector<std::uint8_t> plain(bytes.begin(), bytes.end());
    tvformats::ScrambleNames(plain);
    switch (tvformats::ReadNamesFile(plain, source.content)) {
    case tvformats::NamesRead::kRead:
        return Status::Ok();
    case tvformats::NamesRead::kRuleListsDropped:
        return Status::Error("the rule lists of the names file are damaged");
    case tvformats::NamesRead::kDamaged:
        break;
    }
    return Status::Error("the names file is damaged");
}

// Writes each list directly before its rules, because the parser ties a rule to the list before
// it.
std::string FormatNamesSource(const NamesSource &source) {
    const Encoding e = source.encoding;
    const tvformats::NamesContent &content = source.content;
    std::string text = "encoding " + std::string(EncodingName(e)) + "\n";
    text += "header " + Word(content.header1, e) + " " + Word(content.header2, e) + "\n";
    for (const tvformats::NameRecord &name : content.names) {
        text += "name " + Word(name.text, e);
        for (std::int32_t value : name.values)
            text += " " + std::to_string(value);
        text += "\n";
    }
    for (const tvformats::NameRuleList &list : content.ruleLists) {
        text += "list " + Word(list.name, e) + "\n";
        for (const tvformats::NameRule &rule : list.rules) {
            text += "rule " + Word(rule.pattern, e);
            for (const std::string &replacement : rule.replacements)
                text += " " + Word(replacement, e);
            text += "\n";
        }
    }
    return text;
}

Status BuildEfPrefixFromText(std::string_view text, const std::filesystem::path &out,
                             const BuildOptions &options) {
    return BuildPrefixTableFromText(text, out, options, kEfPrefixKind);
}

Status BuildEfGrammarFromText(std::string_view text, const std::filesystem::path &out,
                              const BuildOptions &options) {
    return BuildGrammarFromText(text, out, options, kEfGrammarKind);
}

Status BuildEfNamesFromText(std::string_view text, const std::filesystem::path &out,
                            const BuildOptions &options) {
    return table::BuildFromText<NamesSource>(text, out, options, ParseNamesSource, EncodeNames);
}

Status DumpEfPrefix(const std::filesystem::path &in, Encoding encoding, std::string &text) {
    return table::DumpFile(in, [&](std::span<const std::uint8_t> bytes) {
        return DumpPrefixTableBytes(bytes, encoding, text, kEfPrefixKind);
    });
}

Status DumpEfGrammar(const std::filesystem::path &in, Encoding encoding, std::string &text) {
    return table::DumpFile(in, [&](std::span<const std::uint8_t> bytes) {
        return DumpGrammarBytes(bytes, encoding, text, kEfGrammarKind);
    });
}

// The text is dumped in the encoding the caller names. EncodeNames sorts the names and builds the
// index anew, so a file with its names in another order can encode to different bytes. The
// caller's text is replaced only when the check succeeds.
Status DumpEfNamesBytes(std::span<const std::uint8_t> bytes, Encoding encoding, std::string &text) {
    NamesSource source;
    if (Status s = DecodeNames(bytes, source); !s)
        return s;
    source.encoding = encoding;
    std::string dumped = FormatNamesSource(source);
    const Status status = table::CheckReadBack<NamesSource>(
        bytes, dumped, ParseNamesSource, EncodeNames,
        [](std::size_t offset) { return "byte " + std::to_string(offset); });
    if (status)
        text = std::move(dumped);
    return status;
}

Status DumpEfNames(const std::filesystem::path &in, Encoding encoding, std::string &text) {
    return table::DumpFile(in, [&](std::span<const std::uint8_t> bytes) {
        return DumpEfNamesBytes(bytes, encoding, text);
    });
}

} // namespace tvdata
