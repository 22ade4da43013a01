#include "engine_library.h"

#include "data_files.h"
#include "vocab_binding.h"

#include <memory>

namespace erxlat {

namespace {

struct LibraryState {
    int initCount = 0;
    std::unique_ptr<TranslationContext> defaultContext;
};

LibraryState &State() {
    static LibraryState state;
    return state;
}

} // namespace

std::int32_t LibraryInit(std::intptr_t dictionaryHandle, const char *directory,
                         const char *prefix) {
    LibraryState &state = State();
    // Without a dictionary set VOCAB32 knows, no word could be looked up or
    // inflected: refuse rather than hand the English text back as its own
    // translation.
    if (!ServesDictionary(dictionaryHandle))
        return kStatusNoDictionary;
    // The default context serves every host of the library, on the
    // dictionary of the first one. A second host with a dictionary set of
    // its own is refused: taking its handle would leave the first host
    // translating through a set that the second host closes after its
    // MainDone.
    if (state.initCount > 0 && state.defaultContext &&
        state.defaultContext->dictionaryHandle != dictionaryHandle)
        return kStatusDictionaryInUse;
    // Load into fresh tables, so that a host already served keeps working
    // tables when another host's initialisation fails.
    auto staged = std::make_unique<EngineTables>();
    const std::int32_t status = LoadDataFiles(*staged, directory, prefix);
    if (status != kLoaded) {
        if (state.initCount == 0)
            Tables() = std::move(*staged);
        return status;
    }
    // A host sharing the first host's dictionary shares its context too.
    if (state.initCount == 0 || !state.defaultContext) {
        std::unique_ptr<TranslationContext> context = MakeContext(dictionaryHandle);
        if (!context) {
            if (state.initCount == 0)
                Tables() = std::move(*staged);
            return kNoMemory;
        }
        state.defaultContext = std::move(context);
    }
    Tables() = std::move(*staged);
    ++state.initCount;
    return kLoaded;
}

void LibraryDone() {
    LibraryState &state = State();
    if (state.initCount == 0)
        return;
    if (--state.initCount > 0)
        return;
    state.defaultContext.reset();
    FreePrefixTable(Tables());
}

int LibraryInitCount() {
    return State().initCount;
}

TranslationContext *DefaultContext() {
    return State().defaultContext.get();
}

} // namespace erxlat
