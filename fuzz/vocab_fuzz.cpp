// A general dictionary of fuzzed bytes beside the sample inflection table,
// opened through VOCAB32 and searched for a few words in every lookup mode.
#include "fuzz_support.h"
#include "vocab_lookups.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    fuzzsupport::BuildSample("flex.txt", "flex", "FLEX.FZ");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    fuzzsupport::WriteFile(fuzzsupport::Folder() / "GENDICT.FZ", {data, size});
    const DictHandle set = InitDictionary(fuzzsupport::FolderText().c_str(), "FZ");
    if (set == kDictHandleFailed || set == 0)
        return 0;
    fuzzsupport::LookUpEverything(set);
    DoneDictionary(set);
    return 0;
}
