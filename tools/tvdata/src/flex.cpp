// The inflection table: parsing, formatting, writing and reading back.
#include "tvdata/flex.h"

#include "tvdata/layout.h"
#include "tvdata/read_back.h"

#include <algorithm>
#include <cstdio>

namespace tvdata {

namespace {

// Stands for ending number 0 in a paradigm. An ending whose own text is "&" therefore has to be
// written by number, which FormatFlexSource sees to.
constexpr std::string_view kNoEnding = "&";
// Starts a reference by number: "#12" is ending 12, counted from 1.
constexpr char kNumberMark = '#';

// The list's capacity when the source names none: the paradigms rounded up
// to a whole growth step (a step below 1 is refused before it gets here).
std::int16_t DefaultCapacity(const FlexSource &source) {
    // The quotient is raised by one even when the division is exact, so a full step leaves one
    // whole step spare: with a step of 4, 10 paradigms give 12, 8 also give 12 and none give 4.
    const int g = std::max<int>(source.listGrowth, 1);
    return static_cast<std::int16_t>((static_cast<int>(source.paradigms.size()) / g + 1) * g);
}

// Tests whether a capacity is present, not its value, so a zero or negative one read by DecodeFlex
// goes back out unchanged.
std::int16_t Capacity(const FlexSource &source) {
    return source.listCapacity ? *source.listCapacity : DefaultCapacity(source);
}

// The list grows by its step whenever it is full: a step below 1 never makes room.
Status CheckGrowth(std::int16_t growth) {
    // Run by the parser, the encoder and the decoder. In EncodeFlex it has to come before the
    // rounding there, which divides by the step.
    if (growth >= 1) {
        return Status::Ok();
    }
    return Status::Error("the growth step of the paradigm list is " + std::to_string(growth) +
                         "; it must be at least 1");
}

// Fills the referenced source one line at a time. Endings and paradigms get their numbers from the
// order in which they arrive, so the order of the lines is part of the data. The source has to
// outlive the parser.
struct FlexParser {
    FlexSource &source;
    // Decides how the text of endings and gender codes becomes bytes; Line does not set it when it
    // meets the "encoding" keyword.
    Encoding encoding = Encoding::Bytes;

    // Parses in the widest type and then narrows without a further check, so the bounds a caller
    // passes must fit T. On failure the output keeps its old value and the message gains the line
    // number.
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

    // The number of an ending named in a paradigm, appending it when new.
    Status Token(const SourceLine &line, const std::string &token, std::uint16_t &number) {
        if (token == kNoEnding) {
            number = 0;
            return Status::Ok();
        }
        // The upper bound is the format's limit, not the endings known so far, so a paradigm may
        // name an ending that a later line adds. EncodeFlex makes the final check, once the list
        // is complete.
        if (token[0] == kNumberMark) {
            return Number(line, std::string_view(token).substr(1), 1, kMaxFlexEndings, number);
        }
        std::string text;
        // Decoding comes before the search because the list holds decoded text; comparing the
        // written form could miss an ending that is already there.
        if (Status s = DecodeValue(token, encoding, text); !s) {
            return LineError(line.number, s.message);
        }
        // The first match wins, so of two equal endings only the lower number can be reached by
        // text. FormatFlexSource relies on this when it chooses between text and "#n".
        const auto found = std::find(source.endings.begin(), source.endings.end(), text);
        if (found == source.endings.end()) {
            source.endings.push_back(text);
            // Numbers start at 1, so the size after the append is the new ending's number: the
            // first one added to an empty list is 1.
            number = static_cast<std::uint16_t>(source.endings.size());
        } else {
            number = static_cast<std::uint16_t>(found - source.endings.begin() + 1);
        }
        return Status::Ok();
    }

    Status Paradigm(const SourceLine &line) {
        // Without a colon the whole value becomes the head, so "5 missing" splits into the two
        // words tested below, while "5: a b" leaves only "5".
        const std::size_t colon = line.value.find(':');
        const std::vector<std::string> head = SplitWords(line.value.substr(0, colon));
        // The file stores no paradigm numbers, only their order. The source must therefore count
        // 1, 2, 3 without gaps, and a hole has to be stated with "missing".
        std::size_t expected = source.paradigms.size() + 1;
        std::size_t number = 0;
        // The upper bound is the largest signed 16-bit value, because DecodeFlex reads the
        // paradigm count as signed.
        if (head.empty() || !Number(line, head[0], 1, 0x7FFF, number)) {
            return LineError(line.number, "a paradigm line starts with its number");
        }
        if (number != expected) {
            return LineError(line.number, "paradigm " + std::to_string(expected) +
                                              " expected, not " + std::to_string(number));
        }
        FlexParadigmSource paradigm;
        if (head.size() == 2 && head[1] == "missing" && colon == std::string::npos) {
            paradigm.missing = true;
        } else if (head.size() != 1 || colon == std::string::npos) {
            return LineError(line.number,
                             "write \"paradigm N: endings\" or \"paradigm N missing\"");
        } else {
            // Nothing after the colon gives a paradigm with no forms, which is not the same as a
            // missing one: EncodeFlex writes it with the tag and a count of 0.
            for (const std::string &token : SplitWords(line.value.substr(colon + 1))) {
                std::uint16_t ending = 0;
                if (Status s = Token(line, token, ending); !s) {
                    return s;
                }
                paradigm.endingNumbers.push_back(ending);
            }
        }
        source.paradigms.push_back(std::move(paradigm));
        return Status::Ok();
    }

    Status Line(const SourceLine &line) {
        if (line.keyword == "encoding") {
            return Status::Ok();
        }
        if (line.keyword == "bases") {
            const auto words = SplitWords(line.value);
            if (words.size() != kFlexBases) {
                return LineError(line.number, "bases takes 18 numbers");
            }
            for (int k = 0; k < kFlexBases; ++k) {
                if (Status s = Number(line, words[k], -32768, 32767, source.bases[k]); !s) {
                    return s;
                }
            }
            return Status::Ok();
        }
        if (line.keyword == "gender") {
            // Only the first blank separates the number from the code; whatever follows goes to
            // DecodeValue in one piece, further blanks included.
            const std::size_t blank = line.value.find(' ');
            int n = 0;
            if (blank == std::string::npos ||
                !Number(line, line.value.substr(0, blank), 1, kFlexGenderCodes, n)) {
                return LineError(line.number, "write \"gender N XY\" with N from 1 to 300");
            }
            std::string code;
            if (Status s = DecodeValue(line.value.substr(blank + 1), encoding, code); !s) {
                return LineError(line.number, s.message);
            }
            // Measured after decoding, since the file has exactly two bytes for each code however
            // many characters the source needs to write them.
            if (code.size() != 2) {
                return LineError(line.number, "a gender code has two characters");
            }
            // Code N takes bytes 2(N-1) and 2(N-1)+1, so code 3 goes to bytes 4 and 5.
            source.gender[2 * (n - 1)] = static_cast<std::uint8_t>(code[0]);
            source.gender[2 * (n - 1) + 1] = static_cast<std::uint8_t>(code[1]);
            return Status::Ok();
        }
        if (line.keyword == "table") {
            const auto words = SplitWords(line.value);
            if (words.size() > kFlexTableSize) {
                return LineError(line.number, "the table has at most 128 bytes");
            }
            // A shorter list leaves the remaining bytes as they were, which is what lets
            // FormatFlexSource drop the zeros at the end.
            for (std::size_t k = 0; k < words.size(); ++k) {
                if (Status s = Number(line, words[k], 0, 0xFF, source.table[k]); !s) {
                    return s;
                }
            }
            return Status::Ok();
        }
        if (line.keyword == "stamp") {
            return Number(line, line.value, 0, 0xFFFFFFFF, source.stamp);
        }
        if (line.keyword == "ending") {
            std::string text;
            if (Status s = DecodeValue(line.value, encoding, text); !s) {
                return LineError(line.number, s.message);
            }
            // Appended without looking for an equal one, unlike in Token: a file may hold the same
            // ending twice, and merging them would shift the numbers of those that follow.
            source.endings.push_back(std::move(text));
            return Status::Ok();
        }
        if (line.keyword == "paradigm-list") {
            const auto words = SplitWords(line.value);
            // Read into a local first, so that the optional capacity is set only when both numbers
            // are valid.
            std::int16_t capacity = 0;
            if (words.size() != 2 || !Number(line, words[0], -32768, 32767, capacity) ||
                !Number(line, words[1], -32768, 32767, source.listGrowth)) {
                return LineError(line.number, "write \"paradigm-list CAPACITY GROWTH\"");
            }
            source.listCapacity = capacity;
            if (Status s = CheckGrowth(source.listGrowth); !s) {
                return LineError(line.number, s.message);
            }
            return Status::Ok();
        }
        if (line.keyword == "paradigm") {
            return Paradigm(line);
        }
        return LineError(line.number, "unknown keyword \"" + line.keyword + "\"");
    }
};

} // namespace

// Starts from an empty source, so nothing of an earlier parse remains. After an error the source
// may hold the lines read up to that point.
Status ParseFlexSource(std::string_view text, FlexSource &source) {
    source = FlexSource{};
    FlexParser parser{source};
    return ParseSourceLines(text, parser, source.encoding);
}

// Writes the fixed tables, the endings, the list header, the paradigms and the stamp, in the order
// DecodeFlex reads them. An error found once writing has begun leaves a partial file in the bytes,
// so the result counts only when the status is good.
Status EncodeFlex(const FlexSource &source, std::vector<std::uint8_t> &bytes) {
    if (source.endings.size() > kMaxFlexEndings) {
        return Status::Error("more than " + std::to_string(kMaxFlexEndings) + " endings");
    }
    if (Status s = CheckGrowth(source.listGrowth); !s) {
        return s;
    }
    const int growth = source.listGrowth;
    const int count = static_cast<int>(source.paradigms.size());
    // The count is rounded up to whole steps before the comparison: 10 paradigms with a step of 4
    // occupy 12 slots, and that 12 must stay below the limit.
    if (((count + growth - 1) / growth) * growth >= kFlexListSlots) {
        return Status::Error("too many paradigms for the list's growth step");
    }
    bytes.clear();
    tvformats::PutFlexHead(bytes, {source.bases, source.gender, source.table});
    PutU16(bytes, static_cast<std::uint16_t>(source.endings.size()));
    for (const std::string &ending : source.endings) {
        // The length is stored in a single byte ahead of the text.
        if (ending.size() > 255) {
            return Status::Error("the ending \"" + ending + "\" is longer than 255 characters");
        }
        PutU8(bytes, static_cast<std::uint8_t>(ending.size()));
        bytes.insert(bytes.end(), ending.begin(), ending.end());
    }
    PutU16(bytes, static_cast<std::uint16_t>(count));
    // The cast keeps the bit pattern of a negative capacity, and DecodeFlex casts it back: -1 is
    // stored as 0xFFFF.
    PutU16(bytes, static_cast<std::uint16_t>(Capacity(source)));
    PutU16(bytes, static_cast<std::uint16_t>(source.listGrowth));
    for (std::size_t p = 0; p < source.paradigms.size(); ++p) {
        const FlexParadigmSource &paradigm = source.paradigms[p];
        if (paradigm.missing) {
            // A record of another tag is only its tag: the reader steps over these two bytes.
            PutU16(bytes, 0);
            continue;
        }
        if (paradigm.endingNumbers.size() > 0xFFFF) {
            return Status::Error("paradigm " + std::to_string(p + 1) + " has too many forms");
        }
        PutU16(bytes, kFlexParadigmTag);
        PutU16(bytes, static_cast<std::uint16_t>(paradigm.endingNumbers.size()));
        for (const std::uint16_t number : paradigm.endingNumbers) {
            // Checked here because "#n" may come before the ending it names. Number 0, no ending,
            // passes.
            if (number > source.endings.size()) {
                return Status::Error("paradigm " + std::to_string(p + 1) + " names ending " +
                                     std::to_string(number) + " of " +
                                     std::to_string(source.endings.size()));
            }
            PutU16(bytes, number);
        }
    }
    PutU32(bytes, source.stamp);
    // The stamp is found by its distance from the end of the file, not from the paradigms. Its
    // four bytes are already written, so the zeros fill the rest of that distance.
    bytes.resize(bytes.size() + kFlexStampDistance - 4, 0);
    return Status::Ok();
}

// Reads front to back, asking for the bytes of each piece before taking them. The position
// therefore stays within the file, and the subtraction in the size check cannot wrap around.
Status DecodeFlex(std::span<const std::uint8_t> bytes, FlexSource &source) {
    source = FlexSource{};
    std::size_t position = 0;
    auto need = [&](std::size_t n, const char *what) {
        return n <= bytes.size() - position
                   ? Status::Ok()
                   : Status::Error(std::string("the file ends inside ") + what);
    };
    // Does no check of its own; a call to need has to cover the two bytes first.
    auto u16 = [&] {
        position += 2;
        return GetU16(bytes, position - 2);
    };
    // The extra two bytes are the ending count, read right after the fixed tables.
    if (Status s = need(tvformats::kFlexHeadSize + 2, "the fixed tables"); !s) {
        return s;
    }
    tvformats::FlexHead head;
    tvformats::ReadFlexHead(bytes, head);
    source.bases = head.bounds;
    source.gender = head.gender;
    source.table = head.table;
    position = tvformats::kFlexHeadSize;
    const std::uint16_t endingCount = u16();
    for (int e = 0; e < endingCount; ++e) {
        if (Status s = need(1, "the endings"); !s) {
            return s;
        }
        const std::uint8_t n = bytes[position++];
        if (Status s = need(n, "the endings"); !s) {
            return s;
        }
        source.endings.emplace_back(bytes.begin() + position, bytes.begin() + position + n);
        position += n;
    }
    if (Status s = need(6, "the paradigm list"); !s) {
        return s;
    }
    // Read as signed, so a stored 0xFFFF becomes -1 and is refused below instead of being taken
    // for 65535 paradigms.
    const auto count = static_cast<std::int16_t>(u16());
    source.listCapacity = static_cast<std::int16_t>(u16());
    source.listGrowth = static_cast<std::int16_t>(u16());
    if (count < 0) {
        return Status::Error("the paradigm list counts " + std::to_string(count) + " paradigms");
    }
    if (Status s = CheckGrowth(source.listGrowth); !s) {
        return s;
    }
    for (int p = 0; p < count; ++p) {
        if (Status s = need(2, "the paradigms"); !s) {
            return s;
        }
        FlexParadigmSource paradigm;
        // A record with any other tag takes up just these two bytes. The tag's value is not kept,
        // and EncodeFlex writes 0 in its place.
        if (u16() != kFlexParadigmTag) {
            paradigm.missing = true;
        } else {
            if (Status s = need(2, "the paradigms"); !s) {
                return s;
            }
            const std::uint16_t n = u16();
            if (Status s = need(2u * n, "the paradigms"); !s) {
                return s;
            }
            for (int f = 0; f < n; ++f) {
                paradigm.endingNumbers.push_back(u16());
            }
        }
        source.paradigms.push_back(std::move(paradigm));
    }
    if (bytes.size() - position < kFlexStampDistance) {
        return Status::Error("the file ends before its stamp");
    }
    // Located from the end, so bytes between the last paradigm and the stamp do not cause an error
    // here. DumpFlexBytes compares the whole file with a rebuilt one for that.
    source.stamp = GetU32(bytes, bytes.size() - kFlexStampDistance);
    return Status::Ok();
}

// Writes text that ParseFlexSource turns back into the same tables. The endings come before the
// paradigms, so that Token finds each one under its old number and does not append it.
std::string FormatFlexSource(const FlexSource &s) {
    const Encoding e = s.encoding;
    std::string out = "encoding " + std::string(EncodingName(e)) + "\n";
    out += "stamp " + Hex(s.stamp, 8) + "\nbases";
    for (const std::int16_t base : s.bases) {
        out += " " + std::to_string(base);
    }
    out += "\n";
    for (int n = 1; n <= kFlexGenderCodes; ++n) {
        const std::uint8_t a = s.gender[2 * (n - 1)];
        const std::uint8_t b = s.gender[2 * (n - 1) + 1];
        // A pair of zero bytes is left out, as an unset code; a pair with a single zero is still
        // written.
        if (a != 0 || b != 0) {
            const char code[2] = {static_cast<char>(a), static_cast<char>(b)};
            std::string text = EncodeValue(std::string_view(code, 2), e);
            out += "gender " + std::to_string(n) + " " + text + "\n";
        }
    }
    std::size_t used = s.table.size();
    // Only zeros at the end may go, since a byte's place in the line is its index: 1 0 5 0 0 is
    // written as 1 0 5.
    while (used > 0 && s.table[used - 1] == 0) {
        --used;
    }
    if (used > 0) {
        out += "table";
        for (std::size_t k = 0; k < used; ++k) {
            out += " " + Hex(s.table[k], 2);
        }
        out += "\n";
    }
    for (const std::string &ending : s.endings) {
        out += "ending " + EncodeValue(ending, e) + "\n";
    }
    // The capacity is written even when the source gave none, so the default becomes a fixed
    // number in the text.
    out +=
        "paradigm-list " + std::to_string(Capacity(s)) + " " + std::to_string(s.listGrowth) + "\n";
    for (std::size_t p = 0; p < s.paradigms.size(); ++p) {
        const FlexParadigmSource &paradigm = s.paradigms[p];
        out += "paradigm " + std::to_string(p + 1);
        if (paradigm.missing) {
            out += " missing\n";
            continue;
        }
        out += ":";
        for (const std::uint16_t number : paradigm.endingNumbers) {
            out += " ";
            if (number == 0) {
                out += kNoEnding;
                continue;
            }
            const std::string *text = number <= s.endings.size() ? &s.endings[number - 1] : nullptr;
            // Text may stand for the number only if Token's search would come back to it. With the
            // endings "a", "b", "a", number 3 finds the first "a" at index 0 instead of 2, so it
            // is written as "#3". An empty ending also goes by number, since it would leave no
            // word on the line.
            const bool byText =
                text != nullptr && !text->empty() &&
                std::find(s.endings.begin(), s.endings.end(), *text) - s.endings.begin() ==
                    number - 1;
            std::string written = byText ? EncodeValue(*text, e) : std::string();
            // These spellings would be read as something else: "&" as no ending, a leading "#" as
            // a number, and a blank would split the ending into two words.
            if (byText && written != kNoEnding && written[0] != kNumberMark &&
                written.find(' ') == std::string::npos) {
                out += written;
            } else {
                out += kNumberMark + std::to_string(number);
            }
        }
        out += "\n";
    }
    return out;
}

// Each step runs only if the one before it succeeded, so a source that fails to parse or encode
// does not reach the write to the output path.
Status BuildFlexFromText(std::string_view text, const std::filesystem::path &out,
                         const BuildOptions &options) {
    FlexSource source;
    std::vector<std::uint8_t> bytes;
    Status status = ParseFlexSource(text, source);
    if (status) {
        status = EncodeFlex(source, bytes);
    }
    if (status) {
        status = ApplyDamage(bytes, options.damage);
    }
    if (status) {
        status = WriteFileBytes(out, bytes);
    }
    return status;
}

namespace {

// A paradigm names its endings by number; one beyond the endings has no source form.
Status CheckEndingNumbers(const FlexSource &source) {
    // Runs before the text is made, so that the message can name the form as well as the paradigm.
    // Number 0 passes, and a missing paradigm has no numbers to check.
    for (std::size_t p = 0; p < source.paradigms.size(); ++p) {
        const std::vector<std::uint16_t> &numbers = source.paradigms[p].endingNumbers;
        for (std::size_t f = 0; f < numbers.size(); ++f) {
            if (numbers[f] > source.endings.size()) {
                return Status::Error("the source cannot write paradigm " + std::to_string(p + 1) +
                                     ": form " + std::to_string(f + 1) + " names ending " +
                                     std::to_string(numbers[f]) + " of " +
                                     std::to_string(source.endings.size()));
            }
        }
    }
    return Status::Ok();
}

// The part of a table file that holds a byte, walked as the reader walks it.
std::string FlexRecordAt(std::span<const std::uint8_t> bytes, std::size_t offset) {
    // Offsets of the fixed tables, two bytes for each base and each gender code. With 18 bases,
    // 300 codes and 128 table bytes they are 36, 636 and 764.
    constexpr std::size_t kGender = 2 * kFlexBases;
    constexpr std::size_t kTable = kGender + 2 * kFlexGenderCodes;
    constexpr std::size_t kEndings = kTable + kFlexTableSize;
    if (offset < kGender) {
        return "the bases";
    }
    if (offset < kTable) {
        // Offset 40 lies 4 bytes into the codes and so belongs to code 3, matching the "gender N"
        // line of the source.
        return "gender code " + std::to_string((offset - kGender) / 2 + 1);
    }
    // The two bytes added here are the ending count, which is reported as part of the table.
    if (offset < kEndings + 2) {
        return "the table";
    }
    std::size_t position = kEndings + 2;
    const std::uint16_t endingCount = GetU16(bytes, kEndings);
    for (int e = 0; e < endingCount && position < bytes.size(); ++e) {
        // Steps over the length byte and the text, so an ending of 3 characters moves the position
        // by 4.
        position += 1 + bytes[position];
        if (offset < position) {
            return "ending " + std::to_string(e + 1);
        }
    }
    // Steps over the count, capacity and growth; the count is then read from 6 bytes back.
    position += 6;
    if (offset < position || position > bytes.size()) {
        return "the paradigm list";
    }
    const auto count = static_cast<std::int16_t>(GetU16(bytes, position - 6));
    for (int p = 0; p < count && position + 2 <= bytes.size(); ++p) {
        std::size_t end = position + 2;
        if (GetU16(bytes, position) == kFlexParadigmTag && end + 2 <= bytes.size()) {
            // A full record is the tag, the form count and two bytes for each form: 3 forms make
            // 10 bytes.
            end += 2 + 2 * std::size_t{GetU16(bytes, end)};
        }
        if (offset < end) {
            return "paradigm " + std::to_string(p + 1);
        }
        position = end;
    }
    return "the bytes after the paradigms";
}

} // namespace

// Proves the text before handing it out: the bytes are decoded and formatted, the text is parsed
// and encoded again, and the result is compared with the input. The caller's text changes only
// when the comparison succeeds.
Status DumpFlexBytes(std::span<const std::uint8_t> bytes, Encoding encoding, std::string &text) {
    FlexSource source;
    if (Status s = DecodeFlex(bytes, source); !s) {
        return s;
    }
    if (Status s = CheckEndingNumbers(source); !s) {
        return s;
    }
    // Set after decoding, because DecodeFlex resets the source and the file does not record an
    // encoding.
    source.encoding = encoding;
    std::string dumped = FormatFlexSource(source);
    FlexSource again;
    std::vector<std::uint8_t> rebuilt;
    Status status = ParseFlexSource(dumped, again);
    if (status) {
        status = EncodeFlex(again, rebuilt);
    }
    if (!status) {
        return Status::Error("the source cannot write the file: " + status.message);
    }
    // The callback turns an offset into the name of a record, looked up in the original bytes,
    // which DecodeFlex has already accepted.
    status = CompareReadBack(bytes, rebuilt,
                             [bytes](std::size_t offset) { return FlexRecordAt(bytes, offset); });
    if (status) {
        text = std::move(dumped);
    }
    return status;
}

Status DumpFlex(const std::filesystem::path &in, Encoding encoding, std::string &text) {
    std::vector<std::uint8_t> bytes;
    Status status = ReadFileBytes(in, bytes);
    return status ? DumpFlexBytes(bytes, encoding, text) : status;
}

} // namespace tvdata
