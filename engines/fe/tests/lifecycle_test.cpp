// The lifecycle table of every engine, run against the built FEXLAT32 loaded from a folder of
// its own. The later stages still stand in: a served host gets the normalised chunk back.
#include "fe_fixtures.h"

#include "tvtesting/lifecycle_table.h"

#include <gtest/gtest.h>

namespace {

TEST(Lifecycle, HostsFollowTheTable) {
    fexlat::testing::FixtureFolder data;
    data.WriteDictionary();
    tvtesting::LoadedEngine engine(TVTESTING_BUILT_LIBRARIES);
    tvtesting::ExpectLifecycleTable(
        engine, {data.Directory(), fexlat::testing::kDirectionPrefix, "Le chat dort.", false});
}

} // namespace
