// The word-class rules and the clause analysis and transfer over a chunk's items.
#pragma once

#include "translation_context.h"

namespace erxlat {

void AnalyzeSentence(TranslationContext &context);

} // namespace erxlat
