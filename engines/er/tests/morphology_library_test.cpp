// The morphology through the built ERXLAT32 as a host loads it: base forms
// into the host's buffer, the dictionary query, transliteration, and a
// sentence whose words are found through their stems and endings.
#include "erxlat32/erxlat32.h"

#include "morphology_fixtures.h"
#include "tvtesting/engine_session.h"
#include "tvtesting/recording_host.h"

#include "platform/oem_literal.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

using erxlat::testing::FixtureFolder;
using erxlat::testing::kDirectionPrefix;
using LoadedEngine = tvtesting::EngineSession;
using tvtesting::RecordingHost;

class MorphologyLibrary : public ::testing::Test {
protected:
    void SetUp() override {
        erxlat::testing::WriteMorphologyDirection(folder);
        ASSERT_NO_FATAL_FAILURE(loaded.Load(folder.Directory(), kDirectionPrefix));
        getBases = reinterpret_cast<GetBasesProc>(loaded.Symbol("GetBases"));
        isInDict = reinterpret_cast<IsInDictProc>(loaded.Symbol("IsInDict"));
        transliteration = reinterpret_cast<TransliterationProc>(loaded.Symbol("Transliteration"));
        ASSERT_TRUE(getBases && isInDict && transliteration);
    }

    std::string Translate(const std::string &text) {
        RecordingHost host(text);
        EXPECT_EQ(loaded.translate(&host.request, &RecordingHost::Callback), 0);
        return host.Output();
    }

    // The Russian letters of a word, as the host reads the length-prefixed answer.
    std::string Transliterate(const std::string &word) {
        std::string input(1, static_cast<char>(word.size()));
        input += word;
        std::vector<char> output(256 + 8, '\x5A');
        const std::int32_t length = transliteration(input.data(), output.data());
        EXPECT_EQ(static_cast<unsigned char>(output[0]), length);
        for (std::size_t k = 256; k < output.size(); ++k)
            EXPECT_EQ(output[k], '\x5A') << "written past the answer at " << k;
        return std::string(output.data() + 1, static_cast<std::size_t>(length));
    }

    FixtureFolder folder;
    LoadedEngine loaded{
        TVTESTING_BUILT_LIBRARIES}; // after the folder: unloaded before the folder goes
    GetBasesProc getBases = nullptr;
    IsInDictProc isInDict = nullptr;
    TransliterationProc transliteration = nullptr;
};

std::string Oem(std::string_view text) {
    return std::string(text);
}

TEST_F(MorphologyLibrary, GetBasesWritesEachBaseWithItsNumber) {
    const struct {
        const char *word;
        std::string bases; // entries joined, each ended by its NUL
    } kCases[] = {
        {"dog", std::string("dog\n0", 6)},
        {"dogs", std::string("dog\n0", 6)},
        {"flies", std::string("fly\n0", 6)},
        {"boxes", std::string("box\n0", 6)},
        {"take off", std::string("take off\n0", 11)},
        {"qwerty", ""},
    };
    for (const auto &c : kCases) {
        SCOPED_TRACE(c.word);
        const auto total = static_cast<std::int32_t>(c.bases.size());
        // Size 0: only the length, without the final NUL.
        EXPECT_EQ(getBases(-1, c.word, nullptr, 0), total);
        // Exactly the length and the final NUL.
        std::vector<char> exact(static_cast<std::size_t>(total) + 1 + 4, '\x5A');
        EXPECT_EQ(getBases(-1, c.word, exact.data(), total + 1), total);
        EXPECT_EQ(std::string(exact.data(), static_cast<std::size_t>(total)), c.bases);
        EXPECT_EQ(exact[static_cast<std::size_t>(total)], 0);
        EXPECT_EQ(std::string(exact.data() + total + 1, 4), "\x5A\x5A\x5A\x5A");
        // One byte less: nothing is written and 0 comes back.
        if (total > 0) {
            std::vector<char> small(static_cast<std::size_t>(total) + 4, '\x5A');
            EXPECT_EQ(getBases(-1, c.word, small.data(), total), 0);
            EXPECT_EQ(std::string(small.begin(), small.end()), std::string(small.size(), '\x5A'));
        }
    }
}

TEST_F(MorphologyLibrary, GetBasesOfOverLongInputStaysInTheBuffer) {
    for (std::size_t length : {39u, 40u, 41u, 300u, 2000u}) {
        const std::string word = std::string(length, 'd') + "s";
        std::vector<char> buffer(64, '\x5A');
        const std::int32_t total = getBases(-1, word.c_str(), buffer.data(), 48);
        EXPECT_LT(total, 48) << length;
        EXPECT_EQ(buffer[48], '\x5A') << length;
    }
}

TEST_F(MorphologyLibrary, IsInDictKnowsStemsAndFoldedWordsWithoutCallingTheHost) {
    RecordingHost host("dog");
    ASSERT_EQ(loaded.translate(&host.request, &RecordingHost::Callback), 0);
    const std::size_t events = host.events.size();
    const struct {
        const char *word;
        std::int32_t known;
    } kCases[] = {{"dog", 1},    {"Dogs", 1},   {"biggest", 1}, {"realise", 1},
                  {"qwerty", 0}, {"Qwerty", 0}, {"", 0}};
    for (const auto &c : kCases)
        EXPECT_EQ(isInDict(c.word), c.known) << c.word;
    EXPECT_EQ(isInDict(std::string(500, 'x').c_str()), 0);
    EXPECT_EQ(host.events.size(), events);
}

TEST_F(MorphologyLibrary, TransliterationWritesNamesInRussianLetters) {
    const struct {
        const char *english;
        std::string russian;
    } kCases[] = {
        {"Smith", Oem(platform::oem866("Смит"))},
        {"knight", Oem(platform::oem866("найт"))},
        {"Jones", Oem(platform::oem866("Джонес"))},
        {"McDonald", Oem(platform::oem866("Макдоналд"))},
        {"Yale", Oem(platform::oem866("Ял"))},
        {"Yankee", Oem(platform::oem866("Янки"))},
        {"Lee", Oem(platform::oem866("Ли"))},
        {"quick", Oem(platform::oem866("квик"))},
        {"Cyprus", Oem(platform::oem866("Сипрус"))},
        {"unique", Oem(platform::oem866("уник"))},
        {"Basque", Oem(platform::oem866("Баск"))},
        {"day", Oem(platform::oem866("дей"))},
        {"boy", Oem(platform::oem866("бой"))},
        {"they", Oem(platform::oem866("тей"))},
        {"weigh", Oem(platform::oem866("вей"))},
        {"bridge", Oem(platform::oem866("бридж"))},
        {"Philip", Oem(platform::oem866("Филип"))},
        {"Shaw", Oem(platform::oem866("Шав"))},
        {"Chess", Oem(platform::oem866("Чесс"))},
        {"Fox", Oem(platform::oem866("Фокс"))},
        {"e", Oem(platform::oem866("е"))},
        {"R2-D2", Oem(platform::oem866("Р2-Д2"))},
        {"", ""},
    };
    for (const auto &c : kCases)
        EXPECT_EQ(Transliterate(c.english), c.russian) << c.english;
}

TEST_F(MorphologyLibrary, TransliterationCutsItsAnswerAt255) {
    // Every x becomes two letters: the answer is cut, the buffer kept.
    const std::string answer = Transliterate(std::string(255, 'x'));
    EXPECT_EQ(answer.size(), 255u);
    EXPECT_EQ(answer.substr(0, 4), Oem(platform::oem866("кскс")));
}

TEST_F(MorphologyLibrary, SentenceTranslatesWordByWordWithItsEndings) {
    // The plural and the decade take their Russian forms; the period after
    // "Mr." before a capitalised word and a small one also ends a sentence;
    // the unknown name is kept as written.
    EXPECT_EQ(Translate("Mr. Smith bought 21 new books in 1990s."),
              Oem(platform::oem866("Мистер. Smith купил 21 новый книги в 1990-ы.")));
}

// A capitalised word whose small spelling is an entry is that entry with its phrases, not
// the ending analysis of the word as written ("Do" + "es").
TEST_F(MorphologyLibrary, CapitalisedWordKeepsTheEntryOfItsSmallSpelling) {
    for (const char *text : {"does so", "Does so"})
        EXPECT_EQ(Translate(text), Oem(platform::oem866("Делает так"))) << text;
    EXPECT_EQ(Translate("Does"), Oem(platform::oem866("Делает")));
}

TEST_F(MorphologyLibrary, InflectedWordsComeBackInTheirRussianForms) {
    const struct {
        const char *english;
        std::string russian;
    } kCases[] = {
        {"dogs", Oem(platform::oem866("Собаки"))},
        // A possessive alone has no noun to belong to: the clause stage gives its group the
        // nominative (see data/en-ru/KNOWN_GAPS.md).
        {"dog's", Oem(platform::oem866("Собака"))},
        {"boxes", Oem(platform::oem866("Ящики"))},
        {"flies", Oem(platform::oem866("Мухи"))},
        {"bigger", Oem(platform::oem866("Более большой"))},
        {"biggest", Oem(platform::oem866("Самый большой"))},
        {"quickly", Oem(platform::oem866("Быстро"))},
        {"happiness", Oem(platform::oem866("Радостность"))},
        {"antibook", Oem(platform::oem866("Антикнига"))},
        {"the 21st", Oem(platform::oem866("The 21-й"))},
        {"in 1990s", Oem(platform::oem866("В 1990-ы"))},
        {"the 64k", Oem(platform::oem866("The 64Кб"))},
    };
    for (const auto &c : kCases)
        EXPECT_EQ(Translate(c.english), c.russian) << c.english;
}

} // namespace
