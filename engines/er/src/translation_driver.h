// The driver of one translation request: chunk by chunk from the host text
// to the host callback.
#pragma once

#include "translation_context.h"

namespace erxlat {

// Translates the request's text on the context, handing every chunk's pairs
// (CB_ALIGNMENT) and text (CB_OUTPUT_TEXT) to the callback.
void RunTranslation(TranslationContext &context, TranslateRequest *request, HostCallback callback);

// 1 when the word is known; no callback is made meanwhile.
int IsInDictWorker(TranslationContext &context, const char *word);

} // namespace erxlat
