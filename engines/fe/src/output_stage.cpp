// Stand-in until items and output are formed: no items; the output is the chunk's normalised
// text with the blanks assembly puts around a chunk (the input's leading blanks before the
// first, one blank before every later one, the input's trailing blanks after the last), and
// one alignment entry pairs the chunk's text with its input positions.
#include "stages.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

namespace fexlat {

void FormOutputVariants(TranslationContext &) {}

void AssembleOutput(TranslationContext &context, std::int16_t &outputLength) {
    feframework::ChunkCursor &cursor = context.chunk;
    const std::int32_t leading = cursor.firstChunk != 0 ? cursor.leadingBlanks : 1;
    cursor.firstChunk = 0;
    const std::int32_t body = cursor.sentenceLength;
    const std::int32_t trailing = cursor.endOfInput != 0 ? cursor.trailingBlanks : 0;
    const std::int32_t total =
        std::min<std::int32_t>(leading + body + trailing, std::numeric_limits<std::int16_t>::max());
    context.outputText.reset(new (std::nothrow) unsigned char[static_cast<std::size_t>(total) + 1]);
    outputLength = 0;
    if (context.outputText == nullptr)
        return;
    unsigned char *out = context.outputText.get();
    std::memset(out, ' ', static_cast<std::size_t>(total));
    std::memcpy(out + leading, context.sentenceText.get(),
                static_cast<std::size_t>(std::min(body, total - leading)));
    out[total] = 0;
    outputLength = static_cast<std::int16_t>(total);
    feframework::PositionMap &map = *context.positionMap;
    const std::int32_t span = body > 0 ? map.AddSourceSpan(0, body - 1) : tvframe::kNoSpan;
    if (span != tvframe::kNoSpan)
        map.AddAlignment(leading, leading + body, span, 0, 1);
}

} // namespace fexlat
