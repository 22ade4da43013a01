// A host's session on a loaded engine: the engine loaded through the kit, the
// dictionary sets the host opened with the engine's VOCAB32, and the host's
// MainInit calls. Hosts pair every MainInit with a MainDone, a failed one
// too; the session ends the calls still open, then closes the sets.
#pragma once

#include "tvtesting/loaded_engine.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tvtesting {

class EngineSession : public LoadedEngine {
public:
    explicit EngineSession(const BuiltLibraries &built) : LoadedEngine(built) {}
    ~EngineSession();
    EngineSession(const EngineSession &) = delete;
    EngineSession &operator=(const EngineSession &) = delete;

    // A dictionary set opened with the engine's VOCAB32 and closed when the
    // session ends; kDictHandleFailed (-1) when it cannot be opened.
    std::intptr_t Open(const std::string &directory, const char *prefix);
    // Closes one of the session's sets now.
    void Close(std::intptr_t handle);

    // MainInit, counted whatever it answers.
    std::int32_t Init(std::intptr_t handle, const std::string &directory, const char *prefix);
    // MainDone for one of the counted MainInit calls.
    void Done();
    int OpenCalls() const { return initCalls; }

    // The usual start: the engine loaded, a set opened on directory and
    // MainInit answering 0. Empty when every step succeeded, else what failed
    // first; for hosts outside a test, such as the benchmarks.
    std::string Start(const std::string &directory, const char *prefix);
    // Start in a test: fails the test fatally at the first step that does not
    // succeed; wrap the call in ASSERT_NO_FATAL_FAILURE.
    void Load(const std::string &directory, const char *prefix);
    // The set Start or Load opened.
    std::intptr_t Handle() const { return loadedHandle; }

private:
    std::vector<std::intptr_t> sets;
    int initCalls = 0;
    std::intptr_t loadedHandle = -1;
};

} // namespace tvtesting
