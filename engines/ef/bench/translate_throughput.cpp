// Translates a generated English text of at least 100,000 words through the built EFXLAT32's
// Translate, with the built dictionary library and the sample data, and prints words per
// CPU-second, instructions per word (where the machine counts them) and the peak resident
// size.
#include "efxlat32/efxlat32.h"

#include "ef_fixtures.h"

#include "tvtesting/engine_session.h"
#include "tvtesting/throughput_host.h"

#include <cstdio>
#include <string>

namespace {

constexpr int kWords = 120000;
// Texts given to one Translate call stay well under the request's 16-bit length.
constexpr std::size_t kPieceBytes = 30000;

// Words of the sample dictionary and words it lacks, with the punctuation the chunking sets
// apart.
constexpr const char *kVocabulary[] = {"the",   "small", "cat",    "and",  "red",   "dog",
                                       "sell",  "house", "it's",   "end.", "Next",  "(mouse)",
                                       "boys'", "1,000", "horses", "yes!", "speak", "zebra"};

} // namespace

using tralvex_bench::Callback;
using tralvex_bench::CpuSeconds;
using tralvex_bench::InstructionCounter;
using tralvex_bench::PeakResidentMb;
using tralvex_bench::Sink;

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
    const TranslateProc translate = session.translate;
    std::string piece;
    Sink sink;
    const InstructionCounter counter;
    const long long startInstructions = counter.Read();
    const double start = CpuSeconds();
    for (int i = 0; i < kWords; ++i) {
        piece += kVocabulary[i % std::size(kVocabulary)];
        piece += i % 9 == 8 ? ". " : " ";
        if (piece.size() >= kPieceBytes || i + 1 == kWords) {
            TranslateRequest request{piece.data(), static_cast<std::uint16_t>(piece.size()), &sink};
            translate(&request, &Callback);
            piece.clear();
        }
    }
    const double seconds = CpuSeconds() - start;
    const long long endInstructions = counter.Read();
    std::printf("%d words in %.3f s CPU: %.0f words/s, ", kWords, seconds,
                seconds > 0 ? kWords / seconds : 0.0);
    if (startInstructions >= 0 && endInstructions >= startInstructions)
        std::printf("%.0f instructions per word, ",
                    static_cast<double>(endInstructions - startInstructions) / kWords);
    else
        std::printf("instructions per word n/a, ");
    std::printf("%zu chunks, peak %.1f MB\n", sink.chunks, PeakResidentMb());
    return 0;
}
