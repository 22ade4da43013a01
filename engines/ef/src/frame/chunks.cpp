/*
 * Binds the shared chunk cutter to this engine by adding two arguments to each call: the English
 * alphabet and context.carry. All three functions must use the same carry, since text cut from one
 * chunk waits there for the next.
 */
#include "chunks.h"

#include "char_class_table.h"

#include "feframework/chunking.h"

namespace efxlat {

void NextChunk(TranslationContext &context, const char *input, std::int32_t length) {
    feframework::NextChunk(context, context.carry, EnglishCutterAlphabet(), input, length);
}

void NormalizeChunk(TranslationContext &context, const char *input, std::int32_t length,
                    unsigned char *out, std::int32_t &count, std::int32_t &pos) {
    feframework::NormalizeChunk(context, context.carry, EnglishCutterAlphabet(), input, length, out,
                                count, pos);
}

void CutChunk(TranslationContext &context, unsigned char *out, std::int32_t &count,
              std::int32_t restPos) {
    feframework::CutChunk(context, context.carry, EnglishCutterAlphabet(), out, count, restPos);
}

} // namespace efxlat
