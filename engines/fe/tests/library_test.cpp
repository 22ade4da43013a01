// A host that loads the built FEXLAT32 through the test kit and starts it on the built
// sample data of the direction (data/fr-en), or on a damaged copy of it.
#include "tvtesting/claiming_host.h"
#include "tvtesting/engine_session.h"
#include "tvtesting/recording_host.h"

#include "vocab32/vocab32.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr char kPrefix[] = "FE";

std::string BuiltDirectory() {
    return std::string(FR_EN_BUILT_DIR) + "/";
}

class BuiltData : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(session.Error(), ""); }
    // A copy of the built files in a folder of the test's own.
    std::string Copy() {
        copy = fs::temp_directory_path() / ("fexlat32-built-" + std::to_string(::getpid()));
        fs::remove_all(copy);
        fs::copy(FR_EN_BUILT_DIR, copy);
        return copy.string() + "/";
    }
    void TearDown() override {
        if (!copy.empty())
            fs::remove_all(copy);
    }

    // Each French text comes back as its English text.
    struct Translation {
        const char *french;
        const char *english;
    };
    void ExpectTranslations(std::initializer_list<Translation> translations) {
        for (const Translation &t : translations) {
            tvtesting::RecordingHost host(t.french);
            EXPECT_EQ(session.translate(&host.request, &tvtesting::RecordingHost::Callback), 0);
            EXPECT_EQ(host.Output(), t.english) << t.french;
        }
    }

    tvtesting::EngineSession session{TVTESTING_BUILT_LIBRARIES};
    fs::path copy;
};

TEST_F(BuiltData, MainInitLoadsTheSampleAndKnowsItsWords) {
    ASSERT_NO_FATAL_FAILURE(session.Load(BuiltDirectory(), kPrefix));
    struct Case {
        const char *word;
        int known;
    };
    const Case kCases[] = {{"merci", 1},   {"oui", 1},   {"beaucoup", 1}, {"Bonjour", 1},
                           {"zorblat", 0}, {"Merci", 1}, {"MERCI", 1},    {"Zorblat", 0}};
    for (const Case &c : kCases)
        EXPECT_EQ(session.isInDict(c.word), c.known) << c.word;

    tvtesting::RecordingHost host("Oui , merci beaucoup .");
    EXPECT_EQ(session.translate(&host.request, &tvtesting::RecordingHost::Callback), 0);
    // The host is asked about each token where it starts: oui, the comma, merci, the dot
    // (beaucoup belongs to the phrase of merci).
    EXPECT_EQ(host.lookups.size(), 4u);
}

// Numbers, ordinals, units, prefixes, abbreviations and slashes through the built engine as
// a host reaches it: the text as the host hands it over, the English it is given back.
TEST_F(BuiltData, TokensBeyondPlainWords) {
    ASSERT_NO_FATAL_FAILURE(session.Load(BuiltDirectory(), kPrefix));
    ExpectTranslations({
        {"Le 21e si\x8A"
         "cle.",
         "The 21-st century."}, // siècle in code page 850
        {"Le 11e jour.", "The 11-th day."},
        {"Il rejoue.", "He re-plays."},
        {"Il voit M. Jean Dupont.", "He sees Mr. Jean Dupont."},
        {"Le supermarch\x82.", "The supermarket."}, // supermarché
        {"Noir/blanc.", "Black / white."},
        {"Le 12$.", "The 12$."},
        {"Le train de 64KB.", "The train of 64KB."},
        // A placeholder is its own text; written in capitals, it takes the capitals mark.
        {"ZQYW7Pn00a.", "ZQYW7PN00A."},
    });
    // Over-long digit runs and slashes with empty parts come back as written.
    for (const std::string &text :
         {std::string(60, '7') + ".", "$" + std::string(45, '1') + ".",
          std::string("a//b /a a/ /."), "ZQYW1P" + std::string(300, 'n') + " chat."}) {
        tvtesting::RecordingHost host(text);
        EXPECT_EQ(session.translate(&host.request, &tvtesting::RecordingHost::Callback), 0);
        EXPECT_FALSE(host.Output().empty()) << text;
    }
}

// Noun groups as a host gets them back: adjectives after the noun come before it in English,
// and "une" becomes "a" or "an" by the sound of the English word after it; before a time noun
// it is the numeral "one" of the time rules.
TEST_F(BuiltData, NounGroupsInEnglishOrder) {
    ASSERT_NO_FATAL_FAILURE(session.Load(BuiltDirectory(), kPrefix));
    ExpectTranslations({
        {"Mes chats noirs mangent.", "My black cats eat."},
        {"Les chats noirs mangent.", "The black cats eat."},
        {"Mes chats mangent une orange.", "My cats eat an orange."},
        {"Une heure.", "One hour."},
        {"Une universit\x82.", "A university."}, // université
        {"Une pomme rouge.", "A red apple."},
        {"Une vieille voiture noire.", "An old black car."},
    });
}

// Words of several readings through the built engine: the homonym passes and their context
// rules settle a verb that is also a noun and an article that is also a pronoun.
TEST_F(BuiltData, HomonymsOfTheSampleAreSettled) {
    ASSERT_NO_FATAL_FAILURE(session.Load(BuiltDirectory(), kPrefix));
    ExpectTranslations({
        {"Ils ferment la porte.", "They close the door."},
        {"La ferme est petite.", "The farm is small."},
        // The subject pronoun makes the word after the object pronoun the verb; the English
        // keeps the French order until the clitic rules move the pronoun.
        {"Ils la ferment.", "They close her."},
    });
}

TEST_F(BuiltData, ADamagedCopyGivesItsCode) {
    struct Case {
        const char *file;
        std::intmax_t size; // -1: removed
        std::int32_t status;
    };
    const Case kCases[] = {
        {"TREE.FE", 5324, -22}, {"LEXVERB.FE", -1, -21}, {"PREFIX.FE", 100, -22},
        {"FLET.FE", 0, -22},    {"LEXNOUN.FE", 3, -22},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.file);
        const std::string directory = Copy();
        if (c.size < 0)
            fs::remove(copy / c.file);
        else
            fs::resize_file(copy / c.file, static_cast<std::uintmax_t>(c.size));
        const std::intptr_t handle = session.Open(directory, kPrefix);
        ASSERT_NE(handle, kDictHandleFailed);
        EXPECT_EQ(session.Init(handle, directory, kPrefix), c.status);
        session.Done();
        session.Close(handle);
    }
}

// A word the dictionary does not know goes to the host once the pre-syntactic passes are
// done; the host's entry takes its place in the translation, and the host hears once that the
// word is done.
TEST_F(BuiltData, TheHostTranslatesAnUnknownWord) {
    ASSERT_NO_FATAL_FAILURE(session.Load(BuiltDirectory(), kPrefix));
    struct Case {
        const char *text;
        bool answers;
        const char *output;
        int done;
    };
    const Case kCases[] = {
        {"Oui, tralala.", true, "Yes, tra-la-la.", 1},
        {"Oui, tralala.", false, "Yes, tralala.", 1},
        // One letter, or a word that begins with a hyphen, is never offered.
        {"Oui, x.", true, "Yes, x.", 0},
        {"Oui, tralala tralala.", true, "Yes, tra-la-la tra-la-la.", 2},
    };
    for (const Case &c : kCases) {
        tvtesting::ClaimingHost host(c.text);
        if (c.answers)
            host.unknownAnswers["tralala"] = {"n00", "tra-la-la", {{32000, 0}}};
        EXPECT_EQ(session.translate(&host.request, &tvtesting::ClaimingHost::Callback), 0);
        EXPECT_EQ(host.output, c.output) << c.text;
        EXPECT_EQ(host.unknownDone, c.done) << c.text;
    }
}

} // namespace

// A chunk of several sentences comes back whole, each sentence in its place, and a clause
// between commas stays between them.
TEST_F(BuiltData, EverySentenceOfAChunkComesBack) {
    ASSERT_NO_FATAL_FAILURE(session.Load(BuiltDirectory(), kPrefix));
    ExpectTranslations({
        {"Le chat mange. Le chien dort.", "The cat eats. The dog sleeps."},
        {"Il mange! Il dort? Le chat mange.", "He eats! Does he sleep? The cat eats."},
        {"Le chat, il mange, dort.", "The cat, he eats, sleeps."},
        {"Le chat (il mange) dort.", "The cat (he eats) sleeps."},
        {"Quand il mange, il dort.", "When he eats, he sleeps."},
        {"Soit il mange, soit il dort.", "Either he eats, or he sleeps."},
        {"Paul dort, pense-t-il, mais Marie chante.", "Paul sleeps, he thinks, but Marie sings."},
        {"Il dort parce que le chat mange.", "He sleeps because the cat eats."},
    });
}

// English word order through the built engine as a host reaches it: an object pronoun goes
// behind its verb, a question puts its do-support in front of the subject.
TEST_F(BuiltData, ObjectPronounsAndQuestionsTakeEnglishOrder) {
    ASSERT_NO_FATAL_FAILURE(session.Load(BuiltDirectory(), kPrefix));
    ExpectTranslations({
        {"Je te vois.", "I see you."},
        {"Mange-t-il ?", "Does he eat?"},
        {"Te voit-il ?", "Does he see you?"},
        {"Il les mange.", "He eats them."},
        {"Je les vois demain.", "I see them tomorrow."},
        {"Excusez-moi, o\x97 est la gare ?", "Excuse me, where is the station?"},
    });
}

// Compounds, elisions and inverted pronouns through the built engine as a host reaches it.
TEST_F(BuiltData, CompoundsElisionsAndInvertedPronouns) {
    ASSERT_NO_FATAL_FAILURE(session.Load(BuiltDirectory(), kPrefix));
    ExpectTranslations({
        {"Mangent-ils ?", "Do they eat?"},
        {"Aujourd'hui.", "Today."},
        {"L'homme.", "The man."},
        {"Le week-end.", "The weekend."},
        {"La grand-m\x8Are.", "The grandmother."}, // grand-mère
        {"Le porte-monnaie.", "The holder change."},
        {"Parle-t-il ?", "Does he talk?"},
        {"xyz-chat.", "Xyz-cat."},
        {"Peter's chat.", "Of Peter cat."},
        // The elided «l'» before «on» stands alone in its group and is read as the pronoun
        // "it" (a gap: «l'» there should render as nothing).
        {"-l'on", "-it one"},
    });
    // Separators alone, at the end of the text and in long runs come back as written.
    for (const std::string &text :
         {std::string("l'"), std::string("-"), std::string("--"), std::string("'"),
          "a" + std::string(39, '-'), "l" + std::string(39, '\''), "-" + std::string(39, '\'')}) {
        tvtesting::RecordingHost host(text);
        EXPECT_EQ(session.translate(&host.request, &tvtesting::RecordingHost::Callback), 0);
        EXPECT_FALSE(host.Output().empty()) << text;
    }
}
