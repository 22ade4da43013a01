// The eleven entry points of the library, by name and by ordinal. Every call
// that needs the loaded tables refuses with rexlat32::kResultRefused while the library
// is not initialised (before MainInit, after MainDone, after a failed
// MainInit).
#include "rexlat32/rexlat32.h"

#include "re_driver.h"
#include "re_library.h"
#include "re_word_services.h"

#include "platform/export.h"
#include "platform/ordinals.h"

using namespace rexlat;

namespace {

bool UsableRequest(const TranslateRequest *request) {
    return request != nullptr && (request->text != nullptr || request->length == 0);
}

} // namespace

TV_API std::int32_t Translate(TranslateRequest *request, HostCallback callback) {
    TranslationContext *context = DefaultContext();
    if (context == nullptr || !UsableRequest(request))
        return rexlat32::kResultRefused;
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

TV_API std::int32_t Transliteration(const char *word, char *output) {
    TranslationContext *context = DefaultContext();
    if (context == nullptr || word == nullptr || output == nullptr)
        return rexlat32::kResultRefused;
    return TransliterateWord(*context, word, output);
}

TV_API std::int32_t IsInDict(const char *word) {
    TranslationContext *context = DefaultContext();
    if (context == nullptr)
        return rexlat32::kResultRefused;
    if (word == nullptr)
        return 0;
    return static_cast<std::int16_t>(IsInDictWorker(*context, word));
}

TV_API std::int32_t GetBasesEx(std::int32_t dictionaryIndex, const char *word, char *buffer,
                               std::int32_t size, std::int32_t mode) {
    TranslationContext *context = DefaultContext();
    if (context == nullptr)
        return rexlat32::kResultRefused;
    if (word == nullptr || size < 0 || (size > 0 && buffer == nullptr))
        return 0;
    return CollectBaseReadings(*context, dictionaryIndex, word, buffer, size, mode);
}

TV_API std::int32_t GetBases(std::int32_t dictionaryIndex, const char *word, char *buffer,
                             std::int32_t size) {
    return GetBasesEx(dictionaryIndex, word, buffer, size, 0);
}

TV_API std::intptr_t UpdateCallback(std::intptr_t value) {
    return value;
}

TV_API std::int32_t XTranslate(void *handle, TranslateRequest *request, HostCallback callback) {
    if (!LibraryReady() || handle == nullptr || !UsableRequest(request))
        return rexlat32::kResultRefused;
    RunTranslation(*static_cast<TranslationContext *>(handle), request, callback);
    return 0;
}

TV_API void *NewContext(std::intptr_t dictionaryHandle) {
    return NewTranslationContext(dictionaryHandle);
}

TV_API void DeleteContext(void *handle) {
    DeleteTranslationContext(static_cast<TranslationContext *>(handle));
}

TV_ORDINAL_TABLE{
    TV_ORDINAL(1, Translate),       TV_ORDINAL(2, MainInit),    TV_ORDINAL(3, MainDone),
    TV_ORDINAL(4, Transliteration), TV_ORDINAL(5, IsInDict),    TV_ORDINAL(6, GetBases),
    TV_ORDINAL(7, UpdateCallback),  TV_ORDINAL(8, XTranslate),  TV_ORDINAL(9, NewContext),
    TV_ORDINAL(10, DeleteContext),  TV_ORDINAL(11, GetBasesEx), TV_ORDINAL_END,
};
