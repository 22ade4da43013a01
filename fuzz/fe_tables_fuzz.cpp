// FEXLAT32's MainInit on a fuzzed data file (FUZZED_STEM: "PREFIX.", "TREE.", "LEXNOUN.",
// "FLET.", "FLEX.", "LEXADJ." or "LEXVERB.") beside the other built sample files of
// data/fr-en; a table it accepts then serves the translation of a few French sentences, so
// that every stage reading the table is fuzzed with it.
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
    if (host.Init() != kStatusLoaded) {
        host.mainDone();
        return 0;
    }
    std::string text = "Oui , merci beaucoup . Le petit chat et le grand chien sont dans la "
                       "maison ; les enfants jouent au jardin avec leurs amis . Bonne nuit !";
    TranslateRequest request{text.data(), static_cast<std::uint16_t>(text.size()), nullptr};
    host.translate(&request, &Answer);
    host.mainDone();
    return 0;
}
