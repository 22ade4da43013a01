// Translates a generated Russian text of at least 100,000 words through the built REXLAT32's
// Translate, with its synthesis module, the built dictionary library and the built sample data
// of the direction, and prints words per CPU-second and the peak resident size. The words are
// the one-word headwords of the sample dictionary's source. Arguments, both optional:
//     rexlat32_throughput [BUILT_DATA_FOLDER [DICTIONARY_SOURCE]]
#include "rexlat32/rexlat32.h"

#include "platform/library.h"
#include "tralvex/throughput_host.h"
#include "vocab32/vocab32.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int kWords = 120000;
// Texts given to one Translate call stay well under the request's 16-bit length.
constexpr std::size_t kPieceBytes = 30000;
constexpr char kPrefix[] = "RE";
constexpr const char *kDataFiles[] = {"GENDICT.RE", "FLEX.RE",    "PREFIX.RE",  "TREE.RE",
                                      "LEXADJ.RE",  "LEXVERB.RE", "grammar.re", "USERDICT.RE"};

// One UTF-8 Cyrillic word in code page 866; empty when it holds anything else.
std::string ToCp866(const std::string &utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if ((b == 0xD0 || b == 0xD1) && i + 1 < utf8.size()) {
            const unsigned cp =
                ((b & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu);
            if (cp >= 0x410 && cp <= 0x42F)
                out += static_cast<char>(0x80 + (cp - 0x410));
            else if (cp >= 0x430 && cp <= 0x43F)
                out += static_cast<char>(0xA0 + (cp - 0x430));
            else if (cp >= 0x440 && cp <= 0x44F)
                out += static_cast<char>(0xE0 + (cp - 0x440));
            else if (cp == 0x451)
                out += static_cast<char>(0xF1);
            else
                return {};
            i += 2;
        } else {
            return {};
        }
    }
    return out;
}

// The one-word Cyrillic headwords of a dictionary source ("entry WORD" lines).
std::vector<std::string> HeadwordsOf(const char *path) {
    std::ifstream in(path, std::ios::binary);
    std::set<std::string> words;
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("entry ", 0) != 0)
            continue;
        const std::string word = ToCp866(line.substr(6));
        if (!word.empty())
            words.insert(word);
    }
    return {words.begin(), words.end()};
}

// A capital of a code page 866 lower-case letter.
char Capital(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0xA0 && u <= 0xAF)
        return static_cast<char>(u - 0x20);
    if (u >= 0xE0 && u <= 0xEF)
        return static_cast<char>(u - 0x50);
    if (u == 0xF1)
        return static_cast<char>(0xF0);
    return c;
}

} // namespace

using tralvex_bench::Callback;
using tralvex_bench::CpuSeconds;
using tralvex_bench::PeakResidentMb;
using tralvex_bench::Sink;

int main(int argc, char **argv) {
    if (argc > 3) {
        std::fprintf(stderr, "usage: %s [BUILT_DATA_FOLDER [DICTIONARY_SOURCE]]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path built = argc > 1 ? argv[1] : RU_EN_BUILT_DIR;
    const char *source = argc > 2 ? argv[2] : RU_EN_DICTIONARY_SOURCE;
    const std::vector<std::string> vocabulary = HeadwordsOf(source);
    if (vocabulary.empty()) {
        std::fprintf(stderr, "no Russian headwords in %s\n", source);
        return 1;
    }

    // The direction's folder as an installation lays it out on the device, the data and the
    // synthesis module, under a temporary device root (names are found without regard to case
    // there, as on the handheld).
    std::string pattern = (std::filesystem::temp_directory_path() / "rebench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        std::fprintf(stderr, "cannot make a temporary folder\n");
        return 1;
    }
    const std::filesystem::path root = pattern;
    const std::filesystem::path folder = root / "Program Files" / "TRALVEX" / "RE";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    for (const char *file : kDataFiles)
        if (!error)
            std::filesystem::copy_file(built / file, folder / file, error);
    if (!error)
        std::filesystem::copy_file(REGENMOD_LIBRARY_PATH, folder / "REGENMOD.so", error);
    if (error) {
        std::fprintf(stderr, "cannot lay out the data of %s: %s\n", built.c_str(),
                     error.message().c_str());
        std::filesystem::remove_all(root, error);
        return 1;
    }
    setenv("TRALVEX_DEVICE_ROOT", root.c_str(), 1);
    const std::string directory = "\\Program Files\\TRALVEX\\RE\\";

    platform::HMODULE vocab = platform::LoadLibrary(std::string_view(VOCAB32_LIBRARY_PATH));
    if (vocab == nullptr) {
        std::fprintf(stderr, "cannot load the dictionary library\n");
        return 1;
    }
    auto init = platform::ProcAs<InitDictionaryProc>(
        platform::GetProcAddress(vocab, kOrdinalInitDictionary));
    auto done = platform::ProcAs<DoneDictionaryProc>(
        platform::GetProcAddress(vocab, kOrdinalDoneDictionary));
    const DictHandle handle = init(directory.c_str(), kPrefix);
    void *engine = ::dlopen(REXLAT32_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
    if (handle == kDictHandleFailed || engine == nullptr) {
        std::fprintf(stderr, "cannot open the dictionary or the engine\n");
        return 1;
    }
    auto translate = reinterpret_cast<TranslateProc>(::dlsym(engine, "Translate"));
    auto mainInit = reinterpret_cast<MainInitProc>(::dlsym(engine, "MainInit"));
    auto mainDone = reinterpret_cast<MainDoneProc>(::dlsym(engine, "MainDone"));
    if (mainInit(handle, directory.c_str(), kPrefix) != 0) {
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
            word[0] = Capital(word[0]);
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
    int failed = 0;
    for (std::string &piece : pieces) {
        TranslateRequest request{piece.data(), static_cast<std::uint16_t>(piece.size()), &sink};
        if (translate(&request, &Callback) != 0)
            ++failed;
    }
    const double seconds = CpuSeconds() - start;

    std::printf("vocabulary: %zu words\n", vocabulary.size());
    std::printf("words: %d in %zu requests (%d failed), %zu chunks, %zu output bytes\n", kWords,
                pieces.size(), failed, sink.chunks, sink.bytes);
    std::printf("cpu seconds: %.3f\n", seconds);
    std::printf("words per cpu-second: %.0f\n", seconds > 0 ? kWords / seconds : 0.0);
    std::printf("peak resident: %.1f MB\n", PeakResidentMb());
    mainDone();
    ::dlclose(engine);
    done(handle);
    platform::FreeLibrary(vocab);
    std::filesystem::remove_all(root, error);
    return failed == 0 ? 0 : 1;
}
