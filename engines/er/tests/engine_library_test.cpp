#include "data_files.h"
#include "engine_library.h"

#include "er_fixtures.h"

#include "tvdata/er_tables.h"

#include <gtest/gtest.h>

namespace erxlat {
namespace {

using testing::FixtureFolder;
using testing::kDirectionPrefix;

class EngineLibrary : public ::testing::Test {
protected:
    void SetUp() override { folder.WriteAll(); }
    void TearDown() override {
        while (LibraryInitCount() > 0)
            LibraryDone();
    }
    std::int32_t Init(std::intptr_t handle) {
        return LibraryInit(handle, folder.Directory().c_str(), kDirectionPrefix);
    }

    FixtureFolder folder;
};

TEST_F(EngineLibrary, RepeatedInitReloadsTablesAndReplacesTheDefaultContext) {
    ASSERT_EQ(Init(1), kLoaded);
    ASSERT_NE(DefaultContext(), nullptr);
    EXPECT_EQ(DefaultContext()->dictionaryHandle, 1);
    EXPECT_STREQ((*Tables().prefixes)[28].english, "re");

    ASSERT_TRUE(tvdata::BuildErPrefixFromText("prefix un не\n", folder.File("PREFIX.")).ok);
    ASSERT_EQ(Init(2), kLoaded);
    EXPECT_EQ(LibraryInitCount(), 2);
    EXPECT_EQ(DefaultContext()->dictionaryHandle, 2);
    EXPECT_STREQ((*Tables().prefixes)[28].english, "un");
}

TEST_F(EngineLibrary, FailedFirstInitLeavesWhatWasLoadedButServesNothing) {
    folder.Remove("FLEX.");
    EXPECT_EQ(Init(1), kCannotOpen);
    EXPECT_EQ(LibraryInitCount(), 0);
    EXPECT_EQ(DefaultContext(), nullptr);
    ASSERT_TRUE(Tables().prefixes);
    EXPECT_EQ(Tables().verbGroup[0].expected, 'v');
}

TEST_F(EngineLibrary, LastDoneFreesContextAndPrefixTable) {
    ASSERT_EQ(Init(1), kLoaded);
    ASSERT_EQ(Init(1), kLoaded);
    LibraryDone();
    EXPECT_NE(DefaultContext(), nullptr);
    EXPECT_TRUE(Tables().prefixes);
    LibraryDone();
    EXPECT_EQ(DefaultContext(), nullptr);
    EXPECT_FALSE(Tables().prefixes);
    LibraryDone();
    EXPECT_EQ(LibraryInitCount(), 0);
}

} // namespace
} // namespace erxlat
