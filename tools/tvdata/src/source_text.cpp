/*
 * Reads the line-based source text and converts its values between raw bytes and readable
 * characters. SplitSourceLines cuts the text into numbered pairs of keyword and value,
 * FindEncoding picks the encoding, and DecodeValue turns a value into bytes; EncodeValue and
 * EncodeWord go the other way. One table of encodings serves both directions. Problems come back
 * as a Status, and LineError puts the line number in front of the message.
 */
#include "tvdata/source_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>

namespace tvdata {

namespace {

// The characters 0x80 to 0xFF of the two code pages.
constexpr std::array<char16_t, 128> kCp866High = {
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B,
    0x041C, 0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F, 0x0430, 0x0431, 0x0432, 0x0433,
    0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B,
    0x044C, 0x044D, 0x044E, 0x044F, 0x0401, 0x0451, 0x0404, 0x0454, 0x0407, 0x0457, 0x040E, 0x045E,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x2116, 0x00A4, 0x25A0, 0x00A0};

// Entry k belongs to byte 0x80 + k. DecodeValue takes the first match, so a character must not
// occur twice, or its second byte would not survive a round trip.
constexpr std::array<char16_t, 128> kCp850High = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0, 0x00A9, 0x2563, 0x2551, 0x2557,
    0x255D, 0x00A2, 0x00A5, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4, 0x00F0, 0x00D0, 0x00CA, 0x00CB,
    0x00C8, 0x0131, 0x00CD, 0x00CE, 0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE, 0x00DE, 0x00DA, 0x00DB, 0x00D9,
    0x00FD, 0x00DD, 0x00AF, 0x00B4, 0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0};

struct EncodingRow {
    Encoding encoding;
    std::string_view name;
    // Null when the encoding maps no characters. Bytes from 0x80 up are then written as escapes
    // and read as they stand.
    const std::array<char16_t, 128> *high;
};

constexpr EncodingRow kEncodings[] = {
    {Encoding::Bytes, "bytes", nullptr},
    {Encoding::Oem866, "oem866", &kCp866High},
    {Encoding::Oem850, "oem850", &kCp850High},
};

// A value without a row falls back to row 0, so the "bytes" row has to stay first.
const EncodingRow &RowOf(Encoding encoding) {
    for (const EncodingRow &row : kEncodings) {
        if (row.encoding == encoding) {
            return row;
        }
    }
    return kEncodings[0];
}

// Gives -1 for anything but a hex digit, so a caller has to test the result before using it.
int HexDigit(char c) {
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

// One UTF-8 character from text at i; false for a malformed sequence.
bool NextUtf8(std::string_view text, std::size_t &i, char32_t &c) {
    // i must lie inside the text. It moves on only after the whole character was read, so a failed
    // call leaves it at the first byte.
    const auto b0 = static_cast<unsigned char>(text[i]);
    int extra = 0;
    if (b0 < 0x80) {
        c = b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        // The lead byte gives its low bits and the number of bytes to follow. For 0xD0 0x90, the
        // first leaves 0x10 with one byte to come, the second adds 0x10, and (0x10 << 6) | 0x10 is
        // 0x410.
        c = b0 & 0x1F;
        extra = 1;
    } else if ((b0 & 0xF0) == 0xE0) {
        c = b0 & 0x0F;
        extra = 2;
    } else if ((b0 & 0xF8) == 0xF0) {
        c = b0 & 0x07;
        extra = 3;
    } else {
        return false;
    }
    // Keeps the loop below inside the text: a two-byte character whose first byte is the last of
    // the text is refused here.
    if (i + extra >= text.size() && extra > 0) {
        return false;
    }
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(text[i + k]);
        if ((b & 0xC0) != 0x80) {
            return false;
        }
        c = (c << 6) | (b & 0x3F);
    }
    i += 1 + extra;
    return true;
}

// Three bytes are enough, because the characters come from the char16_t tables and so are at most
// 0xFFFF. 0x2591 gives 0xE2 0x96 0x91.
void AppendUtf8(std::string &out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

void AppendHexEscape(std::string &out, unsigned char byte) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    out += "\\x";
    out += kDigits[byte >> 4];
    out += kDigits[byte & 0x0F];
}

} // namespace

std::optional<Encoding> EncodingByName(std::string_view name) {
    for (const EncodingRow &row : kEncodings) {
        if (row.name == name) {
            return row.encoding;
        }
    }
    return std::nullopt;
}

std::string_view EncodingName(Encoding encoding) {
    return RowOf(encoding).name;
}

std::vector<SourceLine> SplitSourceLines(std::string_view source) {
    std::vector<SourceLine> lines;
    int number = 0;
    std::size_t start = 0;
    while (start <= source.size()) {
        std::size_t end = source.find('\n', start);
        if (end == std::string_view::npos) {
            end = source.size();
        }
        std::string_view line = source.substr(start, end - start);
        // Counted before empty lines and comments are skipped, so an error names the line as an
        // editor shows it.
        ++number;
        // After the last line end is the size of the text, so start passes it and the loop stops.
        start = end + 1;
        // Drops the carriage return of a CRLF line end, which would otherwise stick to the keyword
        // or value.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        const std::size_t first = line.find_first_not_of(" \t");
        // Only a # that opens the line makes a comment; a later one belongs to the keyword or
        // value.
        if (first == std::string_view::npos || line[first] == '#') {
            continue;
        }
        line.remove_prefix(first);
        SourceLine parsed;
        parsed.number = number;
        // Only the first blank separates, and a tab does not. Further blanks stay in the value,
        // trailing ones included.
        const std::size_t blank = line.find(' ');
        parsed.keyword = std::string(line.substr(0, blank));
        if (blank != std::string_view::npos) {
            parsed.value = std::string(line.substr(blank + 1));
        }
        lines.push_back(std::move(parsed));
    }
    return lines;
}

Status LineError(int line, std::string_view message) {
    return Status::Error("line " + std::to_string(line) + ": " + std::string(message));
}

// The last encoding line wins, and without one the text is read as plain bytes.
Status FindEncoding(const std::vector<SourceLine> &lines, Encoding &encoding) {
    encoding = Encoding::Bytes;
    for (const SourceLine &line : lines) {
        if (line.keyword == "encoding") {
            const auto found = EncodingByName(line.value);
            if (!found) {
                return LineError(line.number, "unknown encoding \"" + line.value + "\"");
            }
            encoding = *found;
        }
    }
    return Status::Ok();
}

// Escapes are handled first and give raw bytes in each encoding, past the code page. On failure,
// bytes holds what was decoded before the bad place.
Status DecodeValue(std::string_view value, Encoding encoding, std::string &bytes) {
    bytes.clear();
    const EncodingRow &row = RowOf(encoding);
    std::size_t i = 0;
    while (i < value.size()) {
        if (value[i] == '\\') {
            if (i + 1 < value.size() && value[i + 1] == '\\') {
                bytes += '\\';
                i += 2;
                continue;
            }
            // Both digits must lie inside the value, hence i + 3. The escape \x41 gives 4 * 16 + 1
            // = 65.
            if (i + 3 < value.size() && value[i + 1] == 'x' && HexDigit(value[i + 2]) >= 0 &&
                HexDigit(value[i + 3]) >= 0) {
                bytes += static_cast<char>(HexDigit(value[i + 2]) * 16 + HexDigit(value[i + 3]));
                i += 4;
                continue;
            }
            return Status::Error("bad escape in \"" + std::string(value) + "\"");
        }
        if (row.high == nullptr) {
            bytes += value[i++];
            continue;
        }
        char32_t c = 0;
        if (!NextUtf8(value, i, c)) {
            return Status::Error("malformed UTF-8 in \"" + std::string(value) + "\"");
        }
        // Below 0x80 a character is its own byte, so only the upper half needs a search in the
        // table.
        if (c < 0x80) {
            bytes += static_cast<char>(c);
            continue;
        }
        int found = -1;
        for (int k = 0; k < 128 && found < 0; ++k) {
            if ((*row.high)[k] == c) {
                found = k;
            }
        }
        if (found < 0) {
            return Status::Error("a character of \"" + std::string(value) + "\" is not in " +
                                 std::string(row.name));
        }
        bytes += static_cast<char>(0x80 + found);
    }
    return Status::Ok();
}

namespace {

// Escapes control characters, backslashes and those blanks that would be lost or would split a
// word. " a b " becomes "\x20a b\x20", and with everyBlank "\x20a\x20b\x20".
std::string Escape(std::string_view bytes, Encoding encoding, bool everyBlank) {
    const EncodingRow &row = RowOf(encoding);
    std::string out;
    // For a string of blanks alone both searches give npos, and each blank then counts as an edge.
    const std::size_t firstKept = bytes.find_first_not_of(' ');
    const std::size_t lastKept = bytes.find_last_not_of(' ');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        const bool edgeBlank = b == ' ' && (everyBlank || firstKept == std::string_view::npos ||
                                            i < firstKept || i > lastKept);
        if (b < 0x20 || b == 0x7F || b == '\\' || edgeBlank) {
            AppendHexEscape(out, b);
        } else if (b < 0x80) {
            out += static_cast<char>(b);
        } else if (row.high == nullptr) {
            AppendHexEscape(out, b);
        } else {
            AppendUtf8(out, (*row.high)[b - 0x80]);
        }
    }
    return out;
}

} // namespace

std::string EncodeValue(std::string_view bytes, Encoding encoding) {
    return Escape(bytes, encoding, false);
}

// Meant for text that SplitWords cuts at blanks, where an inner blank must be escaped too.
std::string EncodeWord(std::string_view bytes, Encoding encoding) {
    return Escape(bytes, encoding, true);
}

// Takes decimal or 0x hexadecimal after an optional minus, so "-0x10" is -16. value is set before
// the range test and so changes even when the number is refused as out of range.
Status ParseNumber(std::string_view text, long long minimum, long long maximum, long long &value) {
    int base = 10;
    std::string_view digits = text;
    bool negative = false;
    if (!digits.empty() && digits[0] == '-') {
        negative = true;
        digits.remove_prefix(1);
    }
    // A bare "0x" has no digits after it, so it stays decimal and fails at the x.
    if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        base = 16;
        digits.remove_prefix(2);
    }
    long long parsed = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), parsed, base);
    // The number must use up the whole text, so "12a" is refused. One too large for long long ends
    // here as well.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
        return Status::Error("\"" + std::string(text) + "\" is not a number");
    }
    value = negative ? -parsed : parsed;
    if (value < minimum || value > maximum) {
        return Status::Error("\"" + std::string(text) + "\" is outside " + std::to_string(minimum) +
                             ".." + std::to_string(maximum));
    }
    return Status::Ok();
}

// A run of blanks is one separator and yields no empty words. A tab counts as part of a word.
std::vector<std::string> SplitWords(std::string_view value) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < value.size()) {
        const std::size_t start = value.find_first_not_of(' ', i);
        if (start == std::string_view::npos) {
            break;
        }
        // For the last word find gives npos, which min turns into the end of the value.
        const std::size_t end = std::min(value.find(' ', start), value.size());
        words.emplace_back(value.substr(start, end - start));
        i = end;
    }
    return words;
}

// digits is a minimum width: Hex(26, 4) gives 0x001A, and a longer value is not cut to 4 digits.
// The buffer has room for 0x, the 16 digits of a 64-bit value and the closing zero, 19 characters
// in all.
std::string Hex(unsigned long long value, int digits) {
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "0x%0*llX", digits, value);
    return buffer;
}

} // namespace tvdata
