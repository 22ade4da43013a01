// The lifecycle table of every engine, run against the built ERXLAT32 loaded
// from a folder of its own.
#include "er_fixtures.h"

#include "tvtesting/lifecycle_table.h"

#include <gtest/gtest.h>

namespace {

TEST(Lifecycle, HostsFollowTheTable) {
    erxlat::testing::FixtureFolder data;
    data.WriteLexicon();
    tvtesting::LoadedEngine engine(TVTESTING_BUILT_LIBRARIES);
    tvtesting::ExpectLifecycleTable(engine,
                                    {data.Directory(), erxlat::testing::kDirectionPrefix, "dog"});
}

} // namespace
