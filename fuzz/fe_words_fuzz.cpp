// FEXLAT32's IsInDict, Transliteration, GetBases and GetBasesEx on fuzzed words, on the built
// sample data of data/fr-en: the input is the word (cut at a zero byte) and, length-prefixed,
// the text to transliterate. Its first three bytes also choose the buffer length and the mode
// of a base-form query of the rest; the guard bytes after the buffer must stay untouched.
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
GetBasesProc getBases = nullptr;
GetBasesExProc getBasesEx = nullptr;

constexpr std::size_t kGuardBytes = 16;
constexpr unsigned char kGuard = 0xA5;
// The modes a query takes: the documented ones and, from the byte itself, any other.
constexpr std::int32_t kModes[] = {0, 1, 2, 4, 5, 4096};

void AskBases(const std::uint8_t *data, std::size_t size) {
    if (size < 3)
        return;
    const std::size_t length = (data[0] | (data[1] << 8)) % 1500;
    const std::int32_t mode =
        data[2] < 6 * 32 ? kModes[data[2] % 6] : static_cast<std::int32_t>(data[2]);
    const std::string query(reinterpret_cast<const char *>(data + 3), size - 3);
    std::string buffer(length + kGuardBytes, static_cast<char>(kGuard));
    const std::int32_t answer =
        mode == 0
            ? getBases(-1, query.c_str(), buffer.data(), static_cast<std::int32_t>(length))
            : getBasesEx(-1, query.c_str(), buffer.data(), static_cast<std::int32_t>(length), mode);
    for (std::size_t k = length; k < buffer.size(); ++k)
        if (static_cast<unsigned char>(buffer[k]) != kGuard) {
            std::fprintf(stderr, "GetBasesEx mode %d wrote past its length %zu\n", mode, length);
            std::abort();
        }
    if (length > 0 && answer > static_cast<std::int32_t>(length)) {
        std::fprintf(stderr, "GetBasesEx answered %d into %zu bytes\n", answer, length);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    host.Start();
    void *library = ::dlopen(ENGINE_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
    if (library != nullptr) {
        isInDict = reinterpret_cast<IsInDictProc>(::dlsym(library, "IsInDict"));
        transliteration =
            reinterpret_cast<TransliterationProc>(::dlsym(library, "Transliteration"));
        getBases = reinterpret_cast<GetBasesProc>(::dlsym(library, "GetBases"));
        getBasesEx = reinterpret_cast<GetBasesExProc>(::dlsym(library, "GetBasesEx"));
    }
    if (isInDict == nullptr || transliteration == nullptr || getBases == nullptr ||
        getBasesEx == nullptr || host.Init() != kStatusLoaded) {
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
    AskBases(data, size);
    return 0;
}
