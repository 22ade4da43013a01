/*
 * Supplies the engine's own steps, loading the data files, releasing the tables and building a
 * context, to the shared EngineLibrary template. The free functions forward to that one
 * instantiation, so the lifecycle, the default context and the error text they reach belong to the
 * same library.
 */
#include "ef_library.h"

#include "data_files.h"

#include "feframework/library.h"

namespace efxlat {

namespace {

struct LibrarySteps {
    using Context = TranslationContext;

    static std::int32_t Load(std::intptr_t, const char *directory, const char *prefix) {
        return LoadDataFiles(directory, prefix);
    }

    static void Release() { ReleaseGlobalTables(); }

    // The default context has the engine's item records like every other.
    static TranslationContext *NewContext(std::intptr_t dictionaryHandle) {
        return NewTranslationContext(dictionaryHandle);
    }
};

using Library = feframework::EngineLibrary<LibrarySteps>;

} // namespace

tvframe::LibraryLifecycle &Lifecycle() {
    return Library::Lifecycle();
}

TranslationContext *DefaultContext() {
    return Library::DefaultContext();
}

const char *ErrorText() {
    return Library::ErrorText();
}

void SetErrorText(const char *message) {
    Library::SetErrorText(message);
}

} // namespace efxlat
