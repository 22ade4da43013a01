#include "engine_host.h"

#include "fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <dlfcn.h>

namespace fuzzsupport {

namespace {

template <typename Fn> void Bind(void *library, Fn &fn, const char *name) {
    fn = reinterpret_cast<Fn>(::dlsym(library, name));
    if (fn == nullptr) {
        std::fprintf(stderr, "the engine has no %s\n", name);
        std::abort();
    }
}

} // namespace

void EngineHost::Start() {
    LayOutDirection();
    // The engine binds the dictionary library of its data folder: the same
    // object this process links, so that the handle means the same to both.
    std::filesystem::create_symlink(VOCAB32_LIBRARY_PATH, Folder() / "VOCAB32.so");
    dictionary = InitDictionary(FolderText().c_str(), DirectionPrefix());
    void *library = ::dlopen(ENGINE_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
    if (dictionary == kDictHandleFailed || library == nullptr) {
        std::fprintf(stderr, "cannot start the engine host: %s\n",
                     library == nullptr ? ::dlerror() : "no dictionary");
        std::abort();
    }
    Bind(library, translate, "Translate");
    Bind(library, mainInit, "MainInit");
    Bind(library, mainDone, "MainDone");
}

std::int32_t EngineHost::Init() const {
    return mainInit(dictionary, FolderText().c_str(), DirectionPrefix());
}

} // namespace fuzzsupport
