// Translates a generated English text of at least 100,000 words through the built EFXLAT32's
// Translate, with the built dictionary library and the sample data, and prints words per
// CPU-second, instructions per word (where the machine counts them) and the peak resident
// size.
#include "efxlat32/efxlat32.h"

#include "ef_fixtures.h"

#include "tvtesting/engine_session.h"
#include "tvtesting/throughput_host.h"

#include <cstdio>
#include <iterator>
#include <string>

namespace {

constexpr int kWords = 120000;
// Words of the sample dictionary and words it lacks, with the punctuation the chunking sets
// apart; the auxiliaries open verb groups that the verb-group network walks.
constexpr const char *kVocabulary[] = {
    "the",  "small", "cat",     "and",   "red",   "dog",    "sell", "house", "it's",
    "end.", "Next",  "(mouse)", "boys'", "1,000", "horses", "yes!", "speak", "zebra",
    "has",  "eaten", "will",    "not",   "come",  "does",   "sleep"};

} // namespace

int main() {
    efxlat::testing::FixtureFolder folder;
    folder.WriteAll();
    // The engine and its dictionary library loaded as a host outside the build loads them.
    tvtesting::EngineSession session{TVTESTING_BUILT_LIBRARIES};
    const std::string problem =
        session.Start(folder.Directory(), efxlat::testing::kDirectionPrefix);
    if (!problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        return 1;
    }
    tralvex_bench::RunVocabularyLoop(session.translate, kVocabulary, std::size(kVocabulary),
                                     kWords);
    return 0;
}
