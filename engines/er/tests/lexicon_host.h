// A host as the translator is one, on the fixture's lexicon: the built
// ERXLAT32 loaded through the test kit, the lexicon's dictionary set opened
// with the engine's VOCAB32. Its MainInit calls are paired with MainDone at
// the end; hosts of its own claim tokens with the kit's claiming host.
#pragma once

#include "er_fixtures.h"

#include "tvtesting/claiming_host.h"
#include "tvtesting/engine_session.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace erxlat::testing {

using tvtesting::ClaimingHost;
using tvtesting::HostEntry;

class LexiconHost : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(session.Error(), "");
        folder.WriteLexicon();
        handle = Open();
        ASSERT_NE(handle, -1);
    }

    // Another dictionary set of the lexicon.
    std::intptr_t Open() { return session.Open(folder.Directory(), kDirectionPrefix); }
    std::int32_t Init(std::intptr_t dictionary) {
        return session.Init(dictionary, folder.Directory(), kDirectionPrefix);
    }

    // The whole output of text through the default context.
    std::string Translate(ClaimingHost &host) {
        EXPECT_EQ(session.translate(&host.request, &ClaimingHost::Callback), 0);
        return host.output;
    }
    std::string Translate(const std::string &text) {
        ClaimingHost host(text);
        return Translate(host);
    }

    FixtureFolder folder;
    tvtesting::EngineSession session{TVTESTING_BUILT_LIBRARIES}; // unloaded before the folder goes
    std::intptr_t handle = -1;
};

} // namespace erxlat::testing
