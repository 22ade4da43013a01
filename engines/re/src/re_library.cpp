#include "re_library.h"

#include "re_tables.h"
#include "synthesis_binding.h"

#include "platform/library.h"
#include "tvframe/dictionary.h"

namespace rexlat {

namespace {

TranslationContext *&DefaultContextSlot() {
    static TranslationContext *context = nullptr;
    return context;
}

void Stop() {
    DeleteTranslationContext(DefaultContextSlot());
    DefaultContextSlot() = nullptr;
    Tables().prefixes.reset();
    UnbindSynthesisModule();
}

std::int32_t Start(std::intptr_t dictionaryHandle, const char *directory, const char *prefix) {
    // Whatever a failed start left is released before this one loads. The
    // previous module is freed only after the new one is bound, so that
    // contexts a host still holds keep a loaded module behind their synthesis
    // contexts.
    DeleteTranslationContext(DefaultContextSlot());
    DefaultContextSlot() = nullptr;
    Tables().prefixes.reset();
    const platform::HMODULE previous = Synthesis().module;
    Synthesis() = SynthesisModule{};
    struct FreePrevious {
        platform::HMODULE module;
        ~FreePrevious() {
            if (module != nullptr)
                platform::FreeLibrary(module);
        }
    } freePrevious{previous};

    std::int32_t status = LoadEngineFiles(Tables(), directory, prefix);
    if (status == 0)
        status = BindSynthesisModule(directory);
    // The loaders answer 16-bit codes; the host gets them sign-extended.
    if (status != 0)
        return static_cast<std::int16_t>(status);
    DefaultContextSlot() = NewTranslationContext(dictionaryHandle);
    return DefaultContextSlot() == nullptr ? kStatusNoMemory : 0;
}

std::int32_t Join(std::intptr_t, const char *, const char *) {
    return 0;
}

} // namespace

tvframe::LibraryLifecycle &Lifecycle() {
    static tvframe::LibraryLifecycle lifecycle(
        {&tvframe::VocabServesDictionary, &Start, &Join, &Stop});
    return lifecycle;
}

bool LibraryReady() {
    return Lifecycle().Serving();
}

TranslationContext *DefaultContext() {
    return LibraryReady() ? DefaultContextSlot() : nullptr;
}

} // namespace rexlat
