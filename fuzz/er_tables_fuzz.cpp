// ERXLAT32's MainInit on a fuzzed data file (FUZZED_STEM: "PREFIX." or
// "GRAMMAR.") beside the other sample files; a table it accepts then serves
// the translation of a few sentences.
#include "engine_host.h"
#include "fuzz_support.h"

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
    fuzzsupport::WriteFile(fuzzsupport::Folder() /
                               (std::string(FUZZED_STEM) + fuzzsupport::DirectionPrefix()),
                           {data, size});
    if (host.Init() != kStatusLoaded)
        return 0;
    std::string text = "The antihero re-reads un-tied books. Over the big city, a dog runs "
                       "to the house; every day the cat sees water.";
    TranslateRequest request{text.data(), static_cast<std::uint16_t>(text.size()), nullptr};
    host.translate(&request, &Answer);
    host.mainDone();
    return 0;
}
