#include "feframework/chunking.h"

#include "feframework/allocation.h"

#include <algorithm>
#include <cstring>

namespace feframework {

namespace {

constexpr unsigned char kBlank = ' ';
// The blank counts are 16-bit; a request holds at most 32767 characters.
constexpr std::int32_t kCountLimit = 32767;

const unsigned char *Bytes(const char *text) {
    return reinterpret_cast<const unsigned char *>(text);
}

} // namespace

void NextChunk(ContextBase &context, ChunkCarry &carry, const tvframe::CutterAlphabet &alphabet,
               const char *input, std::int32_t length) {
    ChunkCursor &cursor = context.chunk;
    unsigned char *out = context.sentenceText.get();
    const unsigned char *text = Bytes(input);
    const std::int32_t n = text == nullptr ? 0 : std::max(length, 0);
    cursor.sentenceLength = 0;
    cursor.leadingBlanks = 0;
    cursor.endOfInput = 0;
    std::memset(out, kBlank, tvframe::kBlankedBufferPositions);
    std::int32_t count = 0;
    std::int32_t pos = 0;
    if (cursor.firstChunk != 0) {
        while (pos < n && text[pos] == kBlank)
            ++pos;
        cursor.leadingBlanks = static_cast<std::int16_t>(std::min(pos, kCountLimit));
    } else {
        count = std::clamp<std::int32_t>(carry.carryCount, 0, kChunkCarrySize);
        std::memcpy(out, carry.carryText.data(), static_cast<std::size_t>(count));
        context.positionMap->ResetForChunk();
        pos = std::clamp(carry.carryPosition, 0, n);
        while (pos < n && text[pos] == kBlank)
            ++pos;
    }
    NormalizeChunk(context, carry, alphabet, input, n, out, count, pos);
    while (count > 0 && out[count - 1] == kBlank)
        --count;
    cursor.sentenceLength = static_cast<std::int16_t>(count);
    // Blanks at the end of the input, never its first character nor the blanks already
    // counted as leading.
    const std::int32_t trailing = tvframe::TrailingBlanks(text, n, cursor.leadingBlanks);
    cursor.trailingBlanks = static_cast<std::int16_t>(std::min(trailing, kCountLimit));
}

void NormalizeChunk(ContextBase &context, ChunkCarry &carry,
                    const tvframe::CutterAlphabet &alphabet, const char *input, std::int32_t length,
                    unsigned char *out, std::int32_t &count, std::int32_t &pos) {
    const std::int32_t n = input == nullptr ? 0 : std::max(length, 0);
    auto work =
        MakeOwnedArray<unsigned char>(static_cast<std::size_t>(n) + tvframe::kWorkCopySpare);
    if (work == nullptr) {
        // Nothing more of the input can be read in this call: it ends with this chunk.
        context.chunk.endOfInput = 1;
        return;
    }
    // A later chunk reads on from where the chunk before stopped, so only the input from there
    // on is prepared: the cost of a chunk does not grow with the length of the input.
    if (context.chunk.firstChunk != 0 || carry.resume.position > pos) {
        carry.resume = tvframe::WorkCopyResume{};
        carry.prepared = PreparedWorkCopy{};
    }
    const tvframe::WorkCopyResume from = carry.resume;
    // The chunk before prepared the same input from an earlier position: its bytes from here
    // on are taken over instead of being prepared again, so that a chunk costs no more than a
    // block copy of the rest of a long input.
    PreparedWorkCopy &prepared = carry.prepared;
    const std::int32_t start = std::clamp(from.position, 0, n);
    if (prepared.bytes != nullptr && prepared.input == input && prepared.length == n &&
        prepared.from <= start) {
        std::memcpy(work.get() + start, prepared.bytes.get() + start,
                    static_cast<std::size_t>(n - start) + tvframe::kWorkCopySpare);
        if (start > 0)
            work[static_cast<std::size_t>(start - 1)] = from.before;
    } else {
        tvframe::PrepareWorkCopyFrom(alphabet, Bytes(input), n, from, work.get());
    }
    if (pos >= n) {
        context.chunk.endOfInput = 1;
        return;
    }
    if (tvframe::NormalizeWorkCopy(*context.positionMap, alphabet, work.get(), n, out, count,
                                   pos)) {
        carry.resume = tvframe::WorkCopyResumeAt(work.get(), n, from, pos);
        CutChunk(context, carry, alphabet, out, count, pos);
        prepared = PreparedWorkCopy{std::move(work), input, n, start};
    } else {
        context.chunk.endOfInput = 1;
    }
}

void CutChunk(ContextBase &context, ChunkCarry &carry, const tvframe::CutterAlphabet &alphabet,
              unsigned char *out, std::int32_t &count, std::int32_t restPos) {
    if (count < tvframe::kChunkLimit)
        return;
    carry.carryPosition = restPos;
    context.chunk.endOfInput = 0;
    carry.carryCount = static_cast<std::int16_t>(
        tvframe::CutFullBuffer(*context.positionMap, alphabet, out, count, carry.carryText.data()));
}

void CarryUntakenText(ContextBase &context, ChunkCarry &carry, std::int32_t position) {
    ChunkCursor &cursor = context.chunk;
    const std::int32_t length = cursor.sentenceLength;
    // Position 0 would hand the whole chunk back, and the next chunk would be this one again.
    if (position <= 0 || position >= length)
        return;
    const bool last = cursor.endOfInput != 0;
    const std::int32_t oldCarried =
        last ? 0 : std::clamp<std::int32_t>(carry.carryCount, 0, kChunkCarrySize);
    // The map holds the chunk's characters up to the cut and the carried ones right after
    // them, so the rest from position on is one run of the map.
    const std::int32_t keptEnd = last ? length
                                      : std::clamp(context.positionMap->CarryStart(), length,
                                                   tvframe::kBlankedBufferPositions);
    const std::int32_t rest = std::min(keptEnd - position, kChunkCarrySize);
    const std::int32_t kept = std::min(oldCarried, kChunkCarrySize - rest);
    unsigned char *buffer = carry.carryText.data();
    std::memmove(buffer + rest, buffer, static_cast<std::size_t>(kept));
    std::memcpy(buffer, context.sentenceText.get() + position, static_cast<std::size_t>(rest));
    carry.carryCount = static_cast<std::int16_t>(rest + kept);
    context.positionMap->SetCarry(position, rest + kept);
    if (last) {
        carry.carryPosition = context.inputLength;
        cursor.endOfInput = 0;
    }
    // The chunk now ends where the rest begins.
    std::int32_t end = position;
    while (end > 0 && context.sentenceText[static_cast<std::size_t>(end - 1)] == kBlank)
        --end;
    cursor.sentenceLength = static_cast<std::int16_t>(end);
}

} // namespace feframework
