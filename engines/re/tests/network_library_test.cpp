// A host that loads the built REXLAT32 through the test kit, with a
// dictionary set and an adjective network written by the data builder: a
// group the network recognises comes out joined; a damaged network ends its
// walks and every word comes out as the dictionary gives it.
#include "rexlat32/rexlat32.h"

#include "re_fixtures.h"

#include "platform/oem_literal.h"
#include "tvdata/dictionary.h"
#include "tvdata/flex.h"
#include "tvdata/re_tables.h"
#include "tvtesting/engine_session.h"
#include "tvtesting/recording_host.h"

#include <gtest/gtest.h>

#include <string>

namespace rexlat::testing {
namespace {

// The head of the general dictionary (one code table set), then a
// comparative degree word, an adjective whose group marked '*' is its
// comparative, and a noun.
const char kHead[] = "encoding oem866\nstamp 0x20150001\nname General\n"
                     "codes1 оаетсрндилквпму\ncodes2 0nevapdsmh3c1j8\ncodes3 etaornislhudmcg\n";
const char kWords[] = "entry более\n  code d0c0                       d\n  group\n"
                      "    tr 32000 0 more\nend\n"
                      "entry новый\n  code a0                         a\n  group\n"
                      "    tr 32000 0 new\n  group\n    tr 32000 0 *newer\nend\n"
                      "entry дом\n  code n0                         n\n  group\n"
                      "    tr 32000 0 house\nend\n";

class LoadedNetwork : public ::testing::Test {
protected:
    // The data folder with the dictionary and the network, the engine started
    // over them; MainInit's answer.
    std::int32_t Start(const std::string &network) {
        folder.WriteAll();
        folder.InstallModule(REGENMOD_LIBRARY_PATH);
        const std::string dir = folder.Directory();
        EXPECT_TRUE(tvdata::BuildFlexFromText(
                        "stamp 0x20150001\nbases 0 0 0 0 0 40 0 0 0 9 9 9 50 60 70 100 200 300\n",
                        dir + "FLEX.RE")
                        .ok);
        const auto built =
            tvdata::BuildDictionaryFromText(std::string(kHead) + kWords, dir + "GENDICT.RE");
        EXPECT_TRUE(built.status.ok) << built.status.message;
        const tvdata::Status lexadj =
            tvdata::BuildReLexAdjFromText("header 3\n" + network, dir + "LEXADJ.RE");
        EXPECT_TRUE(lexadj.ok) << lexadj.message;
        EXPECT_EQ(session.Error(), "");
        const std::intptr_t handle = session.Open(dir, kDirectionPrefix);
        EXPECT_NE(handle, -1);
        return session.Init(handle, dir, kDirectionPrefix);
    }
    // The text in code page 866.
    std::string Translate(std::string text) {
        tvtesting::RecordingHost host(std::move(text));
        EXPECT_EQ(session.translate(&host.request, &tvtesting::RecordingHost::Callback), 0);
        return host.Output();
    }

    DataFolder folder;
    tvtesting::EngineSession session{TVTESTING_BUILT_LIBRARIES}; // unloaded before the folder goes
};

// A comparative degree word (letter 'c' at code position 2), an adjective,
// the transfer; every other word ends the walk.
const char kComparatives[] = "node 1 3 0 33 8 c 0\nnode 2 0 0 0 9 - 0\n"
                             "node 3 5 0 28 13 a 0\nnode 4 0 0 0 9 - 0\n"
                             "node 5 6 0 0 21 - 0\nnode 6 0 0 0 9 - 0\n";

const std::string kGroup(platform::oem866("более новый дом").view());

TEST_F(LoadedNetwork, RecognisedGroupComesOutJoined) {
    ASSERT_EQ(Start(kComparatives), kStatusLoaded);
    EXPECT_EQ(Translate(kGroup), "Newer house");
}

TEST_F(LoadedNetwork, DamagedNetworkLeavesTheWordsAsTheyAre) {
    const char *damaged[] = {
        "node 1 1 1 0 16 - 0\n",                           // calls itself past the stack
        "node 1 2 0 0 0 - 0\nnode 2 1 0 0 0 - 0\n",        // a loop that takes no word
        "node 1 -3 0 33 8 c 0\n",                          // a next node before the table
        "node 1 2 500 0 16 - 0\n",                         // a sub-network past the table
        "node 1 2 0 33 8 c 1\nnode 2 0 0 0 21 - 0\n",      // a return with an empty stack
        "node 1 2 0 33 8 c 0\nnode 2 32767 0 28 13 a 0\n", // a next node past the table
    };
    for (const char *network : damaged) {
        SCOPED_TRACE(network);
        ASSERT_EQ(Start(network), kStatusLoaded);
        EXPECT_EQ(Translate(kGroup), "More new(newer) house");
        session.Done();
    }
}

} // namespace
} // namespace rexlat::testing
