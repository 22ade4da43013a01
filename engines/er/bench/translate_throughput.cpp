// Translates a generated English text of at least 100,000 words through the
// built ERXLAT32's Translate, with the built dictionary library and the test
// lexicon, and prints words per CPU-second and the peak resident size.
// With a data folder and a file of sentences as arguments it runs on that
// folder's built data instead, the words drawn from the sentences' vocabulary:
//     erxlat32_throughput build/default/data/en-ru data/tests/golden/sentences-en.txt
#include "erxlat32/erxlat32.h"

#include "er_fixtures.h"

#include "platform/library.h"
#include "tvtesting/throughput_host.h"
#include "vocab32/vocab32.h"

#include <dlfcn.h>

#include <cctype>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int kWords = 120000;
// Texts given to one Translate call stay well under the request's 16-bit length.
constexpr std::size_t kPieceBytes = 30000;

constexpr const char *kVocabulary[] = {
    "the",   "big",  "dog",  "sleeps", "light", "ice",  "cream", "cat",   "house", "red",
    "green", "and",  "in",   "water",  "small", "tree", "runs",  "old",   "man",   "laughs",
    "slept", "dogs", "zork", "blue",   "sky",   "over", "river", "under", "a",     "bridge"};

// The distinct words (lower case, letters and apostrophes) of a text file.
std::vector<std::string> WordsOf(const char *path) {
    std::ifstream in(path, std::ios::binary);
    std::set<std::string> words;
    std::string word;
    char ch = 0;
    while (in.get(ch)) {
        const auto u = static_cast<unsigned char>(ch);
        if (std::isalpha(u) != 0 || (ch == '\'' && !word.empty())) {
            word += static_cast<char>(std::tolower(u));
        } else if (!word.empty()) {
            words.insert(word);
            word.clear();
        }
    }
    if (!word.empty())
        words.insert(word);
    return {words.begin(), words.end()};
}

} // namespace

using tralvex_bench::Callback;
using tralvex_bench::CpuSeconds;
using tralvex_bench::PeakResidentMb;
using tralvex_bench::Sink;

int main(int argc, char **argv) {
    if (argc != 1 && argc != 3) {
        std::fprintf(stderr, "usage: %s [DATA_FOLDER SENTENCES_FILE]\n", argv[0]);
        return 2;
    }
    erxlat::testing::FixtureFolder folder;
    std::string directory = folder.Directory();
    std::vector<std::string> vocabulary(std::begin(kVocabulary), std::end(kVocabulary));
    if (argc == 3) {
        directory = argv[1];
        if (!directory.empty() && directory.back() != '/')
            directory += '/';
        vocabulary = WordsOf(argv[2]);
        if (vocabulary.empty()) {
            std::fprintf(stderr, "no words in %s\n", argv[2]);
            return 1;
        }
    } else {
        folder.WriteLexicon();
    }
    platform::HMODULE vocab = platform::LoadLibrary(std::string_view(VOCAB32_LIBRARY_PATH));
    if (vocab == nullptr) {
        std::fprintf(stderr, "cannot load the dictionary library\n");
        return 1;
    }
    auto init = platform::ProcAs<InitDictionaryProc>(
        platform::GetProcAddress(vocab, kOrdinalInitDictionary));
    auto done = platform::ProcAs<DoneDictionaryProc>(
        platform::GetProcAddress(vocab, kOrdinalDoneDictionary));
    const DictHandle handle = init(directory.c_str(), erxlat::testing::kDirectionPrefix);
    void *engine = ::dlopen(ERXLAT32_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
    if (handle == kDictHandleFailed || engine == nullptr) {
        std::fprintf(stderr, "cannot open the dictionary or the engine\n");
        return 1;
    }
    auto translate = reinterpret_cast<TranslateProc>(::dlsym(engine, "Translate"));
    auto mainInit = reinterpret_cast<MainInitProc>(::dlsym(engine, "MainInit"));
    auto mainDone = reinterpret_cast<MainDoneProc>(::dlsym(engine, "MainDone"));
    if (mainInit(handle, directory.c_str(), erxlat::testing::kDirectionPrefix) != 0) {
        std::fprintf(stderr, "the engine refused its data\n");
        return 1;
    }

    // Sentences of 5 to 16 words, the word order fixed by a small generator.
    std::vector<std::string> pieces(1);
    unsigned state = 12345;
    int sentence = 0;
    for (int w = 0; w < kWords; ++w) {
        state = state * 1103515245u + 12345u;
        std::string word = vocabulary[(state >> 16) % vocabulary.size()];
        if (sentence == 0)
            word[0] = static_cast<char>(word[0] - 'a' + 'A');
        const bool last = ++sentence >= 5 + static_cast<int>((state >> 8) % 12);
        pieces.back() += word + (last ? ". " : " ");
        if (last) {
            sentence = 0;
            if (pieces.back().size() > kPieceBytes)
                pieces.emplace_back();
        }
    }

    Sink sink;
    const double start = CpuSeconds();
    for (std::string &piece : pieces) {
        TranslateRequest request{piece.data(), static_cast<std::uint16_t>(piece.size()), &sink};
        if (translate(&request, &Callback) != 0) {
            std::fprintf(stderr, "a translation failed\n");
            return 1;
        }
    }
    const double seconds = CpuSeconds() - start;

    std::printf("words: %d in %zu requests, %zu chunks, %zu output bytes\n", kWords, pieces.size(),
                sink.chunks, sink.bytes);
    std::printf("cpu seconds: %.3f\n", seconds);
    std::printf("words per cpu-second: %.0f\n", seconds > 0 ? kWords / seconds : 0.0);
    std::printf("peak resident: %.1f MB\n", PeakResidentMb());
    mainDone();
    ::dlclose(engine);
    done(handle);
    platform::FreeLibrary(vocab);
    return 0;
}
