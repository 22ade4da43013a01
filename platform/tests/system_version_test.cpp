/*
 * Checks the reported system version; starting at -1 exposes a query that succeeds without writing
 * its results.
 */
#include "platform/system_version.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(SystemVersion, TheDeviceRunsVersionThreeZero) {
    int major = -1;
    int minor = -1;
    ASSERT_TRUE(QuerySystemVersion(major, minor));
    EXPECT_EQ(major, 3);
    EXPECT_EQ(minor, 0);
}

} // namespace
} // namespace platform
