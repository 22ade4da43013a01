#include "ef_library.h"

#include "data_files.h"

#include "tvframe/dictionary.h"

#include "tralvex/engine_api.h"

#include <array>
#include <cstring>

namespace efxlat {

namespace {

constexpr std::size_t kMessageLimit = 253;

TranslationContext *&DefaultContextSlot() {
    static TranslationContext *context = nullptr;
    return context;
}

std::array<char, kErrorTextSize> &ErrorBuffer() {
    static std::array<char, kErrorTextSize> text{};
    return text;
}

void Stop() {
    DeleteTranslationContext(DefaultContextSlot());
    DefaultContextSlot() = nullptr;
    ReleaseGlobalTables();
}

std::int32_t Start(std::intptr_t dictionaryHandle, const char *directory, const char *prefix) {
    // Whatever a failed start left is released before this one loads.
    Stop();
    const std::int32_t status = LoadDataFiles(directory, prefix);
    if (status != kStatusLoaded)
        return status;
    DefaultContextSlot() = NewTranslationContext(dictionaryHandle);
    if (DefaultContextSlot() == nullptr) {
        SetErrorText("out of memory");
        return kStatusNoMemory;
    }
    return kStatusLoaded;
}

std::int32_t Join(std::intptr_t, const char *, const char *) {
    return kStatusLoaded;
}

} // namespace

tvframe::LibraryLifecycle &Lifecycle() {
    static tvframe::LibraryLifecycle lifecycle(
        {&tvframe::VocabServesDictionary, &Start, &Join, &Stop});
    return lifecycle;
}

TranslationContext *DefaultContext() {
    return Lifecycle().Serving() ? DefaultContextSlot() : nullptr;
}

const char *ErrorText() {
    return ErrorBuffer().data();
}

void SetErrorText(const char *message) {
    if (std::strlen(message) >= kMessageLimit)
        return;
    std::array<char, kErrorTextSize> &text = ErrorBuffer();
    text[0] = ':';
    text[1] = ' ';
    std::strcpy(text.data() + 2, message);
}

} // namespace efxlat
