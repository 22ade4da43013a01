// The engine's export table in this process, on a dictionary set opened with the dictionary
// library; every MainInit a test makes is paired with a MainDone when it ends.
#pragma once

#include "engine.h"
#include "fe_fixtures.h"

#include "feframework/allocation.h"

#include "tvframe/exports.h"
#include "vocab32/vocab32.h"

#include <gtest/gtest.h>

namespace fexlat::testing {

using Exports = tvframe::Exports<Engine>;

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        data.WriteDictionary();
        handle = InitDictionary(data.Directory().c_str(), kDirectionPrefix);
        ASSERT_NE(handle, kDictHandleFailed);
    }
    void TearDown() override {
        feframework::RefuseAllocation(0);
        while (initialised-- > 0)
            Exports::MainDone();
        DoneDictionary(handle);
    }
    std::int32_t Init(std::intptr_t dictionary) {
        ++initialised;
        return Exports::MainInit(dictionary, data.Directory().c_str(), kDirectionPrefix);
    }

    FixtureFolder data;
    DictHandle handle = kDictHandleFailed;
    int initialised = 0;
};

} // namespace fexlat::testing
