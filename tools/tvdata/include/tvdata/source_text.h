// Reading and writing the readable sources: lines of a keyword and a value,
// escapes, numbers and the 8-bit code pages that values are converted to.
#pragma once

#include "tvdata/status.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tvdata {

// How the characters of values are stored: as the bytes of the source, or
// converted from UTF-8 to code page 866 or 850.
enum class Encoding { Bytes, Oem866, Oem850 };

std::optional<Encoding> EncodingByName(std::string_view name);
std::string_view EncodingName(Encoding encoding);

struct SourceLine {
    int number = 0;      // 1-based line number in the source
    std::string keyword; // first word of the line
    std::string value;   // the rest after the single blank that ends the keyword
};

// The non-empty, non-comment lines (a comment line starts with '#'), with
// their leading blanks removed.
std::vector<SourceLine> SplitSourceLines(std::string_view source);

// Finds an "encoding" line and gives its encoding (Bytes without one).
Status FindEncoding(const std::vector<SourceLine> &lines, Encoding &encoding);

// Turns a value into stored bytes: "\xHH" is that byte, "\\" a backslash,
// everything else is taken as UTF-8 and converted to the encoding.
Status DecodeValue(std::string_view value, Encoding encoding, std::string &bytes);

// The readable form of stored bytes, escaping what DecodeValue would not give
// back (controls, backslashes, characters outside the encoding) and leading
// and trailing blanks.
std::string EncodeValue(std::string_view bytes, Encoding encoding);

// The same for a value that stands among other words on its line: every blank
// is escaped, so that the value stays one word.
std::string EncodeWord(std::string_view bytes, Encoding encoding);

// A decimal or 0x-hexadecimal number within [minimum, maximum].
Status ParseNumber(std::string_view text, long long minimum, long long maximum, long long &value);

// Splits a value at runs of blanks.
std::vector<std::string> SplitWords(std::string_view value);

// "line N: " and the message.
Status LineError(int line, std::string_view message);

// A number as "0x" and at least that many upper-case hexadecimal digits.
std::string Hex(unsigned long long value, int digits);

// Reads a whole source: finds its encoding (stored in both the parser and
// encoding), then hands every line to parser.Line, stopping at the first error.
template <typename Parser>
Status ParseSourceLines(std::string_view text, Parser &parser, Encoding &encoding) {
    const std::vector<SourceLine> lines = SplitSourceLines(text);
    if (Status status = FindEncoding(lines, parser.encoding); !status) {
        return status;
    }
    encoding = parser.encoding;
    for (const SourceLine &line : lines) {
        if (Status status = parser.Line(line); !status) {
            return status;
        }
    }
    return Status::Ok();
}

} // namespace tvdata
