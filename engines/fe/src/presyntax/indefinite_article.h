// Whether an English word takes "a" or "an".
#pragma once

namespace fexlat {

struct TranslationContext;

// 1 when the zero-terminated English word takes "an", 0 when it takes "a" (also for an
// empty word). The context is not read.
int ChooseIndefiniteArticle(TranslationContext &context, const char *word);

} // namespace fexlat
