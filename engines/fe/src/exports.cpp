// The eleven entry points of the library, by name and by ordinal, on the engine frame's
// export table. Every call that needs the library's state refuses with kResultRefused and
// calls no host while the library is not initialised (before MainInit, after the last
// MainDone, after a failed MainInit).
#include "fexlat32/fexlat32.h"

#include "fe_library.h"
#include "stages.h"

#include "feframework/driver.h"
#include "tvframe/dictionary.h"
#include "tvframe/exports.h"

namespace {

struct Engine {
    using Context = fexlat::TranslationContext;
    static tvframe::LibraryLifecycle &Lifecycle() { return fexlat::Lifecycle(); }
    static Context *DefaultContext() { return fexlat::DefaultContext(); }
    static bool ServesDictionary(std::intptr_t handle) {
        return tvframe::VocabServesDictionary(handle);
    }
    static void RunTranslation(Context &context, TranslateRequest *request, HostCallback callback) {
        feframework::RunTranslation<fexlat::Steps>(context, request, callback);
    }
    static int IsInDictWorker(Context &context, const char *word) {
        return feframework::IsInDictWorker<fexlat::Steps>(context, word);
    }
    // The base-form queries answer nothing until the lexical stage gives base forms.
    static std::int32_t GetBases(Context &, std::int32_t, const char *, char *, std::int32_t,
                                 std::int32_t) {
        return 0;
    }
    static std::int32_t Transliteration(const char *source, char *destination) {
        if (fexlat::DefaultContext() == nullptr)
            return kResultRefused;
        if (source == nullptr || destination == nullptr)
            return 0;
        return feframework::TransliterationWorker(
            reinterpret_cast<const unsigned char *>(source),
            reinterpret_cast<unsigned char *>(destination));
    }
    static Context *NewContext(std::intptr_t dictionaryHandle) {
        return fexlat::NewTranslationContext(dictionaryHandle);
    }
    static void DeleteContext(Context *context) { fexlat::DeleteTranslationContext(context); }
};

} // namespace

TVFRAME_ENGINE_EXPORTS(Engine)
TVFRAME_GET_BASES_EX_EXPORT(Engine)

TV_ORDINAL_TABLE{
    TVFRAME_ENGINE_ORDINALS,
    TV_ORDINAL(11, GetBasesEx),
    TV_ORDINAL_END,
};
