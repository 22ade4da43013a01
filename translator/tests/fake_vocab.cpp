// A dictionary library for the translator's tests: the four entries the translator binds by
// ordinal, recording their calls.
#include "fake_state.h"

#include "platform/export.h"
#include "platform/ordinals.h"

#include <cstdint>
#include <string>

TV_API std::intptr_t InitDictionary(const char *directory, const char *prefix) {
    fakes::State().calls.push_back(std::string("InitDictionary(") + directory + "," + prefix + ")");
    return fakes::State().initDictionaryResult;
}

// The handle is logged in decimal, so the default 0x1000 appears as DoneDictionary(4096).
TV_API std::intptr_t DoneDictionary(std::intptr_t set) {
    fakes::State().calls.push_back("DoneDictionary(" + std::to_string(set) + ")");
    return set;
}

TV_API std::int32_t DoneUserDictionary(std::intptr_t, const char *fileName) {
    fakes::State().calls.push_back(std::string("DoneUserDictionary(") + fileName + ")");
    return 1;
}

TV_API std::int32_t SetUserDictionaryOpen(std::intptr_t, const char *fileName, int (*callback)()) {
    fakes::State().calls.push_back(std::string("SetUserDictionaryOpen(") + fileName + ")");
    // The callback must be present and return 0, or the open fails with -1 before failingUserFiles
    // is consulted; the call is recorded by then.
    if (callback == nullptr || callback() != 0)
        return -1;
    // With only x.dic listed, x.dic gives -24 and y.dic still gives 0.
    return fakes::State().failingUserFiles.count(fileName) != 0 ? -24 : 0;
}

// The number in each row is the ordinal, so rows may move but numbers must stay.
TV_ORDINAL_TABLE{
    TV_ORDINAL(1, InitDictionary),
    TV_ORDINAL(2, DoneDictionary),
    TV_ORDINAL(4, DoneUserDictionary),
    TV_ORDINAL(30, SetUserDictionaryOpen),
    TV_ORDINAL_END,
};
