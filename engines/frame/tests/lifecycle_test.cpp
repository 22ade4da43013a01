// The lifecycle policy with steps that record what the policy asks of them.
#include "tvframe/lifecycle.h"

#include "tralvex/engine_api.h"

#include <gtest/gtest.h>

#include <string>

namespace tvframe {
namespace {

// Handles 1 and 2 are served; the first start answers startStatus.
struct Steps {
    static inline std::string log;
    static inline std::int32_t startStatus = 0;
    static inline std::int32_t joinStatus = 0;
    static bool Serves(std::intptr_t handle) { return handle == 1 || handle == 2; }
    static std::int32_t Start(std::intptr_t, const char *, const char *) {
        log += "start ";
        return startStatus;
    }
    static std::int32_t Join(std::intptr_t, const char *, const char *) {
        log += "join ";
        return joinStatus;
    }
    static void Stop() { log += "stop "; }
};

class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override {
        Steps::log.clear();
        Steps::startStatus = 0;
        Steps::joinStatus = 0;
    }
    std::int32_t Init(std::intptr_t handle) { return library.MainInit(handle, "dir/", "er"); }

    LibraryLifecycle library{{&Steps::Serves, &Steps::Start, &Steps::Join, &Steps::Stop}};
};

TEST_F(Lifecycle, EachStepOfTheHostsTable) {
    // One row per call: handle (0 means MainDone), the status wanted, the
    // hosts served after it and the steps it ran.
    struct Row {
        std::intptr_t handle;
        std::int32_t status;
        int served;
        const char *steps;
    };
    const Row rows[] = {
        {1, kStatusLoaded, 1, "start "},
        {2, kStatusDictionaryInUse, 1, ""}, // a second host's own dictionary
        {0, 0, 1, ""},                      // its MainDone ends nothing
        {9, kStatusNoDictionary, 1, ""},    // a handle VOCAB32 does not serve
        {0, 0, 1, ""},
        {1, kStatusLoaded, 2, "join "}, // a second host on the served handle
        {0, 0, 1, ""},
        {0, 0, 0, "stop "}, // the last host ends the service
        {2, kStatusLoaded, 1, "start "},
        {0, 0, 0, "stop "},
    };
    int step = 0;
    for (const Row &row : rows) {
        SCOPED_TRACE(step++);
        Steps::log.clear();
        if (row.handle == 0)
            library.MainDone();
        else
            EXPECT_EQ(Init(row.handle), row.status);
        EXPECT_EQ(library.InitCount(), row.served);
        EXPECT_EQ(Steps::log, row.steps);
    }
}

TEST_F(Lifecycle, AFailedStartIsNotCountedAndItsMainDoneReleasesWhatItLeft) {
    Steps::startStatus = kStatusCannotOpen;
    EXPECT_EQ(Init(1), kStatusCannotOpen);
    EXPECT_FALSE(library.Serving());
    library.MainDone();
    EXPECT_EQ(Steps::log, "start stop ");
    Steps::startStatus = 0;
    EXPECT_EQ(Init(1), kStatusLoaded);
    EXPECT_TRUE(library.Serving());
}

TEST_F(Lifecycle, AFailedJoinLeavesTheServedHostServed) {
    ASSERT_EQ(Init(1), kStatusLoaded);
    Steps::joinStatus = kStatusShortFile;
    EXPECT_EQ(Init(1), kStatusShortFile);
    library.MainDone(); // the failed host's
    EXPECT_EQ(library.InitCount(), 1);
    EXPECT_EQ(library.Dictionary(), 1);
    library.MainDone();
    EXPECT_EQ(Steps::log, "start join stop ");
}

TEST_F(Lifecycle, AMainDoneWithoutAnyMainInitOnlyReleases) {
    library.MainDone();
    EXPECT_EQ(library.InitCount(), 0);
    EXPECT_EQ(Steps::log, "stop ");
    EXPECT_EQ(Init(1), kStatusLoaded) << "nothing is owed";
    EXPECT_EQ(library.InitCount(), 1);
}

} // namespace
} // namespace tvframe
