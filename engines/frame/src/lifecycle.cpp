#include "tvframe/lifecycle.h"

#include "tralvex/engine_api.h"

namespace tvframe {

std::int32_t LibraryLifecycle::Refuse(std::int32_t status) {
    ++unpairedFailures;
    return status;
}

std::int32_t LibraryLifecycle::MainInit(std::intptr_t dictionaryHandle, const char *directory,
                                        const char *prefix) {
    // Without a dictionary set VOCAB32 knows, no word could be looked up or
    // inflected: refuse rather than hand the source text back as its own
    // translation.
    if (steps.servesDictionary == nullptr || !steps.servesDictionary(dictionaryHandle))
        return Refuse(kStatusNoDictionary);
    // The default context serves every host of the library, on the first
    // one's dictionary. Taking another handle would leave the first host
    // translating through a set that the second host closes after its
    // MainDone.
    if (initCount > 0 && dictionaryHandle != dictionary)
        return Refuse(kStatusDictionaryInUse);
    const std::int32_t status = initCount == 0 ? steps.start(dictionaryHandle, directory, prefix)
                                               : steps.join(dictionaryHandle, directory, prefix);
    if (status != kStatusLoaded)
        return Refuse(status);
    dictionary = dictionaryHandle;
    ++initCount;
    return kStatusLoaded;
}

void LibraryLifecycle::MainDone() {
    // MainDone carries no argument, so the one that answers a failed
    // MainInit cannot be told from a served host's: it is taken to be the
    // failed one's, and ends no service.
    if (unpairedFailures > 0)
        --unpairedFailures;
    else if (initCount > 0)
        --initCount;
    if (initCount == 0)
        steps.stop();
}

} // namespace tvframe
