// Word lookups over a generated general dictionary of 50,000 English-like
// headwords: DHReadFN and DHReadExt (mode 3) warm (blocks read before) for
// words that the dictionary holds and for words that it does not, and cold
// (each lookup the first of its bucket since the set was opened), the cost of
// a std::unordered_map lookup of the same words for comparison from one
// machine to the next, and the block fetch of a read-only mapping that checks
// the file's size before each use (the alternative to the block cache).
//
// Each run reports lookups per second, read system calls per lookup (the
// process's syscr count in /proc/self/io), calls of the data file's stdio
// functions per lookup, the words not found, and the process's peak resident
// size. The dictionary is built in a child process, so that the builder's
// memory is not counted.
#include "vocab32/vocab32.h"

#include "vocab32/packed_text.h"

#include "file_call_counter.h"

#include "tvdata/dictionary.h"
#include "tvdata/flex.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <string_view>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

constexpr int kHeadwords = 50000;
constexpr int kWarmWords = 4096;  // the words of a few pages of text
constexpr int kColdStride = 7919; // a prime: walks every cold word once per pass
constexpr int kSlots = 100;

// English-like words: one to four syllables of an onset, a vowel group and a
// coda, some with a common ending, drawn from a fixed pseudo-random sequence.
class WordMaker {
public:
    std::string Next() {
        static constexpr std::string_view kOnsets[] = {
            "",   "",   "b",  "c",   "d",  "f",  "g",  "h",  "j",  "k",  "l",  "m",
            "n",  "p",  "r",  "s",   "t",  "v",  "w",  "y",  "bl", "br", "ch", "cl",
            "cr", "dr", "fl", "fr",  "gl", "gr", "pl", "pr", "sc", "sh", "sl", "sm",
            "sn", "sp", "st", "str", "sw", "th", "tr", "wh", "qu", "wr"};
        static constexpr std::string_view kVowels[] = {"a",  "e",  "i",  "o",  "u",  "a",
                                                       "e",  "i",  "o",  "ea", "ee", "ai",
                                                       "ou", "oo", "ie", "oa", "y",  "au"};
        static constexpr std::string_view kCodas[] = {
            "",   "",   "",   "n",  "r",  "s",  "t",  "l",  "m",  "d",  "ck", "ng",
            "nd", "nt", "st", "rt", "ll", "ss", "sh", "ch", "th", "rd", "rn", "mp"};
        static constexpr std::string_view kEndings[] = {
            "", "", "", "", "", "s", "ed", "ing", "er", "ly", "tion", "ness", "ful", "able"};
        std::string w;
        const int syllables = 1 + static_cast<int>(Take(4) + Take(4)) / 3;
        for (int s = 0; s < syllables; ++s) {
            w += Pick(kOnsets);
            w += Pick(kVowels);
            w += Pick(kCodas);
        }
        w += Pick(kEndings);
        return w.substr(0, 20);
    }

private:
    std::uint32_t Take(std::uint32_t n) {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return static_cast<std::uint32_t>((state_ >> 32) % n);
    }
    template <std::size_t N> std::string_view Pick(const std::string_view (&items)[N]) {
        return items[Take(N)];
    }

    std::uint64_t state_ = 0x9E3779B97F4A7C15ull;
};

// The dictionary's headwords, then as many other words that it lacks; both
// distinct and in the order drawn.
struct WordLists {
    std::vector<std::string> present;
    std::vector<std::string> absent;
};

const WordLists &Words() {
    static const WordLists lists = [] {
        WordLists l;
        WordMaker maker;
        std::unordered_set<std::string> seen;
        while (l.present.size() < static_cast<std::size_t>(kHeadwords)) {
            std::string w = maker.Next();
            if (seen.insert(w).second) {
                l.present.push_back(std::move(w));
            }
        }
        while (l.absent.size() < static_cast<std::size_t>(kWarmWords)) {
            std::string w = maker.Next();
            if (seen.insert(w).second) {
                l.absent.push_back(std::move(w));
            }
        }
        return l;
    }();
    return lists;
}

// Read system calls of this process so far.
long ReadSyscalls() {
    const int fd = ::open("/proc/self/io", O_RDONLY);
    if (fd < 0) {
        return 0;
    }
    char buffer[512] = {};
    const ssize_t n = ::read(fd, buffer, sizeof buffer - 1);
    ::close(fd);
    if (n <= 0) {
        return 0;
    }
    const char *p = std::strstr(buffer, "syscr:");
    return p == nullptr ? 0 : std::strtol(p + 6, nullptr, 10);
}

// The read system calls between two samples, less the sampling's own.
class SyscallMeter {
public:
    SyscallMeter() {
        const long a = ReadSyscalls();
        own_ = ReadSyscalls() - a;
        start_ = ReadSyscalls();
    }
    // Leaves a stretch (such as reopening the set) out of the count.
    void Exclude(long from, long to) { excluded_ += to - from + own_; }
    long Count() const { return ReadSyscalls() - start_ - own_ - excluded_; }
    long Own() const { return own_; }

private:
    long own_ = 0;
    long start_ = 0;
    long excluded_ = 0;
};

double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

bool BuildDirection(const std::filesystem::path &dir) {
    // The builder holds the whole source and image; a child process keeps
    // that out of this process's peak.
    const pid_t child = ::fork();
    if (child == 0) {
        std::string source = "magic KFGD\nstamp 0x00005A5A\n";
        source.reserve(static_cast<std::size_t>(kHeadwords) * 64);
        const std::vector<std::string> &words = Words().present;
        for (int i = 0; i < kHeadwords; ++i) {
            const std::size_t at = static_cast<std::size_t>(i);
            source += "entry " + words[at] + "\n  code N\n  group\n    tr 1 1 slovo" +
                      std::to_string(i % 97) + "\n";
            if (i % 10 == 0) {
                source += "  phrase of the " + words[(at + 1) % words.size()] +
                          "\n  group\n    tr 0 0 fraza\n";
            }
        }
        const auto built = tvdata::BuildDictionaryFromText(source, dir / "GENDICT.BN");
        const auto flex = tvdata::BuildFlexFromText("stamp 0x00005A5A\nending a\nparadigm 1: & a\n",
                                                    dir / "FLEX.BN");
        if (!built.status.ok || !flex.ok) {
            std::fprintf(stderr, "fixture: %s %s\n", built.status.message.c_str(),
                         flex.message.c_str());
        }
        ::_exit(built.status.ok && flex.ok ? 0 : 1);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

struct Direction {
    std::filesystem::path dir;
    std::string dirText;
    DictHandle set = kDictHandleFailed;
    // The words one after the other, each as a length byte, its characters
    // and a zero, so that both exports take them in place: the headwords
    // from 0, the absent words from kHeadwords.
    std::string texts;
    std::vector<std::size_t> offsets;
    // One word of each bucket that has any: each is the first lookup of its
    // bucket in a pass.
    std::vector<int> coldWords;

    Direction() {
        dir = std::filesystem::temp_directory_path() /
              ("vocab32-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        dirText = dir.string() + "/";
        if (!BuildDirection(dir)) {
            return;
        }
        for (const std::vector<std::string> *list : {&Words().present, &Words().absent}) {
            for (const std::string &w : *list) {
                offsets.push_back(texts.size());
                texts += static_cast<char>(w.size());
                texts += w;
                texts += '\0';
            }
        }
        std::vector<bool> seen(vocab32::kBucketCount);
        for (int i = 0; i < kHeadwords; ++i) {
            const std::uint16_t bucket = vocab32::WordBucket(Plain(i));
            if (!seen[bucket]) {
                seen[bucket] = true;
                coldWords.push_back(i);
            }
        }
        Reopen();
    }
    ~Direction() {
        DoneDictionary(set);
        std::filesystem::remove_all(dir);
    }
    // A fresh set: no block and no bucket offset read yet.
    void Reopen() {
        if (set != kDictHandleFailed) {
            DoneDictionary(set);
        }
        set = InitDictionary(dirText.c_str(), "BN");
    }
    const std::uint8_t *Prefixed(int i) const {
        return reinterpret_cast<const std::uint8_t *>(texts.data() +
                                                      offsets[static_cast<std::size_t>(i)]);
    }
    const char *Plain(int i) const { return reinterpret_cast<const char *>(Prefixed(i) + 1); }
};

Direction &Shared() {
    static Direction direction;
    return direction;
}

bool LookupFN(const Direction &d, int i) {
    DictEntry word{};
    DictPhraseEntry phrase{};
    std::int16_t length = 0, index = -1, phraseIndex = 0;
    std::uint8_t found = 0;
    DHReadFN(d.set, d.Prefixed(i), 0, &word, &phrase, &length, &found, &index, &phraseIndex);
    benchmark::DoNotOptimize(word);
    return found != 0;
}

bool LookupExt(const Direction &d, int i) {
    static WordSlot slots[kSlots];
    DictEntry word{};
    DictPhraseEntry phrase{};
    std::int16_t length = 10000, index = -1, count = kSlots;
    std::uint8_t mode = kExtModeVerbWords;
    DHReadExt(d.set, d.Plain(i), 0, &word, &phrase, &length, &mode, &index, slots, &count, 0);
    benchmark::DoNotOptimize(word);
    return (mode & kExtResultFound) != 0;
}

void Report(benchmark::State &state, long lookups, long misses, long syscalls, long fileCalls) {
    const auto per = [lookups](long n) {
        return static_cast<double>(n) / static_cast<double>(std::max(lookups, 1L));
    };
    state.counters["lookups/s"] =
        benchmark::Counter(static_cast<double>(lookups), benchmark::Counter::kIsRate);
    state.counters["syscalls/lookup"] = per(syscalls);
    state.counters["file_calls/lookup"] = per(fileCalls);
    state.counters["not_found"] = static_cast<double>(misses);
    state.counters["maxrss_MB"] = PeakResidentMegabytes();
}

// The words of the warm rows: headwords from 0, absent words from kHeadwords.
constexpr int kPresent = 0;
constexpr int kAbsent = kHeadwords;

// kWarmWords words from first, each looked up once before the timing.
template <bool (*LookupOne)(const Direction &, int), int first> void Warm(benchmark::State &state) {
    Direction &d = Shared();
    if (d.set == kDictHandleFailed) {
        state.SkipWithError("no dictionary");
        return;
    }
    for (int i = 0; i < kWarmWords; ++i) {
        LookupOne(d, first + i);
    }
    long lookups = 0, misses = 0;
    const long callsBefore = vocab32::testing::FileCalls();
    const SyscallMeter meter;
    int i = 0;
    for (auto _ : state) {
        misses += LookupOne(d, first + i) ? 0 : 1;
        i = i + 1 == kWarmWords ? 0 : i + 1;
        ++lookups;
    }
    Report(state, lookups, misses, meter.Count(), vocab32::testing::FileCalls() - callsBefore);
}

template <bool (*LookupOne)(const Direction &, int)> void Cold(benchmark::State &state) {
    Direction &d = Shared();
    if (d.set == kDictHandleFailed) {
        state.SkipWithError("no dictionary");
        return;
    }
    d.Reopen();
    long lookups = 0, misses = 0, excludedCalls = 0;
    const long callsBefore = vocab32::testing::FileCalls();
    SyscallMeter meter;
    const int passLength = static_cast<int>(d.coldWords.size());
    int i = 0, inPass = 0;
    for (auto _ : state) {
        misses += LookupOne(d, d.coldWords[static_cast<std::size_t>(i)]) ? 0 : 1;
        i = (i + kColdStride) % passLength;
        ++lookups;
        if (++inPass == passLength) {
            // Every bucket has been read: start again with nothing cached.
            state.PauseTiming();
            const long from = ReadSyscalls();
            const long calls = vocab32::testing::FileCalls();
            d.Reopen();
            excludedCalls += vocab32::testing::FileCalls() - calls;
            meter.Exclude(from, ReadSyscalls());
            inPass = 0;
            state.ResumeTiming();
        }
    }
    Report(state, lookups, misses, meter.Count(),
           vocab32::testing::FileCalls() - callsBefore - excludedCalls);
    d.Reopen();
}

// The same words in a hash map: the yardstick for the ratio.
template <int first> void BM_UnorderedMap(benchmark::State &state) {
    std::unordered_map<std::string, int> map;
    const WordLists &words = Words();
    for (int i = 0; i < kHeadwords; ++i) {
        map.emplace(words.present[static_cast<std::size_t>(i)], i);
    }
    const std::vector<std::string> &keys = first == kAbsent ? words.absent : words.present;
    long lookups = 0, misses = 0;
    int i = 0;
    for (auto _ : state) {
        const auto it = map.find(keys[static_cast<std::size_t>(i)]);
        misses += it == map.end() ? 1 : 0;
        benchmark::DoNotOptimize(it);
        i = i + 1 == kWarmWords ? 0 : i + 1;
        ++lookups;
    }
    state.counters["lookups/s"] =
        benchmark::Counter(static_cast<double>(lookups), benchmark::Counter::kIsRate);
    state.counters["not_found"] = static_cast<double>(misses);
}

// A read-only mapping of the general dictionary, used safely: a file cut
// while mapped raises a bus error past its end, so each fetch first asks the
// file's size. The same warm words, block fetch only (no entry scan).
void BM_MappedBlockFetchWithSizeCheck(benchmark::State &state) {
    Direction &d = Shared();
    const std::string name = (d.dir / "GENDICT.BN").string();
    const int fd = ::open(name.c_str(), O_RDONLY);
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0) {
        state.SkipWithError("no dictionary file");
        return;
    }
    const auto size = static_cast<std::size_t>(st.st_size);
    void *map = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    if (map == MAP_FAILED) {
        ::close(fd);
        state.SkipWithError("mmap failed");
        return;
    }
    const auto *bytes = static_cast<const std::uint8_t *>(map);
    std::vector<std::uint16_t> buckets;
    for (int i = 0; i < kWarmWords; ++i) {
        buckets.push_back(vocab32::WordBucket(d.Plain(i)));
    }
    long lookups = 0;
    const SyscallMeter meter;
    int i = 0;
    unsigned sum = 0;
    for (auto _ : state) {
        struct stat now {};
        ::fstat(fd, &now);
        const std::size_t at = 128 + 4 * std::size_t{buckets[static_cast<std::size_t>(i)]};
        if (static_cast<std::size_t>(now.st_size) >= at + 4 && now.st_size <= st.st_size) {
            std::uint32_t offset = 0;
            std::memcpy(&offset, bytes + at, 4);
            if (offset + 3u <= static_cast<std::size_t>(now.st_size)) {
                sum += bytes[offset + 2]; // the entry count
            }
        }
        i = i + 1 == kWarmWords ? 0 : i + 1;
        ++lookups;
    }
    benchmark::DoNotOptimize(sum);
    ::munmap(map, size);
    ::close(fd);
    state.counters["fetches/s"] =
        benchmark::Counter(static_cast<double>(lookups), benchmark::Counter::kIsRate);
    // fstat is not a read: one system call per fetch in any case.
    state.counters["syscalls/lookup"] =
        1.0 + static_cast<double>(meter.Count()) / static_cast<double>(std::max(lookups, 1L));
}

// The smallest of the repetitions, beside the median and mean.
double Smallest(const std::vector<double> &values) {
    return values.empty() ? 0.0 : *std::min_element(values.begin(), values.end());
}

} // namespace

// VOCAB32_BENCH_ITERATIONS fixes the iterations of every row, so that two runs
// under callgrind with different counts give the instructions of one lookup
// (README.md beside this file).
int main(int argc, char **argv) {
    struct Row {
        const char *name;
        void (*run)(benchmark::State &);
    };
    const Row rows[] = {
        {"DHReadFN/warm_present", Warm<LookupFN, kPresent>},
        {"DHReadFN/warm_absent", Warm<LookupFN, kAbsent>},
        {"DHReadFN/cold", Cold<LookupFN>},
        {"DHReadExt_mode3/warm_present", Warm<LookupExt, kPresent>},
        {"DHReadExt_mode3/warm_absent", Warm<LookupExt, kAbsent>},
        {"DHReadExt_mode3/cold", Cold<LookupExt>},
        {"unordered_map/warm_present", BM_UnorderedMap<kPresent>},
        {"unordered_map/warm_absent", BM_UnorderedMap<kAbsent>},
        {"mapped_fetch_fstat/warm", BM_MappedBlockFetchWithSizeCheck},
    };
    const char *fixed = std::getenv("VOCAB32_BENCH_ITERATIONS");
    const long iterations = fixed == nullptr ? 0 : std::strtol(fixed, nullptr, 10);
    for (const Row &row : rows) {
        benchmark::internal::Benchmark *b = benchmark::RegisterBenchmark(row.name, row.run);
        b->ComputeStatistics("min", Smallest);
        if (iterations > 0) {
            b->Iterations(iterations);
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
