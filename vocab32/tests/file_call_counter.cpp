#include "file_call_counter.h"

#include <atomic>
#include <cstdio>
#include <dlfcn.h>

namespace {

std::atomic<long> g_fileCalls{0};

} // namespace

long vocab32::testing::FileCalls() {
    return g_fileCalls.load(std::memory_order_relaxed);
}

// The program's own definitions come first in the symbol search, so these
// stand in for the C library's and pass each call on to it.
extern "C" __attribute__((visibility("default"))) std::size_t
fread(void *buffer, std::size_t size, std::size_t count, std::FILE *f) {
    using Fread = std::size_t (*)(void *, std::size_t, std::size_t, std::FILE *);
    static const auto real = reinterpret_cast<Fread>(dlsym(RTLD_NEXT, "fread"));
    g_fileCalls.fetch_add(1, std::memory_order_relaxed);
    return real(buffer, size, count, f);
}

extern "C" __attribute__((visibility("default"))) int fseek(std::FILE *f, long offset, int origin) {
    using Fseek = int (*)(std::FILE *, long, int);
    static const auto real = reinterpret_cast<Fseek>(dlsym(RTLD_NEXT, "fseek"));
    g_fileCalls.fetch_add(1, std::memory_order_relaxed);
    return real(f, offset, origin);
}
