// Single-word DHReadFN lookups over a generated general dictionary of 50,000
// headwords, with the bucket cache warm (the same words again) and cold
// (words spread over more buckets than the cache has slots), and the data
// file reads that each lookup makes.
#include "vocab32/vocab32.h"

#include "tvdata/dictionary.h"
#include "tvdata/flex.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <dlfcn.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kHeadwords = 50000;
constexpr int kWarmWords = 256; // fewer buckets than cache slots

// Every read of the data file class goes through fread; counting it here
// counts the file reads of a lookup.
long g_reads = 0;

std::string Word(int i) {
    std::string w;
    for (int n = i + 1; n > 0; n /= 26) {
        w += static_cast<char>('a' + n % 26);
    }
    return w + "x";
}

struct Direction {
    std::filesystem::path dir;
    DictHandle set = kDictHandleFailed;
    std::vector<std::vector<std::uint8_t>> texts;

    Direction() {
        dir = std::filesystem::temp_directory_path() /
              ("vocab32-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        std::string source = "magic KFGD\nstamp 0x00005A5A\n";
        source.reserve(kHeadwords * 48);
        for (int i = 0; i < kHeadwords; ++i) {
            source += "entry " + Word(i) + "\n  code N\n  group\n    tr 1 1 slovo" +
                      std::to_string(i % 97) + "\n";
        }
        const auto built = tvdata::BuildDictionaryFromText(source, dir / "GENDICT.BN");
        const auto flex = tvdata::BuildFlexFromText("stamp 0x00005A5A\nending a\nparadigm 1: & a\n",
                                                    dir / "FLEX.BN");
        if (!built.status.ok || !flex.ok) {
            std::fprintf(stderr, "fixture: %s %s\n", built.status.message.c_str(),
                         flex.message.c_str());
            return;
        }
        set = InitDictionary((dir.string() + "/").c_str(), "BN");
        for (int i = 0; i < kHeadwords; ++i) {
            const std::string w = Word(i);
            std::vector<std::uint8_t> t(w.size() + 1);
            t[0] = static_cast<std::uint8_t>(w.size());
            std::copy(w.begin(), w.end(), t.begin() + 1);
            texts.push_back(std::move(t));
        }
    }
    ~Direction() {
        DoneDictionary(set);
        std::filesystem::remove_all(dir);
    }
};

Direction &Shared() {
    static Direction direction;
    return direction;
}

void Lookup(benchmark::State &state, int spread, int stride) {
    Direction &d = Shared();
    if (d.set == kDictHandleFailed) {
        state.SkipWithError("no dictionary");
        return;
    }
    DictEntry word{};
    DictPhraseEntry phrase{};
    std::int16_t length = 0, index = -1, phraseIndex = 0;
    std::uint8_t found = 0;
    long lookups = 0, misses = 0;
    const long readsBefore = g_reads;
    int i = 0;
    for (auto _ : state) {
        const auto &text = d.texts[static_cast<std::size_t>(i)];
        i = (i + stride) % spread;
        index = -1;
        DHReadFN(d.set, text.data(), 0, &word, &phrase, &length, &found, &index, &phraseIndex);
        benchmark::DoNotOptimize(word);
        misses += found == 0;
        ++lookups;
    }
    state.counters["lookups/s"] =
        benchmark::Counter(static_cast<double>(lookups), benchmark::Counter::kIsRate);
    state.counters["reads/lookup"] =
        static_cast<double>(g_reads - readsBefore) / static_cast<double>(lookups);
    state.counters["not_found"] = static_cast<double>(misses);
}

void BM_WarmCache(benchmark::State &state) {
    Lookup(state, kWarmWords, 1);
}
// A large prime stride walks all headwords and keeps hitting uncached buckets.
void BM_ColdCache(benchmark::State &state) {
    Lookup(state, kHeadwords, 7919);
}

BENCHMARK(BM_WarmCache);
BENCHMARK(BM_ColdCache);

} // namespace

extern "C" __attribute__((visibility("default"))) std::size_t
fread(void *buffer, std::size_t size, std::size_t count, std::FILE *f) {
    using Fread = std::size_t (*)(void *, std::size_t, std::size_t, std::FILE *);
    static const auto real = reinterpret_cast<Fread>(dlsym(RTLD_NEXT, "fread"));
    ++g_reads;
    return real(buffer, size, count, f);
}

BENCHMARK_MAIN();
