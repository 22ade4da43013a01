// FEXLAT32's Translate on fuzzed text of up to 65,535 bytes, with a host that answers fuzzed
// values to the options, match-length and lookup calls. The engine is loaded through the
// engine test kit from a folder of its own; the sample folder holds the built French-English
// data, whose dictionary set the host opens.
#include "engine_host.h"
#include "fuzz_support.h"
#include "tvtesting/fuzzed_host.h"

namespace {

// Kept to the end of the process, with the libraries it loaded.
tvtesting::FuzzedHost *host = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    fuzzsupport::LayOutDirection();
    host = new tvtesting::FuzzedHost(TVTESTING_BUILT_LIBRARIES, fuzzsupport::FolderText(),
                                     fuzzsupport::DirectionPrefix());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    host->Translate(data, size);
    return 0;
}
