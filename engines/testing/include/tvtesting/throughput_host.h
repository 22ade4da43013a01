// What the engines' throughput benchmarks share as a host: a callback that
// counts the output and answers the option query, the process's CPU time and
// its peak resident size.
#pragma once

#include "tralvex/engine_api.h"

#include <sys/resource.h>

#include <cstddef>
#include <cstdint>
#include <ctime>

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

} // namespace tralvex_bench
