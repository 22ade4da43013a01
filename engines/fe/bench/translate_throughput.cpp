// Translates a generated French text of at least 100,000 words (plurals and verb forms among
// them) through the built FEXLAT32's Translate, with the built dictionary library and the
// test dictionary, and prints words per CPU-second, instructions per word (where the machine
// counts them) and the peak resident size.
#include "fexlat32/fexlat32.h"

#include "fe_fixtures.h"

#include "tvtesting/engine_session.h"
#include "tvtesting/throughput_host.h"

#include <cstdio>
#include <iterator>
#include <string>

namespace {

constexpr int kWords = 120000;
// Plurals found through their stems and unknown words that the inflection analysis walks
// the ending tree for, beside words the dictionary holds as written.
constexpr const char *kVocabulary[] = {"le",    "chat",  "dort",    "et",      "la",     "maison",
                                       "rouge", "dans",  "un",      "grand",   "arbre",  "chien",
                                       "les",   "chats", "mangent", "maisons", "rouges", "parlons"};

} // namespace

int main() {
    fexlat::testing::FixtureFolder folder;
    folder.WriteDictionary();
    // The engine and its dictionary library loaded as a host outside the build loads them.
    tvtesting::EngineSession session{TVTESTING_BUILT_LIBRARIES};
    const std::string problem =
        session.Start(folder.Directory(), fexlat::testing::kDirectionPrefix);
    if (!problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        return 1;
    }
    tralvex_bench::RunVocabularyLoop(session.translate, kVocabulary, std::size(kVocabulary),
                                     kWords);
    return 0;
}
