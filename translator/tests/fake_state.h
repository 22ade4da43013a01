// What the fake engine and dictionary libraries were asked, and how they answer. The state
// lives in one shared library that the tests and every fake link, so that a fake loaded with
// the platform loader writes into the same record the test reads.
#pragma once

#include "platform/export.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace fakes {

struct FakeState {
    // Every call of a fake entry, in order: "InitDictionary(\Data\,FK)", "MainInit(4096,...)",
    // "Translate", "MainDone", "SetUserDictionaryOpen(a.dic)", "DoneUserDictionary(a.dic)",
    // "DoneDictionary(4096)".
    std::vector<std::string> calls;
    // The bytes of each Translate request (its length checked against the text).
    std::vector<std::string> requests;
    // Whether each request's hostData was the same as the first one's.
    std::vector<const void *> requestHosts;
    // The host's answers to every callback the fake engine made.
    std::vector<std::intptr_t> answers;
    // The option word after CB_GET_OPTIONS (it starts as 0x7FFFFFFF).
    std::vector<std::int32_t> optionWords;

    std::int32_t mainInitResult = 0;
    std::intptr_t initDictionaryResult = 0x1000;
    std::set<std::string> failingUserFiles;
    // When not empty, Translate sends these chunks (with their exact lengths) instead of
    // "T(" + text + ")".
    std::vector<std::string> outputChunks;
};

TV_EXPORT FakeState &State();
TV_EXPORT void ResetState();

} // namespace fakes
