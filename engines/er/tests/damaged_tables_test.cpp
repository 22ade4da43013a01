// ERXLAT32's data files of the right size that hold garbage, through the built library: each
// is refused when MainInit loads it, as a damaged file is, and the library then serves no
// host. A grammar network of zeros is sound, every node of it unused; so is any prefix table,
// whose length bytes are cut to their fields and whose records may stand in any order. Other
// garbage in "FLEX." is refused by the dictionary library before (its set does not open).
#include "er_fixtures.h"

#include "tvtesting/garbage.h"

#include <gtest/gtest.h>

namespace erxlat::testing {
namespace {

using tvtesting::Garbage;

TEST(DamagedTables, GarbageOfTheRightSizeFailsMainInit) {
    const tvtesting::GarbageCase cases[] = {
        {"PREFIX.ER", Garbage::kZeros, kStatusLoaded},
        {"PREFIX.ER", Garbage::kOnes, kStatusLoaded},
        {"PREFIX.ER", Garbage::kRandom, kStatusLoaded},
        {"GRAMMAR.ER", Garbage::kZeros, kStatusLoaded},
        {"GRAMMAR.ER", Garbage::kOnes, kStatusShortFile},
        {"GRAMMAR.ER", Garbage::kRandom, kStatusShortFile},
        {"FLEX.ER", Garbage::kZeros, kStatusShortFile},
    };
    tvtesting::EngineSession session(TVTESTING_BUILT_LIBRARIES);
    const auto withFolder = [](const auto &use) {
        FixtureFolder data;
        data.WriteAll();
        use(data.Directory());
    };
    tvtesting::ExpectGarbageAtMainInit(session, cases, withFolder, kDirectionPrefix, "dog");
}

} // namespace
} // namespace erxlat::testing
