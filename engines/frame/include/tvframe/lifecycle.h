// The library lifecycle every engine follows: MainInit and MainDone counted
// per host, on the one dictionary handle the library serves.
//
// - A handle the process's VOCAB32 does not serve is refused with
//   kStatusNoDictionary.
// - While a host is served, a host with a different handle is refused with
//   kStatusDictionaryInUse and nothing changes for the first one.
// - The first host starts the library (tables and default context); a
//   further host on the same handle joins it; the last MainDone stops it.
// - A MainInit that fails or is refused is not counted. The MainDone a host
//   sends after it ends nothing: it only releases what a failed start left
//   behind while no host is served, so another host's service goes on.
#pragma once

#include <cstdint>

namespace tvframe {

// What an engine does at each step; the policy above decides when.
struct LifecycleSteps {
    // True when VOCAB32 serves the dictionary handle.
    bool (*servesDictionary)(std::intptr_t dictionaryHandle);
    // The first host: load the tables and make the default context on the
    // handle. 0, or the status MainInit answers; what it loaded before a
    // failure may stay until stop.
    std::int32_t (*start)(std::intptr_t dictionaryHandle, const char *directory,
                          const char *prefix);
    // A further host on the served handle; 0 or a status. A failure must
    // leave the served host's tables and context as they were.
    std::int32_t (*join)(std::intptr_t dictionaryHandle, const char *directory, const char *prefix);
    // Releases the default context and the tables (also what a failed start
    // left); called only while no host is served.
    void (*stop)();
};

class LibraryLifecycle {
public:
    explicit constexpr LibraryLifecycle(LifecycleSteps engineSteps) : steps(engineSteps) {}

    std::int32_t MainInit(std::intptr_t dictionaryHandle, const char *directory,
                          const char *prefix);
    void MainDone();

    // Hosts currently served.
    int InitCount() const { return initCount; }
    bool Serving() const { return initCount > 0; }
    // Failed or refused MainInit calls whose MainDone has not come yet.
    int PendingFailures() const { return unpairedFailures; }
    // The handle the served hosts share; meaningful while Serving().
    std::intptr_t Dictionary() const { return dictionary; }

private:
    std::int32_t Refuse(std::int32_t status);

    LifecycleSteps steps;
    int initCount = 0;
    // MainInit calls that were refused or failed and whose MainDone has not
    // come yet.
    int unpairedFailures = 0;
    std::intptr_t dictionary = 0;
};

} // namespace tvframe
