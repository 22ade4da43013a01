// A host as a program outside this build would be: the engine, the
// dictionary library and their neighbours copied into a folder of their own
// and loaded from there by path (the test kit's session), the direction's data
// files in another folder. The host opens the dictionary set with the VOCAB32
// it loaded; the engine must look its words up in that same library, whatever
// folder it came from, and must refuse a handle that library does not know.
#include "erxlat32/erxlat32.h"

#include "er_fixtures.h"
#include "tvtesting/engine_session.h"
#include "tvtesting/loaded_folders.h"
#include "tvtesting/recording_host.h"

#include "platform/oem_literal.h"
#include "vocab32/vocab32.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using erxlat::testing::FixtureFolder;
using erxlat::testing::kDirectionPrefix;
using tvtesting::RecordingHost;

class OutsideHost : public ::testing::Test {
protected:
    void SetUp() override {
        data.WriteLexicon();
        ASSERT_EQ(session.Error(), "");
        handle = session.Open(data.Directory(), kDirectionPrefix);
        ASSERT_NE(handle, kDictHandleFailed);
    }

    // Counted by the session, which pairs every MainInit with one MainDone, a
    // failed one too, as hosts do.
    std::int32_t Init(DictHandle dictionary) {
        return session.Init(dictionary, data.Directory(), kDirectionPrefix);
    }

    FixtureFolder data;
    // Ended and unloaded before the data folder goes.
    tvtesting::EngineSession session{TVTESTING_BUILT_LIBRARIES};
    DictHandle handle = kDictHandleFailed;
};

TEST_F(OutsideHost, WordsAreTranslatedThroughTheHostsOwnDictionaryLibrary) {
    ASSERT_EQ(Init(handle), kStatusLoaded);
    RecordingHost host("The big dog sleeps.");
    ASSERT_EQ(session.translate(&host.request, &RecordingHost::Callback), 0);
    EXPECT_EQ(host.Output(), std::string(platform::oem866("The большой собака спит.")));

    void *context = session.newContext(handle);
    ASSERT_NE(context, nullptr);
    RecordingHost own("dogs");
    EXPECT_EQ(session.xTranslate(context, &own.request, &RecordingHost::Callback), 0);
    EXPECT_EQ(own.Output(), std::string(platform::oem866("Собаки")));
    session.deleteContext(context);

    // The process holds one dictionary library: the host's copy.
    const std::vector<std::filesystem::path> folders = tvtesting::LoadedFolders("VOCAB32.so");
    ASSERT_EQ(folders.size(), 1u);
    EXPECT_EQ(folders[0], std::filesystem::weakly_canonical(session.Folder().Path()));
}

TEST_F(OutsideHost, AHandleTheDictionaryLibraryDoesNotKnowIsAnError) {
    const DictHandle released = session.OpenDictionary(data.Directory(), kDirectionPrefix);
    ASSERT_NE(released, kDictHandleFailed);
    session.CloseDictionary(released);
    const struct {
        const char *what;
        DictHandle dictionary;
    } kHandles[] = {
        {"never opened", 0x5A5A},
        {"zero", 0},
        {"failed open", kDictHandleFailed},
        {"released", released},
    };
    for (const auto &c : kHandles) {
        SCOPED_TRACE(c.what);
        const std::int32_t status = Init(c.dictionary);
        EXPECT_EQ(status, kStatusNoDictionary);
        EXPECT_NE(status & 0xFFFF, 0) << "hosts test the low 16 bits";
        RecordingHost host("dog");
        EXPECT_EQ(session.translate(&host.request, &RecordingHost::Callback), kResultRefused);
        EXPECT_TRUE(host.events.empty()) << "no English comes back as its own translation";
        EXPECT_EQ(session.newContext(c.dictionary), nullptr);
    }
    // The library still starts for the host's open set.
    EXPECT_EQ(Init(handle), kStatusLoaded);
}

} // namespace
