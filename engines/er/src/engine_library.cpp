#include "engine_library.h"

#include "data_files.h"
#include "vocab_binding.h"

#include <memory>

namespace erxlat {

namespace {

std::unique_ptr<TranslationContext> &DefaultContextSlot() {
    static std::unique_ptr<TranslationContext> context;
    return context;
}

std::int32_t Start(std::intptr_t dictionaryHandle, const char *directory, const char *prefix) {
    auto staged = std::make_unique<EngineTables>();
    const std::int32_t status = LoadDataFiles(*staged, directory, prefix);
    // What was loaded stays, as far as it got, until MainDone.
    Tables() = std::move(*staged);
    if (status != kLoaded)
        return status;
    DefaultContextSlot() = MakeContext(dictionaryHandle);
    return DefaultContextSlot() ? kLoaded : kNoMemory;
}

std::int32_t Join(std::intptr_t, const char *directory, const char *prefix) {
    // Load into fresh tables, so that the host already served keeps working
    // tables when this load fails. The hosts share the default context.
    auto staged = std::make_unique<EngineTables>();
    const std::int32_t status = LoadDataFiles(*staged, directory, prefix);
    if (status == kLoaded)
        Tables() = std::move(*staged);
    return status;
}

void Stop() {
    DefaultContextSlot().reset();
    FreePrefixTable(Tables());
}

} // namespace

tvframe::LibraryLifecycle &Lifecycle() {
    static tvframe::LibraryLifecycle lifecycle({&ServesDictionary, &Start, &Join, &Stop});
    return lifecycle;
}

std::int32_t LibraryInit(std::intptr_t dictionaryHandle, const char *directory,
                         const char *prefix) {
    return Lifecycle().MainInit(dictionaryHandle, directory, prefix);
}

void LibraryDone() {
    Lifecycle().MainDone();
}

int LibraryInitCount() {
    return Lifecycle().InitCount();
}

TranslationContext *DefaultContext() {
    return Lifecycle().Serving() ? DefaultContextSlot().get() : nullptr;
}

} // namespace erxlat
