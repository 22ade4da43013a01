// The rules by which characters are set apart are the frame's chunk cutter, read through the
// French code page (char_class_table.h); the chunk's state lives in the context's cursor and
// carry.
#include "chunks.h"

#include "char_class_table.h"
#include "stages.h"

#include "feframework/allocation.h"

#include <algorithm>
#include <cstring>

namespace fexlat {

namespace {

constexpr unsigned char kBlank = ' ';
// The blank counts are 16-bit; a request holds at most 32767 characters.
constexpr std::int32_t kCountLimit = 32767;

const unsigned char *Bytes(const char *text) {
    return reinterpret_cast<const unsigned char *>(text);
}

} // namespace

void NextChunk(TranslationContext &context, const char *input, std::int32_t length) {
    feframework::ChunkCursor &cursor = context.chunk;
    ChunkCarry &carry = context.carry;
    unsigned char *out = context.sentenceText.get();
    const unsigned char *text = Bytes(input);
    const std::int32_t n = text == nullptr ? 0 : std::max(length, 0);
    cursor.sentenceLength = 0;
    cursor.leadingBlanks = 0;
    cursor.endOfInput = 0;
    std::memset(out, kBlank, kChunkTextSize);
    std::int32_t count = 0;
    std::int32_t pos = 0;
    if (cursor.firstChunk != 0) {
        while (pos < n && text[pos] == kBlank)
            ++pos;
        cursor.leadingBlanks = static_cast<std::int16_t>(std::min(pos, kCountLimit));
    } else {
        count = std::clamp<std::int32_t>(carry.carriedCount, 0, kCarryBufferSize);
        std::memcpy(out, carry.carryBuffer.data(), static_cast<std::size_t>(count));
        context.positionMap->ResetForChunk();
        pos = std::clamp(carry.restStart, 0, n);
        while (pos < n && text[pos] == kBlank)
            ++pos;
    }
    NormalizeChunk(context, input, n, out, count, pos);
    while (count > 0 && out[count - 1] == kBlank)
        --count;
    cursor.sentenceLength = static_cast<std::int16_t>(count);
    // Blanks at the end of the input, never its first character nor the blanks already
    // counted as leading: an input of blanks only comes back with as many as it had.
    const std::int32_t trailing = tvframe::TrailingBlanks(text, n, cursor.leadingBlanks);
    cursor.trailingBlanks = static_cast<std::int16_t>(std::min(trailing, kCountLimit));
}

void NormalizeChunk(TranslationContext &context, const char *input, std::int32_t length,
                    unsigned char *out, std::int32_t &count, std::int32_t &pos) {
    const std::int32_t n = input == nullptr ? 0 : std::max(length, 0);
    auto work = feframework::MakeOwnedArray<unsigned char>(static_cast<std::size_t>(n) +
                                                           tvframe::kWorkCopySpare);
    if (work == nullptr) {
        // Nothing more of the input can be read in this call: it ends with this chunk.
        context.chunk.endOfInput = 1;
        return;
    }
    const tvframe::CutterAlphabet &alphabet = FrenchCutterAlphabet();
    // A later chunk reads on from where the chunk before stopped, so only the input from there
    // on is prepared: the cost of a chunk does not grow with the length of the input.
    ChunkCarry &carry = context.carry;
    if (context.chunk.firstChunk != 0 || carry.resume.position > pos)
        carry.resume = tvframe::WorkCopyResume{};
    const tvframe::WorkCopyResume from = carry.resume;
    tvframe::PrepareWorkCopyFrom(alphabet, Bytes(input), n, from, work.get());
    if (pos >= n) {
        context.chunk.endOfInput = 1;
        return;
    }
    if (tvframe::NormalizeWorkCopy(*context.positionMap, alphabet, work.get(), n, out, count,
                                   pos)) {
        carry.resume = tvframe::WorkCopyResumeAt(work.get(), n, from, pos);
        CutChunk(context, out, count, pos);
    } else {
        context.chunk.endOfInput = 1;
    }
}

void CutChunk(TranslationContext &context, unsigned char *out, std::int32_t &count,
              std::int32_t restPos) {
    if (count < kChunkCutCount)
        return;
    ChunkCarry &carry = context.carry;
    carry.restStart = restPos;
    context.chunk.endOfInput = 0;
    carry.carriedCount = static_cast<std::int16_t>(tvframe::CutFullBuffer(
        *context.positionMap, FrenchCutterAlphabet(), out, count, carry.carryBuffer.data()));
}

void CarryUntakenText(TranslationContext &context, std::int32_t position) {
    feframework::ChunkCursor &cursor = context.chunk;
    ChunkCarry &carry = context.carry;
    const std::int32_t length = cursor.sentenceLength;
    // Position 0 would hand the whole chunk back, and the next chunk would be this one again.
    if (position <= 0 || position >= length)
        return;
    const bool last = cursor.endOfInput != 0;
    const std::int32_t oldCarried =
        last ? 0 : std::clamp<std::int32_t>(carry.carriedCount, 0, kCarryBufferSize);
    // The map holds the chunk's characters up to the cut and the carried ones right after
    // them, so the rest from position on is one run of the map.
    const std::int32_t keptEnd =
        last ? length : std::clamp(context.positionMap->CarryStart(), length, kChunkTextSize);
    const std::int32_t rest = std::min(keptEnd - position, kCarryBufferSize);
    const std::int32_t kept = std::min(oldCarried, kCarryBufferSize - rest);
    unsigned char *buffer = carry.carryBuffer.data();
    std::memmove(buffer + rest, buffer, static_cast<std::size_t>(kept));
    std::memcpy(buffer, context.sentenceText.get() + position, static_cast<std::size_t>(rest));
    carry.carriedCount = static_cast<std::int16_t>(rest + kept);
    context.positionMap->SetCarry(position, rest + kept);
    if (last) {
        carry.restStart = context.inputLength;
        cursor.endOfInput = 0;
    }
    // The chunk now ends where the rest begins.
    std::int32_t end = position;
    while (end > 0 && context.sentenceText[static_cast<std::size_t>(end - 1)] == kBlank)
        --end;
    cursor.sentenceLength = static_cast<std::int16_t>(end);
}

} // namespace fexlat
