// Translates a generated Russian text of at least 100,000 words through the built REXLAT32's
// Translate, with its synthesis module, the built dictionary library and the built sample data
// of the direction, as requests of up to 32,767 and of up to 500 bytes, and prints words per
// CPU-second, instructions per word and the peak resident size. The words are
// the one-word headwords of the sample dictionary's source. Arguments, both optional:
//     rexlat32_throughput [BUILT_DATA_FOLDER [DICTIONARY_SOURCE]]
// With TRALVEX_BENCH_TEXT naming a UTF-8 text file it also translates that file as it stands
// (bench/README.md: comparing with another translator).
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

using tralvex_bench::PeakResidentMb;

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

    const std::vector<std::string> sentences =
        tralvex_bench::GeneratedSentences(vocabulary, kWords, Capital);
    std::printf("vocabulary: %zu words\n", vocabulary.size());
    int failed = tralvex_bench::RunRequestRows(translate, sentences, kWords);
    failed += tralvex_bench::RunFileRow(translate, rebench::TextToCp866);
    std::printf("peak resident: %.1f MB\n", PeakResidentMb());
    return failed == 0 ? 0 : 1;
}
