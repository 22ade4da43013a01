// The engine's export table in this process, on a dictionary set opened with the dictionary
// library; every MainInit a test makes is paired with a MainDone when it ends.
#pragma once

#include "ef_fixtures.h"
#include "engine.h"

#include "feframework/allocation.h"

#include "tvframe/exports.h"
#include "vocab32/vocab32.h"

#include <gtest/gtest.h>

namespace efxlat::testing {

using Exports = tvframe::Exports<Engine>;

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        data.WriteAll();
        handle = InitDictionary(data.Directory().c_str(), kDirectionPrefix);
        ASSERT_NE(handle, kDictHandleFailed);
    }
    void TearDown() override {
        feframework::RefuseAllocation(0);
        while (initialised-- > 0)
            Exports::MainDone();
        DoneDictionary(handle);
    }
    std::int32_t Init() { return Init(data.Directory()); }
    std::int32_t Init(const std::string &directory) {
        ++initialised;
        return Exports::MainInit(handle, directory.c_str(), kDirectionPrefix);
    }

    FixtureFolder data;
    DictHandle handle = kDictHandleFailed;
    int initialised = 0;
};

} // namespace efxlat::testing
