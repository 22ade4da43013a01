// A host that translates through the built ERXLAT32 with the built dictionary
// library and a small general dictionary, checking the exact Russian bytes
// and the position map of every chunk.
#include "erxlat32/erxlat32.h"

#include "er_fixtures.h"
#include "tvtesting/engine_session.h"
#include "tvtesting/recording_host.h"

#include "platform/oem_literal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace {

using erxlat::testing::FixtureFolder;
using erxlat::testing::kDirectionPrefix;
using LoadedEngine = tvtesting::EngineSession;
using tvtesting::RecordingHost;

class Translation : public ::testing::Test {
protected:
    void SetUp() override {
        folder.WriteLexicon();
        ASSERT_NO_FATAL_FAILURE(loaded.Load(folder.Directory(), kDirectionPrefix));
    }

    // Translates text with the option word and answers the whole output.
    std::string Translate(const std::string &text, std::int32_t options = 0,
                          RecordingHost *keep = nullptr) {
        RecordingHost local(text);
        RecordingHost &host = keep != nullptr ? *keep : local;
        host.options = options;
        EXPECT_EQ(loaded.translate(&host.request, &RecordingHost::Callback), 0);
        return host.Output();
    }

    FixtureFolder folder;
    LoadedEngine loaded{
        TVTESTING_BUILT_LIBRARIES}; // after the folder: unloaded before the folder goes
};

std::string Oem(std::string_view text) {
    return std::string(text);
}

TEST_F(Translation, SentenceComesBackWordByWordWithItsEndings) {
    RecordingHost host("The big dog sleeps.");
    EXPECT_EQ(Translate(host.source, 0, &host), Oem(platform::oem866("The большой собака спит.")));
    // One chunk: the options, its position map, its text.
    EXPECT_EQ(host.Codes(), (std::vector<int>{CB_GET_OPTIONS, CB_ALIGNMENT, CB_OUTPUT_TEXT}));
    const std::vector<AlignmentRecord> expected = {
        {0, 2, 0, 2}, {4, 6, 4, 10}, {8, 10, 12, 17}, {12, 17, 19, 22}, {18, 18, 23, 23}};
    const std::vector<AlignmentRecord> map = host.Alignment();
    ASSERT_EQ(map.size(), expected.size());
    for (std::size_t i = 0; i < map.size(); ++i) {
        EXPECT_EQ(map[i].sourceFirst, expected[i].sourceFirst) << i;
        EXPECT_EQ(map[i].sourceLast, expected[i].sourceLast) << i;
        EXPECT_EQ(map[i].targetFirst, expected[i].targetFirst) << i;
        EXPECT_EQ(map[i].targetLast, expected[i].targetLast) << i;
    }
}

TEST_F(Translation, EachEntryGivesItsWordForm) {
    const struct {
        const char *english;
        std::string russian;
    } kCases[] = {
        {"dog", Oem(platform::oem866("Собака"))},
        {"dogs", Oem(platform::oem866("Собаки"))},       // missing form 8 takes form 2
        {"red", Oem(platform::oem866("Красному"))},      // missing adjective form 4 takes 3
        {"slept", Oem(platform::oem866("Будет спать"))}, // future from forms 1 and 2
        {"laughs", Oem(platform::oem866("Смеётся"))},    // reflexive verb
        {"ice", Oem(platform::oem866("Лёд"))},
        {"ice cream", Oem(platform::oem866("Мороженое"))}, // the two-word phrase
        {"ice  cream", Oem(platform::oem866("Мороженое"))},
        {"cat and house", Oem(platform::oem866("Кошка и дом"))},
        {"Green tree.", Oem(platform::oem866("Зелёный дерево."))},
        {"zork", "Zork"}, // not in the dictionary: kept
    };
    for (const auto &c : kCases)
        EXPECT_EQ(Translate(c.english), c.russian) << c.english;
}

TEST_F(Translation, AlternativesAreBracketedOrMarked) {
    EXPECT_EQ(Translate("light"), Oem(platform::oem866("Свет(лёгкий,светлый)")));
    EXPECT_EQ(Translate("light", kOptionMarkedAlternatives),
              Oem(platform::oem866("Свет{*лёгкий;светлый*}")));
    EXPECT_EQ(Translate("big light"), Oem(platform::oem866("Большой свет(лёгкий,светлый)")));
}

// Characters the user typed that nothing translates come back as typed: the separators of
// translation texts inside a token and a lone at-sign.
TEST_F(Translation, UntranslatedSeparatorsAndAtSignsComeBackAsTyped) {
    struct Case {
        const char *text;
        const char *kept;
    };
    const Case cases[] = {
        {"Page #5 is here.", "#5"}, {"The AT&T office.", "AT&T"}, {"x#y and a&b", "#y"},
        {"x#y and a&b", "a&b"},     {"mail @ home", " @ "},       {"@", "@"},
    };
    for (const Case &c : cases) {
        const std::string out = Translate(c.text);
        EXPECT_NE(out.find(c.kept), std::string::npos) << c.text << " -> " << out;
        EXPECT_EQ(out.find('*'), std::string::npos) << c.text << " -> " << out;
    }
}

TEST_F(Translation, EveryWordOfAnOverfullChunkIsTranslated) {
    constexpr int kWords = 300; // more than one chunk can hold
    std::string text;
    for (int i = 0; i < kWords; ++i)
        text += i % 3 == 0 ? "dog " : "x ";
    text += "x.";
    RecordingHost host(text);
    const std::string output = Translate(text, 0, &host);
    // The words past the chunk's limit go to the next chunk.
    const std::vector<int> codes = host.Codes();
    EXPECT_EQ(std::count(codes.begin(), codes.end(), CB_OUTPUT_TEXT), 2);
    int dogs = 0;
    int xs = 0;
    const std::string dog = Oem(platform::oem866("собака"));
    const std::string dogCapital = Oem(platform::oem866("Собака"));
    std::size_t at = 0;
    while (at < output.size()) {
        std::size_t end = output.find(' ', at);
        if (end == std::string::npos)
            end = output.size();
        const std::string word = output.substr(at, end - at);
        if (word == dog || word == dogCapital)
            ++dogs;
        else if (word == "x" || word == "X" || word == "x.")
            ++xs;
        else if (!word.empty())
            ADD_FAILURE() << "unexpected word " << word;
        at = end + 1;
    }
    EXPECT_EQ(dogs, kWords / 3);
    EXPECT_EQ(xs, kWords - kWords / 3 + 1);
    for (const AlignmentRecord &r : host.Alignment()) {
        EXPECT_LE(r.sourceLast, static_cast<std::int32_t>(text.size()) - 1);
        EXPECT_LE(r.targetLast, static_cast<std::int32_t>(output.size()) - 1);
        EXPECT_LE(r.sourceFirst, r.sourceLast);
    }
}

TEST_F(Translation, HostMatchLengthPastTheTextStaysInTheChunk) {
    for (const std::intptr_t claimed : {255, 60, 12, 11}) {
        RecordingHost host("dog big dog");
        host.matchLength = claimed;
        host.phraseAnswer = 1;
        Translate(host.source, 0, &host);
        EXPECT_FALSE(host.lookups.empty()) << claimed;
        for (const AlignmentRecord &r : host.Alignment()) {
            EXPECT_GE(r.sourceFirst, 0) << claimed;
            EXPECT_LE(r.sourceLast, 10) << claimed;
        }
    }
    // A host that claims a length but has no entry for it leaves the words alone (the clause
    // stage takes the second noun group for an apposition and sets it off with a comma).
    RecordingHost declined("dog big dog");
    declined.matchLength = 255;
    declined.phraseAnswer = 0;
    EXPECT_EQ(Translate(declined.source, 0, &declined),
              Oem(platform::oem866("Собака, большой собака")));
}

TEST_F(Translation, CarriedWordsKeepTheirPlacesAfterASplitToken) {
    // The over-long run gets a blank inserted; the words past the chunk's
    // limit are carried to the next chunk.
    std::string text = std::string(50, 'q') + " ";
    for (int i = 0; i < 300; ++i)
        text += i % 2 == 0 ? "x " : "y ";
    text += "end";
    RecordingHost host(text);
    const std::string output = Translate(text, 0, &host);
    auto lower = [](std::string word) {
        for (char &c : word)
            c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
        return word;
    };
    const std::vector<AlignmentRecord> map = host.Alignment();
    ASSERT_FALSE(map.empty());
    for (const AlignmentRecord &r : map) {
        ASSERT_GE(r.sourceFirst, 0);
        ASSERT_LT(r.sourceLast, static_cast<std::int32_t>(text.size()));
        ASSERT_LT(r.targetLast, static_cast<std::int32_t>(output.size()));
        const std::string source = text.substr(r.sourceFirst, r.sourceLast - r.sourceFirst + 1);
        const std::string target =
            lower(output.substr(r.targetFirst, r.targetLast - r.targetFirst + 1));
        if (source.find('q') == std::string::npos) {
            EXPECT_EQ(target, source) << r.sourceFirst << "-" << r.sourceLast;
        }
    }
    EXPECT_EQ(output.substr(output.size() - 3), "end");
}

} // namespace
