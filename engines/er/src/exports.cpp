// The ten entry points of the library on the engine frame's export table.
// Every call that needs the loaded tables refuses with kResultRefused while
// no host has initialised it.
#include "erxlat32/erxlat32.h"

#include "engine_library.h"
#include "translation_driver.h"
#include "vocab_binding.h"
#include "word_queries.h"

#include "tvframe/exports.h"

#include <memory>

namespace {

struct Engine {
    using Context = erxlat::TranslationContext;
    static tvframe::LibraryLifecycle &Lifecycle() { return erxlat::Lifecycle(); }
    static Context *DefaultContext() { return erxlat::DefaultContext(); }
    static bool ServesDictionary(std::intptr_t handle) { return erxlat::ServesDictionary(handle); }
    static void RunTranslation(Context &context, TranslateRequest *request, HostCallback callback) {
        erxlat::RunTranslation(context, request, callback);
    }
    static int IsInDictWorker(Context &context, const char *word) {
        return erxlat::IsInDictWorker(context, word);
    }
    // The engine's base-form query has no modes.
    static std::int32_t GetBases(Context &context, std::int32_t dictionaryIndex, const char *word,
                                 char *buffer, std::int32_t size, std::int32_t) {
        return erxlat::GetBasesWorker(context, dictionaryIndex, word, buffer, size);
    }
    // Transliteration needs no tables: it answers also while no host is served.
    static std::int32_t Transliteration(const char *input, char *output) {
        if (input == nullptr || output == nullptr)
            return 0;
        return erxlat::TransliterateWord(erxlat::DefaultContext(), input, output);
    }
    static Context *NewContext(std::intptr_t dictionaryHandle) {
        return erxlat::MakeContext(dictionaryHandle).release();
    }
    static void DeleteContext(Context *context) { std::unique_ptr<Context> owned(context); }
};

} // namespace

TVFRAME_ENGINE_EXPORTS(Engine)

TV_ORDINAL_TABLE{
    TVFRAME_ENGINE_ORDINALS,
    TV_ORDINAL_END,
};
