// The ten entry points of the library. Every call that needs the loaded
// tables refuses with kResultRefused while no host has initialised it.
#include "erxlat32/erxlat32.h"

#include "engine_library.h"
#include "translation_driver.h"
#include "vocab_binding.h"
#include "word_queries.h"

#include "platform/export.h"
#include "platform/ordinals.h"

#include <memory>

using namespace erxlat;

namespace {

bool UsableRequest(const TranslateRequest *request) {
    return request != nullptr && (request->text != nullptr || request->length == 0);
}

} // namespace

TV_API std::int32_t Translate(TranslateRequest *request, HostCallback callback) {
    TranslationContext *context = DefaultContext();
    if (context == nullptr || !UsableRequest(request))
        return kResultRefused;
    RunTranslation(*context, request, callback);
    return 0;
}

TV_API std::int32_t MainInit(std::intptr_t dictionaryHandle, const char *directory,
                             const char *prefix) {
    return LibraryInit(dictionaryHandle, directory, prefix);
}

TV_API void MainDone() {
    LibraryDone();
}

TV_API std::int32_t Transliteration(const char *input, char *output) {
    if (input == nullptr || output == nullptr)
        return 0;
    return TransliterateWord(DefaultContext(), input, output);
}

TV_API std::int32_t IsInDict(const char *word) {
    TranslationContext *context = DefaultContext();
    if (context == nullptr)
        return kResultRefused;
    if (word == nullptr)
        return 0;
    return IsInDictWorker(*context, word);
}

TV_API std::int32_t GetBases(std::int32_t dictionaryIndex, const char *word, char *buffer,
                             std::int32_t size) {
    TranslationContext *context = DefaultContext();
    if (context == nullptr)
        return kResultRefused;
    if (word == nullptr || size < 0 || (size > 0 && buffer == nullptr))
        return 0;
    return GetBasesWorker(*context, dictionaryIndex, word, buffer, size);
}

TV_API std::intptr_t UpdateCallback(std::intptr_t value) {
    return value;
}

TV_API std::int32_t XTranslate(void *handle, TranslateRequest *request, HostCallback callback) {
    if (LibraryInitCount() == 0 || handle == nullptr || !UsableRequest(request))
        return kResultRefused;
    RunTranslation(*static_cast<TranslationContext *>(handle), request, callback);
    return 0;
}

TV_API void *NewContext(std::intptr_t dictionaryHandle) {
    // A context on a handle VOCAB32 does not know could only echo the English text.
    if (!ServesDictionary(dictionaryHandle))
        return nullptr;
    return MakeContext(dictionaryHandle).release();
}

TV_API void DeleteContext(void *handle) {
    std::unique_ptr<TranslationContext> context(static_cast<TranslationContext *>(handle));
}

TV_ORDINAL_TABLE{
    TV_ORDINAL(1, Translate),
    TV_ORDINAL(2, MainInit),
    TV_ORDINAL(3, MainDone),
    TV_ORDINAL(4, Transliteration),
    TV_ORDINAL(5, IsInDict),
    TV_ORDINAL(6, GetBases),
    TV_ORDINAL(7, UpdateCallback),
    TV_ORDINAL(8, XTranslate),
    TV_ORDINAL(9, NewContext),
    TV_ORDINAL(10, DeleteContext),
    TV_ORDINAL_END,
};
