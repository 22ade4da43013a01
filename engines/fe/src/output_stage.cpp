// Stand-in until spans and output are formed: an empty output text.
#include "stages.h"

#include <new>

namespace fexlat {

void RegisterTermSpans(TranslationContext &) {}

void BindSentenceItems(TranslationContext &) {}

void FormOutputVariants(TranslationContext &) {}

void AssembleOutput(TranslationContext &context, std::int16_t &outputLength) {
    context.outputText.reset(new (std::nothrow) unsigned char[1]());
    outputLength = 0;
}

} // namespace fexlat
