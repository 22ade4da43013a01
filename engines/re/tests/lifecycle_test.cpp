// The lifecycle table of every engine, run against the built REXLAT32 loaded
// from a folder of its own, with REGENMOD in its data directory.
#include "re_fixtures.h"

#include "platform/oem_literal.h"
#include "tvtesting/lifecycle_table.h"

#include <gtest/gtest.h>

namespace {

TEST(Lifecycle, HostsFollowTheTable) {
    rexlat::testing::DataFolder data;
    data.WriteAll();
    data.WriteDictionary();
    data.InstallModule(REGENMOD_LIBRARY_PATH);
    tvtesting::LoadedEngine engine(TVTESTING_BUILT_LIBRARIES);
    tvtesting::ExpectLifecycleTable(engine, {data.Directory(), rexlat::testing::kDirectionPrefix,
                                             std::string(platform::oem866("дом"))});
}

} // namespace
