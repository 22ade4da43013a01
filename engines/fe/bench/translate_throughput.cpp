// Translates a generated French text of at least 100,000 words through the built FEXLAT32's
// Translate, with the built dictionary library and the test dictionary, and prints words
// per CPU-second and the peak resident size.
#include "fexlat32/fexlat32.h"

#include "fe_fixtures.h"

#include "platform/library.h"
#include "tvtesting/throughput_host.h"
#include "vocab32/vocab32.h"

#include <dlfcn.h>

#include <cstdio>
#include <string>

namespace {

constexpr int kWords = 120000;
// Texts given to one Translate call stay well under the request's 16-bit length.
constexpr std::size_t kPieceBytes = 30000;

constexpr const char *kVocabulary[] = {"le",    "chat", "dort", "et",    "la",    "maison",
                                       "rouge", "dans", "un",   "grand", "arbre", "chien"};

} // namespace

using tralvex_bench::Callback;
using tralvex_bench::CpuSeconds;
using tralvex_bench::PeakResidentMb;
using tralvex_bench::Sink;

int main() {
    fexlat::testing::FixtureFolder folder;
    folder.WriteDictionary();
    platform::HMODULE vocab = platform::LoadLibrary(std::string_view(VOCAB32_LIBRARY_PATH));
    if (vocab == nullptr) {
        std::fprintf(stderr, "cannot load the dictionary library\n");
        return 1;
    }
    auto init = platform::ProcAs<InitDictionaryProc>(
        platform::GetProcAddress(vocab, kOrdinalInitDictionary));
    const DictHandle handle = init(folder.Directory().c_str(), fexlat::testing::kDirectionPrefix);
    void *engine = ::dlopen(FEXLAT32_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
    if (handle == kDictHandleFailed || engine == nullptr) {
        std::fprintf(stderr, "cannot open the dictionary or the engine\n");
        return 1;
    }
    auto mainInit = reinterpret_cast<MainInitProc>(::dlsym(engine, "MainInit"));
    auto translate = reinterpret_cast<TranslateProc>(::dlsym(engine, "Translate"));
    if (mainInit(handle, folder.Directory().c_str(), fexlat::testing::kDirectionPrefix) != 0) {
        std::fprintf(stderr, "MainInit failed\n");
        return 1;
    }
    std::string piece;
    Sink sink;
    const double start = CpuSeconds();
    for (int i = 0; i < kWords; ++i) {
        piece += kVocabulary[i % std::size(kVocabulary)];
        piece += i % 9 == 8 ? ". " : " ";
        if (piece.size() >= kPieceBytes || i + 1 == kWords) {
            TranslateRequest request{piece.data(), static_cast<std::uint16_t>(piece.size()), &sink};
            translate(&request, &Callback);
            piece.clear();
        }
    }
    const double seconds = CpuSeconds() - start;
    std::printf("%d words in %.3f s CPU: %.0f words/s, %zu chunks, peak %.1f MB\n", kWords, seconds,
                seconds > 0 ? kWords / seconds : 0.0, sink.chunks, PeakResidentMb());
    return 0;
}
