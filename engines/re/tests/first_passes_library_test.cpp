// Times, digit groups and names as a host sees them: the built REXLAT32
// loaded by its file name with a synthesis module that leaves the items as
// they are, a dictionary set the host opens itself, and Translate called
// through its export.
#include "rexlat32/rexlat32.h"

#include "re_fixtures.h"

#include "platform/oem_literal.h"
#include "tvdata/dictionary.h"
#include "tvdata/flex.h"
#include "vocab32/vocab32.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdint>
#include <string>

#define RU(text) std::string(platform::oem866(text).view())

namespace {

using rexlat::testing::DataFolder;
using rexlat::testing::kDirectionPrefix;

// Keeps the output text of every chunk; asks for no option.
struct OutputHost {
    explicit OutputHost(std::string text) : source(std::move(text)) {
        request.text = source.data();
        request.length = static_cast<std::uint16_t>(source.size());
        request.hostData = this;
    }
    static std::intptr_t Callback(TranslateRequest *request, int code, std::intptr_t data,
                                  std::intptr_t length) {
        auto *host = static_cast<OutputHost *>(request->hostData);
        if (code == CB_OUTPUT_TEXT)
            host->output.append(reinterpret_cast<const char *>(data),
                                static_cast<std::size_t>(length));
        return 0;
    }
    std::string source;
    TranslateRequest request{};
    std::string output;
};

std::string Dictionary() {
    return "encoding oem866\nstamp 0x20150001\nname General\n"
           "codes1 оаетсрндилквпму\ncodes2 0nevapdsmh3c1j8\ncodes3 etaornislhudmcg\n"
           "entry в\n  code p0 в\n  group\n    tr 32000 0 in\nend\n"
           "entry он\n  code m0\n  group\n    tr 32000 0 he\nend\n";
}

class LoadedEngine : public ::testing::Test {
protected:
    void SetUp() override {
        library = ::dlopen(REXLAT32_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(library, nullptr) << ::dlerror();
        Bind(mainInit, "MainInit");
        Bind(mainDone, "MainDone");
        Bind(translate, "Translate");
        folder.WriteAll();
        folder.InstallModule(COUNTING_MODULE_PATH);
        const std::string dir = folder.Directory();
        const tvdata::Status flex = tvdata::BuildFlexFromText(
            "stamp 0x20150001\nbases 0 0 0 0 0 40 0 0 0 9 9 9 50 60 70 100 200 300\n",
            dir + "FLEX." + kDirectionPrefix);
        ASSERT_TRUE(flex.ok) << flex.message;
        const auto built =
            tvdata::BuildDictionaryFromText(Dictionary(), dir + "GENDICT." + kDirectionPrefix);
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
    std::string Translate(const std::string &text) {
        OutputHost host(text);
        EXPECT_EQ(translate(&host.request, &OutputHost::Callback), 0);
        return host.output;
    }

    void *library = nullptr;
    bool initialised = false;
    DataFolder folder;
    DictHandle handle = kDictHandleFailed;
    MainInitProc mainInit = nullptr;
    MainDoneProc mainDone = nullptr;
    TranslateProc translate = nullptr;
};

TEST_F(LoadedEngine, TimesDigitGroupsAndNamesComeOutAsOneWordEach) {
    struct Case {
        std::string text;
        std::string english;
    };
    const Case cases[] = {
        {RU("в 10:30"), "At 10:30"},
        {"1234567", "1 234 567"},
        {"21999", "21 999"},
        {"1999", "1999"},
        {RU("А.Б. Иванов"), "A.B.Ivanov"},
        {RU("он А. Б. Иванов"), "He A.B.Ivanov"},
        {RU("А.Б.Иванов"), "A.B.Ivanov"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(c.text), c.english) << c.text;
}

} // namespace
