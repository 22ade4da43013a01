// A loaded engine made ready as a host makes it: a dictionary set opened with the loaded
// VOCAB32 and MainInit on it; MainDone and the set's closing again at the end.
#pragma once

#include "tvtesting/loaded_engine.h"
#include "tvtesting/recording_host.h"

#include <cstdint>
#include <string>

namespace tvtesting {

class EngineSession {
public:
    explicit EngineSession(LoadedEngine &loaded) : engine(loaded) {}
    ~EngineSession() {
        if (handle != kNoHandle) {
            engine.mainDone();
            engine.CloseDictionary(handle);
        }
    }
    EngineSession(const EngineSession &) = delete;
    EngineSession &operator=(const EngineSession &) = delete;

    // Opens the set and runs MainInit; its status, or kNoHandle when the set does not open.
    std::int32_t Start(const std::string &directory, const char *prefix) {
        handle = engine.OpenDictionary(directory, prefix);
        if (handle == kNoHandle)
            return kNoHandle;
        return engine.mainInit(handle, directory.c_str(), prefix);
    }
    // The engine's output for text, through a recording host.
    std::string Translate(const std::string &text) {
        RecordingHost host(text);
        engine.translate(&host.request, &RecordingHost::Callback);
        return host.Output();
    }

    static constexpr std::int32_t kNoHandle = -1;

private:
    LoadedEngine &engine;
    std::intptr_t handle = kNoHandle;
};

} // namespace tvtesting
