// The lifecycle every engine library follows, as a table of host calls run
// against a loaded engine: the first host's MainInit, a second host with a
// dictionary of its own (refused, then its MainDone), a handle VOCAB32 does
// not serve, a second host on the same handle, the last MainDone, and a
// handle whose set the host has closed.
#pragma once

#include "tvtesting/loaded_engine.h"

#include <string>

namespace tvtesting {

struct LifecycleData {
    // A data directory MainInit accepts, holding a dictionary set too.
    std::string directory;
    const char *prefix;
    // A text the engine translates to a non-empty output.
    std::string sampleText;
    // The engine's stages give no text yet: a served host gets the delivery of an empty
    // output instead.
    bool emptyOutput = false;
};

// Runs the table with GoogleTest expectations; every step names its row.
void ExpectLifecycleTable(LoadedEngine &engine, const LifecycleData &data);

} // namespace tvtesting
