// The eleven entry points of the library, by name and by ordinal, on the
// engine frame's export table. Every call that needs the loaded tables
// refuses with kResultRefused while the library is not initialised (before
// MainInit, after the last MainDone, after a failed MainInit).
#include "rexlat32/rexlat32.h"

#include "re_driver.h"
#include "re_library.h"
#include "re_word_services.h"

#include "tvframe/dictionary.h"
#include "tvframe/exports.h"

namespace {

struct Engine {
    using Context = rexlat::TranslationContext;
    static tvframe::LibraryLifecycle &Lifecycle() { return rexlat::Lifecycle(); }
    static Context *DefaultContext() { return rexlat::DefaultContext(); }
    static bool ServesDictionary(std::intptr_t handle) {
        return tvframe::VocabServesDictionary(handle);
    }
    static void RunTranslation(Context &context, TranslateRequest *request, HostCallback callback) {
        rexlat::RunTranslation(context, request, callback);
    }
    static int IsInDictWorker(Context &context, const char *word) {
        return rexlat::IsInDictWorker(context, word);
    }
    static std::int32_t GetBases(Context &context, std::int32_t dictionaryIndex, const char *word,
                                 char *buffer, std::int32_t size, std::int32_t mode) {
        return rexlat::CollectBaseReadings(context, dictionaryIndex, word, buffer, size, mode);
    }
    static std::int32_t Transliteration(const char *word, char *output) {
        Context *context = rexlat::DefaultContext();
        if (context == nullptr || word == nullptr || output == nullptr)
            return kResultRefused;
        return rexlat::TransliterateWord(*context, word, output);
    }
    static Context *NewContext(std::intptr_t dictionaryHandle) {
        return rexlat::NewTranslationContext(dictionaryHandle);
    }
    static void DeleteContext(Context *context) { rexlat::DeleteTranslationContext(context); }
};

} // namespace

TVFRAME_ENGINE_EXPORTS(Engine)
TVFRAME_GET_BASES_EX_EXPORT(Engine)

TV_ORDINAL_TABLE{
    TVFRAME_ENGINE_ORDINALS,
    TV_ORDINAL(11, GetBasesEx),
    TV_ORDINAL_END,
};
