// The counter table of the rule-counting test build and its report: one line
// "<family> <number> <count>" per number reached, appended to the file that
// ERXLAT_RULE_COUNTS names when the library is unloaded, so that several test
// processes add to one file.
#include "rule_counter.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace erxlat {

namespace {

constexpr int kFamilies = 4;
constexpr int kNumbers = 256;
constexpr std::array<const char *, kFamilies> kFamilyNames = {"verb-action", "noun-action",
                                                              "function-word", "class-g"};

struct CounterTable {
    std::array<std::array<std::atomic<unsigned long>, kNumbers>, kFamilies> counts{};

    ~CounterTable() {
        const char *path = std::getenv("ERXLAT_RULE_COUNTS");
        if (path == nullptr || *path == 0)
            return;
        std::FILE *file = std::fopen(path, "a");
        if (file == nullptr)
            return;
        for (int f = 0; f < kFamilies; ++f) {
            for (int n = 0; n < kNumbers; ++n) {
                const unsigned long count =
                    counts[static_cast<std::size_t>(f)][static_cast<std::size_t>(n)].load(
                        std::memory_order_relaxed);
                if (count != 0)
                    std::fprintf(file, "%s %d %lu\n", kFamilyNames[static_cast<std::size_t>(f)], n,
                                 count);
            }
        }
        std::fclose(file);
    }
};

CounterTable table;

} // namespace

void CountRule(RuleFamily family, int number) {
    if (number < 0 || number >= kNumbers)
        return;
    table.counts[static_cast<std::size_t>(family)][static_cast<std::size_t>(number)].fetch_add(
        1, std::memory_order_relaxed);
}

} // namespace erxlat
