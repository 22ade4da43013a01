// A host that loads the built REXLAT32 through the test kit and drives it
// through its exported entries only; REGENMOD (or a stand-in) lies in the
// data folder.
#include "rexlat32/rexlat32.h"

#include "re_fixtures.h"

#include "platform/library.h"
#include "platform/oem_literal.h"
#include "platform/ordinals.h"
#include "tvtesting/engine_session.h"
#include "tvtesting/recording_host.h"
#include "vocab32/vocab32.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using rexlat::testing::DataFolder;
using rexlat::testing::kDirectionPrefix;

using Event = tvtesting::HostEvent;

// The kit's recording host with every callback in one list; answers
// CB_GET_OPTIONS with its option word.
struct RecordingHost : tvtesting::RecordingHost {
    explicit RecordingHost(std::string text) : tvtesting::RecordingHost(std::move(text)) {
        separateLookups = false;
    }
    // The callbacks in order, leaving out the lexical stage's question of
    // every token whether the host takes it itself (MatchQueries counts them).
    std::vector<int> Codes() const { return CodesWithout(CB_MATCH_LENGTH); }
    int MatchQueries() const { return Count(CB_MATCH_LENGTH); }
};

class Engine : public ::testing::Test {
protected:
    void SetUp() override {
        // The engine looks words up through the process's VOCAB32, which the
        // kit loaded beside it: MainInit takes a set opened with it.
        ASSERT_EQ(session.Error(), "");
        ASSERT_NE(session.getBasesEx, nullptr) << "the engine exports GetBasesEx";
        folder.WriteDictionary();
        handle = session.Open(folder.Directory(), kDirectionPrefix);
        ASSERT_NE(handle, kDictHandleFailed);
    }
    void TearDown() override {
        if (session.mainDone != nullptr)
            session.mainDone();
    }
    std::int32_t Init() {
        return session.mainInit(handle, folder.Directory().c_str(), kDirectionPrefix);
    }
    void Ready() {
        folder.WriteAll();
        folder.InstallModule(REGENMOD_LIBRARY_PATH);
        ASSERT_EQ(Init(), 0);
    }
    RecordingHost Run(const std::string &text, std::int32_t options = 0) {
        RecordingHost host(text);
        host.options = options;
        EXPECT_EQ(session.translate(&host.request, &RecordingHost::Callback), 0);
        return host;
    }

    DataFolder folder;
    tvtesting::EngineSession session{TVTESTING_BUILT_LIBRARIES}; // unloaded before the folder goes
    DictHandle handle = kDictHandleFailed;
};

TEST_F(Engine, ExportsElevenEntriesByOrdinal) {
    platform::HMODULE module = platform::LoadLibrary(session.EnginePath());
    ASSERT_NE(module, nullptr);
    const char *names[] = {"Translate",  "MainInit",      "MainDone",       "Transliteration",
                           "IsInDict",   "GetBases",      "UpdateCallback", "XTranslate",
                           "NewContext", "DeleteContext", "GetBasesEx"};
    for (unsigned k = 0; k < 11; ++k)
        EXPECT_EQ(platform::GetProcAddress(module, k + 1),
                  platform::GetProcAddress(module, names[k]))
            << names[k];
    EXPECT_EQ(platform::GetProcAddress(module, 12u), nullptr);
    platform::FreeLibrary(module);
}

TEST_F(Engine, MainInitAnswersByTheFirstFailingStep) {
    struct Case {
        const char *what;
        const char *missing = nullptr; // file left out
        const char *cut = nullptr;     // file one byte short
        const char *longer = nullptr;  // file with bytes after its size
        const char *module = nullptr;  // module copied in, null none
        std::int32_t want;
    };
    const Case cases[] = {
        {"all good", nullptr, nullptr, nullptr, REGENMOD_LIBRARY_PATH, 0},
        {"no PREFIX", "PREFIX.", nullptr, nullptr, REGENMOD_LIBRARY_PATH, kStatusCannotOpen},
        {"no TREE", "TREE.", nullptr, nullptr, REGENMOD_LIBRARY_PATH, kStatusCannotOpen},
        {"no LEXVERB", "LEXVERB.", nullptr, nullptr, REGENMOD_LIBRARY_PATH, kStatusCannotOpen},
        {"short PREFIX", nullptr, "PREFIX.", nullptr, REGENMOD_LIBRARY_PATH, kStatusShortFile},
        {"short TREE", nullptr, "TREE.", nullptr, REGENMOD_LIBRARY_PATH, kStatusShortFile},
        {"short FLEX", nullptr, "FLEX.", nullptr, REGENMOD_LIBRARY_PATH, kStatusShortFile},
        {"short LEXADJ", nullptr, "LEXADJ.", nullptr, REGENMOD_LIBRARY_PATH, kStatusShortFile},
        {"longer TREE", nullptr, nullptr, "TREE.", REGENMOD_LIBRARY_PATH, 0},
        {"longer LEXVERB", nullptr, nullptr, "LEXVERB.", REGENMOD_LIBRARY_PATH, 0},
        {"no module", nullptr, nullptr, nullptr, nullptr, rexlat32::kStatusNoSynthesisModule},
        {"module without XSINT_PAS", nullptr, nullptr, nullptr, NO_PASS_MODULE_PATH,
         rexlat32::kStatusNoSynthesisModule},
        {"module NewContext null", nullptr, nullptr, nullptr, NULL_CONTEXT_MODULE_PATH,
         kStatusNoMemory},
        // A synthesis module that cannot load its own tables is a failed start.
        {"no REGENMOD grammar", rexlat::testing::kGrammarStem, nullptr, nullptr,
         REGENMOD_LIBRARY_PATH, kStatusCannotOpen},
        {"short REGENMOD grammar", nullptr, rexlat::testing::kGrammarStem, nullptr,
         REGENMOD_LIBRARY_PATH, kStatusShortFile},
    };
    for (const Case &c : cases) {
        DataFolder data;
        data.WriteAll();
        if (c.missing != nullptr)
            data.Remove(c.missing);
        if (c.cut != nullptr)
            data.Write(c.cut, rexlat::testing::FileSize(c.cut) - 1);
        if (c.longer != nullptr)
            data.Write(c.longer, std::nullopt, 66);
        if (c.module != nullptr)
            data.InstallModule(c.module);
        EXPECT_EQ(session.mainInit(handle, data.Directory().c_str(), kDirectionPrefix), c.want)
            << c.what;
        // Only a library whose MainInit succeeded translates.
        RecordingHost host("a");
        EXPECT_EQ(session.translate(&host.request, &RecordingHost::Callback) == 0, c.want == 0)
            << c.what;
        session.mainDone();
    }
}

TEST_F(Engine, AModuleWithoutItsPassIsNotLinked) {
    folder.WriteAll();
    folder.InstallModule(NO_PASS_MODULE_PATH);
    // The host holds the stand-in too, to read its counters after MainDone.
    platform::HMODULE probe = platform::LoadLibrary(folder.Directory() + "regenmod.dll");
    ASSERT_NE(probe, nullptr);
    using Calls = int (*)(int);
    auto calls = platform::ProcAs<Calls>(platform::GetProcAddress(probe, "TestModuleCalls"));
    ASSERT_NE(calls, nullptr);
    EXPECT_EQ(Init(), rexlat32::kStatusNoSynthesisModule);
    EXPECT_EQ(calls(0), 0);
    session.mainDone();
    platform::FreeLibrary(probe);
}

TEST_F(Engine, EachContextOwnsASynthesisContextOfTheBoundModule) {
    folder.WriteAll();
    folder.InstallModule(COUNTING_MODULE_PATH);
    platform::HMODULE probe = platform::LoadLibrary(folder.Directory() + "regenmod.dll");
    ASSERT_NE(probe, nullptr);
    using Calls = int (*)(int);
    auto calls = platform::ProcAs<Calls>(platform::GetProcAddress(probe, "TestModuleCalls"));
    ASSERT_EQ(Init(), 0);
    EXPECT_EQ(calls(0), 1); // XSINT_LINK once
    EXPECT_EQ(calls(2), 1); // the default context's
    void *mine = session.newContext(handle);
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(calls(2), 2);
    RecordingHost host("one two");
    EXPECT_EQ(session.xTranslate(mine, &host.request, &RecordingHost::Callback), 0);
    EXPECT_EQ(calls(1), 1); // one chunk, one pass
    session.deleteContext(mine);
    EXPECT_EQ(calls(2), 1);
    // A second MainInit on the same handle is a second host sharing what the
    // first made; the last MainDone releases it.
    ASSERT_EQ(Init(), 0);
    EXPECT_EQ(calls(0), 1);
    EXPECT_EQ(calls(2), 1);
    session.mainDone();
    EXPECT_EQ(calls(2), 1);
    session.mainDone();
    EXPECT_EQ(calls(2), 0);
    platform::FreeLibrary(probe);
}

TEST_F(Engine, CallsOutsideMainInitAndMainDoneAreRefused) {
    RecordingHost host("text");
    char buffer[16];
    EXPECT_EQ(session.translate(&host.request, &RecordingHost::Callback), kResultRefused);
    EXPECT_EQ(session.isInDict("text"), kResultRefused);
    EXPECT_EQ(session.getBases(0, "text", buffer, sizeof buffer), kResultRefused);
    EXPECT_EQ(session.newContext(0), nullptr);
    session.deleteContext(nullptr);
    EXPECT_EQ(session.updateCallback(12345), 12345);
    Ready();
    EXPECT_EQ(session.translate(&host.request, &RecordingHost::Callback), 0);
    EXPECT_EQ(session.getBasesEx(0, "text", buffer, sizeof buffer, 0),
              session.getBases(0, "text", buffer, sizeof buffer));
    session.mainDone();
    EXPECT_EQ(session.translate(&host.request, &RecordingHost::Callback), kResultRefused);
    EXPECT_EQ(session.isInDict("text"), kResultRefused);
    // Only the one call between MainInit and MainDone reached the host.
    EXPECT_EQ(host.Codes(), (std::vector<int>{CB_GET_OPTIONS, CB_ALIGNMENT, CB_OUTPUT_TEXT}));
}

TEST_F(Engine, ChunksComeBackWithTheirBlanksAndCallbacksInOrder) {
    Ready();
    struct Case {
        const char *what;
        std::string text;
        std::string want;
        int tokens;
        int unknownWords;
    };
    const Case cases[] = {
        {"empty text", "", "", 0, 0},
        {"leading and trailing blanks", std::string(platform::oem866("   один два  ").view()),
         std::string(platform::oem866("   один два  ").view()), 2, 2},
        {"punctuation", std::string(platform::oem866("да, нет.").view()),
         std::string(platform::oem866("да, нет.").view()), 4, 2},
    };
    for (const Case &c : cases) {
        RecordingHost host = Run(c.text);
        // Every word no dictionary knows is offered to the host, then closed.
        std::vector<int> want{CB_GET_OPTIONS};
        for (int k = 0; k < c.unknownWords; ++k) {
            want.push_back(CB_LOOKUP_UNKNOWN);
            want.push_back(CB_UNKNOWN_DONE);
        }
        want.push_back(CB_ALIGNMENT);
        want.push_back(CB_OUTPUT_TEXT);
        EXPECT_EQ(host.Codes(), want) << c.what;
        EXPECT_EQ(host.MatchQueries(), c.tokens) << c.what;
        EXPECT_EQ(host.Output(), c.want) << c.what;
    }
}

// What the user typed and nothing translates comes back as typed: the separators of translation
// texts inside a token, a lone at-sign, and the capitals of words no dictionary knows, also in
// their transliteration (option bit 8).
TEST_F(Engine, UntranslatedCharactersAndCapitalsComeBackAsTyped) {
    Ready();
    constexpr std::int32_t kTransliterate = 8;
    struct Case {
        std::string text;
        std::int32_t options;
        std::string want;
    };
    const Case cases[] = {
        {std::string(platform::oem866("Страница #5 здесь.").view()), 0,
         std::string(platform::oem866("Страница #5 здесь.").view())},
        {"The AT&T office.", 0, "The AT&T office."},
        {"x#y a&b", 0, "x#y a&b"},
        {"mail @ home", 0, "mail @ home"},
        {std::string(platform::oem866("он видел Ивана в Москве.").view()), 0,
         std::string(platform::oem866("он видел Ивана в Москве.").view())},
        {std::string(platform::oem866("он видел Ивана в Москве.").view()), kTransliterate,
         "on vidyel Ivana " + std::string(platform::oem866("в").view()) + " Moskvye."},
        {std::string(platform::oem866("Иван читает.").view()), kTransliterate, "Ivan chitayet."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Run(c.text, c.options).Output(), c.want) << c.text;
}

TEST_F(Engine, ALongTextIsCutAfterAPeriodAndItsMapShifted) {
    Ready();
    std::string text;
    while (text.size() < 890)
        text += "word ";
    text += "end. ";
    const std::size_t cut = text.size() - 1; // the blank after the period
    while (text.size() < 1500)
        text += "more ";
    text.pop_back();
    RecordingHost host = Run(text);
    std::vector<const Event *> outputs;
    std::vector<const Event *> maps;
    for (const Event &e : host.events) {
        if (e.code == CB_OUTPUT_TEXT)
            outputs.push_back(&e);
        if (e.code == CB_ALIGNMENT)
            maps.push_back(&e);
    }
    ASSERT_EQ(outputs.size(), 2u);
    ASSERT_EQ(maps.size(), 2u);
    EXPECT_EQ(outputs[0]->text, text.substr(0, cut));
    EXPECT_EQ(host.Output(), text);
    // Every target range of the second chunk lies after the first chunk's text
    // and names the same characters as its source range.
    const std::int32_t offset = static_cast<std::int32_t>(outputs[0]->text.size());
    ASSERT_FALSE(maps[1]->alignment.empty());
    const std::string all = host.Output();
    for (const AlignmentRecord &r : maps[1]->alignment) {
        EXPECT_GE(r.targetFirst, offset);
        const std::string source = text.substr(r.sourceFirst, r.sourceLast - r.sourceFirst + 1);
        std::string target = all.substr(r.targetFirst, r.targetLast - r.targetFirst + 1);
        while (!target.empty() && target.front() == ' ')
            target.erase(0, 1);
        EXPECT_EQ(target, source);
    }
}

TEST_F(Engine, ATextOfSingleLettersLosesNothingPastTheItemArray) {
    Ready();
    std::string text;
    for (int k = 0; k < 400; ++k)
        text += "a ";
    text.pop_back();
    EXPECT_EQ(Run(text).Output(), text);
}

TEST_F(Engine, IsInDictCallsNoHost) {
    Ready();
    RecordingHost host = Run(std::string(platform::oem866("слово").view()));
    const std::size_t before = host.events.size();
    EXPECT_EQ(session.isInDict(platform::oem866("слово").data()), 0);
    EXPECT_EQ(session.isInDict(platform::oem866("Слово").data()), 0);
    EXPECT_EQ(host.events.size(), before);
}

// Latin text of a Russian word (UTF-8 in the table, code page 866 at the
// entry) through the exported Transliteration.
std::string Latin(TransliterationProc transliteration, std::string_view word) {
    std::string source(1, static_cast<char>(word.size()));
    source += word;
    const std::string before = source;
    char output[256] = {};
    const std::int32_t length = transliteration(source.data(), output);
    // The caller's word is left as it was.
    EXPECT_EQ(source, before);
    EXPECT_EQ(static_cast<unsigned char>(output[0]), length);
    return std::string(output + 1, static_cast<std::size_t>(length));
}

TEST_F(Engine, TransliterationWritesRussianWordsInLatinLetters) {
    const TransliterationProc transliteration = session.transliteration;
    char output[256] = {};
    EXPECT_EQ(transliteration("\x01a", output), kResultRefused);
    Ready();
    struct Case {
        std::string word;
        const char *latin;
    };
    const Case cases[] = {
        {std::string(platform::oem866("Щука").view()), "SHCHuka"},
        {std::string(platform::oem866("объезд").view()), "obyezd"},
        {std::string(platform::oem866("семья").view()), "syemya"},
        {std::string(platform::oem866("Сергей").view()), "Syergey"},
        {std::string(platform::oem866("СЕРГЕЙ").view()), "SYERGEY"},
        {std::string(platform::oem866("Алексеев").view()), "Alyekseev"},
        {std::string(platform::oem866("новое").view()), "novoe"},
        {std::string(platform::oem866("НОВОЕ").view()), "NOVOE"},
        {std::string(platform::oem866("Василий").view()), "Vasilii"},
        {std::string(platform::oem866("Красный").view()), "Krasny"},
        {std::string(platform::oem866("Иерусалим").view()), "ierusalim"},
        {std::string(platform::oem866("Ёлка").view()), "YOlka"},
        {std::string(platform::oem866("ТУ-154").view()), "TU-154"},
        {std::string(platform::oem866("е").view()), "ye"}, // a pair's first letter at the end
        {"", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Latin(transliteration, c.word), c.latin) << c.latin;
}

TEST_F(Engine, TransliterationIsCutAt255Characters) {
    const TransliterationProc transliteration = session.transliteration;
    Ready();
    // 100 letters of four Latin letters each.
    std::string word;
    for (int k = 0; k < 100; ++k)
        word += std::string(platform::oem866("щ").view());
    std::string latin;
    for (int k = 0; k < 64; ++k)
        latin += "shch";
    latin.resize(255);
    EXPECT_EQ(Latin(transliteration, word), latin);
}

} // namespace
