// A host that links VOCAB32, as the translator does, and loads the built
// engine by its deliverable's name through the platform loader.
#include "erxlat32/erxlat32.h"

#include "er_fixtures.h"
#include "tvtesting/recording_host.h"

#include "platform/library.h"
#include "vocab32/vocab32.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

using erxlat::testing::FixtureFolder;
using erxlat::testing::kDirectionPrefix;
using tvtesting::RecordingHost;

// The direction's dictionary set, opened with the VOCAB32 this host links,
// as the translator opens it.
class Dictionary {
public:
    explicit Dictionary(const FixtureFolder &folder)
        : handle(::InitDictionary(folder.Directory().c_str(), kDirectionPrefix)) {}
    ~Dictionary() {
        if (handle != kDictHandleFailed)
            ::DoneDictionary(handle);
    }
    Dictionary(const Dictionary &) = delete;
    Dictionary &operator=(const Dictionary &) = delete;

    const DictHandle handle;
};

TEST(EngineByName, LoadsThroughThePlatformLoaderAndBindsByNameAndOrdinal) {
    platform::HMODULE module = platform::LoadLibrary(std::string_view("ERXLAT32.DLL"));
    ASSERT_NE(module, nullptr) << platform::LastLoadErrorText();
    EXPECT_EQ(platform::GetProcAddress(module, "Translate"), platform::GetProcAddress(module, 1u));
    EXPECT_EQ(platform::GetProcAddress(module, "DeleteContext"),
              platform::GetProcAddress(module, 10u));
    auto mainInit = platform::ProcAs<MainInitProc>(platform::GetProcAddress(module, "MainInit"));
    auto mainDone = platform::ProcAs<MainDoneProc>(platform::GetProcAddress(module, "MainDone"));
    auto translate = platform::ProcAs<TranslateProc>(platform::GetProcAddress(module, "Translate"));
    ASSERT_TRUE(mainInit && mainDone && translate);
    FixtureFolder folder;
    folder.WriteAll();
    const Dictionary dictionary(folder);
    ASSERT_EQ(mainInit(dictionary.handle, folder.Directory().c_str(), kDirectionPrefix), 0);
    RecordingHost host("By name");
    EXPECT_EQ(translate(&host.request, &RecordingHost::Callback), 0);
    EXPECT_EQ(host.Output(), "By name");
    mainDone();
    EXPECT_TRUE(platform::FreeLibrary(module));
}

} // namespace
