#include "tvframe/chunk_cutter.h"

#include "tvframe/copied_runs.h"
#include "tvframe/host_tag.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <span>
#include <vector>

namespace tvframe {

namespace {

constexpr unsigned char kBlank = ' ';
constexpr unsigned char kBell = 0x07;
constexpr int kWorkCopySpare = 8;
constexpr char kSentenceMarks[] = ".:;?!";
constexpr char kClosingMarks[] = "\"]})";

constexpr std::uint8_t kLetterOrDigit =
    kLatinSmall | kLatinCapital | kNationalSmall | kNationalCapital | kDigitOrDollar;
constexpr std::uint8_t kTextBits = kLetterOrDigit | kControlOrGraphic;

bool IsLetterS(unsigned char c) {
    return c == 's' || c == 'S';
}
bool InSet(unsigned char c, const char *set) {
    if (c == 0)
        return false;
    for (; *set != 0; ++set)
        if (static_cast<unsigned char>(*set) == c)
            return true;
    return false;
}

bool TagStartsAt(std::span<const unsigned char> p, std::size_t k) {
    return tvframe::ParseHostTag(p.subspan(k), {}) >= 0;
}

// What one step of the cutter writes, in this order, and how many host
// characters it consumes.
struct Action {
    bool blankBefore = false;
    bool copy = true;
    bool blankAfter = false;
    int consumed = 1;
};

constexpr Action Copy(int consumed = 1) {
    return Action{false, true, false, consumed};
}
constexpr Action CopyBlank(int consumed = 1) {
    return Action{false, true, true, consumed};
}
constexpr Action BlankCopy() {
    return Action{true, true, false, 1};
}
constexpr Action Apart(int consumed = 1) {
    return Action{true, true, true, consumed};
}

// The character tests and cutting rules over one alphabet.
class Rules {
public:
    explicit Rules(const CutterAlphabet &alphabet) : a(alphabet) {}

    std::uint8_t Class(unsigned char c) const { return a.classes[c]; }
    bool Has(unsigned char c, std::uint8_t bits) const { return (Class(c) & bits) != 0; }
    bool IsMarkChar(unsigned char c) const { return c != kBlank && !Has(c, kTextBits); }
    bool IsSeparatorChar(unsigned char c) const { return IsMarkChar(c) && !Has(c, kWordInnerMark); }
    bool IsLetterOrDigit(unsigned char c) const { return Has(c, kLetterOrDigit); }
    bool IsDigit(unsigned char c) const { return Has(c, kDigitOrDollar); }
    bool IsGraphicByte(unsigned char c) const {
        return a.graphicLast != 0 && c >= a.graphicFirst && c <= a.graphicLast;
    }
    bool IsApostrophe(unsigned char c) const {
        return c == '\'' || (a.altApostrophe != 0 && c == a.altApostrophe);
    }
    bool IsAltDash(unsigned char c) const {
        return c != 0 && (c == a.altDashes[0] || c == a.altDashes[1]);
    }

    // The rules for a character followed by another non-blank character. Marks
    // that end a word or stand between marks become their own tokens; doubled
    // marks, apostrophes inside words and thousands commas stay attached.
    Action PairAction(unsigned char c, unsigned char next, unsigned char next2, bool hasPrev,
                      unsigned char prev, bool beforeLastTwo) const {
        const bool prevBlankOrNone = !hasPrev || prev == kBlank;
        if (beforeLastTwo && c == '-' && next == '-' && next2 != '-') {
            if (hasPrev && prev != '-' && prev != kBlank)
                return Apart(2);
            if (prevBlankOrNone)
                return CopyBlank(2);
            return Copy();
        }
        if (c == next && IsMarkChar(c)) {
            if (hasPrev && prev != kBlank && prev != c)
                return BlankCopy();
            return Has(c, kSeparator) ? CopyBlank() : Copy();
        }
        if (IsMarkChar(c) && IsMarkChar(next)) {
            if (prevBlankOrNone)
                return IsSeparatorChar(c) || IsSeparatorChar(next) ? CopyBlank() : Copy();
            if (IsApostrophe(c))
                return IsApostrophe(prev) || IsLetterS(prev) ? Copy() : BlankCopy();
            if (prev == c)
                return IsSeparatorChar(next) || IsApostrophe(next) ? CopyBlank() : Copy();
            if (IsSeparatorChar(c) && c != '_')
                return BlankCopy();
            if (IsSeparatorChar(next) && c == '-')
                return Copy();
            if (IsSeparatorChar(next) || (c != '-' && IsApostrophe(next)))
                return BlankCopy();
            return Copy();
        }
        if (IsMarkChar(c) && (IsLetterOrDigit(next) || IsGraphicByte(next))) {
            if (hasPrev && prev == c)
                return CopyBlank();
            if (c == ',' && IsDigit(next))
                return hasPrev && IsDigit(prev) ? Copy() : CopyBlank();
            if (IsSeparatorChar(c)) {
                if (hasPrev && IsMarkChar(prev))
                    return Apart();
                return Class(c) != 0 ? CopyBlank() : Copy();
            }
            if (IsApostrophe(c)) {
                if (prevBlankOrNone)
                    return CopyBlank();
                if (IsDigit(next))
                    return Apart();
            } else if (c == '.' && Has(next, kLatinCapital | kNationalCapital) && hasPrev &&
                       (Has(prev, kLatinSmall | kNationalSmall) || IsDigit(prev) ||
                        IsSeparatorChar(prev))) {
                return Apart();
            }
        }
        // Word characters and whatever the rules above left undecided.
        const auto isWordOrMark = [this](unsigned char x) {
            return IsLetterOrDigit(x) || IsMarkChar(x) || IsGraphicByte(x);
        };
        if ((Has(c, kControlOrGraphic) && isWordOrMark(next)) ||
            (Has(next, kControlOrGraphic) && isWordOrMark(c)))
            return CopyBlank();
        if (IsDigit(c) && next == ',')
            return beforeLastTwo && IsDigit(next2) ? Copy() : CopyBlank();
        if (IsSeparatorChar(next) && Class(next) != 0)
            return CopyBlank();
        if (beforeLastTwo && Has(next, kWordInnerMark) && next != '-' &&
            Has(next2, kControlOrGraphic) && hasPrev)
            return CopyBlank();
        if (beforeLastTwo && IsApostrophe(next) && IsSeparatorChar(next2) && !IsLetterS(c))
            return CopyBlank();
        return Copy();
    }

    // The rule for the last character of a word; the blank after it goes with it.
    Action WordEndAction(unsigned char c, bool hasPrev, unsigned char prev) const {
        if (!hasPrev)
            return CopyBlank(2);
        if (IsApostrophe(c))
            return IsLetterS(prev) || prev == c || prev == kBlank ? CopyBlank(2) : Apart(2);
        if ((IsSeparatorChar(c) || c == '.' || c == ':') && c != '_' && prev != kBlank && prev != c)
            return Apart(2);
        return CopyBlank(2);
    }

private:
    const CutterAlphabet &a;
};

// Cuts a full buffer (at least kChunkLimit characters) at its last sentence
// mark, else comma, else word end, and keeps the rest as the carry.
void ForceSentenceCut(ChunkState &chunk, PositionMap &map, unsigned char *buffer,
                      std::int32_t &bufferLength, std::int32_t sourcePosition) {
    const std::int32_t length = bufferLength;
    if (length < kChunkLimit)
        return;
    std::int32_t a = -1;
    for (std::int32_t i = length; i >= 1 && a < 0; --i)
        if (InSet(buffer[i], kSentenceMarks) && buffer[i - 1] == kBlank)
            a = i;
    for (std::int32_t i = length; i >= 2 && a < 0; --i)
        if (InSet(buffer[i], kClosingMarks) && buffer[i - 1] == kBlank &&
            InSet(buffer[i - 2], kSentenceMarks))
            a = i;
    for (std::int32_t i = length; i >= 1 && a < 0; --i)
        if (buffer[i] == ',' && buffer[i - 1] == kBlank)
            a = i;
    for (std::int32_t i = length - 2; i >= 1 && a < 0; --i)
        if (buffer[i] != kBlank && buffer[i + 1] == kBlank)
            a = i;

    chunk.carrySourcePosition = sourcePosition;
    chunk.endOfTextFlag = 0;
    if (a < 0) {
        chunk.carryLength = 0;
        map.SetCarry(length, 0);
        return;
    }
    const std::int32_t carry = length - a - 1;
    std::memcpy(chunk.carryText.data(), buffer + a + 1, carry);
    chunk.carryLength = static_cast<std::int16_t>(carry);
    map.SetCarry(a + 1, carry);
    bufferLength = a + 1;
}

// The work text of hostText, made when the call's first chunk is cut and kept for the
// chunks after it, so that each chunk reads on from its source position and the cost of a
// chunk does not grow with the length of the text. Empty when it cannot be made.
std::span<const unsigned char> WorkText(ChunkState &chunk, const Rules &rules,
                                        const CutterAlphabet &alphabet,
                                        const unsigned char *hostText, std::int32_t n) {
    if (chunk.firstChunkFlag != 1 && chunk.workSource == hostText && chunk.workLength == n &&
        chunk.workAlphabet == &alphabet)
        return std::span<const unsigned char>(chunk.workText).first(n + kWorkCopySpare);
    chunk.workLength = -1;
    std::vector<unsigned char> &p = chunk.workText;
    try {
        p.assign(static_cast<std::size_t>(n) + kWorkCopySpare, kBlank);
    } catch (const std::bad_alloc &) {
        return {};
    }
    if (n > 0)
        std::memcpy(p.data(), hostText, n);
    for (std::int32_t k = 0; k < n; ++k) {
        if ((k == 0 || p[k - 1] == kBlank) && TagStartsAt(p, k)) {
            while (k < n && p[k] != kBlank)
                ++k;
            continue;
        }
        if (rules.IsAltDash(p[k]))
            p[k] = '-';
    }
    chunk.workSource = hostText;
    chunk.workLength = n;
    chunk.workAlphabet = &alphabet;
    return std::span<const unsigned char>(p);
}

} // namespace

void SegmentText(ChunkState &chunk, PositionMap &map, const CutterAlphabet &alphabet,
                 const unsigned char *hostText, std::int32_t hostLength, unsigned char *buffer,
                 std::int32_t &bufferLength, std::int32_t &sourcePosition) {
    const Rules rules(alphabet);
    const std::int32_t n = std::max(hostLength, 0);
    const std::span<const unsigned char> p = WorkText(chunk, rules, alphabet, hostText, n);
    if (p.empty()) {
        // Without a work copy nothing more can be read: the chunk ends here.
        chunk.endOfTextFlag = 1;
        return;
    }

    int endOfText = 1;
    bool tagState = false;
    std::int32_t addressEnd = 0;
    std::int32_t k = sourcePosition;
    while (k < n) {
        if (bufferLength >= kChunkLimit) {
            ForceSentenceCut(chunk, map, buffer, bufferLength, k);
            endOfText = 0;
            break;
        }
        const unsigned char c = p[k];
        const unsigned char next = p[k + 1];
        const unsigned char next2 = p[k + 2];
        const bool hasPrev = bufferLength > 0;
        const unsigned char prev = hasPrev ? buffer[bufferLength - 1] : 0;
        if (k == 0 || p[k - 1] == kBlank)
            tagState = TagStartsAt(p, k);
        // A web or e-mail address at a word start (or after an opening bracket or quote) is
        // copied as one piece, without the blanks punctuation gets elsewhere.
        if (!tagState && k >= addressEnd &&
            (k == 0 || p[k - 1] == kBlank || InSet(p[k - 1], "<([\"'")))
            addressEnd = k + static_cast<std::int32_t>(AddressLength(p.subspan(k, n - k)));

        Action action;
        if (tagState || k < addressEnd || (k < n - 1 && next == kBell) || c == kBell) {
            action = c == kBell && k < n - 1 && next == kBlank ? CopyBlank(2) : Copy();
        } else if (c != kBlank && next != kBlank) {
            action = rules.PairAction(c, next, next2, hasPrev, prev, k < n - 2);
        } else if (c != kBlank) {
            action = rules.WordEndAction(c, hasPrev, prev);
        } else {
            // Runs of blanks collapse to one.
            action = Copy();
            action.copy = hasPrev && prev != kBlank;
        }

        if (action.blankBefore)
            buffer[bufferLength++] = kBlank;
        if (action.copy) {
            if (c != kBlank) {
                std::int32_t last = k + action.consumed - 1;
                if (p[last] == kBlank)
                    --last;
                map.SetCharSpan(bufferLength, k, last);
            }
            buffer[bufferLength++] = c;
        }
        if (action.blankAfter)
            buffer[bufferLength++] = kBlank;
        k += action.consumed;
    }
    if (endOfText == 1)
        chunk.endOfTextFlag = 1;
    sourcePosition = k;
}

void StartText(ChunkState &chunk, PositionMap &map) {
    chunk.firstChunkFlag = 1;
    map.Reset();
    chunk.carryLength = 0;
    chunk.carrySourcePosition = 0;
    chunk.workLength = -1;
}

void StartChunk(ChunkState &chunk, PositionMap &map) {
    map.ResetSentence();
    chunk.endOfTextFlag = 0;
}

void NextSentence(ChunkState &chunk, PositionMap &map, const CutterAlphabet &alphabet,
                  const unsigned char *hostText, std::int32_t hostLength) {
    const std::int32_t n = hostLength;
    unsigned char *buffer = chunk.sentenceBuffer.get();
    chunk.chunkLength = 0;
    chunk.insertedBlanks = 0;
    chunk.leadingBlanks = 0;
    chunk.continuesWord = false;
    // The whole buffer, so that a token read up to its end finds blanks and
    // never what an earlier chunk left there.
    std::memset(buffer, kBlank, kSentenceBufferSize);
    std::int32_t bufferLength = 0;
    std::int32_t sourcePosition = 0;
    if (chunk.firstChunkFlag == 1) {
        while (sourcePosition < n && hostText[sourcePosition] == kBlank)
            ++sourcePosition;
        chunk.leadingBlanks = sourcePosition;
    } else {
        bufferLength = std::clamp<std::int32_t>(chunk.carryLength, 0, kCarryCapacity);
        sourcePosition = chunk.carrySourcePosition;
        chunk.continuesWord = bufferLength == 0 && sourcePosition > 0 && sourcePosition < n &&
                              hostText[sourcePosition - 1] != kBlank &&
                              hostText[sourcePosition] != kBlank;
        std::memcpy(buffer, chunk.carryText.data(), bufferLength);
        map.MoveCarriedSpans();
        while (sourcePosition < n && hostText[sourcePosition] == kBlank)
            ++sourcePosition;
    }
    SegmentText(chunk, map, alphabet, hostText, n, buffer, bufferLength, sourcePosition);
    while (bufferLength > 0 && buffer[bufferLength - 1] == kBlank)
        --bufferLength;
    chunk.chunkLength = static_cast<std::int16_t>(bufferLength);
    // Blanks at the end of the host text, down to position 1; a text of
    // blanks only has them counted once, as leading blanks.
    const std::int32_t lowest = std::max<std::int32_t>(1, chunk.leadingBlanks);
    std::int32_t trailing = 0;
    for (std::int32_t i = n - 1; i >= lowest && hostText[i] == kBlank; --i)
        ++trailing;
    chunk.trailingBlanks = trailing;
}

void CarryUntakenText(ChunkState &chunkState, PositionMap &map, const unsigned char *sentenceText,
                      std::int32_t requestLength, std::int32_t position) {
    const std::int32_t chunk = chunkState.chunkLength;
    if (position < 0 || position >= chunk)
        return;
    const bool last = chunkState.endOfTextFlag != 0;
    const std::int32_t oldLength0 =
        last ? 0 : std::clamp<std::int32_t>(chunkState.carryLength, 0, kCarryCapacity);
    // Blanks the tokeniser inserted lie before position (the loop hands
    // back the text from a token start on): buffer positions from there on
    // are the map's positions shifted by their count.
    const std::int32_t shift = std::clamp<std::int32_t>(chunkState.insertedBlanks, 0, chunk);
    // Where the carried text starts in the map: the chunk's own end when
    // the chunk ended the host text, else where the cutter's carry starts.
    const std::int32_t oldStart = last ? chunk - shift : map.CarryStart();
    // The blanks between the chunk's end and the carried text go along, so
    // that the carried characters keep their places in the position map.
    const std::int32_t end = std::clamp<std::int32_t>(oldStart + shift, chunk, kSentenceBufferSize);
    const std::int32_t rest = std::min<std::int32_t>(end - position, kCarryCapacity);
    const std::int32_t oldLength = std::min(oldLength0, kCarryCapacity - rest);
    unsigned char *carry = chunkState.carryText.data();
    std::memmove(carry + rest, carry, oldLength);
    std::memcpy(carry, sentenceText + position, rest);
    chunkState.carryLength = static_cast<std::int16_t>(rest + oldLength);
    map.SetCarry(std::max<std::int32_t>(0, position - shift), rest + oldLength);
    if (last) {
        chunkState.carrySourcePosition = requestLength;
        chunkState.endOfTextFlag = 0;
    }
}

} // namespace tvframe
