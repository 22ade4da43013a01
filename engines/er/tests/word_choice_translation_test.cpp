// Sentences through the built ERXLAT32, loaded as a host loads it, with a
// small dictionary whose verb paradigms lie between 400 and 800: the words
// the word-class rules choose and the forms they give them.
#include "erxlat32/erxlat32.h"

#include "er_fixtures.h"
#include "tvtesting/engine_session.h"
#include "tvtesting/recording_host.h"

#include "platform/oem_literal.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using erxlat::testing::FixtureFolder;
using erxlat::testing::kDirectionPrefix;
using LoadedEngine = tvtesting::EngineSession;
using erxlat::testing::ParadigmForms;
using tvtesting::RecordingHost;

#define RU(text) std::string(platform::oem866(text).view())

// Nouns below 300, adjectives 300..400, verbs 400..800.
std::string FlexSource() {
    static constexpr ParadigmForms kRows[] = {
        {11, "а и е у ой е и \\x26 ам и ами ах"},
        {12, "& а у а ом е ы ов ам ы ами ах"},
        {13, "е я ю е ем и я й ям я ями ях"},
        {305, "ой ого ому \\x26 ым ом ая ой ой ую ой ой"},
        {306, "ый ого ому \\x26 ым ом ая ой ой ую ой ой"},
        {501, "& ть ю ешь ет ем ете ют & & & & & & & \\x26"},
    };
    return erxlat::testing::FlexTableSource("0 0 0 0 0 400 12 12 12 12 31 60 0 0 0 10 300 400", 501,
                                            kRows);
}

constexpr char kDictionary[] = R"(encoding oem866
stamp 0x00C0FFEE
entry reading
  code g
  group
    tr 13 1 чтени
  group
    tr 501 2 чита
entry walking
  code g
  group
    tr 11 1 прогулк
  group
    tr 501 2 гуля
entry books
  code n
  group
    tr 11 8 книг
entry is
  code v
  group
    tr 32000 0 есть
entry fun
  code a
  group
    tr 306 1 интересн
entry while
  code j
  group
    tr 32000 0 пока
entry home
  code d
  group
    tr 32000 0 домой
entry he
  code m0000m
  group
    tr 32000 0 он
entry know
  code v
  group
    tr 32000 0 знаю
entry that
  code \xAF
  group
    tr 32000 0 что
  group
    tr 356 14 эт
entry sleeps
  code v
  group
    tr 32000 0 спит
entry as
  code 0\xA800a
  group
    tr 32000 0 как
entry big
  code a
  group
    tr 305 1 больш
entry dog
  code n
  group
    tr 11 1 собак
entry light
  code x
  group
    tr 12 1 свет
  group
    tr 501 2 зажига
entry the
  code t
  group
    tr 32000 0 @
entry fire
  code n
  group
    tr 12 1 огонь
entry on
  code d
  group
    tr 32000 0 включен
)";

class WordChoice : public ::testing::Test {
protected:
    void SetUp() override {
        folder.WriteAll();
        ASSERT_NO_FATAL_FAILURE(folder.WriteFlex(FlexSource()));
        ASSERT_NO_FATAL_FAILURE(folder.WriteDictionary(kDictionary));
        ASSERT_NO_FATAL_FAILURE(loaded.Load(folder.Directory(), kDirectionPrefix));
    }

    std::string Translate(const std::string &text) {
        RecordingHost host(text);
        EXPECT_EQ(loaded.translate(&host.request, &RecordingHost::Callback), 0);
        return host.Output();
    }

    FixtureFolder folder;
    LoadedEngine loaded{
        TVTESTING_BUILT_LIBRARIES}; // after the folder: unloaded before the folder goes
};

// The -ing word opening a clause before a noun and a verb is the verbal
// noun; after a clause-opening word it is a verbal noun with "при".
TEST_F(WordChoice, IngWordsTakeTheirReadingFromTheirNeighbours) {
    EXPECT_EQ(Translate("Reading books is fun."), RU("Чтение книги есть интересный."));
    EXPECT_EQ(Translate("While walking home."), RU("При прогулке домой."));
}

// "that" after a verb and before a pronoun opens a clause and keeps its own
// text; "as ... as" becomes "столь же ... как".
TEST_F(WordChoice, ThatAndAs) {
    EXPECT_EQ(Translate("I know that he sleeps."), RU("I, знаю что(эт) он спит."));
    EXPECT_EQ(Translate("He is as big as a dog."), RU("Он есть столь же большой как a собака."));
}

// A word that is a noun or a verb: the noun after an article, the verb
// opening the sentence before one, each with its own form.
TEST_F(WordChoice, NounOrVerbByContext) {
    EXPECT_EQ(Translate("The light is on."), RU("Свет есть включен."));
    EXPECT_EQ(Translate("Light the fire."), RU("Зажигать огонь."));
}

} // namespace
