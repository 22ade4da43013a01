// The chunk loop is the French pair's (feframework/chunking.h) read through the French code
// page (char_class_table.h); the chunk's state lives in the context's cursor and carry. What
// is this engine's own is handing untaken text back to the carry.
#include "chunks.h"

#include "char_class_table.h"
#include "stages.h"

#include "feframework/chunking.h"

#include <algorithm>
#include <cstring>

namespace fexlat {

namespace {

constexpr unsigned char kBlank = ' ';

} // namespace

void NextChunk(TranslationContext &context, const char *input, std::int32_t length) {
    feframework::NextChunk(context, context.carry, FrenchCutterAlphabet(), input, length);
}

void NormalizeChunk(TranslationContext &context, const char *input, std::int32_t length,
                    unsigned char *out, std::int32_t &count, std::int32_t &pos) {
    feframework::NormalizeChunk(context, context.carry, FrenchCutterAlphabet(), input, length, out,
                                count, pos);
}

void CutChunk(TranslationContext &context, unsigned char *out, std::int32_t &count,
              std::int32_t restPos) {
    feframework::CutChunk(context, context.carry, FrenchCutterAlphabet(), out, count, restPos);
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
        last ? 0 : std::clamp<std::int32_t>(carry.carryCount, 0, kCarryBufferSize);
    // The map holds the chunk's characters up to the cut and the carried ones right after
    // them, so the rest from position on is one run of the map.
    const std::int32_t keptEnd =
        last ? length : std::clamp(context.positionMap->CarryStart(), length, kChunkTextSize);
    const std::int32_t rest = std::min(keptEnd - position, kCarryBufferSize);
    const std::int32_t kept = std::min(oldCarried, kCarryBufferSize - rest);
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

} // namespace fexlat
