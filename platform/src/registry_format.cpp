// The text form of a registry store: reading it line by line, writing it back.
#include "platform/device_root.h"
#include "registry_internal.h"
#include "text_internal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>

namespace platform::registry {

namespace {

// Each line starts with ';', so Parser skips the header on reading and FormatStore can write it
// afresh without it piling up.
constexpr std::string_view kHeader =
    "; Device registry. One [key] section per key, each followed by its values:\n"
    ";   \"Name\"=sz:\"text\"   \"Name\"=dword:0000000c   \"Name\"=hex:01,02   @= the unnamed "
    "value\n";

// Accepted in section names besides the full names of the roots.
struct RootAlias {
    std::u16string_view name;
    std::size_t root;
};
// Section compares the first part of a section name with this table alone, so the root names that
// FormatStore writes must be in it for the file to be read back.
constexpr std::array<RootAlias, 4> kRootAliases = {{
    {u"HKEY_CURRENT_USER", 0},
    {u"HKCU", 0},
    {u"HKEY_LOCAL_MACHINE", 1},
    {u"HKLM", 1},
}};

// The escapes of quoted names and texts.
struct Escape {
    char16_t unit;
    char letter;
};
constexpr std::array<Escape, 5> kEscapes = {{
    {u'\\', '\\'},
    {u'"', '"'},
    {u'\n', 'n'},
    {u'\r', 'r'},
    {u'\t', 't'},
}};

bool IsBlank(char c) noexcept {
    return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view text) noexcept {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    // A '\r' is dropped only at the end, which lets files with CRLF line ends read like those with
    // plain line feeds.
    while (!text.empty() && (IsBlank(text.back()) || text.back() == '\r')) {
        text.remove_suffix(1);
    }
    return text;
}

int HexDigit(char c) noexcept {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Reads a whole hexadecimal number of 1..maxDigits digits.
bool ParseHex(std::string_view text, std::size_t maxDigits, std::uint32_t &value) noexcept {
    if (text.empty() || text.size() > maxDigits) {
        return false;
    }
    value = 0;
    for (const char c : text) {
        const int digit = HexDigit(c);
        if (digit < 0) {
            return false;
        }
        // Each digit moves the earlier ones up four bits: "1f" gives 1, then 16 + 15 = 31. Callers
        // allow at most 8 digits, which just fill the 32 bits. After a failure value may hold a
        // partial number.
        value = (value << 4) | static_cast<std::uint32_t>(digit);
    }
    return true;
}

// Writes text so that ParseQuoted gives back the same units. Line breaks and other control
// characters are escaped, so the result always stays on one line, as the line-by-line reader
// needs.
void AppendQuoted(std::string &out, std::u16string_view text) {
    out.push_back('"');
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        bool escaped = false;
        for (const Escape &escape : kEscapes) {
            if (escape.unit == unit) {
                out.push_back('\\');
                out.push_back(escape.letter);
                escaped = true;
                break;
            }
        }
        if (escaped) {
            continue;
        }
        const bool lead = unit >= 0xD800 && unit <= 0xDBFF;
        const bool pairedLead =
            lead && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF;
        if (pairedLead) {
            // Joins a surrogate pair into one character: D83D DE00 gives 0x10000 + (0x3D << 10) +
            // 0x200 = 0x1F600. The index then skips the second half, which would otherwise be
            // written again as a lone surrogate.
            AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else if (unit < 0x20 || unit == 0x7F || (unit >= 0xD800 && unit <= 0xDFFF)) {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\u%04X", static_cast<unsigned>(unit));
            out += buffer;
        } else {
            AppendUtf8(out, unit);
        }
    }
    out.push_back('"');
}

// Reads a quoted text at the start of line; on success line is left after the closing quote.
bool ParseQuoted(std::string_view &line, std::u16string &out, std::string &error) {
    out.clear();
    if (line.empty() || line.front() != '"') {
        error = "a quoted text was expected";
        return false;
    }
    std::size_t pos = 1;
    while (pos < line.size()) {
        const char c = line[pos];
        if (c == '"') {
            line.remove_prefix(pos + 1);
            return true;
        }
        if (c == '\\') {
            // A backslash at the very end has nothing to escape; leaving the loop reports the
            // missing closing quote.
            if (pos + 1 >= line.size()) {
                break;
            }
            const char letter = line[pos + 1];
            bool known = false;
            for (const Escape &escape : kEscapes) {
                if (escape.letter == letter) {
                    out.push_back(escape.unit);
                    known = true;
                    break;
                }
            }
            if (known) {
                pos += 2;
                continue;
            }
            std::uint32_t unit = 0;
            // The form takes six characters: backslash, 'u' and four digits. The length is checked
            // first, so substr never gives ParseHex a shortened group. Surrogate values are
            // accepted, which brings back the lone ones AppendQuoted wrote.
            if (letter == 'u' && pos + 6 <= line.size() &&
                ParseHex(line.substr(pos + 2, 4), 4, unit)) {
                out.push_back(static_cast<char16_t>(unit));
                pos += 6;
                continue;
            }
            error = "unknown escape in a quoted text";
            return false;
        }
        char32_t character = 0;
        // DecodeUtf8 moves pos past the character it read; nothing else in this branch advances
        // the loop.
        if (!DecodeUtf8(line, pos, character)) {
            error = "a quoted text is not valid UTF-8";
            return false;
        }
        if (character >= 0x10000) {
            // Splits a character above 0xFFFF into a surrogate pair: 0x1F600 leaves 0xF600, whose
            // upper part 0x3D gives D83D and whose lower ten bits 0x200 give DE00.
            character -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (character >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (character & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(character));
        }
    }
    error = "a quoted text has no closing quote";
    return false;
}

bool ParseHexBytes(std::string_view text, std::vector<BYTE> &bytes, std::string &error) {
    bytes.clear();
    text = Trim(text);
    // No text at all is valid and means empty data, as AppendHex writes it. An empty item between
    // or after commas, as in "01,,02", is refused by ParseHex below.
    if (text.empty()) {
        return true;
    }
    std::size_t pos = 0;
    while (true) {
        std::size_t end = text.find(',', pos);
        const std::string_view item =
            Trim(text.substr(pos, end == std::string_view::npos ? end : end - pos));
        std::uint32_t byte = 0;
        if (!ParseHex(item, 2, byte)) {
            error = "bad byte in hexadecimal data";
            return false;
        }
        // Checked before the byte is added, so the data never grows past kMaxValueBytes.
        if (bytes.size() >= kMaxValueBytes) {
            error = "value data too large";
            return false;
        }
        bytes.push_back(static_cast<BYTE>(byte));
        if (end == std::string_view::npos) {
            return true;
        }
        pos = end + 1;
    }
}

// Stores each unit low byte first and adds a terminating zero unit: "A" becomes 41 00 00 00.
// TextOfBytes is the reverse.
std::vector<BYTE> BytesOfText(std::u16string_view text) {
    std::vector<BYTE> bytes;
    bytes.reserve((text.size() + 1) * 2);
    for (const char16_t unit : text) {
        bytes.push_back(static_cast<BYTE>(unit & 0xFF));
        bytes.push_back(static_cast<BYTE>(unit >> 8));
    }
    bytes.push_back(0);
    bytes.push_back(0);
    return bytes;
}

// The text of a REG_SZ that the sz: form writes exactly: UTF-16 units, one terminating zero
// at the end and none before it.
bool TextOfBytes(const std::vector<BYTE> &bytes, std::u16string &text) {
    if (bytes.size() < 2 || bytes.size() % 2 != 0) {
        return false;
    }
    text.clear();
    const std::size_t units = bytes.size() / 2;
    for (std::size_t i = 0; i < units; ++i) {
        const char16_t unit = static_cast<char16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
        // A unit must be zero exactly when it is the last one. This refuses both a missing
        // terminator and a zero inside the text; AppendValue then writes the bytes as hex, so
        // nothing is lost.
        if ((unit == 0) != (i + 1 == units)) {
            return false;
        }
        if (unit != 0) {
            text.push_back(unit);
        }
    }
    return true;
}

// Picks the form by its prefix, which must be in lower case, and fills in type and data but not
// the name. On failure value may be half filled, so the caller must drop it.
bool ParseData(std::string_view data, Value &value, std::string &error) {
    if (data.starts_with("sz:")) {
        data.remove_prefix(3);
        std::u16string text;
        if (!ParseQuoted(data, text, error)) {
            return false;
        }
        if (!Trim(data).empty()) {
            error = "text after the closing quote";
            return false;
        }
        // The limit counts the stored bytes, two per unit with the terminator included: three
        // units take 8 bytes.
        if ((text.size() + 1) * 2 > kMaxValueBytes) {
            error = "value data too large";
            return false;
        }
        value.type = REG_SZ;
        value.data = BytesOfText(text);
        return true;
    }
    if (data.starts_with("dword:")) {
        std::uint32_t number = 0;
        // Leading zeros may be left out: "dword:c" is 12 and is stored as 0c 00 00 00.
        if (!ParseHex(Trim(data.substr(6)), 8, number)) {
            error = "bad dword number";
            return false;
        }
        value.type = REG_DWORD;
        value.data = {static_cast<BYTE>(number), static_cast<BYTE>(number >> 8),
                      static_cast<BYTE>(number >> 16), static_cast<BYTE>(number >> 24)};
        return true;
    }
    if (data.starts_with("hex:")) {
        value.type = REG_BINARY;
        return ParseHexBytes(data.substr(4), value.data, error);
    }
    if (data.starts_with("hex(")) {
        const std::size_t close = data.find("):");
        std::uint32_t type = 0;
        // The type is a hexadecimal number between the brackets: "hex(7):" passes "7" to ParseHex.
        // Empty brackets fail there, as it needs at least one digit.
        if (close == std::string_view::npos || !ParseHex(data.substr(4, close - 4), 8, type)) {
            error = "bad value type in hex(...)";
            return false;
        }
        value.type = type;
        return ParseHexBytes(data.substr(close + 2), value.data, error);
    }
    error = "unknown kind of value data";
    return false;
}

std::string Utf8Of(std::u16string_view text) {
    std::string out;
    Utf16ToUtf8(text, out);
    return out;
}

void AppendHex(std::string &out, DWORD type, const std::vector<BYTE> &bytes) {
    char buffer[16];
    if (type == REG_BINARY) {
        out += "hex:";
    } else {
        std::snprintf(buffer, sizeof buffer, "hex(%X):", static_cast<unsigned>(type));
        out += buffer;
    }
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        std::snprintf(buffer, sizeof buffer, i == 0 ? "%02x" : ",%02x",
                      static_cast<unsigned>(bytes[i]));
        out += buffer;
    }
}

void AppendValue(std::string &out, const Value &value) {
    if (value.name.empty()) {
        out += "@";
    } else {
        AppendQuoted(out, value.name);
    }
    out += "=";
    std::u16string text;
    // The readable forms are used only when they give back the same bytes. A REG_SZ without its
    // terminator or a REG_DWORD of three bytes falls through to hex with its type number.
    if (value.type == REG_SZ && TextOfBytes(value.data, text)) {
        out += "sz:";
        AppendQuoted(out, text);
    } else if (value.type == REG_DWORD && value.data.size() == 4) {
        // Puts the low byte first in memory at the bottom: 0c 00 00 00 gives 0000000c. The top
        // byte is widened to unsigned before the shift, which could otherwise reach the sign bit
        // of an int.
        const std::uint32_t number = value.data[0] | (value.data[1] << 8) | (value.data[2] << 16) |
                                     (static_cast<std::uint32_t>(value.data[3]) << 24);
        char buffer[24];
        std::snprintf(buffer, sizeof buffer, "dword:%08x", static_cast<unsigned>(number));
        out += buffer;
    } else {
        AppendHex(out, value.type, value.data);
    }
    out += "\n";
}

void AppendKeptLines(std::string &out, const Key &key, std::size_t afterValues, bool last) {
    for (const KeptLine &line : key.keptLines) {
        // The key may now hold fewer values than stood before the line when it was read. A line
        // kept after five values in a key that has three is then written after the third.
        const std::size_t at = std::min(line.afterValues, key.values.size());
        if (at == afterValues || (last && at > afterValues)) {
            out += line.text;
            out += "\n";
        }
    }
}

void AppendKey(std::string &out, const Key &key, const std::string &path, bool isRoot) {
    // A root with nothing of its own gets no section, while every other key gets one even when
    // empty, so that empty keys survive a rewrite.
    if (!isRoot || !key.values.empty() || !key.keptLines.empty()) {
        out += "\n[" + path + "]\n";
        for (std::size_t i = 0; i < key.values.size(); ++i) {
            AppendKeptLines(out, key, i, false);
            AppendValue(out, key.values[i]);
        }
        AppendKeptLines(out, key, key.values.size(), true);
    }
    // Written even when a root's own header is left out, and before the subkeys. A damaged header
    // among these lines makes the reader keep what follows it until the next readable section.
    for (const std::string &line : key.trailingLines) {
        out += line;
        out += "\n";
    }
    for (const Key &subkey : key.subkeys) {
        AppendKey(out, subkey, path + "\\" + Utf8Of(subkey.name), false);
    }
}

// Reads one file; keeps the state of the section being read.
class Parser {
public:
    Parser(Tree &tree, std::vector<RegistryDiagnostic> &diagnostics)
        : tree_(tree), diagnostics_(diagnostics) {}

    // Works on the trimmed line but leaves the untrimmed one in raw_, which Keep stores. Blank
    // lines are dropped everywhere, even inside a damaged block.
    void Line(std::size_t number, std::string_view raw) {
        number_ = number;
        raw_ = raw;
        std::string_view line = Trim(raw);
        if (line.empty()) {
            return;
        }
        if (line.front() == '[') {
            Section(line);
            // Section only notes what is wrong with a header; the header line itself is kept here,
            // ahead of the lines that belong to it.
            if (sectionBroken_) {
                Keep();
            }
            return;
        }
        if (sectionBroken_) {
            // Everything up to the next readable section stays with the damaged header.
            Keep();
            return;
        }
        // This test comes after the one for a damaged block, so comments inside such a block are
        // kept and only those elsewhere are dropped.
        if (line.front() == ';' || line.front() == '#') {
            return;
        }
        if (line.front() == '"' || line.front() == '@') {
            ValueLine(line);
        } else {
            Report("unrecognised line");
        }
    }

private:
    // Records a problem without keeping the line. It serves headers, which Line keeps itself, and
    // repeated values, where the line has been read and must not be written a second time.
    void Note(std::string message) {
        diagnostics_.push_back(RegistryDiagnostic{number_, sectionName_, std::move(message)});
    }

    // Records the problem of the current line and keeps the line for the next rewrite.
    void Report(std::string message) {
        Note(std::move(message));
        Keep();
    }

    // Keeps the current line: inside the section being read, after the last readable section
    // when a damaged header began a block, or before every section.
    void Keep() {
        // raw_ is only a view into the text being parsed, so the tree needs its own copy. Blanks
        // and a '\r' at the end are part of it, which lets the line return to the file unchanged.
        std::string text(raw_);
        if (current_ != nullptr) {
            // The number of values read so far marks the line's place; AppendKeptLines uses it to
            // put the line back between the same values.
            current_->keptLines.push_back(KeptLine{current_->values.size(), std::move(text)});
        } else if (lastGood_ != nullptr) {
            lastGood_->trailingLines.push_back(std::move(text));
        } else {
            tree_.leadingLines.push_back(std::move(text));
        }
    }

    void Section(std::string_view line) {
        // After one damaged header current_ is null, so a second in a row leaves lastGood_ alone
        // and both blocks hang on the same key. Adding keys can move others, so lastGood_ may be
        // used only while no readable section has followed; this step renews it in time.
        if (current_ != nullptr) {
            lastGood_ = current_;
        }
        current_ = nullptr;
        // The section counts as damaged until the last line of this method clears the flag, so
        // every early return leaves its lines to be kept.
        sectionBroken_ = true;
        sectionName_.clear();
        // Line calls this only when the first character is '['. A lone "[" fails here, so the text
        // is at least two characters long when size() - 2 is taken below.
        if (line.back() != ']') {
            Note("a section has no closing bracket");
            return;
        }
        std::u16string full;
        if (!Utf8ToUtf16(line.substr(1, line.size() - 2), full)) {
            Note("a section name is not valid UTF-8");
            return;
        }
        sectionName_ = full;
        KeyPath names;
        std::size_t pos = 0;
        while (true) {
            const std::size_t end = full.find(u'\\', pos);
            // Splits at each backslash: HKCU\A\B gives three names, the root first. Two
            // backslashes in a row give an empty name, which IsValidKeyName refuses below.
            names.push_back(full.substr(pos, end == std::u16string::npos ? end : end - pos));
            if (end == std::u16string::npos) {
                break;
            }
            pos = end + 1;
        }
        Key *key = nullptr;
        for (const RootAlias &alias : kRootAliases) {
            if (NamesEqualNoCase(std::u16string_view(names.front()), alias.name)) {
                key = &tree_.roots[alias.root];
            }
        }
        if (key == nullptr) {
            Note("a section names an unknown root; its values are skipped");
            return;
        }
        // The root does not count towards the depth.
        if (names.size() - 1 > kMaxKeyDepth) {
            Note("a section nests keys too deep; its values are skipped");
            return;
        }
        // All names are checked before any key is added, so a bad name at the end of a path leaves
        // no half-built branch in the tree.
        for (std::size_t i = 1; i < names.size(); ++i) {
            if (!IsValidKeyName(names[i])) {
                Note("a section holds an empty or invalid key name; its values are skipped");
                return;
            }
        }
        for (std::size_t i = 1; i < names.size(); ++i) {
            // Missing keys along the path are created, so [HKCU\A\B] needs no section for A before
            // it. A section that names an existing key again goes on filling that key.
            Key *next = key->FindSubkey(names[i]);
            if (next == nullptr) {
                key->subkeys.push_back(Key{names[i], {}, {}, {}, {}});
                // The address is taken only after the key is in its final place in the list.
                next = &key->subkeys.back();
            }
            key = next;
        }
        current_ = key;
        sectionBroken_ = false;
    }

    void ValueLine(std::string_view line) {
        // Line keeps the lines of damaged blocks away from here, so a null current_ means that no
        // section has come yet, and Report puts the line among the leading lines.
        if (current_ == nullptr) {
            Report("a value line comes before any section");
            return;
        }
        Value value;
        std::string error;
        // The '@' form leaves value.name empty, which is how the unnamed value is stored. A quoted
        // empty name is refused below, so that value has only one spelling.
        if (line.front() == '@') {
            line.remove_prefix(1);
        } else if (!ParseQuoted(line, value.name, error)) {
            Report(error);
            return;
        } else if (value.name.empty() || !IsValidValueName(value.name)) {
            Report("a value name is empty or invalid (use @ for the unnamed value)");
            return;
        }
        line = Trim(line);
        if (line.empty() || line.front() != '=') {
            Report("a value line has no '='");
            return;
        }
        if (!ParseData(Trim(line.substr(1)), value, error)) {
            Report(error);
            return;
        }
        // The later data replaces the earlier in place: the value keeps its position and the
        // spelling of its first name. Only Note is used, as keeping the line too would write it
        // beside the value.
        if (Value *existing = current_->FindValue(value.name)) {
            Note("a value appears twice in its key; the later line is kept");
            existing->type = value.type;
            existing->data = std::move(value.data);
            return;
        }
        current_->values.push_back(std::move(value));
    }

    Tree &tree_;
    std::vector<RegistryDiagnostic> &diagnostics_;
    std::size_t number_ = 0;
    // Goes into each diagnostic. It is empty before the first section and for a header that has no
    // closing bracket or is not valid UTF-8, but it is set for one with an unknown root.
    std::u16string sectionName_;
    std::string_view raw_;    // the current line as it stands in the file
    Key *current_ = nullptr;  // set by each section; value lines add no keys, so it stays valid
    Key *lastGood_ = nullptr; // the last key whose section could be read
    bool sectionBroken_ = false;
};

} // namespace

// Names match without regard to case. The pointer leads into the list of subkeys, so it must not
// be used after keys are added to or removed from that list.
Key *Key::FindSubkey(std::u16string_view subkeyName) noexcept {
    for (Key &key : subkeys) {
        if (NamesEqualNoCase(std::u16string_view(key.name), subkeyName)) {
            return &key;
        }
    }
    return nullptr;
}

const Key *Key::FindSubkey(std::u16string_view subkeyName) const noexcept {
    // The cast lets both forms share one search; it does no harm because the search changes
    // nothing.
    return const_cast<Key *>(this)->FindSubkey(subkeyName);
}

const Value *Key::FindValue(std::u16string_view valueName) const noexcept {
    return const_cast<Key *>(this)->FindValue(valueName);
}

Value *Key::FindValue(std::u16string_view valueName) noexcept {
    for (Value &value : values) {
        if (NamesEqualNoCase(std::u16string_view(value.name), valueName)) {
            return &value;
        }
    }
    return nullptr;
}

// A backslash would split the name in a section line and a control character could break the line.
// A ']' is allowed, since Section takes only the last character as the closing bracket: [HKCU\a]b]
// names the key "a]b". The length counts UTF-16 units.
bool IsValidKeyName(std::u16string_view name) noexcept {
    if (name.empty() || name.size() > kMaxKeyNameChars) {
        return false;
    }
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char16_t unit = name[i];
        if (unit < 0x20 || unit == u'\\') {
            return false;
        }
        // A section line holds the name as UTF-8, so surrogates must come in pairs.
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            if (i + 1 >= name.size() || name[i + 1] < 0xDC00 || name[i + 1] > 0xDFFF) {
                return false;
            }
            ++i;
        } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
            return false;
        }
    }
    return true;
}

// An empty name passes, as it stands for the unnamed value. Backslashes and lone surrogates pass
// as well, unlike in key names, because AppendQuoted escapes them.
bool IsValidValueName(std::u16string_view name) noexcept {
    if (name.size() > kMaxValueNameChars) {
        return false;
    }
    for (const char16_t unit : name) {
        if (unit < 0x20) {
            return false;
        }
    }
    return true;
}

// Replaces whatever tree held, but adds to diagnostics without clearing it. Damaged lines do not
// stop the reading: they end up in the tree as kept lines, from where FormatStore writes them
// back.
void ParseStore(std::string_view text, Tree &tree, std::vector<RegistryDiagnostic> &diagnostics) {
    tree = Tree{};
    for (std::size_t root = 0; root < kRootCount; ++root) {
        tree.roots[root].name = std::u16string(kRootNames[root]);
    }
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    Parser parser(tree, diagnostics);
    std::size_t number = 1;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        // Without a line feed end is npos and substr takes the rest, so a last line that lacks one
        // is still read.
        parser.Line(number, text.substr(0, end));
        if (end == std::string_view::npos) {
            break;
        }
        text.remove_prefix(end + 1);
        ++number;
    }
}

std::string FormatStore(const Tree &tree) {
    std::string out(kHeader);
    // Leading lines must come before the first section; after one they would be read back as part
    // of its key.
    for (const std::string &line : tree.leadingLines) {
        out += line;
        out += "\n";
    }
    for (std::size_t root = 0; root < kRootCount; ++root) {
        AppendKey(out, tree.roots[root], Utf8Of(kRootNames[root]), true);
    }
    return out;
}

namespace {

// Gathers the lines of the key and of all keys below it. Their places among the values are not
// carried over.
void CollectKeptLines(const Key &key, std::vector<std::string> &lines) {
    for (const KeptLine &line : key.keptLines) {
        lines.push_back(line.text);
    }
    lines.insert(lines.end(), key.trailingLines.begin(), key.trailingLines.end());
    for (const Key &subkey : key.subkeys) {
        CollectKeptLines(subkey, lines);
    }
}

} // namespace

std::vector<std::string> KeptLinesOf(const Tree &tree) {
    std::vector<std::string> lines = tree.leadingLines;
    for (const Key &root : tree.roots) {
        CollectKeptLines(root, lines);
    }
    // Sorting makes the result independent of where the lines stood, so SameDamage can compare two
    // lists with ==. Repeated lines stay in, so their number matters too.
    std::sort(lines.begin(), lines.end());
    return lines;
}

// Copies the unreadable lines of key and everything below it to the end of parent's trailing
// lines, so that they are still written if key is then removed. It must run while key still
// exists, and key itself is not changed.
void AdoptKeptLines(Key &parent, const Key &key) {
    std::vector<std::string> lines;
    CollectKeptLines(key, lines);
    parent.trailingLines.insert(parent.trailingLines.end(), lines.begin(), lines.end());
}

} // namespace platform::registry
