// REXLAT32's data files of the right size that hold garbage, through the built library: each
// is refused when MainInit loads it, as a damaged file is, and the library then serves no
// host. Only an adjective or verb network of zeros is sound: every node of it is unused. A
// garbage "FLEX." is refused by the dictionary library before (its set does not open); the
// engine's own check of its head is the codec's test.
#include "re_fixtures.h"

#include "platform/oem_literal.h"
#include "tvtesting/garbage.h"

#include <gtest/gtest.h>

#include <string>

namespace rexlat::testing {
namespace {

using tvtesting::Garbage;

TEST(DamagedTables, GarbageOfTheRightSizeFailsMainInit) {
    const tvtesting::GarbageCase cases[] = {
        {"PREFIX.RE", Garbage::kZeros, kStatusShortFile},
        {"PREFIX.RE", Garbage::kOnes, kStatusShortFile},
        {"PREFIX.RE", Garbage::kRandom, kStatusShortFile},
        {"TREE.RE", Garbage::kZeros, kStatusShortFile},
        {"TREE.RE", Garbage::kOnes, kStatusShortFile},
        {"TREE.RE", Garbage::kRandom, kStatusShortFile},
        {"LEXADJ.RE", Garbage::kZeros, kStatusLoaded},
        {"LEXADJ.RE", Garbage::kOnes, kStatusShortFile},
        {"LEXADJ.RE", Garbage::kRandom, kStatusShortFile},
        {"LEXVERB.RE", Garbage::kOnes, kStatusShortFile},
        {"LEXVERB.RE", Garbage::kRandom, kStatusShortFile},
    };
    tvtesting::EngineSession session(TVTESTING_BUILT_LIBRARIES);
    const auto withFolder = [](const auto &use) {
        DataFolder data;
        data.WriteAll();
        data.WriteDictionary();
        data.InstallModule(REGENMOD_LIBRARY_PATH);
        use(data.Directory());
    };
    tvtesting::ExpectGarbageAtMainInit(session, cases, withFolder, kDirectionPrefix,
                                       std::string(platform::oem866("дом").view()));
}

} // namespace
} // namespace rexlat::testing
