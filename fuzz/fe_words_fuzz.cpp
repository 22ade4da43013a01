// FEXLAT32's IsInDict and Transliteration on fuzzed words, on the built sample data of
// data/fr-en: the input is the word (cut at a zero byte) and, length-prefixed, the text to
// transliterate.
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
        std::fprintf(stderr, "cannot start FEXLAT32 on the sample data\n");
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string word(reinterpret_cast<const char *>(data), size);
    isInDict(word.c_str());
    unsigned char source[256] = {};
    source[0] = static_cast<unsigned char>(std::min<std::size_t>(size, 255));
    std::memcpy(source + 1, data, source[0]);
    char destination[256] = {};
    transliteration(reinterpret_cast<const char *>(source), destination);
    return 0;
}
