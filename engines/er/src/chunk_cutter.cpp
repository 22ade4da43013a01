/*
 * Passes the engine context's chunk, position map and sentence text to the support library's chunk
 * cutter.
 */
#include "chunk_cutter.h"

namespace erxlat {

void NextSentence(TranslationContext &context, const unsigned char *hostText,
                  std::int32_t hostLength) {
    rupair::NextSentence(context.chunk, context.positionMap, hostText, hostLength);
}

void CarryUntakenText(TranslationContext &context, std::int32_t position) {
    // With no request attached, the host text's length counts as 0.
    rupair::CarryUntakenText(context.chunk, context.positionMap, context.SentenceText(),
                             context.host.request != nullptr ? context.host.request->length : 0,
                             position);
}

} // namespace erxlat
