// Verb groups end to end: a host loads the built ERXLAT32 and VOCAB32 by
// path and translates with a dictionary, an inflection table and a small
// hand-written verb-group network built by the data builder. The auxiliaries,
// the negation and the main verb come out as the one Russian verb form the
// network's actions make.
#include "erxlat32/erxlat32.h"

#include "er_fixtures.h"
#include "recording_host.h"

#include "platform/library.h"
#include "platform/oem_literal.h"
#include "tvdata/dictionary.h"
#include "tvdata/er_tables.h"
#include "tvdata/flex.h"
#include "vocab32/vocab32.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <string>
#include <string_view>

namespace {

using erxlat::testing::FixtureFolder;
using erxlat::testing::kDirectionPrefix;
using erxlat::testing::RecordingHost;

// Auxiliaries of kind 3 ("does") and 2 ("has") with the third person at
// position 4, the negation, and the main verbs with their Russian stems.
const char kDictionary[] = R"(encoding oem866
stamp 0x00C0FFEE
entry he
  code m
  group
    tr 32000 0 он
entry she
  code m
  group
    tr 32000 0 она
entry does
  code v3003
  group
    tr 32000 0 @
entry has
  code v2003
  group
    tr 32000 0 @
entry been
  code v
  group
    tr 32000 0 @
entry not
  code d
  group
    tr 32000 0 не
entry sleep
  code v
  group
    tr 101 2 сп
entry reading
  code v0000000t
  group
    tr 102 21 чита
)";

// Verb paradigms: 1 the stem, 2 the infinitive, 3 the plural, 4 to 6 the
// persons of the singular.
std::string FlexSource() {
    std::string text = "encoding oem866\nstamp 0x00C0FFEE\n"
                       "bases 0 0 0 0 0 40 12 12 12 12 31 60 0 0 0 10 60 100\n"
                       "gender 1 gm\n";
    for (int n = 1; n <= 102; ++n) {
        std::string forms = " missing";
        if (n == 101)
            forms = ": & ать ят лю ишь ит";
        if (n == 102)
            forms = ": & ть ют ю ешь ет";
        text += "paradigm " + std::to_string(n) + forms + "\n";
    }
    return text;
}

// The verb network: "does" (kind 3) or "has" (kind 2) at node 1 or 2;
// "does" goes on with "not" and the main verb and ends with the infinitive
// end; "has" goes on with "been" and the -ing form and ends.
const char kNetwork[] = R"(encoding oem866
verb 1 3 0 2 2 3 0
verb 2 7 0 2 5 2 0
verb 3 4 0 1 37 d 0
verb 4 5 0 1 7 v 0
verb 5 0 0 0 14 0 1
verb 6 0 0 0 0 0 1
verb 7 8 0 1 60 v 0
verb 8 9 0 9 6 t 0
verb 9 0 0 0 16 0 1
)";

class VerbTranslation : public ::testing::Test {
protected:
    void SetUp() override {
        folder.Write("PREFIX.");
        tvdata::Status status = tvdata::BuildErGrammarFromText(kNetwork, folder.File("GRAMMAR."));
        ASSERT_TRUE(status.ok) << status.message;
        status = tvdata::BuildFlexFromText(FlexSource(), folder.File("FLEX."));
        ASSERT_TRUE(status.ok) << status.message;
        const tvdata::DictionaryBuildResult dictionary =
            tvdata::BuildDictionaryFromText(kDictionary, folder.File("GENDICT."));
        ASSERT_TRUE(dictionary.status.ok) << dictionary.status.message;

        vocab = platform::LoadLibrary(std::string_view(VOCAB32_LIBRARY_PATH));
        ASSERT_NE(vocab, nullptr) << platform::LastLoadErrorText();
        auto init = platform::ProcAs<InitDictionaryProc>(
            platform::GetProcAddress(vocab, kOrdinalInitDictionary));
        done = platform::ProcAs<DoneDictionaryProc>(
            platform::GetProcAddress(vocab, kOrdinalDoneDictionary));
        ASSERT_TRUE(init && done);
        handle = init(folder.Directory().c_str(), kDirectionPrefix);
        ASSERT_NE(handle, kDictHandleFailed);

        engine = ::dlopen(ERXLAT32_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(engine, nullptr) << ::dlerror();
        translate = reinterpret_cast<TranslateProc>(::dlsym(engine, "Translate"));
        auto mainInit = reinterpret_cast<MainInitProc>(::dlsym(engine, "MainInit"));
        mainDone = reinterpret_cast<MainDoneProc>(::dlsym(engine, "MainDone"));
        ASSERT_TRUE(translate && mainInit && mainDone);
        ASSERT_EQ(mainInit(handle, folder.Directory().c_str(), kDirectionPrefix), 0);
        initialised = true;
    }

    void TearDown() override {
        if (initialised)
            mainDone();
        if (engine != nullptr)
            ::dlclose(engine);
        if (done != nullptr && handle != kDictHandleFailed)
            done(handle);
        if (vocab != nullptr)
            platform::FreeLibrary(vocab);
    }

    std::string Translate(const std::string &text) {
        RecordingHost host(text);
        EXPECT_EQ(translate(&host.request, &RecordingHost::Callback), 0);
        return host.Output();
    }

    FixtureFolder folder;
    platform::HMODULE vocab = nullptr;
    DoneDictionaryProc done = nullptr;
    DictHandle handle = kDictHandleFailed;
    void *engine = nullptr;
    bool initialised = false;
    TranslateProc translate = nullptr;
    MainDoneProc mainDone = nullptr;
};

TEST_F(VerbTranslation, AVerbGroupBecomesOneRussianVerbForm) {
    const struct {
        const char *english;
        std::string russian;
    } kCases[] = {
        {"He has been reading.", std::string(platform::oem866("Он читает.").view())},
        {"She does not sleep.", std::string(platform::oem866("Она не спит.").view())},
        // Without the auxiliary the verb keeps its dictionary form.
        {"She sleep.", std::string(platform::oem866("Она спать.").view())},
    };
    for (const auto &c : kCases)
        EXPECT_EQ(Translate(c.english), c.russian) << c.english;
}

} // namespace
