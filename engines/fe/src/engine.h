// The engine as the frame's export table (tvframe/exports.h) takes it: its lifecycle, default
// context, per-call loop and queries. The library's entry points are made from it; the tests
// call the same table.
#pragma once

#include "base_forms.h"
#include "fe_library.h"
#include "lookup.h"
#include "stages.h"

#include "feframework/driver.h"
#include "tvframe/dictionary.h"

#include "tralvex/engine_api.h"

#include <cstdint>

namespace fexlat {

struct Engine {
    using Context = TranslationContext;
    // A host that asks for base forms while the library serves none (before MainInit, after
    // the last MainDone or a failed MainInit) is told there are none, as for an unknown word.
    static constexpr std::int32_t kBasesWhileNotServing = 0;
    static tvframe::LibraryLifecycle &Lifecycle() { return fexlat::Lifecycle(); }
    static Context *DefaultContext() { return fexlat::DefaultContext(); }
    static bool ServesDictionary(std::intptr_t handle) {
        return tvframe::VocabServesDictionary(handle);
    }
    static void RunTranslation(Context &context, TranslateRequest *request, HostCallback callback) {
        // The dictionary's answers are kept for this call only.
        const LookupAnswerScope answers(context.lookup);
        feframework::RunTranslation<Steps>(context, request, callback);
    }
    static int IsInDictWorker(Context &context, const char *word) {
        return feframework::IsInDictWorker<Steps>(context, word);
    }
    static std::int32_t GetBases(Context &context, std::int32_t dictionaryIndex, const char *word,
                                 char *buffer, std::int32_t size, std::int32_t mode) {
        return CollectBaseForms(context, dictionaryIndex, word, buffer, size, mode);
    }
    static std::int32_t Transliteration(const char *source, char *destination) {
        if (fexlat::DefaultContext() == nullptr)
            return kResultRefused;
        if (source == nullptr || destination == nullptr)
            return 0;
        return feframework::TransliterationWorker(reinterpret_cast<const unsigned char *>(source),
                                                  reinterpret_cast<unsigned char *>(destination));
    }
    static Context *NewContext(std::intptr_t dictionaryHandle) {
        return NewTranslationContext(dictionaryHandle);
    }
    static void DeleteContext(Context *context) { DeleteTranslationContext(context); }
};

} // namespace fexlat
