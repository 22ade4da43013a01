#include "ef_context.h"

#include "feframework/allocation.h"

#include <memory>

namespace efxlat {

TranslationContext *NewTranslationContext(std::intptr_t dictionaryHandle) {
    std::unique_ptr<TranslationContext> context = feframework::MakeOwned<TranslationContext>();
    if (context == nullptr)
        return nullptr;
    if (!feframework::AllocateParts(*context)) {
        feframework::FreeParts(*context);
        return nullptr;
    }
    context->dictHandle = dictionaryHandle;
    return context.release();
}

void DeleteTranslationContext(TranslationContext *context) {
    if (context == nullptr)
        return;
    feframework::FreeParts(*context);
    delete context;
}

} // namespace efxlat
