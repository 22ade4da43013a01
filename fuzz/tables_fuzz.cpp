// An engine's MainInit on a fuzzed data file (FUZZED_STEM: ERXLAT32's "PREFIX." or
// "GRAMMAR."; FEXLAT32's "PREFIX.", "TREE.", "LEXNOUN.", "FLET.", "FLEX.", "LEXADJ." or
// "LEXVERB."; EFXLAT32's "PREFIX.", "GRAMMAR.", "FLEX." or "NAMES.") beside the other sample files
// of its direction; a table it accepts then serves the translation of the direction's sample
// sentences, so that every stage reading the table is fuzzed with it.
#include "engine_host.h"
#include "fuzz_support.h"
#include "target_choice.h"

#include <string>

namespace {

fuzzsupport::EngineHost host;

std::intptr_t Answer(TranslateRequest *, int code, std::intptr_t, std::intptr_t) {
    return code == CB_GET_OPTIONS ? 1 : 0;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    host.Start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    fuzzsupport::WriteFile(fuzzsupport::Folder() / (std::string(fuzzsupport::FuzzedStem()) +
                                                    fuzzsupport::DirectionPrefix()),
                           {data, size});
    if (host.Init() != kStatusLoaded) {
        // A failed MainInit is not counted; the host pairs it all the same.
        host.mainDone();
        return 0;
    }
    std::string text = fuzzsupport::SampleSentences();
    TranslateRequest request{text.data(), static_cast<std::uint16_t>(text.size()), nullptr};
    host.translate(&request, &Answer);
    host.mainDone();
    return 0;
}
