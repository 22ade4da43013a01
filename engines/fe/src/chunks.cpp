// Stand-in until chunks are cut and normalised: the whole text is one chunk, cut to the
// sentence buffer.
#include "stages.h"

#include <algorithm>
#include <cstring>

namespace fexlat {

void NextChunk(TranslationContext &context, const char *inputCopy, std::int32_t length) {
    const std::int32_t n =
        inputCopy == nullptr ? 0 : std::min(length, feframework::kSentenceBufferSize - 1);
    if (n > 0)
        std::memcpy(context.sentenceText.get(), inputCopy, static_cast<std::size_t>(n));
    // The tokeniser reads the blanks behind the text up to the buffer's last byte, a zero.
    std::memset(context.sentenceText.get() + n, ' ',
                static_cast<std::size_t>(feframework::kSentenceBufferSize - 1 - n));
    context.sentenceText[feframework::kSentenceBufferSize - 1] = 0;
    context.chunk.sentenceLength = static_cast<std::int16_t>(n);
    context.chunk.firstChunk = 0;
    context.chunk.endOfInput = 1;
}

} // namespace fexlat
