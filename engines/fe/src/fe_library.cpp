/*
 * Binds the shared EngineLibrary template to this engine: LibrarySteps supplies the load and
 * release steps, and the free functions at the end forward to that one instantiation, so the
 * lifecycle, the default context and the error text all come from the same library state.
 */
#include "fe_library.h"

#include "names_table.h"

#include "data_files.h"

#include "feframework/library.h"

namespace fexlat {

namespace {

struct LibrarySteps {
    using Context = TranslationContext;

    static std::int32_t Load(std::intptr_t dictionaryHandle, const char *directory,
                             const char *prefix) {
        // The loaders answer 16-bit codes; the host gets them sign-extended.
        const auto status =
            static_cast<std::int16_t>(LoadDataFiles(dictionaryHandle, directory, prefix));
        // A failed load returns here, so the names table is reset only once the data files are in.
        if (status != 0)
            return status;
        ResetNamesTable();
        return kStatusLoaded;
    }

    static void Release() {
        ReleaseGlobalTables();
        FreeNamesTable();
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

} // namespace fexlat
