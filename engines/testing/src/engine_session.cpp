#include "tvtesting/engine_session.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tvtesting {

EngineSession::~EngineSession() {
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
    ++initCalls;
    return mainInit(handle, directory.c_str(), prefix);
}

void EngineSession::Done() {
    if (initCalls == 0 || mainDone == nullptr)
        return;
    --initCalls;
    mainDone();
}

void EngineSession::Load(const std::string &directory, const char *prefix) {
    ASSERT_EQ(Error(), "");
    loadedHandle = Open(directory, prefix);
    ASSERT_NE(loadedHandle, -1) << "no dictionary set in " << directory;
    ASSERT_EQ(Init(loadedHandle, directory, prefix), 0);
}

} // namespace tvtesting
