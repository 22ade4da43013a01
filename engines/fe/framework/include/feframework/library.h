// The library-wide part every French engine shares: its lifecycle on the frame's policy, the
// default context and the error text, and the making and freeing of a context. The state
// itself is the engine's: EngineLibrary is instantiated in the engine with the engine's own
// Steps, so each engine in a process keeps its own default context, error text and count.
#pragma once

#include "feframework/allocation.h"
#include "feframework/context.h"

#include "tvframe/dictionary.h"
#include "tvframe/lifecycle.h"

#include "tralvex/engine_api.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>

namespace feframework {

// A context of the engine's type (derived from ContextBase) with its parts, bound to the
// dictionary handle; null when any of it cannot be made.
template <class Context> Context *NewEngineContext(std::intptr_t dictionaryHandle) {
    std::unique_ptr<Context> context = MakeOwned<Context>();
    if (context == nullptr)
        return nullptr;
    if (!AllocateParts(*context)) {
        FreeParts(*context);
        return nullptr;
    }
    context->dictHandle = dictionaryHandle;
    return context.release();
}

// Frees a context made by NewEngineContext; nothing for null.
template <class Context> void DeleteEngineContext(Context *context) {
    if (context == nullptr)
        return;
    FreeParts(*context);
    delete context;
}

inline constexpr int kErrorTextSize = 256;

// Steps is the engine's: a type Context, std::int32_t Load(dictionaryHandle, directory,
// prefix) that loads the data files and answers kStatusLoaded or the host's status, and
// void Release() that frees what Load made (it must accept a state in which nothing was
// loaded).
template <class Steps> class EngineLibrary {
public:
    using Context = typename Steps::Context;

    // The library's lifecycle (tvframe/lifecycle.h). Its first host loads the data files and
    // makes the default context; a further host on the same handle shares them; the last
    // MainDone deletes the default context and releases the tables. A failed first MainInit
    // is not counted, so the next one loads again.
    static tvframe::LibraryLifecycle &Lifecycle() {
        static tvframe::LibraryLifecycle lifecycle(
            {&tvframe::VocabServesDictionary, &Start, &Join, &Stop});
        return lifecycle;
    }

    // The default context while a host is served, else null.
    static Context *DefaultContext() {
        return Lifecycle().Serving() ? DefaultContextSlot() : nullptr;
    }

    // The text a failed start leaves: ": " and its message. Nothing in the engine reads it.
    static const char *ErrorText() { return ErrorBuffer().data(); }

    // Writes ": " and the message, only when the message is shorter than 253 characters.
    static void SetErrorText(const char *message) {
        if (std::strlen(message) >= kMessageLimit)
            return;
        std::array<char, kErrorTextSize> &text = ErrorBuffer();
        text[0] = ':';
        text[1] = ' ';
        std::strcpy(text.data() + 2, message);
    }

private:
    static constexpr std::size_t kMessageLimit = 253;

    static Context *&DefaultContextSlot() {
        static Context *context = nullptr;
        return context;
    }

    static std::array<char, kErrorTextSize> &ErrorBuffer() {
        static std::array<char, kErrorTextSize> text{};
        return text;
    }

    static void Stop() {
        DeleteEngineContext(DefaultContextSlot());
        DefaultContextSlot() = nullptr;
        Steps::Release();
    }

    static std::int32_t Start(std::intptr_t dictionaryHandle, const char *directory,
                              const char *prefix) {
        // Whatever a failed start left is released before this one loads.
        Stop();
        const std::int32_t status = Steps::Load(dictionaryHandle, directory, prefix);
        if (status != kStatusLoaded)
            return status;
        // An engine whose context has parts of its own makes it through its own maker.
        if constexpr (requires { Steps::NewContext(dictionaryHandle); })
            DefaultContextSlot() = Steps::NewContext(dictionaryHandle);
        else
            DefaultContextSlot() = NewEngineContext<Context>(dictionaryHandle);
        if (DefaultContextSlot() == nullptr) {
            SetErrorText("out of memory");
            return kStatusNoMemory;
        }
        return kStatusLoaded;
    }

    static std::int32_t Join(std::intptr_t, const char *, const char *) { return kStatusLoaded; }
};

} // namespace feframework
