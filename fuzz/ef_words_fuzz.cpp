// EFXLAT32's IsInDict, Transliteration and GetBases on fuzzed words, on the built sample data
// of data/en-fr (its dictionary holds packed entries): the input is the word (cut at a zero
// byte), the text to transliterate, and, after two bytes of buffer size, the base-form query.
// The guard bytes after the destination and after the query's buffer must stay untouched.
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

constexpr std::size_t kDestination = 256;
constexpr std::size_t kGuardBytes = 16;
constexpr unsigned char kGuard = 0xA5;

// The query after two bytes of buffer size; the size query (length 0) first, then the
// buffer of the fuzzed size: the answer fits it, and nothing is written past it.
void AskBases(const std::uint8_t *data, std::size_t size) {
    if (size < 2)
        return;
    const std::size_t length = (data[0] | (data[1] << 8)) % 1500;
    const std::string query(reinterpret_cast<const char *>(data + 2), size - 2);
    const std::int32_t needed = getBases(-1, query.c_str(), nullptr, 0);
    std::string buffer(length + kGuardBytes, static_cast<char>(kGuard));
    const std::int32_t answer =
        getBases(-1, query.c_str(), buffer.data(), static_cast<std::int32_t>(length));
    for (std::size_t k = length; k < buffer.size(); ++k)
        if (static_cast<unsigned char>(buffer[k]) != kGuard) {
            std::fprintf(stderr, "GetBases wrote past its length %zu\n", length);
            std::abort();
        }
    if (answer < 0 || (length > 0 && answer >= static_cast<std::int32_t>(length)) ||
        (answer != 0 && answer != needed)) {
        std::fprintf(stderr, "GetBases answered %d (size %d) into %zu bytes\n", answer, needed,
                     length);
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
    }
    if (isInDict == nullptr || transliteration == nullptr || getBases == nullptr ||
        host.Init() != kStatusLoaded) {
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
    AskBases(data, size);
    return 0;
}
