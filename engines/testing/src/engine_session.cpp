/*
 * Tracks what has been opened through the session so that the destructor can give it back: sets
 * holds the handles from Open, initCalls the MainInit calls that Done has not yet matched. Start
 * opens a set and then initialises on it, giving the first failure as text and an empty string on
 * success; Load asserts on that text.
 */
#include "tvtesting/engine_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace tvtesting {

EngineSession::~EngineSession() {
    // MainDone goes before the sets are closed, so no set is closed under an initialised engine.
    while (initCalls > 0)
        Done();
    for (const std::intptr_t handle : sets)
        CloseDictionary(handle);
}

std::intptr_t EngineSession::Open(const std::string &directory, const char *prefix) {
    const std::intptr_t handle = OpenDictionary(directory, prefix);
    if (handle != -1)
        sets.push_back(handle);
    return handle;
}

void EngineSession::Close(std::intptr_t handle) {
    const auto it = std::find(sets.begin(), sets.end(), handle);
    if (it == sets.end())
        return;
    sets.erase(it);
    CloseDictionary(handle);
}

std::int32_t EngineSession::Init(std::intptr_t handle, const std::string &directory,
                                 const char *prefix) {
    if (mainInit == nullptr)
        return -1;
    // Counted before the status is known: a refused MainInit is paired with a MainDone as well.
    ++initCalls;
    return mainInit(handle, directory.c_str(), prefix);
}

void EngineSession::Done() {
    if (initCalls == 0 || mainDone == nullptr)
        return;
    --initCalls;
    mainDone();
}

std::string EngineSession::Start(const std::string &directory, const char *prefix) {
    if (!Error().empty())
        return "cannot load the engine: " + Error();
    loadedHandle = Open(directory, prefix);
    if (loadedHandle == -1)
        return "no dictionary set in " + directory;
    const std::int32_t status = Init(loadedHandle, directory, prefix);
    // The set and the counted call stay with the session on failure and are released by the
    // destructor.
    if (status != 0)
        return "MainInit answered " + std::to_string(status);
    return {};
}

void EngineSession::Load(const std::string &directory, const char *prefix) {
    ASSERT_EQ(Start(directory, prefix), "");
}

} // namespace tvtesting
