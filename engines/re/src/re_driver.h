// The body of Translate and XTranslate: the host text chunk by chunk through
// the stages, each chunk's position map and English text to the host; and
// the dictionary query behind IsInDict.
#pragma once

#include "re_context.h"

namespace rexlat {

void RunTranslation(TranslationContext &context, TranslateRequest *request, HostCallback callback);
int IsInDictWorker(TranslationContext &context, const char *word);

} // namespace rexlat
