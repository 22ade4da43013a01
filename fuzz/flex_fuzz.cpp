// A fuzzed inflection table beside the sample general dictionary, opened
// through VOCAB32 and asked for endings, bases and gender codes.
#include "fuzz_support.h"
#include "vocab_lookups.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    fuzzsupport::BuildSample("gendict.txt", "dict", "GENDICT.FZ");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    fuzzsupport::WriteFile(fuzzsupport::Folder() / "FLEX.FZ", {data, size});
    const DictHandle set = InitDictionary(fuzzsupport::FolderText().c_str(), "FZ");
    if (set == kDictHandleFailed || set == 0)
        return 0;
    fuzzsupport::LookUpEverything(set);
    DoneDictionary(set);
    return 0;
}
