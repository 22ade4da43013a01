// Translates a generated English text of at least 100,000 words through the
// built ERXLAT32's Translate, with the built dictionary library and the test
// lexicon, as requests of up to 32,767 and of up to 500 bytes, and prints words
// per CPU-second, instructions per word and the peak resident size.
// With a data folder and a file of sentences as arguments it runs on that
// folder's built data instead, the words drawn from the sentences' vocabulary:
//     erxlat32_throughput build/default/data/en-ru data/tests/golden/sentences-en.txt
// With TRALVEX_BENCH_TEXT naming a text file it also translates that file as it stands
// (bench/README.md: comparing with another translator).
#include "erxlat32/erxlat32.h"

#include "er_fixtures.h"

#include "tvtesting/engine_session.h"
#include "tvtesting/throughput_host.h"

#include <cctype>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int kWords = 120000;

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

using tralvex_bench::PeakResidentMb;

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
    // The engine and its dictionary library loaded as a host outside the build loads them.
    tvtesting::EngineSession session{TVTESTING_BUILT_LIBRARIES};
    const std::string problem = session.Start(directory, erxlat::testing::kDirectionPrefix);
    if (!problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        return 1;
    }
    const TranslateProc translate = session.translate;

    const std::vector<std::string> sentences = tralvex_bench::GeneratedSentences(
        vocabulary, kWords, [](char c) { return static_cast<char>(c - 'a' + 'A'); });
    int failed = tralvex_bench::RunRequestRows(translate, sentences, kWords);
    failed += tralvex_bench::RunFileRow(translate, [](std::string run) { return run; });
    std::printf("peak resident: %.1f MB\n", PeakResidentMb());
    return failed == 0 ? 0 : 1;
}
