// Parsing and formatting of the dictionary source text.
#include "tvdata/dictionary.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <iterator>

namespace tvdata {

namespace {

// Handles the source text one line at a time: Line picks a branch by keyword and stores the
// decoded value in source. Where a value lands depends on entry and article, which "entry" sets
// together and "end" clears together; "phrase" moves article on while entry stays, so a non-null
// article implies a non-null entry. Both point into containers that grow, hence the branches that
// append an entry or a phrase set the pointer again right after.
struct Parser {
    DictionarySource &source;
    Encoding encoding = Encoding::Bytes;
    DictEntrySource *entry = nullptr;
    DictArticleSource *article = nullptr;

    Status Text(const SourceLine &line, std::string &out) const {
        Status status = DecodeValue(line.value, encoding, out);
        return status ? status : LineError(line.number, status.message);
    }

    // Hands the range to ParseNumber before the cast, so low and high must themselves fit T: the
    // static_cast would cut a larger value without notice. On a failed parse, out keeps its old
    // value.
    template <class T>
    Status Number(const SourceLine &line, std::string_view text, long long low, long long high,
                  T &out) const {
        long long value = 0;
        Status status = ParseNumber(text, low, high, value);
        if (!status) {
            return LineError(line.number, status.message);
        }
        out = static_cast<T>(value);
        return Status::Ok();
    }

    // Testing article alone also covers the "flag" branch, which writes through entry, because the
    // two pointers are set and cleared together.
    Status NeedArticle(const SourceLine &line) const {
        return article != nullptr
                   ? Status::Ok()
                   : LineError(line.number, "\"" + line.keyword + "\" outside an entry");
    }

    Status Line(const SourceLine &line);
};

using HeaderNumber = std::function<Status(Parser &, const SourceLine &)>;

// The member pointer is captured by value, so one row works for whichever DictionarySource the
// parser holds. high must not exceed what T can store.
template <class T> HeaderNumber NumberField(T DictionarySource::*field, long long high) {
    return [field, high](Parser &p, const SourceLine &line) {
        return p.Number(line, line.value, 0, high, p.source.*field);
    };
}

HeaderNumber TextField(std::string DictInfoSource::*field) {
    return
        [field](Parser &p, const SourceLine &line) { return p.Text(line, p.source.info.*field); };
}

struct HeaderRow {
    std::string_view keyword;
    HeaderNumber parse;
};

// Built once, on the first call, and searched from the top by Line. A new header keyword needs a
// row here, and a line in FormatDictionarySource if a dump is to carry it.
const std::vector<HeaderRow> &HeaderRows() {
    static const std::vector<HeaderRow> rows = {
        {"magic",
         [](Parser &p, const SourceLine &line) {
             // The magic is taken as written, without Text, so the four characters are counted on
             // the raw value.
             if (line.value.size() != 4) {
                 return LineError(line.number, "a magic has four characters");
             }
             p.source.magic = line.value;
             return Status::Ok();
         }},
        {"record-size",
         [](Parser &p, const SourceLine &line) {
             // recordSize is optional and cannot bind to the T& that Number writes, so a local
             // takes the number first. Without a "record-size" line the field stays empty and
             // RecordSizeOf goes by the magic.
             std::uint16_t size = 0;
             Status status = p.Number(line, line.value, 0, 0xFFFF, size);
             p.source.recordSize = size;
             return status;
         }},
        {"version",
         [](Parser &p, const SourceLine &line) { return p.Text(line, p.source.version); }},
        {"source-language", NumberField(&DictionarySource::sourceLanguage, 0xFFFF)},
        {"target-language", NumberField(&DictionarySource::targetLanguage, 0xFFFF)},
        {"stamp", NumberField(&DictionarySource::stamp, 0xFFFFFFFF)},
        {"id", NumberField(&DictionarySource::id, 0xFFFFFFFF)},
        {"value-12", NumberField(&DictionarySource::value12, 0xFFFFFFFF)},
        {"value-16", NumberField(&DictionarySource::value16, 0xFFFFFFFF)},
        {"value-28", NumberField(&DictionarySource::value28, 0xFFFFFFFF)},
        {"value-32", NumberField(&DictionarySource::value32, 0xFFFFFFFF)},
        {"byte-38", NumberField(&DictionarySource::byte38, 0xFF)},
        {"seed", NumberField(&DictionarySource::seed, 0xFFFFFFFF)},
        {"info-value",
         [](Parser &p, const SourceLine &line) {
             return p.Number(line, line.value, 0, 0xFFFF, p.source.info.value);
         }},
        {"info-bytes",
         [](Parser &p, const SourceLine &line) {
             const auto words = SplitWords(line.value);
             if (words.size() != 4) {
                 return LineError(line.number, "info-bytes takes four numbers");
             }
             // Bytes are stored as they are read: with "1 2 300 4" the first two are already in
             // info.bytes when the third fails the 0xFF limit.
             for (std::size_t k = 0; k < 4; ++k) {
                 Status status = p.Number(line, words[k], 0, 0xFF, p.source.info.bytes[k]);
                 if (!status) {
                     return status;
                 }
             }
             return Status::Ok();
         }},
        {"name", TextField(&DictInfoSource::name)},
        {"text2", TextField(&DictInfoSource::second)},
        {"text3", TextField(&DictInfoSource::third)},
        {"text4", TextField(&DictInfoSource::fourth)},
        {"encoding", [](Parser &, const SourceLine &) { return Status::Ok(); }},
        {"packed-entries",
         [](Parser &p, const SourceLine &line) {
             if (line.value != "on" && line.value != "off") {
                 return LineError(line.number, "packed-entries is \"on\" or \"off\"");
             }
             p.source.packedEntries = line.value == "on";
             return Status::Ok();
         }},
    };
    return rows;
}

// Tries the keywords in a fixed order: header rows, code tables, "entry" and "end", then the
// article keywords, which need an open entry. Errors carry the line number, and whatever earlier
// lines stored stays in source.
Status Parser::Line(const SourceLine &line) {
    for (const HeaderRow &row : HeaderRows()) {
        if (row.keyword == line.keyword) {
            // An open entry shuts out the header rows until its "end", which is why
            // FormatDictionarySource writes the header before the first entry.
            if (entry != nullptr) {
                return LineError(line.number, "\"" + line.keyword + "\" inside an entry");
            }
            return row.parse(*this, line);
        }
    }
    for (int t = 0; t < 3; ++t) {
        // The keywords count from 1 and the array from 0: "codes2" fills codeTables[1], which
        // ChooseTables uses for the CodeStrings.
        if (line.keyword == "codes" + std::to_string(t + 1)) {
            std::string bytes;
            if (Status status = Text(line, bytes); !status) {
                return status;
            }
            // Counted after decoding, because the table holds the decoded bytes. The check also
            // keeps the copy below within the fixed-size array.
            if (bytes.size() != kTableSize) {
                return LineError(line.number, "a code table has 15 characters");
            }
            Table table{};
            std::copy(bytes.begin(), bytes.end(), table.begin());
            source.codeTables[t] = table;
            return Status::Ok();
        }
    }
    if (line.keyword == "entry") {
        // The append may move earlier entries, so both pointers are taken afresh. The lines that
        // follow describe the entry's own article until a "phrase" line.
        source.entries.emplace_back();
        entry = &source.entries.back();
        article = &entry->own;
        Status status = Text(line, article->text);
        // The status comes first so that a decoding error is reported as such and not as a bad
        // headword.
        if (status && (article->text.empty() || article->text.find(' ') != std::string::npos)) {
            return LineError(line.number, "a headword is one word without blanks");
        }
        return status;
    }
    if (line.keyword == "end") {
        entry = nullptr;
        article = nullptr;
        return Status::Ok();
    }
    static constexpr std::string_view kArticleKeywords[] = {"flag",  "phrase", "code", "code-at",
                                                            "value", "group",  "tr"};
    // Unknown words are turned down before NeedArticle runs, so a misspelt header keyword is
    // reported as unknown and not as standing outside an entry.
    if (std::find(std::begin(kArticleKeywords), std::end(kArticleKeywords), line.keyword) ==
        std::end(kArticleKeywords)) {
        return LineError(line.number, "unknown keyword \"" + line.keyword + "\"");
    }
    if (Status status = NeedArticle(line); !status) {
        return status;
    }
    // The flag belongs to the whole entry, so it goes through entry and means the same after a
    // "phrase" line.
    if (line.keyword == "flag") {
        return Number(line, line.value, 0, 0xFF, entry->wordFlag);
    }
    if (line.keyword == "phrase") {
        // From here on "code", "value", "group" and "tr" go to this phrase. Lines for the entry's
        // own article must therefore come before its first phrase.
        entry->phrases.emplace_back();
        article = &entry->phrases.back();
        return Text(line, article->text);
    }
    if (line.keyword == "code") {
        std::string head;
        Status status = Text(line, head);
        if (status && head.size() > kMaxCodeString) {
            return LineError(line.number, "a CodeString has at most 30 characters");
        }
        // Sets the first 30 positions and keeps what "code-at" put past them.
        if (status) {
            const std::string tail =
                article->code.size() > kMaxCodeString ? article->code.substr(kMaxCodeString) : "";
            // With a tail, the head is padded so that the tail keeps its position: a head of 5
            // characters and a stored code of 40 give 5 + 25 blanks + 10. Text that "code-at" had
            // put below position 30 is replaced; without a tail the head is stored unpadded.
            article->code =
                tail.empty() ? head : head + std::string(kMaxCodeString - head.size(), ' ') + tail;
        }
        return status;
    }
    if (line.keyword == "code-at") {
        // "code-at POSITION TEXT": the text from the 0-based position on, blanks before it.
        const std::size_t blank = line.value.find(' ');
        std::size_t position = 0;
        // If the value has no blank, blank is npos and substr takes it whole, so a bare position
        // is accepted with empty text.
        Status status =
            Number(line, line.value.substr(0, blank), 0, kMaxLongCodeString - 1, position);
        std::string text;
        if (status) {
            // The copy keeps the line number for error messages while Text sees only the part
            // after the position.
            SourceLine textLine = line;
            textLine.value = blank == std::string::npos ? "" : line.value.substr(blank + 1);
            status = Text(textLine, text);
        }
        // Checked on the decoded text, since that is what fills positions. Position 250 takes 5
        // characters, up to the limit of 255, but not 6.
        if (status && position + text.size() > kMaxLongCodeString) {
            return LineError(line.number, "a CodeString has at most 255 characters");
        }
        if (status) {
            // Only ever grows the code, so text further right survives. With a code of 3
            // characters, position 35 and "AB", the size becomes 37, positions 3 to 34 are blanks
            // and the text lands on 35 and 36.
            if (article->code.size() < position + text.size()) {
                article->code.resize(position + text.size(), ' ');
            }
            article->code.replace(position, text.size(), text);
        }
        return status;
    }
    if (line.keyword == "value") {
        return Number(line, line.value, 0, 0xFFFF, article->value);
    }
    if (line.keyword == "group") {
        article->groups.emplace_back();
        return Status::Ok();
    }
    if (line.keyword == "tr") {
        // A translation goes into the latest group, and back() on an empty list would be
        // undefined.
        if (article->groups.empty()) {
            return LineError(line.number, "\"tr\" before the first \"group\"");
        }
        // paradigm, form, then the text after the single blank that follows the form
        const std::size_t first = line.value.find(' ');
        // "12 3 foo bar" splits into "12", "3" and "foo bar"; later blanks stay in the text. "12
        // 3" has no second blank and gives an empty text, the form FormatArticle writes for one.
        const std::string paradigm = line.value.substr(0, first);
        std::string rest = first == std::string::npos ? "" : line.value.substr(first + 1);
        const std::size_t second = rest.find(' ');
        const std::string form = rest.substr(0, second);
        const std::string text = second == std::string::npos ? "" : rest.substr(second + 1);
        DictTranslationSource translation;
        Status status = Number(line, paradigm, 0, 0xFFFF, translation.paradigm);
        if (status) {
            status = Number(line, form, 0, 0xFFFF, translation.form);
        }
        if (status) {
            SourceLine textLine = line;
            textLine.value = text;
            status = Text(textLine, translation.text);
        }
        if (status) {
            // Appended only after both numbers and the text have parsed, so a failed line leaves
            // no half-filled translation.
            article->groups.back().push_back(std::move(translation));
        }
        return status;
    }
    return LineError(line.number, "unknown keyword \"" + line.keyword + "\"");
}

// Writes the lines that Parser::Line reads back into one article. The caller writes the "entry" or
// "phrase" line first, because that line decides which article these belong to.
void FormatArticle(std::string &out, const DictArticleSource &article, Encoding encoding) {
    std::string head = article.code.substr(0, std::min(article.code.size(), kMaxCodeString));
    // For a head of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the
    // whole head is erased and no "code" line is written.
    head.erase(head.find_last_not_of(' ') + 1);
    if (!head.empty()) {
        out += "code " + EncodeValue(head, encoding) + "\n";
    }
    // The code past the 30th character: one line for each stretch between runs of three or
    // more blanks, from its first character.
    for (std::size_t at = kMaxCodeString; at < article.code.size();) {
        const std::size_t first = article.code.find_first_not_of(' ', at);
        if (first == std::string::npos) {
            break;
        }
        std::size_t end = article.code.find("   ", first);
        end = end == std::string::npos ? article.code.size() : end;
        std::string stretch = article.code.substr(first, end - first);
        // A stretch that stops at a blank run already ends in a non-blank. The trim matters for
        // the last stretch, which may carry one or two blanks at the end of the code.
        stretch.erase(stretch.find_last_not_of(' ') + 1);
        out += "code-at " + std::to_string(first) + " " + EncodeValue(stretch, encoding) + "\n";
        // end lies past first, which holds a non-blank, so each round moves forward.
        at = end;
    }
    if (article.value != 0) {
        out += "value " + std::to_string(article.value) + "\n";
    }
    for (const auto &group : article.groups) {
        out += "group\n";
        for (const DictTranslationSource &t : group) {
            out += "  tr " + std::to_string(t.paradigm) + " " + std::to_string(t.form);
            if (!t.text.empty()) {
                out += " " + EncodeValue(t.text, encoding);
            }
            out += "\n";
        }
    }
}

} // namespace

// source is reset first, so nothing from an earlier parse remains. On failure it holds what was
// read up to the bad line and should not be used.
Status ParseDictionarySource(std::string_view text, DictionarySource &source) {
    source = DictionarySource{};
    Parser parser{source};
    return ParseSourceLines(text, parser, source.encoding);
}

// Writes text that ParseDictionarySource accepts. Seed has no line here, and DecodeDictionary does
// not recover one from a file. DumpDictionaryBytes compares two results of this function, so equal
// sources must give equal text.
std::string FormatDictionarySource(const DictionarySource &s) {
    const Encoding e = s.encoding;
    std::string out;
    out += "encoding " + std::string(EncodingName(e)) + "\n";
    out += "magic " + s.magic + "\n";
    // Left out when unset, so that the size still follows the magic on reading. A decoded file has
    // it set, so a dump states it.
    if (s.recordSize) {
        out += "record-size " + std::to_string(*s.recordSize) + "\n";
    }
    out += "version " + EncodeValue(s.version, e) + "\n";
    out += "source-language " + Hex(s.sourceLanguage, 4) + "\n";
    out += "target-language " + Hex(s.targetLanguage, 4) + "\n";
    out += "stamp " + Hex(s.stamp, 8) + "\n";
    out += "id " + Hex(s.id, 8) + "\n";
    out += "value-12 " + Hex(s.value12, 8) + "\n";
    out += "value-16 " + Hex(s.value16, 8) + "\n";
    out += "value-28 " + Hex(s.value28, 8) + "\n";
    out += "value-32 " + Hex(s.value32, 8) + "\n";
    out += "byte-38 " + Hex(s.byte38, 2) + "\n";
    out += "info-value " + std::to_string(s.info.value) + "\n";
    out += "info-bytes";
    for (const std::uint8_t b : s.info.bytes) {
        out += " " + Hex(b, 2);
    }
    out += "\n";
    out += "name " + EncodeValue(s.info.name, e) + "\n";
    out += "text2 " + EncodeValue(s.info.second, e) + "\n";
    out += "text3 " + EncodeValue(s.info.third, e) + "\n";
    out += "text4 " + EncodeValue(s.info.fourth, e) + "\n";
    if (s.packedEntries) {
        out += "packed-entries on\n";
    }
    for (int t = 0; t < 3; ++t) {
        if (s.codeTables[t]) {
            const Table &table = *s.codeTables[t];
            out += "codes" + std::to_string(t + 1) + " " +
                   EncodeValue(std::string(table.begin(), table.end()), e) + "\n";
        }
    }
    for (const DictEntrySource &entry : s.entries) {
        // The line break in front of "entry " is what EntryOfLine searches for to name an entry in
        // an error.
        out += "\nentry " + EncodeValue(entry.own.text, e) + "\n";
        if (entry.wordFlag != 1) {
            out += "flag " + std::to_string(entry.wordFlag) + "\n";
        }
        // The own article must precede the phrases, since a "phrase" line redirects the lines
        // after it.
        FormatArticle(out, entry.own, e);
        for (const DictArticleSource &phrase : entry.phrases) {
            out += "phrase " + EncodeValue(phrase.text, e) + "\n";
            FormatArticle(out, phrase, e);
        }
        out += "end\n";
    }
    return out;
}

} // namespace tvdata
