// EFXLAT32's IsInDict and Transliteration on fuzzed words, on the built sample data of
// data/en-fr (its dictionary holds packed entries): the input is the word (cut at a zero
// byte) and, length-prefixed, the text to transliterate. The destination's guard bytes
// must stay untouched.
#include "engine_host.h"
#include "fuzz_support.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

fuzzsupport::EngineHost host;
IsInDictProc isInDict = nullptr;
TransliterationProc transliteration = nullptr;

constexpr std::size_t kDestination = 256;
constexpr std::size_t kGuardBytes = 16;
constexpr unsigned char kGuard = 0xA5;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    host.Start();
    void *library = ::dlopen(ENGINE_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
    if (library != nullptr) {
        isInDict = reinterpret_cast<IsInDictProc>(::dlsym(library, "IsInDict"));
        transliteration =
            reinterpret_cast<TransliterationProc>(::dlsym(library, "Transliteration"));
    }
    if (isInDict == nullptr || transliteration == nullptr || host.Init() != kStatusLoaded) {
        std::fprintf(stderr, "cannot start EFXLAT32 on the sample data\n");
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string word(reinterpret_cast<const char *>(data), size);
    const std::int32_t known = isInDict(word.c_str());
    if (known != 0 && known != 1) {
        std::fprintf(stderr, "IsInDict answered %d\n", known);
        std::abort();
    }
    const std::string source(reinterpret_cast<const char *>(data),
                             std::min<std::size_t>(size, 255));
    std::string destination(kDestination + kGuardBytes, static_cast<char>(kGuard));
    transliteration(source.c_str(), destination.data());
    for (std::size_t k = kDestination; k < destination.size(); ++k)
        if (static_cast<unsigned char>(destination[k]) != kGuard) {
            std::fprintf(stderr, "Transliteration wrote past its 256 bytes\n");
            std::abort();
        }
    return 0;
}
