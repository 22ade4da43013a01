// The built REXLAT32 as a host loads it, through the test kit: a data folder with a synthesis
// module that leaves the items as they are, an inflection table and a dictionary built from
// text, the dictionary set opened with the engine's VOCAB32 and handed to MainInit. A test names
// its dictionary and table; the entries it calls are bound by name.
#pragma once

#include "rexlat32/rexlat32.h"

#include "re_fixtures.h"

#include "tvdata/dictionary.h"
#include "tvdata/flex.h"
#include "tvtesting/engine_session.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace rexlat::testing {

class DictionaryEngine : public ::testing::Test {
protected:
    virtual std::string DictionarySource() = 0;
    virtual std::string FlexTableSource() = 0;
    // Further files of the data folder, written before the engine reads it.
    virtual void WriteMoreData(const std::string &) {}

    void SetUp() override {
        ASSERT_EQ(session.Error(), "");
        folder.WriteAll();
        folder.InstallModule(COUNTING_MODULE_PATH);
        const std::string dir = folder.Directory();
        WriteMoreData(dir);
        const tvdata::Status flex =
            tvdata::BuildFlexFromText(FlexTableSource(), dir + "FLEX." + kDirectionPrefix);
        ASSERT_TRUE(flex.ok) << flex.message;
        const auto built = tvdata::BuildDictionaryFromText(DictionarySource(),
                                                           dir + "GENDICT." + kDirectionPrefix);
        ASSERT_TRUE(built.status.ok) << built.status.message;
        ASSERT_NO_FATAL_FAILURE(session.Load(dir, kDirectionPrefix));
        handle = session.Handle();
    }
    template <typename Fn> void Bind(Fn &fn, const char *name) {
        fn = reinterpret_cast<Fn>(session.Symbol(name));
        ASSERT_NE(fn, nullptr) << name;
    }

    DataFolder folder;
    tvtesting::EngineSession session{TVTESTING_BUILT_LIBRARIES}; // unloaded before the folder goes
    std::intptr_t handle = -1;
};

} // namespace rexlat::testing
