// The chunk loop is the French pair's (feframework/chunking.h) read through the French code
// page (char_class_table.h); the chunk's state lives in the context's cursor and carry.
#include "chunks.h"

#include "char_class_table.h"
#include "stages.h"

#include "feframework/chunking.h"

namespace fexlat {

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
    feframework::CarryUntakenText(context, context.carry, position);
}

} // namespace fexlat
