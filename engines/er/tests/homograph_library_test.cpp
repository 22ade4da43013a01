// Homograph rules in whole sentences through the built ERXLAT32 as a host
// loads it, over a small dictionary and an inflection table with real
// Russian endings.
#include "erxlat32/erxlat32.h"

#include "er_fixtures.h"
#include "tvtesting/engine_session.h"

#include "platform/oem_literal.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using erxlat::testing::FixtureFolder;
using erxlat::testing::kDirectionPrefix;
using LoadedEngine = tvtesting::EngineSession;
using erxlat::testing::ParadigmForms;

const char kLexicon[] = R"(encoding oem866
stamp 0x00C0FFEE
entry the
  code t0
  group
    tr 32000 0 @
entry may
  code v3000000m
  group
    tr 32000 0 мочь
entry he
  code m0000m
  group
    tr 252 1
entry is
  code v1
  group
    tr 32000 0 @
entry years
  code n0
  group
    tr 32000 0 лет
  phrase old
  code d0
  group
    tr 32000 0 лет
entry volume
  code n0
  group
    tr 14 1 том
entry old
  code 0t
  group
    tr 32000 0 @
entry in
  code p000f
  group
    tr 32000 0 в
entry front
  code n0x
  group
    tr 32000 0 перед
  group
    tr 1 1 фронт
entry of
  code p000t
  group
    tr 32000 0 из
entry a
  code t0
  group
    tr 32000 0 @
entry flat
  code n0
  group
    tr 13 1 квартир
entry room
  code n0
  group
    tr 13 1 комнат
entry one
  code h00
  group
    tr 357 1 од
entry two
  code h00
  group
    tr 359 1 дв
entry three
  code s300e
  group
    tr 355 1 тр
entry five
  code h00
  group
    tr 356 1 пят
entry books
  code n0000\xA3
  group
    tr 12 1 книг
entry house
  code n0
  group
    tr 32000 0 домом
)";

std::string FlexSource() {
    static constexpr ParadigmForms kRows[] = {
        {1, "& а у & ом е ы ов ам ы ами ах"},
        {34, "й я ю й ем е я ёв ям я ями ях"},
        // Feminine nouns (the first with a velar stem) and a masculine one.
        {12, "а и е у ой е и & ам и ами ах"},
        {13, "а ы е у ой е ы & ам ы ами ах"},
        {14, "& а у & ом е а ов ам а ами ах"},
        // Numerals, declined like adjectives: one to four have their
        // instrumental in form 6, only "one" a feminine one in form 12; the
        // others have it in form 5. "three" has its masculine, feminine and
        // neuter series (1 to 7, 8 to 13, 14 to 19) for the counted noun.
        {355, "и ёх ём и ёх емя ёх и ёх ём и емя ёх и ёх ём и емя ёх"},
        {356, "ь и и ь ью и"},
        {357, "ин ного ному ин ного ним ном на ной ной ну ной"},
        {359, "а ух ум а ух умя"},
        {252, "он его ему его им нём они их им их ими них"},
    };
    return erxlat::testing::FlexTableSource("0 0 0 0 0 400 0 0 0 12 31 33 0 0 0 0 300 400", 400,
                                            kRows);
}

struct Host {
    static std::intptr_t Callback(TranslateRequest *request, int code, std::intptr_t data,
                                  std::intptr_t length) {
        if (code == CB_OUTPUT_TEXT)
            static_cast<Host *>(request->hostData)
                ->output.append(reinterpret_cast<const char *>(data),
                                static_cast<std::size_t>(length));
        return 0;
    }
    std::string output;
};

class HomographLibrary : public ::testing::Test {
protected:
    void SetUp() override {
        folder.WriteAll();
        ASSERT_NO_FATAL_FAILURE(folder.WriteFlex(FlexSource()));
        ASSERT_NO_FATAL_FAILURE(folder.WriteDictionary(kLexicon));
        ASSERT_NO_FATAL_FAILURE(loaded.Load(folder.Directory(), kDirectionPrefix));
    }
    std::string Translate(std::string text) {
        Host host;
        TranslateRequest request{};
        request.text = text.data();
        request.length = static_cast<std::uint16_t>(text.size());
        request.hostData = &host;
        EXPECT_EQ(loaded.translate(&request, &Host::Callback), 0);
        return host.output;
    }

    FixtureFolder folder;
    LoadedEngine loaded{TVTESTING_BUILT_LIBRARIES};
};

TEST_F(HomographLibrary, SentencesWithDatesAgesAndCompoundPrepositions) {
    const struct {
        const char *text;
        std::string output;
    } kCases[] = {
        {"May 5, 1999", std::string(platform::oem866("5 мая, 1999").data())},
        {"He is 25.", std::string(platform::oem866("Ему 25.").data())},
        // "years old" is the dictionary's adverbial phrase of age: the number
        // still ends its group, and the phrase keeps its word.
        {"He is 25 years old.", std::string(platform::oem866("Ему 25 лет.").data())},
        {"In front of the house.", std::string(platform::oem866("Перед домом.").data())},
        {"The front of the house.", std::string(platform::oem866("Фронт из домом.").data())},
        // Three in the accusative with the genitive singular of its noun.
        {"three books", std::string(platform::oem866("Три книги").data())},
    };
    for (const auto &c : kCases)
        EXPECT_EQ(Translate(c.text), c.output) << c.text;
}

// A numeral joined to a noun by a hyphen: "с", the numeral and the noun, all
// in the instrumental, whatever the noun's gender.
TEST_F(HomographLibrary, NumeralCompoundsTakeTheInstrumental) {
    const struct {
        const char *text;
        std::string output;
    } kCases[] = {
        {"one-room", std::string(platform::oem866("С одной комнатой").data())},
        {"one-volume", std::string(platform::oem866("С одним томом").data())},
        {"two-room", std::string(platform::oem866("С двумя комнатами").data())},
        {"three-room", std::string(platform::oem866("С тремя комнатами").data())},
        {"three-volume", std::string(platform::oem866("С тремя томами").data())},
        {"five-room", std::string(platform::oem866("С пятью комнатами").data())},
        {"a three-room flat", std::string(platform::oem866("С тремя комнатами квартира").data())},
    };
    for (const auto &c : kCases)
        EXPECT_EQ(Translate(c.text), c.output) << c.text;
}

} // namespace
