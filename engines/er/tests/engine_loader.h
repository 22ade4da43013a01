// The built VOCAB32 and ERXLAT32 loaded as a host loads them: the dictionary
// library from the build's folder (the engine links the same library, so the
// host's handle means the same to it), a dictionary set opened on a folder,
// and the engine loaded by its file name and initialised on that set.
// Header only: the including test names the libraries' files with
// VOCAB32_LIBRARY_PATH and ERXLAT32_LIBRARY_PATH.
#pragma once

#include "erxlat32/erxlat32.h"

#include "platform/library.h"
#include "vocab32/vocab32.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <string>
#include <string_view>

namespace erxlat::testing {

class LoadedEngine {
public:
    LoadedEngine() = default;
    LoadedEngine(const LoadedEngine &) = delete;
    LoadedEngine &operator=(const LoadedEngine &) = delete;

    // Undone in reverse: the engine, then the dictionary set and its library.
    ~LoadedEngine() {
        if (initialised)
            mainDone();
        if (engine != nullptr)
            ::dlclose(engine);
        if (done != nullptr && handle != kDictHandleFailed)
            done(handle);
        if (vocab != nullptr)
            platform::FreeLibrary(vocab);
    }

    // Fails the test fatally at the first step that does not succeed; wrap
    // the call in ASSERT_NO_FATAL_FAILURE.
    void Load(const std::string &directory, const char *prefix) {
        vocab = platform::LoadLibrary(std::string_view(VOCAB32_LIBRARY_PATH));
        ASSERT_NE(vocab, nullptr) << platform::LastLoadErrorText();
        auto init = platform::ProcAs<InitDictionaryProc>(
            platform::GetProcAddress(vocab, kOrdinalInitDictionary));
        done = platform::ProcAs<DoneDictionaryProc>(
            platform::GetProcAddress(vocab, kOrdinalDoneDictionary));
        ASSERT_TRUE(init && done);
        handle = init(directory.c_str(), prefix);
        ASSERT_NE(handle, kDictHandleFailed);

        engine = ::dlopen(ERXLAT32_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(engine, nullptr) << ::dlerror();
        translate = reinterpret_cast<TranslateProc>(::dlsym(engine, "Translate"));
        auto mainInit = reinterpret_cast<MainInitProc>(::dlsym(engine, "MainInit"));
        mainDone = reinterpret_cast<MainDoneProc>(::dlsym(engine, "MainDone"));
        ASSERT_TRUE(translate && mainInit && mainDone);
        ASSERT_EQ(mainInit(handle, directory.c_str(), prefix), 0);
        initialised = true;
    }

    // An export of the loaded engine, or null.
    void *Symbol(const char *name) const { return ::dlsym(engine, name); }

    TranslateProc translate = nullptr;

private:
    platform::HMODULE vocab = nullptr;
    DoneDictionaryProc done = nullptr;
    DictHandle handle = kDictHandleFailed;
    void *engine = nullptr;
    bool initialised = false;
    MainDoneProc mainDone = nullptr;
};

} // namespace erxlat::testing
