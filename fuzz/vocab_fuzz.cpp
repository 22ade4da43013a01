// One VOCAB32 file fuzzed (FUZZED_FILE) beside a sample file built from its
// source (SAMPLE_SOURCE, of the tvdata kind SAMPLE_KIND, as SAMPLE_FILE), the
// set opened through VOCAB32 and searched for a few words in every lookup
// mode: the general dictionary beside the sample inflection table, or the
// inflection table beside the sample general dictionary.
#include "fuzz_support.h"
#include "vocab_lookups.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    fuzzsupport::BuildSample(SAMPLE_SOURCE, SAMPLE_KIND, SAMPLE_FILE);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    fuzzsupport::WriteFile(fuzzsupport::Folder() / FUZZED_FILE, {data, size});
    const DictHandle set = InitDictionary(fuzzsupport::FolderText().c_str(), "FZ");
    if (set == kDictHandleFailed || set == 0)
        return 0;
    fuzzsupport::LookUpEverything(set);
    DoneDictionary(set);
    return 0;
}
