#include "fe_library.h"

#include "names_table.h"

#include "data_files.h"

#include "tvframe/dictionary.h"

#include "tralvex/engine_api.h"

#include <array>
#include <cstring>

namespace fexlat {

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
    FreeNamesTable();
}

std::int32_t Start(std::intptr_t dictionaryHandle, const char *directory, const char *prefix) {
    // Whatever a failed start left is released before this one loads.
    Stop();
    // The loaders answer 16-bit codes; the host gets them sign-extended.
    const auto status =
        static_cast<std::int16_t>(LoadDataFiles(dictionaryHandle, directory, prefix));
    if (status != 0)
        return status;
    ResetNamesTable();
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

} // namespace fexlat
