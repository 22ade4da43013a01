#include "re_library.h"

#include "re_tables.h"
#include "synthesis_binding.h"

#include "platform/library.h"

namespace rexlat {

namespace {

struct LibraryState {
    bool ready = false;
    TranslationContext *defaultContext = nullptr;
};

LibraryState &State() {
    static LibraryState state;
    return state;
}

} // namespace

std::int32_t LibraryInit(std::intptr_t dictionaryHandle, const char *directory,
                         const char *prefix) {
    LibraryState &state = State();
    // A second initialisation releases what the first made. The previous
    // module is freed only after the new one is bound, so that contexts the
    // caller still holds keep a loaded module behind their synthesis contexts.
    DeleteTranslationContext(state.defaultContext);
    state.defaultContext = nullptr;
    state.ready = false;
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
    if (status != 0)
        return static_cast<std::int16_t>(status);
    state.defaultContext = NewTranslationContext(dictionaryHandle);
    if (state.defaultContext == nullptr)
        return kStatusNoMemory;
    state.ready = true;
    return 0;
}

void LibraryDone() {
    LibraryState &state = State();
    DeleteTranslationContext(state.defaultContext);
    state.defaultContext = nullptr;
    state.ready = false;
    Tables().prefixes.reset();
    UnbindSynthesisModule();
}

bool LibraryReady() {
    return State().ready;
}

TranslationContext *DefaultContext() {
    return State().ready ? State().defaultContext : nullptr;
}

} // namespace rexlat
