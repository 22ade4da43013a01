/*
 * Expands packed dictionary entries and builds them. UnpackEntry first makes the plain copy of the
 * record, then, if the last pair carries the mark, lets UnpackRegion decode the region on a second
 * copy and takes that over only when it succeeds. PackEntry splits the translation into parts,
 * keeps up to ten in the plain text and codes the rest, with the code tail, into the region. Both
 * sides share the byte coding as the outer layer and the run coding inside it, so a change to one
 * of the writers needs the same change in its reader.
 */
#include "formats/packed_entry.h"

#include <algorithm>
#include <cstring>

namespace tvformats {

namespace {

constexpr std::uint8_t kEscape = 10;
// Moves 252 to 255 onto 49 to 52 modulo 256, clear of the bytes the coding avoids.
constexpr std::uint8_t kEscapeShift = 53;
constexpr std::uint8_t kZerosRun = 13;
// The same value as kEscape without a clash: the run code passes through PutCodedByte and is
// stored as 255.
constexpr std::uint8_t kBlanksRun = 10;
constexpr std::size_t kShortestRun = 3;
// The values stored as the bytes 252 to 255, in that order.
constexpr std::uint8_t kEscapedValues[4] = {0, '&', '#', '\n'};
constexpr std::uint8_t kFirstEscapedByte = 252;

// The read side of the codec: a position and the end it must not pass.
struct ReadCursor {
    const std::uint8_t *read;
    const std::uint8_t *end;

    bool GetCodedByte(std::uint8_t &value) {
        if (read >= end)
            return false;
        const std::uint8_t b = *read++;
        if (b == kEscape) {
            if (read >= end)
                return false;
            // Wraps modulo 256: the pair 10, 50 gives 50 - 53 = -3, that is 253.
            value = static_cast<std::uint8_t>(*read++ - kEscapeShift);
            return true;
        }
        value = b >= kFirstEscapedByte ? kEscapedValues[b - kFirstEscapedByte] : b;
        return true;
    }
    // Two coded bytes, low first; as either may be escaped, the number takes two to four bytes,
    // and -1 is 10, 52, 10, 52.
    bool GetCount(std::int16_t &value) {
        std::uint8_t low = 0;
        std::uint8_t high = 0;
        if (!GetCodedByte(low) || !GetCodedByte(high))
            return false;
        value = static_cast<std::int16_t>(low | (high << 8));
        return true;
    }
    bool TakeRawBytes(std::uint8_t *to, std::size_t n) {
        if (static_cast<std::size_t>(end - read) < n)
            return false;
        std::memcpy(to, read, n);
        read += n;
        return true;
    }
};

// The write side: a position inside a buffer and the end it must not pass.
struct WriteCursor {
    std::uint8_t *write;
    std::uint8_t *limit;

    bool Put(std::uint8_t c) {
        if (write >= limit)
            return false;
        *write++ = c;
        return true;
    }
    bool PutRun(std::uint8_t c, std::size_t n) {
        if (static_cast<std::size_t>(limit - write) < n)
            return false;
        std::memset(write, c, n);
        write += n;
        return true;
    }
};

// One part beyond the tenth: its separator, its text, its pair.
bool GetOverflowPart(ReadCursor &in, WriteCursor &out, EntryPair &pair) {
    // The separator stands before the part because it closes the previous one, whose end the
    // record text leaves out.
    std::uint8_t separator = 0;
    std::uint8_t count = 0;
    if (!in.GetCodedByte(separator) || !in.GetCodedByte(count) || !out.Put(separator))
        return false;
    if (static_cast<std::size_t>(out.limit - out.write) < count ||
        !in.TakeRawBytes(out.write, count))
        return false;
    out.write += count;
    return in.GetCount(pair.paradigm) && in.GetCount(pair.formCode);
}

// The code tail: expands the run codes; false when a run or a character does not fit.
bool GetRunCodedText(ReadCursor &in, WriteCursor &out) {
    while (in.read < in.end) {
        std::uint8_t value = 0;
        if (!in.GetCodedByte(value))
            return false;
        if (value == kZerosRun || value == kBlanksRun) {
            std::uint8_t count = 0;
            if (!in.GetCodedByte(count))
                return false;
            // Code 13 with count 5 gives five "0"; with count 0 it stands for the character 13
            // itself.
            const bool ok =
                count == 0 ? out.Put(value) : out.PutRun(value == kZerosRun ? '0' : ' ', count);
            if (!ok)
                return false;
            continue;
        }
        if (!out.Put(value))
            return false;
    }
    return true;
}

// The length of a length-prefixed field's text, or -1 when it does not fit the field.
int MeasureCodecString(const std::uint8_t *field, std::size_t capacity) {
    if (field == nullptr || capacity == 0)
        return -1;
    const std::size_t n = field[0];
    // The length byte counts towards the capacity: a field of 128 bytes holds at most 127
    // characters.
    return n + 1 <= capacity ? static_cast<int>(n) : -1;
}

// Texts are emptied by their first byte only; the code is blanked whole because the copies write
// just its used front.
void ClearEntry(UnpackedEntry &target) {
    target.headword[0] = 0;
    std::memset(target.code, ' ', sizeof target.code);
    std::fill(std::begin(target.pairs), std::end(target.pairs), EntryPair{});
    target.translation[0] = 0;
}

// Decodes the region of a packed entry into fresh buffers; false when its trailer, a part or
// the code tail does not fit.
bool UnpackRegion(const std::uint8_t *text, std::size_t length, std::size_t pairCount,
                  UnpackedEntry &entry) {
    if (length < 3)
        return false;
    // The two trailer values before the "#" are single bytes; an escape here would use up both and
    // fail the second read.
    ReadCursor trailer{text + length - 3, text + length - 1};
    std::uint8_t overflow = 0;
    std::uint8_t regionValue = 0;
    if (!trailer.GetCodedByte(overflow) || !trailer.GetCodedByte(regionValue))
        return false;
    // The lower limit of 2 covers the trailer itself and keeps the region's start from passing its
    // end, which the cursor's subtraction relies on.
    if (pairCount + overflow > kPackedPairs || regionValue > length - 1 || regionValue < 2)
        return false;
    // With length 40 and value 12 the region starts at 27 and ends before 37, the trailer is 37
    // and 38, the "#" 39.
    const std::size_t regionStart = length - 1 - regionValue;
    // Output replaces the region in the copied text, while input comes from the record, so writing
    // cannot disturb what is still to be read.
    ReadCursor in{text + regionStart, text + length - 3};
    auto *translation = reinterpret_cast<std::uint8_t *>(entry.translation);
    // One byte stays for the terminator.
    WriteCursor out{translation + regionStart, translation + kPackedTextSize - 1};
    for (std::size_t k = 0; k < overflow; ++k) {
        if (!GetOverflowPart(in, out, entry.pairs[pairCount + k]))
            return false;
    }
    if (!out.Put('#'))
        return false;
    *out.write = 0;
    // Positions the tail does not reach keep the blanks set by ClearEntry.
    auto *code = reinterpret_cast<std::uint8_t *>(entry.code);
    WriteCursor codeOut{code + kRecordCodeLength, code + kPackedCodeSize};
    return GetRunCodedText(in, codeOut);
}

} // namespace

// source.code and source.pairs are read unchecked, so they must point to 30 and 40 bytes; null is
// handled for the two texts alone.
UnpackResult UnpackEntry(const EntryRecordView &source, UnpackedEntry &target) {
    ClearEntry(target);
    const int headLength = MeasureCodecString(source.headword, source.headwordCapacity);
    const int textLength = MeasureCodecString(source.translation, source.translationCapacity);
    if (headLength < 0 || textLength < 1 || source.translation[textLength] != '#')
        return UnpackResult::Malformed;
    if (static_cast<std::size_t>(headLength) >= kPackedHeadwordSize)
        return UnpackResult::Malformed;
    std::memcpy(target.headword, source.headword + 1, headLength);
    target.headword[headLength] = 0;
    std::size_t pairCount = 0;
    for (std::size_t k = 0; k < kRecordPairs; ++k) {
        const std::uint8_t *p = source.pairs + 4 * k;
        target.pairs[k].paradigm = static_cast<std::int16_t>(p[0] | (p[1] << 8));
        target.pairs[k].formCode = static_cast<std::int16_t>(p[2] | (p[3] << 8));
        // Counts the pairs before the first zero paradigm: 5, 7, 0, 9 gives 2, and the mark is
        // looked for in the second pair.
        if (pairCount == k && target.pairs[k].paradigm != 0)
            pairCount = k + 1;
    }
    std::memcpy(target.code, source.code, kRecordCodeLength);
    if (static_cast<std::size_t>(textLength) >= kPackedTextSize)
        return UnpackResult::Malformed;
    std::memcpy(target.translation, source.translation + 1, textLength);
    target.translation[textLength] = 0;
    if (pairCount == 0 || target.pairs[pairCount - 1].formCode < kPackedFormMark)
        return UnpackResult::Plain;
    EntryPair &last = target.pairs[pairCount - 1];
    last.formCode = static_cast<std::int16_t>(last.formCode - kPackedFormMark);
    // Works on a copy, because a fault may show up after parts have been written.
    UnpackedEntry unpacked = target;
    if (!UnpackRegion(source.translation + 1, static_cast<std::size_t>(textLength), pairCount,
                      unpacked))
        return UnpackResult::BadTrailer;
    target = unpacked;
    return UnpackResult::Unpacked;
}

void PutCodedByte(std::vector<std::uint8_t> &out, std::uint8_t value) {
    for (std::uint8_t k = 0; k < 4; ++k) {
        if (value == kEscapedValues[k]) {
            out.push_back(static_cast<std::uint8_t>(kFirstEscapedByte + k));
            return;
        }
    }
    if (value >= kFirstEscapedByte) {
        out.push_back(kEscape);
        out.push_back(static_cast<std::uint8_t>(value + kEscapeShift));
        return;
    }
    out.push_back(value);
}

void PutRunCodedText(std::vector<std::uint8_t> &out, std::string_view text) {
    for (std::size_t k = 0; k < text.size();) {
        const auto c = static_cast<std::uint8_t>(text[k]);
        std::size_t run = 1;
        while (k + run < text.size() && text[k + run] == text[k])
            ++run;
        if ((c == '0' || c == ' ') && run >= kShortestRun) {
            // Counts above 251 would need an escape pair. A longer run is split: 253 zeros give a
            // run of 251 and two plain "0".
            run = std::min<std::size_t>(run, 251);
            PutCodedByte(out, c == '0' ? kZerosRun : kBlanksRun);
            PutCodedByte(out, static_cast<std::uint8_t>(run));
            k += run;
            continue;
        }
        PutCodedByte(out, c);
        // Without the count 0 the reader would take the next character as a run length.
        if (c == kZerosRun || c == kBlanksRun)
            PutCodedByte(out, 0);
        ++k;
    }
}

bool EntryNeedsPacking(std::string_view code, std::size_t partCount) {
    const std::size_t last = code.find_last_not_of(' ');
    const std::size_t used = last == std::string_view::npos ? 0 : last + 1;
    return partCount > kRecordPairs || used > kRecordCodeLength;
}

std::string PackEntry(std::string_view translation, std::span<const EntryPair> pairs,
                      std::string_view code, PackedRecord &out) {
    // Emptied first and filled only at the end, so it stays empty on an error.
    out = PackedRecord{};
    struct Part {
        std::string_view text;
        char separator;
    };
    std::vector<Part> parts;
    std::size_t start = 0;
    for (std::size_t k = 0; k < translation.size(); ++k) {
        if (translation[k] == '&' || translation[k] == '#') {
            parts.push_back({translation.substr(start, k - start), translation[k]});
            start = k + 1;
        }
    }
    if (translation.empty())
        return "a packed entry needs a translation";
    if (translation.back() != '#' || start != translation.size())
        return "the translation does not end with \"#\"";
    if (parts.size() != pairs.size())
        return "the translation has " + std::to_string(parts.size()) + " parts and " +
               std::to_string(pairs.size()) + " pairs";
    if (parts.size() > kPackedPairs)
        return "an entry has at most 64 translation parts";
    if (code.size() >= kPackedCodeSize)
        return "a CodeString has at most 255 characters";
    const std::size_t raw = std::min(parts.size(), kRecordPairs);
    if (raw == 0)
        return "a packed entry needs a translation";
    for (std::size_t k = 0; k < raw; ++k) {
        // UnpackEntry stops counting at a zero paradigm and would look for the mark in the wrong
        // pair.
        if (pairs[k].paradigm == 0)
            return "each of the first ten translations of a packed entry needs a paradigm";
    }
    const std::int32_t lastForm = pairs[raw - 1].formCode;
    // The highest form code that fits is 17767; a negative one would end below the mark and be
    // read as a plain entry.
    if (lastForm < 0 || lastForm + kPackedFormMark > 32767)
        return "the form code " + std::to_string(lastForm) + " cannot carry the packing mark";
    std::string text;
    // The separator behind the last of these parts is left out; it opens the region, or
    // UnpackRegion supplies the final "#".
    for (std::size_t k = 0; k < raw; ++k) {
        if (k > 0)
            text += parts[k - 1].separator;
        text += parts[k].text;
    }
    std::vector<std::uint8_t> region;
    for (std::size_t k = raw; k < parts.size(); ++k) {
        const std::string_view partText = parts[k].text;
        // A zero byte would end the unpacked translation early, as it is zero-terminated.
        if (partText.size() >= kFirstEscapedByte || partText.find('\0') != std::string_view::npos)
            return "a translation part of a packed entry is too long or holds a zero byte";
        PutCodedByte(region, static_cast<std::uint8_t>(parts[k - 1].separator));
        PutCodedByte(region, static_cast<std::uint8_t>(partText.size()));
        region.insert(region.end(), partText.begin(), partText.end());
        for (const std::int16_t v : {pairs[k].paradigm, pairs[k].formCode}) {
            const auto bits = static_cast<std::uint16_t>(v);
            PutCodedByte(region, static_cast<std::uint8_t>(bits & 0xFF));
            PutCodedByte(region, static_cast<std::uint8_t>(bits >> 8));
        }
    }
    if (code.size() > kRecordCodeLength) {
        std::string_view tail = code.substr(kRecordCodeLength);
        // Trailing blanks are dropped, since the reader's buffer is already blank there.
        const std::size_t last = tail.find_last_not_of(' ');
        tail = last == std::string_view::npos ? std::string_view() : tail.substr(0, last + 1);
        PutRunCodedText(region, tail);
    }
    std::vector<std::uint8_t> trailer;
    PutCodedByte(trailer, static_cast<std::uint8_t>(parts.size() - raw));
    // The value has to stay below 252 to be one byte, as UnpackRegion expects the trailer to be
    // exactly two.
    if (region.size() + 2 >= kFirstEscapedByte)
        return "the packed translation does not fit a dictionary record";
    PutCodedByte(trailer, static_cast<std::uint8_t>(region.size() + 2));
    text.append(region.begin(), region.end());
    text.append(trailer.begin(), trailer.end());
    text += '#';
    if (text.size() > kRecordTextLength)
        return "the packed translation has " + std::to_string(text.size()) +
               " characters; a dictionary record holds 127";
    out.translation = std::move(text);
    out.pairs.assign(pairs.begin(), pairs.begin() + static_cast<std::ptrdiff_t>(raw));
    out.pairs.back().formCode = static_cast<std::int16_t>(lastForm + kPackedFormMark);
    out.code = std::string(code.substr(0, std::min(code.size(), kRecordCodeLength)));
    return {};
}

} // namespace tvformats
