// A host as a program outside this build would be: the engine, the
// dictionary library and their neighbours copied into a folder of their own
// and loaded from there by path, the direction's data files in another
// folder. The host opens the dictionary set with the VOCAB32 it loaded; the
// engine must look its words up in that same library, whatever folder it
// came from, and must refuse a handle that library does not know.
#include "erxlat32/erxlat32.h"

#include "er_fixtures.h"
#include "tvtesting/loaded_engine.h"
#include "tvtesting/recording_host.h"

#include "platform/oem_literal.h"
#include "vocab32/vocab32.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace {

using erxlat::testing::FixtureFolder;
using erxlat::testing::kDirectionPrefix;
using tvtesting::RecordingHost;

// The folders of every loaded object with the given file name.
std::vector<std::filesystem::path> LoadedFolders(std::string_view fileName) {
    struct Search {
        std::string_view fileName;
        std::vector<std::filesystem::path> folders;
    } search{fileName, {}};
    dl_iterate_phdr(
        [](dl_phdr_info *info, std::size_t, void *data) {
            auto *s = static_cast<Search *>(data);
            const std::filesystem::path object(info->dlpi_name != nullptr ? info->dlpi_name : "");
            if (object.filename() == s->fileName)
                s->folders.push_back(std::filesystem::weakly_canonical(object).parent_path());
            return 0;
        },
        &search);
    return search.folders;
}

class OutsideHost : public ::testing::Test {
protected:
    void SetUp() override {
        data.WriteLexicon();
        vocab = ::dlopen(libraries.File("VOCAB32.so").c_str(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(vocab, nullptr) << ::dlerror();
        initDictionary = reinterpret_cast<InitDictionaryProc>(::dlsym(vocab, "InitDictionary"));
        doneDictionary = reinterpret_cast<DoneDictionaryProc>(::dlsym(vocab, "DoneDictionary"));
        ASSERT_TRUE(initDictionary && doneDictionary);
        handle = initDictionary(data.Directory().c_str(), kDirectionPrefix);
        ASSERT_NE(handle, kDictHandleFailed);

        engine = ::dlopen(libraries.File("ERXLAT32.so").c_str(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(engine, nullptr) << ::dlerror();
        Bind(translate, "Translate");
        Bind(mainInit, "MainInit");
        Bind(mainDone, "MainDone");
        Bind(newContext, "NewContext");
        Bind(xTranslate, "XTranslate");
        Bind(deleteContext, "DeleteContext");
    }

    void TearDown() override {
        if (engine != nullptr) {
            while (initialised-- > 0)
                mainDone();
            ::dlclose(engine);
        }
        if (doneDictionary != nullptr && handle != kDictHandleFailed)
            doneDictionary(handle);
        if (vocab != nullptr)
            ::dlclose(vocab);
    }

    template <typename Fn> void Bind(Fn &fn, const char *name) {
        fn = reinterpret_cast<Fn>(::dlsym(engine, name));
        ASSERT_NE(fn, nullptr) << name;
    }

    std::int32_t Init(DictHandle dictionary) {
        const std::int32_t status =
            mainInit(dictionary, data.Directory().c_str(), kDirectionPrefix);
        // The host pairs every MainInit with one MainDone, also a failed one.
        ++initialised;
        return status;
    }

    // Copies of the built libraries, as an installation would hold them.
    tvtesting::LibraryFolder libraries{{ERXLAT32_LIBRARY_PATH, VOCAB32_LIBRARY_PATH,
                                        ALPHAKIT_LIBRARY_PATH, PLATFORM_LIBRARY_PATH}};
    FixtureFolder data;
    void *vocab = nullptr;
    void *engine = nullptr;
    InitDictionaryProc initDictionary = nullptr;
    DoneDictionaryProc doneDictionary = nullptr;
    DictHandle handle = kDictHandleFailed;
    int initialised = 0;
    TranslateProc translate = nullptr;
    MainInitProc mainInit = nullptr;
    MainDoneProc mainDone = nullptr;
    NewContextProc newContext = nullptr;
    XTranslateProc xTranslate = nullptr;
    DeleteContextProc deleteContext = nullptr;
};

TEST_F(OutsideHost, WordsAreTranslatedThroughTheHostsOwnDictionaryLibrary) {
    ASSERT_EQ(Init(handle), kStatusLoaded);
    RecordingHost host("The big dog sleeps.");
    ASSERT_EQ(translate(&host.request, &RecordingHost::Callback), 0);
    EXPECT_EQ(host.Output(), std::string(platform::oem866("The большой собака спит.")));

    void *context = newContext(handle);
    ASSERT_NE(context, nullptr);
    RecordingHost own("dogs");
    EXPECT_EQ(xTranslate(context, &own.request, &RecordingHost::Callback), 0);
    EXPECT_EQ(own.Output(), std::string(platform::oem866("Собаки")));
    deleteContext(context);

    // The process holds one dictionary library: the host's copy.
    const std::vector<std::filesystem::path> folders = LoadedFolders("VOCAB32.so");
    ASSERT_EQ(folders.size(), 1u);
    EXPECT_EQ(folders[0], std::filesystem::weakly_canonical(libraries.Path()));
}

TEST_F(OutsideHost, AHandleTheDictionaryLibraryDoesNotKnowIsAnError) {
    DictHandle released = initDictionary(data.Directory().c_str(), kDirectionPrefix);
    ASSERT_NE(released, kDictHandleFailed);
    doneDictionary(released);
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
        EXPECT_EQ(translate(&host.request, &RecordingHost::Callback), kResultRefused);
        EXPECT_TRUE(host.events.empty()) << "no English comes back as its own translation";
        EXPECT_EQ(newContext(c.dictionary), nullptr);
    }
    // The library still starts for the host's open set.
    EXPECT_EQ(Init(handle), kStatusLoaded);
}

} // namespace
