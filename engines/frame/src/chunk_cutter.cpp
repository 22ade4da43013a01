#include "tvframe/chunk_cutter.h"

#include "tvframe/copied_runs.h"
#include "tvframe/host_tag.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <new>
#include <vector>

namespace tvframe {

namespace {

constexpr unsigned char kBlank = ' ';
constexpr unsigned char kBell = 0x07;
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

// The work copy has hostLength + kWorkCopySpare bytes.
bool TagStartsAt(const unsigned char *p, std::int32_t hostLength, std::int32_t k) {
    return tvframe::ParseHostTag(
               std::span<const unsigned char>(
                   p + k, static_cast<std::size_t>(hostLength + kWorkCopySpare - k)),
               {}) >= 0;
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
    // A final 's' that keeps an apostrophe with its word, in a language that has them.
    bool IsPossessiveS(unsigned char c) const { return a.possessiveS && IsLetterS(c); }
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
                return IsApostrophe(prev) || IsPossessiveS(prev) ? Copy() : BlankCopy();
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
        if (beforeLastTwo && IsApostrophe(next) && IsSeparatorChar(next2) && !IsPossessiveS(c))
            return CopyBlank();
        return Copy();
    }

    // The rule for the last character of a word; the blank after it goes with it.
    Action WordEndAction(unsigned char c, bool hasPrev, unsigned char prev) const {
        if (!hasPrev)
            return CopyBlank(2);
        if (IsApostrophe(c))
            return IsPossessiveS(prev) || prev == c || prev == kBlank ? CopyBlank(2) : Apart(2);
        if ((IsSeparatorChar(c) || c == '.' || c == ':') && c != '_' && prev != kBlank && prev != c)
            return Apart(2);
        return CopyBlank(2);
    }

private:
    const CutterAlphabet &a;
};

// Where a full buffer of length characters is cut: the index of its last kept character, or
// -1 when there is no place to cut.
std::int32_t FindChunkCut(const CutterAlphabet &alphabet, const unsigned char *buffer,
                          std::int32_t length) {
    const auto afterSentenceMark = [&] {
        for (std::int32_t i = length; i >= 1; --i)
            if (InSet(buffer[i], kSentenceMarks) && buffer[i - 1] == kBlank)
                return i;
        return std::int32_t{-1};
    };
    const auto afterClosingMark = [&] {
        for (std::int32_t i = length; i >= 2; --i)
            if (InSet(buffer[i], kClosingMarks) && buffer[i - 1] == kBlank &&
                InSet(buffer[i - 2], kSentenceMarks))
                return i;
        return std::int32_t{-1};
    };
    std::int32_t a = alphabet.closingMarkCutFirst ? afterClosingMark() : afterSentenceMark();
    if (a < 0)
        a = alphabet.closingMarkCutFirst ? afterSentenceMark() : afterClosingMark();
    for (std::int32_t i = length; i >= 1 && a < 0; --i)
        if (buffer[i] == ',' && buffer[i - 1] == kBlank)
            a = i;
    for (std::int32_t i = length - 2; i >= 1 && a < 0; --i)
        if (buffer[i] != kBlank && buffer[i + 1] == kBlank)
            a = i;
    return a;
}

} // namespace

std::int32_t CutFullBuffer(PositionMap &map, const CutterAlphabet &alphabet, unsigned char *buffer,
                           std::int32_t &bufferLength, unsigned char *carryText) {
    const std::int32_t length = bufferLength;
    if (length < kChunkLimit)
        return 0;
    const std::int32_t a = FindChunkCut(alphabet, buffer, length);
    if (a < 0) {
        map.SetCarry(length, 0);
        return 0;
    }
    const std::int32_t carry = length - a - 1;
    std::memcpy(carryText, buffer + a + 1, carry);
    map.SetCarry(a + 1, carry);
    bufferLength = a + 1;
    return carry;
}

void PrepareWorkCopy(const CutterAlphabet &alphabet, const unsigned char *hostText,
                     std::int32_t hostLength, unsigned char *p) {
    PrepareWorkCopyFrom(alphabet, hostText, hostLength, WorkCopyResume{}, p);
}

void PrepareWorkCopyFrom(const CutterAlphabet &alphabet, const unsigned char *hostText,
                         std::int32_t hostLength, const WorkCopyResume &resume, unsigned char *p) {
    const std::int32_t n = std::max(hostLength, 0);
    const std::int32_t from = std::clamp(resume.position, 0, n);
    std::memset(p + from, kBlank, static_cast<std::size_t>(n - from) + kWorkCopySpare);
    if (n > from)
        std::memcpy(p + from, hostText + from, static_cast<std::size_t>(n - from));
    if (from > 0)
        p[from - 1] = resume.before;
    std::int32_t k = from;
    // A host tag that the position lies inside is kept up to its blank.
    if (resume.inTag && from > 0) {
        while (k < n && p[k] != kBlank)
            ++k;
        ++k;
    }
    // What each byte becomes outside host tags (0: itself), and the first byte of a tag, so
    // that the loop passes over most bytes with one table load.
    std::array<unsigned char, 256> becomes{};
    const Rules rules(alphabet);
    for (int c = 1; c < 256; ++c) {
        const auto byte = static_cast<unsigned char>(c);
        if (rules.IsAltDash(byte))
            becomes[byte] = '-';
        else if (alphabet.blankByte != 0 && byte == alphabet.blankByte)
            becomes[byte] = kBlank;
    }
    constexpr unsigned char kTagMark = 1;
    const bool tagByteChanges = becomes[kHostTagFirst] != 0;
    if (!tagByteChanges)
        becomes[kHostTagFirst] = kTagMark;
    for (; k < n; ++k) {
        const unsigned char c = p[k];
        const unsigned char to = becomes[c];
        if (to == 0)
            continue;
        if (c == kHostTagFirst && (k == 0 || p[k - 1] == kBlank) && TagStartsAt(p, n, k)) {
            while (k < n && p[k] != kBlank)
                ++k;
            continue;
        }
        if (to != kTagMark)
            p[k] = to;
    }
}

WorkCopyResume WorkCopyResumeAt(const unsigned char *p, std::int32_t hostLength,
                                const WorkCopyResume &from, std::int32_t at) {
    const std::int32_t n = std::max(hostLength, 0);
    const std::int32_t start = std::clamp(from.position, 0, n);
    at = std::clamp(at, start, n);
    if (at == start)
        return WorkCopyResume{start, from.before, from.inTag};
    WorkCopyResume resume{at, p[at - 1], false};
    if (resume.before == kBlank)
        return resume;
    // Inside a tag only when the word the position lies in began with one: a blank ends every
    // tag, and the bytes of a tag are never changed, so the prepared copy still shows it.
    std::int32_t word = at - 1;
    while (word > start && p[word - 1] != kBlank)
        --word;
    if (word > start)
        resume.inTag = TagStartsAt(p, n, word);
    else if (from.inTag)
        resume.inTag = true;
    else
        resume.inTag = (start == 0 || from.before == kBlank) && TagStartsAt(p, n, start);
    return resume;
}

bool NormalizeWorkCopy(PositionMap &map, const CutterAlphabet &alphabet, const unsigned char *p,
                       std::int32_t hostLength, unsigned char *buffer, std::int32_t &bufferLength,
                       std::int32_t &sourcePosition) {
    const Rules rules(alphabet);
    const std::int32_t n = std::max(hostLength, 0);
    bool full = false;
    bool tagState = false;
    std::int32_t addressEnd = 0;
    std::int32_t k = sourcePosition;
    while (k < n) {
        if (bufferLength >= kChunkLimit) {
            full = true;
            break;
        }
        const unsigned char c = p[k];
        const unsigned char next = p[k + 1];
        const unsigned char next2 = p[k + 2];
        const bool hasPrev = bufferLength > 0;
        const unsigned char prev = hasPrev ? buffer[bufferLength - 1] : 0;
        if (k == 0 || p[k - 1] == kBlank)
            tagState = TagStartsAt(p, n, k);
        // A web or e-mail address at a word start (or after an opening bracket or quote) is
        // copied as one piece, without the blanks punctuation gets elsewhere.
        if (alphabet.copiesAddresses && !tagState && k >= addressEnd &&
            (k == 0 || p[k - 1] == kBlank || InSet(p[k - 1], "<([\"'")))
            addressEnd = k + static_cast<std::int32_t>(AddressLength(std::span<const unsigned char>(
                                 p + k, static_cast<std::size_t>(n - k))));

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
    sourcePosition = k;
    return full;
}

namespace {

// The work copy of hostText, made when the call's first chunk is cut and kept for the chunks
// after it, so that each chunk reads on from its source position and the cost of a chunk
// does not grow with the length of the text. Null when it cannot be made.
const unsigned char *WorkText(ChunkState &chunk, const CutterAlphabet &alphabet,
                              const unsigned char *hostText, std::int32_t n) {
    if (chunk.firstChunkFlag != 1 && chunk.workSource == hostText && chunk.workLength == n &&
        chunk.workAlphabet == &alphabet)
        return chunk.workText.data();
    chunk.workLength = -1;
    try {
        chunk.workText.resize(static_cast<std::size_t>(n) + kWorkCopySpare);
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
    PrepareWorkCopy(alphabet, hostText, n, chunk.workText.data());
    chunk.workSource = hostText;
    chunk.workLength = n;
    chunk.workAlphabet = &alphabet;
    return chunk.workText.data();
}

} // namespace

void SegmentText(ChunkState &chunk, PositionMap &map, const CutterAlphabet &alphabet,
                 const unsigned char *hostText, std::int32_t hostLength, unsigned char *buffer,
                 std::int32_t &bufferLength, std::int32_t &sourcePosition) {
    const std::int32_t n = std::max(hostLength, 0);
    const unsigned char *p = WorkText(chunk, alphabet, hostText, n);
    if (p == nullptr) {
        // Without a work copy nothing more can be read: the chunk ends here.
        chunk.endOfTextFlag = 1;
        return;
    }
    if (NormalizeWorkCopy(map, alphabet, p, n, buffer, bufferLength, sourcePosition)) {
        chunk.carrySourcePosition = sourcePosition;
        chunk.endOfTextFlag = 0;
        chunk.carryLength = static_cast<std::int16_t>(
            CutFullBuffer(map, alphabet, buffer, bufferLength, chunk.carryText.data()));
    } else {
        chunk.endOfTextFlag = 1;
    }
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

namespace {

// The chunk's first character stands right after a character that is no blank in the host text.
bool FollowsWithoutBlank(const PositionMap &map, const unsigned char *buffer,
                         std::int32_t bufferLength, const unsigned char *hostText,
                         std::int32_t hostLength) {
    for (std::int32_t i = 0; i < bufferLength; ++i) {
        if (buffer[i] == kBlank)
            continue;
        const std::int32_t start = map.CharStart(i);
        return start > 0 && start <= hostLength && hostText[start - 1] != kBlank;
    }
    return false;
}

} // namespace

void NextSentence(ChunkState &chunk, PositionMap &map, const CutterAlphabet &alphabet,
                  const unsigned char *hostText, std::int32_t hostLength) {
    const std::int32_t n = hostLength;
    unsigned char *buffer = chunk.sentenceBuffer.get();
    chunk.chunkLength = 0;
    chunk.insertedBlanks = 0;
    chunk.leadingBlanks = 0;
    chunk.continuesWord = false;
    chunk.followsWithoutBlank = false;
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
    if (chunk.firstChunkFlag != 1 && !chunk.continuesWord)
        chunk.followsWithoutBlank = FollowsWithoutBlank(map, buffer, bufferLength, hostText, n);
    chunk.chunkLength = static_cast<std::int16_t>(bufferLength);
    chunk.trailingBlanks = TrailingBlanks(hostText, n, chunk.leadingBlanks);
}

std::int32_t TrailingBlanks(const unsigned char *hostText, std::int32_t hostLength,
                            std::int32_t leadingBlanks) {
    // Down to position 1; a text of blanks only has them counted once, as leading blanks.
    const std::int32_t lowest = std::max<std::int32_t>(1, leadingBlanks);
    std::int32_t trailing = 0;
    for (std::int32_t i = hostLength - 1; i >= lowest && hostText[i] == kBlank; --i)
        ++trailing;
    return trailing;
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
