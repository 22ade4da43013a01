// What the engines' throughput benchmarks share as a host: a callback that
// counts the output and answers the option query, the process's CPU time, its
// user-space instruction count where the machine counts them, its peak
// resident size, the generated text and the timed rows of requests.
#pragma once

#include "tralvex/engine_api.h"

#include <linux/perf_event.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace tralvex_bench {

struct Sink {
    std::size_t bytes = 0;
    std::size_t chunks = 0;
};

// The host callback of a benchmark: the request's hostData is a Sink.
inline std::intptr_t Callback(TranslateRequest *request, int code, std::intptr_t,
                              std::intptr_t length) {
    auto *sink = static_cast<Sink *>(request->hostData);
    if (code == CB_OUTPUT_TEXT) {
        sink->bytes += static_cast<std::size_t>(length);
        ++sink->chunks;
    }
    return code == CB_GET_OPTIONS ? 1 : 0;
}

inline double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

inline double PeakResidentMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The instructions this thread runs in user space, from the kernel's hardware counter;
// machines without one (many virtual machines) and kernels that refuse it count nothing.
class InstructionCounter {
public:
    InstructionCounter() {
        perf_event_attr attr{};
        attr.type = PERF_TYPE_HARDWARE;
        attr.size = sizeof(attr);
        attr.config = PERF_COUNT_HW_INSTRUCTIONS;
        attr.exclude_kernel = 1;
        attr.exclude_hv = 1;
        fd_ = static_cast<int>(syscall(SYS_perf_event_open, &attr, 0, -1, -1, 0));
    }
    ~InstructionCounter() {
        if (fd_ >= 0)
            close(fd_);
    }
    InstructionCounter(const InstructionCounter &) = delete;
    InstructionCounter &operator=(const InstructionCounter &) = delete;

    // Instructions so far; -1 when they are not counted.
    long long Read() const {
        long long count = 0;
        if (fd_ < 0 || read(fd_, &count, sizeof(count)) != static_cast<ssize_t>(sizeof(count)))
            return -1;
        return count;
    }

private:
    int fd_ = -1;
};

// A generated text: sentences of 5 to 16 words drawn from a vocabulary in an
// order fixed by a small generator, each sentence ending with ". ". Capital
// turns the first letter of a sentence into its capital.
template <typename CapitalOf>
std::vector<std::string> GeneratedSentences(const std::vector<std::string> &vocabulary, int words,
                                            CapitalOf capital) {
    std::vector<std::string> sentences(1);
    unsigned state = 12345;
    int inSentence = 0;
    for (int w = 0; w < words; ++w) {
        state = state * 1103515245u + 12345u;
        std::string word = vocabulary[(state >> 16) % vocabulary.size()];
        if (inSentence == 0)
            word[0] = capital(word[0]);
        const bool last = ++inSentence >= 5 + static_cast<int>((state >> 8) % 12);
        sentences.back() += word + (last ? ". " : " ");
        if (last && w + 1 < words) {
            inSentence = 0;
            sentences.emplace_back();
        }
    }
    return sentences;
}

// The sentences joined into requests of at most maxBytes bytes each (a sentence
// longer than that is a request of its own).
inline std::vector<std::string> RequestsOf(const std::vector<std::string> &sentences,
                                           std::size_t maxBytes) {
    std::vector<std::string> requests(1);
    for (const std::string &sentence : sentences) {
        if (!requests.back().empty() && requests.back().size() + sentence.size() > maxBytes)
            requests.emplace_back();
        requests.back() += sentence;
    }
    return requests;
}

// What one timed run over a set of requests measured.
struct Row {
    std::size_t requests = 0;
    std::size_t bytes = 0;
    double seconds = 0;
    long long instructions = -1;
    int failed = 0;
    Sink sink;
};

// Translates every request once and measures the CPU time and instructions.
template <typename Translate>
Row RunRequests(Translate translate, std::vector<std::string> &requests) {
    Row row;
    row.requests = requests.size();
    const InstructionCounter counter;
    const long long startInstructions = counter.Read();
    const double start = CpuSeconds();
    for (std::string &text : requests) {
        row.bytes += text.size();
        TranslateRequest request{text.data(), static_cast<std::uint16_t>(text.size()), &row.sink};
        if (translate(&request, &Callback) != 0)
            ++row.failed;
    }
    row.seconds = CpuSeconds() - start;
    const long long endInstructions = counter.Read();
    if (startInstructions >= 0 && endInstructions >= startInstructions)
        row.instructions = endInstructions - startInstructions;
    return row;
}

// One line of figures for a row of words words.
inline void PrintRow(const char *label, const Row &row, int words) {
    std::printf("%s: %zu requests of %.0f bytes on average (%d failed), %zu chunks, %zu output "
                "bytes, %.3f cpu seconds, %.0f words per cpu-second, ",
                label, row.requests,
                row.requests > 0 ? static_cast<double>(row.bytes) / row.requests : 0.0, row.failed,
                row.sink.chunks, row.sink.bytes, row.seconds,
                row.seconds > 0 ? words / row.seconds : 0.0);
    if (row.instructions >= 0)
        std::printf("%.0f instructions per word\n", static_cast<double>(row.instructions) / words);
    else
        std::printf("instructions per word n/a\n");
}

// The rows every engine's benchmark prints: the text as requests of up to
// 32,767 bytes (the longest request the positions can address) and as requests
// of up to 500 bytes, after one untimed pass that warms the dictionary's cache,
// and the cost per word of the one against the other. Answers the failed
// translations.
template <typename Translate>
int RunRequestRows(Translate translate, const std::vector<std::string> &sentences, int words) {
    constexpr std::size_t kLongRequest = 32767;
    constexpr std::size_t kShortRequest = 500;
    std::vector<std::string> longRequests = RequestsOf(sentences, kLongRequest);
    std::vector<std::string> shortRequests = RequestsOf(sentences, kShortRequest);
    RunRequests(translate, longRequests);
    const Row longRow = RunRequests(translate, longRequests);
    const Row shortRow = RunRequests(translate, shortRequests);
    std::printf("words: %d\n", words);
    PrintRow("requests of up to 32767 bytes", longRow, words);
    PrintRow("requests of up to 500 bytes", shortRow, words);
    if (shortRow.seconds > 0)
        std::printf("cost per word, long requests against short ones: time %.3f",
                    longRow.seconds / shortRow.seconds);
    if (longRow.instructions >= 0 && shortRow.instructions > 0)
        std::printf(", instructions %.3f",
                    static_cast<double>(longRow.instructions) / shortRow.instructions);
    std::printf("\n");
    std::printf("words per cpu-second: %.0f\n",
                longRow.seconds > 0 ? words / longRow.seconds : 0.0);
    return longRow.failed + shortRow.failed;
}

// The French engines' benchmark loop: words drawn in turn from a vocabulary, every ninth
// ending its sentence, given to Translate in pieces of about 30,000 bytes (well under the
// request's 16-bit length); prints words per CPU-second, instructions per word where the
// machine counts them, the chunks and the peak resident size.
template <typename Translate>
void RunVocabularyLoop(Translate translate, const char *const *vocabulary, std::size_t size,
                       int words) {
    constexpr std::size_t kPieceBytes = 30000;
    std::string piece;
    Sink sink;
    const InstructionCounter counter;
    const long long startInstructions = counter.Read();
    const double start = CpuSeconds();
    for (int i = 0; i < words; ++i) {
        piece += vocabulary[static_cast<std::size_t>(i) % size];
        piece += i % 9 == 8 ? ". " : " ";
        if (piece.size() >= kPieceBytes || i + 1 == words) {
            TranslateRequest request{piece.data(), static_cast<std::uint16_t>(piece.size()), &sink};
            translate(&request, &Callback);
            piece.clear();
        }
    }
    const double seconds = CpuSeconds() - start;
    const long long endInstructions = counter.Read();
    std::printf("%d words in %.3f s CPU: %.0f words/s, ", words, seconds,
                seconds > 0 ? words / seconds : 0.0);
    if (startInstructions >= 0 && endInstructions >= startInstructions)
        std::printf("%.0f instructions per word, ",
                    static_cast<double>(endInstructions - startInstructions) / words);
    else
        std::printf("instructions per word n/a, ");
    std::printf("%zu chunks, peak %.1f MB\n", sink.chunks, PeakResidentMb());
}

// A text file as the translator hands it to an engine: runs cut at carriage return, line
// feed and form feed, a run longer than one request cut at its last blank before the limit,
// each run converted to the engine's code page by toOem. Words counts the blank-separated
// tokens of the file as it stands, as `wc -w` does.
struct FileText {
    std::vector<std::string> requests;
    int words = 0;
    bool read = false;
};

template <typename ToOem> FileText TextOfFile(const char *path, ToOem toOem) {
    constexpr std::size_t kLongest = 32767;
    FileText text;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return text;
    const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    text.read = true;
    bool inWord = false;
    for (const char c : all) {
        const bool blank =
            c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
        text.words += !blank && !inWord ? 1 : 0;
        inWord = !blank;
    }
    std::size_t start = 0;
    while (start < all.size()) {
        std::size_t end = all.find_first_of("\r\n\f", start);
        if (end == std::string::npos)
            end = all.size();
        std::string run = toOem(all.substr(start, end - start));
        while (run.size() > kLongest) {
            std::size_t cut = run.rfind(' ', kLongest);
            cut = cut == std::string::npos || cut == 0 ? kLongest : cut;
            text.requests.push_back(run.substr(0, cut));
            run.erase(0, cut);
        }
        if (!run.empty())
            text.requests.push_back(std::move(run));
        start = end + 1;
    }
    return text;
}

// With TRALVEX_BENCH_TEXT naming a text file, translates that file as it stands (after one
// untimed pass), so that a peer translator can be timed on the very same text; prints its
// row. Answers the failed translations, 1 when the file cannot be read, 0 without the variable.
template <typename Translate, typename ToOem> int RunFileRow(Translate translate, ToOem toOem) {
    const char *path = std::getenv("TRALVEX_BENCH_TEXT");
    if (path == nullptr || *path == 0)
        return 0;
    FileText text = TextOfFile(path, toOem);
    if (!text.read || text.words == 0) {
        std::fprintf(stderr, "cannot read words from %s\n", path);
        return 1;
    }
    RunRequests(translate, text.requests);
    const Row row = RunRequests(translate, text.requests);
    std::printf("text %s, %d words (wc -w)\n", path, text.words);
    PrintRow("the text's lines as requests", row, text.words);
    return row.failed;
}

} // namespace tralvex_bench
