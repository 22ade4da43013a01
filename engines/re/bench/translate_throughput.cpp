// Translates a generated Russian text of at least 100,000 words through the built REXLAT32's
// Translate, with its synthesis module, the built dictionary library and the built sample data
// of the direction, and prints words per CPU-second and the peak resident size. The words are
// the one-word headwords of the sample dictionary's source. Arguments, both optional:
//     rexlat32_throughput [BUILT_DATA_FOLDER [DICTIONARY_SOURCE]]
#include "loaded_direction.h"

#include "tvtesting/throughput_host.h"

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

// The one-word Cyrillic headwords of a dictionary source ("entry WORD" lines).
std::vector<std::string> HeadwordsOf(const char *path) {
    std::ifstream in(path, std::ios::binary);
    std::set<std::string> words;
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("entry ", 0) != 0)
            continue;
        const std::string word = rebench::ToCp866(line.substr(6));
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

    const rebench::LoadedDirection direction(built);
    if (!direction.Problem().empty()) {
        std::fprintf(stderr, "%s\n", direction.Problem().c_str());
        return 1;
    }
    auto translate = direction.Entry<TranslateProc>("Translate");
    if (translate == nullptr) {
        std::fprintf(stderr, "the engine lacks an entry point\n");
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
    return failed == 0 ? 0 : 1;
}
