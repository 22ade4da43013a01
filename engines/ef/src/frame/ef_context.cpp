#include "ef_context.h"

#include "feframework/library.h"

namespace efxlat {

TranslationContext *NewTranslationContext(std::intptr_t dictionaryHandle) {
    return feframework::NewEngineContext<TranslationContext>(dictionaryHandle);
}

void DeleteTranslationContext(TranslationContext *context) {
    feframework::DeleteEngineContext(context);
}

} // namespace efxlat
