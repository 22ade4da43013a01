// A host as the translator on the device is one: the built libraries copied where the
// installer puts them, "\Program Files\TRALVEX" of a device root, and the engine loaded by
// the platform loader by its device path. The host opens its dictionary set with the VOCAB32
// of that folder, and the engine must use the same one: exactly one VOCAB32 in the process.
#include "fexlat32/fexlat32.h"

#include "fe_fixtures.h"
#include "tvtesting/loaded_folders.h"
#include "tvtesting/recording_host.h"

#include "platform/library.h"
#include "vocab32/vocab32.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;
using fexlat::testing::kDirectionPrefix;
using tvtesting::RecordingHost;

// Device paths, written with backslashes. Their folder part must spell the same two folders that
// SetUp creates below the device root.
constexpr char kEnginePath[] = "\\Program Files\\TRALVEX\\FEXLAT32.DLL";
constexpr char kVocabPath[] = "\\Program Files\\TRALVEX\\VOCAB32.DLL";

// SetUp builds the installed folder, points the platform at it, opens the dictionary set through
// VOCAB32 and only then loads the engine; TearDown undoes this in reverse. The tests call Init
// themselves, so each one chooses the handle the engine gets.
class DeviceHost : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time apart. Tests within one
        // process share the path, so the copies below may overwrite.
        root = fs::temp_directory_path() / ("fexlat32-device-" + std::to_string(::getpid()));
        installed = root / "Program Files" / "TRALVEX";
        fs::create_directories(installed);
        for (const char *built :
             {FEXLAT32_LIBRARY_PATH, VOCAB32_LIBRARY_PATH, ALPHAKIT_LIBRARY_PATH})
            fs::copy_file(built, installed / fs::path(built).filename(),
                          fs::copy_options::overwrite_existing);
        // Has to be set before the first LoadLibrary, because both libraries are asked for by
        // device path.
        setenv("TRALVEX_DEVICE_ROOT", root.c_str(), 1);
        data.WriteDictionary();

        // A failed ASSERT leaves SetUp at once, but TearDown still runs, so it checks each of
        // these members before releasing it.
        vocab = platform::LoadLibrary(std::string_view(kVocabPath));
        ASSERT_NE(vocab, nullptr) << platform::LastLoadErrorText();
        initDictionary = platform::ProcAs<InitDictionaryProc>(
            platform::GetProcAddress(vocab, kOrdinalInitDictionary));
        doneDictionary = platform::ProcAs<DoneDictionaryProc>(
            platform::GetProcAddress(vocab, kOrdinalDoneDictionary));
        ASSERT_TRUE(initDictionary && doneDictionary);
        handle = initDictionary(data.Directory().c_str(), kDirectionPrefix);
        ASSERT_NE(handle, kDictHandleFailed);

        engine = platform::LoadLibrary(std::string_view(kEnginePath));
        ASSERT_NE(engine, nullptr) << platform::LastLoadErrorText();
        translate = Entry<TranslateProc>("Translate");
        mainInit = Entry<MainInitProc>("MainInit");
        mainDone = Entry<MainDoneProc>("MainDone");
    }

    void TearDown() override {
        if (engine != nullptr) {
            // One MainDone for each Init of the test: after three calls the loop runs three times.
            while (initialised-- > 0)
                mainDone();
            platform::FreeLibrary(engine);
        }
        // The set is closed after the engine that was given its handle is gone, but before VOCAB32
        // is freed, since doneDictionary is code inside that library.
        if (doneDictionary != nullptr && handle != kDictHandleFailed)
            doneDictionary(handle);
        if (vocab != nullptr)
            platform::FreeLibrary(vocab);
        unsetenv("TRALVEX_DEVICE_ROOT");
        std::error_code ignored;
        // The error_code overload does not throw, so a folder that can't be removed does not fail
        // the test.
        fs::remove_all(root, ignored);
    }

    // EXPECT rather than ASSERT, because ASSERT returns without a value and can't be used in a
    // function that returns one.
    template <typename Fn> Fn Entry(const char *name) {
        auto fn = platform::ProcAs<Fn>(platform::GetProcAddress(engine, name));
        EXPECT_NE(fn, nullptr) << name;
        return fn;
    }

    std::int32_t Init(DictHandle dictionary) {
        // The host pairs every MainInit with one MainDone, also a failed one.
        ++initialised;
        return mainInit(dictionary, data.Directory().c_str(), kDirectionPrefix);
    }

    fs::path root;
    fs::path installed;
    fexlat::testing::FixtureFolder data;
    platform::HMODULE vocab = nullptr;
    platform::HMODULE engine = nullptr;
    InitDictionaryProc initDictionary = nullptr;
    DoneDictionaryProc doneDictionary = nullptr;
    // Starts as the failure value so that TearDown closes only a set that was really opened.
    DictHandle handle = kDictHandleFailed;
    int initialised = 0;
    TranslateProc translate = nullptr;
    MainInitProc mainInit = nullptr;
    MainDoneProc mainDone = nullptr;
};

TEST_F(DeviceHost, TranslatesThroughTheHostsOwnDictionaryLibrary) {
    ASSERT_EQ(Init(handle), kStatusLoaded);
    RecordingHost host("Le chat dort. Le chien mange.");
    ASSERT_EQ(translate(&host.request, &RecordingHost::Callback), 0);
    // Two sentences, but a single output callback after the options and alignment ones.
    EXPECT_EQ(host.Codes(), (std::vector<int>{CB_GET_OPTIONS, CB_ALIGNMENT, CB_OUTPUT_TEXT}));

    const std::vector<fs::path> folders = tvtesting::LoadedFolders("VOCAB32.so");
    // An engine that brought in VOCAB32 from another folder, such as the build folder, would add a
    // second entry here.
    ASSERT_EQ(folders.size(), 1u);
    EXPECT_EQ(folders[0], fs::weakly_canonical(installed));
    EXPECT_EQ(fs::weakly_canonical(platform::GetModuleFileName(engine)).parent_path(),
              fs::weakly_canonical(installed));
}

TEST_F(DeviceHost, AfterAFailedMainInitASecondOneFailsToo) {
    const DictHandle unknown = handle + 4096;
    // The second round shows that a failed MainInit leaves nothing behind that lets the next one
    // pass; the valid handle must still load afterwards.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(Init(unknown), kStatusNoDictionary) << attempt;
        RecordingHost host("Le chat.");
        EXPECT_EQ(translate(&host.request, &RecordingHost::Callback), kResultRefused);
        EXPECT_TRUE(host.events.empty()) << "no host is called";
    }
    EXPECT_EQ(Init(handle), kStatusLoaded);
}

TEST_F(DeviceHost, EveryEntryByNameAndByOrdinal) {
    // The order is the ordinal order: index 0 is ordinal 1, so MainInit is 2 and GetBasesEx is 11.
    const char *kNames[] = {"Translate",  "MainInit",      "MainDone",       "Transliteration",
                            "IsInDict",   "GetBases",      "UpdateCallback", "XTranslate",
                            "NewContext", "DeleteContext", "GetBasesEx"};
    for (unsigned ordinal = 1; ordinal <= std::size(kNames); ++ordinal) {
        void *byName = platform::GetProcAddress(engine, kNames[ordinal - 1]);
        EXPECT_NE(byName, nullptr) << kNames[ordinal - 1];
        EXPECT_EQ(platform::GetProcAddress(engine, ordinal), byName) << ordinal;
    }
    // One past the last of the eleven entries.
    EXPECT_EQ(platform::GetProcAddress(engine, 12u), nullptr);
    auto update = Entry<UpdateCallbackProc>("UpdateCallback");
    EXPECT_EQ(update(12345), 12345);
}

} // namespace
