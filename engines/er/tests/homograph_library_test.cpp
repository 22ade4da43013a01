// Homograph rules in whole sentences through the built ERXLAT32 as a host
// loads it, over a small dictionary and an inflection table with real
// Russian endings.
#include "erxlat32/erxlat32.h"

#include "engine_loader.h"
#include "er_fixtures.h"

#include "platform/oem_literal.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using erxlat::testing::FixtureFolder;
using erxlat::testing::kDirectionPrefix;
using erxlat::testing::LoadedEngine;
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
  code 0t
  group
    tr 32000 0 лет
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
entry house
  code n0
  group
    tr 32000 0 домом
)";

std::string FlexSource() {
    static constexpr ParadigmForms kRows[] = {
        {1, "& а у & ом е ы ов ам ы ами ах"},
        {34, "й я ю й ем е я ёв ям я ями ях"},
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
    LoadedEngine loaded;
};

TEST_F(HomographLibrary, SentencesWithDatesAgesAndCompoundPrepositions) {
    const struct {
        const char *text;
        std::string output;
    } kCases[] = {
        {"May 5, 1999", std::string(platform::oem866("5 мая, 1999").data())},
        {"He is 25.", std::string(platform::oem866("Ему 25.").data())},
        {"In front of the house.", std::string(platform::oem866("Перед домом.").data())},
        {"The front of the house.", std::string(platform::oem866("Фронт из домом.").data())},
    };
    for (const auto &c : kCases)
        EXPECT_EQ(Translate(c.text), c.output) << c.text;
}

} // namespace
