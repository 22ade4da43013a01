// The engine as the frame's export table (tvframe/exports.h) takes it: its lifecycle, default
// context, per-call loop and queries. The library's entry points are made from it; the tests
// call the same table.
#pragma once

#include "frame/driver.h"
#include "frame/ef_library.h"
#include "lexical/base_forms.h"

#include "feframework/driver.h"
#include "tvframe/dictionary.h"

#include "tralvex/engine_api.h"

#include <cstdint>

namespace efxlat {

// Binds the export table's operations to this engine through static members only, so it holds no
// state of its own. Translation and the dictionary query run the shared framework with the same
// Steps, while base forms and transliteration go to this engine's own functions.
struct Engine {
    using Context = TranslationContext;
    // The namespace qualifier is needed: inside the struct the bare name would find this member
    // and call itself without end.
    static tvframe::LibraryLifecycle &Lifecycle() { return efxlat::Lifecycle(); }
    static Context *DefaultContext() { return efxlat::DefaultContext(); }
    static bool ServesDictionary(std::intptr_t handle) {
        return tvframe::VocabServesDictionary(handle);
    }
    static void RunTranslation(Context &context, TranslateRequest *request, HostCallback callback) {
        feframework::RunTranslation<Steps>(context, request, callback);
    }
    static int IsInDictWorker(Context &context, const char *word) {
        return feframework::IsInDictWorker<Steps>(context, word);
    }
    static std::int32_t GetBases(Context &context, std::int32_t dictionaryIndex, const char *word,
                                 char *buffer, std::int32_t size, std::int32_t mode) {
        return CollectBaseForms(context, dictionaryIndex, word, buffer, size, mode);
    }
    // No context is passed in, so the default one is used. Its absence is tested first and refuses
    // the call even when a pointer is null; with a context, a null pointer returns 0 and nothing
    // is transliterated.
    static std::int32_t Transliteration(const char *source, char *destination) {
        Context *context = efxlat::DefaultContext();
        if (context == nullptr)
            return kResultRefused;
        if (source == nullptr || destination == nullptr)
            return 0;
        TransliterationWorker(*context, source, destination);
        return 0;
    }
    static Context *NewContext(std::intptr_t dictionaryHandle) {
        return NewTranslationContext(dictionaryHandle);
    }
    static void DeleteContext(Context *context) { DeleteTranslationContext(context); }
};

} // namespace efxlat
