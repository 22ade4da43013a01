// Stand-in for the syntax and transfer stage until it has its own file: the
// words pass as the lexical stage left them.
#include "re_stages.h"

namespace rexlat {

void AnalyzeAndTransfer(TranslationContext &context) {
    context.wordIndex = static_cast<std::int16_t>(context.words ? context.words->GetCount() : 0);
    context.itemRangeFirst = 1;
    context.itemRangeEnd = static_cast<std::int16_t>(context.wordIndex + 1);
    context.itemRangeSpare = 0;
}

} // namespace rexlat
