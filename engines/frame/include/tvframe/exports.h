// The export table every engine library has, by name and by ordinal, with
// the guards that refuse calls needing the loaded tables while no host is
// served (kResultRefused) and arguments that cannot be used.
//
// An engine describes itself with a struct Engine:
//   using Context = ...;
//   static LibraryLifecycle &Lifecycle();
//   static Context *DefaultContext();              // null while not serving
//   static bool ServesDictionary(std::intptr_t handle);
//   static void RunTranslation(Context &, TranslateRequest *, HostCallback);
//   static int IsInDictWorker(Context &, const char *word);
//   static std::int32_t GetBases(Context &, std::int32_t dictionaryIndex, const char *word,
//                                char *buffer, std::int32_t size, std::int32_t mode);
//   static std::int32_t Transliteration(const char *input, char *output);
//   static Context *NewContext(std::intptr_t dictionaryHandle);
//   static void DeleteContext(Context *);              // null allowed
// and defines the entry points in its exports source with
//   TVFRAME_ENGINE_EXPORTS(Engine)
//   TV_ORDINAL_TABLE{TVFRAME_ENGINE_ORDINALS, TV_ORDINAL_END};
// (an engine with GetBasesEx adds TVFRAME_GET_BASES_EX_EXPORT(Engine) and
// its row TV_ORDINAL(11, GetBasesEx) before the end).
// An engine whose base-form queries answer otherwise than kResultRefused while
// no host is served names that answer:
//   static constexpr std::int32_t kBasesWhileNotServing = ...;
#pragma once

#include "tvframe/lifecycle.h"

#include "platform/export.h"
#include "platform/ordinals.h"
#include "tralvex/engine_api.h"

#include <cstdint>

namespace tvframe {

inline bool UsableRequest(const TranslateRequest *request) {
    return request != nullptr && (request->text != nullptr || request->length == 0);
}

// What GetBases and GetBasesEx answer while the library serves no host: the engine's own
// answer when it names one, else the refusal of every other export.
template <class Engine> constexpr std::int32_t BasesWhileNotServing() {
    if constexpr (requires { Engine::kBasesWhileNotServing; })
        return Engine::kBasesWhileNotServing;
    else
        return kResultRefused;
}

template <class Engine> struct Exports {
    using Context = typename Engine::Context;

    static std::int32_t Translate(TranslateRequest *request, HostCallback callback) {
        Context *context = Engine::DefaultContext();
        if (context == nullptr || !UsableRequest(request))
            return kResultRefused;
        Engine::RunTranslation(*context, request, callback);
        return 0;
    }
    static std::int32_t MainInit(std::intptr_t dictionaryHandle, const char *directory,
                                 const char *prefix) {
        return Engine::Lifecycle().MainInit(dictionaryHandle, directory, prefix);
    }
    static void MainDone() { Engine::Lifecycle().MainDone(); }
    static std::int32_t IsInDict(const char *word) {
        Context *context = Engine::DefaultContext();
        if (context == nullptr)
            return kResultRefused;
        if (word == nullptr)
            return 0;
        return static_cast<std::int16_t>(Engine::IsInDictWorker(*context, word));
    }
    static std::int32_t GetBasesEx(std::int32_t dictionaryIndex, const char *word, char *buffer,
                                   std::int32_t size, std::int32_t mode) {
        Context *context = Engine::DefaultContext();
        if (context == nullptr)
            return BasesWhileNotServing<Engine>();
        if (word == nullptr || size < 0 || (size > 0 && buffer == nullptr))
            return 0;
        return Engine::GetBases(*context, dictionaryIndex, word, buffer, size, mode);
    }
    static std::int32_t XTranslate(void *handle, TranslateRequest *request, HostCallback callback) {
        if (!Engine::Lifecycle().Serving() || handle == nullptr || !UsableRequest(request))
            return kResultRefused;
        Engine::RunTranslation(*static_cast<Context *>(handle), request, callback);
        return 0;
    }
    static void *NewContext(std::intptr_t dictionaryHandle) {
        // A context on a handle VOCAB32 does not serve could only echo the text.
        if (!Engine::ServesDictionary(dictionaryHandle))
            return nullptr;
        return Engine::NewContext(dictionaryHandle);
    }
    static void DeleteContext(void *handle) {
        Engine::DeleteContext(static_cast<Context *>(handle));
    }
};

} // namespace tvframe

// The ten entry points of ordinals 1 to 10.
#define TVFRAME_ENGINE_EXPORTS(Engine)                                                             \
    TV_API std::int32_t Translate(TranslateRequest *request, HostCallback callback) {              \
        return ::tvframe::Exports<Engine>::Translate(request, callback);                           \
    }                                                                                              \
    TV_API std::int32_t MainInit(std::intptr_t dictionaryHandle, const char *directory,            \
                                 const char *prefix) {                                             \
        return ::tvframe::Exports<Engine>::MainInit(dictionaryHandle, directory, prefix);          \
    }                                                                                              \
    TV_API void MainDone() {                                                                       \
        ::tvframe::Exports<Engine>::MainDone();                                                    \
    }                                                                                              \
    TV_API std::int32_t Transliteration(const char *input, char *output) {                         \
        return Engine::Transliteration(input, output);                                             \
    }                                                                                              \
    TV_API std::int32_t IsInDict(const char *word) {                                               \
        return ::tvframe::Exports<Engine>::IsInDict(word);                                         \
    }                                                                                              \
    TV_API std::int32_t GetBases(std::int32_t dictionaryIndex, const char *word, char *buffer,     \
                                 std::int32_t size) {                                              \
        return ::tvframe::Exports<Engine>::GetBasesEx(dictionaryIndex, word, buffer, size, 0);     \
    }                                                                                              \
    TV_API std::intptr_t UpdateCallback(std::intptr_t value) {                                     \
        return value;                                                                              \
    }                                                                                              \
    TV_API std::int32_t XTranslate(void *handle, TranslateRequest *request,                        \
                                   HostCallback callback) {                                        \
        return ::tvframe::Exports<Engine>::XTranslate(handle, request, callback);                  \
    }                                                                                              \
    TV_API void *NewContext(std::intptr_t dictionaryHandle) {                                      \
        return ::tvframe::Exports<Engine>::NewContext(dictionaryHandle);                           \
    }                                                                                              \
    TV_API void DeleteContext(void *handle) {                                                      \
        ::tvframe::Exports<Engine>::DeleteContext(handle);                                         \
    }

// GetBasesEx, ordinal 11, for the engines whose base-form query has modes.
#define TVFRAME_GET_BASES_EX_EXPORT(Engine)                                                        \
    TV_API std::int32_t GetBasesEx(std::int32_t dictionaryIndex, const char *word, char *buffer,   \
                                   std::int32_t size, std::int32_t mode) {                         \
        return ::tvframe::Exports<Engine>::GetBasesEx(dictionaryIndex, word, buffer, size, mode);  \
    }

// The ordinal table's rows for ordinals 1 to 10.
#define TVFRAME_ENGINE_ORDINALS                                                                    \
    TV_ORDINAL(1, Translate), TV_ORDINAL(2, MainInit), TV_ORDINAL(3, MainDone),                    \
        TV_ORDINAL(4, Transliteration), TV_ORDINAL(5, IsInDict), TV_ORDINAL(6, GetBases),          \
        TV_ORDINAL(7, UpdateCallback), TV_ORDINAL(8, XTranslate), TV_ORDINAL(9, NewContext),       \
        TV_ORDINAL(10, DeleteContext)
