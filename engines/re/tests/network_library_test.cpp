// A host that loads the built REXLAT32 by its file name, with a dictionary
// set and an adjective network written by the data builder: a group the
// network recognises comes out joined; a damaged network ends its walks and
// every word comes out as the dictionary gives it.
#include "rexlat32/rexlat32.h"

#include "re_fixtures.h"

#include "platform/oem_literal.h"
#include "tvdata/dictionary.h"
#include "tvdata/flex.h"
#include "tvdata/re_tables.h"
#include "vocab32/vocab32.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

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

struct Host {
    static std::intptr_t Callback(TranslateRequest *request, int code, std::intptr_t data,
                                  std::intptr_t length) {
        auto *out = static_cast<std::string *>(request->hostData);
        if (code == CB_OUTPUT_TEXT)
            out->append(reinterpret_cast<const char *>(data), static_cast<std::size_t>(length));
        if (code == CB_GET_OPTIONS)
            *reinterpret_cast<std::int32_t *>(data) = 0;
        return code == CB_GET_OPTIONS ? 1 : 0;
    }
};

class LoadedNetwork : public ::testing::Test {
protected:
    void TearDown() override {
        if (library != nullptr) {
            reinterpret_cast<MainDoneProc>(::dlsym(library, "MainDone"))();
            ::dlclose(library);
        }
        if (handle != kDictHandleFailed)
            ::DoneDictionary(handle);
    }
    // The data folder with the dictionary and the network, the engine loaded
    // and started over them.
    void Start(const std::string &network) {
        folder.WriteAll();
        folder.InstallModule(REGENMOD_LIBRARY_PATH);
        const std::string dir = folder.Directory();
        ASSERT_TRUE(tvdata::BuildFlexFromText(
                        "stamp 0x20150001\nbases 0 0 0 0 0 40 0 0 0 9 9 9 50 60 70 100 200 300\n",
                        dir + "FLEX.RE")
                        .ok);
        const auto built =
            tvdata::BuildDictionaryFromText(std::string(kHead) + kWords, dir + "GENDICT.RE");
        ASSERT_TRUE(built.status.ok) << built.status.message;
        const tvdata::Status lexadj =
            tvdata::BuildReLexAdjFromText("header 3\n" + network, dir + "LEXADJ.RE");
        ASSERT_TRUE(lexadj.ok) << lexadj.message;
        handle = ::InitDictionary(dir.c_str(), kDirectionPrefix);
        ASSERT_NE(handle, kDictHandleFailed);
        library = ::dlopen(REXLAT32_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(library, nullptr) << ::dlerror();
        auto init = reinterpret_cast<MainInitProc>(::dlsym(library, "MainInit"));
        ASSERT_EQ(init(static_cast<std::intptr_t>(handle), dir.c_str(), kDirectionPrefix), 0);
    }
    // The text in code page 866.
    std::string Translate(std::string text) {
        std::string out;
        TranslateRequest request{};
        request.text = text.data();
        request.length = static_cast<std::uint16_t>(text.size());
        request.hostData = &out;
        auto translate = reinterpret_cast<TranslateProc>(::dlsym(library, "Translate"));
        EXPECT_EQ(translate(&request, &Host::Callback), 0);
        return out;
    }

    DataFolder folder;
    DictHandle handle = kDictHandleFailed;
    void *library = nullptr;
};

// A comparative degree word (letter 'c' at code position 2), an adjective,
// the transfer; every other word ends the walk.
const char kComparatives[] = "node 1 3 0 33 8 c 0\nnode 2 0 0 0 9 - 0\n"
                             "node 3 5 0 28 13 a 0\nnode 4 0 0 0 9 - 0\n"
                             "node 5 6 0 0 21 - 0\nnode 6 0 0 0 9 - 0\n";

const std::string kGroup(platform::oem866("более новый дом").view());

TEST_F(LoadedNetwork, RecognisedGroupComesOutJoined) {
    ASSERT_NO_FATAL_FAILURE(Start(kComparatives));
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
        ASSERT_NO_FATAL_FAILURE(Start(network));
        EXPECT_EQ(Translate(kGroup), "More new(newer) house");
        TearDown();
        library = nullptr;
        handle = kDictHandleFailed;
    }
}

} // namespace
} // namespace rexlat::testing
