// The built REXLAT32 as a host loads it: the library opened by its file name, a data folder with
// a synthesis module that leaves the items as they are, an inflection table and a dictionary
// built from text, the dictionary set opened by the host with the dictionary library and handed
// to MainInit. A test names its dictionary and table; the entries it calls are bound by name.
#pragma once

#include "rexlat32/rexlat32.h"

#include "re_fixtures.h"

#include "tvdata/dictionary.h"
#include "tvdata/flex.h"
#include "vocab32/vocab32.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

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
        library = ::dlopen(REXLAT32_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(library, nullptr) << ::dlerror();
        Bind(mainInit, "MainInit");
        Bind(mainDone, "MainDone");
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
        handle = ::InitDictionary(dir.c_str(), kDirectionPrefix);
        ASSERT_NE(handle, kDictHandleFailed);
        ASSERT_EQ(mainInit(static_cast<std::intptr_t>(handle), dir.c_str(), kDirectionPrefix), 0);
        initialised = true;
    }
    void TearDown() override {
        if (library != nullptr) {
            if (initialised)
                mainDone();
            ::dlclose(library);
        }
        if (handle != kDictHandleFailed)
            ::DoneDictionary(handle);
    }
    template <typename Fn> void Bind(Fn &fn, const char *name) {
        fn = reinterpret_cast<Fn>(::dlsym(library, name));
        ASSERT_NE(fn, nullptr) << name;
    }

    void *library = nullptr;
    bool initialised = false;
    DataFolder folder;
    DictHandle handle = kDictHandleFailed;
    MainInitProc mainInit = nullptr;
    MainDoneProc mainDone = nullptr;
};

} // namespace rexlat::testing
