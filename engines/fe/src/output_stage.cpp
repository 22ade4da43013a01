// Stand-in until spans, items and output are formed: no items, an empty output text.
#include "stages.h"

#include <new>

namespace fexlat {

void RegisterTermSpans(TranslationContext &) {}

void FillSentenceItems(feframework::LexColl &, std::int16_t &itemCount) {
    itemCount = 0;
}

void BindSentenceItems(TranslationContext &) {}

void FormOutputVariants(TranslationContext &) {}

void AssembleOutput(TranslationContext &context, std::int16_t &outputLength) {
    context.outputText.reset(new (std::nothrow) unsigned char[1]());
    outputLength = 0;
}

} // namespace fexlat
